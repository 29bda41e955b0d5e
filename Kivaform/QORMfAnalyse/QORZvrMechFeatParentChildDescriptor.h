#pragma once
// The parent-child descriptors of mechanical features, parts, shape features and intersection edges,
// and the rule that says whether a feature recognises its public components by their visibility.

#include "Kivaform/QORMfAnalyse/QORZvrParentChildDescriptorAdapter.h"

class QORZvrMechFeatParentChildDescriptor : public QORZvrParentChildDescriptorAdapter {
  QOR_CLASS(QORZvrMechFeatParentChildDescriptor);

 public:
  /// S_OK when the public components of `object` are recognised by their visibility, S_FALSE when not,
  /// E_FAIL for no feature or a feature in a functional part.
  static HRESULT UseVisibleChildRecognition(QORBaseUnknown_var& object);
};

/// Does not follow the part's update register.
class QORZvrMechPartParentChildDescriptor : public QORZvrParentChildDescriptorAdapter {
  QOR_CLASS(QORZvrMechPartParentChildDescriptor);

 public:
  int IsAnIgnoredAttribute(QORISpecAttrKey_var& key) override;
};

/// Does not follow the plug attributes of a feature that is no shape; its favourite sketches are its
/// internal parents.
class QORZvrShapeFeatParentChildDescriptor : public QORZvrParentChildDescriptorAdapter {
  QOR_CLASS(QORZvrShapeFeatParentChildDescriptor);

 public:
  int IsAnIgnoredAttribute(QORISpecAttrKey_var& key) override;
  HRESULT GetInternalParents(QORListValQORIZviMechanicalFeature_var& parents) override;
};

/// Follows the operands of an intersection edge as the switch of semantic edges says.
class QORMfIntersEdgeParentChildDescriptor : public QORZvrParentChildDescriptorAdapter {
  QOR_CLASS(QORMfIntersEdgeParentChildDescriptor);

 public:
  int IsAnIgnoredAttribute(QORISpecAttrKey_var& key) override;
};
