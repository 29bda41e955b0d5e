#pragma once
// The workbench's plane as a wireframe plane: the plane of its coordinates, as its build makes it.

#include "Host/Modeler/GeometricalElements/QORIWFSPlane.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbWireframePlane : public QORIWFSPlane {
  QOR_CLASS(WbWireframePlane);

 public:
  HRESULT GetPlane(QORMathPlane& plane) override;
  int IsDefined() override;
};

}  // namespace Workbench
