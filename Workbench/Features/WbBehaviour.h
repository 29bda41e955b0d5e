#pragma once
// How the workbench's shape features behave in space: each gives a solid and keeps its history. The
// sketch, the datums and the surfaces are 3D elements, which the library classifies by their father.

#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbBehaviour : public QORIMf3DBehavior {
  QOR_CLASS(WbBehaviour);

 public:
  HRESULT IsASolid() override;
  HRESULT IsAShape() override;
  HRESULT IsADatum() override { return E_FAIL; }
};

}  // namespace Workbench
