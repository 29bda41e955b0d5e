#pragma once
// Features whose graphic properties propagate between the surface-design and part-design worlds: whether
// they propagate across the feature, and what the feature does when that changes.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviCrossWorldGPPropagation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviCrossWorldGPPropagation);

 public:
  /// Whether the graphic properties propagate across the feature, or the propagation is broken there.
  enum GPPropagBehavior : int { Propagated = 1, Broken = 2 };
  /// The nature of the propagation; its values belong to the features that tell it.
  enum GPPropagNature : int {};

  virtual HRESULT GetPropagationType(GPPropagBehavior& behavior) = 0;
  virtual HRESULT GetPropagationNature(GPPropagNature& nature) = 0;
  /// The propagation behaviour of the part's shapes changed: the feature takes the new one.
  virtual HRESULT On3DShapePropertyChange(GPPropagBehavior behavior) = 0;
};
using QORIZviCrossWorldGPPropagation_var = QORHandle<QORIZviCrossWorldGPPropagation>;
