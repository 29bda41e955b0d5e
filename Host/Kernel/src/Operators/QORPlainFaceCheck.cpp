// Decides by exact geometry whether a face of a plane or a cylinder bounded by lines and circles is plainly sound.

#include "Host/Kernel/src/QORPlainFaceCheck.h"

#include <BRep_Curve3D.hxx>
#include <BRep_CurveOnSurface.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_GCurve.hxx>
#include <BRep_ListOfCurveRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Circ.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

/// The share of a tolerance within which a curve must follow another, or a vertex lie on an edge's end, for the
/// face to be plainly sound: whatever lies nearer the tolerance itself is left to the analysis.
constexpr double kShareOfTolerance = 0.1;
/// How many times the largest tolerance of a face and its edges and vertices two edges that do not meet must
/// stay apart, and a point tested against a wire must stay away from it.
constexpr double kClearance = 100;
/// The sine of the least angle between two lines that meet at a vertex of a wire.
constexpr double kLeastSine = 0.01;
constexpr double kPi = 3.14159265358979323846;
constexpr double kFar = std::numeric_limits<double>::infinity();
/// How far past its period a whole circle's range may run, by the rounding of its text.
constexpr double kRounding = 1e-12;

/// The object a handle holds, whose type has just been found to be `Type` itself.
template <class Type, class Base>
const Type& Exactly(const opencascade::handle<Base>& handle) {
  return static_cast<const Type&>(*handle);
}

/// A curve in space as a function of its edge's parameter t: a line, `at` + t `u`, or a circle, `at` + cos t `u` +
/// sin t `v`.
struct Trace {
  bool circle = false;
  gp_XYZ at, u, v;
  gp_XYZ At(double t) const { return circle ? at + u * std::cos(t) + v * std::sin(t) : at + u * t; }
};

gp_XYZ Moved(gp_XYZ point, const gp_Trsf& move) {
  move.Transforms(point);
  return point;
}

gp_XYZ Turned(const gp_XYZ& vector, const gp_Trsf& move) { return gp_Vec(vector).Transformed(move).XYZ(); }

Trace Placed(Trace trace, const gp_Trsf& move) {
  trace.at = Moved(trace.at, move);
  trace.u = Turned(trace.u, move);
  trace.v = Turned(trace.v, move);
  return trace;
}

/// The greatest distance between two traces over [first, last]: exact for lines, whose distance is greatest at an
/// end, and bounded from above for circles. Traces of two kinds are as far apart as can be.
double Deviation(const Trace& one, const Trace& other, double first, double last) {
  if (one.circle != other.circle) return kFar;
  const gp_XYZ offset = one.at - other.at, along = one.u - other.u;
  if (!one.circle) return std::max((offset + along * first).Modulus(), (offset + along * last).Modulus());
  return offset.Modulus() + along.Modulus() + (one.v - other.v).Modulus();
}

/// The trace of a curve in space, a line or a circle, bare or trimmed to hold [first, last].
std::optional<Trace> TraceOf(Handle(Geom_Curve) curve, double first, double last) {
  if (curve.IsNull()) return std::nullopt;
  if (curve->DynamicType() == STANDARD_TYPE(Geom_TrimmedCurve)) {
    const auto& trimmed = Exactly<Geom_TrimmedCurve>(curve);
    if (first < trimmed.FirstParameter() || last > trimmed.LastParameter()) return std::nullopt;
    curve = trimmed.BasisCurve();
  }
  if (curve->DynamicType() == STANDARD_TYPE(Geom_Line)) {
    const gp_Ax1& axis = Exactly<Geom_Line>(curve).Position();
    return Trace{false, axis.Location().XYZ(), axis.Direction().XYZ(), {}};
  }
  if (curve->DynamicType() == STANDARD_TYPE(Geom_Circle)) {
    const gp_Circ circle = Exactly<Geom_Circle>(curve).Circ();
    const gp_Ax2& axes = circle.Position();
    return Trace{true, axes.Location().XYZ(), axes.XDirection().XYZ() * circle.Radius(),
                 axes.YDirection().XYZ() * circle.Radius()};
  }
  return std::nullopt;
}

