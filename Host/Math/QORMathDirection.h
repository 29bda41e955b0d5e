#pragma once
// A unit vector: the direction of a line, the normal of a plane. Built from any non-zero vector.

#include "Host/Math/QORMathVector.h"

class QORMathDirection {
 public:
  /// The x axis.
  constexpr QORMathDirection() = default;
  /// The direction of (x, y, z); the zero vector gives the x axis.
  QORMathDirection(double x, double y, double z);
  explicit QORMathDirection(const QORMathVector& vector);

  double GetX() const { return vector_.GetX(); }
  double GetY() const { return vector_.GetY(); }
  double GetZ() const { return vector_.GetZ(); }
  void GetCoord(double& x, double& y, double& z) const { vector_.GetCoord(x, y, z); }
  void GetCoord(double coordinates[3]) const { vector_.GetCoord(coordinates); }
  /// Normalises the given coordinates; the zero vector leaves the direction unchanged.
  void SetCoord(double x, double y, double z);
  const QORMathVector& Vector() const { return vector_; }
  operator QORMathVector() const { return vector_; }
  int IsParallel(const QORMathDirection& other, double tolerance = 1e-9) const {
    return vector_.IsParallel(other.vector_, tolerance);
  }
  QORMathDirection operator-() const { return QORMathDirection(-vector_); }
  bool operator==(const QORMathDirection&) const = default;

 private:
  QORMathVector vector_{1, 0, 0};
};
