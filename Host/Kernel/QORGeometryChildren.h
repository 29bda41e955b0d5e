#pragma once
// The children of a kernel object, as a walk down from a body lists them: a body's domains in the body's
// order, a domain's cells in the domain's stable order (by tag). Cells have none here, since a cell's
// neighbours belong to a body rather than to the cell. The order does not change while the objects do not,
// and survives streaming, so that a position found by one walk leads to the same object in the next.

#include "Host/Kernel/QORGeometry.h"

class QORGeometryChildren {
 public:
  QORGeometryChildren() = delete;
  /// The children of the object; empty for null or for an object without children.
  static QORListPtrQORGeometry List(const QORGeometry* object);
};
