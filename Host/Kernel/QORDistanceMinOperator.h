#pragma once
// The least distance between a point and a curve or a surface (optionally within a face), or between
// two cells or bodies, with the nearest points and, on a curve or surface, the foot's parameters.

#include <memory>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORSurface.h"

class QORSoftwareConfiguration;

class QORDistanceMinOperator {
 public:
  QORDistanceMinOperator(QORGeoFactory* factory, const QORGeometry* first, const QORGeometry* second);
  /// Keeps the foot on a surface inside this face.
  void SetDomain(const QORFace* face) { face_ = QORFace_var(const_cast<QORFace*>(face)); }
  /// Computes; 0 on success. A pair of objects that has no distance throws a host error.
  int Run();

  double GetDistance() const { return distance_; }
  /// The nearest point on the first object and on the second.
  void GetPoints(QORMathPoint& onFirst, QORMathPoint& onSecond) const {
    onFirst = onFirst_;
    onSecond = onSecond_;
  }
  /// The dimension of the cell of the second object that carries its nearest point: 2 inside a face or on
  /// a surface, 1 on an edge or a curve, 0 on a vertex or a point; -1 before Run.
  short GetSecondSupportDimension() const { return secondSupport_; }
  /// The foot's parameter on a curve, and on a surface.
  double GetParam() const { return u_; }
  void GetParams(double& u, double& v) const {
    u = u_;
    v = v_;
  }

 private:
  QORGeoFactory_var factory_;
  QORGeometry_var first_;
  QORGeometry_var second_;
  QORFace_var face_;
  double distance_ = 0;
  QORMathPoint onFirst_, onSecond_;
  double u_ = 0, v_ = 0;
  short secondSupport_ = -1;
};

/// Point to curve; `skill` is kept for callers (0: the exact distance).
std::unique_ptr<QORDistanceMinOperator> QORRZLCreateDistanceMin(QORGeoFactory* factory,
                                                                QORSoftwareConfiguration* configuration,
                                                                const QORPoint* point, const QORCurve* curve,
                                                                int skill = 0);
/// Point to surface; `withLimits` keeps the foot inside the surface's limits.
std::unique_ptr<QORDistanceMinOperator> QORRZLCreateDistanceMin(QORGeoFactory* factory,
                                                                QORSoftwareConfiguration* configuration,
                                                                const QORPoint* point, const QORSurface* surface,
                                                                bool withLimits, int skill = 0);
/// Between two cells or bodies (a vertex and a face, two edges ...).
std::unique_ptr<QORDistanceMinOperator> QORPGMCreateDistanceMinTopo(QORGeoFactory* factory, const QORGeometry* first,
                                                                    const QORGeometry* second, int skill = 1);
