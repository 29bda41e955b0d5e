// The builders of the datum factory: one for each kind of geometry, one for whole bodies that carries
// their naming keys over, one for lists of bare geometries, and the instantiation of the generic geometry
// start-ups.

#include <optional>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORCircle.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Product/QORIWFSFactory.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/MF0GEOM/QORMfDatumFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

constexpr const char* kSource = "Kivaform/MF0GEOM/src/QORMfDatumBuilders";

// Callers pass their own __LINE__, since one taken inside this helper would report the same line
// for every error. The function does not return, so code after a failed check can rely on that
// check.
template <class Error>
[[noreturn]] void Raise(int line, const wchar_t* text) {
  QORMfRaise<Error>(QORRaiseSite::General, kSource, line, QORUnicodeString(text));
}

/// The kind of geometry a builder takes, besides bodies and cells.
template <class Geometry>
bool IsBodyCellOr(const QORBaseUnknown_var& object) {
  return object && (As<QORBody>(object) || As<QORCell>(object) || As<Geometry>(object));
}

// Lists here count from 1, so index 1 may be read only when Size() is at least 1. Null stands for
// a missing list as well as an empty one. The address points into the caller's list and holds only
// while that list is unchanged.
const QORBaseUnknown_var* FirstOf(const QORListValQORBaseUnknown_var* objects) {
  return objects && objects->Size() >= 1 ? &(*objects)[1] : nullptr;
}

/// The dimension of a bare geometry, by the kernel's type codes of each dimension.
enum class GeometryKind { None = -1, Point = 0, Curve = 1, Surface = 2, Volume = 3, Mixed = 4 };

struct KindCode {
  std::uint32_t code;
  QORGeometryType family;
  GeometryKind kind;
};
// The kernel here names these dimensions by the families of their geometries.
constexpr KindCode kKindCodes[] = {{0x8010005, QORGeometryType::Point, GeometryKind::Point},
                                   {0x8011005, QORGeometryType::Curve, GeometryKind::Curve},
                                   {0x8012005, QORGeometryType::Surface, GeometryKind::Surface},
                                   {0x8013005, QORGeometryType::Volume, GeometryKind::Volume}};

GeometryKind GeometryKindOf(const QORGeometry& geometry) {
  for (const KindCode& entry : kKindCodes)
    if (geometry.IsATypeOf(entry.family)) return entry.kind;
  return GeometryKind::None;
}

/// The kind the geometries of the list share: mixed from the first that differs.
GeometryKind CommonKind(const QORListValQORBaseUnknown_var& geometries) {
  // Stays empty until the first geometry is met; objects that are no geometry are passed over. A
  // surface, an unrelated object and another surface give Surface. A point followed by a curve
  // gives Mixed at once, and the rest of the list is not looked at.
  std::optional<GeometryKind> common;
  for (const auto& object : geometries) {
    if (As<QORBody>(object)) Raise<QORMfErrInternalError>(__LINE__, L"il y a au moins un body dans la liste");
    const auto geometry = As<QORGeometry>(object);
    if (!geometry) continue;
    const GeometryKind kind = GeometryKindOf(*geometry);
    if (!common)
      common = kind;
    else if (*common != kind)
      return GeometryKind::Mixed;
  }
  return common.value_or(GeometryKind::None);
}

QORIWFSFactory_var WireframeFactory(QORBaseUnknown* container) { return As<QORIWFSFactory>(container); }
QORIWFSPrivateFactory_var PrivateWireframeFactory(QORBaseUnknown* container) {
  return As<QORIWFSPrivateFactory>(container);
}

QORIMfScopeAccess_var RequiredScopeAccess(const QORISpecObject_var& feature) {
  const auto access = feature ? As<QORIMfScopeAccess>(feature) : QORIMfScopeAccess_var();
  if (!access) Raise<QORMfErrNullPointerAccess>(__LINE__, L"scopeAccess");
  return access;
}

}  // namespace

