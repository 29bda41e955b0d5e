// The plane: its directions, the parameters of a point and projection onto it.

#include "Host/Math/QORMathPlane.h"

// Keeps an origin and two orthonormal directions, which SetDirections builds by Gram-Schmidt.
// GetParams reads a point's coordinates along them as dot products, and Project evaluates these,
// which drops the offset along the normal.
QORMathPlane::QORMathPlane(const QORMathPoint& origin, const QORMathVector& first, const QORMathVector& second)
    : origin_(origin) {
  SetDirections(first, second);
}

QORMathPlane::QORMathPlane(const QORMathPoint& origin, const QORMathDirection& normal) : origin_(origin) {
  const QORMathVector n = normal.Vector();
  const QORMathVector reference = n.IsParallel(QORMathI, 1e-3) ? QORMathJ : QORMathI;
  const QORMathVector first = reference ^ n;
  SetDirections(first, n ^ first);
}

int QORMathPlane::SetDirections(const QORMathVector& first, const QORMathVector& second) {
  QORMathVector u = first;
  if (!u.Normalize()) return 0;
  if (second.IsParallel(u) || second.SquareNorm() == 0) return 0;
  QORMathVector v = second - (second * u) * u;
  if (!v.Normalize()) return 0;
  // Written only after every check, so a 0 return leaves both directions as they were.
  first_ = QORMathDirection(u);
  second_ = QORMathDirection(v);
  return 1;
}

void QORMathPlane::GetParams(const QORMathPoint& point, double& u, double& v) const {
  const QORMathVector offset = point - origin_;
  u = offset * first_.Vector();
  v = offset * second_.Vector();
}

QORMathPoint QORMathPlane::Project(const QORMathPoint& point) const {
  double u = 0, v = 0;
  GetParams(point, u, v);
  return Evaluate(u, v);
}