/// The trace in space of a curve on a surface: a line or circle on a plane, or on a cylinder a line along its
/// axis or one across it, which runs round a circle of the cylinder.
std::optional<Trace> TraceOn(const Handle(Geom_Surface) & surface, const Handle(Geom2d_Curve) & curve) {
  if (surface.IsNull() || curve.IsNull()) return std::nullopt;
  const bool line = curve->DynamicType() == STANDARD_TYPE(Geom2d_Line);
  if (!line && curve->DynamicType() != STANDARD_TYPE(Geom2d_Circle)) return std::nullopt;
  if (surface->DynamicType() == STANDARD_TYPE(Geom_Plane)) {
    const gp_Ax3& axes = Exactly<Geom_Plane>(surface).Position();
    const gp_XYZ x = axes.XDirection().XYZ(), y = axes.YDirection().XYZ();
    const auto onPlane = [&](const gp_XY& point) { return axes.Location().XYZ() + x * point.X() + y * point.Y(); };
    const auto alongPlane = [&](const gp_XY& vector) { return x * vector.X() + y * vector.Y(); };
    if (line) {
      const gp_Ax2d& axis = Exactly<Geom2d_Line>(curve).Position();
      return Trace{false, onPlane(axis.Location().XY()), alongPlane(axis.Direction().XY()), {}};
    }
    const gp_Circ2d circle = Exactly<Geom2d_Circle>(curve).Circ2d();
    return Trace{true, onPlane(circle.Location().XY()), alongPlane(circle.XAxis().Direction().XY() * circle.Radius()),
                 alongPlane(circle.YAxis().Direction().XY() * circle.Radius())};
  }
  if (surface->DynamicType() != STANDARD_TYPE(Geom_CylindricalSurface) || !line) return std::nullopt;
  const auto& cylinder = Exactly<Geom_CylindricalSurface>(surface);
  const gp_Ax3& axes = cylinder.Position();
  const gp_XYZ x = axes.XDirection().XYZ(), y = axes.YDirection().XYZ(), z = axes.Direction().XYZ();
  const double radius = cylinder.Radius();
  const gp_Ax2d& axis = Exactly<Geom2d_Line>(curve).Position();
  const double angle = axis.Location().X(), height = axis.Location().Y();
  const double acrossX = axis.Direction().X(), alongY = axis.Direction().Y();
  const gp_XYZ towards = x * std::cos(angle) + y * std::sin(angle);
  if (acrossX == 0) return Trace{false, axes.Location().XYZ() + towards * radius + z * height, z * alongY, {}};
  if (alongY != 0) return std::nullopt;
  // u = angle + acrossX t, with acrossX 1 or -1: cos and sin of it are those of t turned by the angle.
  return Trace{true, axes.Location().XYZ() + z * height, towards * radius,
               (y * std::cos(angle) - x * std::sin(angle)) * (radius * acrossX)};
}

/// What of an edge the face's wires need, once the edge is found plainly sound.
struct PlainEdge {
  Trace curve;
  double first = 0, last = 0, tolerance = 0, vertexTolerance = 0;  // the larger of its vertices'
};

