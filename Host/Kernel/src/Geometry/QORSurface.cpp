// Surfaces: evaluation, normals and derivatives, limits, parameters, and the canonical data of planes, cylinders,
// cones, spheres and tori.

#include "Host/Kernel/QORSurface.h"
#include "Host/Runtime/QORMetaClass.h"

#include <algorithm>

#include <BndLib_AddSurface.hxx>
#include <Bnd_Box.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>

#include "Host/Kernel/QORCone.h"
#include "Host/Kernel/QORCylinder.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORRevolutionSurface.h"
#include "Host/Kernel/QORSphere.h"
#include "Host/Kernel/QORTabulatedCylinder.h"
#include "Host/Kernel/QORTorus.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelConvert.h"
#include "Host/Kernel/src/QORKernelGuard.h"

// Answers geometric questions about a surface by passing them to the Open CASCADE surface held in
// the object's data and converting the results to QOR types. The limits are kept beside that
// surface: point and derivative evaluation ignores them, while the bounding box, the normal at a
// pole, the fallback parameters and the sameness test depend on them. The elementary kinds read
// their canonical data by casting the held surface down to their own kernel class, so an object's
// class and the surface it holds must agree.
QOR_REGISTER(QORSurface).Base("QORGeometry");
QOR_REGISTER(QORPlane).Base("QORSurface");
QOR_REGISTER(QORCylinder).Base("QORSurface");
QOR_REGISTER(QORCone).Base("QORSurface");
QOR_REGISTER(QORSphere).Base("QORSurface");
QOR_REGISTER(QORTorus).Base("QORSurface");
QOR_REGISTER(QORRevolutionSurface).Base("QORSurface");
QOR_REGISTER(QORTabulatedCylinder).Base("QORSurface");

// Takes over the data. The methods dereference it without a check, so it must not be null.
QORSurface::QORSurface(QORGeoFactory* factory, std::unique_ptr<QORSurfaceData> data, std::int32_t tag)
    : QORGeometry(factory, tag), data_(std::move(data)) {}

QORSurface::~QORSurface() = default;

QORGeometryType QORSurface::GetGeometryType() const {
  return QORKernelGuard([&]() -> QORGeometryType {
    const Handle(Geom_Surface)& surface = data_->surface;
    // IsKind also accepts derived kernel classes. Whatever is neither of the two swept kinds is
    // reported as a spline surface.
    if (surface->IsKind(STANDARD_TYPE(Geom_SurfaceOfRevolution))) return QORGeometryType::RevolutionSurface;
    if (surface->IsKind(STANDARD_TYPE(Geom_SurfaceOfLinearExtrusion))) return QORGeometryType::TabulatedCylinder;
    return QORGeometryType::SplineSurface;
  });
}

QORSurLimits QORSurface::GetLimits() const {
  return QORKernelGuard([&]() -> QORSurLimits { return data_->Limits(); });
}
void QORSurface::SetLimits(const QORSurLimits& limits) {
  QORKernelGuard([&] { data_->SetLimits(limits); });
}
int QORSurface::IsUPeriodic() const {
  return QORKernelGuard([&]() -> int { return data_->surface->IsUPeriodic() ? 1 : 0; });
}
int QORSurface::IsVPeriodic() const {
  return QORKernelGuard([&]() -> int { return data_->surface->IsVPeriodic() ? 1 : 0; });
}

QORMathPoint QORSurface::Eval(double u, double v) const {
  return QORKernelGuard([&]() -> QORMathPoint { return QORFromPnt(data_->surface->Value(u, v)); });
}

void QORSurface::EvalFirstDerivatives(double u, double v, QORMathPoint& point, QORMathVector& du,
                                      QORMathVector& dv) const {
  // The kernel writes to locals first, so the caller's outputs stay untouched if D1 throws. The
  // derivatives are not normalized: on a cylinder of radius 5, du has length 5.
  QORKernelGuard([&] {
    gp_Pnt p;
    gp_Vec d1u, d1v;
    data_->surface->D1(u, v, p, d1u, d1v);
    point = QORFromPnt(p);
    du = QORFromVec(d1u);
    dv = QORFromVec(d1v);
  });
}

QORMathDirection QORSurface::EvalNormal(double u, double v) const {
  return QORKernelGuard([&]() -> QORMathDirection {
    GeomLProp_SLProps properties(data_->surface, u, v, 1, 1e-9);
    if (properties.IsNormalDefined()) return QORMathDirection(QORFromDir(properties.Normal()));
    // At a pole the normal is the limit of the normals nearby, taken a little way inside the limits.
    const QORSurLimits& limits = data_->Limits();
    // The step grows with the v range. For a sphere with v from -pi/2 to pi/2 it is about 4.1e-6:
    // at vMax the sample is taken just below the pole, while at vMin stepping down would leave the
    // limits, so it is taken just above.
    const double step = 1e-6 * (1 + std::abs(limits.vMax - limits.vMin));
    const double inside = v - step >= limits.vMin ? v - step : v + step;
    GeomLProp_SLProps near(data_->surface, u, inside, 1, 1e-9);
    // If the nearby point has no normal either, the Z direction is returned, so a caller cannot
    // tell this fallback from a real normal.
    return near.IsNormalDefined() ? QORMathDirection(QORFromDir(near.Normal())) : QORMathDirection(0, 0, 1);
  });
}

