#pragma once
// What the workbench's features share: the software configuration they build with, the geometry factory of
// their part, the body a feature's naming scope holds, and the tests of a point lying on a cell.

#include <utility>
#include <vector>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopOperator.h"
#include "Host/Math/QORMathBox.h"
#include "Host/Naming/QORBrpScope.h"

namespace Workbench {

class WbFeatureServices {
 public:
  /// The configuration every workbench feature builds with: the library keeps none on features yet.
  static QORSoftwareConfiguration* Configuration();
  /// The geometry factory of the part the feature lies in, the one its naming graph saves and reads.
  static QORGeoFactory* FactoryOf(const QORISpecObject_var& feature);
  /// The feature's naming scope in its part's graph; null before its first build.
  static QORBrpScope* ScopeOf(const QORISpecObject_var& feature);
  /// The body of the feature's naming scope; empty before its first build.
  static QORBody_var ResultOf(const QORISpecObject_var& feature);
  static QORISpecAttrAccess_var Access(const QORBaseUnknown_var& feature) { return As<QORISpecAttrAccess>(feature); }
  static QORISpecObject_var GetObject(const QORISpecObject_var& feature, const char* attribute);

  /// The shape feature before this one in its body's chain; empty for the first.
  static QORISpecObject_var PreviousShape(const QORISpecObject_var& feature);
  /// Throws the update error of a feature that cannot build, its diagnostic the feature's name and `why`;
  /// the feature carries it until it builds again.
  [[noreturn]] static void RaiseUpdate(const QORISpecObject_var& feature, const wchar_t* why);
  /// Runs a kernel operation of the feature's build; a kernel failure becomes the feature's update error, in
  /// the kernel's words ("The fillet radius is too large for this edge.").
  static void Run(const QORISpecObject_var& feature, QORTopOperator& operation);
  /// Takes away the update error of a feature that has built.
  static void ClearUpdateError(const QORISpecObject_var& feature);

  /// 1 when the point lies on the cell, within the tolerance.
  static bool IsOn(const QORCell* cell, const QORMathPoint& point, double tolerance = 1e-6);
  /// The cell of the dimension through the point; null when none, or when several are (a point on an edge
  /// lies on two faces: ask for the edge).
  static QORCell* CellThrough(const QORBody_var& body, short dimension, const QORMathPoint& point);
  /// Every cell of the dimension through the point; none without a body.
  static std::vector<QORCell*> CellsThrough(const QORBody_var& body, short dimension, const QORMathPoint& point);

  /// The cells of one dimension of a body with their bounding boxes, read once for several points.
  using BoxedCells = std::vector<std::pair<QORCell*, QORMathBox>>;
  static BoxedCells CellsWithBoxes(const QORBody_var& body, short dimension);
  /// The one cell among them through the point, as CellThrough finds it in their body.
  static QORCell* CellThrough(const BoxedCells& cells, const QORMathPoint& point);
  static double Volume(const QORBody_var& body);
};

}  // namespace Workbench
