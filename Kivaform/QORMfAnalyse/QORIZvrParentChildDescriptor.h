#pragma once
// What a kind of feature changes in the dependency analysis: links not to follow, internal parents,
// components seen through an intermediate feature or left out of results.

#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBaseUnknown.h"

/// The direction in which a component is viewed through an intermediate feature.
namespace QORMfViewDirection {
inline constexpr int TowardsParents = 1;
inline constexpr int TowardsChildren = 2;
}  // namespace QORMfViewDirection

class QORIZvrParentChildDescriptor : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrParentChildDescriptor);

 public:
  /// 1 when the analysis must not follow the attribute.
  virtual int IsAnIgnoredAttribute(QORISpecAttrKey_var& key) = 0;
  virtual HRESULT BehavesLikeMechanicalFeature(unsigned char& behaves) = 0;
  /// With `view` 1: S_OK views the component through the feature at hand, S_FALSE through `intermediate`.
  virtual HRESULT ViewComponentAsIntermediateFeature(int direction, QORBaseUnknown_var component,
                                                     QORBaseUnknown_var& intermediate, unsigned char& view) = 0;
  virtual HRESULT MustRemoveComponentFromResults(QORBaseUnknown_var component, unsigned char& remove) = 0;
  virtual HRESULT UseVisibleChildForPublicComponentRecognition(unsigned char& byVisibility) = 0;
  virtual HRESULT GetInternalParents(QORListValQORIZviMechanicalFeature_var& parents) = 0;
};
using QORIZvrParentChildDescriptor_var = QORHandle<QORIZvrParentChildDescriptor>;
