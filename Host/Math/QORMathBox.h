#pragma once
// An axis-aligned box. A default box is empty: it holds no point, contains nothing and meets nothing.

#include "Host/Math/QORMathPoint.h"

class QORMathBox {
 public:
  /// The empty box.
  QORMathBox() = default;
  /// The box of the two corners, in any order.
  QORMathBox(const QORMathPoint& first, const QORMathPoint& second);
  QORMathBox(double xMin, double xMax, double yMin, double yMax, double zMin, double zMax);

  int IsEmpty() const { return empty_ ? 1 : 0; }
  void SetToEmpty() { *this = QORMathBox(); }
  /// The six limits in the order xmin, xmax, ymin, ymax, zmin, zmax; an empty box leaves them unchanged
  /// and answers 0.
  int GetLimits(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin, double& zMax) const;
  QORMathPoint GetLow() const { return {limits_[0], limits_[2], limits_[4]}; }
  QORMathPoint GetHigh() const { return {limits_[1], limits_[3], limits_[5]}; }
  QORMathPoint GetCenter() const { return GetLow().MidPoint(GetHigh()); }

  /// Grows the box to hold the point or the other box.
  void AddInside(const QORMathPoint& point);
  void AddInside(const QORMathBox& other);
  /// Grows the box by `margin` on every side; nothing for an empty box.
  void Enlarge(double margin);

  /// 1 when the boxes share at least one point (closed boxes; `tolerance` widens them).
  int IsIntersecting(const QORMathBox& other, double tolerance = 0) const;
  /// The common part; empty when the boxes do not meet.
  QORMathBox Intersection(const QORMathBox& other) const;
  int IsContaining(const QORMathPoint& point, double tolerance = 0) const;
  /// 1 when every point of `other` lies in this box; an empty `other` is contained in any box.
  int IsContaining(const QORMathBox& other, double tolerance = 0) const;

  bool operator==(const QORMathBox&) const = default;

 private:
  bool empty_ = true;
  double limits_[6] = {0, 0, 0, 0, 0, 0};
};
