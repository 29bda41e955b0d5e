// The 3D axis system: its creation, origin, directions and axes, their cells and names, and the part's current axis
// system.

#include "Workbench/Features/WbAxisSystem3D.h"

#include <string>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORRZLCoordSystemBodyAttr.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"
#include "Workbench/Features/WbReport.h"

namespace Workbench {

// Makes 3D axis systems in a part container, computes their frames and keeps track of which one is
// current. A system stores nine explicit numbers and, beside them, an optional element for its
// origin and one for a single axis; the frame is resolved from these whenever it is asked for, and
// the build turns it into a body whose cells can then be named. The factory part finds the systems
// by listing the container, and the current one is simply the one whose designation is set.
QOR_REGISTER(WbAxisSystem3D).Kind(2).Extends(kAxisSystem3DType).Answers<QORIBuild, QORIMf3DAxisSystem>();
QOR_REGISTER(WbAxisSystemFactory)
    .Kind(2)
    .Extends("QORPrtCont")
    .Answers<QORIMf3DAxisSystemFactory, QORIMf3DAxisSystemManager>();

namespace {

// Bounds two things: the shortest edge that still gives a direction, and the length under which a
// projected direction counts as null.
constexpr double kTolerance = 1e-9;

/// The attributes of the axis system this extension extends.
QORISpecAttrAccess_var OwnAttributes(const QORBaseUnknown* self) {
  return WbFeatureServices::Access(As<QORISpecObject>(self->Identity()));
}

/// The one cell of that dimension an element stands for: the cell of a B-rep access or of a B-rep feature, or
/// the only such cell of a geometrical element's result.
QORCell_var SoleCellOf(const QORBaseUnknown_var& element, short dimension) {
  // Empty is the answer for anything ambiguous: an element that gives two vertices does not stand
  // for a point, and no first one is picked.
  if (!element) return {};
  QORCell_var cell;
  if (const auto access = As<QORIBRepAccess>(element)) {
    // This branch does not look at the dimension, which is why the return checks it for all three.
    cell = access->GetCell();
  } else if (const auto reference = As<QORMfBRep>(element)) {
    // A featurized sub-element stands for the cells it resolves to.
    QORListValQORBaseUnknown_var cells;
    if (reference->GetInternalCells(cells, 0, dimension, 0) == 1 && cells.Size() == 1)
      cell = QORCell_var(CellOf(cells[1]));
  } else if (const auto geometry = As<QORIGeometricalElement>(element)) {
    const QORBody_var body = geometry->GetBodyResult();
    const QORListPtrQORCell cells = body ? body->GetAllCells(dimension) : QORListPtrQORCell();
    if (cells.Size() == 1) cell = QORCell_var(cells[1]);
  }
  return cell && cell->GetDimension() == dimension ? cell : QORCell_var();
}

bool PointOf(const QORBaseUnknown_var& element, QORMathPoint& point) {
  // On failure `point` is left as it was, so a caller can pass in a fallback value.
  auto* vertex = dynamic_cast<QORVertex*>(SoleCellOf(element, 0).Get());
  if (!vertex) return false;
  point = vertex->GetMathPoint();
  return true;
}

/// The direction of a straight edge, from its start to its end.
bool DirectionOf(const QORBaseUnknown_var& element, QORMathVector& direction) {
  auto* edge = dynamic_cast<QOREdge*>(SoleCellOf(element, 1).Get());
  // Curved edges are refused even though their ends would give a chord.
  if (!edge || !dynamic_cast<QORLine*>(edge->GetGeometry().Get())) return false;
  const QORVertex_var start = edge->GetStartVertex(), end = edge->GetEndVertex();
  if (!start || !end) return false;
  direction = end->GetMathPoint() - start->GetMathPoint();
  return direction.Norm() > kTolerance;
}

/// The axis with the direction at `axis` (1 to 3) laid along `direction`, the next direction made normal to
/// it and the last one closing the right-handed frame.
QORMathAxis TurnedOnto(const QORMathAxis& from, int axis, const QORMathVector& direction) {
  QORMathVector directions[3] = {from.GetFirstDirection(), from.GetSecondDirection(), from.GetThirdDirection()};
  // The three indices go round in order: axis 1 gives 0, 1, 2, axis 2 gives 1, 2, 0 and axis 3
  // gives 2, 0, 1. This cyclic order is what makes the cross product below close a right-handed
  // frame for each axis.
  const int laid = axis - 1, next = axis % 3, last = (axis + 1) % 3;
  directions[laid] = direction * (1 / direction.Norm());
  // Takes out the part of the next direction that runs along the new one, so the frame turns no
  // more than it must. Laying x along (1, 1, 0) in the standard frame turns y from (0, 1, 0) to
  // (-0.5, 0.5, 0) before it is scaled to unit length. Laying x along (0, 1, 0) leaves nothing of
  // y; the line below then gives (-1, 0, 0), and z stays (0, 0, 1).
  QORMathVector normal = directions[next] - (directions[next] * directions[laid]) * directions[laid];
  // A direction along the old next one keeps the old last one instead.
  if (normal.Norm() < kTolerance) normal = directions[laid] ^ directions[last] * -1;
  directions[next] = normal * (1 / normal.Norm());
  directions[last] = directions[laid] ^ directions[next];
  return QORMathAxis(from.GetOrigin(), directions[0], directions[1], directions[2]);
}

}  // namespace

QORRawColldouble WbAxisSystem3D::CoordinatesOf(const QORMathAxis& axis) {
  QORRawColldouble coordinates;
  // Nine numbers: origin, first direction, second direction. The third direction is not stored,
  // since reading them back rebuilds it as a cross product; the standard frame gives 0, 0, 0, 1,
  // 0, 0, 0, 1, 0.
  const QORMathPoint& origin = axis.GetOrigin();
  for (const double value : {origin.GetX(), origin.GetY(), origin.GetZ()}) coordinates.Append(value);
  for (const QORMathVector& direction : {axis.GetFirstDirection(), axis.GetSecondDirection()})
    for (const double value : {direction.GetX(), direction.GetY(), direction.GetZ()}) coordinates.Append(value);
  return coordinates;
}

int WbAxisSystem3D::AxisOf(const QORRawColldouble& c, QORMathAxis& axis) {
  // The list counts from 1, so the origin is at 1 to 3 and the directions at 4 to 9. On any
  // failure `axis` is not written.
  if (c.Size() != 9) return 0;
  QORMathVector first(c[4], c[5], c[6]), second(c[7], c[8], c[9]);
  if (!first.Normalize()) return 0;
  // The first direction is kept and the second gives way: (1, 0, 0) with (1, 1, 0) becomes (1, 0,
  // 0) with (0, 1, 0). Parallel directions leave a null vector, which the next line refuses.
  second = second - (second * first) * first;
  if (!second.Normalize()) return 0;
  axis = QORMathAxis(QORMathPoint(c[1], c[2], c[3]), first, second, first ^ second);
  return 1;
}

HRESULT WbAxisSystem3D::Build() {
  const auto feature = As<QORISpecObject>(Identity());
  QORMathAxis axis;
  // Only the explicit numbers can make this fail; a followed element that no longer resolves does
  // not.
  if (FAILED(GetMathAxis(axis)))
    WbFeatureServices::RaiseUpdate(feature, L": its origin and directions do not make an axis system.");
  WbReport report(feature, {}, {});
  report.Store(QORPGMCreateAxisSystemBody(report.Factory(), axis));
  return S_OK;
}

HRESULT WbAxisSystem3D::GetMathAxis(QORMathAxis& axis) {
  const auto access = OwnAttributes(this);
  if (!access) return E_FAIL;
  QORMathAxis placed;
  // The explicit frame is needed even when elements are followed, because it supplies each part
  // they do not set.
  if (!AxisOf(access->GetListOfDoubles(access->GetAttrKey(kCoordinates)), placed)) return E_FAIL;
  QORMathPoint origin = placed.GetOrigin();
  // An element that no longer gives a point leaves the explicit origin in force instead of
  // failing.
  if (access->GetInteger(access->GetAttrKey(kOriginType)) == kFollowsElement &&
      PointOf(access->GetSpecObject(access->GetAttrKey(kOriginElement)), origin))
    placed = QORMathAxis(origin, placed.GetFirstDirection(), placed.GetSecondDirection(), placed.GetThirdDirection());
  // One number and one element are stored, so at most one of the three axes follows an element. A
  // value outside 1 to 3 means that none does.
  const std::int64_t number = access->GetInteger(access->GetAttrKey(kAxisNumber));
  QORMathVector direction;
  // Comes after the origin step, and turning keeps the origin it is given, so both can follow
  // elements at once.
  if (number >= 1 && number <= 3 && access->GetInteger(access->GetAttrKey(kAxisType)) == kFollowsElement &&
      DirectionOf(access->GetSpecObject(access->GetAttrKey(kAxisElement)), direction))
    placed = TurnedOnto(placed, static_cast<int>(number), direction);
  axis = placed;
  return S_OK;
}

HRESULT WbAxisSystem3D::GetCellName(const QORCell_var& cell, QORUnicodeString& name) {
  const auto element = As<QORIGeometricalElement>(Identity());
  const QORBody_var body = element ? element->GetBodyResult() : QORBody_var();
  // The attribute sits on the built body, so names are available only after a build has stored a
  // result.
  const QORRZLCoordSystemBodyAttr* attribute = body ? body->GetCoordSystemAttribute() : nullptr;
  if (!attribute || !cell) return E_FAIL;
  static const wchar_t* const kNames[] = {nullptr,   L"XY plane", L"YZ plane", L"ZX plane",
                                          L"X axis", L"Y axis",   L"Z axis",   L"Origin"};
  const auto code = static_cast<int>(attribute->GetElementCode(cell.Get()));
  // Code 0 means that the cell is not one of the system's own; it also matches the null entry of
  // the table, which must not reach the string.
  if (code == 0) return E_FAIL;
  name = QORUnicodeString(kNames[code]);
  return S_OK;
}

HRESULT WbAxisSystem3D::GetKind(int& kind) {
  const auto access = OwnAttributes(this);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kKind);
  if (!key) return E_FAIL;
  kind = static_cast<int>(access->GetInteger(key));
  return S_OK;
}

