// The revolution operator: turns a profile body about an axis between two angles.

#include "Host/Kernel/QORTopRevolOperator.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <gp_Ax1.hxx>

#include <cmath>
#include <numbers>
#include <optional>

#include "Host/Kernel/QORKernelClock.h"
#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelConvert.h"
#include "Host/Kernel/src/QORTopSweep.h"

QORTopRevolOperator::QORTopRevolOperator(QORGeoFactory* factory, QORTopData* topData, QORBody* profile,
                                         const QORMathLine& axis, double startAngle, double endAngle)
    : QORTopOperator(factory, topData), profile_(profile), axis_(axis), startAngle_(startAngle), endAngle_(endAngle) {}

QORBody_var QORTopRevolOperator::Compute() {
  if (!profile_ || profile_->GetNbCells(1) == 0) QORThrowKernelError(__FILE__, __LINE__, "RevolNoProfile");
  double angle = endAngle_ - startAngle_;
  if (std::abs(angle) <= 1e-9) QORThrowKernelError(__FILE__, __LINE__, "RevolAngleZero");
  if (std::abs(angle) > 2 * std::numbers::pi) angle = std::copysign(2 * std::numbers::pi, angle);
  const gp_Ax1 axis(QORToPnt(axis_.GetOrigin()), QORToDir(axis_.GetDirection()));
  gp_Trsf placement;
  placement.SetRotation(axis, startAngle_);
  const QORSweepStart sweep = QORStartSweep(profile_.Get(), placement);
  const TopoDS_Shape swept = QORSweptPart(sweep.shape);
  std::optional<BRepPrimAPI_MakeRevol> made;
  {
    const QORKernelClock::Part own(QORKernelClock::Work::Own);
    // Copied as it is turned, so that no cell of the revolution is one of the profile's.
    made.emplace(swept, axis, angle, true);
  }
  BRepPrimAPI_MakeRevol& revol = *made;
  if (!revol.IsDone() || revol.Shape().IsNull()) QORThrowKernelError(__FILE__, __LINE__, "RevolFailed");
  const bool sound = [&] {
    // Only the analysis of the whole result tells a profile that crosses the axis, so any caller of the
    // kernel's revolution runs it too: it is the kernel's own work.
    const QORKernelClock::Part own(QORKernelClock::Work::Own);
    return BRepCheck_Analyzer(revol.Shape()).IsValid();
  }();
  if (!sound) QORThrowKernelError(__FILE__, __LINE__, "RevolCrossesAxis");
  QORHistory history;
  history.generated = [&](const TopoDS_Shape& shape) {
    TopTools_ListOfShape images = revol.Generated(shape);
    const TopoDS_Shape first = revol.FirstShape(shape), last = revol.LastShape(shape);
    if (!first.IsNull()) images.Append(first);
    if (!last.IsNull()) images.Append(last);
    return images;
  };
  // Wrapping the result, mapping its history and freeing the sweep's working data follow one another.
  QORKernelClock::Part part(QORKernelClock::Work::Wrap);
  QORBody_var body = QORKernelAccess::BodyOf(factory_.Get(), revol.Shape());
  part.Then(QORKernelClock::Work::History);
  QORReportHistory(topData_ ? topData_->GetJournal() : nullptr, sweep.inputs, body.Get(), history);
  // Freeing the sweep's working data is the kernel's own work too, as it is for any caller of it.
  part.Then(QORKernelClock::Work::Own);
  made.reset();
  return body;
}

std::unique_ptr<QORTopRevolOperator> QORPGMCreateTopRevol(QORGeoFactory* factory, QORTopData* topData, QORBody* profile,
                                                          const QORMathLine& axis, double startAngle, double endAngle) {
  return std::make_unique<QORTopRevolOperator>(factory, topData, profile, axis, startAngle, endAngle);
}
