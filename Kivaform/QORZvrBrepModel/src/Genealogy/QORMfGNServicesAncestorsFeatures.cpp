// The features behind support nodes: the walk up the history of a node under a selector, the ancestor features
// of one node (also across bridges into the parts it imports) and of a set of support nodes, the initial
// master features, and the validations and orderings they use.

#include <algorithm>
#include <memory>
#include <new>

#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/GeometricalElements/QORIMfHiddenGeomElt.h"
#include "Host/Modeler/Naming/QORIMfResultBehaviour.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORBrpBucketTable.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpHashTable.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

constexpr int kVisitedBuckets = 20;
/// The resolution option of the solvability test of a derived selector.
constexpr std::uint32_t kSolvableOption = 1;
// Shared by the walk, the feature list and the validations, so the number given to Leave is what
// tells their failures apart.
constexpr const char* kGeneralText = "QORMfGNServices:: erreur ";

/// Runs work of other operations: what it raises passes on, the library's errors through the raise hook.
template <class Work>
auto PassingOn(Work&& work) -> decltype(work()) {
  // Both kinds of error leave through Rethrow; the catch adds the announcement for QORMfError and
  // swallows nothing. Callers therefore need no test for a failed call beyond its ordinary result.
  try {
    return work();
  } catch (const QORThrown& thrown) {
    if (thrown->IsAKindOf("QORMfError")) QORMfAnnounce(QORRaiseSite::Error, __FILE__, __LINE__);
    thrown.Rethrow();
  }
}

// A null node gives a null feature, so callers can test the feature alone.
QORISpecObject_var FeatureOfNode(const QORBrpObject* node) {
  return node ? FeatureOfScope(node->GetScope()) : QORISpecObject_var();
}

/// Where the features found for an ancestor come from: the support-node search replaces a feature by its
/// valid initial feature and takes the result-out of a master without result behaviour; the feature list
/// stops at such a master.
enum class Search { SupportNodes, FeatureList };

/// The feature that stands for an ancestor's feature (its RO); `stop` when the feature list must stop.
QORISpecObject_var ResultOfAncestor(const QORBrpObject* ancestor, Search search, bool& stop) {
  // Cleared before any return, so the caller reads a defined flag on each path.
  stop = false;
  QORISpecObject_var feature = FeatureOfNode(ancestor);
  if (search == Search::SupportNodes) {
    if (const auto behaviour = As<QORIMfResultBehaviour>(feature)) {
      QORISpecObject_var initial;
      // A failed call or a null initial feature keeps the ancestor's own feature, so this step
      // cannot turn a found feature into null.
      if (SUCCEEDED(behaviour->GetValidInitialFeature(initial)) && initial) feature = initial;
    }
  }
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
  if (!master) return QORMfProceduralServices::GetFeatResultOut(feature, 0);
  if (const auto behaviour = As<QORIMfResultBehaviour>(master)) {
    QORISpecObject_var standIn;
    if (FAILED(behaviour->GetResultFeature(standIn))) return QORMfProceduralServices::GetFeatResultOut(feature, 0);
    return standIn;
  }
  if (search == Search::FeatureList) {
    stop = true;
    return {};
  }
  return QORMfProceduralServices::GetFeatResultOut(feature, 0);
}

/// Appends the RO of each ancestor, from the farthest back to the nearest; false when the list must stop.
bool AppendResultsOfAncestors(const QORListPtrQORBrpObject& ancestors, Search search,
                              QORListValQORISpecObject_var& ro) {
  // The walk stores ancestors from the node outwards, so the last position is the farthest. For
  // ancestors N, P, G the list receives the results of G, P, N, and the last entry of a node's run
  // belongs to its nearest ancestor.
  for (int position = ancestors.Size(); position >= 1; --position) {
    if (!ancestors[position]->GetScope()) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"AncestorScope");
    bool stop = false;
    // One entry is appended per ancestor, null or not, which keeps the run as long as the count
    // the callers record for the node. On a stop the null is already in the list, so a caller that
    // gets false must drop the list.
    ro.Append(ResultOfAncestor(ancestors[position], search, stop));
    if (stop) return false;
  }
  return true;
}

/// Marks an object as being walked for as long as the marker lives.
template <class Object>
class InProgress {
 public:
  // The destructor pops the last entry, whichever it is, so markers on one vector must be nested
  // and die in reverse order. Being scoped, they also unmark when an error passes through. The
  // vector is held by reference and has to outlive the marker; a copy would pop twice, hence the
  // deleted copy operations.
  InProgress(std::vector<const Object*>& walked, const Object* object) : walked_(walked) { walked_.push_back(object); }
  ~InProgress() { walked_.pop_back(); }
  InProgress(const InProgress&) = delete;
  InProgress& operator=(const InProgress&) = delete;

