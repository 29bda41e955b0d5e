// The intersection of two surfaces within their limits: computes the curves where they meet and iterates over them.

#include "Host/Kernel/QORIPGMIntersectionSurSur.h"

#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelGuard.h"

namespace {

/// A bare face on the surface within its limits.
TopoDS_Shape FaceOn(const QORSurface* surface, double resolution) {
  const QORSurLimits limits = surface->GetLimits();
  // The intersection works on bounded faces, so the limits set here are what keeps the curves
  // within both surfaces.
  BRepBuilderAPI_MakeFace maker(QORKernelAccess::DataOf(surface).surface, limits.uMin, limits.uMax, limits.vMin,
                                limits.vMax, resolution);
  if (!maker.IsDone()) QORThrowKernelError(__FILE__, __LINE__, "KernelFailure", {QORUnicodeString("intersection")});
  return maker.Face();
}

}  // namespace

// The whole intersection is computed here, and the other methods just step through the stored
// curves. A failure therefore shows at creation and not during the iteration.
QORIPGMIntersectionSurSur::QORIPGMIntersectionSurSur(QORGeoFactory* factory, QORSoftwareConfiguration*,
                                                     QORSurface* first, QORSurface* second, int) {
  if (!factory) QORThrowNullHandle("QORGeoFactory");
  if (!first || !second) QORThrowNullHandle("QORSurface");
  const double resolution = factory->GetTolerance().GetResolution();
  QORKernelGuard([&] {
    // The last argument holds back the computation, so that the options below are in place before
    // Build runs.
    BRepAlgoAPI_Section section(FaceOn(first, resolution), FaceOn(second, resolution), Standard_False);
    section.SetRunParallel(false);
    // Asks for approximated curves in place of the point-by-point ones the section would otherwise
    // build.
    section.Approximation(Standard_True);
    section.Build();
    if (!section.IsDone() || section.HasErrors())
      QORThrowKernelError(__FILE__, __LINE__, "KernelFailure", {QORUnicodeString("intersection")});
    // Each section edge becomes one curve, so a meeting split into two edges gives two. Surfaces
    // that do not meet give no edges and an empty list, which is not an error.
    for (TopExp_Explorer explorer(section.Shape(), TopAbs_EDGE); explorer.More(); explorer.Next()) {
      double start = 0, end = 0;
      const Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(explorer.Current()), start, end);
      // An edge may carry no 3D curve, and such an edge is left out.
      if (!curve.IsNull()) curves_.push_back(QORKernelAccess::CurveOf(factory, curve, start, end));
    }
  });
}

// Returns to the first curve; 0 means that there is none to read.
int QORIPGMIntersectionSurSur::BeginningCurve() {
  current_ = 0;
  return curves_.empty() ? 0 : 1;
}

int QORIPGMIntersectionSurSur::NextCurve() {
  // The index stops at the number of curves. With two curves, BeginningCurve returns 1 at index 0,
  // the next call returns 1 at index 1, and further calls stay at 2 and return 0.
  if (current_ < GetNumberOfCurves()) ++current_;
  return current_ < GetNumberOfCurves() ? 1 : 0;
}

QORCurve_var QORIPGMIntersectionSurSur::GetCurve() const {
  // Outside the list, as after the last NextCurve, the caller gets an empty handle.
  return current_ >= 0 && current_ < GetNumberOfCurves() ? curves_[current_] : QORCurve_var();
}

std::unique_ptr<QORIPGMIntersectionSurSur> QORPGMCreateIntersection(QORGeoFactory* factory,
                                                                    QORSoftwareConfiguration* configuration,
                                                                    QORSurface* first, QORSurface* second, int skill) {
  return std::make_unique<QORIPGMIntersectionSurSur>(factory, configuration, first, second, skill);
}
