#pragma once
// An infinite line of space: an origin and a direction.

#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathPoint.h"

class QORMathLine {
 public:
  /// The x axis.
  QORMathLine() = default;
  QORMathLine(const QORMathPoint& origin, const QORMathDirection& direction) : origin_(origin), direction_(direction) {}

  const QORMathPoint& GetOrigin() const { return origin_; }
  const QORMathDirection& GetDirection() const { return direction_; }
  void SetOrigin(const QORMathPoint& origin) { origin_ = origin; }
  void SetDirection(const QORMathDirection& direction) { direction_ = direction; }
  /// The point at signed distance `parameter` from the origin.
  QORMathPoint Evaluate(double parameter) const { return origin_ + parameter * direction_.Vector(); }
  QORMathPoint Project(const QORMathPoint& point) const;
  double DistanceTo(const QORMathPoint& point) const { return point.DistanceTo(Project(point)); }

 private:
  QORMathPoint origin_;
  QORMathDirection direction_;
};
