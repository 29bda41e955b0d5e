// The plane of a bounding plane, computed from its support: for a prism its top and bottom faces and four
// planes around the box of its profile in the sketch's frame, for a revolve feature the six planes of the box
// of the solid swept about the sketch's axis line.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORPCurve.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Modeler/BRepFeatures/QORMfKeywords.h"
#include "Host/Naming/QORMfKeys.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0GEOM/QORMfBoundingPlane.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kSource = "Kivaform/MF0GEOM/src/QORMfBoundingPlane";

/// The unit direction of a normal: a vector of squared length exactly 1 as it is, the zero vector (1, 0, 0).
QORMathDirection UnitNormal(const QORMathVector& normal) {
  const double square = normal.SquareNorm();
  if (square == 1) return QORMathDirection(normal);
  if (square == 0) return QORMathDirection(1, 0, 0);
  const double length = std::sqrt(square);
  // For example (0, 3, 4) has a squared length of 25 and becomes (0, 0.6, 0.8).
  return QORMathDirection(normal * (1 / length));
}

/// The plane through the point with the normal; its two directions are those the mathematics choose.
QORMathPlane PlaneThrough(const QORMathPoint& point, const QORMathVector& normal) {
  return QORMathPlane(point, UnitNormal(normal));
}

/// The sketch's frame in 3D.
struct SketchFrame {
  QORMathPoint origin;
  QORMathDirection u, v;
};

SketchFrame FrameOf(const QORISketch_var& sketch) {
  SketchFrame frame;
  sketch->GetAbsolutePosition(frame.origin, frame.u, frame.v);
  return frame;
}

/// The support's one favourite sketch.
QORISketch_var FavoriteSketchOf(const QORIShapeFeatureProperties_var& properties) {
  QORListValQORIZviMechanicalFeature_var sketches;
  properties->GiveMeYourFavoriteSketches(sketches);
  // Exactly one sketch is required, because the box and the frame it is placed in must come from
  // the same sketch. The list counts from 1.
  if (sketches.Size() != 1) QORMfRaiseInternal(kSource, L"Too few or too many sketches for this feature");
  auto sketch = As<QORISketch>(sketches[1]);
  if (!sketch) QORMfRaiseInternal(kSource, L"Invalid sketch");
  return sketch;
}

/// The sketch's axis line as a point and a direction in the sketch's coordinates.
struct AxisLine {
  QORMathPoint2D point, direction;
};

AxisLine AxisLineOf(const QORISketch_var& sketch) {
  const QORI2DLine_var line = sketch->GetAxisLine();
  if (!line) QORMfRaiseInternal(kSource, L"No axis for revolute feature");
  double point[2] = {0, 0}, direction[2] = {0, 0};
  line->GetOrigin(point);
  line->GetDirection(direction);
  return {{point[0], point[1]}, {direction[0], direction[1]}};
}

QORMathPoint2D Normalized(const QORMathPoint2D& vector) {
  const double length = std::hypot(vector.GetX(), vector.GetY());
  // A zero vector is returned as it is, which avoids a division by zero.
  return length == 0 ? vector : vector * (1 / length);
}

/// Carries the sketch's coordinates into the axis frame: x across the axis line, y along it.
QORMathTransformation2D AxisFrameTransformation(const AxisLine& axis) {
  // The x direction is the axis direction turned a quarter turn clockwise, so x and y form a
  // direct frame. With the axis through (2, 0) along (0, 1), the sketch point (5, 7) becomes (3,
  // 7): 3 away from the axis and 7 along it. For a direction (1, 0), x is (0, -1).
  const QORMathPoint2D& d = axis.direction;
  const QORMathAxis2D frame{axis.point, Normalized({d.GetY(), -d.GetX()}), Normalized(d)};
  return QORMathTransformation2D(frame, QORMathAxis2D());
}

