#pragma once
// The smallest affine space that holds a set of curves, each within its limits: a point, a line, a plane
// or space.

#include <memory>
#include <vector>

#include "Host/Kernel/QORCurve.h"
#include "Host/Math/QORMathLine.h"
#include "Host/Math/QORMathPlane.h"

class QORSoftwareConfiguration;

class QORCurveAffineSupportOperator {
 public:
  explicit QORCurveAffineSupportOperator(double tolerance);
  void AddCurve(const QORCurve* curve, double start, double end);
  int Run();
  /// 0 a point, 1 a line, 2 a plane, 3 space.
  int GetDimension() const { return dimension_; }
  QORMathLine GetLine() const { return line_; }
  QORMathPlane GetPlane() const { return plane_; }

 private:
  struct Piece {
    QORCurve_var curve;
    double start, end;
  };
  double tolerance_;
  std::vector<Piece> pieces_;
  int dimension_ = 3;
  QORMathLine line_;
  QORMathPlane plane_;
};

/// `curves` holds `count` curves, each taken within its own limits.
std::unique_ptr<QORCurveAffineSupportOperator> QORPGMCreateCurveAffineSupport(QORGeoFactory* factory,
                                                                              QORSoftwareConfiguration* configuration,
                                                                              QORCurve* const* curves, int count,
                                                                              int mode = 1);
