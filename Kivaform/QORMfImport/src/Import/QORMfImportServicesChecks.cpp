// Whether an import still fits its source, and the geometric types both are compared by.

#include "Host/Features/QORSpecServices.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCircle.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

/// What IsElemWithScope answers for an element whose scope was made by another element.
constexpr int kScopeFromOther = 3;
/// What IsElemWithScope answers for an inactive element.
constexpr int kInactive = 10;

// Without a body the answer is -1, which CheckResult reads as "no dimension". Two objects that
// both lack a body therefore count as equal in dimension.
int LowDimensionOf(const QORBody_var& body) { return body ? QORMfTopoServices::GetLowDimension(body) : -1; }

// The call needs six doubles to write to, but the box is dropped here. Only a non-zero return
// matters: it lets an import of another dimension go on to the scope test instead of being refused
// at once.
bool IsDimensionCheckBypassed() {
  double box[6] = {};
  return QORMfBRepFLAGS::DEBUG_CREATION_IMPORT_RELIMITE(&box[0], &box[1], &box[2], &box[3], &box[4], &box[5]) != 0;
}

/// Classifies kernel geometry of a dimension; `planeIsInfinite` says whether a plane counts as an infinite surface.
QORMfTypeGeom ClassifyGeometry(const QORGeometry& geometry, int dimension, bool planeIsInfinite) {
  // The caller supplies the dimension. At dimension 0, geometry that is not a point has no type,
  // while an unrecognised curve or surface falls back to the general type of its dimension. A
  // dimension of -1 ends in the default.
  switch (dimension) {
    case 0:
      return geometry.IsATypeOf(QORGeometryType::Point) ? MfTypeGeomPoint : MfTypeGeomNone;
    case 1:
      if (geometry.IsATypeOf(QORGeometryType::Line)) return MfTypeGeomLine;
      return geometry.IsATypeOf(QORGeometryType::Circle) ? MfTypeGeomCircle : MfTypeGeomOtherCurve;
    case 2:
      return geometry.IsATypeOf(QORGeometryType::Plane) && planeIsInfinite ? MfTypeGeomInfiniteSurface
                                                                           : MfTypeGeomSurface;
    default:
      return MfTypeGeomNone;
  }
}

/// A feature is a circle when it is kernel circle itself or its geometry result is one.
bool IsCircle(const QORBaseUnknown_var& object) {
  if (As<QORCircle>(object)) return true;
  const auto element = As<QORIGeometricalElement>(object);
  const QORGeometry_var geometry = element ? element->GetGeometryResult() : QORGeometry_var();
  return geometry && geometry->IsATypeOf(QORGeometryType::Circle);
}

/// The source of a 2D datum is a sketch or one of its elements; it fits when it has a scope that holds
/// its geometry.
bool IsSketchSourceWithGeometry(const QORBaseUnknown_var& source) {
  // A source that is no geometrical element ends with a null scope, and is refused just like one
  // whose scope holds nothing.
  const auto element = As<QORIGeometricalElement>(source);
  QORBrpScope* scope = element ? element->GetScope() : nullptr;
  return scope && scope->GetNbAssociatedObjects() > 0;
}

/// The type of an imported line adjusted to what its source really is: a line copied from a curve that
/// merely looks straight is compared as any curve.
QORMfTypeGeom AdjustedLineType(const QORISpecObject_var& import, const QORBaseUnknown_var& source,
                               QORMfTypeGeom sourceType, QORMfTypeGeom importType) {
  const bool lineImport = import->IsSubTypeOf("WFSLine") != 0;
  // The source type came from the result interfaces, so the geometry of the body is asked as well.
  // If that is no line, or the source is a WFSCurve, the import becomes "other curve", which
  // AreCompatible accepts for a line source.
  if (lineImport && sourceType == MfTypeGeomLine) {
    int dimension = -1;
    if (QORMfImportServices::GetTypeGeom_Deleg(source, dimension, 1) != MfTypeGeomLine || IsOfType(source, "WFSCurve"))
      return MfTypeGeomOtherCurve;
  }
  // An import typed as a line against a source that is none is compared as any curve. With a
  // circle as source, the line becomes "other curve" and fits; left as a line, it would be
  // refused.
  if (!lineImport && importType == MfTypeGeomLine && sourceType != MfTypeGeomLine) return MfTypeGeomOtherCurve;
  return importType;
}

// The test is not symmetric: an infinite surface accepts a bounded import, but a bounded surface
// refuses an infinite one. In the same way a line accepts any other curve, while a curve accepts
// no import still typed as a line.
bool AreCompatible(QORMfTypeGeom sourceType, QORMfTypeGeom importType) {
  switch (sourceType) {
    case MfTypeGeomInfiniteSurface:
      return importType == MfTypeGeomInfiniteSurface || importType == MfTypeGeomSurface;
    case MfTypeGeomSurface:
      return importType == MfTypeGeomSurface;
    case MfTypeGeomLine:
      return importType == MfTypeGeomLine || importType == MfTypeGeomOtherCurve;
    case MfTypeGeomCircle:
    case MfTypeGeomOtherCurve:
      return importType == MfTypeGeomCircle || importType == MfTypeGeomOtherCurve;
    case MfTypeGeomPoint:
      return importType == MfTypeGeomPoint;
    // A source without a type puts no condition on the import.
    default:
      return true;
  }
}

