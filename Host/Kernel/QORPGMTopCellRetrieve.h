#pragma once
// Finds the cells that lie on a geometry: the faces of a surface, the edges of a curve, the vertices of
// a point, among the live bodies of a factory.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"

class QORPGMTopCellRetrieve {
 public:
  /// Fills two parallel lists: each body and, at the same position, its cell built on `geometry` (the
  /// object a cell's GetGeometry gave). Bodies in tag order. Returns their number.
  static int GetCellFromGeometry(QORGeoFactory* factory, const QORGeometry* geometry, QORListPtrQORBody& bodies,
                                 QORListPtrQORCell& cells);
};
