#pragma once
// A rigid transformation of a plane: a rotation matrix and a translation, applied as M p + t. The one that
// carries one frame onto another takes a point of given coordinates in the first frame to the point of the
// same coordinates in the second.

#include "Host/Math/QORMathPoint2D.h"

/// A frame of a plane: an origin and two unit directions.
struct QORMathAxis2D {
  QORMathPoint2D origin;
  QORMathPoint2D first{1, 0};
  QORMathPoint2D second{0, 1};
};

class QORMathTransformation2D {
 public:
  /// The identity.
  QORMathTransformation2D() = default;
  /// The transformation that carries the point of coordinates (a, b) in `from` to the point of coordinates
  /// (a, b) in `to`. Both frames must be orthonormal.
  QORMathTransformation2D(const QORMathAxis2D& from, const QORMathAxis2D& to);

  QORMathPoint2D Apply(const QORMathPoint2D& point) const;
  /// The vector turned, without the translation.
  QORMathPoint2D ApplyToVector(const QORMathPoint2D& vector) const;
  /// The four matrix coefficients by rows, then the two of the translation.
  void GetCoefficients(double coefficients[6]) const;

 private:
  double matrix_[4] = {1, 0, 0, 1};
  double translation_[2] = {0, 0};
};
