// The 2D axis system and axis line of a sketch: origin, direction and elements.

#include "Workbench/Features/WbAxisSystem.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"
#include "Workbench/Features/WbSketchFeature.h"

namespace Workbench {

// Gives a sketch its 2D axis system, held in an attribute of the sketch, and its second axis line.
// The axis system is looked up or made from the sketch; asked for geometry later, it goes the
// other way, from itself to the sketch as its father. The plane is worked out again from the
// sketch's placement at each request, so it follows a sketch whose frame has changed.
QOR_REGISTER(WbAxisSystem)
    .Kind(2)
    .Base("QORSpecObjectExt")
    .Extends(kAxisSystemType)
    .Answers<QORISpecObject, QORISpecUpdate, LifeCycleObject, QORI2DAxis>();
QOR_REGISTER(WbAxisLine).Answers<QORI2DLine>();

namespace {
/// The sketch's attribute that holds its axis system.
constexpr const char* kAbsoluteAxis = "AbsoluteAxis";
}  // namespace

QORI2DAxis_var WbAxisSystem::Of(const QORISpecObject_var& sketch) {
  const auto access = WbFeatureServices::Access(sketch);
  // A sketch type without this attribute has nowhere to keep an axis system, so none is made.
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kAbsoluteAxis);
  if (!key) return {};
  if (access->TestAttributeValue(key)) return As<QORI2DAxis>(access->GetSpecObject(key));
  const QORIContainer_var container = sketch->GetFeatContainer();
  const QORISpecObject_var startUp =
      FindStartUp(QORISpecObject::InterfaceName(), kAxisSystemType, kAxisSystemType, container);
  if (!startUp) return {};
  const QORISpecObject_var made = startUp->Instanciate(QORUnicodeString(), container, 0);
  if (!made) return {};
  // Once stored, the same object is found by the test above, so later calls do not make a second
  // one.
  access->SetSpecObject(key, made.Get());
  return As<QORI2DAxis>(made);
}

std::unique_ptr<QORListValQORBaseUnknown_var> WbAxisSystem::GetImplementationValue(const char* className) {
  if (!className ||
      (std::string(className) != QORGeometry::InterfaceName() &&
       std::string(className) != QORSurface::InterfaceName() && std::string(className) != QORPlane::InterfaceName()))
    return nullptr;
  const QORISpecObject_var sketch = As<QORISpecObject>(Identity())->GetFather();
  if (!sketch) return nullptr;
  // May throw an update error, so null stands only for another class name or a missing father.
  const WbPlacement placement = WbSketchFeature::PlacementOf(sketch);
  if (!factory_) factory_ = QORCreateGeoFactory();
  // Replaces the plane of the call before; the factory is made once and kept with it.
  plane_ = factory_->CreatePlane(placement.origin, QORMathDirection(placement.u), QORMathDirection(placement.v));
  auto values = std::make_unique<QORListValQORBaseUnknown_var>();
  values->Append(QORBaseUnknown_var(plane_));
  return values;
}

HRESULT WbAxisSystem::GetElements(QORBaseUnknown_var& origin, QORBaseUnknown_var& first, QORBaseUnknown_var& second) {
  origin = first = second = {};
  return S_OK;
}

HRESULT WbAxisLine::GetOrigin(double point[2]) {
  point[0] = point[1] = 0;
  return S_OK;
}

HRESULT WbAxisLine::GetDirection(double direction[2]) {
  // In the sketch's own coordinates: from (0, 0) along (0, 1), the second direction.
  direction[0] = 0;
  direction[1] = 1;
  return S_OK;
}

}  // namespace Workbench
