// The characteristic elements of cells and the axis systems, as the live modeler computes them.

#include <algorithm>
#include <limits>

#include "Host/Kernel/QORCircle.h"
#include "Host/Kernel/QORCone.h"
#include "Host/Kernel/QORCylinder.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORRZLCoordSystemBodyAttr.h"
#include "Host/Kernel/QORSphere.h"
#include "Host/Kernel/QORTorus.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"

namespace {

/// The cell an object stands for: itself, the cell of an access, the one cell of the lowest dimension of a
/// body or of a geometrical element's result.
QORCell_var CellOfObject(const QORBaseUnknown_var& object) {
  // The candidates are tried in order: the object as a cell, then as a cell access, then as a
  // body, then as a geometrical element with a body result. An object that fits none gives an
  // empty handle, so callers must test the result.
  if (!object) return {};
  if (auto* cell = CellOf(object)) return QORCell_var(cell);
  if (const auto access = As<QORIBRepAccess>(object)) return access->GetCell();
  QORBody_var body(dynamic_cast<QORBody*>(object.Get()));
  if (!body)
    if (const auto element = As<QORIGeometricalElement>(object)) body = element->GetBodyResult();
  // A body stands for its cell when it is one cell of its low dimension, as a B-rep feature's body is.
  if (!body) return {};
  const QORListPtrQORCell cells = body->GetAllCells(body->GetLowDimension());
  // The list counts from 1, so cells[1] is its first element. With two or more cells of the low
  // dimension no single one can stand for the body, and the answer is empty rather than an
  // arbitrary pick.
  if (cells.Size() == 1) return QORCell_var(cells[1]);
  return {};
}

// A point and a direction. Parameters along the axis are dot products with the direction, and
// GetMathAxis turns them back into points as origin + parameter * direction; the two agree only
// while the direction has unit length.
struct Axis {
  QORMathPoint origin;
  QORMathDirection direction;
};

/// The axis of the cell's geometry, when it has one.
bool GeometryAxisOf(const QORCell_var& cell, Axis& axis) {
  const QORGeometry_var geometry = cell->GetGeometry();
  if (auto* cylinder = dynamic_cast<QORCylinder*>(geometry.Get())) {
    axis = {cylinder->GetAxisOrigin(), cylinder->GetAxisDirection()};
  } else if (auto* cone = dynamic_cast<QORCone*>(geometry.Get())) {
    axis = {cone->GetAxisOrigin(), cone->GetAxisDirection()};
  } else if (auto* torus = dynamic_cast<QORTorus*>(geometry.Get())) {
    axis = {torus->GetCenter(), torus->GetAxisDirection()};
  } else if (auto* sphere = dynamic_cast<QORSphere*>(geometry.Get())) {
    // A sphere has no axis of its own, so the absolute Z direction through its centre is taken,
    // whatever the sphere's orientation.
    axis = {sphere->GetCenter(), QORMathDirection(0, 0, 1)};
  } else if (auto* circle = dynamic_cast<QORCircle*>(geometry.Get())) {
    axis = {circle->GetCenter(), circle->GetAxis()};
  } else {
    // Planes, straight lines and cells without geometry end here, with the axis left as the caller
    // passed it.
    return false;
  }
  return true;
}

/// The parameters along the axis between which the cell's box lies.
void ExtentAlong(const QORCell_var& cell, const Axis& axis, double& low, double& high) {
  // The box is projected, not the cell itself, so the extent can exceed the cell when the axis is
  // oblique. A 10 x 10 x 10 box with the axis leaving its low corner along the XY diagonal gives 0
  // to about 14.14.
  const QORMathBox box = cell->GetBoundingBox();
  const QORMathPoint lowCorner = box.GetLow(), highCorner = box.GetHigh();
  // The range starts inverted, so the first corner sets both ends.
  low = std::numeric_limits<double>::infinity();
  high = -low;
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of the corner number picks high or low on one coordinate: corner 5, binary 101, is
    // high X, low Y, high Z.
    const QORMathPoint point((corner & 1) ? highCorner.GetX() : lowCorner.GetX(),
                             (corner & 2) ? highCorner.GetY() : lowCorner.GetY(),
                             (corner & 4) ? highCorner.GetZ() : lowCorner.GetZ());
    const double along = (point - axis.origin) * axis.direction.Vector();
    low = std::min(low, along);
    high = std::max(high, along);
  }
}

}  // namespace

// Returns 1 when an axis was found and 0 otherwise. The output arguments are written only after
// both tests have passed, so on 0 they keep the caller's values.
int QORZvlTopoServices::GetMathAxis(const QORBaseUnknown_var& object, int& dimension, QORMathPoint& origin,
                                    QORMathDirection& direction, QORMathPoint& start, QORMathPoint& end) {
  const QORCell_var cell = CellOfObject(object);
  Axis axis;
  if (!cell || !GeometryAxisOf(cell, axis)) return 0;
  double low = 0, high = 0;
  ExtentAlong(cell, axis, low, high);
  // A flat cell (a circle, a planar ring) still gives an axis of some length.
  if (high - low < 1e-6) {
    // A circle's centre lies in its own plane, so low and high are both about 0 and become -1 and
    // 1. Without this, start and end would coincide and CreateAxis would ask for a line between
    // equal points.
    low -= 1;
    high += 1;
  }
  // This is the dimension of the cell that carries the axis, not of the axis.
  dimension = cell->GetDimension();
  origin = axis.origin;
  direction = axis.direction;
  // The origin need not lie between start and end: with the origin at Z = 0 and a box from Z = 5
  // to Z = 20 along a Z axis, start is at 5 and end at 20.
  start = axis.origin + low * axis.direction.Vector();
  end = axis.origin + high * axis.direction.Vector();
  return 1;
}