QORMathPoint InSketch(const SketchFrame& frame, const QORMathPoint2D& point) {
  return frame.origin + point.GetX() * frame.u.Vector() + point.GetY() * frame.v.Vector();
}

/// The plane of the support's top or bottom face, turned so that its normal follows the face's orientation.
QORMathPlane CapPlane(const QORISpecObject_var& support, const QORUnicodeString& faceKeyword) {
  const QORListValQORBaseUnknown_var faces = QORBRepDecode(support, faceKeyword);
  if (faces.Size() == 0) QORMfRaiseInternal(kSource, L"Top or bottom surface not connected");
  // The first face found for the keyword supplies both the plane and, below, the orientation.
  const auto plane = As<QORPlane>(faces[1]);
  if (!plane) QORMfRaiseInternal(kSource, L"Top or bottom surface is not planar");
  QORMathPlane result = plane->GetMathPlane();
  const auto orientation = As<QORIOrientation>(faces[1]);
  if (!orientation) QORMfRaiseInternal(kSource, L"Plane cannot be oriented");
  // Exchanging the two directions reverses their cross product and with it the normal: x then y
  // gives z, y then x gives -z. The plane itself stays where it is.
  if (orientation->GetOrientation(QORBody_var()) == -1) {
    QORMathDirection first, second;
    result.GetDirections(first, second);
    result.SetDirections(second, first);
  }
  return result;
}

/// The surface of the sketch's 2D axis system, in whose parameters the profile is measured.
QORSurface_var SupportSurfaceOf(const QORISketch_var& sketch) {
  const QORI2DAxis_var axisSystem = sketch->GetAxisSystem();
  if (!axisSystem) QORMfRaiseInternal(kSource, L"Planar support not found");
  const auto spec = As<QORISpecObject>(axisSystem);
  const auto geometries = spec ? spec->GetImplementationValue(QORGeometry::InterfaceName()) : nullptr;
  // Exactly one value is accepted, since a second would leave open which surface the profile is
  // measured on.
  if (!geometries || geometries->Size() != 1)
    QORMfRaiseInternal(kSource, L"Too few or too much data for plane support");
  const QORBaseUnknown_var& geometry = (*geometries)[1];
  QORSurface_var surface;
  // The value may be a body, whose geometry is then fetched, or the surface itself; the single
  // test below covers a failure on either path.
  if (const auto body = As<QORBody>(geometry))
    surface = As<QORSurface>(QORMfTopoServices::GetBodyGeometry(body, 1, -1));
  else
    surface = As<QORSurface>(geometry);
  if (!surface) QORMfRaiseInternal(kSource, L"Invalid planar support");
  return surface;
}

QORBody_var ProfileBodyOf(const QORISketch_var& sketch) {
  const auto spec = As<QORISpecObject>(sketch);
  const auto values = spec ? spec->GetImplementationValue(QORBody::InterfaceName()) : nullptr;
  // At least one value is needed and the first is used, unlike the support surface, which must
  // have exactly one.
  if (!values || values->Size() == 0) QORMfRaiseInternal(kSource, L"No profile in sketch");
  auto body = As<QORBody>((*values)[1]);
  if (!body) QORMfRaiseInternal(kSource, L"Invalid profile");
  return body;
}