/// The edge, if every curve it holds, in space and on each surface, follows its curve in space within a share of
/// its tolerance, and each of its two vertices lies within a share of its own tolerance of the matching end of
/// each: the analysis compares them all, whichever face it analyses.
std::optional<PlainEdge> PlainlySoundEdge(const TopoDS_Edge& edge) {
  const auto* tedge = static_cast<const BRep_TEdge*>(edge.TShape().get());
  if (tedge->Degenerated() || !tedge->SameParameter() || !tedge->SameRange()) return std::nullopt;
  const double tolerance = tedge->Tolerance();
  struct Held {
    Trace trace;
    double first, last;
  };
  std::optional<Held> inSpace;
  // Kept from one edge to the next, so that each reuses the room the one before made.
  thread_local std::vector<Held> keptOnSurfaces;
  std::vector<Held>& onSurfaces = keptOnSurfaces;
  onSurfaces.clear();
  for (const Handle(BRep_CurveRepresentation) & representation : tedge->Curves()) {
    if (representation->IsRegularity()) continue;
    // Of the curves an edge holds, those in space and those on one surface are the ones read here.
    const Handle(Standard_Type)& type = representation->DynamicType();
    if (type != STANDARD_TYPE(BRep_Curve3D) && type != STANDARD_TYPE(BRep_CurveOnSurface)) return std::nullopt;
    double first, last;
    static_cast<const BRep_GCurve&>(*representation).Range(first, last);
    const gp_Trsf move = (edge.Location() * representation->Location()).Transformation();
    if (representation->IsCurve3D()) {
      const std::optional<Trace> trace = TraceOf(representation->Curve3D(), first, last);
      if (inSpace || !trace) return std::nullopt;
      inSpace = Held{Placed(*trace, move), first, last};
    } else if (representation->IsCurveOnSurface()) {
      const std::optional<Trace> trace = TraceOn(representation->Surface(), representation->PCurve());
      if (!trace) return std::nullopt;
      onSurfaces.push_back({Placed(*trace, move), first, last});
    } else {
      return std::nullopt;
    }
  }
  if (!inSpace || !(inSpace->first < inSpace->last)) return std::nullopt;
  // A whole circle read back from the kernel's text may run a rounding past its period.
  if (inSpace->trace.circle && inSpace->last - inSpace->first > 2 * kPi + kRounding) return std::nullopt;
  PlainEdge plain{inSpace->trace, inSpace->first, inSpace->last, tolerance, 0};
  for (const Held& held : onSurfaces)
    if (held.first != plain.first || held.last != plain.last ||
        Deviation(held.trace, plain.curve, plain.first, plain.last) > kShareOfTolerance * plain.tolerance)
      return std::nullopt;

  int starts = 0, ends = 0;
  for (TopoDS_Iterator vertex(edge.Oriented(TopAbs_FORWARD)); vertex.More(); vertex.Next()) {
    const TopoDS_Shape& current = vertex.Value();
    const bool start = current.Orientation() == TopAbs_FORWARD;
    if (current.ShapeType() != TopAbs_VERTEX || (!start && current.Orientation() != TopAbs_REVERSED))
      return std::nullopt;
    const auto* tvertex = static_cast<const BRep_TVertex*>(current.TShape().get());
    if (!tvertex->Points().IsEmpty() || tvertex->Tolerance() < plain.tolerance) return std::nullopt;
    (start ? starts : ends)++;
    const double at = start ? plain.first : plain.last, share = kShareOfTolerance * tvertex->Tolerance();
    const gp_XYZ point = BRep_Tool::Pnt(TopoDS::Vertex(current)).XYZ();
    if ((plain.curve.At(at) - point).Modulus() > share) return std::nullopt;
    for (const Held& held : onSurfaces)
      if ((held.trace.At(at) - point).Modulus() > share) return std::nullopt;
    plain.vertexTolerance = std::max(plain.vertexTolerance, tvertex->Tolerance());
  }
  if (starts != 1 || ends != 1) return std::nullopt;
  return plain;
}

double Cross(const gp_XY& one, const gp_XY& other) { return one.X() * other.Y() - one.Y() * other.X(); }

/// One edge of a wire in the plane's parameters, which measure as the plane does, as the wire runs along it: a
/// segment from `start` to `end`, or an arc of the circle `centre` + `radius` (cos t `x` + sin t `y`) for t from
/// `first` to `last`, run backwards when `reversed`.
struct Piece {
  bool arc = false, reversed = false;
  gp_XY start, end, centre, x, y;
  double radius = 0, first = 0, last = 0;
  TopoDS_Vertex from, to;

  gp_XY At(double t) const { return centre + (x * std::cos(t) + y * std::sin(t)) * radius; }
  gp_XY Middle() const { return arc ? At((first + last) / 2) : (start + end) / 2; }
  double Length() const { return arc ? radius * (last - first) : (end - start).Modulus(); }
  /// Whether a point of the arc's circle lies on the arc.
  bool Holds(const gp_XY& point) const {
    const gp_XY offset = point - centre;
    double t = std::atan2(offset * y, offset * x);
    while (t < first) t += 2 * kPi;
    while (t >= first + 2 * kPi) t -= 2 * kPi;
    return t <= last;
  }
  /// Twice the area this piece adds to the signed area of its wire.
  double TwiceArea() const {
    if (!arc) return Cross(start, end);
    const double area = Cross(centre, At(last) - At(first)) + radius * radius * Cross(x, y) * (last - first);
    return reversed ? -area : area;
  }
};