void QORSurface::GetParam(const QORMathPoint& point, double& u, double& v) const {
  QORKernelGuard([&] {
    // The projection runs on the whole kernel surface, not on the part within the limits, so u and
    // v may fall outside them. A point off the surface gets the parameters of its nearest foot;
    // QORFace::IsPointInside therefore evaluates them again and compares the distance.
    GeomAPI_ProjectPointOnSurf projection(QORToPnt(point), data_->surface);
    if (projection.NbPoints() > 0) {
      projection.LowerDistanceParameters(u, v);
    } else {
      // LowerDistanceParameters throws when there is no solution. The middle of the limits stands
      // in, with no sign to the caller that the projection failed.
      data_->Limits().GetMiddle(u, v);
    }
  });
}

QORMathBox QORSurface::GetBoundingBox() const {
  return QORKernelGuard([&]() -> QORMathBox {
    Bnd_Box box;
    const QORSurLimits& l = data_->Limits();
    // The adaptor is cut to the limits, since an unbounded surface such as a plane would otherwise
    // give an infinite box.
    BndLib_AddSurface::Add(GeomAdaptor_Surface(data_->surface, l.uMin, l.uMax, l.vMin, l.vMax), 0.0, box);
    // Get throws on a void box, so this test has to come first.
    if (box.IsVoid()) return {};
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    return QORMathBox(QORMathPoint(x0, y0, z0), QORMathPoint(x1, y1, z1));
  });
}

QORSurLimits QORSurface::GetMaxLimits() const {
  return QORKernelGuard([&]() -> QORSurLimits {
    QORSurLimits limits;
    data_->surface->Bounds(limits.uMin, limits.uMax, limits.vMin, limits.vMax);
    // Open CASCADE reports an unbounded direction as plus or minus 2e100. Clamping turns that into
    // plus or minus QORModelSize, and a bound already inside that range is kept.
    const auto cut = [](double& value) { value = std::clamp(value, -QORModelSize, QORModelSize); };
    cut(limits.uMin);
    cut(limits.uMax);
    cut(limits.vMin);
    cut(limits.vMax);
    return limits;
  });
}

QORSurface_var QORSurface::GetUnderlyingSurface() const {
  return QORKernelGuard(
      [&]() -> QORSurface_var { return QORKernelAccess::SurfaceOf(GetFactory(), data_->surface, GetMaxLimits()); });
}

namespace {

/// Every point of a 5 x 5 grid over the first surface's limits lies on the second within the resolution.
bool SurfaceLiesOn(const QORSurface& first, const QORSurface& second, double resolution) {
  constexpr int kSteps = 4;
  const QORSurLimits limits = first.GetLimits();
  // Only the first surface's limits count here. Two separate patches of one plane therefore lie on
  // each other.
  const Handle(Geom_Surface)& onto = QORKernelAccess::DataOf(&second).surface;
  for (int i = 0; i <= kSteps; ++i)
    for (int j = 0; j <= kSteps; ++j) {
      // The product is formed before the division, which keeps the arithmetic in double: from 0 to
      // 10, i = 1 gives 10 * 1 / 4 = 2.5, whereas i / kSteps on its own would be integer division
      // and give 0.
      const double u = limits.uMin + (limits.uMax - limits.uMin) * i / kSteps;
      const double v = limits.vMin + (limits.vMax - limits.vMin) * j / kSteps;
      GeomAPI_ProjectPointOnSurf projection(QORToPnt(first.Eval(u, v)), onto);
      // LowerDistance throws without a solution, so the count is tested first; a point with no
      // projection counts as not lying on the surface.
      if (projection.NbPoints() == 0 || projection.LowerDistance() > resolution) return false;
    }
  return true;
}

}  // namespace

int QORSurface::IsSameSurface(const QORSurface& other) const {
  return QORKernelGuard([&]() -> int {
    if (data_->surface == other.data_->surface) return 1;
    const QORGeoFactory* factory = GetFactory();
    const double resolution = factory ? factory->GetTolerance().GetResolution() : 1e-3;
    // Both directions are needed: a tiny patch of a sphere can lie within the resolution of its
    // tangent plane, while a large patch of that plane leaves the sphere.
    return SurfaceLiesOn(*this, other, resolution) && SurfaceLiesOn(other, *this, resolution) ? 1 : 0;
  });
}

QORMathPlane QORPlane::GetMathPlane() const {
  return QORKernelGuard([&]() -> QORMathPlane {
    const gp_Ax3 position = Handle(Geom_Plane)::DownCast(data_->surface)->Position();
    return QORMathPlane(QORFromPnt(position.Location()), QORFromDir(position.XDirection()),
                        QORFromDir(position.YDirection()));
  });
}

