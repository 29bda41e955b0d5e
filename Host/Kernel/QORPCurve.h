#pragma once
// A p-curve: a curve of a surface's parameter plane, the image of a curve of space that lies on the surface.
// It is parametrised as its curve of space is, so that the limits of an edge on the curve bound it too.

#include <memory>

#include "Host/Kernel/QORGeometry.h"
#include "Host/Kernel/QORSurface.h"
#include "Host/Math/QORMathPoint2D.h"
#include "Host/Math/QORMathTransformation2D.h"

class QORPCurveData;

class QORPCurve : public QORGeometry {
  QOR_CLASS(QORPCurve);

 public:
  ~QORPCurve() override;

  QORGeometryType GetGeometryType() const override { return QORGeometryType::PCurve; }
  /// The point of the parameter plane at the curve parameter.
  QORMathPoint2D Eval(double parameter) const;
  /// The smallest rectangle of surface parameters that holds the p-curve between two curve parameters.
  QORSurLimits GetSurLimits(double start, double end) const;
  /// A copy of the p-curve carried by the transformation of the parameter plane, its curve parameter left as
  /// it is, made in the same factory: 0 and the copy, or a non-zero code and no copy.
  int CreateMoved(const QORMathTransformation2D& transformation, QORHandle<QORPCurve>& moved) const;

  const QORPCurveData& Data() const { return *data_; }

 private:
  friend class QORCurve;
  QORPCurve(QORGeoFactory* factory, std::unique_ptr<QORPCurveData> data, std::int32_t tag);
  std::unique_ptr<QORPCurveData> data_;
};
using QORPCurve_var = QORHandle<QORPCurve>;
using QORListValQORPCurve_var = QORList<QORPCurve_var>;
