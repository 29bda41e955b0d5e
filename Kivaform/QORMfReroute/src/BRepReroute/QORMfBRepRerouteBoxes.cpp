// The boxes the replace engine asks for when it replaces a whole feature, a solid or a body: one pointed box
// per sub-element of it that other elements point at, linked with the pointing boxes of those elements.

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Naming/QORBrpBridge.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORMfReroute/QORIZvrBrepImpactManager.h"
#include "Kivaform/QORMfReroute/QORMfBRepReroute.h"
#include "Kivaform/QORMfReroute/QORMfRerouteAggregate.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteFacts.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessForReplace.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrReplace/QORMcoPointedObject.h"
#include "Kivaform/QORZvrReplace/QORMcoPointingObject.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

constexpr QORTrail kBoxes{"Erreur QORMfBRepReroute::GetAggregatedBoxes;"};
constexpr QORTrail kSolid{"Erreur QORMfBRepReroute::GetAggregatedBoxesForSolid;"};
constexpr QORTrail kSpecifics{"Erreur QORMfBRepReroute::ResearchSpecificElements;"};
constexpr const wchar_t* kLengthsDiffer = L"BRepAccessList et BRepAccessRolesList sont de tailles differentes";

/// The container's impact manager for the length of one box search: started here when none was running,
/// and then ended here too.
class ImpactManagerRun {
 public:
  explicit ImpactManagerRun(QORIZvrBrepImpactManager_var holder) : holder_(std::move(holder)) {}
  ImpactManagerRun(const ImpactManagerRun&) = delete;
  ImpactManagerRun& operator=(const ImpactManagerRun&) = delete;
  ~ImpactManagerRun() {
    if (started_) holder_->ReleaseImpactManager();
  }
  /// The running manager, or one started now; null when none can be had.
  QORMfImpactManager* Get() {
    QORMfImpactManager* manager = nullptr;
    if (SUCCEEDED(holder_->GetImpactManager(manager)) && manager) return manager;
    holder_->CreateImpactManager();
    started_ = true;
    manager = nullptr;
    return SUCCEEDED(holder_->GetImpactManager(manager)) ? manager : nullptr;
  }
  bool Started() const { return started_; }

 private:
  QORIZvrBrepImpactManager_var holder_;
  bool started_ = false;
};

/// The basic accesses of the pointing elements, their roles, their origin groups and their levels.
struct BasicAccesses {
  QORListValQORBaseUnknown_var accesses;
  QORListValQORUnicodeString roles;
  QORRawCollint ownerSelectorIndex, groupValues, groupStarts, levels;
};

void FindBasicAccesses(int labelAndSupport, int withSpecificElements, const QORISpecObject_var& feature,
                       const QORListValQORISpecObject_var& specs, QORListValQORBaseUnknown_var& pointings,
                       BasicAccesses& basic, QORRawCollint& labelOnly) {
  QORMfRerouteAggregate::FindBasicBRepAccess(labelAndSupport, withSpecificElements, feature, specs, pointings,
                                             basic.accesses, basic.roles, basic.ownerSelectorIndex, basic.groupValues,
                                             basic.groupStarts, labelOnly);
  QORMfRerouteAggregate::RemoveBRepAccessDuplicates(basic.accesses, basic.roles, basic.groupValues, basic.groupStarts,
                                                    basic.levels);
}

/// One pointing box per pointing element; with bridges rerouted, an element that is no B-rep feature points
/// through its naming bridge when it has one.
QORListValQORBaseUnknown_var PointingBoxes(const QORListValQORBaseUnknown_var& pointings) {
  const bool throughBridges = QORMfBRepFLAGS::REROUTE_BRIDGE();
  QORListValQORBaseUnknown_var boxes;
  for (const QORBaseUnknown_var& element : pointings) {
    QORBaseUnknown_var pointing = element;
    const auto feature = element ? As<QORISpecObject>(element) : QORISpecObject_var();
    if (throughBridges && feature && !As<QORIMfBRep>(element))
      if (QORBrpBridge* bridge = QORMfGNServices::GetBridge(feature)) pointing = QORBaseUnknown_var(bridge);
    boxes.Append(QORMake<QORMcoPointingObject>(pointing.Get()));
  }
  return boxes;
}

