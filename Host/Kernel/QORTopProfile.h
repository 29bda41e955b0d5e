#pragma once
// A profile: a chain of lines, arcs and circles in space, the input of wires and faces. Built segment by
// segment; each segment starts where the previous one ended (a circle stands alone).

#include <vector>

#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathPoint.h"

class QORTopProfile {
 public:
  enum class SegmentKind : int { Line = 1, Arc = 2, Circle = 3 };
  struct Segment {
    SegmentKind kind = SegmentKind::Line;
    QORMathPoint start;
    QORMathPoint end;
    QORMathPoint through;  // an arc's middle point
    QORMathPoint centre;   // a circle's centre
    QORMathDirection normal;
    double radius = 0;
  };

  /// A line from `start` to `end`.
  QORTopProfile& AddLine(const QORMathPoint& start, const QORMathPoint& end);
  /// An arc from `start` through `through` to `end`.
  QORTopProfile& AddArc(const QORMathPoint& start, const QORMathPoint& through, const QORMathPoint& end);
  /// A whole circle: a closed loop on its own.
  QORTopProfile& AddCircle(const QORMathPoint& centre, const QORMathDirection& normal, double radius);

  /// A closed rectangle in the plane z = `z`, from (x0, y0) to (x1, y1).
  static QORTopProfile Rectangle(double x0, double y0, double x1, double y1, double z = 0);

  const std::vector<Segment>& GetSegments() const { return segments_; }
  int IsEmpty() const { return segments_.empty() ? 1 : 0; }

 private:
  std::vector<Segment> segments_;
};
