/*
 * Sweeps a profile body along a direction, from one offset to another, and wraps what Open CASCADE
 * builds as a host body. Compute() refuses an empty profile or a zero length, places the profile
 * at the start offset, sweeps it by the signed length and reports the history to the journal, if
 * there is one.
 */
#include "Host/Kernel/QORTopPrismOperator.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakePrism.hxx>

#include <chrono>
#include <cmath>

#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelConvert.h"
#include "Host/Kernel/src/QORTopSweep.h"

QORTopPrismOperator::QORTopPrismOperator(QORGeoFactory* factory, QORTopData* topData, QORBody* profile,
                                         const QORMathDirection& direction, double startOffset, double endOffset)
    : QORTopOperator(factory, topData),
      profile_(profile),
      direction_(direction),
      startOffset_(startOffset),
      endOffset_(endOffset) {}

QORBody_var QORTopPrismOperator::Compute() {
  const auto start = std::chrono::steady_clock::now();
  if (!profile_ || profile_->GetNbCells(1) == 0) QORThrowKernelError(__FILE__, __LINE__, "PrismNoProfile");
  // Signed: offsets 10 and 4 give -6, so the profile is placed at 10 and swept back against the
  // direction to 4.
  const double length = endOffset_ - startOffset_;
  if (std::abs(length) <= factory_->GetTolerance().GetResolution())
    QORThrowKernelError(__FILE__, __LINE__, "PrismLengthZero");
  gp_Trsf placement;
  placement.SetTranslation(QORToVec(startOffset_ * direction_.Vector()));
  const QORSweepStart sweep = QORStartSweep(profile_.Get(), placement);
  BRepPrimAPI_MakePrism prism(QORSweptPart(sweep.shape), QORToVec(length * direction_.Vector()), true);
  // A sweep can be done and still give a bad shape, so the analyzer's verdict counts as well.
  if (!prism.IsDone() || prism.Shape().IsNull() || !BRepCheck_Analyzer(prism.Shape()).IsValid())
    QORThrowKernelError(__FILE__, __LINE__, "PrismFailed");
  // Splits the timing: building and checking the shape count as compute, making the body and
  // reporting its history as wrap.
  const auto computed = std::chrono::steady_clock::now();

  QORBody_var body = QORKernelAccess::BodyOf(factory_.Get(), prism.Shape());
  QORHistory history;
  // Generated() gives what the sweep raises from a shape, such as a side face from an edge. The
  // end images are added by hand; without them the caps would be reported as created from nothing.
  history.generated = [&](const TopoDS_Shape& shape) {
    TopTools_ListOfShape images = prism.Generated(shape);
    // The caps: the bottom first.
    const TopoDS_Shape bottom = prism.FirstShape(shape), top = prism.LastShape(shape);
    if (!bottom.IsNull()) images.Append(bottom);
    if (!top.IsNull()) images.Append(top);
    return images;
  };
  // Each input pairs a profile cell with its placed shape, which is the one the prism was built
  // from and can answer for.
  QORReportHistory(topData_ ? topData_->GetJournal() : nullptr, sweep.inputs, body.Get(), history);
  computeSeconds_ = std::chrono::duration<double>(computed - start).count();
  wrapSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - computed).count();
  return body;
}

std::unique_ptr<QORTopPrismOperator> QORPGMCreateTopPrism(QORGeoFactory* factory, QORTopData* topData, QORBody* profile,
                                                          const QORMathDirection& direction, double startOffset,
                                                          double endOffset) {
  return std::make_unique<QORTopPrismOperator>(factory, topData, profile, direction, startOffset, endOffset);
}
