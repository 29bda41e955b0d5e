// The projection of a point onto a line.

#include "Host/Math/QORMathLine.h"

QORMathPoint QORMathLine::Project(const QORMathPoint& point) const {
  return Evaluate((point - origin_) * direction_.Vector());
}
