/*
 * Lists the direct children of a root feature for navigation, in the order its descendants
 * interface gives them; without that interface the list is empty.
 */
#include "Host/Modeler/QORMfRootNavigation.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/QORMfStartUpNames.h"

QOR_REGISTER(QORMfRootNavigation).Kind(4).Extends(MfRoot).Answers<QORINavigateObject>();

QORListValQORBaseUnknown_var QORMfRootNavigation::GetChildren() {
  QORListValQORBaseUnknown_var children;
  if (const auto descendants = As<QORIDescendants>(Identity()))
    for (const auto& child : descendants->GetDirectChildren(QORISpecObject::InterfaceName()))
      children.Append(QORBaseUnknown_var(child.Get()));
  return children;
}