/// The curve the edge holds on the face's surface, placed at `location`, as the kernel finds it, with its range;
/// null where it holds none (on a plane the kernel then makes one, which nothing holds).
Handle(Geom2d_Curve) HeldOn(const TopoDS_Edge& edge, const Handle(Geom_Surface) & surface,
                            const TopLoc_Location& location, double& first, double& last) {
  const TopLoc_Location onEdge = location.Predivided(edge.Location());
  for (const Handle(BRep_CurveRepresentation) & representation :
       static_cast<const BRep_TEdge*>(edge.TShape().get())->Curves())
    if (representation->IsCurveOnSurface(surface, onEdge)) {
      // Only a curve on a surface, which the kernel keeps with its range, is on a surface.
      static_cast<const BRep_GCurve&>(*representation).Range(first, last);
      return representation->PCurve();
    }
  return {};
}

/// The piece of an edge that holds no curve on the face's plane, which the kernel makes by projecting the edge's
/// curve on the plane: a line that lies on the plane within a share of its tolerance, from end to end, projects
/// to the segment between its ends' projections, which follows it as closely. Any other curve is left to the
/// analysis.
template <typename Runs>
std::optional<Piece> UnheldLine(const PlainEdge& plain, const gp_Ax3& plane, const gp_Trsf& placed, const Runs& runs) {
  if (plain.curve.circle) return std::nullopt;
  const gp_XYZ origin = Moved(plane.Location().XYZ(), placed), x = Turned(plane.XDirection().XYZ(), placed),
               y = Turned(plane.YDirection().XYZ(), placed), normal = Turned(plane.Direction().XYZ(), placed);
  const gp_XYZ begin = plain.curve.At(plain.first) - origin, finish = plain.curve.At(plain.last) - origin;
  const double share = kShareOfTolerance * plain.tolerance;
  if (std::abs(begin * normal) > share || std::abs(finish * normal) > share) return std::nullopt;
  return runs(gp_XY(begin * x, begin * y), gp_XY(finish * x, finish * y));
}

/// The piece of an edge of the face, if its curve on the surface is a line, or on a plane a circle, that follows
/// the edge. On a cylinder of radius `around` the first parameter, an angle, is measured along the cylinder's
/// circles, so that both parameters measure as the surface does; `around` is 0 on a plane.
std::optional<Piece> PieceOf(const TopoDS_Edge& edge, const Handle(Geom_Surface) & surface,
                             const TopLoc_Location& location, const PlainEdge& plain, double around) {
  Piece piece;
  piece.first = plain.first;
  piece.last = plain.last;
  piece.reversed = edge.Orientation() == TopAbs_REVERSED;
  piece.from = TopExp::FirstVertex(edge, Standard_True);
  piece.to = TopExp::LastVertex(edge, Standard_True);
  const auto runs = [&](const gp_XY& begin, const gp_XY& finish) {
    piece.start = piece.reversed ? finish : begin;
    piece.end = piece.reversed ? begin : finish;
    return piece;
  };
  double first, last;
  const Handle(Geom2d_Curve) curve = HeldOn(edge, surface, location, first, last);
  if (curve.IsNull()) {
    if (around > 0) return std::nullopt;
    return UnheldLine(plain, Exactly<Geom_Plane>(surface).Position(), location.Transformation(), runs);
  }
  if (first != plain.first || last != plain.last) return std::nullopt;
  if (around > 0) {
    if (curve->DynamicType() != STANDARD_TYPE(Geom2d_Line)) return std::nullopt;
    const gp_XY begin = curve->Value(first).XY(), finish = curve->Value(last).XY();
    return runs({begin.X() * around, begin.Y()}, {finish.X() * around, finish.Y()});
  }
  if (curve->DynamicType() == STANDARD_TYPE(Geom2d_Circle)) {
    const gp_Circ2d circle = Exactly<Geom2d_Circle>(curve).Circ2d();
    piece.arc = true;
    piece.centre = circle.Location().XY();
    piece.radius = circle.Radius();
    piece.x = circle.XAxis().Direction().XY();
    piece.y = circle.YAxis().Direction().XY();
  } else if (curve->DynamicType() != STANDARD_TYPE(Geom2d_Line)) {
    return std::nullopt;
  }
  return runs(curve->Value(first).XY(), curve->Value(last).XY());
}

