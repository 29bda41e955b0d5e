// Projection of a point onto a surface: computes every foot of the normal through the point.

#include "Host/Kernel/QORProjectionOperator.h"

#include <GeomAPI_ProjectPointOnSurf.hxx>

#include <algorithm>

#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelConvert.h"
#include "Host/Kernel/src/QORKernelGuard.h"

// Finds the points of a surface where the distance to a given point is extremal and keeps them
// nearest first. Run must come before any reading of solutions: it fills `feet_`, and GetSolution
// then reads one entry by its position.
QORProjectionOperator::QORProjectionOperator(QORGeoFactory*, const QORPoint* point, const QORSurface* surface)
    : point_(const_cast<QORPoint*>(point)), surface_(const_cast<QORSurface*>(surface)) {}

int QORProjectionOperator::Run() {
  return QORKernelGuard([&]() -> int {
    if (!point_ || !surface_) QORThrowNullHandle(!point_ ? "QORPoint" : "QORSurface");
    // A second Run starts afresh instead of adding to the earlier feet.
    feet_.clear();
    const QORSurLimits limits = surface_->GetLimits();
    // The search is bounded to the surface's own parameter limits, so a foot on the extension of
    // the surface beyond them is not found.
    GeomAPI_ProjectPointOnSurf projection(QORToPnt(point_->GetMathPoint()),
                                          QORKernelAccess::DataOf(surface_.Get()).surface, limits.uMin, limits.uMax,
                                          limits.vMin, limits.vMax);
    // The kernel numbers its solutions from 1. With none, the list stays empty and Run still
    // returns 0.
    for (int index = 1; index <= projection.NbPoints(); ++index) {
      Foot foot{};
      projection.Parameters(index, foot.u, foot.v);
      foot.point = QORFromPnt(projection.Point(index));
      feet_.push_back(foot);
    }
    const QORMathPoint from = point_->GetMathPoint();
    // Squared distances give the same order without a root, and the stable sort keeps feet at
    // equal distance in the kernel's order.
    std::stable_sort(feet_.begin(), feet_.end(), [&](const Foot& a, const Foot& b) {
      return a.point.SquareDistanceTo(from) < b.point.SquareDistanceTo(from);
    });
    return 0;
  });
}

void QORProjectionOperator::GetSolution(int position, double& u, double& v, QORMathPoint& point) const {
  // Positions run from 1: with three feet, position 3 reads `feet_[2]`, while 0 and 4 are refused
  // before any output is written.
  if (position < 1 || position > GetNbSolutions())
    QORThrowOutOfRange("QORProjectionOperator", position, GetNbSolutions());
  const Foot& foot = feet_[position - 1];
  u = foot.u;
  v = foot.v;
  point = foot.point;
}

std::unique_ptr<QORProjectionOperator> QORPGMCreateProjection(QORGeoFactory* factory, QORSoftwareConfiguration*,
                                                              const QORPoint* point, const QORSurface* surface,
                                                              QORTopData*, int) {
  return std::make_unique<QORProjectionOperator>(factory, point, surface);
}
