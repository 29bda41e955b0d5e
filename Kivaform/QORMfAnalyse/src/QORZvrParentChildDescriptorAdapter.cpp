// The neutral answers of a parent-child descriptor, the base of every descriptor.

#include "Kivaform/QORMfAnalyse/QORZvrParentChildDescriptorAdapter.h"

#include <cstring>

// Supplies the defaults that descriptors inherit: two attribute names are ignored, and the other
// queries answer no or report failure. The overrides of this method in derived descriptors call it
// too, so a name added here is ignored by them as well.
int QORZvrParentChildDescriptorAdapter::IsAnIgnoredAttribute(QORISpecAttrKey_var& key) {
  if (!key) return 0;
  const QORString name = key->GetName();
  return name == "_FtrList" || name == "FromExternalSpecification" ? 1 : 0;
}

HRESULT QORZvrParentChildDescriptorAdapter::BehavesLikeMechanicalFeature(unsigned char& behaves) {
  behaves = 0;
  return S_OK;
}

HRESULT QORZvrParentChildDescriptorAdapter::ViewComponentAsIntermediateFeature(int, QORBaseUnknown_var,
                                                                               QORBaseUnknown_var& intermediate,
                                                                               unsigned char& view) {
  // Both outputs are reset before the failure is returned, so no stale value remains in the
  // caller's variables.
  intermediate = nullptr;
  view = 0;
  return E_FAIL;
}

HRESULT QORZvrParentChildDescriptorAdapter::MustRemoveComponentFromResults(QORBaseUnknown_var, unsigned char& remove) {
  remove = 0;
  return S_OK;
}

HRESULT QORZvrParentChildDescriptorAdapter::UseVisibleChildForPublicComponentRecognition(unsigned char& byVisibility) {
  byVisibility = 0;
  return S_OK;
}

HRESULT QORZvrParentChildDescriptorAdapter::GetInternalParents(QORListValQORIZviMechanicalFeature_var&) {
  // The list is left as it came; callers must take this failure code as having no internal parents
  // to offer.
  return E_NOTIMPL;
}
