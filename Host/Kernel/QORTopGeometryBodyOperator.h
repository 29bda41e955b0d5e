#pragma once
// Bodies on bare geometry: a skin on a surface within parameter limits, a wire on curves (each within its
// own limits unless others are given), a vertex on a point. Every cell is created from nothing.

#include <memory>
#include <vector>

#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORSurface.h"
#include "Host/Kernel/QORTopOperator.h"

class QORTopGeometryBodyOperator : public QORTopOperator {
 public:
  QORTopGeometryBodyOperator(QORGeoFactory* factory, QORTopData* topData, QORSurface* surface,
                             const QORSurLimits& limits);
  /// `limits`, when given, holds a (start, end) pair per curve.
  QORTopGeometryBodyOperator(QORGeoFactory* factory, QORTopData* topData, const std::vector<QORCurve*>& curves,
                             const std::vector<std::pair<double, double>>* limits);
  QORTopGeometryBodyOperator(QORGeoFactory* factory, QORTopData* topData, QORPoint* point);

 protected:
  QORBody_var Compute() override;

 private:
  QORSurface_var surface_;
  QORSurLimits surfaceLimits_;
  std::vector<QORCurve_var> curves_;
  std::vector<std::pair<double, double>> curveLimits_;
  QORPoint_var point_;
};

std::unique_ptr<QORTopGeometryBodyOperator> QORPGMCreateTopSkin(QORGeoFactory* factory, QORTopData* topData,
                                                                QORSurface* surface, const QORSurLimits& limits);
/// A wire on `count` curves; `limits` may be null.
std::unique_ptr<QORTopGeometryBodyOperator> QORPGMCreateTopOldWire(QORGeoFactory* factory, QORTopData* topData,
                                                                   int count, QORCurve* const* curves,
                                                                   const std::pair<double, double>* limits = nullptr);
std::unique_ptr<QORTopGeometryBodyOperator> QORPGMCreateTopVertex(QORGeoFactory* factory, QORTopData* topData,
                                                                  QORPoint* point);
