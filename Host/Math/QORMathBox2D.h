#pragma once
// An axis-aligned rectangle of a plane. A default box is empty: it holds no point, and its limits read 0.

#include "Host/Math/QORMathPoint2D.h"

class QORMathBox2D {
 public:
  /// The empty box.
  QORMathBox2D() = default;
  /// The box of the two limits on each axis, in any order.
  QORMathBox2D(double xMin, double xMax, double yMin, double yMax);

  int IsEmpty() const { return empty_ ? 1 : 0; }
  double GetXMin() const { return limits_[0]; }
  double GetXMax() const { return limits_[1]; }
  double GetYMin() const { return limits_[2]; }
  double GetYMax() const { return limits_[3]; }

  /// Grows the box to hold the point or the other box; an empty other box changes nothing.
  void AddInside(const QORMathPoint2D& point);
  void AddInside(const QORMathBox2D& other);
  /// The smallest box that holds both.
  QORMathBox2D Union(const QORMathBox2D& other) const;

  bool operator==(const QORMathBox2D&) const = default;

 private:
  bool empty_ = true;
  double limits_[4] = {0, 0, 0, 0};
};
