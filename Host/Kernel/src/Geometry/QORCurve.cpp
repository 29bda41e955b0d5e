// Curves: evaluation, derivatives and curvature, limits, parameters, length and the canonical data of lines and
// circles.

#include "Host/Kernel/QORCurve.h"
#include "Host/Runtime/QORMetaClass.h"

#include <BndLib_Add3dCurve.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomLProp_CLProps.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Standard_Failure.hxx>

#include <cmath>

#include "Host/Kernel/QORCircle.h"
#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelConvert.h"
#include "Host/Kernel/src/QORKernelGuard.h"

// Evaluates and measures limited 3D curves by passing each request to the Open CASCADE curve held
// in data_ and converting points and vectors on the way in and out. data_ also holds the range
// first to last, which SetLimits changes and which the closure test, the length without arguments,
// the projection and the box read. Evaluation at a given parameter does not look at that range.
// The line and circle getters downcast the same handle, so they rely on the object having been
// made around a curve of that kind.
QOR_REGISTER(QORCurve).Base("QORGeometry");
QOR_REGISTER(QORLine).Base("QORCurve");
QOR_REGISTER(QORCircle).Base("QORCurve");

// Takes sole ownership of data, which must not be null, since the methods dereference data_
// without a test.
QORCurve::QORCurve(QORGeoFactory* factory, std::unique_ptr<QORCurveData> data, std::int32_t tag)
    : QORGeometry(factory, tag), data_(std::move(data)) {}

QORCurve::~QORCurve() = default;

void QORCurve::GetLimits(double& start, double& end) const {
  start = data_->first;
  end = data_->last;
}

void QORCurve::SetLimits(double start, double end) {
  QORKernelGuard([&] {
    const Handle(Geom_Curve)& curve = data_->curve;
    // Both tests come before the two writes, so a refused range leaves the old limits in place.
    // Equal limits pass.
    if (end < start) QORThrowKernelError(__FILE__, __LINE__, "CurveLimitsReversed");
    // A periodic curve may be limited across its seam, for example a circle from 3π/2 to 5π/2, so
    // its base range is no bound.
    if (!curve->IsPeriodic()) {
      // The slack grows with the parameter span to absorb rounding: a curve over 0 to 999 allows
      // 1e-9 * 1000 = 1e-6 at either end. A value within the slack is stored as given, not
      // clamped.
      const double slack = 1e-9 * (1 + std::abs(curve->LastParameter() - curve->FirstParameter()));
      if (start < curve->FirstParameter() - slack || end > curve->LastParameter() + slack)
        QORThrowKernelError(__FILE__, __LINE__, "CurveLimitsOutside");
    }
    data_->first = start;
    data_->last = end;
  });
}

int QORCurve::IsClosed() const {
  // The curve of an edge taken out of its factory has none: it takes the default factory's resolution.
  const QORGeoFactory* factory = GetFactory();
  const double resolution = (factory ? factory->GetTolerance() : QORGetDefaultTolerance()).GetResolution();
  // Closure is judged on the limited range, not on the underlying curve: a circle of radius 5
  // limited to 0 to 2π is closed, while 0 to π leaves the ends 10 apart.
  return Eval(data_->first).DistanceTo(Eval(data_->last)) <= resolution ? 1 : 0;
}

int QORCurve::IsPeriodic() const {
  return QORKernelGuard([&]() -> int { return data_->curve->IsPeriodic() ? 1 : 0; });
}

double QORCurve::GetPeriod() const {
  // Period() raises an exception on a curve that is not periodic, so the test must come first; 0
  // stands for no period.
  return QORKernelGuard([&]() -> double { return data_->curve->IsPeriodic() ? data_->curve->Period() : 0; });
}

// The parameter is not clamped to the limits, so a line gives points on its extension too.
QORMathPoint QORCurve::Eval(double parameter) const {
  return QORKernelGuard([&]() -> QORMathPoint { return QORFromPnt(data_->curve->Value(parameter)); });
}

void QORCurve::EvalUpToFirstDerivative(double parameter, QORMathPoint& point, QORMathVector& first) const {
  QORKernelGuard([&] {
    gp_Pnt p;
    gp_Vec d1;
    // The derivative is taken by parameter and is not a unit vector: on a circle of radius 5 its
    // length is 5. The outputs are written only after D1 has returned, so they keep their values
    // if it throws.
    data_->curve->D1(parameter, p, d1);
    point = QORFromPnt(p);
    first = QORFromVec(d1);
  });
}

