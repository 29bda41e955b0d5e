#pragma once
// A curve of space with its parameter limits: the geometry of an edge, or a bare curve of a factory.
// Its canonical kind (line, circle, spline) is its late class: a line is a QORLine, a circle a QORCircle.
// Parameters are those of the curve's own definition; limits may be set and restored.

#include <memory>

#include "Host/Kernel/QORGeometry.h"
#include "Host/Math/QORMathBox.h"
#include "Host/Math/QORMathPoint.h"
#include "Host/Math/QORMathVector.h"

class QORCurveData;
class QORPCurve;
class QORSurface;

/// A point of a curve's parameter line.
struct QORCrvParam {
  double value = 0;
};

class QORCurve : public QORGeometry {
  QOR_CLASS(QORCurve);

 public:
  ~QORCurve() override;

  QORGeometryType GetGeometryType() const override { return QORGeometryType::Spline; }

  /// The parameter limits of the curve (of its edge when it is an edge's geometry).
  void GetLimits(double& start, double& end) const;
  /// Sets the limits; they must lie inside the curve's own domain (periodic curves accept any).
  void SetLimits(double start, double end);
  /// 1 for a curve whose start and end points are one (a full circle).
  int IsClosed() const;
  int IsPeriodic() const;
  double GetPeriod() const;

  QORMathPoint Eval(double parameter) const;
  /// The point and the first derivative at `parameter`.
  void EvalUpToFirstDerivative(double parameter, QORMathPoint& point, QORMathVector& first) const;
  /// The point and the first two derivatives.
  void EvalUpToSecondDerivative(double parameter, QORMathPoint& point, QORMathVector& first,
                                QORMathVector& second) const;
  /// The curvature at `parameter` (1 / radius; 0 on a line).
  double EvalCurvature(double parameter) const;
  /// The length between two parameters, and between the limits.
  double GetLength(double start, double end) const;
  double GetLength() const;
  /// The parameter of the point of the curve nearest to `point`, within the limits.
  double GetParam(const QORMathPoint& point) const;
  QORMathBox GetBoundingBox() const override;
  /// The p-curves of the curve on the surface, in the kernel's order: one for a curve that lies on it, none
  /// for a curve that does not. They are made in the curve's factory.
  QORList<QORHandle<QORPCurve>> GetPCurves(const QORSurface& surface) const;

  const QORCurveData& Data() const { return *data_; }

 protected:
  friend class QORKernelAccess;
  QORCurve(QORGeoFactory* factory, std::unique_ptr<QORCurveData> data, std::int32_t tag);
  std::unique_ptr<QORCurveData> data_;
};
using QORCurve_var = QORHandle<QORCurve>;
