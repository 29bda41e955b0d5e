// The older search of the last feature that kept the connexity of the manager's sub-element, which parts of
// earlier graphic-property and attribute levels keep: it walks up the naming graph from the sub-element's
// nodes and decodes the sub-element again in that feature's result.

#include "Host/Modeler/Colors/QORIZviVisPropertiesDelegation.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QOREZvrFtrBRepManagerForZVD.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

namespace {

constexpr auto kSameConnexity = MfFathersOrSons_SameConnexity;

/// What the search found: the feature that last kept the connexity, and the sub-element in its result.
struct Found {
  QORISpecObject_var feature;
  QORIBRepAccess_var access;
};

std::uint32_t NumberOf(const QORISpecObject_var& feature) {
  return QORMfBRepServices::GetDiezele(QORBaseUnknown_var(feature));
}
/// A feature's result out or its copy, as the naming services give it.
QORISpecObject_var ResultOutOrCopyOf(const QORISpecObject_var& feature) {
  return As<QORISpecObject>(QORZvlGNServices::GetFeatRO_or_ROC(QORBaseUnknown_var(feature), 0));
}
bool LiesInScopeOf(const QORBrpObject* node, std::uint32_t number) {
  return node && node->GetScope() && node->GetScope()->GetIdentifier().GetULong32() == number;
}

/// The access of a node, none when decoding it raised.
QORIBRepAccess_var DecodeQuietly(QORBrpObject* node, QORBrpScope* scope) {
  try {
    return QORBRepDecode(node, scope);
  } catch (const QORThrown& error) {
    error.Flush();
    return {};
  }
}

/// The scope in which the feature resolves its colour B-rep features under the configuration, when it names
/// one.
QORBrpScope* ColourScopeOf(const QORISpecObject_var& feature, QORSoftwareConfiguration* configuration) {
  const auto delegation = As<QORIZviVisPropertiesDelegation>(feature);
  if (!delegation) return nullptr;
  delegation->SetConfiguration(configuration);
  QORBrpScope* scope = nullptr;
  return delegation->GetScopeForColorBRepFeatureResolution(scope) == S_OK ? scope : nullptr;
}

/// Hands the selector that an access gave back to it, however the search ends.
class HeldSelector : public QORZvrHandedSelector {
 public:
  explicit HeldSelector(QORIBRepAccessPriv& priv) : QORZvrHandedSelector(priv, priv.GetSelector()) {}
};

/// The sub-element found again in the result of the ancestor feature: the cell of the first grandfather of
/// its nodes that lies in that feature's scope.
QORIBRepAccess_var FindAgainInResult(const QORListPtrQORBrpObject& nodes, const QORISpecObject_var& ancestor) {
  const std::uint32_t number = NumberOf(ancestor);
  QORBrpScope* result = QORZvlGNServices::GetScope(QORBaseUnknown_var(ResultOutOrCopyOf(ancestor)), nullptr, 0);
  if (!result) return {};
  for (QORBrpObject* node : nodes) {
    QORListPtrQORBrpObject fathers;
    QORMfGNServices::SearchGranFathers(node, fathers);
    for (QORBrpObject* father : fathers) {
      if (!LiesInScopeOf(father, number) || father->GetNbAssociatedObjects() < 1) continue;
      QORListPtrQORBrpObject again;
      result->FindNodesAssociatedToObject(father->GetAssociatedObject(1), again);
      if (!again.IsEmpty()) return DecodeQuietly(again[1], result);
    }
  }
  return {};
}

/// A sub-element of several nodes: the ancestor feature that its selector leads to.
void SearchFromTheSelector(QORIBRepAccess& current, QORIBRepAccessPriv& priv, Found& found) {
  const HeldSelector selector(priv);
  if (!selector.Get()) return;
  QORListPtrQORBrpObject nodes;
  current.GetNodes(nodes);
  if (nodes.IsEmpty()) return;
  QORListValQORISpecObject_var features;
  const int position = QORMfGNServices::GetAncestorsFeatures(nodes, selector.Get(), features, MfNodeModification,
                                                             kSameConnexity, MfRelimitedBRepType);
  if (position < 1) return;
  found.feature = QORZvlGNServices::GetMasterFeatForRO_or_ROC(features[position]);
  found.access = FindAgainInResult(nodes, features[position]);
}

/// The ancestor feature of the nodes and the ancestor nodes walked: from the whole list when it has several
/// nodes, else from the one node.
int AncestorsOf(QORIBRepAccess& current, const QORISpecObject_var& holder, QORListValQORISpecObject_var& features,
                QORListPtrQORBrpObject& ancestors) {
  QORListPtrQORBrpObject nodes;
  current.GetNodes(nodes);
  const int count = nodes.Size();
  if (count > 2 || (count > 1 && !QORMfBRepFLAGS::DEACTIVATE_BREPACCESS_ON_FEATURE_NEW_MANAGEMENT())) {
    const int position = QORMfGNServices::GetAncestorsFeatures(nodes, nullptr, features, MfNodeModification,
                                                               kSameConnexity, MfRelimitedBRepType);
    if (position < 1 || position != features.Size()) return position;
    if (NumberOf(holder) == NumberOf(ResultOutOrCopyOf(features[position]))) {
      ancestors = nodes;
    } else if (QORBrpScope* scope = QORMfGNServices::GetScope(features[position], nullptr, 0)) {
      QORRawCollint counts;
      QORMfGNServices::GetAncestors(nodes, scope, ancestors, counts);
    }
    return position;
  }
  return QORMfGNServices::GetAncestorsFeatures(current.GetTopologyNode(), MfNodeModification, kSameConnexity, features,
                                               &ancestors, nullptr, nullptr);
}

/// A sub-element of one node: the ancestor feature, and the node found again in the scope where that feature
/// (or the feature it hands its sub-elements to) resolves colours.
void SearchFromTheNode(QORIBRepAccess& current, QORSoftwareConfiguration* configuration, Found& found) {
  const QORISpecObject_var holder = current.GetFeature();
  QORListValQORISpecObject_var features;
  QORListPtrQORBrpObject ancestors;
  const int position = AncestorsOf(current, holder, features, ancestors);
  if (position < 1) return;
  const QORISpecObject_var master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(features[position]);
  found.feature = master;
  QORISpecObject_var resultOut = ResultOutOrCopyOf(found.feature);
  if (NumberOf(resultOut) == NumberOf(holder)) {
    found.access = QORIBRepAccess_var(&current);
    return;
  }
  const std::uint32_t number = NumberOf(features[position]);
  QORListPtrQORBrpObject descendants;
  QORBrpScope* resolution = nullptr;
  for (QORBrpObject* node : ancestors) {
    if (!LiesInScopeOf(node, number)) continue;
    QORBaseUnknown_var aggregating;
    if (const auto delegation = As<QORIZviVisPropertiesDelegation>(master);
        delegation && delegation->GetFeatureForSubElementAgregation(aggregating) == S_OK && aggregating) {
      found.feature = As<QORISpecObject>(aggregating);
      resultOut = ResultOutOrCopyOf(found.feature);
    }
    resolution = ColourScopeOf(found.feature, configuration);
    if (!resolution) resolution = QORMfGNServices::GetScope(resultOut, nullptr, 0);
    if (!resolution) continue;
    QORMfGNServices::UnGroup(node, resolution, descendants);
    if (!descendants.IsEmpty()) break;
  }
  if (!descendants.IsEmpty()) found.access = DecodeQuietly(descendants[1], resolution);
}

/// The search with the access held: E_INVALIDARG without one, E_FAIL when it finds no feature and access.
HRESULT SearchSameConnexity(const QORIBRepAccess_var& current, QORSoftwareConfiguration* configuration, Found& found) {
  if (!current) return E_INVALIDARG;
  const auto priv = As<QORIBRepAccessPriv>(current);
  if (!priv) return E_FAIL;
  if (current->GetTopologyNode())
    SearchFromTheNode(*current, configuration, found);
  else
    SearchFromTheSelector(*current, *priv, found);
  return found.feature && found.access ? S_OK : E_FAIL;
}

}  // namespace