/// The distance from a point to a segment.
double SegmentPointDistance(const gp_XY& start, const gp_XY& end, const gp_XY& point) {
  const gp_XY along = end - start;
  const double length = along.SquareModulus();
  const double at = length > 0 ? std::clamp((point - start) * along / length, 0.0, 1.0) : 0.0;
  return (start + along * at - point).Modulus();
}

/// The distance from a point to an arc: to its nearer end, or to its circle where the point's nearest point of the
/// circle lies on the arc.
double PointArcDistance(const gp_XY& point, const Piece& arc) {
  double distance = std::min((point - arc.At(arc.first)).Modulus(), (point - arc.At(arc.last)).Modulus());
  const gp_XY offset = point - arc.centre;
  if (offset.Modulus() > 0 && arc.Holds(arc.centre + offset * (arc.radius / offset.Modulus())))
    distance = std::min(distance, std::abs(offset.Modulus() - arc.radius));
  return distance;
}

/// Whether two segments meet, or touch where one's line passes through an end of the other.
bool SegmentsCross(const Piece& one, const Piece& other) {
  const double a = Cross(one.end - one.start, other.start - one.start),
               b = Cross(one.end - one.start, other.end - one.start);
  const double c = Cross(other.end - other.start, one.start - other.start),
               d = Cross(other.end - other.start, one.end - other.start);
  return ((a > 0) != (b > 0) || a == 0 || b == 0) && ((c > 0) != (d > 0) || c == 0 || d == 0);
}

/// The distance between a segment and an arc: nothing where the segment meets the arc, else the least of the
/// distances from each one's ends to the other and from the segment's point nearest the circle's centre.
double SegmentArcDistance(const Piece& segment, const Piece& arc) {
  const gp_XY along = segment.end - segment.start;
  const double length = along.Modulus();
  if (length == 0) return 0;
  const gp_XY direction = along / length;
  const gp_XY offset = segment.start - arc.centre;
  // The segment's points at the circle: start + s direction with s^2 + 2 s (offset . direction) + |offset|^2 = r^2.
  const double half = offset * direction, rest = offset.SquareModulus() - arc.radius * arc.radius;
  const double discriminant = half * half - rest;
  if (discriminant >= 0)
    for (const double s : {-half - std::sqrt(discriminant), -half + std::sqrt(discriminant)})
      if (s >= 0 && s <= length && arc.Holds(segment.start + direction * s)) return 0;
  double distance = std::min({PointArcDistance(segment.start, arc), PointArcDistance(segment.end, arc),
                              SegmentPointDistance(segment.start, segment.end, arc.At(arc.first)),
                              SegmentPointDistance(segment.start, segment.end, arc.At(arc.last))});
  const double foot = -half;
  if (foot > 0 && foot < length) {
    const gp_XY nearest = segment.start + direction * foot;
    const gp_XY fromCentre = nearest - arc.centre;
    const double reach = fromCentre.Modulus();
    if (reach > 0) {
      const gp_XY unit = fromCentre / reach;
      if (arc.Holds(arc.centre + unit * arc.radius)) distance = std::min(distance, std::abs(reach - arc.radius));
      if (arc.Holds(arc.centre - unit * arc.radius)) distance = std::min(distance, reach + arc.radius);
    }
  }
  return distance;
}

/// The distance between two arcs: nothing where they cross, else the least of the distances from each one's ends
/// to the other and, where the line through their centres meets both arcs, between the points where it meets them:
/// two arcs come nearest at an end of one or where a line through both centres meets them. Two arcs of one circle
/// may overlap; arcs of one centre are as far apart as their radii.
double ArcsDistance(const Piece& one, const Piece& other) {
  const gp_XY across = other.centre - one.centre;
  const double between = across.Modulus();
  if (between == 0) return std::abs(one.radius - other.radius);
  const gp_XY along = across / between, normal(-along.Y(), along.X());
  // The circles meet at `at` along the line of centres from the first, `half` to either side of it.
  const double at = (between * between + one.radius * one.radius - other.radius * other.radius) / (2 * between);
  if (std::abs(at) <= one.radius) {
    const double half = std::sqrt(one.radius * one.radius - at * at);
    for (const double side : {-half, half}) {
      const gp_XY meeting = one.centre + along * at + normal * side;
      if (one.Holds(meeting) && other.Holds(meeting)) return 0;
    }
  }
  double distance =
      std::min({PointArcDistance(one.At(one.first), other), PointArcDistance(one.At(one.last), other),
                PointArcDistance(other.At(other.first), one), PointArcDistance(other.At(other.last), one)});
  for (const double onOne : {-one.radius, one.radius})
    for (const double onOther : {-other.radius, other.radius}) {
      const gp_XY near = one.centre + along * onOne, far = other.centre + along * onOther;
      if (one.Holds(near) && other.Holds(far)) distance = std::min(distance, (far - near).Modulus());
    }
  return distance;
}