 private:
  std::vector<const Object*>& walked_;
};

template <class Object>
bool IsInProgress(const std::vector<const Object*>& walked, const Object* object) {
  return std::find(walked.begin(), walked.end(), object) != walked.end();
}

/// One list of ancestors per support node.
std::unique_ptr<QORListPtrQORBrpObject[]> NewAncestorTable(int size) {
  // The non-throwing allocation lets a shortage of memory be raised as a library error. The array
  // counts from 0 while the node lists count from 1, so node i has its ancestors in entry i - 1.
  std::unique_ptr<QORListPtrQORBrpObject[]> table(new (std::nothrow) QORListPtrQORBrpObject[size]);
  if (!table) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"AppuisAncestorsTable");
  return table;
}

}  // namespace

// The feature is replaced in place when a valid initial one exists and is left alone otherwise.
// The result is S_OK in both cases, so it does not tell whether a replacement took place.
HRESULT QORMfGNServices::GetValidInitialFeature(QORISpecObject_var& feature) {
  if (const auto behaviour = As<QORIMfResultBehaviour>(feature)) {
    QORISpecObject_var initial;
    if (SUCCEEDED(behaviour->GetValidInitialFeature(initial)) && initial) feature = initial;
  }
  return S_OK;
}

// Makes one step of the walk up the history. On return, kept is the node to record, or null, and
// next is the father to go on with, or null when the walk ends here. The selector derived on first
// need and the solvability answers belong to the caller, so that later steps of the same walk
// reuse them.
HRESULT QORMfGNServices::ValidNode(QORReportSelect* selector, QORBrpObject* node, QORMfNodeReportType type,
                                   std::uint32_t mode, QORMfBRepType brepType, QORMfNodeReportType& nodeType,
                                   QORBrpObject*& kept, QORBrpObject*& next, QORReportSelect_var& derived,
                                   QORBrpBucketTable* solvable) {
  constexpr QORTrail trail{"Erreur QORMfGNServices::ValidNode"};
  kept = nullptr;
  next = nullptr;
  if (!node) return trail.Fail(6831, E_INVALIDARG);
  QORListPtrQORBrpObject parents;
  GetParents(node, parents);
  nodeType = GetReportType(node);

  // A modification is climbed whatever type was asked for, a covering node when coverings were
  // asked for. For other requests a covering node is an end of the walk, kept just as a generation
  // is.
  const bool walksUp = nodeType == MfNodeModification || (type == MfNodeCovering && nodeType == MfNodeCovering);
  if (!walksUp) {
    if (nodeType == MfNodeGeneration || nodeType == MfNodeCovering) kept = node;
    return S_OK;
  }
  // A node of a kind to be climbed but without fathers ends the walk and is not kept.
  if (parents.IsEmpty()) return S_OK;
  if (parents.Size() == 1) {
    if (!parents[1]) return trail.Fail(6832);
    kept = node;
    // Under the same-connexity mode a node for which UniqueSonOfFather answers true is still kept,
    // but the walk stops at it.
    if (!(HasEveryBit(mode, MfFathersOrSons_SameConnexity) && UniqueSonOfFather(node, parents[1]))) next = parents[1];
    return S_OK;
  }
  kept = node;
  // Where several fathers meet, these two modes end the walk at the node itself, which is already
  // kept, and no father is examined.
  if (HasEveryBit(mode, MfFathersOrSons_StopAtSimplif) || HasEveryBit(mode, MfFathersOrSons_SameConnexity)) return S_OK;

  // Several fathers: keep those whose feature resolves the selector, and let the procedural order choose.
  QORListValQORISpecObject_var features;
  // Runs in step with the features list: the position that the procedural order returns for a
  // feature is used as the index of its father here, so the two must be appended to together.
  QORListPtrQORBrpObject retained;
  for (QORBrpObject* parent : parents) {
    if (!parent) return trail.Fail(6853);
    QORBrpScope* scope = parent->GetScope();
    if (!scope) continue;
    QORISpecObject_var feature = FeatureOfScope(scope);
    GetValidInitialFeature(feature);
    // Two fathers with the same feature count once, the first being retained. With one feature
    // left there is then no choice to make.
    if (!feature || features.Locate(feature)) continue;
    // Solvable is the default: without a selector, or for a hidden geometrical element, the father
    // is retained untested. Otherwise the value comes from the table, or from the test below when
    // the scope key is not in it yet.
    int resolves = 1;
    if (selector && !As<QORIMfHiddenGeomElt>(feature) && !(solvable && solvable->Find(scope->GetKey(), resolves))) {
      if (!derived) derived = QORMfBRepResolve::GetSelector(selector, brepType);
      if (!derived) return trail.Fail(6843);
      try {
        resolves = QORMfBRepResolve::IsSolvable(derived.Get(), scope, kSolvableOption);
      } catch (const QORThrown& thrown) {
        // A library error is flushed and turned into a failure code, while others go on to the
        // caller. The node was marked as kept before the loop and next is still null, so a walk
        // that goes by these outputs records the node and ends.
        if (!thrown->IsAKindOf("QORMfError")) thrown.Rethrow();
        thrown.Flush();
        return trail.Fail(6869);
      }
      // The answer is stored by scope key, so further nodes of that scope are not tested again,
      // including those whose answer was negative.
      if (solvable) solvable->Put(scope->GetKey(), resolves);
    }
    if (!resolves) continue;
    features.Append(feature);
    retained.Append(parent);
  }
  // A sole survivor needs no ordering. With none left next stays null and the walk ends at the
  // node where the fathers met.
  if (retained.Size() == 1) {
    next = retained[1];
  } else if (retained.Size() > 1) {
    QORISpecObject_var chosen;
    const int position = QORMfProceduralServices::GetAncestorFeature(features, chosen);
    // The position counts from 1; one out of range or without a chosen feature ends the walk
    // instead of being used as an index.
    if (position >= 1 && position <= retained.Size() && chosen) next = retained[position];
  }
  return S_OK;
}

