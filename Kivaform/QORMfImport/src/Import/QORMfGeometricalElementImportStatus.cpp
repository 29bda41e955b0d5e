// Whether an import is in step with its source: by the reference stamp its input keeps, or by time stamps
// for inputs made before that stamp existed.

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORISketch.h"
#include "Host/Product/QORXDLLinks.h"
#include "Kivaform/QORMfImport/QORMfGeometricalElementImport.h"
#include "Kivaform/QORMfImport/QORMfInputExt.h"
#include "Kivaform/QORZvrBrepAccess/QORIZviAccess.h"

namespace {

constexpr const char* kStampAttribute = "_RefUpdateStamp";
/// The synchronised status of an import whose source lies in a document that is not open.
constexpr int kSourceUnreachable = 2;

/// A sketch element's sketch as a feature; null when there is none.
QORISpecObject_var SketchOf(const QORISketchElement_var& element) {
  const QORISketch_var sketch = element->GetSketch();
  return sketch ? As<QORISpecObject>(sketch) : QORISpecObject_var();
}

/// Whether `one` was last modified no later than `other`. The modeler's clock counts seconds, so an
/// element made in the second its source was last changed counts as made after it.
bool IsOlderThan(const QORISpecObject_var& one, const QORISpecObject_var& other) {
  std::int64_t created = 0, oneModified = 0, otherModified = 0;
  if (!one || !other || one->GetTimeStamps(created, oneModified) != S_OK ||
      other->GetTimeStamps(created, otherModified) != S_OK)
    return false;
  return oneModified <= otherModified;
}

}  // namespace

void QORMfGeometricalElementImport::GetReferenceForSynchronizedStatus(QORBaseUnknown_var& reference, int& throughTool) {
  const QORISpecObject_var tool = ImportedWithTheTool();
  const QORISpecObject_var direct = DirectlyImportedFrom();
  if (!tool) {
    reference = QORBaseUnknown_var(direct);
    // What the connector no longer reaches may still be published: the access its publication stands for.
    if (!reference)
      if (const QORIZviAccess_var access = GetZviAccessFromConnector()) reference = QORBaseUnknown_var(access);
    return;
  }
  if (As<QORIMechanicalTool>(direct)) {
    reference = QORBaseUnknown_var(direct);
    return;
  }
  const QORISpecObject_var toolReference = tool->GetReference();
  if (!toolReference) return;
  if (const auto mechanical = As<QORIMechanicalTool>(toolReference); mechanical && !toolReference->IsStartUp()) {
    const QORISpecAttribute_var result = mechanical->GetResultOUT();
    const QORISpecObject_var resultFeature = result ? As<QORISpecObject>(result->GetObject()) : QORISpecObject_var();
    reference = QORBaseUnknown_var(resultFeature);
    if (resultFeature && resultFeature != direct) throughTool = 1;
  } else if (As<QORIWFSTool>(toolReference)) {
    reference = QORBaseUnknown_var(direct);
  }
}

int QORMfGeometricalElementImport::IsResultSynchronized() {
  QORBaseUnknown_var found;
  int throughTool = 0;
  GetReferenceForSynchronizedStatus(found, throughTool);
  if (throughTool == 1) return 0;
  const QORISpecObject_var input = Input();
  if (!input) return 0;
  const auto inputAccess = As<QORISpecAttrAccess>(input);
  const QORISpecAttrKey_var stampKey = inputAccess->GetAttrKey(kStampAttribute);
  if (!stampKey) return IsResultSynchronizedOldVersion();

  const std::int64_t stored = inputAccess->GetInteger(stampKey);
  const QORISpecObject_var reference = As<QORIZviAccess>(found) ? QORISpecObject_var() : As<QORISpecObject>(found);
  int synchronised = 0;
  if (!found)
    synchronised = stored == 0 ? 1 : 0;
  else if (reference)
    synchronised = stored == QORMfInputExt::StampOfSource(reference) ? 1 : 0;

  const QORBaseUnknown_var pointed = Pointed();
  if (As<QORIPrdContextInput>(pointed) || As<QORIXDLInput>(pointed)) synchronised = StatusOfLinkInput(pointed);
  return synchronised;
}

int QORMfGeometricalElementImport::StatusOfLinkInput(const QORBaseUnknown_var& pointed) {
  // A link or context input knows by itself whether its source moved on, whatever the stamps say.
  const auto feature = As<QORISpecObject>(pointed);
  const int upToDate = feature && feature->IsUpToDate(QORBaseUnknown_var()) ? 1 : 0;
  if (!QORUILevelManager::IRD_QORPARTR14()) return upToDate;
  // A context input without connector would be asked of the host's product input services, which this host
  // does not have: its own state answers.
  QORBaseUnknown_var target;
  if (const auto link = As<QORIXDLInput>(pointed); link && (FAILED(link->GetPointedElement(target, 0)) || !target))
    return kSourceUnreachable;
  return upToDate;
}

int QORMfGeometricalElementImport::IsResultSynchronizedOldVersion() {
  QORBaseUnknown_var found;
  int throughTool = 0;
  GetReferenceForSynchronizedStatus(found, throughTool);
  if (!found) return 1;
  if (throughTool == 1) return 0;
  const QORISpecObject_var reference = As<QORISpecObject>(found);
  if (!reference) return 1;
  const QORISpecObject_var feature = Feature(), input = Input();
  QORISpecObject_var compared = reference;
  if (const auto element = As<QORISketchElement>(reference)) {
    compared = SketchOf(element);
    if (!compared) return 0;
    if (!compared->IsUpToDate(QORBaseUnknown_var())) return 0;
    if (IsOlderThan(compared, feature)) return 1;
  } else {
    if (IsOlderThan(compared, feature)) return 1;
    if (!compared->IsUpToDate(QORBaseUnknown_var())) return 0;
  }
  return input && IsOlderThan(compared, input) ? 1 : 0;
}
