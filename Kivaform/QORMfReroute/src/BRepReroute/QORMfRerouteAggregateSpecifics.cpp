// The selectors of B-rep features that point at named sub-elements of specific elements, added to a
// replace's selector table: the features related to the impacted ones are gathered, closed under pointing,
// and each specific element among them gives its pairs. A B-rep feature that names a face through the
// specific element's label of a role is paired with the face of the output used under that role, whose
// selector names where it comes from.

#include <vector>

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORIMfGeometryAccess.h"
#include "Host/Modeler/ExternalLinks/QORIExternalView.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/UserFeatures/QORISpecificElement.h"
#include "Host/Naming/QORReportGNBridgeServices.h"
#include "Host/Naming/QORReportRsur.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Kivaform/QORMfReroute/QORMfRerouteAggregate.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteSpecifics.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfGeom.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrClassicPrivate.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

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

constexpr QORTrail kAnalysis{"Erreur QORMfRerouteAggregate::SpecificElementAnalysis;"};
constexpr int kFaceDimension = 2;

void DumpSelectorFailure(const QORThrown& thrown) {
  if (QORZvrBrepDump::Debug(ZVRDebug_Error)) QORZvrBrepDump::DumpERR("Selector KO", thrown.Get());
  thrown.Flush();
}

/// The B-rep features on which a feature has an impact, each with its own selector (null for an object
/// that gives none), given back when the analysis ends.
class ImpactedSelectors {
 public:
  explicit ImpactedSelectors(const QORISpecObject_var& feature) {
    QORMfRerouteUtils::BRepListAnalyseImpact(feature, owners_);
    for (const QORBaseUnknown_var& owner : owners_) selectors_.Append(BRepSelectorOf(owner));
  }
  ~ImpactedSelectors() {
    // Of an owner without the private interface the handle gives the reference back as it goes.
    for (int index = 1; index <= selectors_.Size(); ++index)
      if (const auto brep = selectors_[index] ? As<QORIMfBRepPriv>(owners_[index]) : QORIMfBRepPriv_var())
        brep->DeleteSelector(std::move(selectors_[index]));
  }
  ImpactedSelectors(const ImpactedSelectors&) = delete;
  ImpactedSelectors& operator=(const ImpactedSelectors&) = delete;

  const QORListValQORBaseUnknown_var& Owners() const { return owners_; }
  const QORListPtrQORReportSelect& Selectors() const { return selectors_; }

 private:
  static QORReportSelect_var BRepSelectorOf(const QORBaseUnknown_var& owner) {
    try {
      const auto brep = As<QORIMfBRepPriv>(owner);
      return brep ? brep->GetSelector() : nullptr;
    } catch (const QORThrown& thrown) {
      DumpSelectorFailure(thrown);
      return nullptr;
    }
  }
  QORListValQORBaseUnknown_var owners_;
  QORListPtrQORReportSelect selectors_;
};

/// Classic B-rep features take their contract and geometry access again from their definition.
void DropCachedContracts(const QORListValQORBaseUnknown_var& breps) {
  for (const QORBaseUnknown_var& brep : breps) {
    const auto classic = As<QORIZvrBrepFtrClassicPrivate>(brep);
    if (classic && (FAILED(classic->ResetContract()) || FAILED(classic->SetDelegate(QORBaseUnknown_var()))))
      kAnalysis.Leave(91022);
  }
}

/// The face selector of the first face of the output's result, decoded in the output's scope.
QORReportSelect_var FirstFaceSelector(const QORIMfGeometryAccess_var& geometry, QORBrpScope* scope) {
  QORListValQORBaseUnknown_var cells;
  geometry->GetCells(cells);
  for (const QORBaseUnknown_var& object : cells) {
    const auto cell = QORMfKernelCast<QORCell>(object);
    if (!cell || cell->GetDimension() != kFaceDimension) continue;
    const QORIBRepAccess_var access = QORBRepDecode(cell, scope);
    const QORUnicodeString text = access ? QORMfRerouteAccessLabelText(access) : QORUnicodeString();
    return text.IsEmpty() ? QORReportSelect_var()
                          : QORReportSelect_var(QORReportSelect::FromLabelTextOf<QORReportRsur>(text.ToString()));
  }
  return {};
}

