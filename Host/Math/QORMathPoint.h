#pragma once
// A point of space, in millimetres.

#include "Host/Math/QORMathVector.h"

class QORMathPoint {
 public:
  constexpr QORMathPoint() = default;
  constexpr QORMathPoint(double x, double y, double z) : x_(x), y_(y), z_(z) {}
  explicit QORMathPoint(const double coordinates[3]) : x_(coordinates[0]), y_(coordinates[1]), z_(coordinates[2]) {}

  double GetX() const { return x_; }
  double GetY() const { return y_; }
  double GetZ() const { return z_; }
  void GetCoord(double& x, double& y, double& z) const {
    x = x_;
    y = y_;
    z = z_;
  }
  void GetCoord(double coordinates[3]) const { GetCoord(coordinates[0], coordinates[1], coordinates[2]); }
  void SetCoord(double x, double y, double z) {
    x_ = x;
    y_ = y;
    z_ = z;
  }
  void SetX(double x) { x_ = x; }
  void SetY(double y) { y_ = y; }
  void SetZ(double z) { z_ = z; }

  double DistanceTo(const QORMathPoint& other) const { return (other - *this).Norm(); }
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

 private:
  double x_ = 0;
  double y_ = 0;
  double z_ = 0;
};

/// The origin.
inline constexpr QORMathPoint QORMathO{0, 0, 0};
