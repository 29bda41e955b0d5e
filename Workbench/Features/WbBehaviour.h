#pragma once
// How the workbench's features behave in space: the shape features give solids; the sketch, the datums
// and the surfaces give shapes (wireframe and surfaces). None is a datum: each keeps its history.

#include "Host/Modeler/QORIMf3DBehavior.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbBehaviour : public QORIMf3DBehavior {
  QOR_CLASS(WbBehaviour);

 public:
  HRESULT IsASolid() override;
  HRESULT IsAShape() override;
  HRESULT IsADatum() override { return E_FAIL; }

 private:
  bool GivesASolid();
};

}  // namespace Workbench
