#pragma once
// An axis system of space: an origin and three vectors.

#include "Host/Math/QORMathTransformation.h"
#include "Host/Math/QORMathVector.h"

class QORMathAxis {
 public:
  /// The absolute axis system: the origin and the three unit vectors.
  QORMathAxis() = default;
  QORMathAxis(const QORMathPoint& origin, const QORMathVector& first, const QORMathVector& second,
              const QORMathVector& third)
      : origin_(origin), first_(first), second_(second), third_(third) {}

  const QORMathPoint& GetOrigin() const { return origin_; }
  const QORMathVector& GetFirstDirection() const { return first_; }
  const QORMathVector& GetSecondDirection() const { return second_; }
  const QORMathVector& GetThirdDirection() const { return third_; }

  /// The transformation that takes `from` onto `to`: each origin and vector onto its counterpart.
  static QORMathTransformation Transformation(const QORMathAxis& from, const QORMathAxis& to) {
    const QORMath3x3Matrix fromMatrix(from.first_, from.second_, from.third_);
    const QORMath3x3Matrix toMatrix(to.first_, to.second_, to.third_);
    const QORMath3x3Matrix matrix = toMatrix * fromMatrix.Inverse();
    return {matrix, (to.origin_ - QORMathO) - matrix * (from.origin_ - QORMathO)};
  }

 private:
  QORMathPoint origin_{0, 0, 0};
  QORMathVector first_{1, 0, 0};
  QORMathVector second_{0, 1, 0};
  QORMathVector third_{0, 0, 1};
};

/// The absolute axis system.
inline const QORMathAxis QORMathOIJK{};
