// What leans on a feature that is about to be replaced or synchronised: the features its sub-elements
// come from, the B-rep features whose selection goes through them, the publications on them and the
// features that carry naming bridges.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORIReplacable.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Naming/QORIMfBrepContainer.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Modeler/UserFeatures/QORISpecificElement.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Kivaform/QORMfReroute/QORIZvrBrepImpactManager.h"
#include "Kivaform/QORMfReroute/QORMfRerouteForPublication.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteFacts.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

// Collects in two lists what has to follow when a feature is replaced. GetAllFeatureBrepImpacted
// drives the work: it builds the list of features to analyse, gathers the B-rep features that
// depend on each of them, and in mode 0 has them checked and sorted into the two lists.
// Publications, bridge carriers and intersection-edge owners are added afterwards, because the
// sort keeps B-rep features only. The helpers share the impact manager reached through the
// feature's container, and work without one where they can. The lists are appended to along the
// way, so the order of the calls decides what each step sees.
constexpr QORTrail kImpacted{"QORMfRerouteUtils::GetAllFeatureBrepImpacted"};
constexpr QORTrail kAnalyse{"Erreur QORMfRerouteUtils::BRepListAnalyseImpact;"};
constexpr QORTrail kFiltering{"Erreur QORMfRerouteUtils::BrepFtrFiltering;"};
constexpr QORTrail kSpecifics{"Erreur QORMfRerouteUtils::GetAllSpecificElement;"};

/// The impact manager that the feature's container holds while a replace is prepared; null when none is.
/// `holder` tells whether the container can hold one at all.
QORMfImpactManager* ImpactManagerOf(const QORIContainer_var& container, QORIZvrBrepImpactManager_var& holder) {
  holder = As<QORIZvrBrepImpactManager>(container);
  QORMfImpactManager* manager = nullptr;
  // A failed call counts as no manager, so callers need to test one pointer only, while a null
  // holder remains a separate case that they report.
  if (holder && FAILED(holder->GetImpactManager(manager))) manager = nullptr;
  return manager;
}

/// A membership set over objects, keyed by their implementation.
class ImplementationSet {
 public:
  // The size given by the caller is the number of insertions it may make at most.
  explicit ImplementationSet(int size) : table_(size, QORSimpleHashIt, QORSimpleHashCompare) {}
  /// False when the object was already in.
  bool Insert(QORBaseUnknown* object) { return table_.Insert(object->GetImpl(0)) != 0; }

 private:
  QORSysSimpleHashTable table_;
};

// A null table holds nothing, so the caller filters nothing out when there is no manager. The
// lookup uses the same implementation key as ImplementationSet, whichever interface the object is
// seen through.
bool IsHeldBy(const QORSysSimpleHashTable* table, const QORBaseUnknown_var& object) {
  return table && table->Locate(object->GetImpl(0));
}

/// Whether the candidate is a B-rep feature under an owner, in a container that is no clipboard source.
bool IsReroutable(const QORISpecObject_var& feature) {
  if (!As<QORIMfBRep>(feature)) return false;
  const QORIContainer_var container = feature->GetFeatContainer();
  // The feature must have a container before the clipboard test can be made on it.
  if (!container || QORSpecIsClipSource(container.Get()) == 1) return false;
  return static_cast<bool>(feature->GetFather());
}

/// A classic B-rep feature is taken only when its replace lets the replaced feature in.
bool ClassicAccepts(const QORISpecObject_var& feature, const QORISpecObject_var& replaced) {
  // Features that are not classic pass without being asked; a classic one without a replace
  // adapter is refused.
  if (!QORMfRerouteIsClassicBRep(feature)) return true;
  const auto adapter = As<QORIReplacable>(feature);
  // Starts at 1, so an adapter that succeeds without writing a verdict counts as accepting. The
  // empty attribute name ties the question to no particular attribute.
  int verdict = 1;
  return adapter && SUCCEEDED(adapter->AllowReplace(QORUnicodeString(), replaced, verdict)) && verdict != 0;
}

