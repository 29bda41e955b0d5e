// The affine transformation: coefficients, inverse, rotations, scalings and rigidity.

#include "Host/Math/QORMathTransformation.h"

#include <cmath>

// Maps a point p to M p + t, with M given by its three columns and t as the translation. Rotation
// and Scaling choose t so that their centre stays fixed.
QORMathTransformation::QORMathTransformation(const double coefficients[12])
    : matrix_({coefficients[0], coefficients[1], coefficients[2]}, {coefficients[3], coefficients[4], coefficients[5]},
              {coefficients[6], coefficients[7], coefficients[8]}),
      translation_(coefficients[9], coefficients[10], coefficients[11]) {}

QORMathTransformation QORMathTransformation::Rotation(const QORMathPoint& origin, const QORMathDirection& axis,
                                                      double angle) {
  // Rodrigues: each axis vector e becomes e cos + (a x e) sin + a (a . e)(1 - cos).
  const QORMathVector a = axis.Vector();
  const double cosine = std::cos(angle), sine = std::sin(angle);
  auto image = [&](const QORMathVector& e) { return cosine * e + sine * (a ^ e) + ((a * e) * (1 - cosine)) * a; };
  const QORMath3x3Matrix matrix(image(QORMathI), image(QORMathJ), image(QORMathK));
  const QORMathVector toOrigin = origin - QORMathO;
  // The fixed origin o needs M o + t = o, hence t = o - M o.
  return {matrix, toOrigin - matrix * toOrigin};
}

QORMathTransformation QORMathTransformation::Scaling(const QORMathPoint& centre, double scale) {
  const QORMath3x3Matrix matrix(scale * QORMathI, scale * QORMathJ, scale * QORMathK);
  const QORMathVector toCentre = centre - QORMathO;
  // Scaling by 2 about (1, 0, 0) gives the translation (1, 0, 0) - (2, 0, 0) = (-1, 0, 0).
  return {matrix, toCentre - matrix * toCentre};
}

void QORMathTransformation::GetCoef(double coefficients[12]) const {
  // Columns count from 1: column 2 fills coefficients 3 to 5, the order the constructor reads.
  for (int column = 1; column <= 3; ++column) matrix_.GetColumn(column).GetCoord(&coefficients[3 * (column - 1)]);
  translation_.GetCoord(&coefficients[9]);
}

int QORMathTransformation::IsIdentity(double tolerance) const {
  return matrix_.IsIdentity(tolerance) && translation_.Norm() <= tolerance ? 1 : 0;
}

int QORMathTransformation::IsRigid(double tolerance) const {
  // This product holds the dot products of the columns, so it is the identity when they are
  // orthonormal. A reflection passes too; the determinant's sign rules it out.
  const QORMath3x3Matrix product = matrix_.Transposed() * matrix_;
  return product.IsIdentity(tolerance) && matrix_.Determinant() > 0 ? 1 : 0;
}

int QORMathTransformation::Inverse(QORMathTransformation& inverse) const {
  // On a 0 return the output keeps its former value.
  if (!matrix_.IsInvertible()) return 0;
  inverse = Inverse();
  return 1;
}

QORMathTransformation QORMathTransformation::Inverse() const {
  const QORMath3x3Matrix inverse = matrix_.Inverse();
  // Solving q = M p + t for p gives the translation -(M^-1 t).
  return {inverse, -(inverse * translation_)};
}