/// The box of one edge's p-curves on the surface, between the edge's extremities.
QORMathBox2D EdgeBox(const QOREdge& edge, const QORSurface& surface, int move,
                     const QORMathTransformation2D& transformation) {
  double start = 0, end = 0;
  edge.GetParams(start, end);
  // The extremities may come in descending order; parameters 5 and 2 give the range 2 to 5.
  const double low = std::min(start, end), high = std::max(start, end);
  // Accumulating by union relies on a box built without arguments being empty; if it held the
  // origin, the result would be stretched to reach it.
  QORMathBox2D box;
  for (const QORPCurve_var& pcurve : edge.GetCurve()->GetPCurves(surface)) {
    QORSurLimits limits;
    // The curve is moved before it is boxed, because boxing first would give a looser result. The
    // segment from (0, 0) to (1, 1), seen from an axis along that diagonal, has x from 0 to 0; the
    // turned box of the segment would reach from about -0.71 to 0.71.
    if (move) {
      QORPCurve_var moved;
      if (pcurve->CreateMoved(transformation, moved) != 0) QORMfRaiseInternal(kSource, L"Cannot move a p-curve");
      limits = moved->GetSurLimits(low, high);
      // The moved curve serves just to read its limits, so it is removed from its factory once
      // they are copied; otherwise each computation would leave one more curve there.
      if (QORGeoFactory* factory = moved->GetFactory()) factory->Remove(moved.Get());
    } else {
      limits = pcurve->GetSurLimits(low, high);
    }
    box = box.Union(QORMathBox2D(limits.uMin, limits.uMax, limits.vMin, limits.vMax));
  }
  return box;
}

}  // namespace

// Chooses the computation by the type of the support. Side and support are read first, so an unset
// attribute raises before any geometry is touched, and a support type that no branch recognises
// raises as well.
QORMathPlane QORMfBoundingPlane::ComputeBoundingPlane() {
  const QORUnicodeString side = GetSide();
  const QORISpecObject_var support = GetSupport();
  const auto properties = As<QORIShapeFeatureProperties>(support);
  if (!properties) QORMfRaiseInternal(kSource, L"Invalid support");
  if (support->IsSubTypeOf("Prism")) return ComputePrismBoundingPlane(support, properties, side);
  if (support->IsSubTypeOf("Revol")) return ComputeRevolBoundingPlane(support, properties, side);
  if (support->IsSubTypeOf("Sweep"))
    QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, kSource, __LINE__,
                                          QORUnicodeString(L"Bounding plane for sweep feature is not available"));
  QORMfRaiseInternal(kSource, L"Unknown mechanical feature ");
}

QORMathPlane QORMfBoundingPlane::ComputePrismBoundingPlane(const QORISpecObject_var& support,
                                                           const QORIShapeFeatureProperties_var& properties,
                                                           const QORUnicodeString& side) {
  // The two caps are answered before the sketch is looked for, so they come from the faces of the
  // solid and do not depend on a favourite sketch.
  if (side == MfKeyAbove) return CapPlane(support, MfKeyTop);
  if (side == MfKeyBelow) return CapPlane(support, MfKeyBottom);
  const QORISketch_var sketch = FavoriteSketchOf(properties);
  // With move at 0 the transformation is ignored and the box stays in the sketch's own
  // coordinates.
  const QORMathBox2D box = ComputeProfileBox(sketch, 0, QORMathTransformation2D());
  const SketchFrame frame = FrameOf(sketch);
  const QORMathVector& u = frame.u.Vector();
  const QORMathVector& v = frame.v.Vector();
  // The four lateral normals point away from the profile. If the box runs from 2 to 6 in y, the
  // front plane passes through origin + 2v with normal -v and the rear plane through origin + 6v
  // with normal v.
  if (side == MfKeyFront) return PlaneThrough(frame.origin + box.GetYMin() * v, -v);
  if (side == MfKeyRear) return PlaneThrough(frame.origin + box.GetYMax() * v, v);
  if (side == MfKeyLeft) return PlaneThrough(frame.origin + box.GetXMin() * u, -u);
  if (side == MfKeyRight) return PlaneThrough(frame.origin + box.GetXMax() * u, u);
  QORMfRaiseInternal(kSource, L"Invalid keyword for bounding plane");
}

