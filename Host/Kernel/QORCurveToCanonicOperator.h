#pragma once
// Recognises a curve, within limits, as a line or a circle when it is one to the factory's resolution,
// and gives that canonical curve (a new curve of the factory); curves that are already lines or circles
// give a copy of themselves.

#include <memory>

#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QORGeoFactory.h"

class QORSoftwareConfiguration;

class QORCurveToCanonicOperator {
 public:
  QORCurveToCanonicOperator(QORGeoFactory* factory, const QORCurve* curve, double start, double end);
  int Run();
  /// The canonical curve, or null when the curve is neither a line nor a circle.
  QORCurve_var GetCanonicCurve() const { return result_; }

 private:
  QORGeoFactory_var factory_;
  QORCurve_var curve_;
  double start_, end_;
  QORCurve_var result_;
};

std::unique_ptr<QORCurveToCanonicOperator> QORPGMCreateCurveToCanonic(QORGeoFactory* factory, const QORCurve* curve,
                                                                      const double limits[2],
                                                                      QORSoftwareConfiguration* configuration = nullptr,
                                                                      int mode = 0);
