// The build of the workbench's point, line and plane bodies.

#include "Workbench/Features/WbDatumBuild.h"

#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORTopGeometryBodyOperator.h"
#include "Host/Math/QORMathVector.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"
#include "Workbench/Features/WbReport.h"

namespace Workbench {

// Builds the body of a point, line or plane from the list of numbers stored on the feature. The
// build picks a rule by the feature's type, checks the count of numbers and lets the rule's
// function make the body, which a report then stores. The same plane computation is open to other
// callers, so they can get the plane without building.
QOR_REGISTER(WbDatumBuild).Kind(2).Extends(kPointType, kLineType, kPlaneType).Answers<QORIBuild>();

namespace {
QORBody_var PointBody(WbReport& report, const QORRawColldouble& c) {
  // The list counts from 1 and is read unchecked here and in the two functions below; the count in
  // the rule table is what guards them.
  QORHandle<QORPoint> point = report.Factory()->CreatePoint({c[1], c[2], c[3]});
  auto operation = QORPGMCreateTopVertex(report.Factory(), &report.Data(), point.Get());
  operation->Run();
  return operation->GetResult();
}

QORBody_var LineBody(WbReport& report, const QORRawColldouble& c) {
  QORHandle<QORLine> line = report.Factory()->CreateLine({c[1], c[2], c[3]}, {c[4], c[5], c[6]});
  QORCurve* curves[] = {line.Get()};
  auto operation = QORPGMCreateTopOldWire(report.Factory(), &report.Data(), 1, curves);
  operation->Run();
  return operation->GetResult();
}

QORBody_var PlaneBody(WbReport& report, const QORRawColldouble& c) {
  // A null normal has always been read as the x direction.
  QORMathPlane definition;
  // The build has already made sure of six numbers, so only a null normal can fail here. The
  // second call cannot fail.
  if (!WbDatumBuild::PlaneOf(c, definition)) WbDatumBuild::PlaneOf({c[1], c[2], c[3], 1, 0, 0}, definition);
  QORHandle<QORPlane> plane = report.Factory()->CreatePlane(definition.GetOrigin(), definition.GetFirstDirection(),
                                                            definition.GetSecondDirection());
  const double half = WbDatumBuild::kPlaneHalfSide;
  // The skin is bounded evenly about the plane's origin, with sides of twice kPlaneHalfSide.
  auto operation = QORPGMCreateTopSkin(report.Factory(), &report.Data(), plane.Get(), {-half, half, -half, half});
  operation->Run();
  return operation->GetResult();
}

/// What each datum is made from: the count of its coordinates and the body they give.
struct DatumRule {
  const char* type;
  int coordinates;
  QORBody_var (*make)(WbReport&, const QORRawColldouble&);
};
// The count must cover the highest index that the function reads. A new datum type needs a row
// here as well as a place in the registration above.
constexpr DatumRule kRules[] = {{kPointType, 3, PointBody}, {kLineType, 6, LineBody}, {kPlaneType, 6, PlaneBody}};
}  // namespace

int WbDatumBuild::PlaneOf(const QORRawColldouble& c, QORMathPlane& plane) {
  if (c.Size() != 6) return 0;
  QORMathVector normal(c[4], c[5], c[6]);
  if (!normal.Normalize()) return 0;
  // The x direction is the reference unless the normal is close to it. With |x| at most 0.9, at
  // least about 0.43 of the reference is left after the projection, so it can be normalized.
  QORMathVector first = std::abs(normal.GetX()) > 0.9 ? QORMathVector(0, 1, 0) : QORMathVector(1, 0, 0);
  first = first - (first * normal) * normal;
  first.Normalize();
  // Normal (0, 0, 1) gives the directions (1, 0, 0) and (0, 1, 0); normal (1, 0, 0) gives (0, 1,
  // 0) and (0, 0, 1). The first crossed with the second is the normal again.
  plane = QORMathPlane(QORMathPoint(c[1], c[2], c[3]), first, normal ^ first);
  return 1;
}

HRESULT WbDatumBuild::Build() {
  const auto datum = As<QORISpecObject>(Identity());
  const auto access = WbFeatureServices::Access(datum);
  const QORRawColldouble coordinates = access->GetListOfDoubles(access->GetAttrKey(kCoordinates));
  for (const DatumRule& rule : kRules) {
    if (!datum->IsSubTypeOf(rule.type)) continue;
    if (coordinates.Size() != rule.coordinates)
      WbFeatureServices::RaiseUpdate(datum, L": its coordinates are incomplete.");
    WbReport report(datum, {}, {});
    report.Store(rule.make(report, coordinates));
    return S_OK;
  }
  // A type without a rule succeeds and stores nothing.
  return S_OK;
}

}  // namespace Workbench