struct Box {
  double x0, y0, x1, y1;
};

Box BoxOf(const Piece& piece) {
  if (piece.arc)
    return {piece.centre.X() - piece.radius, piece.centre.Y() - piece.radius, piece.centre.X() + piece.radius,
            piece.centre.Y() + piece.radius};
  return {std::min(piece.start.X(), piece.end.X()), std::min(piece.start.Y(), piece.end.Y()),
          std::max(piece.start.X(), piece.end.X()), std::max(piece.start.Y(), piece.end.Y())};
}

/// Whether two pieces that share no vertex stay more than `gap` apart: by their boxes, then by the distance of two
/// segments, of a segment and an arc, or of two arcs, whose whole circles may already be apart or one inside the
/// other.
bool Apart(const Piece& one, const Piece& other, double gap) {
  const Box a = BoxOf(one), b = BoxOf(other);
  if (a.x1 + gap < b.x0 || b.x1 + gap < a.x0 || a.y1 + gap < b.y0 || b.y1 + gap < a.y0) return true;
  if (!one.arc && !other.arc)
    return !SegmentsCross(one, other) && std::min({SegmentPointDistance(one.start, one.end, other.start),
                                                   SegmentPointDistance(one.start, one.end, other.end),
                                                   SegmentPointDistance(other.start, other.end, one.start),
                                                   SegmentPointDistance(other.start, other.end, one.end)}) > gap;
  if (!one.arc) return SegmentArcDistance(one, other) > gap;
  if (!other.arc) return SegmentArcDistance(other, one) > gap;
  const double between = (one.centre - other.centre).Modulus();
  return between > one.radius + other.radius + gap ||
         between + std::min(one.radius, other.radius) < std::max(one.radius, other.radius) - gap ||
         ArcsDistance(one, other) > gap;
}

/// Whether a piece and the one after it in a wire, which meet at the vertex between them, meet nowhere else:
/// two segments that do not fold back along each other, or a segment and an arc that leaves the vertex away from
/// it and that holds none of the points where the segment meets its circle away from the vertex (`near` is how
/// far from it a point counts as the vertex). Two arcs are left to the analysis.
bool MeetOnlyAtTheirVertex(const Piece& before, const Piece& after, double near) {
  if (before.arc && after.arc) return false;
  const Piece& segment = before.arc ? after : before;
  const Piece& arc = before.arc ? before : after;
  const gp_XY joint = before.arc ? segment.start : segment.end;
  const gp_XY away = before.arc ? segment.end : segment.start;
  const double length = (away - joint).Modulus();
  if (length == 0) return false;
  const gp_XY direction = (away - joint) / length;
  if (!before.arc && !after.arc) {
    const gp_XY onward = after.end - after.start;
    if (onward.Modulus() == 0) return false;
    const gp_XY next = onward / onward.Modulus();
    return direction * next < 0 || std::abs(Cross(direction, next)) > kLeastSine;
  }
  // The arc leaves the vertex along its tangent there, which must not run along the segment.
  const double at = before.arc ? (arc.reversed ? arc.first : arc.last) : (arc.reversed ? arc.last : arc.first);
  gp_XY leaving = (arc.y * std::cos(at) - arc.x * std::sin(at)) * arc.radius;
  if (before.arc != arc.reversed) leaving.Reverse();
  if (leaving.Modulus() == 0) return false;
  leaving /= leaving.Modulus();
  if (direction * leaving >= 0 && std::abs(Cross(direction, leaving)) <= kLeastSine) return false;
  if (arc.last - arc.first > 1.9 * kPi) return false;
  // The segment meets the circle at joint + s direction where s^2 + 2 s (direction . offset) + |offset|^2 = r^2,
  // the vertex lying within its tolerance of the circle: no such point away from the vertex lies on the arc.
  const gp_XY offset = joint - arc.centre;
  const double half = direction * offset, discriminant = half * half - offset.SquareModulus() + arc.radius * arc.radius;
  if (discriminant < 0) return true;
  for (const double s : {-half - std::sqrt(discriminant), -half + std::sqrt(discriminant)})
    if (s > near && s <= length && arc.Holds(joint + direction * s)) return false;
  return true;
}

