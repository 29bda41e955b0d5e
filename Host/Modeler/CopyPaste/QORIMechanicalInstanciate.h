#pragma once
// What a mechanical feature is told after the feature modeler copied, instantiated, reset or synchronised
// it: the object it was made from, or reset or synchronised with.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIMechanicalInstanciate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalInstanciate);

 public:
  virtual HRESULT SetPartner(const QORBaseUnknown_var& partner) = 0;
};
using QORIMechanicalInstanciate_var = QORHandle<QORIMechanicalInstanciate>;