// Repeats ValidNode from the node upwards and appends what it keeps, nearest first, with the
// report types in step. The result is the number appended in this call, or -3 for a null node. The
// outputs are not cleared, so a caller may gather the types of several nodes in one array.
int QORMfGNServices::GetAllAncestors(QORReportSelect* selector, QORBrpObject* node, QORMfNodeReportType type,
                                     std::uint32_t mode, QORMfBRepType brepType, QORListPtrQORBrpObject& ancestors,
                                     QORRawCollint& types) {
  if (!node) return QORTrail(kGeneralText).Leave(10015), -3;
  // The table and the derived selector live for one walk, during which the selector and the B-rep
  // type do not change; the stored answers depend on both.
  QORBrpBucketTable solvable;
  QORReportSelect_var derived;
  // A bridge partner reads its fathers from its partner across the bridge; when that partner descends from
  // it (a damaged part), the walk comes back to a node it kept and ends there rather than going round.
  QORBrpHashTable walked;
  int count = 0;
  for (QORBrpObject* current = node; current && walked.Insert(current) == 1;) {
    QORMfNodeReportType nodeType = MfNodeInvalidReport;
    QORBrpObject* kept = nullptr;
    QORBrpObject* next = nullptr;
    ValidNode(selector, current, type, mode, brepType, nodeType, kept, next, derived, &solvable);
    // In the all-initial mode the intermediate nodes are climbed but not recorded. For a
    // modification of a modification of a generation, the walk records one ancestor here and three
    // without this mode.
    const bool initialOnly =
        HasEveryBit(mode, MfFathersOrSons_AllInitial) && nodeType != MfNodeGeneration && nodeType != MfNodeCovering;
    if (kept && !initialOnly) {
      ancestors.Append(kept);
      types.Append(nodeType);
      ++count;
    }
    current = next;
  }
  return count;
}

