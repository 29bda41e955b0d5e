// The colour and attribute B-rep features of the manager's sub-element: which of a feature's B-rep
// features designates it, which naming nodes a B-rep feature designates, and the making of a new one.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Colors/QORIZviVisPropertiesDelegation.h"
#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORIUuid.h"
#include "Kivaform/QORZvrBrepAccess/QORMfColorSelectionProperties.h"
#include "Kivaform/QORZvrBrepAttributes/QOREZvrFtrBRepManagerForZVD.h"

namespace {

constexpr const char* kColourKey = "FeatureForColor";
constexpr const char* kAttributeKey = "FeatureForAttributes";
constexpr int kColourType = 4;
/// Match mode that also takes a candidate designating more than the sub-element.
constexpr int kSupersetMatch = 3;
/// The B-rep type of the access's nodes in a scope.
constexpr int kNodesBRepType = 5;
/// The level of the infrastructure from which the nodes of a solid's scope must lie in the scopes asked.
constexpr int kScopeCheckLevel = 200;
constexpr const char* kViewNames[] = {"MfDefault3DView", "MfUnfoldedView"};
/// Writes the selecting feature's identifier.
constexpr int kWrite = static_cast<int>(QORMfColorSelectionAction::Write);

/// The property that marks the feature kept for the colours (type 4) or for the attributes.
const char* PropertyKeyOf(int type) { return type == kColourType ? kColourKey : kAttributeKey; }

bool HoldsKey(const QORBaseUnknown_var& candidate, const char* key) {
  const auto property = As<QORIProperty>(candidate);
  return property && property->HasProperty(key);
}

QORUnicodeString ViewName(int view) {
  const char* name = view >= 1 && view <= 2 ? kViewNames[view - 1] : "";
  return QORUnicodeString(std::wstring(name, name + std::char_traits<char>::length(name)));
}

/// Whether two node lists designate the same sub-element: equal single nodes, or every node of the first
/// in the second when both have the same size; a superset only in match mode 3.
enum class Match { None, Exact, Superset };
Match Compare(const QORListPtrQORBrpObject& designated, const QORListPtrQORBrpObject& access, int mode) {
  if (designated.Size() == access.Size()) {
    if (designated.Size() == 1) return designated[1] == access[1] ? Match::Exact : Match::None;
    for (QORBrpObject* node : designated)
      if (!node || access.Locate(node) == 0) return Match::None;
    return Match::Exact;
  }
  if (designated.Size() > access.Size() && mode == kSupersetMatch) {
    for (QORBrpObject* node : access)
      if (node && designated.Locate(node) == 0) return Match::None;
    return Match::Superset;
  }
  return Match::None;
}

/// Whether a node lies in one of the scopes asked, or in the scope of a feature that aggregates its
/// sub-elements under the feature of the view's scope.
bool LiesInScopesAsked(QORBrpObject* node, QORBrpScope* scope, QORBrpScope* fatherScope, QORBrpScope* previous,
                       QORSoftwareConfiguration* configuration) {
  QORBrpScope* nodeScope = node->GetScope();
  if (nodeScope == scope || (fatherScope && nodeScope == fatherScope) || (previous && nodeScope == previous))
    return true;
  const auto delegation = As<QORIZviVisPropertiesDelegation>(QORZvlGNServices::FindFeatureFromSpecID(nodeScope));
  if (!delegation) return false;
  delegation->SetConfiguration(configuration);
  QORBaseUnknown_var aggregating;
  return SUCCEEDED(delegation->GetFeatureForSubElementAgregation(aggregating)) && aggregating &&
         QORZvlGNServices::GetScope(aggregating, nullptr, 0) == scope;
}

}  // namespace

QORBrpScope* QOREZvrFtrBRepManagerForZVD::ResolutionScopeOf(const QORISpecObject_var& owner) {
  if (const auto delegation = As<QORIZviVisPropertiesDelegation>(owner)) {
    delegation->SetConfiguration(configuration_.Get());
    QORBrpScope* scope = nullptr;
    if (delegation->GetScopeForColorBRepFeatureResolution(scope) == S_OK) return scope;
  }
  const QORBaseUnknown_var resultOut = QORZvlGNServices::GetFeatRO_or_ROC(QORBaseUnknown_var(owner), 0);
  return resultOut ? QORZvlGNServices::GetScope(resultOut, nullptr, 0) : nullptr;
}

