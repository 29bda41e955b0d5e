#pragma once
// A 3x3 matrix, the linear part of a transformation. Built from three vectors, which are its columns:
// the images of the x, y and z axes.

#include "Host/Math/QORMathVector.h"

class QORMath3x3Matrix {
 public:
  /// The identity.
  QORMath3x3Matrix();
  /// The matrix whose columns are the three vectors.
  QORMath3x3Matrix(const QORMathVector& first, const QORMathVector& second, const QORMathVector& third);

  /// The coefficient of row `row` and column `column`, both counted from 1.
  double GetCoef(int row, int column) const { return coefficients_[row - 1][column - 1]; }
  void SetCoef(int row, int column, double value) { coefficients_[row - 1][column - 1] = value; }
  /// The column `column` (1 to 3) as a vector.
  QORMathVector GetColumn(int column) const;
  double Determinant() const;
  QORMath3x3Matrix Transposed() const;
  /// The inverse; a singular matrix throws a host error.
  QORMath3x3Matrix Inverse() const;
  /// 1 when Inverse can be taken: the determinant is not negligible against the coefficients.
  int IsInvertible() const;
  int IsIdentity(double tolerance = 1e-12) const;

  friend QORMathVector operator*(const QORMath3x3Matrix& matrix, const QORMathVector& vector);
  friend QORMath3x3Matrix operator*(const QORMath3x3Matrix& left, const QORMath3x3Matrix& right);
  bool operator==(const QORMath3x3Matrix&) const = default;

 private:
  double coefficients_[3][3];
};
