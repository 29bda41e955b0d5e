// The unit vector, normalised from any non-zero vector.

#include "Host/Math/QORMathDirection.h"

// Both constructors go through SetCoord, which normalises a local copy and stores it only on
// success, so a zero vector leaves vector_ unchanged.
QORMathDirection::QORMathDirection(double x, double y, double z) { SetCoord(x, y, z); }

QORMathDirection::QORMathDirection(const QORMathVector& vector) {
  SetCoord(vector.GetX(), vector.GetY(), vector.GetZ());
}

void QORMathDirection::SetCoord(double x, double y, double z) {
  QORMathVector vector(x, y, z);
  if (vector.Normalize()) vector_ = vector;
}
