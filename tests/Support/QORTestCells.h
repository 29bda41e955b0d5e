#pragma once
// Where the cells a test is given lie: each cell by its centre, against the points geometry says they are at.

#include <algorithm>
#include <vector>

#include "Host/Kernel/QORCell.h"
#include "Host/Math/QORMathPoint.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Runtime/QORList.h"

namespace QORTestSupport {

/// Each cell lies at one of the points, and each point has its cell.
inline bool LieAt(const QORListValQORBaseUnknown_var& cells, std::vector<QORMathPoint> points) {
  if (cells.Size() != static_cast<int>(points.size())) return false;
  for (const auto& cell : cells) {
    const QORMathPoint centre = CellOf(cell)->EstimateCenter();
    const auto found = std::find_if(points.begin(), points.end(),
                                    [&](const QORMathPoint& point) { return point.DistanceTo(centre) < 1e-6; });
    if (found == points.end()) return false;
    points.erase(found);
  }
  return true;
}

}  // namespace QORTestSupport
