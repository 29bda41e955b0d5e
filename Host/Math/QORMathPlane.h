#pragma once
// A plane of space: an origin and two orthonormal directions; the normal is their vector product.

#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathPoint.h"

class QORMathPlane {
 public:
  /// The plane z = 0 with the x and y axes.
  QORMathPlane() = default;
  /// The plane through `origin` spanned by the two vectors; the second is made orthogonal to the first.
  QORMathPlane(const QORMathPoint& origin, const QORMathVector& first, const QORMathVector& second);
  /// The plane through `origin` normal to `normal`, with directions chosen from it.
  QORMathPlane(const QORMathPoint& origin, const QORMathDirection& normal);

  const QORMathPoint& GetOrigin() const { return origin_; }
  void GetDirections(QORMathDirection& first, QORMathDirection& second) const {
    first = first_;
    second = second_;
  }
  const QORMathDirection& GetFirstDirection() const { return first_; }
  const QORMathDirection& GetSecondDirection() const { return second_; }
  QORMathDirection GetNormal() const { return QORMathDirection(first_.Vector() ^ second_.Vector()); }
  void SetOrigin(const QORMathPoint& origin) { origin_ = origin; }
  /// Sets the directions; the second is made orthogonal to the first. Parallel vectors are refused (0).
  int SetDirections(const QORMathVector& first, const QORMathVector& second);

  /// The point of parameters (u, v): origin + u first + v second.
  QORMathPoint Evaluate(double u, double v) const { return origin_ + u * first_.Vector() + v * second_.Vector(); }
  void GetParams(const QORMathPoint& point, double& u, double& v) const;
  QORMathPoint Project(const QORMathPoint& point) const;
  /// Signed distance along the normal.
  double Distance(const QORMathPoint& point) const { return (point - origin_) * GetNormal().Vector(); }

 private:
  QORMathPoint origin_;
  QORMathDirection first_{1, 0, 0};
  QORMathDirection second_{0, 1, 0};
};
