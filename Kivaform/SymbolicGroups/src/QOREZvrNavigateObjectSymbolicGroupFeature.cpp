// The tree under a group or the set: its child groups and their identificators.

#include "Kivaform/SymbolicGroups/QOREZvrNavigateObjectSymbolicGroupFeature.h"

#include "Host/Features/QORIAlias.h"
#include "Host/Modeler/Groups/QORIZviSymbolicGroup.h"

QOR_REGISTER(QOREZvrNavigateObjectSymbolicGroupFeature)
    .Kind(4)
    .Component("Kivaform")
    .Extends("SymbolicGroupFeature")
    .Answers<QORINavigateObject>();

QORListValQORUnicodeString QOREZvrNavigateObjectSymbolicGroupFeature::GetIdentificators() {
  QORListValQORUnicodeString identificators;
  if (const QORIAlias_var alias = As<QORIAlias>(Identity())) identificators.Append(alias->GetAlias());
  return identificators;
}

QORListValQORBaseUnknown_var QOREZvrNavigateObjectSymbolicGroupFeature::GetChildren() {
  QORListValQORBaseUnknown_var children;
  for (const QORIZviSymbolicGroup_var& child : ChildGroupsOf(QORBaseUnknown_var(Identity())))
    if (const QORINavigateObject_var navigate = As<QORINavigateObject>(child)) children.Append(navigate);
  return children;
}
