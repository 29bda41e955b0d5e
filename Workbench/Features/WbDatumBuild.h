#pragma once
// The build of the workbench's point, line and plane: a vertex at the point, a wire on the segment between
// two points, a square skin of the plane centred at its origin, each named through its report.

#include "Host/Features/QORISpecUpdate.h"
#include "Host/Math/QORMathPlane.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbDatumBuild : public QORIBuild {
  QOR_CLASS(WbDatumBuild);

 public:
  /// The half side of the skin that stands for a plane.
  static constexpr double kPlaneHalfSide = 100;
  /// The plane of a plane's coordinates (origin, then normal), as its build makes it; 0, with the plane
  /// untouched, when they are not six or the normal is null.
  static int PlaneOf(const QORRawColldouble& coordinates, QORMathPlane& plane);
  HRESULT Build() override;
};

}  // namespace Workbench
