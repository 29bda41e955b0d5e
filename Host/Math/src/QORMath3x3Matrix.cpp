// The 3x3 matrix: columns, determinant, transpose and inverse.

#include "Host/Math/QORMath3x3Matrix.h"

#include <cmath>

#include "Host/Runtime/QORError.h"

// Stores coefficients by rows, while the constructor from vectors and GetColumn work by columns,
// so the matrix times the x axis gives its first column. Inverse depends on Determinant and
// IsInvertible and throws when the matrix is refused. Transposed and the product fill a separate
// result, so their operands stay as they were.
QORMath3x3Matrix::QORMath3x3Matrix() : coefficients_{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}} {}

// Each stored row takes one coordinate from all three vectors: a first vector (1, 2, 3) ends up in
// [0][0], [1][0] and [2][0].
QORMath3x3Matrix::QORMath3x3Matrix(const QORMathVector& first, const QORMathVector& second, const QORMathVector& third)
    : coefficients_{{first.GetX(), second.GetX(), third.GetX()},
                    {first.GetY(), second.GetY(), third.GetY()},
                    {first.GetZ(), second.GetZ(), third.GetZ()}} {}

QORMathVector QORMath3x3Matrix::GetColumn(int column) const {
  return {coefficients_[0][column - 1], coefficients_[1][column - 1], coefficients_[2][column - 1]};
}

// Expands along the first row. The result is negative when the columns form a left-handed set.
double QORMath3x3Matrix::Determinant() const {
  const auto& m = coefficients_;
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

QORMath3x3Matrix QORMath3x3Matrix::Transposed() const {
  QORMath3x3Matrix result;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) result.coefficients_[row][column] = coefficients_[column][row];
  return result;
}

int QORMath3x3Matrix::IsInvertible() const {
  double scale = 0;
  for (const auto& row : coefficients_)
    for (double value : row) scale = std::max(scale, std::abs(value));
  // The determinant grows with the cube of the coefficients, so the limit does too, and uniform
  // scaling does not change the answer. A diagonal of 0.001 has determinant 1e-9 against a limit
  // of 1e-23 and passes; a diagonal of 1, 1, 1e-15 fails against 1e-14.
  return scale != 0 && std::abs(Determinant()) > 1e-14 * scale * scale * scale ? 1 : 0;
}

QORMath3x3Matrix QORMath3x3Matrix::Inverse() const {
  const double determinant = Determinant();
  // Must come before the divisions below, which need a determinant that is not zero.
  if (!IsInvertible()) QORThrowError<QORInternalError>(__FILE__, __LINE__, 0x20001u, "SingularMatrix", "QORMathError");
  const auto& m = coefficients_;
  QORMath3x3Matrix result;
  auto& r = result.coefficients_;
  // Each entry is the cofactor of the transposed place over the determinant, with the sign folded
  // into the order of the subtraction. For a diagonal of 2, 4, 5 this entry is 20 / 40 = 0.5.
  r[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / determinant;
  r[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / determinant;
  r[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / determinant;
  r[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / determinant;
  r[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / determinant;
  r[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / determinant;
  r[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / determinant;
  r[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / determinant;
  r[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / determinant;
  return result;
}

int QORMath3x3Matrix::IsIdentity(double tolerance) const {
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      if (std::abs(coefficients_[row][column] - (row == column ? 1.0 : 0.0)) > tolerance) return 0;
  return 1;
}

QORMathVector operator*(const QORMath3x3Matrix& matrix, const QORMathVector& vector) {
  const auto& m = matrix.coefficients_;
  return {m[0][0] * vector.GetX() + m[0][1] * vector.GetY() + m[0][2] * vector.GetZ(),
          m[1][0] * vector.GetX() + m[1][1] * vector.GetY() + m[1][2] * vector.GetZ(),
          m[2][0] * vector.GetX() + m[2][1] * vector.GetY() + m[2][2] * vector.GetZ()};
}

// The product applies `right` first, then `left`, so the order of the operands matters.
QORMath3x3Matrix operator*(const QORMath3x3Matrix& left, const QORMath3x3Matrix& right) {
  QORMath3x3Matrix result;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) sum += left.coefficients_[row][k] * right.coefficients_[k][column];
      result.coefficients_[row][column] = sum;
    }
  return result;
}
