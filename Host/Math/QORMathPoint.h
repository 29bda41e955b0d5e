/*
 * Gives the shared coordinates the arithmetic of points: the difference of two points is a vector,
 * and a point plus or minus a vector is a point. Distances are norms of such differences. Two
 * points cannot be added, since neither converts to a vector.
 */
#pragma once
// A point of space, in millimetres.

#include "Host/Math/QORMathTriple.h"
#include "Host/Math/QORMathVector.h"

class QORMathPoint : public QORMathTriple {
 public:
  constexpr QORMathPoint() = default;
  constexpr QORMathPoint(double x, double y, double z) : QORMathTriple(x, y, z) {}
  explicit QORMathPoint(const double coordinates[3]) : QORMathTriple(coordinates[0], coordinates[1], coordinates[2]) {}

  double DistanceTo(const QORMathPoint& other) const { return (other - *this).Norm(); }
  // Saves the square root, so compare it with a squared limit: points 5 apart give 25.
  double SquareDistanceTo(const QORMathPoint& other) const { return (other - *this).SquareNorm(); }
  /// The point halfway to `other`.
  QORMathPoint MidPoint(const QORMathPoint& other) const {
    return {(x_ + other.x_) * 0.5, (y_ + other.y_) * 0.5, (z_ + other.z_) * 0.5};
  }

  friend QORMathVector operator-(const QORMathPoint& a, const QORMathPoint& b) {
    return {a.x_ - b.x_, a.y_ - b.y_, a.z_ - b.z_};
  }
  friend QORMathPoint operator+(const QORMathPoint& a, const QORMathVector& v) {
    return {a.x_ + v.GetX(), a.y_ + v.GetY(), a.z_ + v.GetZ()};
  }
  friend QORMathPoint operator-(const QORMathPoint& a, const QORMathVector& v) { return a + (-v); }
  bool operator==(const QORMathPoint&) const = default;
};

/// The origin.
inline constexpr QORMathPoint QORMathO{0, 0, 0};
