// Answers on bodies for visualization: operated tools and their boolean operations, deactivated
// operations, the deletion of graphic properties and the propagation from the root body.

#include "Kivaform/MF0STARTUP/QORZVServicesForVisu.h"

#include <initializer_list>
#include <utility>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIZviScanServices.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

// Tells how bodies relate to boolean operations, clears the graphic properties an object carries
// and holds one propagation mode for all callers. A body counts as operated when its visualization
// status is 0 or when its father is a boolean operation or answers the scan services. The
// operation itself is found through the tool interface, or through the father and then the objects
// pointing at the body. Property deletion is driven by a table, one entry for each geometry type.
int QORZVServicesForVisu::IsAnOperatedTool(const QORBaseUnknown_var& body) {
  if (!body || QORZvrSetServices::IsASolidSet(body) != S_OK) return 0;
  if (const auto visu = As<QORIMechanicalVisu>(body))
    if (visu->GetVisuStatus() == 0) return 1;
  const auto feature = As<QORISpecObject>(body);
  const auto father = feature ? feature->GetFather() : QORISpecObject_var();
  if (!father) return 0;
  return As<QORIPrtBooleanOperation>(father) || As<QORIZviScanServices>(father) ? 1 : 0;
}

QORISpecObject_var QORZVServicesForVisu::GetBooleanOperation(const QORBaseUnknown_var& body) {
  // Only S_FALSE stops the question here; with another code the tool interface decides, and an
  // object that lacks it gives a null operation.
  if (!body || QORZvrSetServices::IsASolidSet(body) == S_FALSE) return {};
  const auto tool = As<QORIMechanicalTool>(body);
  return tool ? tool->GetBooleanOperation() : QORISpecObject_var();
}

namespace {
/// The first operation pointing at the body through the key (any attribute when empty) that operates that
/// very body and lives in a part container.
QORISpecObject_var FindOperationPointingAt(const QORISpecObject_var& body, const QORISpecAttrAccess_var& access,
                                           const QORISpecAttrKey_var& key) {
  for (const auto& pointing : access->ListPointingObjects(QORIPrtBooleanOperation::IID(), 0, key)) {
    const auto operation = As<QORIPrtBooleanOperation>(pointing);
    const auto feature = As<QORISpecObject>(pointing);
    // Pointing at the body is not enough: an operation may refer to it for another reason, so its
    // own GetBody must give this same body back.
    if (!operation || !feature || !(operation->GetBody() == body)) continue;
    if (As<QORIPrtContainer>(feature->GetFeatContainer())) return feature;
  }
  return {};
}
}  // namespace

// Looks from the cheapest link to the widest: the father, then operations pointing through the
// result-out attribute, then those pointing through any attribute. The first match ends the
// search, and a null handle means none was found.
QORISpecObject_var QORZVServicesForVisu::GetBooleanOperationWithReferencedBody(const QORBaseUnknown_var& body) {
  if (!body || QORZvrSetServices::IsASolidSet(body) != S_OK) return {};
  const auto feature = As<QORISpecObject>(body);
  const QORISpecObject_var father = feature ? feature->GetFather() : QORISpecObject_var();
  if (!father) return {};
  if (As<QORIPrtBooleanOperation>(father)) return father;
  const auto access = As<QORISpecAttrAccess>(body);
  if (!access) return {};
  QORISpecObject_var found = FindOperationPointingAt(feature, access, access->GetAttrKey(MaResultOUT));
  if (!found) found = FindOperationPointingAt(feature, access, QORISpecAttrKey_var());
  return found;
}

// Answers 0 for a null object, one without a meta object, or a boolean operation, and 1 for any
// other object.
int QORZVServicesForVisu::VisualizeDeactivatedBooleanOperation(const QORBaseUnknown_var& object) {
  if (!object || !object->GetImpl(1) || !object->GetImpl(1)->GetMetaObject()) return 0;
  return object->IsAKindOf("BooleanOperation") ? 0 : 1;
}

namespace {

/// The properties reset on one geometry type, when the object carries properties there.
struct PropertiesToReset {
  QORVisGeomType geometry;
  // Null means no further test: the entry applies as soon as the geometry type is defined.
  int (*defined)(QORIVisProperties*);
  std::initializer_list<std::pair<int, QORVisGeomType>> resets;
};

// The codes go to the host unchanged; 9 is a code of the host's that the modeler does not name.
const PropertiesToReset kPropertiesToReset[] = {
    {QORVPGlobalType, nullptr, {{8, QORVPGlobalType}, {9, QORVPGlobalType}}},
    {QORVPMesh, IsMeshPropertyDefined, {{8, QORVPGlobalType}, {QORVPColor, QORVPMesh}, {QORVPOpacity, QORVPMesh}}},
    {QORVPEdge, IsEdgePropertyDefined, {{QORVPColor, QORVPEdge}, {QORVPWidth, QORVPEdge}, {QORVPLineType, QORVPEdge}}},
    {QORVPLine,
     IsLineicPropertyDefined,
     {{QORVPColor, QORVPLine}, {QORVPWidth, QORVPLine}, {QORVPLineType, QORVPLine}}},
    {QORVPPoint, IsPointPropertyDefined, {{QORVPColor, QORVPPoint}, {QORVPSymbol, QORVPPoint}}},
};

// One value shared by the whole library: a mode set by one caller is what the others read until it
// is set again.
QORZVPropagationFromRootBody propagationFromRootBody = QORZVNoPropagationFromRootBody;

}  // namespace

HRESULT QORZVServicesForVisu::FindAndDeleteVisProperties(const QORBaseUnknown_var& object) {
  const auto properties = object ? As<QORIVisProperties>(object) : QORIVisProperties_var();
  if (!properties) return E_FAIL;
  // An object with edge properties alone passes only the edge entry, which resets colour, width
  // and line type on QORVPEdge. The results of the resets are not looked at, so S_OK means the
  // object has the properties interface, not that something was reset.
  for (const PropertiesToReset& entry : kPropertiesToReset) {
    if (FAILED(properties->IsGeomTypeDefined(entry.geometry))) continue;
    if (entry.defined && !entry.defined(properties.Get())) continue;
    for (const auto& [property, geometry] : entry.resets)
      properties->ResetPropertiesAtt(static_cast<QORVisPropertyType>(property), geometry, 0, 0);
  }
  return S_OK;
}

QORZVPropagationFromRootBody QORZVServicesForVisu::GetPropagationFromRootBody() { return propagationFromRootBody; }

void QORZVServicesForVisu::SetPropagationFromRootBody(QORZVPropagationFromRootBody mode) {
  propagationFromRootBody = mode;
}
