// The synchronise clone: a copy of a feature, made by the part's import factory, that stands in for the
// feature while a synchronisation changes it, with the mark that makes it the feature's stand-in; and whether
// a reroute is needed around a synchronisation.

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecUpdate.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORMfReroute/QORMfBRepReroute.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteFacts.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

constexpr QORTrail kClone{"QORMfBRepReroute::CreateSynchronizeClone"};
/// The geometrical set that holds a clone the import factory placed nowhere.
const QORUnicodeString kHolderName("ToolForSynchronize");

using QORMfFamilyErrors::IsFamilyError;

/// The import of the feature, with a naming scope of its own: 0 or the breadcrumb.
int MakeClone(const QORISpecObject_var& feature, QORISpecObject_var& clone) {
  const QORIContainer_var container = feature->GetFeatContainer();
  if (!container) return 9503;
  const auto pathAccess = As<QORIPathAccess>(feature);
  if (!pathAccess) return 9504;
  QORPathElement_var path = pathAccess->GetPathElement();
  if (!path) return 9505;
  const auto factory = As<QORIMfInternalImportFactory>(container);
  if (!factory) return 9507;
  // A copy without link, result or place: it is not synchronised with the feature, and its naming is the
  // feature's own, copied below, so that what leaned on the feature resolves on it.
  clone = factory->CreateImportFromGeometricalElement(path.Get(), 0, 0, nullptr, 0);
  path = QORPathElement_var();
  if (!clone) return 9508;
  if (!QORMfGNServices::GetScope(clone, nullptr, 0)) {
    const auto scopeAccess = As<QORIMfScopeAccess>(clone);
    if (!scopeAccess) return 9509;
    QORISpecObject_var geometry = feature;
    scopeAccess->CreateScopeAndNodesFromGeom(geometry);
  }
  const auto update = As<QORISpecUpdate>(clone);
  if (!update) return 9511;
  // The clone stands for the feature as it is now: nothing is to be rebuilt in it.
  update->SetUpToDate(1);
  return 0;
}

void Remove(const QORISpecObject_var& made) {
  if (const auto life = made ? As<LifeCycleObject>(made) : LifeCycleObject_var()) life->remove(0);
}

/// The clone's father, else a new set "ToolForSynchronize" beside the part's main tool that takes the clone
/// in: 0 or the breadcrumb. A solid body aggregates no geometrical set, so the set goes right after it.
int HoldClone(const QORISpecObject_var& feature, const QORISpecObject_var& clone, QORISpecObject_var& holder) {
  holder = clone->GetFather();
  if (holder) return 0;
  const auto mechanical = As<QORIMechanicalFeature>(feature);
  if (!mechanical) return 9512;
  const auto part = As<QORIPrtPart>(mechanical->GetPart());
  if (!part) return 9513;
  const auto factory = As<QORIMechanicalRootFactory>(feature->GetFeatContainer());
  if (!factory) return 9514;
  const auto mainTool = As<QORISpecObject>(part->GetMainTool());
  if (FAILED(factory->CreateGeometricalSet(kHolderName, mainTool, holder, QORMfAfterDestination)) || !holder)
    return 9515;
  const auto children = As<QORIDescendants>(holder);
  // A geometrical set refuses a solid clone: such a clone would stand outside the part, and the set empty
  // beside its main tool.
  if (!children || FAILED(children->Append(clone))) {
    Remove(holder);
    holder = {};
    return 9516;
  }
  return 0;
}

/// The B-rep features that lean on the feature, moved onto the clone in the order a replace takes them.
void MoveBRepFeaturesOnto(const QORISpecObject_var& feature, const QORISpecObject_var& clone) {
  QORListValQORISpecObject_var specs;
  QORMfRerouteUtils::AnalyseSubElem(feature, specs);
  if (specs.IsEmpty()) return;
  QORListValQORBaseUnknown_var impacted, onTheirOwn;
  QORMfRerouteUtils::BRepListAnalyseImpactSpecsList(specs, impacted);
  if (specs.Size() > 1) QORMfRerouteUtils::BRepListCheck(feature, impacted, 0);
  QORMfRerouteUtils::SortBRepFtrForReplace(feature, impacted, onTheirOwn);
  for (const QORBaseUnknown_var& object : impacted)
    if (QORIMfBRep_var brep = As<QORIMfBRep>(object)) QORMfRerouteUtils::RerouteSupport(brep, feature, clone);
}

}  // namespace

unsigned char QORMfBRepReroute::CreateSynchronizeClone(const QORBaseUnknown_var& feature, QORBaseUnknown_var& clone,
                                                       QORBaseUnknown_var& holder, bool* holderMade) {
  clone = {};
  holder = {};
  if (holderMade) *holderMade = false;
  if (!feature) return kClone.Leave(9501), 0;
  QORISpecObject_var made, madeHolder;
  try {
    const auto spec = As<QORISpecObject>(feature);
    int failed = spec ? MakeClone(spec, made) : 9502;
    const bool fathered = !failed && made->GetFather();
    if (!failed) failed = HoldClone(spec, made, madeHolder);
    if (failed) {
      // A clone that nobody will take away again does not stay in the part.
      Remove(made);
      return kClone.Leave(failed), 0;
    }
    MoveBRepFeaturesOnto(spec, made);
    clone = made;
    holder = madeHolder;
    if (holderMade) *holderMade = !fathered;
    return 1;
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    const bool removed = made && As<LifeCycleObject>(made);
    Remove(made);
    thrown.Flush();
    clone = {};
    holder = {};
    return kClone.Leave(removed ? 95991 : 9599), 0;
  }
}

void QORMfBRepReroute::InitializeSynchronizeReroute(const QORISpecObject_var& feature,
                                                    const QORISpecObject_var& clone) {
  if (!clone) return;
  clone->AddAttribute(kRerouteSyncSpecAttribute, QORAttr::Specobject, QORAttr::Neutral);
  if (const auto attributes = As<QORISpecAttrAccess>(clone))
    attributes->SetSpecObject(attributes->GetAttrKey(kRerouteSyncSpecAttribute), feature.Get());
}

bool QORMfBRepReroute::IsRerouteNecessary(QORISpecObject_var feature) {
  if (!feature) return false;
  const QORBaseUnknown_var object = feature;
  const QORBrpGraph* graph = QORMfGNServices::GetGraph(object);
  return graph && graph->WasModifiedByLastSynchro(QORMfBRepServices::GetDiezele(object));
}

HRESULT QORMfBRepReroute::IsRerouteNecessaryBeforeSynchronization(QORISpecObject_var feature, QORISpecObject_var other,
                                                                  unsigned char& necessary) {
  constexpr QORTrail trail{"Erreur QORMfBRepReroute::IsRerouteNecessaryBeforeSynchronization;"};
  // Whether the synchronisation keeps the elements that lean on the feature cannot be told beforehand: the
  // reroute is always taken as necessary.
  necessary = 1;
  if (!feature || !other) return trail.Fail(9401);
  try {
    if (!QORMfGNServices::GetBridge(feature)) return trail.Fail(9302);
    if (!QORMfGNServices::GetScope(other, nullptr, 0)) return trail.Fail(9303);
    return trail.Fail(9304);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return trail.Fail(9399);
  }
}
