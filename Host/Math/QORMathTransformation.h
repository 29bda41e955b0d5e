#pragma once
// An affine transformation of space: a 3x3 matrix and a translation, twelve coefficients in all.
// The coefficients are read and written in the order of the three vectors of the matrix (its columns,
// values 1 to 3, 4 to 6 and 7 to 9) and then the translation (values 10 to 12).

#include "Host/Math/QORMath3x3Matrix.h"
#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathPoint.h"

class QORMathTransformation {
 public:
  /// The identity.
  QORMathTransformation() = default;
  QORMathTransformation(const QORMath3x3Matrix& matrix, const QORMathVector& translation)
      : matrix_(matrix), translation_(translation) {}
  /// A translation.
  explicit QORMathTransformation(const QORMathVector& translation) : translation_(translation) {}
  /// From the twelve coefficients in the order above.
  explicit QORMathTransformation(const double coefficients[12]);

  /// The rotation of `angle` radians about the axis through `origin` along `axis`.
  static QORMathTransformation Rotation(const QORMathPoint& origin, const QORMathDirection& axis, double angle);
  /// The homothety of ratio `scale` about `centre`.
  static QORMathTransformation Scaling(const QORMathPoint& centre, double scale);

  const QORMath3x3Matrix& GetMatrix() const { return matrix_; }
  const QORMathVector& GetVectorTranslation() const { return translation_; }
  void SetMatrix(const QORMath3x3Matrix& matrix) { matrix_ = matrix; }
  void SetVectorTranslation(const QORMathVector& translation) { translation_ = translation; }
  /// The twelve coefficients in the order above.
  void GetCoef(double coefficients[12]) const;

  int IsIdentity(double tolerance = 1e-12) const;
  /// 1 when the matrix is a rotation (orthonormal, determinant 1): lengths and angles are kept.
  int IsRigid(double tolerance = 1e-9) const;
  /// The inverse; a singular matrix throws a host error.
  QORMathTransformation Inverse() const;
  /// Writes the inverse and answers 1, or answers 0 for a singular matrix and leaves `inverse` as it was.
  int Inverse(QORMathTransformation& inverse) const;

  QORMathPoint operator*(const QORMathPoint& point) const {
    return QORMathO + (matrix_ * (point - QORMathO) + translation_);
  }
  QORMathVector operator*(const QORMathVector& vector) const { return matrix_ * vector; }
  QORMathDirection operator*(const QORMathDirection& direction) const {
    return QORMathDirection(matrix_ * direction.Vector());
  }
  /// The transformation that applies `right`, then this one.
  QORMathTransformation operator*(const QORMathTransformation& right) const {
    return {matrix_ * right.matrix_, matrix_ * right.translation_ + translation_};
  }
  bool operator==(const QORMathTransformation&) const = default;

 private:
  QORMath3x3Matrix matrix_;
  QORMathVector translation_;
};