/// The output's role names under which the specific element uses it.
QORListValQORUnicodeString UsedRoles(const QORISpecificElement_var& specific, const QORISpecObject_var& output) {
  const QORBaseUnknown_var object = output;
  QORListValQORUnicodeString names, used;
  specific->GetRoleNames(object, names);
  for (const QORUnicodeString& name : names)
    if (specific->IsUsedUnder(object, name) != 0) used.Append(name);
  return used;
}

/// The outputs of the specific element that are geometrical elements with a scope in the feature set.
QORListValQORISpecObject_var AnalysedOutputs(const QORIExternalView_var& view, QORSysSimpleHashTable& featureSet) {
  QORListValQORISpecObject_var inputs, outputs, analysed;
  view->GetExternalSpecifications(inputs, outputs);
  for (const QORISpecObject_var& output : outputs)
    if (output && As<QORIMfGeometryAccess>(output) && As<QORIGeometricalElement>(output) &&
        QORMfGNServices::GetScope(output, nullptr, 0) && featureSet.Locate(output->GetImpl(0)))
      analysed.Append(output);
  return analysed;
}

/// For each named sub-element of the output, a pair of each impacted B-rep feature that names it through the
/// feature's label and the selector of the output's face.
void AddNamedSubElementPairs(const QORISpecObject_var& feature, const QORISpecificElement_var& specific,
                             const QORISpecObject_var& output, const ImpactedSelectors& impacted,
                             QORListValQORBaseUnknown_var& owners, QORListPtrQORReportSelect& selectors) {
  for (const QORUnicodeString& name : UsedRoles(specific, output)) {
    try {
      const QORReportSelect_var byName = QORMfRerouteRoleSelector(feature, name, QORUnicodeString());
      const QORReportSelect_var face =
          byName ? FirstFaceSelector(As<QORIMfGeometryAccess>(output), QORMfGNServices::GetScope(output, nullptr, 0))
                 : QORReportSelect_var();
      if (!face) continue;
      for (int index = 1; index <= impacted.Selectors().Size(); ++index) {
        QORReportSelect* selector = impacted.Selectors()[index].Get();
        if (!selector || !byName->IsIncludedIn(*selector)) continue;
        selectors.Append(face);
        owners.Append(impacted.Owners()[index]);
      }
    } catch (const QORThrown& thrown) {
      DumpSelectorFailure(thrown);
    }
  }
}

}  // namespace

HRESULT QORMfRerouteAggregate::SpecificElementAnalysis(const QORISpecObject_var& feature,
                                                       QORSysSimpleHashTable& featureSet,
                                                       QORListValQORBaseUnknown_var& owners,
                                                       QORListPtrQORReportSelect& selectors) {
  if (!feature || featureSet.Size() == 0) return kAnalysis.Fail(9101);
  const ImpactedSelectors impacted(feature);
  if (impacted.Owners().IsEmpty()) return E_FAIL;
  if (QORMfBRepFLAGS::REROUTE_BRIDGE() && FAILED(AddBridgeFeatureSelectors(feature, owners, selectors)))
    kAnalysis.Leave(91021);
  DropCachedContracts(impacted.Owners());
  if (impacted.Owners().Size() != impacted.Selectors().Size()) return kAnalysis.Fail(9103);
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
  const auto view = As<QORIExternalView>(master);
  if (!view) return kAnalysis.Fail(9104);
  const auto specific = As<QORISpecificElement>(master);
  if (!specific) return kAnalysis.Fail(9105);
  for (const QORISpecObject_var& output : AnalysedOutputs(view, featureSet))
    AddNamedSubElementPairs(feature, specific, output, impacted, owners, selectors);
  return S_OK;
}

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
    if (!pairSelectors[index] || !As<QORISpecObject>(pairOwners[index])) continue;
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
  const std::uint32_t number = QORMfBRepServices::GetDiezele(feature);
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
      selectors.Append(std::move(basic));
      owners.Append(carrier);
    }
  }
  return S_OK;
}