HRESULT WbAxisSystem3D::SetKind(int kind) {
  const auto access = OwnAttributes(this);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kKind);
  if (!key) return E_FAIL;
  return access->SetInteger(key, kind);
}

HRESULT WbAxisSystem3D::GetDesignation(unsigned char& designated) {
  const auto access = OwnAttributes(this);
  if (!access) return E_FAIL;
  // Any nonzero stored value reads as 1, the form in which the setter writes it.
  designated = access->GetInteger(access->GetAttrKey(kDesignation)) != 0 ? 1 : 0;
  return S_OK;
}

HRESULT WbAxisSystem3D::SetDesignation(unsigned char designated) {
  const auto access = OwnAttributes(this);
  if (!access) return E_FAIL;
  return access->SetInteger(access->GetAttrKey(kDesignation), designated != 0 ? 1 : 0);
}

HRESULT WbAxisSystem3D::SetOriginElement(const QORBaseUnknown_var& element) {
  const auto access = OwnAttributes(this);
  QORMathPoint point;
  const auto feature = element ? As<QORISpecObject>(element) : QORISpecObject_var();
  // The point is computed only to refuse an element that has none. What is stored is the element,
  // not the point, so the origin moves with it.
  if (!access || !feature || !PointOf(element, point)) return E_FAIL;
  return access->SetSpecObject(access->GetAttrKey(kOriginElement), feature.Get());
}

