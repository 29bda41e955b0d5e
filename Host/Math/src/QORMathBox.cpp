// The axis-aligned box: adding points, enlarging, containment, intersection and limits.

#include "Host/Math/QORMathBox.h"

#include <algorithm>

// Keeps a low and a high limit for each axis, side by side at places 2 * axis and 2 * axis + 1,
// which count only while empty_ is false. Boxes made from corners start empty and grow by
// AddInside, which sorts the corners. The tests count the boundary as inside.
QORMathBox::QORMathBox(const QORMathPoint& first, const QORMathPoint& second) {
  AddInside(first);
  AddInside(second);
}

QORMathBox::QORMathBox(double xMin, double xMax, double yMin, double yMax, double zMin, double zMax)
    : QORMathBox(QORMathPoint(xMin, yMin, zMin), QORMathPoint(xMax, yMax, zMax)) {}

int QORMathBox::GetLimits(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin, double& zMax) const {
  if (empty_) return 0;
  xMin = limits_[0];
  xMax = limits_[1];
  yMin = limits_[2];
  yMax = limits_[3];
  zMin = limits_[4];
  zMax = limits_[5];
  return 1;
}

void QORMathBox::AddInside(const QORMathPoint& point) {
  const double coordinates[3] = {point.GetX(), point.GetY(), point.GetZ()};
  for (int axis = 0; axis < 3; ++axis) {
    // The first point sets both limits. Merging it with the initial zeros would make a first
    // coordinate of 5 span 0 to 5.
    if (empty_) {
      limits_[2 * axis] = limits_[2 * axis + 1] = coordinates[axis];
    } else {
      limits_[2 * axis] = std::min(limits_[2 * axis], coordinates[axis]);
      limits_[2 * axis + 1] = std::max(limits_[2 * axis + 1], coordinates[axis]);
    }
  }
  // Cleared only after the loop, so that all three axes of a first point take the branch above.
  empty_ = false;
}

void QORMathBox::AddInside(const QORMathBox& other) {
  // The limits of an empty box read 0, so going on would add the origin.
  if (other.empty_) return;
  AddInside(other.GetLow());
  AddInside(other.GetHigh());
}

void QORMathBox::Enlarge(double margin) {
  if (empty_) return;
  for (int axis = 0; axis < 3; ++axis) {
    limits_[2 * axis] -= margin;
    limits_[2 * axis + 1] += margin;
  }
  // A negative margin can push the limits past each other: 0 to 4 with margin -3 becomes 3 to 1,
  // and the box turns empty. With -2 it stays, flat at 2.
  if (limits_[0] > limits_[1] || limits_[2] > limits_[3] || limits_[4] > limits_[5]) SetToEmpty();
}

int QORMathBox::IsIntersecting(const QORMathBox& other, double tolerance) const {
  if (empty_ || other.empty_) return 0;
  // One axis with a gap is enough to separate the boxes; 0 to 1 and 1 to 2 still meet.
  for (int axis = 0; axis < 3; ++axis)
    if (limits_[2 * axis] > other.limits_[2 * axis + 1] + tolerance ||
        other.limits_[2 * axis] > limits_[2 * axis + 1] + tolerance)
      return 0;
  return 1;
}

QORMathBox QORMathBox::Intersection(const QORMathBox& other) const {
  // Past this test each low limit below is at most its high one; boxes that only touch give a flat
  // box, not an empty one.
  if (!IsIntersecting(other)) return {};
  QORMathBox result;
  result.empty_ = false;
  for (int axis = 0; axis < 3; ++axis) {
    result.limits_[2 * axis] = std::max(limits_[2 * axis], other.limits_[2 * axis]);
    result.limits_[2 * axis + 1] = std::min(limits_[2 * axis + 1], other.limits_[2 * axis + 1]);
  }
  return result;
}

int QORMathBox::IsContaining(const QORMathPoint& point, double tolerance) const {
  if (empty_) return 0;
  const double coordinates[3] = {point.GetX(), point.GetY(), point.GetZ()};
  for (int axis = 0; axis < 3; ++axis)
    if (coordinates[axis] < limits_[2 * axis] - tolerance || coordinates[axis] > limits_[2 * axis + 1] + tolerance)
      return 0;
  return 1;
}

int QORMathBox::IsContaining(const QORMathBox& other, double tolerance) const {
  if (other.empty_) return 1;
  // Two opposite corners suffice, since every other point lies between them on each axis.
  return IsContaining(other.GetLow(), tolerance) && IsContaining(other.GetHigh(), tolerance) ? 1 : 0;
}