void QORCurve::EvalUpToSecondDerivative(double parameter, QORMathPoint& point, QORMathVector& first,
                                        QORMathVector& second) const {
  QORKernelGuard([&] {
    gp_Pnt p;
    gp_Vec d1, d2;
    data_->curve->D2(parameter, p, d1, d2);
    point = QORFromPnt(p);
    first = QORFromVec(d1);
    second = QORFromVec(d2);
  });
}

double QORCurve::EvalCurvature(double parameter) const {
  return QORKernelGuard([&]() -> double {
    // Curvature needs the second derivative, hence order 2; 1e-9 is the length below which a
    // derivative counts as null. Without a tangent the curvature cannot be asked for, and 0 is
    // returned. A circle of radius 4 gives 0.25.
    GeomLProp_CLProps properties(data_->curve, parameter, 2, 1e-9);
    return properties.IsTangentDefined() ? properties.Curvature() : 0;
  });
}

double QORCurve::GetLength(double start, double end) const {
  return QORKernelGuard([&]() -> double {
    // The adaptor covers the whole curve, so start and end may lie outside the stored limits.
    // Their order does not matter: 7 to 2 on a line gives 5, as 2 to 7 does.
    GeomAdaptor_Curve adaptor(data_->curve);
    return GCPnts_AbscissaPoint::Length(adaptor, std::min(start, end), std::max(start, end));
  });
}

double QORCurve::GetLength() const { return GetLength(data_->first, data_->last); }

double QORCurve::GetParam(const QORMathPoint& point) const {
  return QORKernelGuard([&]() -> double {
    GeomAPI_ProjectPointOnCurve projection(QORToPnt(point), data_->curve, data_->first, data_->last);
    // The projection finds only perpendicular feet within the limits, so there may be none. On a
    // line limited to 0 to 10, a point level with parameter 12 has no foot, and the comparison
    // picks 10. At equal distances the start wins.
    if (projection.NbPoints() == 0) {
      // The nearest point is an end.
      return Eval(data_->first).SquareDistanceTo(point) <= Eval(data_->last).SquareDistanceTo(point) ? data_->first
                                                                                                     : data_->last;
    }
    return projection.LowerDistanceParameter();
  });
}

QORMathBox QORCurve::GetBoundingBox() const {
  return QORKernelGuard([&]() -> QORMathBox {
    Bnd_Box box;
    BndLib_Add3dCurve::Add(GeomAdaptor_Curve(data_->curve, data_->first, data_->last), 0.0, box);
    // Get raises an exception on a void box, so that case returns a default box first.
    if (box.IsVoid()) return {};
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    return QORMathBox(QORMathPoint(x0, y0, z0), QORMathPoint(x1, y1, z1));
  });
}

// This is the point at parameter 0, which is the start of the line only while its lower limit is
// 0.
QORMathPoint QORLine::GetOrigin() const {
  return QORKernelGuard(
      [&]() -> QORMathPoint { return QORFromPnt(Handle(Geom_Line)::DownCast(data_->curve)->Position().Location()); });
}

QORMathDirection QORLine::GetDirection() const {
  return QORKernelGuard([&]() -> QORMathDirection {
    return QORMathDirection(QORFromDir(Handle(Geom_Line)::DownCast(data_->curve)->Position().Direction()));
  });
}

QORMathPoint QORCircle::GetCenter() const {
  return QORKernelGuard(
      [&]() -> QORMathPoint { return QORFromPnt(Handle(Geom_Circle)::DownCast(data_->curve)->Position().Location()); });
}

QORMathDirection QORCircle::GetAxis() const {
  return QORKernelGuard([&]() -> QORMathDirection {
    return QORMathDirection(QORFromDir(Handle(Geom_Circle)::DownCast(data_->curve)->Position().Direction()));
  });
}

// Points from the centre to the circle's point at parameter 0; angles grow from here
// counter-clockwise about GetAxis.
QORMathDirection QORCircle::GetReferenceDirection() const {
  return QORKernelGuard([&]() -> QORMathDirection {
    return QORMathDirection(QORFromDir(Handle(Geom_Circle)::DownCast(data_->curve)->Position().XDirection()));
  });
}

double QORCircle::GetRadius() const {
  return QORKernelGuard([&]() -> double { return Handle(Geom_Circle)::DownCast(data_->curve)->Radius(); });
}
