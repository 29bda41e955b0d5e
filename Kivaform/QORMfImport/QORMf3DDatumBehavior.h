#pragma once
// How a datum feature (the feature an import becomes when it copies plain geometry) behaves in space: a
// shape without history, never a solid, and a volume when its result is three-dimensional.

#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMf3DDatumBehavior : public QORIMf3DBehavior {
  QOR_CLASS(QORMf3DDatumBehavior);

 public:
  HRESULT IsASolid() override { return E_FAIL; }
  HRESULT IsAShape() override { return S_OK; }
  HRESULT IsADatum() override { return S_OK; }
};

class QORMf3DDatumBehavior2 : public QORIMf3DBehavior2 {
  QOR_CLASS(QORMf3DDatumBehavior2);

 public:
  HRESULT IsAVolume() override;
};
