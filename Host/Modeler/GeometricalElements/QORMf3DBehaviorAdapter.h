#pragma once
// The base of the implementations of a feature's behaviour in space: by default an element is neither a
// solid, nor a shape, nor a datum.

#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMf3DBehaviorAdapter : public QORIMf3DBehavior {
  QOR_CLASS(QORMf3DBehaviorAdapter);

 public:
  HRESULT IsASolid() override { return E_FAIL; }
  HRESULT IsAShape() override { return E_FAIL; }
  HRESULT IsADatum() override { return E_FAIL; }
};
