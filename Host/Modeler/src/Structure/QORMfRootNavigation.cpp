// Navigation of the specification tree under a part, body or set: its children, without those hidden.

#include "Host/Modeler/Structure/QORMfRootNavigation.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"

QOR_REGISTER(QORMfRootNavigation).Kind(4).Extends(MfRoot).Answers<QORINavigateObject>();

namespace {
/// Whether the father keeps the child out of the tree; a father that does not say shows it.
bool IsHiddenBy(const QORISpecVisibleChild_var& father, const QORISpecObject_var& child) {
  int hidden = 0;
  return father && SUCCEEDED(father->GetChildStatus(0, child.Get(), &hidden)) && hidden == 1;
}
}  // namespace

QORListValQORBaseUnknown_var QORMfRootNavigation::GetChildren() {
  QORListValQORBaseUnknown_var children;
  const auto descendants = As<QORIDescendants>(Identity());
  if (!descendants) return children;
  const auto tree = As<QORISpecVisibleChild>(Identity());
  for (const auto& child : descendants->GetDirectChildren(QORISpecObject::InterfaceName()))
    if (!IsHiddenBy(tree, child)) children.Append(child);
  return children;
}
