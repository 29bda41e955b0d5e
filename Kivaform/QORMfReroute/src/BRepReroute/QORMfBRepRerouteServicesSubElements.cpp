// Whether an element can carry the characteristic sub-element (axis, extremity, planar sub-element) that a
// sub-element feature names.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Math/QORMathLine.h"
#include "Host/Math/QORMathPlane.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

// Upper limit for both distances tested in CellsShareAnAxis; the comparison is strict, so an
// offset of exactly 0.001 still passes.
constexpr double kCoaxialTolerance = 0.001;

// Filled by MathAxisOf and meaningful only after it has returned true.
struct Axis {
  QORMathPoint origin;
  QORMathDirection direction;
};

/// The axis of the object, when it has one.
bool MathAxisOf(const QORBaseUnknown_var& object, Axis& axis) {
  // The dimension and the two end points are demanded by the call and dropped here; any answer
  // other than 1 counts as no axis.
  int dimension = 0;
  QORMathPoint start, end;
  return QORMfTopoServices::GetMathAxis(object, dimension, axis.origin, axis.direction, start, end) == 1;
}

bool BodyCarries(const QORIMfBRep_var& subElement, const QORBody_var& body) {
  const QORBaseUnknown_var object = body;
  // The first kind that the sub-element answers to decides alone: a failed search under it does
  // not go on to the next kind.
  if (As<QORIMfAxis>(subElement)) {
    Axis axis;
    if (MathAxisOf(object, axis)) return true;
    // A body without an axis of its own still qualifies through a single cell that has one; the
    // other cells need not agree with it.
    for (QORCell* cell : body->GetAllCells())
      if (MathAxisOf(QORBaseUnknown_var(cell), axis)) return true;
    return false;
  }
  if (As<QORIMfExtremity>(subElement)) {
    QORMathPoint point;
    return QORMfTopoServices::GetMathExtremity(object, point) == 1;
  }
  if (As<QORIMfPlanarSubElement>(subElement)) {
    QORMathPlane plane;
    return QORMfTopoServices::GetMathPlanarSubElem(object, plane) == 1;
  }
  return false;
}

/// The cells of an access share one axis: parallel, and through the first axis's point or line.
bool CellsShareAnAxis(const QORListValQORCell_var& cells) {
  // Must precede the read of cells[1], since positions start at 1 and an empty list has no first
  // cell.
  if (cells.IsEmpty()) return false;
  Axis first;
  if (!MathAxisOf(cells[1], first)) return false;
  const QORMathLine line(first.origin, first.direction);
  for (int position = 2; position <= cells.Size(); ++position) {
    Axis other;
    if (!MathAxisOf(cells[position], other) || !other.direction.IsParallel(first.direction)) return false;
    // An origin may slide along the axis. With the first axis through (0,0,0) along z, an origin
    // at (0,0,50) is 50 from the point but 0 from the line and passes; (0,5,0) is 5 from both and
    // is refused.
    if (other.origin.DistanceTo(first.origin) > kCoaxialTolerance && line.DistanceTo(other.origin) > kCoaxialTolerance)
      return false;
  }
  return true;
}

}  // namespace

unsigned char QORMfBRepRerouteServices::IsSubElemSupportValidForReplace(const QORIMfBRep_var& subElement,
                                                                        const QORBaseUnknown_var& element) {
  if (!subElement || !element) return 0;
  try {
    // The casts are tried in order and the first success settles the answer, so a B-rep feature
    // without a body gives 0 and is not tried as a geometrical element.
    if (const auto brep = As<QORIMfBRep>(element)) {
      const QORBody_var body = brep->GetBody();
      return body && BodyCarries(subElement, body) ? 1 : 0;
    }
    if (const auto access = As<QORIBRepAccess>(element)) return CellsShareAnAxis(access->GetBRepCells()) ? 1 : 0;
    const auto geometrical = As<QORIGeometricalElement>(element);
    // An element that is not geometrical gets an empty body here, which the next line turns into
    // 0.
    const QORBody_var body = geometrical ? geometrical->GetBodyResult() : QORBody_var();
    return body && BodyCarries(subElement, body) ? 1 : 0;
  } catch (const QORThrown& thrown) {
    // A failure in the host is consumed and reads as a plain refusal to the caller.
    thrown.Flush();
    return 0;
  }
}
