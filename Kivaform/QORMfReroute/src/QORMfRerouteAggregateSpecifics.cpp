// The selectors of B-rep features that point at named sub-elements of specific elements, added to a
// replace's selector table: the features related to the impacted ones are gathered, closed under pointing,
// and each specific element among them gives its pairs.

#include <vector>

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Modeler/QORIMechanicalFeature.h"
#include "Host/Modeler/QORISpecificElement.h"
#include "Host/Naming/QORReportGNBridgeServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Kivaform/QORMfReroute/QORMfRerouteAggregate.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

constexpr QORTrail kList{"Erreur QORMfRerouteAggregate::SpecificElementListAnalysis;"};

/// A set of features keyed by their implementation, keeping the features it was given.
class FeatureSet {
 public:
  FeatureSet() : table_(10, QORSimpleHashIt, QORSimpleHashCompare) {}
  /// False when the feature was in already.
  bool Insert(const QORISpecObject_var& feature) {
    if (!feature || table_.Insert(feature->GetImpl(0)) != 1) return false;
    features_.push_back(feature);
    return true;
  }
  const std::vector<QORISpecObject_var>& Features() const { return features_; }
  QORSysSimpleHashTable& Table() { return table_; }

 private:
  QORSysSimpleHashTable table_;
  std::vector<QORISpecObject_var> features_;
};

/// The feature's result-out feature when it is another one.
QORISpecObject_var OtherResultOut(const QORISpecObject_var& feature) {
  const QORISpecObject_var out = QORMfProceduralServices::GetFeatResultOut(feature, 0);
  return out && out != feature ? out : QORISpecObject_var();
}

/// The impacted features and their results, with every mechanical feature that points at one of them,
/// and at those, and so on.
void GatherRelatedFeatures(const QORListValQORISpecObject_var& impacted, FeatureSet& set) {
  std::vector<QORISpecObject_var> work;
  for (const QORISpecObject_var& feature : impacted) {
    if (set.Insert(feature)) work.push_back(feature);
    if (const QORISpecObject_var out = feature ? OtherResultOut(feature) : QORISpecObject_var())
      if (set.Insert(out)) work.push_back(out);
  }
  while (!work.empty()) {
    const QORISpecObject_var feature = work.back();
    work.pop_back();
    for (const QORISpecAttribute_var& attribute :
         feature->InverseAttrLink(QORIMechanicalFeature::InterfaceName(), "", "")) {
      const QORISpecObject_var owner = attribute ? attribute->GetOwner() : QORISpecObject_var();
      if (!owner || !set.Insert(owner)) continue;
      work.push_back(owner);
      if (const QORISpecObject_var out = OtherResultOut(owner))
        if (set.Insert(out)) work.push_back(out);
    }
  }
}

}  // namespace

HRESULT QORMfRerouteAggregate::SpecificElementListAnalysis(const QORISpecObject_var& replacedFeature,
                                                           const QORListValQORISpecObject_var& impactedFeatures,
                                                           QORListValQORBaseUnknown_var& owners,
                                                           QORListPtrQORReportSelect& selectors,
                                                           QORRawCollint& ownerSelectorIndex) {
  if (impactedFeatures.IsEmpty() || !replacedFeature) return kList.Fail(9201);
  if (!As<QORIMechanicalFeature>(replacedFeature)) return kList.Fail(9202);
  QORListValQORISpecObject_var specifics;
  const HRESULT found = QORMfRerouteUtils::GetAllSpecificElement(replacedFeature, specifics);
  if (found < 0) return found;
  if (specifics.IsEmpty()) return S_OK;

  FeatureSet set;
  GatherRelatedFeatures(impactedFeatures, set);
  if (set.Features().empty()) return kList.Fail(9204);
  QORListValQORBaseUnknown_var pairOwners;
  QORListPtrQORReportSelect pairSelectors;
  for (const QORISpecObject_var& feature : set.Features()) {
    const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
    if (master && As<QORISpecificElement>(master))
      SpecificElementAnalysis(feature, set.Table(), pairOwners, pairSelectors);
  }
  if (pairOwners.Size() != pairSelectors.Size()) return kList.Fail(9205);
  for (int index = 1; index <= pairOwners.Size(); ++index) {
    if (!pairSelectors[index] || !As<QORISpecObject>(pairOwners[index])) {
      if (pairSelectors[index]) pairSelectors[index]->Release();
      continue;
    }
    selectors.Append(pairSelectors[index]);
    owners.Append(pairOwners[index]);
    ownerSelectorIndex.Append(selectors.Size());
  }
  return S_OK;
}

HRESULT QORMfRerouteAggregate::AddBridgeFeatureSelectors(const QORISpecObject_var& feature,
                                                         QORListValQORBaseUnknown_var& owners,
                                                         QORListPtrQORReportSelect& selectors) {
  if (!QORMfBRepFLAGS::REROUTE_BRIDGE() || !feature) return E_FAIL;
  QORListValQORISpecObject_var carriers;
  QORMfRerouteUtils::GetAllNoBRepFeatWithBridgeInPart(feature, carriers);
  const std::uint32_t number = QORMfBRepServices::GetDiezele(QORBaseUnknown_var(feature.Get()));
  for (const QORISpecObject_var& carrier : carriers) {
    QORBrpBridge* bridge = carrier ? QORMfGNServices::GetBridge(carrier) : nullptr;
    if (!bridge) continue;
    QORListValQORBaseUnknown_var impact;
    QORMfRerouteUtils::BRepListAnalyseImpact(feature, impact);
    if (impact.IsEmpty()) continue;
    QORList<QORReportSelect_var> basics;
    QORReportGNBridgeServices::GetBasicSelectorsForBridgeReroute(bridge, number, basics);
    for (QORReportSelect_var& basic : basics) {
      if (!basic) continue;
      selectors.Append(basic.Detach());
      owners.Append(QORBaseUnknown_var(carrier.Get()));
    }
  }
  return S_OK;
}
