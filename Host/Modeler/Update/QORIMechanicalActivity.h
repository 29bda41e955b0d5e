#pragma once
// The reactions of a feature to a change of its activity, once the change is made.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIMechanicalActivity : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalActivity);

 public:
  virtual HRESULT ReactWhenActivated() = 0;
  virtual HRESULT ReactWhenInActivated() = 0;
};
using QORIMechanicalActivity_var = QORHandle<QORIMechanicalActivity>;
