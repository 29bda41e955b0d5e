#pragma once
// A surface of space with its parameter limits: the geometry of a face, or a bare surface of a factory.
// Its canonical kind is its late class (QORPlane, QORCylinder, QORCone, QORSphere, QORTorus); other kinds
// answer their type through GetGeometryType only.

#include <memory>

#include "Host/Kernel/QORGeometry.h"
#include "Host/Math/QORMathBox.h"
#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathPoint.h"
#include "Host/Math/QORMathVector.h"

class QORSurfaceData;

/// A rectangle of surface parameters.
struct QORSurLimits {
  double uMin = 0, uMax = 0, vMin = 0, vMax = 0;
  void GetMiddle(double& u, double& v) const {
    u = 0.5 * (uMin + uMax);
    v = 0.5 * (vMin + vMax);
  }
};

/// A point of a surface's parameter plane.
struct QORSurParam {
  double u = 0, v = 0;
};

class QORSurface : public QORGeometry {
  QOR_CLASS(QORSurface);

 public:
  ~QORSurface() override;

  QORGeometryType GetGeometryType() const override;

  /// The parameter limits (those of the face when it is a face's geometry; infinite surfaces are
  /// bounded by the factory's model size).
  QORSurLimits GetLimits() const;
  void SetLimits(const QORSurLimits& limits);
  int IsUPeriodic() const;
  int IsVPeriodic() const;

  QORMathPoint Eval(double u, double v) const;
  /// The point and the two first derivatives.
  void EvalFirstDerivatives(double u, double v, QORMathPoint& point, QORMathVector& du, QORMathVector& dv) const;
  /// The unit normal, du x dv normalised; at a pole, the limit of the neighbouring normals.
  QORMathDirection EvalNormal(double u, double v) const;
  /// The parameters of the point of the surface nearest to `point`.
  void GetParam(const QORMathPoint& point, double& u, double& v) const;
  QORMathBox GetBoundingBox() const override;
  /// The widest limits the geometry allows: its own bounds, cut at the model size where it is infinite.
  QORSurLimits GetMaxLimits() const;
  /// A new surface of the factory on the geometry this one is built on, within its maximal limits: changing
  /// its limits leaves this one, and the face it may bound, alone.
  QORHandle<QORSurface> GetUnderlyingSurface() const;
  /// 1 when the two are one surface of space: the same geometry, or each passing through points spread over
  /// the other's limits within the factory's resolution.
  int IsSameSurface(const QORSurface& other) const;

  const QORSurfaceData& Data() const { return *data_; }

 protected:
  friend class QORKernelAccess;
  QORSurface(QORGeoFactory* factory, std::unique_ptr<QORSurfaceData> data, std::int32_t tag);
  std::unique_ptr<QORSurfaceData> data_;
};
using QORSurface_var = QORHandle<QORSurface>;