HRESULT QOREZvrFtrBRepManagerForZVD::GetLastConnexityFeatureWithBuggyAlgo(QORISpecObject_var& feature,
                                                                          QORIBRepAccess_var& access) {
  constexpr const char* kText = "QOREZvrFtrBRepManagerForZVD::GetLastConnexityFeatureWithBuggyAlgo";
  const auto fail = [&](int code) {
    feature = QORISpecObject_var();
    access = QORIBRepAccess_var();
    QORSysBftier(code, kText, 0);
    return E_FAIL;
  };
  Found found;
  SearchSameConnexity(As<QORIBRepAccess>(access_.Get()), configuration_.Get(), found);
  if (!found.feature) return fail(200);
  if (found.access) {
    if (const auto delegation = As<QORIZviVisPropertiesDelegation>(found.feature)) {
      if (FAILED(delegation->SetConfiguration(configuration_.Get()))) return fail(300);
      QORBrpScope* colourScope = nullptr;
      if (delegation->GetScopeForColorBRepFeatureResolution(colourScope) == S_OK && colourScope) {
        QORListPtrQORBrpObject descendants;
        QORMfGNServices::UnGroup(found.access->GetTopologyNode(), colourScope, descendants);
        if (!descendants.IsEmpty()) {
          try {
            found.access = QORBRepDecode(descendants[1], colourScope);
          } catch (const QORThrown& error) {
            error.Flush();
            return fail(400);
          }
        }
      }
    }
    if (!found.access) return fail(600);
  }
  feature = found.feature;
  access = found.access;
  return S_OK;
}
