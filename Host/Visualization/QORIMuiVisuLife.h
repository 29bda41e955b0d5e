#pragma once
// An object whose visualization lives its own life: it is told when it enters or leaves a shown father.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIMuiVisuLife : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMuiVisuLife);

 public:
  /// The object's place in the visualization changed.
  virtual HRESULT VisuLifeChanged() = 0;
};
using QORIMuiVisuLife_var = QORHandle<QORIMuiVisuLife>;
