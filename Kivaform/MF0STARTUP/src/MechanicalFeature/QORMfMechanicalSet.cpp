// The public view of a mechanical set: its direct sub-sets and sub-features.

#include "Kivaform/MF0STARTUP/QORMfMechanicalSet.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecObject.h"

QOR_REGISTER(QORMfMechanicalSet).Kind(4).Extends("MechanicalSet").Answers<QORIZviMechanicalSet>();

namespace {

/// The set's direct children that answer the interface, in children order; the set must answer
/// the descendants interface (an empty-handle error otherwise).
QORListValQORISpecObject_var DirectChildrenOfSet(QORBaseUnknown* set, const char* interfaceName) {
  const QORIDescendants_var descendants = As<QORIDescendants>(As<QORISpecObject>(QORBaseUnknown_var(set)));
  return descendants->GetDirectChildren(interfaceName);
}

}  // namespace

HRESULT QORMfMechanicalSet::GetSubSets(QORListValQORIZviMechanicalFeature_var& sets) {
  for (const QORISpecObject_var& child : DirectChildrenOfSet(Identity(), "QORIZviMechanicalSet"))
    sets.Append(As<QORIZviMechanicalFeature>(child));
  return S_OK;
}

HRESULT QORMfMechanicalSet::GetSubFeatures(QORListValQORIZviMechanicalFeature_var& features) {
  for (const QORISpecObject_var& child : DirectChildrenOfSet(Identity(), "QORIZviMechanicalFeature"))
    if (!As<QORIZviMechanicalSet>(child)) features.Append(As<QORIZviMechanicalFeature>(child));
  return S_OK;
}