/// Appends the features of each to the list, each once.
void AppendFeatures(const QORListValQORISpecObject_var& features, QORListValQORBaseUnknown_var& list) {
  for (const QORISpecObject_var& feature : features) list.Append(feature);
}

}  // namespace

// In mode 0 the result is split between both lists; in other modes everything stays in the first,
// unsorted. An error caught midway still returns S_OK, with the lists holding what was gathered
// until then, so success does not prove that they are complete.
HRESULT QORMfRerouteUtils::GetAllFeatureBrepImpacted(int mode, const QORISpecObject_var& feature,
                                                     QORListValQORISpecObject_var& specs,
                                                     QORListValQORBaseUnknown_var& first,
                                                     QORListValQORBaseUnknown_var& second) {
  if (!feature) return kImpacted.Fail(9601);
  if (!As<QORISpecAttrAccess>(feature)) return kImpacted.Fail(9602);
  try {
    // A feature with a synchronisation source is analysed as the pair source and feature, without
    // going through its sub-elements.
    const QORISpecObject_var source = QORMfRerouteSyncSourceOf(feature);
    if (source) {
      specs.Append(source);
      specs.Append(feature);
    } else {
      AnalyseSubElem(feature, specs);
    }
    if (!specs.IsEmpty()) BRepListAnalyseImpactSpecsList(specs, first);
    if (mode == 0) {
      // The count shows whether there is more than the feature itself to check. A synchronised
      // pair also counts two, hence the separate test on the source.
      if (specs.Size() > 1 && !source) {
        BRepListCheck(feature, first, 0);
        BrepFtrFiltering(feature, first);
      }
      // Moves to the second list the features to be rerouted on their own and removes from the
      // first those that need no reroute.
      SortBRepFtrForReplace(feature, first, second);
    }
    // Added after the sort on purpose: the sort drops any entry that is not a B-rep feature, so
    // publications put in earlier could be lost. The same holds for the bridge carriers below.
    QORListValQORBaseUnknown_var publications;
    QORMfRerouteForPublication::PublicationListAnalyseImpactSpecsList(specs, publications);
    first.Append(publications);
    if (QORMfBRepFLAGS::REROUTE_BRIDGE()) {
      QORListValQORISpecObject_var carriers;
      GetAllNoBRepFeatWithBridgeInPart(feature, carriers);
      AppendFeatures(carriers, first);
    }
    if (first.IsEmpty() && second.IsEmpty())
      QORSysBftier(-1, "QORMfRerouteUtils::GetAllFeatureBrepImpacted warning une des listes en sortie est vide", 0);
    // Comes last so that the owners added here do not go through the sort. Each list is completed
    // separately, so an owner is looked up only in the list being completed.
    if (QORMfBRepFLAGS::SEMANTIC_EDGE_ADD_AS_IMPACTED() != 0) {
      AddFatherIntersEdgeIfNeeded(first);
      AddFatherIntersEdgeIfNeeded(second);
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  return S_OK;
}

// Adds the feature first, then the initial features found behind each naming node of its scope.
// Without a scope the feature stands alone, giving a count of one.
void QORMfRerouteUtils::AnalyseSubElem(const QORISpecObject_var& feature, QORListValQORISpecObject_var& specs) {
  if (!feature) return;
  try {
    specs.Append(feature);
    const auto element = As<QORIGeometricalElement>(feature);
    if (!element) {
      // Twice, so that a caller counting more than one feature checks what it finds.
      specs.Append(feature);
      return;
    }
    QORBrpScope* scope = element->GetScope();
    if (!scope) return;
    for (int position = 1; position <= scope->GetNbNodes(); ++position) {
      QORBrpObject* node = scope->GetNode(position);
      if (!node) continue;
      // One node can yield up to three features: one through modification and two through
      // covering, by different lookups. They often coincide, which the clean-up after the loop
      // takes care of.
      if (auto modified = QORMfGNServices::GetInitialFeature(node, MfNodeModification, MfFathersOrSons_InitialOnly))
        specs.Append(modified);
      if (auto covered = QORMfGNServices::GetInitialFeature(node, MfNodeCovering, MfFathersOrSons_InitialOnly))
        specs.Append(covered);
      QORBrpObject* initialNode = nullptr;
      if (auto initial = QORMfGNServices::GetInitialFeature(node, MfNodeCovering, initialNode)) specs.Append(initial);
    }
    // Not reached by the early return above, so the deliberate double entry survives.
    specs.RemoveDuplicates();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
}

// Appends to the list the B-rep features that depend on this feature, leaving out those already
// listed, already known to the impact manager, not reroutable or refusing the replace.
void QORMfRerouteUtils::BRepListAnalyseImpact(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& list) {
  if (!feature) return kAnalyse.Leave(9401);
  try {
    // Without an impact manager nothing is known impacted yet: every candidate is looked at.
    const QORIContainer_var container = feature->GetFeatContainer();
    QORIZvrBrepImpactManager_var holder;
    QORMfImpactManager* manager = container ? ImpactManagerOf(container, holder) : nullptr;
    // Both cases are reported, yet the analysis goes on with no table to filter against.
    if (!container)
      kAnalyse.Leave(94011);
    else if (!holder)
      kAnalyse.Leave(94012);
    QORSysSimpleHashTable* impacted = nullptr;
    if (manager) manager->Get_ImpactedFeats(impacted);

    const auto attributes = As<QORISpecAttrAccess>(feature);
    if (!attributes) return kAnalyse.Leave(9402);
    QORListValQORBaseUnknown_var candidates;
    QORMfBRepServices::BRepAnalyseImpact(attributes, candidates);
    // With nothing on either side there is nothing to add, and the set is not built with a size of
    // zero.
    if (list.IsEmpty() && candidates.IsEmpty()) return;
    // Room for every insertion below: 3 listed entries and 5 candidates give 8.
    ImplementationSet seen(list.Size() + candidates.Size());
    // Entries from earlier calls are marked first, so a B-rep feature reached through two analysed
    // features is listed once.
    for (int index = list.Size(); index >= 1; --index)
      if (list[index]) seen.Insert(list[index].Get());
    for (const QORBaseUnknown_var& candidate : candidates) {
      const auto spec = candidate ? As<QORISpecObject>(candidate) : QORISpecObject_var();
      if (!spec || IsHeldBy(impacted, candidate) || !IsReroutable(spec)) continue;
      // The candidate is marked before its acceptance is asked, so a repeat in the same call is
      // not asked again. A refused one is not listed, so a later call for another feature can
      // still accept it.
      if (!seen.Insert(candidate.Get()) || !ClassicAccepts(spec, feature)) continue;
      list.Append(candidate);
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    kAnalyse.Leave(9499);
  }
}

// The list grows from one feature to the next, and acceptance is asked against the feature being
// analysed. With the same feature twice, the second pass finds the entries of the first already
// listed.
void QORMfRerouteUtils::BRepListAnalyseImpactSpecsList(const QORListValQORISpecObject_var& specs,
                                                       QORListValQORBaseUnknown_var& list) {
  try {
    for (const QORISpecObject_var& spec : specs) BRepListAnalyseImpact(spec, list);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
}

HRESULT QORMfRerouteUtils::BrepFtrFiltering(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& list) {
  if (!feature || list.Size() < 0) return kFiltering.Fail(9501);
  try {
    const QORIContainer_var container = feature->GetFeatContainer();
    if (!container) return kFiltering.Fail(9502);
    QORIZvrBrepImpactManager_var holder;
    QORMfImpactManager* manager = ImpactManagerOf(container, holder);
    // A container that cannot hold a manager is an error, whereas one that can but holds none at
    // the moment is accepted.
    if (!holder) return kFiltering.Fail(9503);
    // The replace context decides nothing here yet: the list stays as it is.
    QORMfReplaceContext context{};
    if (manager) manager->Get_Context(context);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kFiltering.Fail(9599);
  }
}

HRESULT QORMfRerouteUtils::AddFatherIntersEdgeIfNeeded(QORListValQORBaseUnknown_var& list) {
  try {
    // Fixed before the loop, so owners appended during the walk are not visited themselves.
    const int count = list.Size();
    int added = 0;
    for (int index = 1; index <= count; ++index) {
      const QORBaseUnknown_var& entry = list[index];
      if (!entry || !(As<QORIMfRedge>(entry) || As<QORIMfBorderRedge>(entry))) continue;
      const auto feature = As<QORISpecObject>(entry);
      const QORISpecObject_var father = feature ? feature->GetFather() : QORISpecObject_var();
      if (!father || !As<QORIMfIntersectionEdge>(father)) continue;
      // Done before the duplicate test, so it also runs for an owner that is already listed.
      if (QORMfBRepFLAGS::SEMANTIC_EDGE_GEOMREROUTE_USE_PREVIOUS_ORIENTATION() != 0)
        QORMfIntersectEdgeServices::UpdateSemanticOrientationIfNeeded(As<QORIMfIntersectionEdge>(father));
      const QORBaseUnknown_var fatherObject = father;
      // Two edges under one intersection edge add that owner once.
      if (list.Locate(fatherObject)) continue;
      list.Append(fatherObject);
      ++added;
    }
    // The count is passed negated, so 2 added owners report -2, apart from the positive codes used
    // for errors.
    if (added > 0) QORSysBftier(-added, "QORMfRerouteUtils::AddFatherIntersEdgeIfNeeded nbadded IntersEdge", 0);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    QORSysBftier(9699, "Erreur QORMfRerouteUtils::AddFatherIntersEdgeIfNeeded", 0);
    return E_FAIL;
  }
}

// Fails when there is no feature or no naming graph to read; a graph with no bridge to reroute is
// a success that adds nothing.
HRESULT QORMfRerouteUtils::GetAllNoBRepFeatWithBridgeInPart(const QORISpecObject_var& feature,
                                                            QORListValQORISpecObject_var& carriers) {
  if (!feature) return E_FAIL;
  try {
    const auto container = As<QORIMfBrepContainer>(QORMfBRepUtils::GetBRepContainer(feature));
    QORBrpGraph* graph = container ? container->GetNamingGraph() : nullptr;
    if (!graph) return E_FAIL;
    // Spares the walk through all the geometrical elements of the container when no bridge is
    // waiting.
    if (!graph->HasBridgesToReroute()) return S_OK;
    const QORIContainer_var members = feature->GetFeatContainer();
    if (!members) return S_OK;
    for (const QORBaseUnknown_var& member : members->ListMembers("QORIGeometricalElement")) {
      const auto spec = member ? As<QORISpecObject>(member) : QORISpecObject_var();
      // B-rep features are left out even when they carry a bridge, since the impact analysis is
      // what collects them.
      if (spec && !As<QORIMfBRep>(spec) && QORMfGNServices::GetBridge(spec)) carriers.Append(spec);
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  return S_OK;
}

HRESULT QORMfRerouteUtils::GetAllSpecificElement(const QORISpecObject_var& feature,
                                                 QORListValQORISpecObject_var& specifics) {
  // Emptied before any check, so a failure on a precondition leaves no stale entries; the list is
  // replaced here, not extended.
  specifics.RemoveAll();
  if (!feature) return kSpecifics.Fail(9101);
  try {
    const QORIContainer_var container = feature->GetFeatContainer();
    if (!container) return kSpecifics.Fail(9102);
    QORIZvrBrepImpactManager_var holder;
    QORMfImpactManager* manager = ImpactManagerOf(container, holder);
    // Reported only: the manager is then null and the container is searched directly.
    if (!holder) kSpecifics.Leave(91012);
    if (manager) {
      // The manager's answer is final when there is one; if it fails, the search of the container
      // is not tried instead.
      if (FAILED(manager->GetSpecificElements(specifics))) return kSpecifics.Fail(91014);
      return S_OK;
    }
    for (const QORBaseUnknown_var& member : container->ListMembers("QORISpecificElement"))
      if (const auto spec = member ? As<QORISpecObject>(member) : QORISpecObject_var()) specifics.Append(spec);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kSpecifics.Fail(9199);
  }
}
