#pragma once
// A surface swept by a curve moving along a direction; answered by kind only.

#include "Host/Kernel/QORSurface.h"

class QORTabulatedCylinder : public QORSurface {
  QOR_CLASS(QORTabulatedCylinder);

 public:
  QORGeometryType GetGeometryType() const override { return QORGeometryType::TabulatedCylinder; }

 private:
  friend class QORKernelAccess;
  using QORSurface::QORSurface;
};
