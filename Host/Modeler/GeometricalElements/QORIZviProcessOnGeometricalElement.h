#pragma once
// What another component does with a geometrical element of a part once the element is created and built,
// for instance keep its selection sets up to date. The modeler finds every class that answers it and calls
// each in turn.

#include "Host/Features/QORISpecObject.h"

class QORIZviProcessOnGeometricalElement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviProcessOnGeometricalElement);

 public:
  virtual HRESULT Process(const QORISpecObject_var& feature) = 0;
};
using QORIZviProcessOnGeometricalElement_var = QORHandle<QORIZviProcessOnGeometricalElement>;
