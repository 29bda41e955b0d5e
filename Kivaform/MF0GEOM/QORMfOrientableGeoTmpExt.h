#pragma once
// The orientation of a temporary geometry: the sense of its copy against the geometry it was made from,
// and its representative point, both read from the temporary geometry once, at the first question.

#include "Host/Math/QORMathPoint.h"
#include "Host/Modeler/BRepAccess/QORIOrientation.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfOrientableGeoTmpExt : public QORIOrientation {
  QOR_CLASS(QORMfOrientableGeoTmpExt);

 public:
  /// The stored orientation; the body is not looked at.
  int GetOrientation(const QORBody_var& body) override;
  /// The stored point; the body is not looked at.
  void GetFavoritePoint(double point[3], const QORBody_var& body) override;

 private:
  /// Reads both values from the extended temporary geometry, raising when it is missing or refuses one.
  void Read();

  bool read_ = false;
  std::int32_t orientation_ = 0;
  QORMathPoint favourite_{0, 0, 0};
};
