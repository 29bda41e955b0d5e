// The behaviour in space of a solid: whether it is a solid, a shape or a datum.

#include "Kivaform/QORMfShape/QORMfSolidBehaviorImpl.h"

#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIMfHiddenGeomElt.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Runtime/QORTrace.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"

QOR_REGISTER(QORMfSolidBehaviorImpl)
    .Kind(4)
    .Base("QORMf3DBehaviorImpl")
    .Component("Kivaform")
    .Extends("Solid")
    .Answers<QORIMf3DBehavior>();

namespace {
QORTrace MfShapeTrace("ZVBehavior", "QORMfShape trace", 0, "STDERR", 1024);

/// The attribute that holds the synchronisation clone the reroute keeps for a solid.
constexpr const char* kRerouteSyncSpec = "_rerouteSyncSpec";

/// Properties that make a solid a datum at once.
constexpr const char* kSolidDatumProperties[] = {"FromFennToKQ", "datum_property_to_be_deleted", "FromArtToShape"};

bool HasDatumProperty(QORBaseUnknown* solid) {
  const auto properties = As<QORIProperty>(solid);
  if (!properties) return false;
  for (const char* name : kSolidDatumProperties)
    if (properties->HasProperty(name)) return true;
  return false;
}

bool HoldsSynchronisationClone(QORBaseUnknown* solid) {
  const auto access = As<QORISpecAttrAccess>(solid);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kRerouteSyncSpec);
  return key && access->GetSpecObject(key);
}

/// A solid directly under a public body: a body that is shown as a feature of the tree.
bool LiesInAPublicBody(const QORISpecObject_var& solid) {
  const QORISpecObject_var father = solid->GetFather();
  return father && As<QORIMechanicalTool>(father) && As<QORISpecVisible>(father);
}
}  // namespace

HRESULT QORMfSolidBehaviorImpl::IsAShape() {
  if (HoldsSynchronisationClone(Identity())) return S_OK;
  const auto solid = As<QORISpecObject>(Identity());
  const QORISpecObject_var father = solid ? solid->GetFather() : QORISpecObject_var();
  if (const auto behavior = As<QORIMf3DBehavior>(father)) return behavior->IsAShape();
  return E_FAIL;
}

HRESULT QORMfSolidBehaviorImpl::IsASolid() { return FAILED(IsAShape()) ? S_OK : E_FAIL; }

HRESULT QORMfSolidBehaviorImpl::IsADatum() {
  const auto solid = As<QORISpecObject>(Identity());
  if (!solid) return E_FAIL;
  if (HasDatumProperty(Identity())) return S_OK;
  HRESULT answer = E_FAIL;
  if (const auto slave = As<QORISlaveGeometry>(Identity()); slave && !slave->IsSlaveTo()) answer = S_OK;
  if (As<QORIMechanicalImportInternal>(Identity())) answer = S_OK;
  if (answer == E_FAIL && LiesInAPublicBody(solid)) answer = S_OK;
  if (As<QORIMfHiddenGeomElt>(Identity())) answer = E_FAIL;
  return answer;
}
