// Sketch elements: lines, arcs and circles, their points and rows, and moving, resizing and splitting them.

#include "Workbench/Features/WbSketchElement.h"

#include <cmath>
#include <numbers>

namespace Workbench {

namespace {
/// The centre of the circle through three points; their mean when they are aligned.
std::array<double, 2> Circumcentre(double ax, double ay, double bx, double by, double cx, double cy) {
  // Four times the signed area of the triangle, hence near zero for aligned points, where the
  // division below would blow up. For (1,0), (0,1), (-1,0) it is 4 and the centre comes out as
  // (0,0).
  const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
  if (std::abs(d) < 1e-12) return {(ax + bx + cx) / 3, (ay + by + cy) / 3};
  const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  return {(a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d,
          (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d};
}

/// The turn from angle `from` to angle `to` counter-clockwise, in [0, 2 pi).
double TurnCcw(double from, double to) {
  // fmod keeps the sign of the difference, so a negative turn is lifted by a full one: from 3 pi/2
  // to pi/2 gives -pi, then pi.
  const double turn = std::fmod(to - from, 2 * std::numbers::pi);
  return turn < 0 ? turn + 2 * std::numbers::pi : turn;
}

/// The point of a circle halfway along the arc from one of its points to another, turning the way given.
std::array<double, 2> Halfway(const std::array<double, 2>& centre, double x0, double y0, double x1, double y1,
                              bool counterClockwise) {
  const double radius = std::hypot(x0 - centre[0], y0 - centre[1]);
  const double start = std::atan2(y0 - centre[1], x0 - centre[0]);
  const double end = std::atan2(y1 - centre[1], x1 - centre[0]);
  // The clockwise turn from start to end equals the counter-clockwise one from end to start. From
  // 0 clockwise to -pi/2 that is pi/2, so the middle lies at -pi/4.
  const double middle = counterClockwise ? start + TurnCcw(start, end) / 2 : start - TurnCcw(end, start) / 2;
  return {centre[0] + radius * std::cos(middle), centre[1] + radius * std::sin(middle)};
}
}  // namespace

// Reads seven numbers, the kind and six values, without checking the length, so the caller must
// guarantee them. The kind is range-checked before the cast, so no number outside the enumeration
// becomes a Kind.
std::optional<WbSketchElement> WbSketchElement::FromRow(const double* row) {
  const int kind = static_cast<int>(std::lround(row[0]));
  if (kind < static_cast<int>(Kind::Line) || kind > static_cast<int>(Kind::Circle)) return std::nullopt;
  WbSketchElement element{static_cast<Kind>(kind), {}};
  for (int index = 0; index < 6; ++index) element.values[static_cast<size_t>(index)] = row[index + 1];
  return element;
}

// The order must stay the one FromRow reads: the kind first, then the values.
void WbSketchElement::AppendRow(QORRawColldouble& rows) const {
  rows.Append(static_cast<double>(kind));
  for (double value : values) rows.Append(value);
}

const char* WbSketchElement::NamePrefix() const {
  switch (kind) {
    case Kind::Arc:
      return "Arc";
    case Kind::Circle:
      return "Circle";
    default:
      return "Line";
  }
}

void WbSketchElement::AddTo(QORTopProfile& profile, const WbPlacement& placement) const {
  // The values mean different things by kind: a line holds its two ends, an arc its start, a point
  // along it and its end, a circle its centre and then its radius.
  const auto& p = values;
  switch (kind) {
    case Kind::Line:
      profile.AddLine(placement.ToSpace(p[0], p[1]), placement.ToSpace(p[2], p[3]));
      break;
    case Kind::Arc:
      profile.AddArc(placement.ToSpace(p[0], p[1]), placement.ToSpace(p[2], p[3]), placement.ToSpace(p[4], p[5]));
      break;
    case Kind::Circle:
      profile.AddCircle(placement.ToSpace(p[0], p[1]), placement.Normal(), p[2]);
      break;
  }
}

QORMathPoint WbSketchElement::PointOn(const WbPlacement& placement) const {
  const auto& p = values;
  switch (kind) {
    case Kind::Line:
      return placement.ToSpace((p[0] + p[2]) / 2, (p[1] + p[3]) / 2);
    case Kind::Arc:
      return placement.ToSpace(p[2], p[3]);
    case Kind::Circle:
      // The centre is not on the curve, so the point at angle zero stands for a circle.
      return placement.ToSpace(p[0] + p[2], p[1]);
  }
  return placement.origin;
}

void WbSketchElement::Move(double dx, double dy) {
  // Only coordinate pairs are shifted. A circle counts one point, which leaves the radius in
  // values[2] alone.
  const int points = kind == Kind::Line ? 2 : kind == Kind::Arc ? 3 : 1;
  for (int point = 0; point < points; ++point) {
    values[static_cast<size_t>(2 * point)] += dx;
    values[static_cast<size_t>(2 * point + 1)] += dy;
  }
}

std::array<double, 2> WbSketchElement::Centre() const {
  const auto& p = values;
  switch (kind) {
    case Kind::Line:
      return {(p[0] + p[2]) / 2, (p[1] + p[3]) / 2};
    case Kind::Arc:
      return Circumcentre(p[0], p[1], p[2], p[3], p[4], p[5]);
    case Kind::Circle:
      return {p[0], p[1]};
  }
  return {0, 0};
}

void WbSketchElement::Resize(double factor) {
  if (kind == Kind::Circle) {
    values[2] *= factor;
    return;
  }
  // The centre is taken before any point changes and stays fixed through the loop. Doubling the
  // line (0,0)-(4,0) about (2,0) gives (-2,0)-(6,0); an arc scales about its circle's centre, so
  // its sweep is kept.
  const auto centre = Centre();
  const int points = kind == Kind::Line ? 2 : 3;
  for (int point = 0; point < points; ++point) {
    auto& x = values[static_cast<size_t>(2 * point)];
    auto& y = values[static_cast<size_t>(2 * point + 1)];
    x = centre[0] + (x - centre[0]) * factor;
    y = centre[1] + (y - centre[1]) * factor;
  }
}

// On success this element becomes the first piece and the second is returned; on null it is
// unchanged. The fraction places the cut on circles and lines, while an arc is cut at its stored
// middle point.
std::optional<WbSketchElement> WbSketchElement::Split(double fraction) {
  auto& p = values;
  if (kind == Kind::Circle) {
    if (!(fraction > 0 && fraction < 1)) return std::nullopt;
    const double cx = p[0], cy = p[1], radius = p[2];
    const auto at = [&](double turn) -> std::array<double, 2> {
      return {cx + radius * std::cos(2 * std::numbers::pi * turn), cy + radius * std::sin(2 * std::numbers::pi * turn)};
    };
    // Turns are counted from angle zero. With a fraction of 0.25 the first arc runs from 0 to 90
    // degrees through 45, and the second from 90 back to 0 through 225.
    const auto start = at(0), middle = at(fraction / 2), cut = at(fraction), rest = at((1 + fraction) / 2);
    *this = Arc(start[0], start[1], middle[0], middle[1], cut[0], cut[1]);
    return Arc(cut[0], cut[1], rest[0], rest[1], start[0], start[1]);
  }
  if (kind == Kind::Line) {
    if (!(fraction > 0 && fraction < 1)) return std::nullopt;
    const double x = p[0] + (p[2] - p[0]) * fraction, y = p[1] + (p[3] - p[1]) * fraction;
    // Built while p still holds the old end. Cutting (0,0)-(10,0) at 0.3 leaves (0,0)-(3,0) here
    // and returns (3,0)-(10,0).
    const WbSketchElement second = Line(x, y, p[2], p[3]);
    p[2] = x;
    p[3] = y;
    return second;
  }
  if (kind != Kind::Arc) return std::nullopt;
  const auto centre = Centre();
  const auto angle = [&](double x, double y) { return std::atan2(y - centre[1], x - centre[0]); };
  const double start = angle(p[0], p[1]);
  // The arc runs counter-clockwise if, turning that way from the start, its middle point comes
  // before its end. With the start at 0 and the end at 180 degrees, a middle at 90 says yes; one
  // at 270 says no.
  const bool counterClockwise = TurnCcw(start, angle(p[2], p[3])) < TurnCcw(start, angle(p[4], p[5]));
  const auto first = Halfway(centre, p[0], p[1], p[2], p[3], counterClockwise);
  const auto second = Halfway(centre, p[2], p[3], p[4], p[5], counterClockwise);
  // p refers to this element's values, so the second piece must be built before the assignment
  // below overwrites them.
  const WbSketchElement rest = Arc(p[2], p[3], second[0], second[1], p[4], p[5]);
  *this = Arc(p[0], p[1], first[0], first[1], p[2], p[3]);
  return rest;
}

std::optional<WbSketchElement> WbSketchElement::JoinedWith(const WbSketchElement& next) const {
  if (kind != next.kind || kind == Kind::Circle) return std::nullopt;
  const auto ends = [](const WbSketchElement& element) -> std::array<std::array<double, 2>, 2> {
    const auto& p = element.values;
    if (element.kind == Kind::Arc) return {{{p[0], p[1]}, {p[4], p[5]}}};
    return {{{p[0], p[1]}, {p[2], p[3]}}};
  };
  const auto meet = [](const std::array<double, 2>& a, const std::array<double, 2>& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1]) < 1e-6;
  };
  const auto mine = ends(*this), theirs = ends(next);
  int shared = -1, other = -1;
  // Any end may meet any end, so the two elements need not run the same way. The search stops at
  // the first pair that meets.
  for (int own = 0; own < 2 && shared < 0; ++own)
    for (int their = 0; their < 2 && shared < 0; ++their)
      if (meet(mine[static_cast<size_t>(own)], theirs[static_cast<size_t>(their)])) shared = own, other = their;
  if (shared < 0) return std::nullopt;
  const auto& far = mine[static_cast<size_t>(1 - shared)];
  const auto& farNext = theirs[static_cast<size_t>(1 - other)];
  const auto& at = mine[static_cast<size_t>(shared)];
  if (kind == Kind::Line) {
    // On one line, and on either side of the point they share.
    const double cross = (at[0] - far[0]) * (farNext[1] - far[1]) - (at[1] - far[1]) * (farNext[0] - far[0]);
    // Positive when the second line carries on in the first one's direction. From (0,0) through
    // (4,0) to (10,0) it is 24 and they join; folding back to (1,0) gives -12 and they do not.
    const double along = (at[0] - far[0]) * (farNext[0] - at[0]) + (at[1] - far[1]) * (farNext[1] - at[1]);
    const double length = std::hypot(farNext[0] - far[0], farNext[1] - far[1]);
    // The cross product over the length is the shared point's distance from the line between the
    // far ends, so up to 1e-6 off it is accepted.
    if (std::abs(cross) > 1e-6 * length || along <= 0) return std::nullopt;
    return Line(far[0], far[1], farNext[0], farNext[1]);
  }
  const auto centre = Centre(), nextCentre = next.Centre();
  const double radius = std::hypot(far[0] - centre[0], far[1] - centre[1]);
  const double nextRadius = std::hypot(farNext[0] - nextCentre[0], farNext[1] - nextCentre[1]);
  if (!meet(centre, nextCentre) || std::abs(radius - nextRadius) > 1e-6) return std::nullopt;
  // Arcs that also meet at their far ends close the circle. Otherwise the shared point becomes the
  // middle point of the joined arc.
  if (meet(far, farNext)) return Circle(centre[0], centre[1], radius);
  return Arc(far[0], far[1], at[0], at[1], farNext[0], farNext[1]);
}

}  // namespace Workbench