void RequireOneRolePerAccess(const BasicAccesses& basic, int line) {
  if (basic.accesses.Size() != basic.roles.Size())
    QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, __FILE__, line, kLengthsDiffer);
}

/// Links each eligible access with its pointing boxes, level after level from 0, in list order within a
/// level; with `supportOnly` only the accesses of the role "Support" are eligible.
void AssociateByLevel(const BasicAccesses& basic, bool supportOnly, const QORListValQORBaseUnknown_var& pointingBoxes,
                      QORListValQORBaseUnknown_var& boxes) {
  const int count = basic.accesses.Size();
  std::vector<bool> pending(count + 1, false);
  int left = 0, highest = 0;
  for (int index = 1; index <= count; ++index) {
    pending[index] = !supportOnly || basic.roles[index] == QORUnicodeString("Support");
    if (pending[index]) ++left;
    if (index <= basic.levels.Size()) highest = std::max(highest, basic.levels[index]);
  }
  QORRawCollint groupValues = basic.groupValues, groupStarts = basic.groupStarts;
  QORListValQORBaseUnknown_var known;
  for (int level = 0; left > 0 && level <= highest; ++level)
    for (int index = 1; index <= count; ++index) {
      const int accessLevel = index <= basic.levels.Size() ? basic.levels[index] : 0;
      if (!pending[index] || accessLevel != level) continue;
      pending[index] = false;
      --left;
      QORMfRerouteAggregate::AssociatePointedBox(As<QORIBRepAccess>(basic.accesses[index]), basic.roles[index], index,
                                                 pointingBoxes, groupValues, groupStarts, basic.ownerSelectorIndex,
                                                 known, boxes);
    }
}

/// The features whose B-rep features a solid's replace concerns: the solid, and the result of its shape
/// body when that is another geometrical element.
QORListValQORISpecObject_var SolidAndResult(const QORISpecObject_var& solid) {
  QORListValQORISpecObject_var specs{solid};
  const auto body = As<QORIShapeFeatureBody>(solid);
  const QORISpecObject_var out = body ? body->GetResultOUT() : QORISpecObject_var();
  if (out && out != solid && As<QORIGeometricalElement>(out)) specs.Append(out);
  return specs;
}

/// Whether a B-rep feature standing on the solid follows it: one resting on the shape body's in or out
/// always does, one of an initial support and a non-zero kind does not.
bool FollowsTheSolid(const QORIMfBRep_var& brep) {
  if (brep->IsSupportOnShapeInOut()) return true;
  auto* feature = dynamic_cast<QORMfBRep*>(brep.Get());
  if (!feature || feature->GetBRepSupportType() != MfInitialSupportType) return true;
  std::uint32_t word = 0;
  return !(feature->GetBRepInfo(word) && (word & 0xFFFFu) != 0);
}

/// The pointed box of the access with the pointing box of the feature under "labelNsupport"; an
/// intersection edge records on the access how it runs along it.
QORBaseUnknown_var SolidBox(const QORISpecObject_var& feature, const QORIBRepAccess_var& access) {
  const auto pointed = QORMake<QORMcoPointedObject>(access.Get());
  const auto pointing = QORMake<QORMcoPointingObject>(feature.Get());
  if (As<QORIMfPrivIntersectionEdge>(feature))
    if (const auto forReplace = As<QORIBRepAccessForReplace>(access))
      if (auto* edge = dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(feature).Get()))
        forReplace->SetFirstFlag(edge->GetOrientation());
  pointing->AddPointedElement(QORUnicodeString("labelNsupport"), pointed.Get());
  pointed->AddPointingObject(pointing.Get());
  return pointed;
}

