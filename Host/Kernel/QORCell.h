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

/// The object as a kernel cell (a vertex, an edge, a face or a volume); null for a null object and for one that
/// is no cell, a domain or a body among them.
inline QORCell* CellOf(QORBaseUnknown* object) { return dynamic_cast<QORCell*>(object); }
inline const QORCell* CellOf(const QORBaseUnknown* object) { return dynamic_cast<const QORCell*>(object); }
inline QORCell* CellOf(const QORBaseUnknown_var& object) { return CellOf(object.Get()); }

/// Each object as a kernel cell, in order; an entry that is no cell stays as a null entry, so that positions keep.
inline QORListValQORCell_var AsCells(const QORListValQORBaseUnknown_var& objects) {
  QORListValQORCell_var cells;
  for (const QORBaseUnknown_var& object : objects) cells.Append(QORCell_var(CellOf(object)));
  return cells;
}

/// Each cell as an object, in order.
inline QORListValQORBaseUnknown_var AsObjects(const QORListValQORCell_var& cells) {
  QORListValQORBaseUnknown_var objects;
  for (const QORCell_var& cell : cells) objects.Append(cell);
  return objects;
}
inline QORListValQORBaseUnknown_var AsObjects(const QORListPtrQORCell& cells) {
  QORListValQORBaseUnknown_var objects;
  for (QORCell* cell : cells) objects.Append(QORBaseUnknown_var(cell));
  return objects;
}
