// The affine support of curves: collects the curves within their limits and finds the point, line or plane that holds
// them all.

#include "Host/Kernel/QORCurveAffineSupportOperator.h"

#include <GProp_PEquation.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/src/QORKernelConvert.h"
#include "Host/Kernel/src/QORKernelGuard.h"

// Finds the lowest-dimensional point, line or plane that holds a set of curve pieces, by sampling
// points on them and fitting those points. The creation function fills the operator with each
// non-null curve over its own limits but does not run it, so Run has to be called before the
// dimension, line or plane mean anything. The fit uses one tolerance for all three shapes, taken
// from the factory when there is one.
QORCurveAffineSupportOperator::QORCurveAffineSupportOperator(double tolerance) : tolerance_(tolerance) {}

void QORCurveAffineSupportOperator::AddCurve(const QORCurve* curve, double start, double end) {
  // A null curve is dropped here, so Run can evaluate each piece without a check.
  if (curve) pieces_.push_back({QORCurve_var(const_cast<QORCurve*>(curve)), start, end});
}

int QORCurveAffineSupportOperator::Run() {
  return QORKernelGuard([&]() -> int {
    // Points along every curve stand for it: enough of them to see a circle leave a line or a plane.
    constexpr int kSamples = 17;
    std::vector<gp_Pnt> points;
    // Both ends are sampled, which gives 18 points a curve: limits 0 and 34 give the parameters 0,
    // 2, 4 and so on up to 34.
    for (const Piece& piece : pieces_)
      for (int step = 0; step <= kSamples; ++step)
        points.push_back(QORToPnt(piece.curve->Eval(piece.start + (piece.end - piece.start) * step / kSamples)));
    // With no curves there is nothing to fit, and the result is the same 3 that means no common
    // support.
    if (points.empty()) {
      dimension_ = 3;
      return 0;
    }
    // The kernel's array counts from 1 and the vector from 0, hence the shift by one in the copy.
    TColgp_Array1OfPnt array(1, static_cast<int>(points.size()));
    for (int index = 0; index < static_cast<int>(points.size()); ++index) array(index + 1) = points[index];
    GProp_PEquation equation(array, tolerance_);
    if (equation.IsPoint()) {
      dimension_ = 0;
    } else if (equation.IsLinear()) {
      // line_ is written for dimension 1 alone and plane_ for dimension 2 alone, so read the
      // dimension first.
      dimension_ = 1;
      const gp_Lin line = equation.Line();
      line_ = QORMathLine(QORFromPnt(line.Location()), QORMathDirection(QORFromDir(line.Direction())));
    } else if (equation.IsPlanar()) {
      dimension_ = 2;
      const gp_Ax3 position = equation.Plane().Position();
      plane_ = QORMathPlane(QORFromPnt(position.Location()), QORFromDir(position.XDirection()),
                            QORFromDir(position.YDirection()));
    } else {
      dimension_ = 3;
    }
    return 0;
  });
}

std::unique_ptr<QORCurveAffineSupportOperator> QORPGMCreateCurveAffineSupport(QORGeoFactory* factory,
                                                                              QORSoftwareConfiguration*,
                                                                              QORCurve* const* curves, int count, int) {
  // Without a factory the tolerance falls back to 1e-3.
  auto support =
      std::make_unique<QORCurveAffineSupportOperator>(factory ? factory->GetTolerance().GetResolution() : 1e-3);
  for (int index = 0; index < count; ++index) {
    if (!curves[index]) continue;
    double start = 0, end = 0;
    curves[index]->GetLimits(start, end);
    support->AddCurve(curves[index], start, end);
  }
  return support;
}
