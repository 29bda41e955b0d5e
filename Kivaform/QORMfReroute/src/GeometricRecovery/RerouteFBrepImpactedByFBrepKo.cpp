// The reroute of the feature B-reps that held the selector of a feature B-rep found again by geometry.

#include "Kivaform/QORMfReroute/RerouteFBrepImpactedByFBrepKo.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORReportBRedge.h"
#include "Host/Naming/QORReportIRedge.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORMfReroute/src/QORGeomRerouteSelector.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"

namespace {

// Both functions leave the first one's text.
constexpr QORTrail kTrail{"Erreur RerouteFBrepImpactedByFBrepKo::ApplyRerouteFBrepImpactedByFBrepKo;"};

constexpr int kWholeSelectorMode = 0;
constexpr int kSupportMode = 1;
constexpr int kFaceDimension = 2;
/// The code of a pair of intersection edges that do not both have two supports.
constexpr int kSupportsNotTwo = 765454;

/// The two support selectors of an intersection-edge selector; empty handles when it has not two.
bool SupportsOf(const QORReportSelect* selector, QORReportSelect_var supports[2]) {
  const auto* edge = dynamic_cast<const QORReportIRedge*>(selector);
  const QORList<QORString> labels = edge ? edge->GetSupportLabel() : QORList<QORString>();
  if (labels.Size() != 2) return false;
  for (int index = 0; index < 2; ++index) supports[index] = QORReportSelect::GetSelect(labels[index + 1].c_str());
  return true;
}

/// Whether two selectors designate the same, by the selector's own equality; false when either is null.
bool EqualSelections(const QORReportSelect_var& first, const QORReportSelect_var& second) {
  return first && second && first->IsEqual(second.Get()) != 0;
}

/// The old support and the new one that differ: the first pairing that matches leaves the other two.
void ChangedSupports(QORReportSelect_var olds[2], QORReportSelect_var news[2], QORReportSelect_var& oldSupport,
                     QORReportSelect_var& newSupport) {
  if (EqualSelections(news[0], olds[0])) {
    oldSupport = olds[1], newSupport = news[1];
  } else if (EqualSelections(news[0], olds[1])) {
    oldSupport = olds[0], newSupport = news[1];
  } else if (EqualSelections(news[1], olds[0])) {
    oldSupport = olds[1], newSupport = news[0];
  } else {
    oldSupport = olds[0], newSupport = news[0];
  }
}

/// The support case: the feature that made the old support's face, whose impacted B-reps get the new
/// support; 0 or the failure code.
int RerouteChangedSupport(const QORReportSelect* oldSelector, const QORReportSelect* newSelector,
                          const QORINamingContext_var& context) {
  QORReportSelect_var olds[2], news[2];
  if (!SupportsOf(oldSelector, olds) || !SupportsOf(newSelector, news)) return kSupportsNotTwo;
  QORReportSelect_var oldSupport, newSupport;
  ChangedSupports(olds, news, oldSupport, newSupport);
  if (!oldSupport || !newSupport) return 9111;
  QORList<QORBrpLocation_var> locations;
  oldSupport->FindBrpLocations(locations, QORReportSelect::SupportLocations);
  if (locations.IsEmpty() || !locations[1]) return 9113;
  const QORBaseUnknown_var found =
      QORMfBRepServices::FindFeature(locations[1]->GetFeatureId(), context, QORMfBRepServices::FindAlways, 0);
  if (!found) return 9117;
  const auto feature = As<QORISpecObject>(found);
  if (!feature) return 9118;
  if (FAILED(
          RerouteFBrepImpactedByFBrepKo::ApplyRerouteOnFBrepUsingSelector(feature, oldSupport.Get(), newSupport.Get())))
    return 9119;
  return 0;
}

/// Rewrites the selector of one impacted feature B-rep when it holds the old selector; 0 or the failure
/// code.
int RerouteOne(const QORBaseUnknown_var& impacted, const QORReportSelect& oldSelector,
               const QORReportSelect& newSelector) {
  const auto spec = impacted ? As<QORISpecObject>(impacted) : QORISpecObject_var();
  if (!spec || !As<QORIMfBRep>(impacted)) return 0;
  const auto priv = As<QORIMfBRepPriv>(impacted);
  if (!priv) return 92011;
  QORGeomRerouteSelector<QORIMfBRepPriv> selector(priv);
  if (!selector.Read()) return 0;
  if (!oldSelector.IsSelectorImpacted(*selector.Get())) return 0;
  const QORReportSelect_var rerouted = selector.Get()->Reroute(oldSelector, newSelector);
  if (!rerouted) return 9202;
  const QORIContainer_var container = spec->GetFeatContainer();
  if (!container) return 9203;
  const QORISpecObject_var label = QORMfBRepResolve::GetSpecLabel(rerouted.Get(), container);
  if (!label) return 9204;
  selector.GiveBack();
  priv->SetSpecLabel(label);
  return 0;
}

}  // namespace