// A missing container ends in the same "startUp" error as a start-up that is not found, because
// the search is then skipped. The feature returned is never null, so InstantiateGeom3D and
// InstantiateSolidGeom pass it on without a test.
QORISpecObject_var QORMfDatumFactory::InstantiateStartUp(const char* startUp, const QORUnicodeString& name) {
  const auto container = As<QORIContainer>(this);
  const QORISpecObject_var found =
      container ? FindStartUp(QORISpecObject::InterfaceName(), startUp, startUp, container) : QORISpecObject_var();
  if (!found) Raise<QORMfErrNullPointerAccess>(__LINE__, L"startUp");
  QORISpecObject_var feature = found->Instanciate(name, container, 0);
  if (!feature) Raise<QORMfErrNullPointerAccess>(__LINE__, L"oFeature");
  return feature;
}

QORISpecObject_var QORMfDatumFactory::InstantiateGeom3D(const QORUnicodeString& name) {
  return InstantiateStartUp(MfGeom3D, name);
}

QORISpecObject_var QORMfDatumFactory::InstantiateSolidGeom(const QORUnicodeString& name) {
  return InstantiateStartUp(MfSolidGeom, name);
}

// Goes from the part to its geometric container and then to that container's factory, with an
// assumption at each step so that the message tells which one failed. The circle builders make
// their internal bodies with this factory.
QORGeoFactory_var QORMfDatumFactory::GeometricFactory() {
  const auto part = As<QORIPrtContainer>(this);
  QORMfAssume(static_cast<bool>(part), "!!PrtCont", kSource, __LINE__);
  const QORIContainer_var geometric = part->GetGeometricContainer();
  QORMfAssume(static_cast<bool>(geometric), "!!geomcont", kSource, __LINE__);
  const auto factory = As<QORGeoFactory>(geometric);
  QORMfAssume(static_cast<bool>(factory), "!!geoFactory", kSource, __LINE__);
  return factory;
}

QORISpecObject_var QORMfDatumFactory::CreatePointDatum(const QORListValQORBaseUnknown_var* objects) {
  // An empty list has no first element to read: nothing is made, as for no list.
  const QORBaseUnknown_var* first = FirstOf(objects);
  if (!first) return {};
  if (!IsBodyCellOr<QORPoint>(*first)) Raise<QORMfErrInternalError>(__LINE__, L"pas un QORBody, QORCell ou QORPoint");
  return CreatePointDatum(*first);
}

QORISpecObject_var QORMfDatumFactory::CreatePointDatum(const QORBaseUnknown_var& object) {
  if (!IsBodyCellOr<QORPoint>(object)) Raise<QORMfErrInternalError>(__LINE__, L"pas un QORBody, QORCell ou QORPoint");
  // The datum receives three coordinates and keeps no tie to the object. Any answer of
  // GetMathPoint other than 1 gives a null handle, not an error, and CreateDatumFromBody relies on
  // that to go on with a general datum.
  QORMathPoint point;
  if (QORMfTopoServices::GetMathPoint(object, point) != 1) return {};
  return WireframeFactory(this)->CreateExplicitPoint(point.GetX(), point.GetY(), point.GetZ());
}

QORISpecObject_var QORMfDatumFactory::CreateLineDatum(const QORListValQORBaseUnknown_var* objects) {
  const QORBaseUnknown_var* first = FirstOf(objects);
  if (!first) return {};
  if (!IsBodyCellOr<QORLine>(*first)) Raise<QORMfErrInternalError>(__LINE__, L"pas un QORBody, QORCell ou QORLine");
  return CreateLineDatum(*first);
}

