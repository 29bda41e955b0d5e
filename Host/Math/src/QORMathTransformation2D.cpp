// The rigid transformation of a plane applied to points and vectors.

#include "Host/Math/QORMathTransformation2D.h"

QORMathTransformation2D::QORMathTransformation2D(const QORMathAxis2D& from, const QORMathAxis2D& to) {
  // A point p has coordinates a = (p - O).f1, b = (p - O).f2 in `from`; its image is O' + a t1 + b t2.
  const QORMathPoint2D& f1 = from.first;
  const QORMathPoint2D& f2 = from.second;
  const QORMathPoint2D& t1 = to.first;
  const QORMathPoint2D& t2 = to.second;
  matrix_[0] = t1.GetX() * f1.GetX() + t2.GetX() * f2.GetX();
  matrix_[1] = t1.GetX() * f1.GetY() + t2.GetX() * f2.GetY();
  matrix_[2] = t1.GetY() * f1.GetX() + t2.GetY() * f2.GetX();
  matrix_[3] = t1.GetY() * f1.GetY() + t2.GetY() * f2.GetY();
  const QORMathPoint2D moved = ApplyToVector(from.origin);
  translation_[0] = to.origin.GetX() - moved.GetX();
  translation_[1] = to.origin.GetY() - moved.GetY();
}

QORMathPoint2D QORMathTransformation2D::ApplyToVector(const QORMathPoint2D& vector) const {
  return {matrix_[0] * vector.GetX() + matrix_[1] * vector.GetY(),
          matrix_[2] * vector.GetX() + matrix_[3] * vector.GetY()};
}

QORMathPoint2D QORMathTransformation2D::Apply(const QORMathPoint2D& point) const {
  const QORMathPoint2D turned = ApplyToVector(point);
  return {turned.GetX() + translation_[0], turned.GetY() + translation_[1]};
}

void QORMathTransformation2D::GetCoefficients(double coefficients[6]) const {
  for (int index = 0; index < 4; ++index) coefficients[index] = matrix_[index];
  coefficients[4] = translation_[0];
  coefficients[5] = translation_[1];
}