/// Whether a point lies inside a wire, by the crossings of a ray from it along the first parameter: 1 inside,
/// 0 outside, -1 when the ray passes too near a vertex or touches a circle, and cannot tell.
int Inside(const std::vector<Piece>& wire, const gp_XY& point, double gap) {
  int crossings = 0;
  for (const Piece& piece : wire) {
    if (std::abs(piece.start.Y() - point.Y()) <= gap || std::abs(piece.end.Y() - point.Y()) <= gap) return -1;
    if (!piece.arc) {
      if ((piece.start.Y() > point.Y()) == (piece.end.Y() > point.Y())) continue;
      const double x = piece.start.X() + (point.Y() - piece.start.Y()) * (piece.end.X() - piece.start.X()) /
                                             (piece.end.Y() - piece.start.Y());
      if (std::abs(x - point.X()) <= gap) return -1;
      if (x > point.X()) ++crossings;
      continue;
    }
    const double height = point.Y() - piece.centre.Y();
    if (std::abs(std::abs(height) - piece.radius) <= gap) return -1;
    if (std::abs(height) > piece.radius) continue;
    const double half = std::sqrt(piece.radius * piece.radius - height * height);
    for (const double x : {piece.centre.X() - half, piece.centre.X() + half}) {
      if (std::abs(x - point.X()) <= gap) return -1;
      if (x > point.X() && piece.Holds({x, point.Y()})) ++crossings;
    }
  }
  return crossings % 2;
}

/// Whether one wire lies inside another that it does not meet, tried from the middle of each of its pieces
/// until one tells: 1 inside, 0 outside, -1 when none tells.
int WireInside(const std::vector<Piece>& wire, const std::vector<Piece>& other, double gap) {
  for (const Piece& piece : wire) {
    const int inside = Inside(other, piece.Middle(), gap);
    if (inside >= 0) return inside;
  }
  return -1;
}

/// Puts a wire's pieces in the order they run, each from the vertex where the one before ends: false where a
/// vertex begins no piece, or two, that are left.
bool Chained(std::vector<Piece>& pieces) {
  for (std::size_t index = 1; index < pieces.size(); ++index) {
    std::size_t found = pieces.size();
    for (std::size_t next = index; next < pieces.size(); ++next)
      if (pieces[next].from.IsSame(pieces[index - 1].to)) {
        if (found != pieces.size()) return false;
        found = next;
      }
    if (found == pieces.size()) return false;
    std::swap(pieces[index], pieces[found]);
  }
  return true;
}

}  // namespace

