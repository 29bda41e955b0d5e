// The frame's copy-paste state.

#include "Host/Features/QORFeatCont.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Modeler/QORIZviCCPEditorManagement.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORZviCCPEditorManagement).Answers<QORIZviCCPEditorManagement>().Creatable();

namespace {
// One target is shared by all instances of the class. It is allocated and not deleted, so no
// destructor runs for it at program exit.
QORPathElement_var& RecordedTarget() {
  static auto* target = new QORPathElement_var;
  return *target;
}
}  // namespace

// A copy is kept, so the caller's path may change or go away afterwards. A null path clears the
// record.
void QORZviCCPEditorManagement::SetPasteTargetPath(const QORPathElement* path) {
  RecordedTarget() = path ? path->Clone() : QORPathElement_var();
}

int QORZviCCPEditorManagement::IsEditorActive() { return QOREditor::GetCurrentEditor() ? 1 : 0; }

// Without a container the recorded target is returned unfiltered. The caller gets its own copy,
// and the two output arguments are not written.
QORPathElement_var QORZviCCPEditorManagement::GetPasteTargetPath(int, const QORIContainer_var& container, int&,
                                                                 QORISpecObject_var&) {
  const QORPathElement_var& recorded = RecordedTarget();
  if (!recorded || recorded->IsEmpty()) return {};
  if (container) {
    // A target in another container is no target of a paste into this one.
    const auto leaf = As<QORISpecObject>(recorded->GetLeaf());
    const QORIContainer_var own = leaf ? leaf->GetFeatContainer() : QORIContainer_var();
    // Identities are compared because two handles to one container may differ.
    if (!own || own->Identity() != container->Identity()) return {};
  }
  return recorded->Clone();
}
