#pragma once
// A straight curve: origin and direction; the parameter is the signed distance from the origin.

#include "Host/Kernel/QORCurve.h"
#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathLine.h"

class QORLine : public QORCurve {
  QOR_CLASS(QORLine);

 public:
  QORGeometryType GetGeometryType() const override { return QORGeometryType::Line; }
  QORMathPoint GetOrigin() const;
  QORMathDirection GetDirection() const;
  QORMathLine GetMathLine() const { return {GetOrigin(), GetDirection()}; }

 private:
  friend class QORKernelAccess;
  using QORCurve::QORCurve;
};
using QORLine_var = QORHandle<QORLine>;