/// Whether the object lies under the body; a failed test counts as not.
bool IsUnderBody(const QORISpecObject_var& object, const QORIMechanicalTool_var& body) {
  return object && QORZvrSetServices::IsUnderSet(object, body) == S_OK;
}

/// The features of a body whose B-rep features its replace concerns: each 3D child and, for a datum solid,
/// the result of its shape body, else the initial features of its nodes.
QORListValQORISpecObject_var BodySpecs(const QORIMechanicalTool_var& body) {
  QORListValQORISpecObject_var specs;
  const auto descendants = As<QORIDescendants>(body);
  if (!descendants) return specs;
  for (const QORISpecObject_var& child : descendants->GetAllChildren("QORIMfTriDimResult")) {
    if (!child || !As<QORIGeometricalElement>(child)) continue;
    const auto behaviour = As<QORIMf3DBehavior>(child);
    if (behaviour && SUCCEEDED(behaviour->IsASolid()) && SUCCEEDED(behaviour->IsADatum()))
      specs.Append(SolidAndResult(child));
    else
      QORMfRerouteUtils::AnalyseSubElem(child, specs);
  }
  return specs;
}

/// Keeps the impacted B-rep features a body's replace must move, marked 1 when neither their father nor
/// their master support lies in the body; from the last to the first.
void KeepForBody(const QORIMechanicalTool_var& body, QORListValQORBaseUnknown_var& impacted, QORRawCollint& marks) {
  for (int index = impacted.Size(); index >= 1; --index) {
    const auto feature = impacted[index] ? As<QORISpecObject>(impacted[index]) : QORISpecObject_var();
    const auto mechanical = feature ? As<QORIMechanicalFeature>(feature) : QORIMechanicalFeature_var();
    const QORIMechanicalFeature_var mechanicalFather =
        mechanical ? mechanical->GetMechanicalFather() : QORIMechanicalFeature_var();
    const auto father = mechanicalFather ? As<QORISpecObject>(mechanicalFather) : QORISpecObject_var();
    bool drop = false;
    if (mechanicalFather) {
      QORISpecObject_var support;
      if (const auto brep = As<QORIMfBRep>(feature)) brep->GetMasterSupport(support);
      const bool fatherIn = IsUnderBody(father, body);
      const bool supportIn = support && IsUnderBody(support, body);
      if (fatherIn && (supportIn || !support))
        drop = true;
      else if (!fatherIn && !supportIn)
        marks[index] = 1;
    } else if (const QORISpecObject_var plainFather = feature ? feature->GetFather() : QORISpecObject_var()) {
      const bool isClassic = QORMfRerouteIsClassicBRep(feature);
      drop = !(isClassic && plainFather->GetImpl(0)->IsAKindOf("QORZvrRGE"));
    }
    if (drop) {
      impacted.RemovePosition(index);
      marks.RemovePosition(index);
    }
  }
}

}  // namespace

