// The axis-aligned rectangle: adding points and union.

#include "Host/Math/QORMathBox2D.h"

#include <algorithm>

// Grows rectangles through a single merge: a point joins as a rectangle of no size, and Union
// merges into a copy, leaving both operands unchanged. Limits are sorted when built, so 5 and 1
// are stored as 1 and 5.
QORMathBox2D::QORMathBox2D(double xMin, double xMax, double yMin, double yMax)
    : empty_(false), limits_{std::min(xMin, xMax), std::max(xMin, xMax), std::min(yMin, yMax), std::max(yMin, yMax)} {}

void QORMathBox2D::AddInside(const QORMathPoint2D& point) {
  AddInside(QORMathBox2D(point.GetX(), point.GetX(), point.GetY(), point.GetY()));
}

void QORMathBox2D::AddInside(const QORMathBox2D& other) {
  if (other.empty_) return;
  // The zeros of an empty box are not real limits and must not enter the merge.
  if (empty_) {
    *this = other;
    return;
  }
  limits_[0] = std::min(limits_[0], other.limits_[0]);
  limits_[1] = std::max(limits_[1], other.limits_[1]);
  limits_[2] = std::min(limits_[2], other.limits_[2]);
  limits_[3] = std::max(limits_[3], other.limits_[3]);
}

QORMathBox2D QORMathBox2D::Union(const QORMathBox2D& other) const {
  QORMathBox2D both = *this;
  both.AddInside(other);
  return both;
}
