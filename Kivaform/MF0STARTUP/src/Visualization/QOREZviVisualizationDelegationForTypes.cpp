// The visualization delegations of geometrical sets, generic features and their secondary results,
// hybrid bodies and bodies: own representation, visual parent and custom visualization.

#include "Kivaform/MF0STARTUP/QOREZviVisualizationDelegationForTypes.h"

#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeatureAccess.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalElement3DWithASet.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIZviServicesForVisu.h"
#include "Kivaform/MF0STARTUP/QOREZvrServicesForVisu.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"

// The five delegations name the adapter as their base, so a method that one of them doesn't
// override answers with the adapter's default, E_NOTIMPL for the three getters.
QOR_REGISTER(QOREZviVisualizationDelegationForWFSTool)
    .Kind(4)
    .Base("QOREZviVisualizationDelegationAdapter")
    .Extends("WFSTool")
    .Answers<QORIZviVisualizationDelegation>();
QOR_REGISTER(QOREZviVisualizationDelegationForGenericFeature)
    .Kind(4)
    .Base("QOREZviVisualizationDelegationAdapter")
    .Extends("GenericFeature")
    .Answers<QORIZviVisualizationDelegation>();
QOR_REGISTER(QOREZviVisualizationDelegationForGenericFeatureSecondaryResult)
    .Kind(4)
    .Base("QOREZviVisualizationDelegationAdapter")
    .Extends("GenericFeatureSecondaryResult")
    .Answers<QORIZviVisualizationDelegation>();
QOR_REGISTER(QOREZviVisualizationDelegationForHybridBody)
    .Kind(4)
    .Base("QOREZviVisualizationDelegationAdapter")
    .Extends("HybridBody")
    .Answers<QORIZviVisualizationDelegation>();
QOR_REGISTER(QOREZviVisualizationDelegationForMechanicalTool)
    .Kind(4)
    .Base("QOREZviVisualizationDelegationAdapter")
    .Extends("MechanicalTool")
    .Answers<QORIZviVisualizationDelegation>();

namespace {

/// The visualization behaviour of a part that shows its bodies as bags.
constexpr int kBagVisu = 2;

// False as well when the part gives no behaviour interface or the read fails, so bags are used
// only on a definite answer.
bool PartShowsBags(const QORBaseUnknown_var& tool) {
  const auto behaviors = As<QORIZvi3DShapeGPAndVisuBehaviors>(QORMfBRepServices::GetPart(tool));
  int behavior = 0;
  return behaviors && SUCCEEDED(behaviors->GetVisuBehavior(behavior)) && behavior == kBagVisu;
}

// Compares with S_OK exactly, so a failed test counts as not being an ordered set.
bool IsOrderedGeometricalSet(const QORBaseUnknown_var& tool) { return QORZvlSetServices::IsAnOGS(tool, 0) == S_OK; }

}  // namespace

// An unordered set always has a representation of its own, and so has an ordered set under the part; an
// ordered set aggregated into a body or a set has one only when the part shows such sets as bags, and is
// otherwise drawn in the representation of what holds it.
HRESULT QOREZviVisualizationDelegationForWFSTool::HaveMyOwnBagRep(unsigned char& flag) {
  flag = 1;
  const QORBaseUnknown_var tool(Identity());
  if (!IsOrderedGeometricalSet(tool)) return S_OK;
  // S_FALSE leaves with the flag still at 1. It passes SUCCEEDED, so GetVisualParent, asking a
  // father in this case, still accepts that father as the visual parent.
  if (QORZvlSetServices::IsARootSet(tool) != 1) return S_FALSE;
  // From here the answer is no unless the global setting or the part's own behaviour asks for
  // bags.
  flag = 0;
  if (QORZvrLevelManagerCommon::ZVR_BAG_FOR_ALL() || PartShowsBags(tool)) flag = 1;
  return S_OK;
}