QORListPtrQORBrpObject QOREZvrFtrBRepManagerForZVD::AccessNodesIn(QORBrpScope* scope) {
  QORListPtrQORBrpObject nodes;
  const QORIBRepAccess_var access = As<QORIBRepAccess>(access_.Get());
  if (!access || !scope) return nodes;
  try {
    for (const auto& object : access->GetNodeBReps(scope, static_cast<QORMfBRepType>(kNodesBRepType)))
      if (const auto node = As<QORIBRepAccess>(object))
        if (QORBrpObject* topology = node->GetTopologyNode()) nodes.Append(topology);
  } catch (const QORThrown& error) {
    error.Flush();
    nodes.RemoveAll();
  }
  return nodes;
}

QORListPtrQORBrpObject QOREZvrFtrBRepManagerForZVD::ResolvedNodesIn(const QORIMfBRep_var& feature, QORBrpScope* scope) {
  QORListPtrQORBrpObject nodes;
  for (const QORListPtrQORBrpObject& group : ResolvedGroupsIn(feature, scope))
    for (QORBrpObject* node : group) nodes.Append(node);
  return nodes;
}

std::vector<QORListPtrQORBrpObject> QOREZvrFtrBRepManagerForZVD::ResolvedGroupsIn(const QORIMfBRep_var& feature,
                                                                                  QORBrpScope* scope) {
  std::vector<QORListPtrQORBrpObject> groups;
  const auto priv = As<QORIMfBRepPriv>(feature);
  if (!priv || !scope) return groups;
  // A B-rep feature resolved in its own internal scope is its single internal node.
  if (priv->GetGraph() && priv->GetValidInternalScope(scope, 1) == scope) {
    const QORListPtrQORBrpObject internal = scope->GetNodes();
    if (!internal.IsEmpty()) groups.push_back(QORListPtrQORBrpObject{internal[1]});
    return groups;
  }
  QORListValQORBaseUnknown_var cells;
  QORListValQORReportSelect_var selectors;
  QORRawCollint flags;
  try {
    priv->GNResolve(scope, configuration_.Get(), cells, selectors, flags, 0);
  } catch (const QORThrown& error) {
    error.Flush();
  }
  for (const auto& cell : cells) {
    QORListPtrQORBrpObject group;
    scope->FindNodesAssociatedToObject(cell, group);
    groups.push_back(group);
  }
  return groups;
}

int QOREZvrFtrBRepManagerForZVD::FindBRepFeatureInList(const QORISpecObject_var& owner,
                                                       const QORListValQORISpecObject_var& candidates, int type,
                                                       int mode) {
  if (!access_.Get() || !owner || candidates.IsEmpty()) return 0;
  QORBrpScope* scope = ResolutionScopeOf(owner);
  const QORListPtrQORBrpObject accessNodes = AccessNodesIn(scope);
  if (accessNodes.IsEmpty()) return 0;
  const char* key = PropertyKeyOf(type);
  int answer = 0;
  for (int position = 1; position <= candidates.Size(); ++position) {
    const QORBaseUnknown_var candidate(candidates[position]);
    const auto brep = As<QORIMfBRep>(candidate);
    if (!brep || !HoldsKey(candidate, key)) continue;
    const Match match = Compare(ResolvedNodesIn(brep, scope), accessNodes, mode);
    if (match == Match::None) continue;
    answer = position;
    if (match == Match::Exact) break;
  }
  return answer;
}

HRESULT QOREZvrFtrBRepManagerForZVD::FindBRepFeature(const QORISpecObject_var& feature, QORIMfBRep_var& brep,
                                                     int type) {
  if (!access_.Get() || !feature) return E_INVALIDARG;
  const QORISpecObject_var master =
      QORZvlGNServices::GetMasterFeatForRO_or_ROC(QORZvlGNServices::GetFeatRO_or_ROC(QORBaseUnknown_var(feature), 0));
  const auto descendants = As<QORIDescendants>(master);
  if (!descendants) return E_FAIL;
  const QORListValQORISpecObject_var candidates = descendants->GetAllChildren(QORIMfBRep::InterfaceName());
  const int position = FindBRepFeatureInList(feature, candidates, type, 0);
  if (position <= 0) return E_FAIL;
  brep = As<QORIMfBRep>(candidates[position]);
  return S_OK;
}

