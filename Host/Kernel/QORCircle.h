#pragma once
// A circle or an arc of circle: centre, axis, reference direction and radius; the parameter is the angle
// in radians from the reference direction, counter-clockwise about the axis.

#include "Host/Kernel/QORCurve.h"
#include "Host/Math/QORMathDirection.h"

class QORCircle : public QORCurve {
  QOR_CLASS(QORCircle);

 public:
  QORGeometryType GetGeometryType() const override { return QORGeometryType::Circle; }
  QORMathPoint GetCenter() const;
  QORMathDirection GetAxis() const;
  QORMathDirection GetReferenceDirection() const;
  double GetRadius() const;

 private:
  friend class QORKernelAccess;
  using QORCurve::QORCurve;
};
using QORCircle_var = QORHandle<QORCircle>;