// Looks for the features common to a set of support nodes. If the farthest ancestors agree on one
// feature, that feature is the whole answer; otherwise the results of all the ancestors are
// sorted, and a candidate counts when ValideAncestorFeature finds it behind each of the nodes.
// Returns the number appended.
int QORMfGNServices::GetAncestorsFeatures(const QORListPtrQORBrpObject& nodes, QORReportSelect* selector,
                                          QORListValQORISpecObject_var& features, QORMfNodeReportType type,
                                          std::uint32_t mode, QORMfBRepType brepType) {
  if (nodes.IsEmpty()) QORMfRaiseInternal(QORRaiseSite::ErrorTrace, L"empty NodesAppuis list");
  const int count = nodes.Size();
  const auto table = NewAncestorTable(count);
  QORRawCollint types;
  QORRawCollint counts;
  QORListValQORISpecObject_var ro;
  enum class Reference { Same, Different, Undetermined } state = Reference::Same;
  QORISpecObject_var reference;
  for (int i = 1; i <= count; ++i) {
    QORBrpObject* node = nodes[i];
    if (!node) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"node");
    QORListPtrQORBrpObject& ancestors = table[i - 1];
    PassingOn([&] { return GetAllAncestors(selector, node, type, mode, brepType, ancestors, types); });
    // The last ancestor is the farthest one. A node for which the walk kept nothing is represented
    // by its own feature.
    const QORISpecObject_var own =
        ancestors.IsEmpty() ? FeatureOfNode(node) : FeatureOfNode(ancestors[ancestors.Size()]);
    if (!own) {
      state = Reference::Undetermined;
    } else if (!reference) {
      reference = own;
    } else if (reference != own) {
      state = Reference::Different;
    }
    AppendResultsOfAncestors(ancestors, Search::SupportNodes, ro);
    // The RO list is one flat sequence of runs, one per node; these lengths are what lets
    // IsInSpecsList find a node's run again.
    counts.Append(ancestors.Size());
  }
  if (counts.Size() != count)
    QORMfRaiseInternal(QORRaiseSite::ErrorTrace, L"AllNbAncestorsFeaturesRO.Size() != nbNodesAppuis");

  // An undetermined state is handled like agreement: the reference is the sole candidate, and a
  // null or invalid one gives 0 without a look at the RO list.
  if (state != Reference::Different) {
    if (!reference || !PassingOn([&] { return QORMfProceduralServices::ValidFeature(reference, mode); })) return 0;
    features.Append(reference);
    return 1;
  }
  QORListValQORISpecObject_var sorted;
  PassingOn([&] { return QORMfProceduralServices::QuickSortFeature(ro, sorted, 0); });
  if (HasEveryBit(mode, MfFathersOrSons_All) || HasEveryBit(mode, MfFathersOrSons_AllInitial)) {
    int appended = 0;
    for (const QORISpecObject_var& each : sorted) {
      // Worked on as a copy, because the validation may replace the feature by the one its master
      // exposes, and it is the replacement that is appended.
      QORISpecObject_var feature = each;
      if (ValideAncestorFeature(table.get(), nodes, feature, ro, counts, mode) != 1) continue;
      features.Append(feature);
      ++appended;
    }
    return appended;
  }
  // Without one of the two "all" modes a single feature is wanted: the last valid one in sorted
  // order, so the scan runs backwards and stops at the first success.
  for (int position = sorted.Size(); position >= 1; --position) {
    QORISpecObject_var feature = sorted[position];
    if (!feature) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"RefFeature");
    if (ValideAncestorFeature(table.get(), nodes, feature, ro, counts, mode) != 1) continue;
    features.Append(feature);
    return 1;
  }
  return 0;
}

int QORMfGNServices::GetAncestorsFeatures(QORBrpObject* node, QORListValQORISpecObject_var& features) {
  return GetAncestorsFeatures(node, MfNodeModification, MfFathersOrSons_All, features);
}

int QORMfGNServices::GetAncestorsFeatures(QORBrpObject* node, QORMfNodeReportType type, std::uint32_t mode,
                                          QORListValQORISpecObject_var& features) {
  if (!HasEveryBit(mode, MfFathersOrSons_CrossingBridge))
    return GetAncestorsFeatures(node, type, mode, features, nullptr, nullptr, nullptr);
  // The crossing search keeps these lists in step with the features, so they are supplied here and
  // dropped on return. As they start empty and SortNodesBySpecs demands equal lengths, the
  // features list has to come in empty too.
  QORListPtrQORBrpObject bridgeNodes;
  QORRawCollint reportCodes;
  QORRawCollint crossings;
  return GetAncestorsFeatures(node, type, mode, features, &bridgeNodes, &reportCodes, &crossings);
}

int QORMfGNServices::GetAncestorsFeatures(QORBrpObject* node, QORMfNodeReportType type, std::uint32_t mode,
                                          QORListValQORISpecObject_var& features, QORListPtrQORBrpObject* bridgeNodes,
                                          QORRawCollint* reportCodes, QORRawCollint* crossings) {
  // The outermost call starts with nothing in progress. The recursion across bridges must pass its
  // own crossing to the overload below, since a fresh one would forget the nodes and bridges being
  // walked.
  BridgeCrossing crossing;
  return GetAncestorsFeatures(node, type, mode, features, bridgeNodes, reportCodes, crossings, crossing);
}

