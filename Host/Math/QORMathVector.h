#pragma once
// A free vector of space, in millimetres: the difference of two points, a derivative, a translation.

#include <cmath>
#include "Host/Math/QORMathTriple.h"

class QORMathVector : public QORMathTriple {
 public:
  constexpr QORMathVector() = default;
  constexpr QORMathVector(double x, double y, double z) : QORMathTriple(x, y, z) {}

  double Norm() const { return std::sqrt(SquareNorm()); }
  double SquareNorm() const { return x_ * x_ + y_ * y_ + z_ * z_; }
  /// Makes the vector of length 1; returns 0 and leaves it unchanged when it is the zero vector.
  int Normalize();
  /// 1 when the two vectors make an angle below `tolerance` radians or its supplement; a zero vector
  /// is parallel to none.
  int IsParallel(const QORMathVector& other, double tolerance = 1e-9) const;
  /// 1 when the two vectors make a right angle within `tolerance` radians.
  int IsOrthogonal(const QORMathVector& other, double tolerance = 1e-9) const;

  friend QORMathVector operator+(const QORMathVector& a, const QORMathVector& b) {
    return {a.x_ + b.x_, a.y_ + b.y_, a.z_ + b.z_};
  }
  friend QORMathVector operator-(const QORMathVector& a, const QORMathVector& b) {
    return {a.x_ - b.x_, a.y_ - b.y_, a.z_ - b.z_};
  }
  friend QORMathVector operator-(const QORMathVector& a) { return {-a.x_, -a.y_, -a.z_}; }
  friend QORMathVector operator*(double scale, const QORMathVector& a) {
    return {scale * a.x_, scale * a.y_, scale * a.z_};
  }
  friend QORMathVector operator*(const QORMathVector& a, double scale) { return scale * a; }
  /// The scalar product.
  friend double operator*(const QORMathVector& a, const QORMathVector& b) {
    return a.x_ * b.x_ + a.y_ * b.y_ + a.z_ * b.z_;
  }
  /// The vector product.
  friend QORMathVector operator^(const QORMathVector& a, const QORMathVector& b) {
    return {a.y_ * b.z_ - a.z_ * b.y_, a.z_ * b.x_ - a.x_ * b.z_, a.x_ * b.y_ - a.y_ * b.x_};
  }
  bool operator==(const QORMathVector&) const = default;
};

/// The unit vectors of the axes.
inline constexpr QORMathVector QORMathI{1, 0, 0};
inline constexpr QORMathVector QORMathJ{0, 1, 0};
inline constexpr QORMathVector QORMathK{0, 0, 1};
