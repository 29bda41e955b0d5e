// The free vector: normalisation, and the parallel and orthogonal tests.

#include "Host/Math/QORMathVector.h"

#include <algorithm>

int QORMathVector::Normalize() {
  const double norm = Norm();
  if (norm <= 0) return 0;
  x_ /= norm;
  y_ /= norm;
  z_ /= norm;
  return 1;
}

int QORMathVector::IsParallel(const QORMathVector& other, double tolerance) const {
  const double product = Norm() * other.Norm();
  if (product <= 0) return 0;
  // The sine of the angle, from the vector product, stays accurate for small angles.
  const double sine = (*this ^ other).Norm() / product;
  return sine <= std::sin(std::min(tolerance, 1.5)) ? 1 : 0;
}

int QORMathVector::IsOrthogonal(const QORMathVector& other, double tolerance) const {
  const double product = Norm() * other.Norm();
  if (product <= 0) return 0;
  return std::abs((*this * other) / product) <= std::sin(std::min(tolerance, 1.5)) ? 1 : 0;
}