HRESULT WbAxisSystem3D::SetOriginType(int type) {
  const auto access = OwnAttributes(this);
  // Setting the element does not switch the type; the origin follows it only once this is set to
  // kFollowsElement.
  if (!access || (type != kFollowsElement && type != kExplicit)) return E_INVALIDARG;
  return access->SetInteger(access->GetAttrKey(kOriginType), type);
}

HRESULT WbAxisSystem3D::SetAxisElement(int axis, const QORBaseUnknown_var& element) {
  const auto access = OwnAttributes(this);
  QORMathVector direction;
  const auto feature = element ? As<QORISpecObject>(element) : QORISpecObject_var();
  if (!access || axis < 1 || axis > 3 || !feature || !DirectionOf(element, direction)) return E_FAIL;
  // Replaces the axis chosen before, as there is room for one. The axis type is left alone, so if
  // it already follows an element, the new axis does so at once.
  access->SetInteger(access->GetAttrKey(kAxisNumber), axis);
  return access->SetSpecObject(access->GetAttrKey(kAxisElement), feature.Get());
}

HRESULT WbAxisSystem3D::SetAxisType(int axis, int type) {
  const auto access = OwnAttributes(this);
  if (!access || axis < 1 || axis > 3 || (type != kFollowsElement && type != kExplicit)) return E_INVALIDARG;
  // The type belongs to the one stored axis, so SetAxisElement has to come first: after it is
  // called for axis 2, setting the type of axis 1 or 3 fails.
  if (access->GetInteger(access->GetAttrKey(kAxisNumber)) != axis) return E_FAIL;
  return access->SetInteger(access->GetAttrKey(kAxisType), type);
}

