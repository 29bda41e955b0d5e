#pragma once
// The behaviour in space of a back-up 3D element: a former mechanical shape feature, or a user-defined feature
// that behaved as one, is a solid; a former wireframe-and-surface feature, or any other user-defined feature,
// is a shape; none is a datum.

#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrBackUpBehavior : public QORIMf3DBehavior {
  QOR_CLASS(QORZvrBackUpBehavior);

 public:
  HRESULT IsASolid() override;
  HRESULT IsAShape() override;
  /// Always E_FAIL.
  HRESULT IsADatum() override;
};
