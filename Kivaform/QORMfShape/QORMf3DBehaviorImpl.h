#pragma once
// The behaviour in space of every 3D geometrical element: a solid under a body, a shape under a
// wireframe-and-surface set (or under a father that is one), a datum when it keeps no history of its own.

#include "Host/Modeler/GeometricalElements/QORMf3DBehaviorAdapter.h"

/// Classifies a 3D element from its father, interfaces and properties at the time of the call.
class QORMf3DBehaviorImpl : public QORMf3DBehaviorAdapter {
  QOR_CLASS(QORMf3DBehaviorImpl);

 public:
  HRESULT IsASolid() override;
  HRESULT IsAShape() override;
  HRESULT IsADatum() override;
  /// No element of this library is a volume.
  virtual HRESULT IsAVolume() { return E_FAIL; }
};
