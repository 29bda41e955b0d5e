// The solids of a body: the last one computed, the last one that takes a feature in, the outermost body.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/Bodies/QORIZviGeometricalSet.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORIMfResultBehaviour.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"

namespace {

/// A feature that carries a solid shape of the body's chain.
bool IsSolidShapeFeature(const QORISpecObject_var& feature) {
  const bool shape =
      As<QORIShapeFeatureBody>(feature) || (As<QORIShapeInOutPlugs>(feature) && !As<QORIPrtProceduralView>(feature));
  if (!shape) return false;
  const auto behaviour = As<QORIMf3DBehavior>(feature);
  return behaviour && SUCCEEDED(behaviour->IsASolid());
}

/// A feature without the update-error interface is never a candidate.
bool IsFreeOfUpdateError(const QORISpecObject_var& feature) {
  const auto errors = As<QORIUpdateError>(feature);
  return errors && errors->TestExistingUpdateError() == 0;
}

bool IsActiveEnough(const QORISpecObject_var& feature, QORKivaServices::ZVLastSolid mode) {
  const auto properties = As<QORIMechanicalProperties>(feature);
  if (!properties || properties->IsInactive() == 0) return true;
  if (mode != QORKivaServices::KeepDeactivatedWithResult) return false;
  unsigned char kept = 0;
  return SUCCEEDED(QORZvrActivityServices::GetSolidDeactivateWithResult(feature, kept)) && kept;
}

/// A candidate counts when its result can be used: up to date, named, or a result that carries its own cells.
bool HasUsableResult(const QORISpecObject_var& feature) {
  if (feature->IsUpToDate(QORBaseUnknown_var())) return true;
  if (QORMfGNServices::GetScope(feature, nullptr, 0)) return true;
  const auto result = As<QORIMfResultBehaviour>(feature);
  int status = -1;
  return result && SUCCEEDED(result->GetModificationStatus(status)) && status == 0;
}

QORISpecObject_var FatherAsTool(const QORISpecObject_var& feature) {
  const auto father = feature->GetFather();
  return As<QORIMechanicalTool>(father) ? father : QORISpecObject_var();
}

/// The body that the master feature's result lies in: its own, or for a set or a solid the first body above.
QORISpecObject_var ToolOfMaster(const QORISpecObject_var& master) {
  if (As<QORIMechanicalTool>(master)) return master;
  if (As<QORIZviGeometricalSet>(master)) {
    QORISpecObject_var father = master->GetFather();
    if (!father || !As<QORIZviGeometricalSet>(father))
      return father && As<QORIMechanicalTool>(father) ? father : nullptr;
    while (father && !As<QORIMechanicalTool>(father)) father = father->GetFather();
    return father;
  }
  const auto behaviour = As<QORIMf3DBehavior>(master);
  if (behaviour && behaviour->IsASolid() == S_OK) return FatherAsTool(master);
  return {};
}

QORISpecObject_var ConsumingOperation(const QORISpecObject_var& tool) {
  const auto asTool = As<QORIMechanicalTool>(tool);
  return asTool ? asTool->GetBooleanOperation() : QORISpecObject_var();
}

/// From a body consumed by a boolean operation, the body reached when no further operation consumes it.
QORISpecObject_var ClimbConsumingOperations(QORISpecObject_var body) {
  QORISpecObject_var operation = ConsumingOperation(body);
  while (operation) {
    QORISpecObject_var holder = QORMfProceduralServices::GetMechanicalTool(operation);
    body = holder ? holder : operation;
    operation = ConsumingOperation(body);
  }
  return body;
}

QORISpecObject_var ShownInstead(const QORISpecObject_var& feature) {
  const auto visible = As<QORISpecVisible>(feature);
  int status = 0;
  if (!visible || FAILED(visible->GetVisibleStatus(nullptr, status)) || status != 1) return feature;
  QORBaseUnknown_var shown;
  visible->GetVisibleRepresentative(nullptr, shown);
  const auto shownFeature = As<QORISpecObject>(shown);
  return shownFeature ? shownFeature : feature;
}

/// For a shape in an ordered root: the end of its absorbing chain, then that of every boolean operation of
/// the same root that uses the end.
void LastAbsorbingOfShape(const QORISpecObject_var& shape, QORISpecObject_var& last) {
  if (QORZvrSetServices::IsInsideOrderedRoot(shape) != S_OK) {
    last = shape;
    return;
  }
  QORBaseUnknown_var end;
  last = QORZvrAbsorptionServices::GetLastAbsorbing(shape, end) == S_OK ? As<QORISpecObject>(end) : shape;
  if (!last) last = shape;
  const auto volume = As<QORIMf3DBehavior2>(last);
  if (!volume || FAILED(volume->IsAVolume())) return;
  QORListValQORBaseUnknown_var pointings;
  if (FAILED(QORZvrSpecificationServices::GetPublicPointings(last, pointings))) return;
  const auto root = QORZvrSetServices::GetOrderedRoot(last);
  const QORISpecObject_var reached = last;
  for (const auto& pointing : pointings) {
    const auto operation = As<QORISpecObject>(pointing);
    if (!operation || !As<QORIPrtBooleanOperation>(operation) || operation == reached) continue;
    if (QORZvrSetServices::GetOrderedRoot(pointing) != root) continue;
    QORKivaServices::GetLastAbsorbingFeatureForPDF(operation, last);
  }
}

}  // namespace

