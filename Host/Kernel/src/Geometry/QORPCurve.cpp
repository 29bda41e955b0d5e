// P-curves: the images of curves of space in the parameter plane of a surface they lie on.

#include "Host/Kernel/QORPCurve.h"

#include <BndLib_Add2dCurve.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Curve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomProjLib.hxx>
#include <Standard_Failure.hxx>
#include <gp_Trsf2d.hxx>

#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelGuard.h"
#include "Host/Runtime/QORMetaClass.h"

// Wraps a two-dimensional curve in a surface's parameter plane, where X is u and Y is v.
// QORCurve::GetPCurves makes such curves from a curve in space, and CreateMoved derives further
// ones from an existing one. Eval and GetSurLimits read the stored curve without changing it.
QOR_REGISTER(QORPCurve).Base("QORGeometry");

class QORPCurveData {
 public:
  Handle(Geom2d_Curve) curve;
};

namespace {

/// The largest distance from the curve to the surface at which the curve still lies on it.
constexpr double kOnSurface = 1e-6;

/// Whether the curve's points between its limits lie on the surface: its ends and its middle.
bool CurveLiesOnSurface(const Handle(Geom_Curve) & curve, double first, double last,
                        const Handle(Geom_Surface) & surface) {
  // With limits 0 and 10 the parameters tested are 0, 5 and 10; the first point that misses ends
  // the test.
  for (const double parameter : {first, 0.5 * (first + last), last}) {
    GeomAPI_ProjectPointOnSurf projection(curve->Value(parameter), surface);
    // LowerDistance needs at least one projection, so the count is tested first.
    if (projection.NbPoints() == 0 || projection.LowerDistance() > kOnSurface) return false;
  }
  return true;
}

}  // namespace

QORPCurve::QORPCurve(QORGeoFactory* factory, std::unique_ptr<QORPCurveData> data, std::int32_t tag)
    : QORGeometry(factory, tag), data_(std::move(data)) {}

QORPCurve::~QORPCurve() = default;

QORMathPoint2D QORPCurve::Eval(double parameter) const {
  return QORKernelGuard([&]() -> QORMathPoint2D {
    const gp_Pnt2d point = data_->curve->Value(parameter);
    return {point.X(), point.Y()};
  });
}

QORSurLimits QORPCurve::GetSurLimits(double start, double end) const {
  return QORKernelGuard([&]() -> QORSurLimits {
    Bnd_Box2d box;
    BndLib_Add2dCurve::AddOptimal(data_->curve, start, end, 0., box);
    QORSurLimits limits;
    // The box returns both minima before both maxima, hence u, v, u, v.
    box.Get(limits.uMin, limits.vMin, limits.uMax, limits.vMax);
    return limits;
  });
}

// Returns 0 on success, 1 if the transformation is refused and 2 if no curve results; in both
// failures moved stays empty, because it is cleared first.
int QORPCurve::CreateMoved(const QORMathTransformation2D& transformation, QORPCurve_var& moved) const {
  return QORKernelGuard([&]() -> int {
    moved = {};
    double coefficients[6];
    transformation.GetCoefficients(coefficients);
    gp_Trsf2d carried;
    try {
      // SetValues takes two rows, each ending in its translation, while the coefficients hold the
      // matrix first and the translation last. A shift by (5, 7), held as 1, 0, 0, 1, 5, 7, is
      // passed as 1, 0, 5, 0, 1, 7.
      carried.SetValues(coefficients[0], coefficients[1], coefficients[4], coefficients[2], coefficients[3],
                        coefficients[5]);
    } catch (const Standard_Failure&) {
      // Not a rigid transformation of the plane.
      return 1;
    }
    auto data = std::make_unique<QORPCurveData>();
    // Transformed works on a copy, so this object's own curve stays as it was.
    data->curve = Handle(Geom2d_Curve)::DownCast(data_->curve->Transformed(carried));
    if (data->curve.IsNull()) return 2;
    moved = QORPCurve_var(new QORPCurve(GetFactory(), std::move(data), 0));
    return 0;
  });
}

// The list holds one curve, or none if the curve is off the surface or the projection fails.
QORListValQORPCurve_var QORCurve::GetPCurves(const QORSurface& surface) const {
  return QORKernelGuard([&]() -> QORListValQORPCurve_var {
    QORListValQORPCurve_var pcurves;
    const Handle(Geom_Surface)& onto = QORKernelAccess::DataOf(&surface).surface;
    // Curve2d expects a curve lying on the surface, so this test has to come before it.
    if (!CurveLiesOnSurface(data_->curve, data_->first, data_->last, onto)) return pcurves;
    auto data = std::make_unique<QORPCurveData>();
    try {
      data->curve = GeomProjLib::Curve2d(data_->curve, data_->first, data_->last, onto);
    } catch (const Standard_Failure&) {
      return pcurves;
    }
    if (data->curve.IsNull()) return pcurves;
    pcurves.Append(QORPCurve_var(new QORPCurve(GetFactory(), std::move(data), 0)));
    return pcurves;
  });
}
