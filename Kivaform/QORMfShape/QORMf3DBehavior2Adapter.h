#pragma once
// The base that other libraries derive to answer the volume test; by default an element is no volume.

#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMf3DBehavior2Adapter : public QORIMf3DBehavior2 {
 public:
  HRESULT IsAVolume() override { return E_FAIL; }
};