int QORMfGNServices::GetAncestorsFeatures(QORBrpObject* node, QORMfNodeReportType type, std::uint32_t mode,
                                          QORListValQORISpecObject_var& features, QORListPtrQORBrpObject* bridgeNodes,
                                          QORRawCollint* reportCodes, QORRawCollint* crossings,
                                          BridgeCrossing& crossing) {
  if (!node) return QORTrail("QORMfGNServices::GetAncestorsFeatures erreur ").Leave(10003), -23;
  // The node stays marked until this search returns, bridges included, so a partner part that
  // leads back to it is not searched again inside its own search.
  const InProgress<QORBrpObject> searching(crossing.nodes, node);
  QORListPtrQORBrpObject fathers;
  QORBrpHashTable visited(kVisitedBuckets);
  PassingOn([&] { SearchGranFathers(node, type, nullptr, mode, fathers, 0, &visited); });

  QORListValQORISpecObject_var found;
  QORListPtrQORBrpObject foundNodes;
  // Features and holders are appended together, so equal positions belong together.
  // SortNodesBySpecs relies on this to find the node of a feature.
  const auto retainValid = [&](QORBrpObject* holder) {
    QORBrpScope* scope = holder->GetScope();
    if (!scope) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"scope");
    const QORISpecObject_var feature = FeatureOfScope(scope);
    if (!feature || !PassingOn([&] { return QORMfProceduralServices::ValidFeature(feature, mode); })) return;
    found.Append(feature);
    foundNodes.Append(holder);
  };
  for (QORBrpObject* father : fathers) retainValid(father);
  // The node itself stands in when no father has a valid feature. After this step the list has at
  // least one entry, which the reading of found[1] further down needs.
  if (found.IsEmpty()) retainValid(node);
  if (found.IsEmpty()) QORMfRaiseInternal(QORRaiseSite::ErrorTrace, L"specs not found");

  // The caller's list may already hold features, so the result is measured as growth.
  const int before = features.Size();
  if (!HasEveryBit(mode, MfFathersOrSons_CrossingBridge)) {
    // Several candidates are put in order first: the \"all\" modes take the whole sorted list, the
    // others its last feature.
    if (found.Size() >= 2) {
      QORListValQORISpecObject_var sorted;
      PassingOn([&] { return QORMfProceduralServices::QuickSortFeature(found, sorted, 0); });
      if (HasEveryBit(mode, MfFathersOrSons_All) || HasEveryBit(mode, MfFathersOrSons_AllInitial))
        features.Append(sorted);
      else if (!sorted.IsEmpty())
        features.Append(sorted[sorted.Size()]);
    } else {
      features.Append(found[1]);
    }
    // All the nodes found go in, in the order found, even when just the last sorted feature was
    // retained.
    if (bridgeNodes) bridgeNodes->Append(foundNodes);
    return features.Size() - before;
  }
  features.Append(found);
  const int added = features.Size() - before;
  SortNodesBySpecs(found, foundNodes, added, features, bridgeNodes, reportCodes, crossings);
  // The returned total is not used; the growth of the list below already includes what nested
  // crossings have appended.
  PassingOn([&] {
    return GetBridgesAncestorsFeatures(type, mode, added, features, bridgeNodes, reportCodes, crossings, crossing);
  });
  return features.Size() - before;
}

// Despite its name it sorts nothing: it brings the node and report-code lists up to the length of
// the features list by looking up the holder of each newly added feature. The crossings list is
// checked for null but not written.
void QORMfGNServices::SortNodesBySpecs(const QORListValQORISpecObject_var& found,
                                       const QORListPtrQORBrpObject& foundNodes, int added,
                                       const QORListValQORISpecObject_var& features,
                                       QORListPtrQORBrpObject* bridgeNodes, QORRawCollint* reportCodes,
                                       QORRawCollint* crossings) {
  QORMfAssume(added != 0 && found.Size() != 0 && found.Size() == foundNodes.Size(),
              "(iNbSpecs != 0) && (nbSpecs0 != 0) && (nbSpecs0 == nbNodes0)");
  if (!bridgeNodes || !reportCodes || !crossings)
    QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"ioNodes || ioReportCode || ioCrossingBridge");
  // On entry both lists must be shorter than the features by exactly the number added. With 5
  // features of which 2 are new, they must hold 3 entries, and the loop fills positions 4 and 5.
  QORMfAssume(features.Size() != 0 && features.Size() - added == bridgeNodes->Size() &&
                  reportCodes->Size() == bridgeNodes->Size(),
              "(nbSpecsTot != 0) && ((nbSpecsTot - iNbSpecs) == nbNodesTot) && (nbReportCodesTot == nbNodesTot)");
  for (int position = features.Size() - added + 1; position <= features.Size(); ++position) {
    const QORISpecObject_var& feature = features[position];
    if (!feature) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"feature");
    const int at = found.Locate(feature);
    if (!at) QORMfRaiseInternal(QORRaiseSite::ErrorTrace, L"Spec non trouvee dans la liste Spec0 !!");
    QORBrpObject* node = foundNodes[at];
    if (!node) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"node");
    bridgeNodes->Append(node);
    reportCodes->Append(GetReportType(node));
  }
}

