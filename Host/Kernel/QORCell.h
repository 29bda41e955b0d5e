#pragma once
// A cell of a body: a vertex (dimension 0), an edge (1), a face (2) or a volume (3).
//
// A cell is one object however many bodies hold it: an operation that leaves a cell alone hands the same
// object, with the same tag, to its result. Questions about a cell's neighbours are asked of a body
// (QORBody), since a cell's neighbours differ from body to body.

#include "Host/Kernel/QORTopology.h"
#include "Host/Math/QORMathBox.h"
#include "Host/Math/QORMathPoint.h"

class QORBody;
class QORDomain;

class QORCell : public QORTopology {
  QOR_CLASS(QORCell);

 public:
  /// 0 vertex, 1 edge, 2 face, 3 volume.
  virtual short GetDimension() const = 0;
  /// The geometry the cell lies on: a QORPoint, a QORCurve, a QORSurface, or null for a volume.
  virtual QORGeometry_var GetGeometry() const = 0;
  /// 1 for a cell without bound (a face on a whole plane); the kernel's operators make none.
  int IsInfinite() const { return 0; }
  /// The kernel's centre estimate: a point of the cell near its middle (on the cell).
  virtual QORMathPoint EstimateCenter() const = 0;
  QORMathBox GetBoundingBox() const override;

 protected:
  using QORTopology::QORTopology;
};
using QORCell_var = QORHandle<QORCell>;
using QORListPtrQORCell = QORList<QORCell*>;
using QORListValQORCell_var = QORList<QORCell_var>;