namespace {
/// The local coordinate system of an elementary surface of the given kind.
template <class Kind>
const gp_Ax3 LocalFrameOf(const Handle(Geom_Surface) & surface) {
  // DownCast yields a null handle when the surface is not of this kind, so callers must name the
  // class really held. The frame is returned by value and does not depend on the temporary handle.
  return Handle(Kind)::DownCast(surface)->Position();
}
/// That coordinate system as an axis system: origin, first, second and third directions.
template <class Kind>
QORMathAxis AxisSystemOf(const Handle(Geom_Surface) & surface) {
  const gp_Ax3 position = LocalFrameOf<Kind>(surface);
  return {QORFromPnt(position.Location()), QORFromDir(position.XDirection()), QORFromDir(position.YDirection()),
          QORFromDir(position.Direction())};
}
}  // namespace

QORMathAxis QORCylinder::GetAxis() const {
  return QORKernelGuard([&]() -> QORMathAxis { return AxisSystemOf<Geom_CylindricalSurface>(data_->surface); });
}
QORMathAxis QORCone::GetAxis() const {
  return QORKernelGuard([&]() -> QORMathAxis { return AxisSystemOf<Geom_ConicalSurface>(data_->surface); });
}
QORMathAxis QORSphere::GetAxis() const {
  return QORKernelGuard([&]() -> QORMathAxis { return AxisSystemOf<Geom_SphericalSurface>(data_->surface); });
}

// This is the origin of the cylinder's frame, where v = 0, whatever the limits are: with v from 5
// to 15 the patch starts 5 along the axis from it.
QORMathPoint QORCylinder::GetAxisOrigin() const {
  return QORKernelGuard(
      [&]() -> QORMathPoint { return QORFromPnt(LocalFrameOf<Geom_CylindricalSurface>(data_->surface).Location()); });
}
QORMathDirection QORCylinder::GetAxisDirection() const {
  return QORKernelGuard([&]() -> QORMathDirection {
    return QORMathDirection(QORFromDir(LocalFrameOf<Geom_CylindricalSurface>(data_->surface).Direction()));
  });
}
double QORCylinder::GetRadius() const {
  return QORKernelGuard(
      [&]() -> double { return Handle(Geom_CylindricalSurface)::DownCast(data_->surface)->Radius(); });
}

QORMathPoint QORCone::GetAxisOrigin() const {
  return QORKernelGuard(
      [&]() -> QORMathPoint { return QORFromPnt(LocalFrameOf<Geom_ConicalSurface>(data_->surface).Location()); });
}
QORMathDirection QORCone::GetAxisDirection() const {
  return QORKernelGuard([&]() -> QORMathDirection {
    return QORMathDirection(QORFromDir(LocalFrameOf<Geom_ConicalSurface>(data_->surface).Direction()));
  });
}
// A cone's radius varies along its axis; this is the one at v = 0, in the plane through the axis
// origin. With radius 10 and a half angle of 30 degrees, v = 4 gives 10 + 4 * sin 30 = 12.
double QORCone::GetRadius() const {
  return QORKernelGuard([&]() -> double { return Handle(Geom_ConicalSurface)::DownCast(data_->surface)->RefRadius(); });
}
// The angle is in radians.
double QORCone::GetHalfAngle() const {
  return QORKernelGuard([&]() -> double { return Handle(Geom_ConicalSurface)::DownCast(data_->surface)->SemiAngle(); });
}
// The apex follows from radius and angle: with 10 and 30 degrees it lies 10 / tan 30, about 17.3,
// behind the axis origin. It need not be within the limits.
QORMathPoint QORCone::GetApex() const {
  return QORKernelGuard(
      [&]() -> QORMathPoint { return QORFromPnt(Handle(Geom_ConicalSurface)::DownCast(data_->surface)->Apex()); });
}

QORMathPoint QORSphere::GetCenter() const {
  return QORKernelGuard(
      [&]() -> QORMathPoint { return QORFromPnt(LocalFrameOf<Geom_SphericalSurface>(data_->surface).Location()); });
}
double QORSphere::GetRadius() const {
  return QORKernelGuard([&]() -> double { return Handle(Geom_SphericalSurface)::DownCast(data_->surface)->Radius(); });
}

QORMathPoint QORTorus::GetCenter() const {
  return QORKernelGuard(
      [&]() -> QORMathPoint { return QORFromPnt(LocalFrameOf<Geom_ToroidalSurface>(data_->surface).Location()); });
}
QORMathDirection QORTorus::GetAxisDirection() const {
  return QORKernelGuard([&]() -> QORMathDirection {
    return QORMathDirection(QORFromDir(LocalFrameOf<Geom_ToroidalSurface>(data_->surface).Direction()));
  });
}
// Measured from the centre to the middle of the tube, while the minor radius is that of the tube
// itself: 10 and 3 give a torus reaching from 7 to 13 off its axis.
double QORTorus::GetMajorRadius() const {
  return QORKernelGuard(
      [&]() -> double { return Handle(Geom_ToroidalSurface)::DownCast(data_->surface)->MajorRadius(); });
}
double QORTorus::GetMinorRadius() const {
  return QORKernelGuard(
      [&]() -> double { return Handle(Geom_ToroidalSurface)::DownCast(data_->surface)->MinorRadius(); });
}