HRESULT RerouteFBrepImpactedByFBrepKo::ApplyRerouteFBrepImpactedByFBrepKo(int mode, int dimension, QORBrpScope*,
                                                                          QORIMfBRep_var featureBRep,
                                                                          QORIBRepAccess_var newAccess) {
  if (!featureBRep || !newAccess) return kTrail.Fail(9101);
  try {
    const auto priv = As<QORIMfBRepPriv>(featureBRep);
    if (!priv) return kTrail.Fail(91011);
    QORGeomRerouteSelector<QORIMfBRepPriv> oldSelector(priv);
    if (!oldSelector.Read()) return kTrail.Fail(9102);
    const auto accessPriv = As<QORIBRepAccessPriv>(newAccess);
    if (!accessPriv) return kTrail.Fail(91021);
    QORGeomRerouteSelector<QORIBRepAccessPriv> newSelector(accessPriv);
    if (!newSelector.Read()) return kTrail.Fail(9103);
    const auto feature = As<QORISpecObject>(featureBRep);
    if (!feature) return kTrail.Fail(9104);
    const QORIContainer_var container = feature->GetFeatContainer();
    if (!container) return kTrail.Fail(9105);
    const auto context = As<QORINamingContext>(container);
    if (!context) return kTrail.Fail(9106);

    if (mode == kWholeSelectorMode || dimension == kFaceDimension ||
        dynamic_cast<QORReportBRedge*>(oldSelector.Get())) {
      const QORISpecObject_var father = feature->GetFather();
      if (!father) return kTrail.Fail(9107);
      const auto fatherFeature = As<QORISpecObject>(father);
      if (!fatherFeature) return kTrail.Fail(9108);
      if (FAILED(ApplyRerouteOnFBrepUsingSelector(fatherFeature, oldSelector.Get(), newSelector.Get())))
        return kTrail.Fail(9109);
      return S_OK;
    }
    if (mode != kSupportMode) return kTrail.Fail(9120);
    // Only an intersection edge changes by one of its supports.
    if (!dynamic_cast<QORReportIRedge*>(oldSelector.Get())) return S_OK;
    if (const int failure = RerouteChangedSupport(oldSelector.Get(), newSelector.Get(), context))
      return kTrail.Fail(failure);
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kTrail.Fail(9199);
  }
}

HRESULT RerouteFBrepImpactedByFBrepKo::ApplyRerouteOnFBrepUsingSelector(QORISpecObject_var feature,
                                                                        QORReportSelect* oldSelector,
                                                                        QORReportSelect* newSelector) {
  if (!feature || !oldSelector || !newSelector) return kTrail.Fail(9201);
  try {
    QORListValQORISpecObject_var specs;
    QORListValQORBaseUnknown_var impacted, others;
    if (FAILED(QORMfRerouteUtils::GetAllFeatureBrepImpacted(0, feature, specs, impacted, others))) return S_OK;
    for (const QORBaseUnknown_var& brep : impacted)
      if (const int failure = RerouteOne(brep, *oldSelector, *newSelector)) return kTrail.Fail(failure);
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kTrail.Fail(9299);
  }
}
