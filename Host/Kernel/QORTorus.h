#pragma once
// A torus surface: centre, axis, major and minor radii; u about the axis, v about the tube.

#include "Host/Kernel/QORSurface.h"

class QORTorus : public QORSurface {
  QOR_CLASS(QORTorus);

 public:
  QORGeometryType GetGeometryType() const override { return QORGeometryType::Torus; }
  QORMathPoint GetCenter() const;
  QORMathDirection GetAxisDirection() const;
  double GetMajorRadius() const;
  double GetMinorRadius() const;

 private:
  friend class QORKernelAccess;
  using QORSurface::QORSurface;
};
using QORTorus_var = QORHandle<QORTorus>;