QORISpecObject_var QORKivaServices::GetLastUpdatedSolid(const QORISpecObject_var& body, ZVLastSolid mode) {
  const auto access = As<QORISpecAttrAccess>(body);
  if (!access) return {};
  const auto key = QORKeySetKivo::GetKeyMechanicalFeature_FtrList(access);
  if (!key) return {};
  for (int position = access->GetListSize(key); position >= 1; --position) {
    const QORISpecObject_var feature = access->GetSpecObject(key, position);
    if (!feature || !IsSolidShapeFeature(feature) || !IsFreeOfUpdateError(feature) || !IsActiveEnough(feature, mode))
      continue;
    if (HasUsableResult(feature)) return feature;
  }
  return {};
}

HRESULT QORKivaServices::GetLastAbsorbingFeatureForPDF(const QORISpecObject_var& feature, QORISpecObject_var& last) {
  last = nullptr;
  if (!feature) return E_FAIL;
  const QORISpecObject_var working = ShownInstead(feature);
  const auto behaviour = As<QORIMf3DBehavior>(working);
  if (behaviour && SUCCEEDED(behaviour->IsASolid())) {
    QORBaseUnknown_var root;
    if (SUCCEEDED(QORZvrSetServices::GetRootSet(working, root)))
      last = GetLastUpdatedSolid(As<QORISpecObject>(root), KeepDeactivatedWithResult);
  } else if (behaviour && SUCCEEDED(behaviour->IsAShape())) {
    LastAbsorbingOfShape(working, last);
  }
  return last ? S_OK : E_FAIL;
}

HRESULT QORKivaServices::GetHighestVisibleMechanicalTool(const QORISpecObject_var& feature, QORISpecObject_var& tool) {
  tool = nullptr;
  if (!feature) return E_FAIL;
  const auto master = QORMfProceduralServices::GetMasterFeature(feature, 0);
  if (!master) return E_FAIL;
  const auto body = ToolOfMaster(master);
  if (!body) {
    if (IsAShape(master)) tool = master->GetFather();
    return tool ? S_OK : E_FAIL;
  }
  if (!ConsumingOperation(body)) {
    if (const auto father = body->GetFather()) {
      if (!As<QORIPrtPart>(father)) {
        QORISpecObject_var above;
        GetHighestVisibleMechanicalTool(father, above);
        if (above) {
          tool = above;
          return S_OK;
        }
      } else {
        tool = body;
        return S_OK;
      }
    }
  }
  tool = ClimbConsumingOperations(body);
  return tool ? S_OK : E_FAIL;
}
