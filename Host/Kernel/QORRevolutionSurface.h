#pragma once
// A surface swept by a curve turning about an axis; answered by kind only.

#include "Host/Kernel/QORSurface.h"

class QORRevolutionSurface : public QORSurface {
  QOR_CLASS(QORRevolutionSurface);

 public:
  QORGeometryType GetGeometryType() const override { return QORGeometryType::RevolutionSurface; }

 private:
  friend class QORKernelAccess;
  using QORSurface::QORSurface;
};