QORISpecObject_var QORMfDatumFactory::CreateLineDatum(const QORBaseUnknown_var& object) {
  if (!IsBodyCellOr<QORLine>(object)) Raise<QORMfErrInternalError>(__LINE__, L"pas un QORBody, QORCell ou QORLine");
  // All four values are asked for, but the datum is made from start and end alone; the defaults
  // only give the call something to write into.
  QORMathPoint origin(0, 0, 0), start(0, 0, 0), end(0, 0, 0);
  QORMathDirection direction(1, 0, 0);
  if (QORMfTopoServices::GetMathLine(object, origin, direction, start, end) != 1) return {};
  return PrivateWireframeFactory(this)->CreateLine(start, end, L"");
}

// Differs from the point and line forms: only a null pointer answers with nothing. An empty list
// fails the assumption on its size before index 1 is read.
QORISpecObject_var QORMfDatumFactory::CreatePlaneDatum(const QORListValQORBaseUnknown_var* objects) {
  if (!objects) return {};
  QORMfAssume(objects->Size() >= 1, "liste->Size() >= 1", kSource, __LINE__);
  if (!IsBodyCellOr<QORPlane>((*objects)[1]))
    Raise<QORMfErrInternalError>(__LINE__, L"pas un QORBody, QORCell ou QORPlane");
  return CreatePlaneDatum((*objects)[1]);
}

QORISpecObject_var QORMfDatumFactory::CreatePlaneDatum(const QORBaseUnknown_var& object) {
  if (!IsBodyCellOr<QORPlane>(object)) Raise<QORMfErrInternalError>(__LINE__, L"pas un QORBody, QORCell ou QORPlane");
  QORMathPlane plane;
  if (QORMfTopoServices::GetMathPlane(object, plane) != 1) return {};
  return PrivateWireframeFactory(this)->CreatePlane(plane, L"");
}

// The circle feature is made first and the body is attached to it afterwards through the naming
// interface. A null body is no error here: the circle comes back without scope or nodes. Both
// circle forms end in this method.
QORISpecObject_var QORMfDatumFactory::CreateCircleOn(const QORBody_var& body) {
  QORISpecObject_var circle = WireframeFactory(this)->CreateDatumCircle(L"");
  if (circle && body) {
    const auto access = As<QORIMfScopeAccess>(circle);
    QORMfAssume(static_cast<bool>(access), "!!scopeAccess", kSource, __LINE__);
    QORBody_var internal = body;
    access->CreateScopeAndNodes(internal);
  }
  return circle;
}

QORISpecObject_var QORMfDatumFactory::CreateCircleDatum(const QORBaseUnknown_var& object) {
  if (!IsBodyCellOr<QORCircle>(object)) Raise<QORMfErrInternalError>(__LINE__, L"pas un QORBody, QORCell ou QORCircle");
  const QORGeoFactory_var factory = GeometricFactory();
  // A body is duplicated, so that the datum gets one of its own and the caller's is left alone; a
  // bare circle gets a new body built on it.
  QORBody_var internal;
  if (const auto body = As<QORBody>(object))
    internal = QORMfTopoServices::DuplicateBody(body, nullptr, nullptr, factory, nullptr, nullptr, 0, nullptr, 0);
  else
    internal = QORMfTopoServices::CreateInternalBody(factory, As<QORGeometry>(object), nullptr);
  return CreateCircleOn(internal);
}