QORMathPlane QORMfBoundingPlane::ComputeRevolBoundingPlane(const QORISpecObject_var&,
                                                           const QORIShapeFeatureProperties_var& properties,
                                                           const QORUnicodeString& side) {
  const QORISketch_var sketch = FavoriteSketchOf(properties);
  // Here the box is measured in the axis frame: its x is the signed distance from the axis line
  // and its y the position along it.
  const QORMathBox2D box = ComputeProfileBox(sketch, 1, AxisFrameTransformation(AxisLineOf(sketch)));
  const SketchFrame frame = FrameOf(sketch);
  const AxisLine axis = AxisLineOf(sketch);
  const QORMathPoint2D& p = axis.point;
  const QORMathPoint2D& d = axis.direction;
  // These are the two ends of the swept solid on the axis itself, which is why the x limits play
  // no part in them.
  const QORMathPoint lowest = InSketch(frame, p + d * box.GetYMin());
  const QORMathPoint highest = InSketch(frame, p + d * box.GetYMax());
  const QORMathVector across = d.GetY() * frame.u.Vector() - d.GetX() * frame.v.Vector();
  const QORMathVector along = d.GetX() * frame.u.Vector() + d.GetY() * frame.v.Vector();
  // Across, along and normal form a direct frame. For an axis along (0, 1) in the sketch, across
  // is u, along is v and the normal is u ^ v, the normal of the sketch plane.
  const QORMathVector normal = across ^ along;
  // The profile may lie on either side of the axis, so the larger absolute value counts: x from -5
  // to -3 gives a radius of 5, as does x from -2 to 5. The angle of the revolution is not
  // consulted, so the box is that of a full turn.
  const double radius = std::max(std::abs(box.GetXMin()), std::abs(box.GetXMax()));
  const QORMathPoint middle = lowest.MidPoint(highest);
  // With a radius of 5 and y from 1 to 9, the middle lies at 5 along the axis, and the front,
  // rear, left and right planes each stand 5 away from it, facing outwards.
  if (side == MfKeyFront) return PlaneThrough(middle + radius * normal, normal);
  if (side == MfKeyRear) return PlaneThrough(middle - radius * normal, -normal);
  if (side == MfKeyLeft) return PlaneThrough(middle - radius * across, -across);
  if (side == MfKeyRight) return PlaneThrough(middle + radius * across, across);
  // Above and below follow the direction of the axis line, so reversing that line exchanges them.
  if (side == MfKeyAbove) return PlaneThrough(highest, along);
  if (side == MfKeyBelow) return PlaneThrough(lowest, -along);
  QORMfRaiseInternal(kSource, L"Invalid keyword for bounding plane");
}

// Unites the boxes of the edges in all domains of the profile. The move flag and the
// transformation go unchanged to EdgeBox, so the result is in the sketch's coordinates for a prism
// and in the axis frame for a revolve feature.
QORMathBox2D QORMfBoundingPlane::ComputeProfileBox(const QORISketch_var& sketch, int move,
                                                   const QORMathTransformation2D& transformation) {
  QORMathBox2D box;
  const QORBody_var profile = ProfileBodyOf(sketch);
  const QORSurface_var surface = SupportSurfaceOf(sketch);
  const int domains = profile->GetNbDomains();
  // Domains count from 1, so the last position is included.
  for (int position = 1; position <= domains; ++position) {
    const QORDomain* domain = profile->GetDomain(position);
    if (!domain) QORMfRaiseInternal(kSource, L"Invalid planar support domain");
    // A wire gives its edges; a profile that the sketch closed into a face gives the edges that bound it.
    // Points give none.
    const QORListPtrQORCell edges = domain->GetCells(1);
    for (QORCell* cell : edges) {
      const auto* edge = dynamic_cast<const QOREdge*>(cell);
      // A cell of dimension 1 that is no edge raises instead of being passed over, since leaving
      // it out would make the box too small.
      if (!edge) QORMfRaiseInternal(kSource, L"Invalid planar support edge");
      // Separate contours end in one box: x from 0 to 2 and x from 5 to 6 give x from 0 to 6, with
      // the gap included.
      box = box.Union(EdgeBox(*edge, *surface, move, transformation));
    }
  }
  return box;
}