HRESULT QOREZvrFtrBRepManagerForZVD::GetNodesOfBRepFeature(const QORIMfBRep_var& feature, QORListPtrQORBrpObject& nodes,
                                                           int views) {
  if (!feature) return E_INVALIDARG;
  const auto priv = As<QORIMfBRepPriv>(feature);
  if (!priv) return E_FAIL;
  nodes.RemoveAll();
  // The internal graph of a B-rep feature is the part's own here: its part that the feature made is its
  // internal scope.
  QORBrpScope* internalScope = priv->GetGraph() ? priv->GetValidInternalScope(nullptr, 1) : nullptr;
  if (internalScope && views == 1) {
    for (QORBrpObject* node : internalScope->GetNodes()) nodes.Append(node);
    return nodes.IsEmpty() ? E_FAIL : S_OK;
  }
  const QORISpecObject_var father = As<QORISpecObject>(feature)->GetFather();
  QORBrpScope* fatherScope = father ? QORZvlGNServices::GetScope(QORBaseUnknown_var(father), nullptr, 0) : nullptr;
  const auto delegation = As<QORIZviVisPropertiesDelegation>(father);
  const bool checkScopes = configuration_ && QORZvlSoftModifGPAndAttrInfra::GetZvrSoftModifValueInConfig(
                                                 *configuration_) >= kScopeCheckLevel;
  // The scope of the view before, kept across views: a view resolved through the father's result-out also
  // takes the nodes that lie in it.
  QORBrpScope* scope = nullptr;
  QORBrpScope* previous = nullptr;
  for (int view = 1; view <= views; ++view) {
    QORBrpScope* delegated = nullptr;
    if (delegation) delegation->SetConfiguration(configuration_.Get());
    if (delegation && delegation->GetScopeForColorBRepFeatureResolution(delegated, ViewName(view)) == S_OK) {
      scope = delegated;
    } else {
      previous = scope;
      const QORBaseUnknown_var resultOut =
          QORZvlGNServices::GetFeatResultOut(QORBaseUnknown_var(father), ViewName(view), 0);
      scope = resultOut ? QORZvlGNServices::GetScope(resultOut, nullptr, 0) : nullptr;
    }
    if (!scope) continue;
    const QORZvrBehaviorType scopeType = QORZvlColor::GetScopeTypeForColor(scope);
    const bool solid = scopeType == 4 || scopeType == 7;
    for (const QORListPtrQORBrpObject& group : ResolvedGroupsIn(feature, scope)) {
      // The nodes of one resolved object count together when one of them lies where it should.
      bool counts = !(checkScopes && solid);
      for (QORBrpObject* node : group)
        if (!counts && node && LiesInScopesAsked(node, scope, fatherScope, previous, configuration_.Get()))
          counts = true;
      if (!counts) continue;
      for (QORBrpObject* node : group)
        if (node) nodes.Append(node);
    }
  }
  return nodes.IsEmpty() ? E_FAIL : S_OK;
}

HRESULT QOREZvrFtrBRepManagerForZVD::GetOrCreateBRepFeature(const QORZvrVisPropOwner& owner,
                                                            QORISpecObject_var& feature, int type) {
  const QORBaseUnknown_var saved = access_.Get();
  // The owner's access becomes current for the search; the owner computed so far stays valid.
  const bool wasValid = cacheValid_;
  access_ = QORBaseUnknown_WR(QORBaseUnknown_var(owner.access));
  QORIMfBRep_var brep;
  if (SUCCEEDED(FindBRepFeature(owner.faceOwner, brep, type)))
    feature = As<QORISpecObject>(brep);
  else if (type != kColourType && SUCCEEDED(CreateBRepFeature(owner.faceOwner, type, brep, owner.selectingFeature)))
    feature = As<QORISpecObject>(brep);
  access_ = QORBaseUnknown_WR(saved);
  cacheValid_ = wasValid;
  return feature ? S_OK : E_FAIL;
}

HRESULT QOREZvrFtrBRepManagerForZVD::CreateBRepFeature(const QORISpecObject_var& owner, int type, QORIMfBRep_var& brep,
                                                       const QORISpecObject_var& selecting) {
  const QORBaseUnknown_var access = access_.Get();
  if (!access || !owner) return E_INVALIDARG;
  HRESULT result = E_FAIL;
  const auto featurize = As<QORIFeaturize>(access);
  const auto descendants = As<QORIDescendants>(owner);
  if (featurize && descendants) {
    try {
      brep = As<QORIMfBRep>(featurize->FeaturizeR(MfNoFeatureSupport));
    } catch (const QORThrown& error) {
      error.Flush();
    }
  }
  if (!brep) return result;
  const QORISpecObject_var made = As<QORISpecObject>(brep);
  descendants->Append(made);
  if (const auto property = As<QORIProperty>(made)) {
    result = S_OK;
    property->SetProperty(PropertyKeyOf(type), QORPropertyValue());
  }
  QORUuid uuid;
  if (const auto identified = As<QORIUuid>(selecting);
      identified && SUCCEEDED(identified->GetUuid(uuid)) && !uuid.IsNull())
    if (const auto priv = As<QORIMfBRepPriv>(made)) {
      QORMfColorUuid value = uuid.Octets();
      priv->ManagePropertySelectingFeatureForColorUuid(kWrite, value);
    }
  return result;
}
