// The workbench plane as a wireframe plane.

#include "Workbench/Features/WbWireframePlane.h"

#include "Workbench/Features/WbDatumBuild.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

QOR_REGISTER(WbWireframePlane).Kind(2).Extends(kPlaneType).Answers<QORIWFSPlane>();

// Works the plane out from the stored coordinates on each call, and fails when there is no access
// or PlaneOf makes no plane of the list.
HRESULT WbWireframePlane::GetPlane(QORMathPlane& plane) {
  const auto access = WbFeatureServices::Access(As<QORISpecObject>(Identity()));
  if (!access) return E_FAIL;
  return WbDatumBuild::PlaneOf(access->GetListOfDoubles(access->GetAttrKey(kCoordinates)), plane) ? S_OK : E_FAIL;
}

// Defined means that GetPlane succeeds; the plane it gives is dropped.
int WbWireframePlane::IsDefined() {
  QORMathPlane plane;
  return SUCCEEDED(GetPlane(plane)) ? 1 : 0;
}

}  // namespace Workbench
