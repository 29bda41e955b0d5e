// The prism operator: sweeps a profile body along a direction between two lengths.

#include "Host/Kernel/QORTopPrismOperator.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <optional>

#include "Host/Kernel/QORKernelClock.h"
#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelConvert.h"
#include "Host/Kernel/src/QORTopSweep.h"

namespace {

/// Whether the prism is sound by its construction, so that it needs no analysis: it sweeps one planar face
/// known sound, and rises across its plane by more than the resolution. A flatter prism, a swept wire or a
/// face of unknown soundness is analysed.
bool ProvedSound(const QORBody* profile, const TopoDS_Shape& swept, const gp_Vec& sweep, double resolution) {
  if (!QORKernelAccess::DataOf(profile).knownSound) return false;
  TopExp_Explorer faces(swept, TopAbs_FACE);
  if (!faces.More()) return false;
  const TopoDS_Face& face = TopoDS::Face(faces.Current());
  faces.Next();
  if (faces.More()) return false;
  TopLoc_Location location;
  const auto plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face, location));
  if (plane.IsNull()) return false;
  const gp_Dir normal = plane->Axis().Direction().Transformed(location.Transformation());
  return std::abs(sweep.Dot(gp_Vec(normal))) > resolution;
}

/// Whether every face swept is planar and the sweep runs along its plane, so that the prism would be flat: the
/// kernel makes such a prism and finds it valid, but it holds no volume.
bool SweptAlongItsPlane(const TopoDS_Shape& swept, const gp_Vec& sweep, double resolution) {
  bool anyFace = false;
  for (TopExp_Explorer faces(swept, TopAbs_FACE); faces.More(); faces.Next()) {
    TopLoc_Location location;
    const auto plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(TopoDS::Face(faces.Current()), location));
    if (plane.IsNull()) return false;
    const gp_Dir normal = plane->Axis().Direction().Transformed(location.Transformation());
    if (std::abs(sweep.Dot(gp_Vec(normal))) > resolution) return false;
    anyFace = true;
  }
  return anyFace;
}

}  // namespace

QORTopPrismOperator::QORTopPrismOperator(QORGeoFactory* factory, QORTopData* topData, QORBody* profile,
                                         const QORMathDirection& direction, double startOffset, double endOffset)
    : QORTopOperator(factory, topData),
      profile_(profile),
      direction_(direction),
      startOffset_(startOffset),
      endOffset_(endOffset) {}

QORBody_var QORTopPrismOperator::Compute() {
  if (!profile_ || profile_->GetNbCells(1) == 0) QORThrowKernelError(__FILE__, __LINE__, "PrismNoProfile");
  const double length = endOffset_ - startOffset_;
  if (std::abs(length) <= factory_->GetTolerance().GetResolution())
    QORThrowKernelError(__FILE__, __LINE__, "PrismLengthZero");
  gp_Trsf placement;
  placement.SetTranslation(QORToVec(startOffset_ * direction_.Vector()));
  const QORSweepStart sweep = QORStartSweep(profile_.Get(), placement);
  const TopoDS_Shape swept = QORSweptPart(sweep.shape);
  const gp_Vec vector = QORToVec(length * direction_.Vector());
  const double resolution = factory_->GetTolerance().GetResolution();
  if (SweptAlongItsPlane(swept, vector, resolution)) QORThrowKernelError(__FILE__, __LINE__, "PrismFailed");
  std::optional<BRepPrimAPI_MakePrism> made;
  {
    const QORKernelClock::Part own(QORKernelClock::Work::Own);
    // Copied as it is swept, so that no cell of the prism is one of the profile's.
    made.emplace(swept, vector, true);
  }
  BRepPrimAPI_MakePrism& prism = *made;
  if (!prism.IsDone() || prism.Shape().IsNull()) QORThrowKernelError(__FILE__, __LINE__, "PrismFailed");
  if (!ProvedSound(profile_.Get(), swept, vector, resolution) && !BRepCheck_Analyzer(prism.Shape()).IsValid())
    QORThrowKernelError(__FILE__, __LINE__, "PrismFailed");
  QORHistory history;
  history.generated = [&](const TopoDS_Shape& shape) {
    TopTools_ListOfShape images = prism.Generated(shape);
    // The caps: the bottom first.
    const TopoDS_Shape bottom = prism.FirstShape(shape), top = prism.LastShape(shape);
    if (!bottom.IsNull()) images.Append(bottom);
    if (!top.IsNull()) images.Append(top);
    return images;
  };
  // Wrapping the result, mapping its history and freeing the sweep's working data follow one another.
  QORKernelClock::Part part(QORKernelClock::Work::Wrap);
  QORBody_var body = QORKernelAccess::BodyOf(factory_.Get(), prism.Shape());
  part.Then(QORKernelClock::Work::History);
  QORReportHistory(topData_ ? topData_->GetJournal() : nullptr, sweep.inputs, body.Get(), history);
  // Freeing the sweep's working data is the kernel's own work too, as it is for any caller of it.
  part.Then(QORKernelClock::Work::Own);
  made.reset();
  return body;
}

std::unique_ptr<QORTopPrismOperator> QORPGMCreateTopPrism(QORGeoFactory* factory, QORTopData* topData, QORBody* profile,
                                                          const QORMathDirection& direction, double startOffset,
                                                          double endOffset) {
  return std::make_unique<QORTopPrismOperator>(factory, topData, profile, direction, startOffset, endOffset);
}
