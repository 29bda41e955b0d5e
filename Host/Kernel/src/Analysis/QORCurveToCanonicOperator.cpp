// Recognition of a curve within limits as a line or a circle, to the factory's resolution.

#include "Host/Kernel/QORCurveToCanonicOperator.h"

#include <ElCLib.hxx>
#include <GC_MakeCircle.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>

#include <cmath>
#include <numbers>

#include "Host/Kernel/QORCircle.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelConvert.h"
#include "Host/Kernel/src/QORKernelGuard.h"

// Recognises a curve piece as a line or a circle and builds the matching canonical curve. Run
// tries the cheapest answer first: a curve that already is a line or circle is copied, then
// samples are tested against their chord, then against a circle through three of them. Each test
// uses the factory's resolution as the largest deviation allowed. A curve that fits neither leaves
// the result null and still returns 0, so callers must test the result and not the return code.
QORCurveToCanonicOperator::QORCurveToCanonicOperator(QORGeoFactory* factory, const QORCurve* curve, double start,
                                                     double end)
    : factory_(factory), curve_(const_cast<QORCurve*>(curve)), start_(start), end_(end) {}

int QORCurveToCanonicOperator::Run() {
  return QORKernelGuard([&]() -> int {
    if (!curve_ || !factory_) QORThrowNullHandle(!curve_ ? "QORCurve" : "QORGeoFactory");
    result_ = nullptr;
    const double resolution = factory_->GetTolerance().GetResolution();
    const Handle(Geom_Curve)& source = QORKernelAccess::DataOf(curve_.Get()).curve;
    // These kinds need no fitting. The geometry is copied, so the new curve does not share it with
    // the source.
    if (source->IsKind(STANDARD_TYPE(Geom_Line)) || source->IsKind(STANDARD_TYPE(Geom_Circle))) {
      result_ = QORKernelAccess::CurveOf(factory_.Get(), Handle(Geom_Curve)::DownCast(source->Copy()), start_, end_);
      return 0;
    }
    constexpr int kSamples = 16;
    std::vector<QORMathPoint> points;
    // Sixteen steps give 17 points, which puts the middle sample at index 8.
    for (int step = 0; step <= kSamples; ++step)
      points.push_back(curve_->Eval(start_ + (end_ - start_) * step / kSamples));
    const QORMathPoint first = points.front(), middle = points[kSamples / 2], last = points.back();
    // Straight: every sample on the chord.
    const QORMathVector chord = last - first;
    // A closed curve has almost no chord, and dividing by its length would be meaningless, so it
    // goes straight to the circle test.
    if (chord.Norm() > resolution) {
      bool straight = true;
      // The cross product divided by the chord length is the distance to the chord's line: for a
      // chord (10, 0, 0) and a sample at (5, 0.5, 0) from the first, 5 / 10 = 0.5.
      for (const QORMathPoint& point : points)
        straight = straight && ((point - first) ^ chord).Norm() / chord.Norm() <= resolution;
      if (straight) {
        result_ = factory_->CreateLine(first, last);
        return 0;
      }
    }
    // Round: every sample on the circle through the first, middle and last samples (or through three
    // quarter points when the curve closes).
    const QORMathPoint a = first, b = points[kSamples / 3], c = points[2 * kSamples / 3];
    GC_MakeCircle circle(QORToPnt(a), QORToPnt(first.DistanceTo(last) > resolution ? middle : b),
                         QORToPnt(first.DistanceTo(last) > resolution ? last : c));
    // Three points that define no circle mean the curve is not recognised, which is not an error.
    if (!circle.IsDone()) return 0;
    const Handle(Geom_Circle) round = circle.Value();
    const QORMathPoint centre = QORFromPnt(round->Location());
    // Three points lie on a circle whatever the curve is, so each sample has to be checked against
    // the radius.
    for (const QORMathPoint& point : points)
      if (std::abs(point.DistanceTo(centre) - round->Radius()) > resolution) return 0;
    // The arc runs from the first sample through the others: its angles follow the circle's parameter.
    double from = ElCLib::Parameter(round->Circ(), QORToPnt(first));
    double to = ElCLib::Parameter(round->Circ(), QORToPnt(last));
    const double through = ElCLib::Parameter(round->Circ(), QORToPnt(middle));
    // Shifts an angle by whole turns into the range from low up to, but not including, low plus a
    // full turn, so that angles can be compared along the direction of travel.
    auto within = [](double value, double low) {
      while (value < low) value += 2 * std::numbers::pi;
      while (value >= low + 2 * std::numbers::pi) value -= 2 * std::numbers::pi;
      return value;
    };
    if (first.DistanceTo(last) <= resolution) {
      to = from + 2 * std::numbers::pi;
    } else if (within(through, from) > within(to, from)) {
      // The arc runs the other way round: reverse the circle's axis.
      round->Reverse();
      // Reversing the axis changes the parameter of points on the circle, so both angles are read
      // again.
      from = ElCLib::Parameter(round->Circ(), QORToPnt(first));
      to = ElCLib::Parameter(round->Circ(), QORToPnt(last));
    }
    to = within(to, from);
    // For a closed curve with from at 0, to was set to 2π and within folded it back to 0; this
    // step restores the full turn.
    if (to <= from) to += 2 * std::numbers::pi;
    result_ = QORKernelAccess::CurveOf(factory_.Get(), round, from, to);
    return 0;
  });
}

std::unique_ptr<QORCurveToCanonicOperator> QORPGMCreateCurveToCanonic(QORGeoFactory* factory, const QORCurve* curve,
                                                                      const double limits[2], QORSoftwareConfiguration*,
                                                                      int) {
  double start = 0, end = 0;
  if (curve) curve->GetLimits(start, end);
  // Limits given by the caller replace the curve's own. A null curve is accepted here and raises
  // its error in Run.
  if (limits) {
    start = limits[0];
    end = limits[1];
  }
  return std::make_unique<QORCurveToCanonicOperator>(factory, curve, start, end);
}