QORISpecObject_var QORMfDatumFactory::CreateCircleDatum(const QORListValQORBaseUnknown_var* objects) {
  if (!objects) return {};
  if (objects->Size() == 1) {
    if (!IsBodyCellOr<QORCircle>((*objects)[1]))
      Raise<QORMfErrInternalError>(__LINE__, L"pas un QORBody, QORCell ou QORCircle");
    return CreateCircleDatum((*objects)[1]);
  }
  // The curves come either all from cells or all as circles.
  enum class Source { None, Cells, Circles } source = Source::None;
  // Filled in list order: cells give their geometry, circles are added as they are. The first
  // element fixes the source, so cell, cell, circle raises "liste incoherente" at the third.
  // Bodies are accepted only in the one-element case above.
  QORListValQORBaseUnknown_var curves;
  for (const auto& object : *objects) {
    if (As<QORCell>(object)) {
      if (source == Source::Circles) Raise<QORMfErrInternalError>(__LINE__, L"liste incoherente");
      source = Source::Cells;
      curves.Append(QORMfTopoServices::GetCellGeometry(object));
    } else if (As<QORCircle>(object)) {
      if (source == Source::Cells) Raise<QORMfErrInternalError>(__LINE__, L"liste incoherente");
      source = Source::Circles;
      curves.Append(object);
    } else {
      Raise<QORMfErrInternalError>(__LINE__, L"pas une QORCell ou QORCircle");
    }
  }
  QORMfAssume(curves.Size() > 0, "circles.Size() > 0", kSource, __LINE__);
  const QORGeoFactory_var factory = GeometricFactory();
  return CreateCircleOn(QORMfTopoServices::CreateInternalBodyFromCurves(factory, curves, nullptr));
}

// Only the start-ups receive the name; the wireframe factory is not given it. A dimension outside
// 0 to 3 is no error and yields the general 3D start-up.
QORISpecObject_var QORMfDatumFactory::CreateByDimension(int dimension, const QORUnicodeString& name) {
  switch (dimension) {
    case 0:
      return WireframeFactory(this)->CreateDatumPoint(L"");
    case 1:
      return WireframeFactory(this)->CreateDatumCurve(L"");
    case 2:
      return WireframeFactory(this)->CreateDatumSurface(L"");
    case 3:
      return InstantiateSolidGeom(name);
    default:
      return InstantiateGeom3D(name);
  }
}

namespace {

/// The number of user keys: the common size of the cells and the keys, which go together or not at all.
int KeyCount(const QORListPtrQORCell* cells, const QORListValQORUnicodeString* keys) {
  // Two null lists and two empty lists both give 0, which CreateDatumFromBody takes as having no
  // naming keys. Three cells with two keys raise, and so does one list without the other.
  if (cells && keys) {
    if (cells->Size() != keys->Size())
      Raise<QORMfErrInternalError>(__LINE__, L"iGNUserCells->Size() != iUserKeys->Size()");
    return cells->Size();
  }
  if (cells || keys) Raise<QORMfErrNullPointerAccess>(__LINE__, L"iGNUserCells or iUserKeys");
  return 0;
}

}  // namespace

