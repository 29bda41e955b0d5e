#pragma once
// The neutral answers of a parent-child descriptor, and the base of every descriptor.

#include "Kivaform/QORMfAnalyse/QORIZvrParentChildDescriptor.h"

class QORZvrParentChildDescriptorAdapter : public QORIZvrParentChildDescriptor {
 public:
  QORZvrParentChildDescriptorAdapter() = default;
  QORZvrParentChildDescriptorAdapter(const QORZvrParentChildDescriptorAdapter& other) = default;

  /// Ignores "_FtrList" and "FromExternalSpecification".
  int IsAnIgnoredAttribute(QORISpecAttrKey_var& key) override;
  HRESULT BehavesLikeMechanicalFeature(unsigned char& behaves) override;
  HRESULT ViewComponentAsIntermediateFeature(int direction, QORBaseUnknown_var component,
                                             QORBaseUnknown_var& intermediate, unsigned char& view) override;
  HRESULT MustRemoveComponentFromResults(QORBaseUnknown_var component, unsigned char& remove) override;
  HRESULT UseVisibleChildForPublicComponentRecognition(unsigned char& byVisibility) override;
  HRESULT GetInternalParents(QORListValQORIZviMechanicalFeature_var& parents) override;
};