// Goes through the features just added and, where a bridge leads into another part, searches the
// corresponding nodes there. That search appends to the same lists and may cross further bridges.
// The three lists are required; missing or uneven ones leave a trail and give 0.
int QORMfGNServices::GetBridgesAncestorsFeatures(QORMfNodeReportType type, std::uint32_t mode, int added,
                                                 QORListValQORISpecObject_var& features,
                                                 QORListPtrQORBrpObject* bridgeNodes, QORRawCollint* reportCodes,
                                                 QORRawCollint* crossings, BridgeCrossing& crossing) {
  constexpr QORTrail trail{"QORMfGNServices::GetBridgesAncestorsFeatures erreur "};
  if (!bridgeNodes || !reportCodes || !crossings) return trail.Leave(6001), 0;
  if (features.IsEmpty()) return trail.Leave(6002), 0;
  if (bridgeNodes->Size() != features.Size() || reportCodes->Size() != features.Size()) return trail.Leave(6003), 0;
  int total = 0;
  // The range is fixed before the loop, because the recursion lengthens the list. With 6 features
  // of which 2 are new, positions 5 and 6 are handled here; anything appended from 7 on was
  // handled by the nested call that added it.
  const int first = features.Size() - added + 1;
  for (int position = first; position < first + added; ++position) {
    const QORISpecObject_var feature = features[position];
    QORBrpObject* node = (*bridgeNodes)[position];
    if (!node || !feature) return trail.Leave(6005), 0;
    QORBrpScope* scope = node->GetScope();
    if (!scope) return trail.Leave(6008), 0;
    QORBrpGraph* graph = scope->GetGraph();
    QORBrpBridge* bridge = graph ? graph->GetBridge(scope, 0) : nullptr;
    const auto import = As<QORIMechanicalImportInternal>(feature);
    // Skipped are nodes without a bridge, features that are neither an import nor a B-rep, and
    // bridges an outer call is crossing at the moment; the last test keeps two parts that refer to
    // each other from recursing without end.
    if (!bridge || (!import && !As<QORIMfBRep>(feature)) || IsInProgress(crossing.bridges, bridge)) continue;
    QORBrpScope* reference = nullptr;
    // An import names the feature selected in its source, whose scope is then the place to search.
    // A B-rep takes the scope recorded by the bridge.
    if (import) {
      const QORISpecObject_var selected = import->GetSelectedFeatureInSourceProduct();
      if (!selected) return trail.Leave(6020), 0;
      reference = GetScope(selected, nullptr, 0);
    } else {
      reference = bridge->GetImportedScope();
    }
    QORListPtrQORBrpObject found;
    scope->FindCorrespNodesInRef(node, reference, found);
    // A node whose features the search is already looking for would lead it back into itself.
    QORListPtrQORBrpObject corresponding;
    for (QORBrpObject* other : found)
      if (!IsInProgress(crossing.nodes, other)) corresponding.Append(other);
    if (corresponding.IsEmpty()) continue;
    // Records the position of the feature whose bridge is crossed, before the recursion, so an
    // outer crossing comes before the ones nested in it.
    crossings->Append(position);
    // The mark lasts for this pass of the loop, so a later feature may cross the same bridge
    // again.
    const InProgress<QORBrpBridge> crossed(crossing.bridges, bridge);
    for (QORBrpObject* other : corresponding) {
      if (!other) return trail.Leave(6030), 0;
      total += GetAncestorsFeatures(other, type, mode, features, bridgeNodes, reportCodes, crossings, crossing);
    }
  }
  return total;
}

