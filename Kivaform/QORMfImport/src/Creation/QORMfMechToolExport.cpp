// The elements a body exports to other parts.

#include "Kivaform/QORMfImport/QORMfMechToolExport.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

// Fills the caller's list with what a body offers to other parts. The body's output attributes are
// tried first, except for a solid body, and the result of the body seen as a tool serves only when
// they add nothing.
QOR_REGISTER(QORMfMechToolExport).Kind(2).Extends("MechanicalTool", "HybridBody").Answers<QORIMechanicalExport>();

namespace {
/// The quality of an output attribute.
constexpr int kOutput = 2;
}  // namespace

HRESULT QORMfMechToolExport::ListExportedElements(QORListValQORBaseUnknown_var& elements) {
  const QORBaseUnknown_var body(Identity());
  // The list may arrive with entries, so the fallback is decided by growth: 3 entries before and
  // still 3 after means the tool result is needed.
  const int before = elements.Size();
  // Only S_OK skips the attributes; a failed test of the body is treated as not solid.
  if (QORZvrSetServices::IsASolidBody(body) != S_OK) AppendOutputResults(body, elements);
  if (elements.Size() == before) AppendToolResult(body, elements);
  return S_OK;
}

void QORMfMechToolExport::AppendOutputResults(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& elements) {
  const auto access = As<QORISpecAttrAccess>(body);
  if (!access) return;
  for (const QORISpecAttrKey_var& key : access->ListAttrKeys()) {
    if (!key || access->GetQuality(key) != kOutput || key->GetName() != MaResultOUT) continue;
    if (const QORISpecObject_var result = access->GetSpecObject(key)) elements.Append(result);
  }
}

void QORMfMechToolExport::AppendToolResult(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& elements) {
  const auto tool = As<QORIMechanicalTool>(body);
  const QORISpecAttribute_var output = tool ? tool->GetResultOUT() : QORISpecAttribute_var();
  const QORISpecObject_var result = output ? As<QORISpecObject>(output->GetObject()) : QORISpecObject_var();
  if (!result) return;
  // Such a result is replaced by its output feature in the current context. When there is none,
  // nothing is appended, not even the result itself.
  if (const auto inOut = As<QORIShapeInOutAccess>(result)) {
    QORISpecObject_var out;
    inOut->GetFeatureOutOnCurrentContext(out);
    if (out) elements.Append(out);
    return;
  }
  elements.Append(result);
}