// Finds the object in whose representation an ordered set is drawn, trying the nearest candidate
// first: the father if it has its own representation, then the father's visual parent, then the
// top shape body. Example: set C lies in set B, and B in a body. If B has no representation of its
// own, B is asked for its visual parent; the body answers 1, so C gets the body too. Other kinds
// of set get E_NOTIMPL with a null parent.
HRESULT QOREZviVisualizationDelegationForWFSTool::GetVisualParent(QORBaseUnknown_var& parent) {
  parent = nullptr;
  const QORBaseUnknown_var tool(Identity());
  if (!IsOrderedGeometricalSet(tool)) return E_NOTIMPL;
  const auto feature = As<QORISpecObject>(tool);
  if (QORZvrVisPropServices::IsBagRepForAggregatedOGSActivated(feature) != 1) return E_FAIL;
  const QORBaseUnknown_var father(feature->GetFather());
  if (!father) return E_FAIL;
  const auto delegation = As<QORIZviVisualizationDelegation>(father);
  if (!delegation) return E_FAIL;
  unsigned char own = 0;
  // Both conditions matter: the adapter's default fails, while an ordered set can succeed with 0.
  // Either way the search goes on above the father.
  if (SUCCEEDED(delegation->HaveMyOwnBagRep(own)) && own == 1) {
    parent = father;
    return S_OK;
  }
  QORBaseUnknown_var above;
  // Climbs one level. When the father is itself an ordered set this is the same method again, so a
  // chain of nested sets is resolved step by step.
  if (SUCCEEDED(delegation->GetVisualParent(above)) && above) {
    parent = above;
    return S_OK;
  }
  QORIZviServicesForVisu_var services;
  if (FAILED(QORZviServicesForVisuFactory::CreateZvrServicesForVisuFactory(services)) || !services) return E_FAIL;
  QORSoftwareConfiguration_var configuration;
  // The configuration stays unset when the tool has no visualization interface, and is handed to
  // the services in that state.
  if (const auto visualization = As<QORIZviVisualization>(tool)) visualization->GetConfiguration(configuration);
  services->SetConfiguration(configuration.Get());
  // Configuration and mode are set on the freshly created services before the query, which is made
  // for aggregated ordered sets.
  services->SetBuildRepMode(QOREZvrServicesForVisu::BagForAggregatedOGS);
  return services->GetTopShapeBody(tool, parent);
}

// Switches the secondary results first, then the feature itself through the adapter, so the
// adapter's event and commit come after all results have been handled. The results are switched
// even if the feature already has the requested state. A failure midway leaves the earlier results
// switched.
HRESULT QOREZviVisualizationDelegationForGenericFeature::ActivateCustomVisualization(unsigned char flag) {
  constexpr QORTrail trail{"QOREZviVisualizationDelegationForGenericFeature::ActivateCustomVisualization"};
  const auto withASet = As<QORIZviGeometricalElement3DWithASet>(QORBaseUnknown_var(Identity()));
  if (!withASet) return trail.Fail(100);
  QORListValQORBaseUnknown_var results;
  if (FAILED(withASet->GetSecondaryResults(results))) return trail.Fail(200);
  for (const QORBaseUnknown_var& result : results) {
    const auto custom = As<QORIZviVisualizationDelegationPriv>(result);
    if (!custom) return trail.Fail(300);
    if (FAILED(custom->ActivateCustomVisualization(flag))) return trail.Fail(400);
  }
  if (FAILED(QOREZviVisualizationDelegationAdapter::ActivateCustomVisualization(flag))) return trail.Fail(500);
  return S_OK;
}

// A generic feature is displayed through its operation: that object is returned as the custom
// visualization. On failure the output is null, never a stale value.
HRESULT QOREZviVisualizationDelegationForGenericFeature::GetCustomVisualization(QORBaseUnknown_var& visualization,
                                                                                const QORUnicodeString&) {
  constexpr QORTrail trail{"QOREZviVisualizationDelegationForGenericFeature::GetCustomVisualization"};
  visualization = nullptr;
  const auto access = As<QORIZviGenericFeatureAccess>(QORBaseUnknown_var(Identity()));
  if (!access) return trail.Fail(100);
  QORISpecObject_var operation;
  if (FAILED(access->GetOperationAccess(operation)) || !operation) return trail.Fail(200);
  visualization = QORBaseUnknown_var(operation);
  return S_OK;
}

// Succeeds with a null object, where the adapter's default would return E_NOTIMPL. Callers must
// therefore test the object as well as the return code.
HRESULT QOREZviVisualizationDelegationForGenericFeatureSecondaryResult::GetCustomVisualization(
    QORBaseUnknown_var& visualization, const QORUnicodeString&) {
  visualization = nullptr;
  return S_OK;
}

// Unconditional, so an ordered set placed directly in a hybrid body finds its visual parent there
// and the upward search ends.
HRESULT QOREZviVisualizationDelegationForHybridBody::HaveMyOwnBagRep(unsigned char& flag) {
  flag = 1;
  return S_OK;
}

// Same fixed answer as for hybrid bodies: a body is an end point of the search in GetVisualParent,
// whatever bag setting the part has.
HRESULT QOREZviVisualizationDelegationForMechanicalTool::HaveMyOwnBagRep(unsigned char& flag) {
  flag = 1;
  return S_OK;
}