// Mode 0 validates candidates with ValideAncestorFeature, other modes with the stricter
// ValidFeatureForGeometry. Mode 1 also returns at the first node whose ancestors all give one
// result. An empty node list gives -13.
int QORMfGNServices::ListFeatures(int mode, const QORListPtrQORBrpObject& nodes,
                                  QORListValQORISpecObject_var& features) {
  if (nodes.IsEmpty()) return QORTrail(kGeneralText).Leave(10005), -13;
  const int count = nodes.Size();
  const auto table = NewAncestorTable(count);
  QORRawCollint types;
  QORRawCollint counts;
  QORListValQORISpecObject_var ro;
  for (int i = 1; i <= count; ++i) {
    QORBrpObject* node = nodes[i];
    if (!node) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"node");
    QORListPtrQORBrpObject& ancestors = table[i - 1];
    PassingOn([&] {
      return GetAllAncestors(nullptr, node, MfNodeGeneration, MfFathersOrSons_All, MfRelimitedBRepType, ancestors,
                             types);
    });
    const int firstOfNode = ro.Size() + 1;
    // A master without result behaviour behind any node reached by the loop ends the whole search
    // with 0; nothing has been appended to the features by then.
    if (!AppendResultsOfAncestors(ancestors, Search::FeatureList, ro)) return 0;
    counts.Append(ancestors.Size());
    if (mode == 1 && !ancestors.IsEmpty()) {
      bool allSame = true;
      // Compares the run of this node with its last entry. A run of one entry passes without a
      // comparison, so in mode 1 a node with a single ancestor settles the answer.
      for (int position = ro.Size() - 1; position >= firstOfNode; --position)
        allSame = allSame && ro[position] == ro[ro.Size()];
      if (allSame) {
        features.Append(ro[ro.Size()]);
        return 1;
      }
    }
  }
  if (counts.Size() != count)
    QORMfRaiseInternal(QORRaiseSite::ErrorTrace, L"AllNbAncestorsFeaturesRO.Size() != nbNodesAppuis");

  QORListValQORISpecObject_var sorted;
  PassingOn([&] { return QORMfProceduralServices::QuickSortFeature(ro, sorted, 0); });
  int appended = 0;
  for (const QORISpecObject_var& each : sorted) {
    QORISpecObject_var feature = each;
    const int valid = mode == 0 ? ValideAncestorFeature(table.get(), nodes, feature, ro, counts, MfFathersOrSons_All)
                                : ValidFeatureForGeometry(table.get(), nodes, feature, ro, counts, MfFathersOrSons_All);
    if (valid != 1) continue;
    features.Append(feature);
    ++appended;
  }
  // The fallbacks below serve when no candidate passed the validation although the ancestors gave
  // entries.
  if (appended > 0 || ro.IsEmpty()) return appended;
  // A support node whose ancestors have no feature gives nothing rather than a null feature.
  if (count == 1) {
    // The first entry is the result of the farthest ancestor, as the runs are filled from the far
    // end.
    if (!ro[1]) return 0;
    features.Append(ro[1]);
    return 1;
  }
  // The first feature of the first support node that the second one reaches too.
  const int firstEnd = counts[1];
  // At least two nodes exist here, so counts[2] can be read; nodes from the third on are not
  // compared. With counts 2 and 3, positions 1 to 2 are matched against 3 to 5, and the farthest
  // shared result of the first node wins.
  for (int position = 1; position <= firstEnd; ++position) {
    for (int other = firstEnd + 1; other <= firstEnd + counts[2]; ++other) {
      if (!ro[position] || ro[position] != ro[other]) continue;
      features.Append(ro[position]);
      return 1;
    }
  }
  return 0;
}

// Takes the farthest ancestor of each node and appends its feature, or the master when that is a
// geometrical element, with the ancestor in step in the second list.
int QORMfGNServices::GetInitialMasterFeatures(QORReportSelect* selector, const QORListPtrQORBrpObject& nodes,
                                              QORListValQORISpecObject_var& features,
                                              QORListPtrQORBrpObject& ancestorsOut) {
  for (QORBrpObject* node : nodes) {
    QORListPtrQORBrpObject ancestors;
    QORRawCollint types;
    const int found = PassingOn([&] {
      return GetAllAncestors(selector, node, MfNodeGeneration, MfFathersOrSons_InitialOnly, MfRelimitedBRepType,
                             ancestors, types);
    });
    // No ancestor is an error here, not a node to skip; the test also catches the negative result
    // for a null node and protects the indexing that follows.
    if (found <= 0) QORMfRaiseInternal(QORRaiseSite::ErrorTrace, L"!nbAncestors");
    QORBrpObject* ancestor = ancestors[ancestors.Size()];
    if (!ancestor) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"ancestor");
    if (!ancestor->GetScope()) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"ScopeAncestor");
    QORISpecObject_var feature = FeatureOfScope(ancestor->GetScope());
    if (!feature) continue;
    const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
    const bool masterIsElement = master && As<QORIGeometricalElement>(master);
    if (masterIsElement) feature = master;
    // A feature already listed, by an earlier node or by the caller, adds neither a feature nor an
    // ancestor.
    if (features.Locate(feature)) continue;
    QORBrpScope* masterScope = masterIsElement ? GetScope(master, nullptr, 0) : nullptr;
    // Once the master has replaced the feature, the ancestor should lie in the master's scope. The
    // first ancestor found there is taken, and the farthest one is kept when there is none.
    if (masterScope && !IsInScope(node, masterScope)) {
      QORListPtrQORBrpObject inMaster;
      GetAncestors(node, masterScope, MfNodeModification, inMaster);
      if (!inMaster.IsEmpty()) ancestor = inMaster[1];
    }
    ancestorsOut.Append(ancestor);
    features.Append(feature);
  }
  // This is the size of the whole list, including what the caller passed in, not the number added.
  return features.Size();
}