/// The answer for dimensions that differ, judged by the scopes of both ends.
bool FitsByScope(const QORISpecObject_var& import, const QORBaseUnknown_var& source, bool bypassed) {
  const int importScope = QORMfBRepUtils::IsElemWithScope(import, 1);
  // With no source left to judge, the import fits only if its own scope was made by another
  // element.
  if (!source) return importScope == kScopeFromOther;
  const int sourceScope = QORMfBRepUtils::IsElemWithScope(source, 1);
  if (sourceScope == kScopeFromOther && importScope == kScopeFromOther) return true;
  if (sourceScope == kInactive) return true;
  // The bypass is never set for a source without a dimension, so such a source is refused here
  // unless one of the scope tests above accepted it.
  if (!bypassed) return false;
  QORSysBftier(-importScope, "QORMfImportServices::CheckResult_1 shunte car scope existe", 0);
  return true;
}

}  // namespace

// The list form takes exactly one source and compares dimensions only, not geometric types. Each
// refusal reports a code of its own, and a null import is reported before a source without B-rep
// access.
bool QORMfImportServices::CheckResult(const QORISpecObject_var& import, const QORListValQORBaseUnknown_var& sources) {
  constexpr const char* text = "QORMfImportServices::CheckResult_2";
  auto fail = [&](int code) {
    QORSysBftier(code, text, 0);
    return false;
  };
  if (sources.Size() == 0) return fail(4001);
  if (sources.Size() > 1) return fail(4002);
  const auto access = As<QORIBRepAccess>(sources[1]);
  if (!import) return fail(4004);
  if (!access) return fail(4003);
  // An import without a body has dimension -1 here, so it differs from an access of dimension 0, 1
  // or 2.
  if (access->GetDimension() != LowDimensionOf(QORMfBRepUtils::GetBody(import))) return fail(-4005);
  return true;
}

// Datum and section cases are settled first because they skip the dimension test. After that,
// equal dimensions are judged by geometric type and differing ones by scope.
bool QORMfImportServices::CheckResult(const QORISpecObject_var& import, const QORBaseUnknown_var& source) {
  constexpr const char* text = "QORMfImportServices::CheckResult_1";
  if (!import) {
    QORSysBftier(2001, text, 0);
    return false;
  }
  if (import->IsSubTypeOf("2DDatum") && (As<QORISketch>(source) || As<QORISketchElement>(source)))
    return IsSketchSourceWithGeometry(source);
  if (IsOfType(source, "WFSSectionContainer") || import->IsSubTypeOf("3DDatum")) return true;

  int sourceDimension = -1, importDimension = -1;
  const QORMfTypeGeom sourceType = GetTypeGeom_Result(source, sourceDimension);
  QORMfTypeGeom importType = GetTypeGeom_Result(import, importDimension);
  // The bypass is asked for only once a real mismatch is known. For a source of dimension 2 and an
  // import of dimension 1, no bypass means report 2005 and refusal; with it, -1 is reported and
  // FitsByScope decides.
  const bool bypassed = sourceDimension != -1 && sourceDimension != importDimension && IsDimensionCheckBypassed();
  if (sourceDimension != -1 && sourceDimension != importDimension) {
    if (!bypassed) {
      QORSysBftier(2005, text, 0);
      return false;
    }
    QORSysBftier(-importDimension, "QORMfImportServices::CheckResult_1 shunte verif dim", 0);
  }
  importType = AdjustedLineType(import, source, sourceType, importType);
  // This also covers two ends without a body: both dimensions are -1, the source has no type, and
  // the import fits.
  if (sourceDimension == importDimension) return AreCompatible(sourceType, importType);
  return FitsByScope(import, source, bypassed);
}

QORMfTypeGeom QORMfImportServices::GetTypeGeom_Result(const QORBaseUnknown_var& object, int& dimension) {
  // The dimension comes from the body, but the type comes from the interfaces and result of the
  // feature, unlike GetTypeGeom_Deleg, which looks at kernel geometry.
  dimension = LowDimensionOf(BodyOf(object));
  switch (dimension) {
    case 0:
      return As<QORIMfPoint>(object) ? MfTypeGeomPoint : MfTypeGeomNone;
    case 1:
      if (As<QORIMfLine>(object)) return MfTypeGeomLine;
      return IsCircle(object) ? MfTypeGeomCircle : MfTypeGeomOtherCurve;
    case 2:
      return As<QORIMfInfiniteResult>(object) ? MfTypeGeomInfiniteSurface : MfTypeGeomSurface;
    default:
      return MfTypeGeomNone;
  }
}

QORMfTypeGeom QORMfImportServices::GetTypeGeom_Deleg(const QORBaseUnknown_var& object, int& dimension,
                                                     int withBodyGeometry) {
  const QORBody_var body = BodyOf(object);
  dimension = LowDimensionOf(body);
  // A body is kept out of this branch so that it is classified below by the geometry it carries.
  // Bare geometry has no limits to consult, so a plane counts as infinite.
  if (const auto geometry = As<QORGeometry>(object); geometry && !As<QORBody>(object))
    return ClassifyGeometry(*geometry, dimension, true);
  // Any flag other than 1 restricts the answer to bare geometry, and a body then gives no type.
  if (withBodyGeometry != 1 || !body) return MfTypeGeomNone;
  const QORGeometry_var geometry = QORMfTopoServices::GetBodyGeometry(body, withBodyGeometry, dimension);
  if (!geometry) return MfTypeGeomNone;
  // Here a plane counts as infinite only if its body is; a bounded planar face is an ordinary
  // surface.
  return ClassifyGeometry(*geometry, dimension, QORMfTopoServices::IsInfinite(body) != 0);
}
