// The behaviour in space of every 3D geometrical element: a solid, a shape or a datum, told from its father,
// its interfaces and its properties.

#include "Kivaform/QORMfShape/QORMf3DBehaviorImpl.h"

#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORTrace.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"

QOR_REGISTER(QORMf3DBehaviorImpl)
    .Kind(4)
    .Base("QORIMf3DBehavior")
    .Component("Kivaform")
    .Extends("GeometricalElement3D")
    .Answers<QORIMf3DBehavior>();

namespace {
QORTrace MfShapeTrace("ZVBehavior", "QORMfShape trace", 0, "STDERR", 1024);

constexpr const char* kSource = "Kivaform/QORMfShape/src/QORMf3DBehaviorImpl";

/// Properties that other libraries set on elements that they made without a history.
constexpr const char* kDatumProperties[] = {"FromFennToKQ", "datum_property_to_be_deleted"};

/// Late types of the point clouds, which keep no history.
constexpr const char* kCloudTypes[] = {"QORCloudOfPoints", "QORZazBody"};

QORISpecObject_var RequiredFatherOf(QORBaseUnknown* element) {
  const auto spec = As<QORISpecObject>(element);
  if (!spec) QORThrowError<QORNullHandleError>(kSource, __LINE__, "QORISpecObject");
  return spec->GetFather();
}

HRESULT PropertyAnswer(QORBaseUnknown* element) {
  const auto properties = As<QORIProperty>(element);
  if (!properties) return E_FAIL;
  for (const char* name : kDatumProperties)
    if (properties->HasProperty(name)) return S_OK;
  return E_FAIL;
}

bool IsACloud(QORBaseUnknown* element) {
  for (const char* type : kCloudTypes)
    if (element->IsAKindOf(type)) return true;
  return false;
}

/// An axis system that positions imported geometry depends on nothing: it stands as a datum.
bool IsAPositioningAxisSystem(QORBaseUnknown* element) {
  const auto axisSystem = As<QORIMf3DAxisSystem>(element);
  if (!axisSystem) return false;
  int kind = 0;
  axisSystem->GetKind(kind);
  return kind == QORIMf3DAxisSystem::kPositioningKind;
}
}  // namespace

HRESULT QORMf3DBehaviorImpl::IsASolid() {
  const QORISpecObject_var father = RequiredFatherOf(Identity());
  if (!father) return QOR_E_NOT_A_SPECIFICATION;
  return As<QORIMechanicalTool>(father) ? S_OK : E_FAIL;
}

HRESULT QORMf3DBehaviorImpl::IsAShape() {
  const QORISpecObject_var father = RequiredFatherOf(Identity());
  if (!father) return QOR_E_NOT_A_SPECIFICATION;
  if (As<QORIWFSTool>(father)) return S_OK;
  if (const auto behavior = As<QORIMf3DBehavior>(father)) return behavior->IsAShape();
  return E_FAIL;
}

HRESULT QORMf3DBehaviorImpl::IsADatum() {
  if (!As<QORISpecObject>(Identity())) return QOR_E_NOT_A_SPECIFICATION;
  const HRESULT byProperty = PropertyAnswer(Identity());
  if (const auto slave = As<QORISlaveGeometry>(Identity())) return slave->IsSlaveTo() ? E_FAIL : S_OK;
  if (As<QORIMechanicalImportInternal>(Identity())) return S_OK;
  if (IsACloud(Identity()) || IsAPositioningAxisSystem(Identity())) return S_OK;
  return byProperty;
}