// ---- The factory and manager of a part container ----------------------------------------------------

namespace {

/// "Axis System.N", N one more than the axis systems the container holds.
QORUnicodeString NewName(const QORIContainer_var& container) {
  int count = 0;
  for (const auto& member : container->ListMembers(QORISpecObject::InterfaceName())) {
    const auto feature = As<QORISpecObject>(member);
    // Start-ups are the models that instances are made from and are left out, so a container with
    // two axis systems gives "Axis System.3".
    if (feature && !feature->IsStartUp() && feature->IsSubTypeOf("AxisSystem")) ++count;
  }
  return QORUnicodeString(("Axis System." + std::to_string(count + 1)).c_str());
}

}  // namespace

QORISpecObject_var WbAxisSystemFactory::CreateAxisSystem() { return CreateAxisSystem(QORMathOIJK); }

QORISpecObject_var WbAxisSystemFactory::CreateAxisSystem(const QORMathAxis& axis) {
  const auto container = As<QORIContainer>(this);
  const QORISpecObject_var startUp =
      container ? FindStartUp(QORISpecObject::InterfaceName(), kAxisSystem3DType, kAxisSystem3DType, container)
                : QORISpecObject_var();
  // Without a start-up of the type there is nothing to instantiate, and the caller gets an empty
  // handle.
  if (!startUp) return {};
  const QORISpecObject_var made = startUp->Instanciate(NewName(container), container, 0);
  if (!made) return {};
  const auto access = As<QORISpecAttrAccess>(made);
  access->SetListOfDoubles(access->GetAttrKey(kCoordinates), WbAxisSystem3D::CoordinatesOf(axis));
  // The explicit coordinates hold until an element is given.
  access->SetInteger(access->GetAttrKey(kOriginType), QORIMf3DAxisSystem::kExplicit);
  access->SetInteger(access->GetAttrKey(kAxisType), QORIMf3DAxisSystem::kExplicit);
  return made;
}

HRESULT WbAxisSystemFactory::GetAxisSystems(QORListValQORISpecObject_var& systems) {
  const auto container = As<QORIContainer>(this);
  if (!container) return E_FAIL;
  for (const auto& member : container->ListMembers(QORISpecObject::InterfaceName())) {
    const auto feature = As<QORISpecObject>(member);
    // Appends without clearing, so the caller passes an empty list. The interface test is what
    // lets the methods below use the cast without checking it.
    if (feature && !feature->IsStartUp() && As<QORIMf3DAxisSystem>(feature)) systems.Append(feature);
  }
  return S_OK;
}

HRESULT WbAxisSystemFactory::GetCurrentAxisSystem(QORISpecObject_var& system) {
  // Having no current system is not an error: the handle stays empty and the call succeeds.
  system = QORISpecObject_var();
  QORListValQORISpecObject_var systems;
  if (FAILED(GetAxisSystems(systems))) return E_FAIL;
  for (const QORISpecObject_var& candidate : systems) {
    unsigned char designated = 0;
    if (SUCCEEDED(As<QORIMf3DAxisSystem>(candidate)->GetDesignation(designated)) && designated) {
      system = candidate;
      break;
    }
  }
  return S_OK;
}

HRESULT WbAxisSystemFactory::SetCurrentAxisSystem(const QORISpecObject_var& system) {
  QORListValQORISpecObject_var systems;
  if (FAILED(GetAxisSystems(systems))) return E_FAIL;
  // Checked before any designation changes, so a system from elsewhere leaves the current one in
  // place. An empty handle passes and clears them all.
  if (system && systems.Locate(system) <= 0) return E_INVALIDARG;
  // Writes every system, not just the new one, which keeps at most one designated.
  for (const QORISpecObject_var& candidate : systems)
    As<QORIMf3DAxisSystem>(candidate)->SetDesignation(candidate == system ? 1 : 0);
  return S_OK;
}

}  // namespace Workbench