// Gives the last position in the RO list, within the run of the given node, that holds the
// feature; 0 when it is absent and a negative code for bad arguments. Callers therefore test for a
// result above 0.
int QORMfGNServices::IsInSpecsList(int position, const QORISpecObject_var& feature,
                                   const QORListValQORISpecObject_var& ro, const QORRawCollint& counts) {
  constexpr QORTrail trail{kGeneralText};
  if (!feature) return trail.Leave(10012), -2;
  if (position == 0) return trail.Leave(10013), -3;
  if (position > counts.Size()) return trail.Leave(10014), -4;
  int first = 1;
  // Skips the runs of the earlier nodes. With counts 2, 3, 1 and position 3 the run starts at 1 +
  // 2 + 3 = 6 and is one entry long.
  for (int i = 1; i < position; ++i) first += counts[i];
  int found = 0;
  for (int at = first; at < first + counts[position] && at <= ro.Size(); ++at)
    if (ro[at] == feature) found = at;
  return found;
}

// Tells whether one of the ancestors of a support node is among the nodes of the scope. A null
// scope answers 0, so a feature without a scope can still pass by the RO list alone.
unsigned char QORMfGNServices::HasAncestorInReference(const QORListPtrQORBrpObject* table, int position,
                                                      const QORBrpScope* scope) {
  if (!table || position < 1 || !scope) return 0;
  const QORListPtrQORBrpObject& ancestors = table[position - 1];
  for (QORBrpObject* node : scope->GetNodes(QORBrpScope::All))
    if (ancestors.Locate(node)) return 1;
  return 0;
}

// Returns 1 when the feature stands behind all the nodes, 0 when it does not and a negative code
// for missing arguments, which is why callers compare with 1. On success the feature may have been
// exchanged.
int QORMfGNServices::ValideAncestorFeature(const QORListPtrQORBrpObject* table, const QORListPtrQORBrpObject& nodes,
                                           QORISpecObject_var& feature, const QORListValQORISpecObject_var& ro,
                                           const QORRawCollint& counts, std::uint32_t mode) {
  constexpr QORTrail trail{kGeneralText};
  if (!table) return trail.Leave(10009), -4;
  if (!feature) return trail.Leave(10010), -6;
  if (nodes.IsEmpty()) return trail.Leave(10011), -8;
  if (!QORMfProceduralServices::ValidFeature(feature, mode)) return 0;
  QORBrpScope* scope = GetScope(feature, nullptr, 0);
  // Each node may reach the feature in either of two ways, through its run of results or through
  // an ancestor lying in the feature's scope. One node that does neither rejects it.
  for (int i = 1; i <= nodes.Size(); ++i)
    if (IsInSpecsList(i, feature, ro, counts) <= 0 && !HasAncestorInReference(table, i, scope)) return 0;
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
  // The exchange for the exposed feature comes after the tests, since the RO list holds the
  // feature as it was before. Without a master, or on failure, it stays unchanged.
  if (const auto behaviour = As<QORIMfResultBehaviour>(master)) {
    QORISpecObject_var exposed;
    if (SUCCEEDED(behaviour->GetExposedFeature(exposed)) && exposed) feature = exposed;
  }
  return 1;
}

// Stricter than ValideAncestorFeature: the feature must appear in the run of each node, an
// ancestor in its scope is not enough, and the feature is left as given.
int QORMfGNServices::ValidFeatureForGeometry(const QORListPtrQORBrpObject* table, const QORListPtrQORBrpObject& nodes,
                                             const QORISpecObject_var& feature, const QORListValQORISpecObject_var& ro,
                                             const QORRawCollint& counts, std::uint32_t mode) {
  constexpr QORTrail trail{kGeneralText};
  if (!table) return trail.Leave(10006), -2;
  if (!feature) return trail.Leave(10007), -3;
  if (nodes.IsEmpty()) return trail.Leave(10008), -4;
  if (!QORMfProceduralServices::ValidFeature(feature, mode)) return 0;
  for (int i = 1; i <= nodes.Size(); ++i)
    if (IsInSpecsList(i, feature, ro, counts) <= 0) return 0;
  return 1;
}
