// Profiles built segment by segment: lines, arcs, circles and rectangles.

#include "Host/Kernel/QORTopProfile.h"

// Records lines, arcs and circles in call order without checking them; the order matters, since
// LoopsOf joins a line or arc to the open chain before it only when it starts where that chain
// ends.
QORTopProfile& QORTopProfile::AddLine(const QORMathPoint& start, const QORMathPoint& end) {
  Segment segment;
  segment.kind = SegmentKind::Line;
  segment.start = start;
  segment.end = end;
  segments_.push_back(segment);
  return *this;
}

QORTopProfile& QORTopProfile::AddArc(const QORMathPoint& start, const QORMathPoint& through, const QORMathPoint& end) {
  Segment segment;
  segment.kind = SegmentKind::Arc;
  segment.start = start;
  segment.through = through;
  segment.end = end;
  segments_.push_back(segment);
  return *this;
}

QORTopProfile& QORTopProfile::AddCircle(const QORMathPoint& centre, const QORMathDirection& normal, double radius) {
  Segment segment;
  segment.kind = SegmentKind::Circle;
  segment.centre = centre;
  segment.normal = normal;
  segment.radius = radius;
  segments_.push_back(segment);
  return *this;
}

QORTopProfile QORTopProfile::Rectangle(double x0, double y0, double x1, double y1, double z) {
  QORTopProfile profile;
  // Each side starts at the very corner where the last one ended, and the fourth returns to a, so
  // the loop closes: (0, 0, 2, 1) runs (0,0), (2,0), (2,1), (0,1).
  const QORMathPoint a(x0, y0, z), b(x1, y0, z), c(x1, y1, z), d(x0, y1, z);
  profile.AddLine(a, b).AddLine(b, c).AddLine(c, d).AddLine(d, a);
  return profile;
}