void QORMfBRepReroute::GetAggregatedBoxes(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& boxes,
                                          const int& supportOnly) {
  boxes.RemoveAll();
  if (!feature) return kBoxes.Leave(9301);
  const QORIContainer_var container = feature->GetFeatContainer();
  if (!container) return kBoxes.Leave(93011);
  const auto holder = As<QORIZvrBrepImpactManager>(container);
  if (!holder) return kBoxes.Leave(93012);
  ImpactManagerRun run(holder);
  QORMfImpactManager* manager = run.Get();
  if (!manager) return kBoxes.Leave(93013);
  if (run.Started() && FAILED(manager->Init(feature, static_cast<QORMfReplaceContext>(0)))) return kBoxes.Leave(93014);
  if (FAILED(manager->ResearchSpecificElements())) kSpecifics.Leave(8888);
  try {
    QORListValQORISpecObject_var specs;
    QORListValQORBaseUnknown_var impacted, impactedAccesses;
    QORMfRerouteUtils::GetAllFeatureBrepImpacted(0, feature, specs, impacted, impactedAccesses);
    if (!As<QORIGeometricalElement>(feature)) {
      kBoxes.Leave(9302);
    } else {
      BasicAccesses basic;
      QORRawCollint labelOnly;
      FindBasicAccesses(0, 1, feature, specs, impacted, basic, labelOnly);
      const QORListValQORBaseUnknown_var pointingBoxes = PointingBoxes(impacted);
      RequireOneRolePerAccess(basic, __LINE__);
      if (pointingBoxes.Size() == impacted.Size()) AssociateByLevel(basic, supportOnly != 0, pointingBoxes, boxes);
      QORMfRerouteAggregate::MakeAssociatedPointedBoxForReplace(feature, impactedAccesses, boxes);
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    kBoxes.Leave(9399);
  }
  boxes.RemoveDuplicates();
}

void QORMfBRepReroute::GetAggregatedBoxesForSolid(const QORISpecObject_var& solid,
                                                  QORListValQORBaseUnknown_var& boxes) {
  boxes.RemoveAll();
  if (!solid) return kSolid.Leave(9201);
  if (!As<QORIGeometricalElement>(solid)) return kSolid.Leave(9202);
  const QORListValQORISpecObject_var specs = SolidAndResult(solid);
  QORListValQORBaseUnknown_var impacted;
  QORMfRerouteUtils::BRepListAnalyseImpactSpecsList(specs, impacted);
  QORMfRerouteUtils::BrepFtrFiltering(solid, impacted);
  QORListValQORISpecObject_var features;
  QORListValQORIBRepAccess_var accesses;
  for (const QORBaseUnknown_var& element : impacted) {
    const auto brep = element ? As<QORIMfBRep>(element) : QORIMfBRep_var();
    if (!brep || !As<QORIMfBRepPriv>(brep)) continue;
    const QORISpecObject_var support = brep->GetSupport();
    if (!support || specs.Locate(support) == 0 || !FollowsTheSolid(brep)) continue;
    const QORListValQORBaseUnknown_var designated = brep->GetBRep(QORBaseUnknown_var());
    const auto first = designated.IsEmpty() ? QORIBRepAccess_var() : As<QORIBRepAccess>(designated[1]);
    if (!first) continue;
    features.Append(As<QORISpecObject>(brep));
    accesses.Append(first);
  }
  if (features.Size() != accesses.Size()) return kSolid.Leave(9203);
  for (int index = 1; index <= features.Size(); ++index) boxes.Append(SolidBox(features[index], accesses[index]));
}

void QORMfBRepReroute::GetAggregatedBoxesInMechanicalTool(const QORIMechanicalTool_var& body,
                                                          QORListValQORBaseUnknown_var& boxes) {
  boxes.RemoveAll();
  if (!body) return;
  try {
    const QORListValQORISpecObject_var specs = BodySpecs(body);
    QORListValQORBaseUnknown_var impacted;
    QORMfRerouteUtils::BRepListAnalyseImpactSpecsList(specs, impacted);
    QORRawCollint marks;
    for (int index = 1; index <= impacted.Size(); ++index) marks.Append(0);
    KeepForBody(body, impacted, marks);
    const auto bodyFeature = As<QORISpecObject>(body);
    QORListValQORBaseUnknown_var aside;
    QORMfRerouteUtils::SortBRepFtrForReplace(bodyFeature, impacted, aside, marks);
    BasicAccesses basic;
    if (const QORISpecObject_var resultOut = QORMfProceduralServices::GetFeatResultOut(bodyFeature, 0))
      FindBasicAccesses(1, 0, resultOut, specs, impacted, basic, marks);
    const QORListValQORBaseUnknown_var pointingBoxes = PointingBoxes(impacted);
    RequireOneRolePerAccess(basic, __LINE__);
    if (pointingBoxes.Size() == impacted.Size()) AssociateByLevel(basic, false, pointingBoxes, boxes);
    QORMfRerouteAggregate::MakeAssociatedPointedBoxForReplace(bodyFeature, impacted, boxes);
    boxes.RemoveDuplicates();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
}
