// The frame's copy-paste state.

#include "Host/Frame/QOREditor.h"
#include "Host/Modeler/CopyPaste/QORIZviCCPEditorManagement.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Host/Visualization/QORIPathAccess.h"

QOR_REGISTER(QORZviCCPEditorManagement).Answers<QORIZviCCPEditorManagement>().Creatable();

namespace {
struct Record {
  QORPathElement_var target;
  QORZviCCPPosition position = QORZviCCPNoPosition;
  std::int32_t flags = 0;
  QORWeakRef<QORISpecObject> axisSystem;
};
Record& Recorded() {
  static auto* record = new Record;
  return *record;
}

/// Whether the leaf answers the interface asked; any leaf does when none is asked.
bool AnswersAsked(const QORBaseUnknown_var& leaf, const char* interfaceName) {
  return !interfaceName || !*interfaceName || Answers(leaf, interfaceName);
}

QORPathElement_var PathOfFeature(const QORISpecObject_var& feature, const char* interfaceName) {
  const auto access = feature ? As<QORIPathAccess>(feature) : QORIPathAccess_var();
  const QORPathElement_var path = access ? access->GetPathElement() : QORPathElement_var();
  return path && AnswersAsked(path->GetLeaf(), interfaceName) ? path : QORPathElement_var();
}
}  // namespace

void QORZviCCPEditorManagement::SetPasteTarget(const QORPathElement* path, QORZviCCPPosition position) {
  Record& record = Recorded();
  record.target = path ? path->Clone() : QORPathElement_var();
  record.position = path ? position : QORZviCCPNoPosition;
}

void QORZviCCPEditorManagement::SetFlags(std::int32_t flags) { Recorded().flags = flags; }

int QORZviCCPEditorManagement::IsEditorActive() { return QOREditor::GetCurrentEditor() ? 1 : 0; }

std::int32_t QORZviCCPEditorManagement::GetFlags() { return Recorded().flags; }

HRESULT QORZviCCPEditorManagement::SetCurrentAxisSystem(const QORISpecObject_var& system) {
  Recorded().axisSystem = QORWeakRef<QORISpecObject>(system);
  return S_OK;
}

QORISpecObject_var QORZviCCPEditorManagement::GetCurrentAxisSystem() { return Recorded().axisSystem.Get(); }

QORPathElement_var QORZviCCPEditorManagement::GetPath(int mode, const char* interfaceName,
                                                      const QORIContainer_var& container, int& position,
                                                      QORISpecObject_var& feature) {
  if (mode == kPathOfFeature) return PathOfFeature(feature, interfaceName);
  const Record& record = Recorded();
  if (!record.target || record.target->IsEmpty()) return {};
  const auto leaf = As<QORISpecObject>(record.target->GetLeaf());
  if (container) {
    // A target in another container is no target of a paste into this one.
    const QORIContainer_var own = leaf ? leaf->GetFeatContainer() : QORIContainer_var();
    if (!own || own->Identity() != container->Identity()) return {};
  }
  position = record.position;
  feature = leaf;
  return record.target->Clone();
}
