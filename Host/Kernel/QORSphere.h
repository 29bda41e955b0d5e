#pragma once
// A sphere surface: centre and radius; u is the longitude, v the latitude (from -pi/2 to pi/2).

#include "Host/Kernel/QORSurface.h"
#include "Host/Math/QORMathAxis.h"

class QORSphere : public QORSurface {
  QOR_CLASS(QORSphere);

 public:
  QORGeometryType GetGeometryType() const override { return QORGeometryType::Sphere; }
  QORMathPoint GetCenter() const;
  /// The sphere's own axis system: the centre, the directions of longitude 0 and pi/2, the pole.
  QORMathAxis GetAxis() const;
  double GetRadius() const;

 private:
  friend class QORKernelAccess;
  using QORSurface::QORSurface;
};
using QORSphere_var = QORHandle<QORSphere>;
