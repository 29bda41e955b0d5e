// Temporary geometries: copies of points, curves and surfaces moved by a transformation, and their canonical data.

#include "Host/Kernel/QORGeoTemporary.h"

#include "Host/Kernel/QORCone.h"
#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QORCylinder.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORSphere.h"
#include "Host/Kernel/src/QORKernelCopy.h"
#include "Host/Kernel/src/QORKernelGuard.h"
#include "Host/Runtime/QORMetaClass.h"

// Wraps a transformed copy of a geometry in a temporary object that also remembers the source and
// the matrix used. Create makes the copy with the source's factory, MakeOfKind picks the class
// that fits it, and the three members are then filled in. The getters of the derived classes read
// the copy through Copy, so they depend on that choice of class. The base methods return E_FAIL
// while no geometry is set.
QOR_REGISTER(QORGeoTemporary);
QOR_REGISTER(QORPlaneTmp).Base("QORGeoTemporary");
QOR_REGISTER(QORSphereTmp).Base("QORGeoTemporary");
QOR_REGISTER(QORCylinderTmp).Base("QORGeoTemporary");
QOR_REGISTER(QORConeTmp).Base("QORGeoTemporary");
QOR_REGISTER(QORLineTmp).Base("QORGeoTemporary");
QOR_REGISTER(QORCartesianPointTmp).Base("QORGeoTemporary");

namespace {

/// The temporary kind that tells what a copy of the geometry is.
QORGeoTemporary_var MakeOfKind(const QORGeometry& geometry) {
  switch (geometry.GetGeometryType()) {
    case QORGeometryType::Plane:
      return QORMake<QORPlaneTmp>();
    case QORGeometryType::Sphere:
      return QORMake<QORSphereTmp>();
    case QORGeometryType::Cylinder:
      return QORMake<QORCylinderTmp>();
    case QORGeometryType::Cone:
      return QORMake<QORConeTmp>();
    case QORGeometryType::Line:
      return QORMake<QORLineTmp>();
    case QORGeometryType::Point:
      return QORMake<QORCartesianPointTmp>();
    // Kinds without a class of their own, such as circles, still offer the base methods, including
    // the representative point of a curve or surface.
    default:
      return QORMake<QORGeoTemporary>();
  }
}

/// The axis system of a plane: its origin, its two directions and its normal.
QORMathAxis AxisOfPlane(const QORMathPlane& plane) {
  return {plane.GetOrigin(), plane.GetFirstDirection().Vector(), plane.GetSecondDirection().Vector(),
          plane.GetNormal().Vector()};
}

}  // namespace

QORGeoTemporary_var QORGeoTemporary::Create(const QORGeometry_var& geometry,
                                            const QORMathTransformation* transformation) {
  return QORKernelGuard([&]() -> QORGeoTemporary_var {
    // An empty result, not an error, answers a null geometry or one that has been taken out of its
    // factory.
    if (!geometry || !geometry->GetFactory()) return {};
    // The same matrix is used for the copy and stored in the temporary, so GetOrientationValue
    // describes the copy that was really made.
    const QORMathTransformation matrix = transformation ? *transformation : QORMathTransformation();
    QORGeometry_var copy = QORCopyGeometry(geometry->GetFactory(), geometry.Get(), matrix);
    if (!copy) return {};
    auto temporary = MakeOfKind(*copy);
    temporary->geometry_ = copy;
    temporary->reference_ = geometry;
    temporary->matrix_ = matrix;
    return temporary;
  });
}

QORGeoTemporary_var QORGeoTemporary::Create(QORSoftwareConfiguration*, const QORBaseUnknown_var&,
                                            const QORGeometry_var& geometry,
                                            const QORMathTransformation* transformation, int) {
  return QORKernelGuard([&]() -> QORGeoTemporary_var {
    const auto* body = dynamic_cast<const QORBody*>(geometry.Get());
    // The cast gives null for a null geometry as well as for any other kind, and the simpler
    // overload deals with both.
    if (!body) return Create(geometry, transformation);
    if (!body->GetFactory()) return {};
    const QORMathTransformation matrix = transformation ? *transformation : QORMathTransformation();
    // Bodies go through their own copy function and get the plain base class.
    // GetRepresentativePoint therefore fails for them, as a body is neither point, curve nor
    // surface.
    QORBodyCopy copy = QORCopyBody(body->GetFactory(), body, matrix);
    if (!copy.body) return {};
    auto temporary = QORMake<QORGeoTemporary>();
    temporary->geometry_ = QORGeometry_var(copy.body.Get());
    temporary->reference_ = geometry;
    temporary->matrix_ = matrix;
    return temporary;
  });
}

HRESULT QORGeoTemporary::GetRZLGeometry(QORGeometry_var& geometry) const {
  if (!geometry_) return E_FAIL;
  // Hands out the stored copy itself, not a further one, so changes made through it show in this
  // temporary too.
  geometry = geometry_;
  return S_OK;
}

HRESULT QORGeoTemporary::GetOrientationValue(int& orientation) const {
  if (!geometry_) return E_FAIL;
  // A negative determinant means the transformation mirrors: reversing X alone gives -1, while a
  // rotation (1) or a uniform scaling by 2 (8) gives 1.
  orientation = matrix_.GetMatrix().Determinant() < 0 ? -1 : 1;
  return S_OK;
}

HRESULT QORGeoTemporary::GetRepresentativePoint(QORMathPoint& point) const {
  if (!geometry_) return E_FAIL;
  if (const auto* vertex = dynamic_cast<const QORPoint*>(geometry_.Get())) {
    point = vertex->GetMathPoint();
  } else if (const auto* curve = dynamic_cast<const QORCurve*>(geometry_.Get())) {
    double start = 0, end = 0;
    curve->GetLimits(start, end);
    // The middle is taken in the parameter, which need not be half the length. A line limited to 0
    // to 5 gives the point at 2.5.
    point = curve->Eval(0.5 * (start + end));
  } else if (const auto* plane = dynamic_cast<const QORPlane*>(geometry_.Get())) {
    point = plane->GetOrigin();
  } else if (const auto* surface = dynamic_cast<const QORSurface*>(geometry_.Get())) {
    double u = 0, v = 0;
    surface->GetLimits().GetMiddle(u, v);
    point = surface->Eval(u, v);
  } else {
    return E_FAIL;
  }
  return S_OK;
}

QORMathAxis QORPlaneTmp::GetAxis() const { return AxisOfPlane(Copy<QORPlane>().GetMathPlane()); }

QORMathAxis QORSphereTmp::GetAxis() const { return Copy<QORSphere>().GetAxis(); }
double QORSphereTmp::GetRadius() const { return Copy<QORSphere>().GetRadius(); }

QORMathAxis QORCylinderTmp::GetAxis() const { return Copy<QORCylinder>().GetAxis(); }
double QORCylinderTmp::GetRadius() const { return Copy<QORCylinder>().GetRadius(); }

QORMathAxis QORConeTmp::GetAxis() const { return Copy<QORCone>().GetAxis(); }
double QORConeTmp::GetStartRadius() const { return Copy<QORCone>().GetRadius(); }

QORMathPoint QORCartesianPointTmp::GetMathPoint() const { return Copy<QORPoint>().GetMathPoint(); }
