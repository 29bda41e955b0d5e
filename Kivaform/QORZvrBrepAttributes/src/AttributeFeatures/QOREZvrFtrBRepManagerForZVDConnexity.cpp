// The last feature that kept the connexity of the manager's sub-element, found through the naming graph's
// connexity change operator.

#include "Host/Modeler/Colors/QORIZviVisPropertiesDelegation.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QOREZvrFtrBRepManagerForZVD.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

/// From this level of the graphic-property and attribute infrastructure on, the naming graph's operator
/// finds the last feature; below it, the older search does.
constexpr int kOperatorLevel = 100;

/// The scope in which the feature resolves its colour B-rep features, when it names one.
QORBrpScope* ColourScopeOf(QORIZviVisPropertiesDelegation& delegation) {
  QORBrpScope* scope = nullptr;
  // S_OK alone counts here: any other code, even a success such as S_FALSE, gives null, and the
  // caller then stays in the oldest scope.
  return delegation.GetScopeForColorBRepFeatureResolution(scope) == S_OK ? scope : nullptr;
}

}  // namespace

// The two results come from different starting points: `last` and `access` from a search back
// through the connexity, `master` from the initial feature of the current sub-element. Every
// failure goes through `fail`, which empties all three and returns E_FAIL.
HRESULT QOREZvrFtrBRepManagerForZVD::GetLastConnexityFeature(QORISpecObject_var& last, QORISpecObject_var& master,
                                                             QORIBRepAccess_var& access) {
  constexpr const char* kText = "QOREZvrFtrBRepManagerForZVD::GetLastConnexityFeature";
  last = QORISpecObject_var();
  master = QORISpecObject_var();
  const auto fail = [&](int code) {
    last = QORISpecObject_var();
    master = QORISpecObject_var();
    access = QORIBRepAccess_var();
    QORSysBftier(code, kText, 0);
    return E_FAIL;
  };
  const QORIBRepAccess_var current = As<QORIBRepAccess>(access_.Get());
  if (!current) return fail(100);
  QORISpecObject_var found;
  QORIBRepAccess_var foundAccess;
  // InfrastructureLevel() is -1 without a configuration, so a manager that was given none takes
  // the older search; level 100 itself already takes the operator.
  if (InfrastructureLevel() >= kOperatorLevel) {
    if (FAILED(GetLastConnexityFeatureWithGNOperator(found, foundAccess))) {
      QORSysBftier(300, kText, 0);
      return fail(200);
    }
  } else if (FAILED(GetLastConnexityFeatureWithBuggyAlgo(found, foundAccess))) {
    QORSysBftier(200, kText, 0);
    return fail(200);
  }
  if (!found) return fail(300);
  // Asked of the current access, not of `foundAccess`: the master describes where the sub-element
  // began, whichever feature the search stopped on.
  const QORISpecObject_var initial = current->GetBRepInitialFeature();
  if (!initial) return fail(500);
  last = found;
  access = foundAccess;
  master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(QORBaseUnknown_var(initial));
  if (!master) return fail(800);
  return S_OK;
}

// Goes from the holder's scope to the oldest scope with the same connexity, takes the master of
// the feature owning that scope, and decodes one node into an access. The outputs are written only
// once every step has succeeded.
HRESULT QOREZvrFtrBRepManagerForZVD::GetLastConnexityFeatureWithGNOperator(QORISpecObject_var& feature,
                                                                           QORIBRepAccess_var& access) {
  constexpr const char* kText = "QOREZvrFtrBRepManagerForZVD::GetLastConnexityFeatureWithGNOperator";
  const auto fail = [&](int code) {
    feature = QORISpecObject_var();
    access = QORIBRepAccess_var();
    QORSysBftier(code, kText, 0);
    return E_FAIL;
  };
  const QORIBRepAccess_var current = As<QORIBRepAccess>(access_.Get());
  if (!current) return fail(100);
  const QORISpecObject_var holder = current->GetFeature();
  if (!holder) return fail(200);
  if (!As<QORIZviMechanicalFeature>(holder)) return fail(300);
  QORBrpScope* scope = QORZvlGNServices::GetScope(QORBaseUnknown_var(holder), nullptr, 0);
  if (!scope) return fail(400);
  if (!connexity_) return fail(500);
  // Passed on at each call because the manager's own SetConfiguration stores the configuration
  // without telling the operator.
  connexity_->SetConfiguration(configuration_.Get());
  QORListPtrQORBrpObject nodes;
  current->GetNodes(nodes);
  if (nodes.IsEmpty()) return fail(600);

  QORBrpScope* oldest = nullptr;
  QORListPtrQORBrpObject oldestNodes;
  if (FAILED(connexity_->GetOldestScopeKeepingSameConnexity(scope, nodes, oldest, oldestNodes)) || !oldest)
    return fail(700);
  if (oldestNodes.IsEmpty()) return fail(800);
  const QORISpecObject_var owning = QORMfFindFeature(oldest);
  // A feature without master gives nothing, not itself: no master, no last feature.
  const QORISpecObject_var master = owning ? QORMfBRepServices::GetMasterFeature(owning) : QORISpecObject_var();
  if (!master) return fail(1000);

  // `node` and `resolution` must change together, since the decoding below reads the node in that
  // scope. Without a differing colour scope both stay those of the oldest scope.
  QORBrpScope* resolution = oldest;
  bool delegated = false;
  if (const auto delegation = As<QORIZviVisPropertiesDelegation>(owning)) {
    // The configuration goes in before the delegation is asked for its colour scope, so that it
    // can answer for the same one as the operator.
    if (FAILED(delegation->SetConfiguration(configuration_.Get()))) return fail(1100);
    if (QORBrpScope* colourScope = ColourScopeOf(*delegation); colourScope && colourScope != oldest) {
      resolution = colourScope;
      delegated = true;
    }
  }
  // Lists count from 1. When the oldest scope holds several nodes, the first alone stands for the
  // sub-element.
  QORBrpObject* node = oldestNodes[1];
  if (!node) return fail(1200);
  if (delegated) {
    QORListPtrQORBrpObject descendants;
    try {
      // The node belongs to the oldest scope, so its descendants in the colour scope are looked up
      // and the first replaces it.
      QORMfGNServices::UnGroup(node, resolution, descendants);
    } catch (const QORThrown& error) {
      error.Flush();
      return fail(1500);
    }
    if (descendants.IsEmpty() || !descendants[1]) return fail(1300);
    node = descendants[1];
  }
  const QORIBRepAccess_var decoded = QORBRepDecode(node, resolution);
  if (!decoded) return fail(1400);
  // The feature handed back is the master, while the access may be resolved in the owning
  // feature's colour scope.
  feature = master;
  access = decoded;
  return S_OK;
}