QORISpecObject_var QORMfDatumFactory::CreateDatumFromBody(const QORUnicodeString& name, const QORBody_var& body,
                                                          const QORListPtrQORCell* cells,
                                                          const QORListValQORUnicodeString* keys, int duplicationMode) {
  if (!body) Raise<QORMfErrNullPointerAccess>(__LINE__, L"iBody");
  const int keyCount = KeyCount(cells, keys);
  // Only a body without keys may become an explicit point, line, circle or plane: those builders
  // take neither cells nor keys, so the names would be lost. They do not receive duplicationMode
  // either, which therefore matters only for the general datum below.
  if (keyCount == 0) {
    const QORBaseUnknown_var object = body;
    QORISpecObject_var explicitDatum;
    switch (QORMfTopoServices::IsABaseElementBody(body)) {
      case QORMfTopoServices::MfBasePoint:
        explicitDatum = CreatePointDatum(object);
        break;
      case QORMfTopoServices::MfBaseLine:
        explicitDatum = CreateLineDatum(object);
        break;
      case QORMfTopoServices::MfBaseCircle:
        explicitDatum = CreateCircleDatum(object);
        break;
      case QORMfTopoServices::MfBasePlane:
        explicitDatum = CreatePlaneDatum(object);
        break;
      default:
        break;
    }
    // A base body whose values could not be read leaves the handle null and is handled below as a
    // general datum.
    if (explicitDatum) return explicitDatum;
  }
  // The datum has to exist before the body is copied, because the configuration passed to
  // DuplicateBody is read from it.
  QORISpecObject_var datum = CreateByDimension(QORMfTopoServices::GetLowDimension(body), name);
  const QORIMfScopeAccess_var access = RequiredScopeAccess(datum);
  QORSoftwareConfiguration_var configuration;
  int toStore = 0;
  QORMfAlgoConfigServices::GetConfiguration(datum, configuration, toStore);

  if (keyCount == 0) {
    // The datum holds this copy, so the caller may drop its own body afterwards, as
    // DatumifyDomains does.
    QORBody_var copy = QORMfTopoServices::DuplicateBody(body, nullptr, nullptr, QORGeoFactory_var(), nullptr, nullptr,
                                                        duplicationMode, configuration.Get(), 0);
    if (!copy) Raise<QORMfErrNullPointerAccess>(__LINE__, L"internalBody");
    access->CreateScopeAndNodes(copy);
    return datum;
  }
  // A null cell and its key are dropped together; the others keep their pairing.
  QORListPtrQORCell followed;
  QORListValQORUnicodeString names;
  // With cells {A, null, C} and keys {k1, k2, k3}, followed becomes {A, C} and names {k1, k3}. If
  // every cell is null both lists end up empty, yet the keyed way is kept, since keyCount was
  // taken before.
  for (int index = 1; index <= keyCount; ++index) {
    if (!(*cells)[index]) continue;
    followed.Append((*cells)[index]);
    names.Append((*keys)[index]);
  }
  QORListPtrQORCell corresponding;
  // The keys have to name cells of the copy, not those of the source body, so DuplicateBody
  // reports in corresponding what the followed cells became. Keys and cells are matched by
  // position: reordering one list alone would give cells the wrong names.
  QORBody_var copy = QORMfTopoServices::DuplicateBody(body, &followed, nullptr, QORGeoFactory_var(), &corresponding,
                                                      nullptr, duplicationMode, configuration.Get(), 0);
  if (!copy) Raise<QORMfErrNullPointerAccess>(__LINE__, L"internalBody");
  QORListValQORBaseUnknown_var copies = AsObjects(corresponding);
  access->CreateScopeAndNodes(copies, names, copy, 1);
  return datum;
}

QORISpecObject_var QORMfDatumFactory::CreateDatumFromGeometries(const QORUnicodeString& name,
                                                                const QORListValQORBaseUnknown_var* geometries) {
  if (!geometries) return {};
  QORISpecObject_var datum;
  // The kind picks the feature but filters nothing out. Mixed and None both take the default, so a
  // point and a curve together make one general 3D datum that receives both. An empty list also
  // makes such a datum, with no copies in it.
  switch (CommonKind(*geometries)) {
    case GeometryKind::Point:
      datum = WireframeFactory(this)->CreateDatumPoint(L"");
      break;
    case GeometryKind::Curve:
      datum = WireframeFactory(this)->CreateDatumCurve(L"");
      break;
    case GeometryKind::Surface:
      datum = WireframeFactory(this)->CreateDatumSurface(L"");
      break;
    case GeometryKind::Volume:
      datum = InstantiateSolidGeom(name);
      break;
    default:
      datum = InstantiateGeom3D(name);
      break;
  }
  const QORIMfScopeAccess_var access = RequiredScopeAccess(datum);
  QORListValQORBaseUnknown_var copies;
  for (const auto& geometry : *geometries) {
    if (!As<QORGeometry>(geometry)) continue;
    const QORGeometry_var copy =
        QORMfTopoServices::DuplicateGeometry(geometry, QORMathTransformation(), nullptr, 1, nullptr);
    if (!copy) Raise<QORMfErrNullPointerAccess>(__LINE__, L"geom");
    copies.Append(copy);
  }
  // Attached once, after the loop, so a geometry that cannot be copied raises before any scope is
  // created.
  access->CreateScopeAndNodes(&copies);
  return datum;
}