bool QORPlainlySoundFace(const TopoDS_Face& given) {
  if (given.Orientation() != TopAbs_FORWARD && given.Orientation() != TopAbs_REVERSED) return false;
  // The analysis reads the wires as the face's own shape holds them, whichever way the face is used.
  const TopoDS_Face face = TopoDS::Face(given.Oriented(TopAbs_FORWARD));
  TopLoc_Location location;
  const Handle(Geom_Surface)& surface = BRep_Tool::Surface(face, location);
  if (surface.IsNull() || BRep_Tool::NaturalRestriction(face) || location.Transformation().ScaleFactor() != 1)
    return false;
  const bool cylindrical = surface->DynamicType() == STANDARD_TYPE(Geom_CylindricalSurface);
  if (!cylindrical && surface->DynamicType() != STANDARD_TYPE(Geom_Plane)) return false;
  const double around = cylindrical ? Exactly<Geom_CylindricalSurface>(surface).Radius() : 0;
  const double faceTolerance = BRep_Tool::Tolerance(face);
  double largest = faceTolerance;

  std::vector<std::vector<Piece>> wires;
  std::vector<const TopoDS_TShape*> edges;
  for (TopoDS_Iterator wire(face); wire.More(); wire.Next()) {
    const TopoDS_Shape& current = wire.Value();
    if (current.ShapeType() != TopAbs_WIRE ||
        (current.Orientation() != TopAbs_FORWARD && current.Orientation() != TopAbs_REVERSED))
      return false;
    std::vector<Piece>& pieces = wires.emplace_back();
    for (TopoDS_Iterator edge(current); edge.More(); edge.Next()) {
      const TopoDS_Shape& use = edge.Value();
      if (use.ShapeType() != TopAbs_EDGE ||
          (use.Orientation() != TopAbs_FORWARD && use.Orientation() != TopAbs_REVERSED))
        return false;
      const std::optional<PlainEdge> plain = PlainlySoundEdge(TopoDS::Edge(use));
      if (!plain || plain->tolerance < faceTolerance) return false;
      const std::optional<Piece> piece = PieceOf(TopoDS::Edge(use), surface, location, *plain, around);
      if (!piece) return false;
      pieces.push_back(*piece);
      edges.push_back(use.TShape().get());
      largest = std::max({largest, plain->tolerance, plain->vertexTolerance});
    }
    if (pieces.empty()) return false;
  }
  if (wires.empty()) return false;
  std::sort(edges.begin(), edges.end());
  if (std::adjacent_find(edges.begin(), edges.end()) != edges.end()) return false;
  const double gap = kClearance * largest;
  // On a cylinder the face runs less than a turn round it, short of the clearance, so that no two points of its
  // parameters are one point of the surface and its parameters measure as the surface does.
  if (around > 0) {
    double least = kFar, most = -kFar;
    for (const std::vector<Piece>& pieces : wires)
      for (const Piece& piece : pieces)
        for (const gp_XY& end : {piece.start, piece.end}) {
          least = std::min(least, end.X());
          most = std::max(most, end.X());
        }
    if (!(most - least < 2 * kPi * around - gap)) return false;
  }

  // Each wire runs from vertex to vertex, its edges put in the order they run, and closes without crossing
  // itself; a wire of two edges is left to the analysis, as is one of a single edge that is not a whole circle.
  std::vector<double> areas;
  for (std::vector<Piece>& pieces : wires) {
    if (!Chained(pieces)) return false;
    const std::size_t count = pieces.size();
    if (count == 2) return false;
    if (count == 1 && (!pieces[0].arc || !pieces[0].from.IsSame(pieces[0].to))) return false;
    double area = 0, length = 0;
    for (std::size_t index = 0; index < count; ++index) {
      const Piece& piece = pieces[index];
      const Piece& next = pieces[(index + 1) % count];
      if (!piece.to.IsSame(next.from)) return false;
      // On a plane the ends of the curves on it meet where their vertex lies; a cylinder's parameters come back
      // to where they were a turn on, so there they are asked to meet.
      if (around > 0 && (next.start - piece.end).Modulus() > kShareOfTolerance * largest) return false;
      if (count > 2 && !MeetOnlyAtTheirVertex(piece, next, kShareOfTolerance * largest)) return false;
      for (std::size_t other = index + 2; other < count; ++other)
        if ((index != 0 || other != count - 1) && !Apart(piece, pieces[other], gap)) return false;
      area += piece.TwiceArea();
      length += piece.Length();
    }
    // A wire turned about so little area cannot be told from one turned the other way.
    if (std::abs(area) <= gap * length) return false;
    areas.push_back(area);
  }

  // No two wires meet; one is turned about the face, which its edges leave on their left, and holds every other,
  // each turned the other way and held by no other.
  std::size_t outer = wires.size();
  for (std::size_t index = 0; index < wires.size(); ++index) {
    if (areas[index] < 0) continue;
    if (outer != wires.size()) return false;
    outer = index;
  }
  if (outer == wires.size()) return false;
  for (std::size_t index = 0; index < wires.size(); ++index)
    for (std::size_t other = index + 1; other < wires.size(); ++other) {
      for (const Piece& piece : wires[index])
        for (const Piece& against : wires[other])
          if (!Apart(piece, against, gap)) return false;
      if (index == outer || other == outer) {
        const std::size_t inner = index == outer ? other : index;
        if (WireInside(wires[inner], wires[outer], gap) != 1) return false;
      } else if (WireInside(wires[index], wires[other], gap) != 0 || WireInside(wires[other], wires[index], gap) != 0) {
        return false;
      }
    }
  return true;
}
