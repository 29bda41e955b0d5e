#pragma once
// How the parent-child analysis reads use cells of live shapes and their sets: the feature list of a sub
// use-cell set is followed, and a component is seen through the live shape at hand, except a specification
// object other than a sub use-cell set viewed towards its children.
//
// A cache extension of the late types "MechanicalLiveShapeSubUseCellSet", "MechanicalLiveShapeUseCellSet"
// and "MechanicalLiveShapeUseCell".

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfAnalyse/QORZvrParentChildDescriptorAdapter.h"

class QOREZvrLiveParentChildDescriptor : public QORZvrParentChildDescriptorAdapter {
  QOR_CLASS(QOREZvrLiveParentChildDescriptor);

 public:
  int IsAnIgnoredAttribute(QORISpecAttrKey_var& key) override;
  /// S_OK, `byVisibility` left as the caller set it.
  HRESULT UseVisibleChildForPublicComponentRecognition(unsigned char& byVisibility) override;
  HRESULT ViewComponentAsIntermediateFeature(int direction, QORBaseUnknown_var component,
                                             QORBaseUnknown_var& intermediate, unsigned char& view) override;
};
