// After colours changed on naming nodes: the colour B-rep features under a feature sent to the nodes, and
// the features whose view shows those nodes told to draw them again.

#include <vector>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Colors/QORIZviVisPropertiesDelegation.h"
#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Naming/QORBrpBucketTable.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORModify.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

constexpr const char* kForColor = "FeatureForColor";
/// The types for colour of solids and of surfaces.
constexpr QORZvrBehaviorType kMeshSolidType = 4;
constexpr QORZvrBehaviorType kSolidType = 7;
constexpr QORZvrBehaviorType kSurfaceType = 5;

/// The feature under which the colour B-rep features of the feature's master sit.
QORISpecObject_var HolderOfColorFeatures(const QORISpecObject_var& feature) {
  const QORISpecObject_var master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(QORBaseUnknown_var(feature));
  if (!master) return {};
  if (const auto delegation = As<QORIZviVisPropertiesDelegation>(master)) {
    QORBaseUnknown_var aggregating;
    if (SUCCEEDED(delegation->GetFeatureForSubElementAgregation(aggregating)))
      if (const auto holder = As<QORISpecObject>(aggregating)) return holder;
  }
  return master;
}

/// The feature's own value of a property of its faces: S_OK only when it is set and not taken over.
HRESULT ReadOwn(QORIVisProperties* properties, QORVisPropertyType type, QORVisPropertiesValues& values) {
  if (!properties || properties->GetPropertiesAtt(values, type, QORVPMesh) != S_OK) return E_FAIL;
  const int inherited = type == QORVPColor ? values.ColorInherited() : values.OpacityInherited();
  return inherited ? E_FAIL : S_OK;
}

/// Sends the colour B-rep feature's own colour and opacity to its nodes.
void DispatchColorFeature(const QORISpecObject_var& child) {
  const auto properties = As<QORIVisProperties>(child);
  QORVisPropertiesValues colour, opacity;
  const bool ownColour = ReadOwn(properties.Get(), QORVPColor, colour) == S_OK;
  const bool ownOpacity = ReadOwn(properties.Get(), QORVPOpacity, opacity) == S_OK;
  if (!ownColour && !ownOpacity) return;
  const auto context = QORCreateInstance<QORIZvrColorOnContextServices>("ZvrColorOnContextServices");
  if (!context) return;
  const QORBaseUnknown_var held(child);
  constexpr unsigned char kPropagate = 1;
  if (ownColour) {
    context->SetGPOnFeature(held, colour, QORVPColor, 0, 0, kPropagate, QORIZvrColorOnContextServices::OnDemand);
    context->ResetContext();
  }
  if (ownOpacity) {
    context->SetGPOnFeature(held, opacity, QORVPOpacity, 0, 0, kPropagate, QORIZvrColorOnContextServices::OnDemand);
    context->ResetContext();
  }
}

/// The masters of the features whose scopes own the nodes, the scope of the given number aside; a master
/// comes once for each scope it masters.
std::vector<QORISpecObject_var> MastersOfNodes(const QORListPtrQORBrpObject& nodes, std::uint32_t number) {
  std::vector<QORISpecObject_var> masters;
  QORBrpBucketTable seen(nodes.Size());
  for (QORBrpObject* node : nodes) {
    QORBrpScope* scope = node ? node->GetScope() : nullptr;
    if (!scope) continue;
    const std::uint32_t identifier = scope->GetIdentifier().GetULong32();
    int answer = 0;
    if (identifier == number || seen.Find(identifier, answer)) continue;
    seen.Put(identifier, 1);
    const QORBaseUnknown_var feature = QORZvlGNServices::FindFeatureFromSpecID(scope);
    if (const QORISpecObject_var master = feature ? QORZvlGNServices::GetMasterFeatForRO_or_ROC(feature) : nullptr)
      masters.push_back(master);
  }
  return masters;
}

/// Whether what changed on the feature shows on the master.
bool Impacts(const QORISpecObject_var& master, const QORBaseUnknown_var& changed) {
  if (const auto delegation = As<QORIZviVisPropertiesDelegation>(master)) {
    unsigned char impacted = 0;
    if (SUCCEEDED(delegation->GetVisualizationImpactFromFeature(changed, impacted))) return impacted != 0;
  }
  const QORBaseUnknown_var held(master);
  if (QORZvrSetServices::IsUnderSet(held, changed) == S_OK) return true;
  const QORZvrBehaviorType masterType = QORZvlColor::GetScopeTypeForColor(QORZvlGNServices::GetScope(held, nullptr, 0));
  const bool solid = masterType == kMeshSolidType || masterType == kSolidType;
  return solid && QORZvlColor::GetScopeTypeForColor(QORZvlGNServices::GetScope(changed, nullptr, 0)) == kSurfaceType;
}

/// Tells the views of the master, or of the feature that carries its visualization events, to draw its
/// faces again.
void Refresh(const QORISpecObject_var& master) {
  QORBaseUnknown_var target(master);
  if (const auto delegation = As<QORIZviVisPropertiesDelegation>(master)) {
    QORBaseUnknown_var carrier;
    if (SUCCEEDED(delegation->GetFeatureForVisualizationEventPropagation(carrier)) && carrier) target = carrier;
  }
  const auto events = As<QORIModelEvents>(target);
  if (!events) return;
  QORPathElement_var path;
  if (const auto properties = As<QORIVisProperties>(target)) properties->GetPath(path);
  QORVisPropertiesValues black;
  black.SetColor(0, 0, 0);
  QORModifyVisProperties notification(target.Get(), path.Get(), QORVPMesh, QORVPColor, black);
  events->Dispatch(notification);
}

}  // namespace

HRESULT QORZvrColorOnNodeServices::ManageDelegatedBRepFeatureAtUpdate(const QORISpecObject_var& feature) {
  if (!feature) return E_INVALIDARG;
  const QORISpecObject_var holder = HolderOfColorFeatures(feature);
  if (!holder) return S_OK;
  const auto descendants = As<QORIDescendants>(holder);
  if (!descendants) return S_OK;
  for (const QORISpecObject_var& child : descendants->GetDirectChildren(QORIMfBRep::InterfaceName())) {
    const auto properties = As<QORIProperty>(child);
    if (properties && properties->HasProperty(kForColor)) DispatchColorFeature(child);
  }
  return S_OK;
}

HRESULT QORZvrColorOnNodeServices::RefreshVisualizationOfImpactedNodes(const QORListPtrQORBrpObject& nodes,
                                                                       std::uint32_t number) {
  if (nodes.IsEmpty()) return S_OK;
  if (QORZvrLevelManagerCommon::IS_A_CSI_SESSION() == 1) return S_OK;
  const std::vector<QORISpecObject_var> masters = MastersOfNodes(nodes, number);
  QORBaseUnknown_var changed;
  bool lookedUp = false;
  for (const QORISpecObject_var& master : masters) {
    if (!QORZvlGNServices::GetScope(QORBaseUnknown_var(master), nullptr, 0)) continue;
    if (number == 0) {
      Refresh(master);
      continue;
    }
    if (!lookedUp) {
      lookedUp = true;
      const auto context = NamingContextOf(masters.front());
      const QORBaseUnknown_var found =
          context ? QORMfBRepServices::FindFeature(number, context, QORMfBRepServices::FindAlways, 0)
                  : QORBaseUnknown_var();
      if (As<QORIMechanicalFeature>(found)) changed = found;
    }
    if (changed && Impacts(master, changed)) Refresh(master);
  }
  return S_OK;
}