// A vertex gives its own point and an edge gives its start vertex; the end vertex is not
// consulted.
int QORZvlTopoServices::GetMathExtremity(const QORBaseUnknown_var& object, QORMathPoint& point) {
  const QORCell_var cell = CellOfObject(object);
  if (auto* vertex = dynamic_cast<QORVertex*>(cell.Get())) {
    point = vertex->GetMathPoint();
    return 1;
  }
  auto* edge = dynamic_cast<QOREdge*>(cell.Get());
  const QORVertex_var start = edge ? edge->GetStartVertex() : QORVertex_var();
  // One test covers an empty cell, a cell that is neither vertex nor edge, and an edge without a
  // start vertex.
  if (!start) return 0;
  point = start->GetMathPoint();
  return 1;
}

int QORZvlTopoServices::GetMathPlanarSubElem(const QORBaseUnknown_var& object, QORMathPlane& plane) {
  const QORCell_var cell = CellOfObject(object);
  const QORGeometry_var geometry = cell ? cell->GetGeometry() : QORGeometry_var();
  if (auto* surface = dynamic_cast<QORPlane*>(geometry.Get())) {
    plane = surface->GetMathPlane();
    return 1;
  }
  if (auto* circle = dynamic_cast<QORCircle*>(geometry.Get())) {
    const QORMathDirection reference = circle->GetReferenceDirection();
    // The second direction is axis ^ reference, so that first ^ second gives the circle's axis
    // back as the normal: axis Z and reference X give Y, and X ^ Y is Z.
    plane = QORMathPlane(circle->GetCenter(), reference.Vector(), circle->GetAxis().Vector() ^ reference.Vector());
    return 1;
  }
  return 0;
}

QORGeometry_var QORZvlTopoServices::CreateAxis(const QORGeoFactory_var& factory, const QORBaseUnknown_var& object) {
  int dimension = 0;
  QORMathPoint origin, start, end;
  QORMathDirection direction;
  if (!factory || !GetMathAxis(object, dimension, origin, direction, start, end)) return {};
  // The line is bounded by the extent of the cell's box, or has the length of 2 that GetMathAxis
  // gives a flat cell.
  return QORGeometry_var(factory->CreateLine(start, end).Get());
}

QORGeometry_var QORZvlTopoServices::CreateExtremity(const QORGeoFactory_var& factory,
                                                    const QORBaseUnknown_var& object) {
  QORMathPoint point;
  if (!factory || !GetMathExtremity(object, point)) return {};
  return QORGeometry_var(factory->CreatePoint(point).Get());
}

QORGeometry_var QORZvlTopoServices::CreatePlanarSubElem(const QORGeoFactory_var& factory,
                                                        const QORBaseUnknown_var& object) {
  QORMathPlane plane;
  if (!factory || !GetMathPlanarSubElem(object, plane)) return {};
  return QORGeometry_var(
      factory->CreatePlane(plane.GetOrigin(), plane.GetFirstDirection(), plane.GetSecondDirection()).Get());
}

unsigned char QORZvlTopoServices::GetAxisSystemAttribute(const QORBody_var& body,
                                                         QORRZLCoordSystemBodyAttr*& attribute) {
  // The attribute is assigned in both cases, so it is null whenever the answer is 0.
  attribute = body ? body->GetCoordSystemAttribute() : nullptr;
  return attribute ? 1 : 0;
}

int QORZvlTopoServices::GetAxisSystemElemCode(QORRZLCoordSystemBodyAttr* attribute, const QORCell_var& cell, int) {
  return attribute ? static_cast<int>(attribute->GetElementCode(cell.Get())) : 0;
}

int QORZvlTopoServices::CreateValidBodyAxisSystem(QORGeoFactory* factory, QORTopData*, const QORBody_var& body,
                                                  const QORListValQORBaseUnknown_var& cells, QORBody_var& made,
                                                  QORCell_var& cell) {
  // Both results are emptied before any check, so each early return leaves them empty.
  made = {};
  cell = {};
  QORRZLCoordSystemBodyAttr* attribute = nullptr;
  if (!factory || !GetAxisSystemAttribute(body, attribute) || cells.IsEmpty()) return 0;
  // All or nothing: one element that is not a cell, lies outside the body or has no axis system
  // code refuses the whole list before anything is built. Elements go through CellOf alone,
  // without the fallbacks of CellOfObject.
  for (const QORBaseUnknown_var& element : cells) {
    auto* member = CellOf(element);
    if (!member || !body->ContainsCell(member) || attribute->GetElementCode(member) == QORAxisSystemElement::None)
      return 0;
  }
  made = CreateInternalBody(factory, body, cells, nullptr);
  if (!made) return 0;
  // The returned cell is the first of the caller's list, not one looked up in the new body.
  cell = QORCell_var(CellOf(cells[1]));
  return 1;
}
