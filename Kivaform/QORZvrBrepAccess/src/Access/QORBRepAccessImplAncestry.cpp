// The accesses of the earlier results that a cell access descends from and of the later results that descend
// from it, through the history of its naming nodes.

#include <utility>

#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORListMembership.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

namespace {

using AccessList = QORList<QORHandle<QORIBRepAccess>>;

constexpr const char* kNonFollowError = "QORBRepAccessImpl::UnGroupForNonFollow Error";
/// Kind of the two-argument forms: follow the topology node even when the access has several naming nodes.
constexpr int kFollowTopologyNode = 2;
/// Decoding a common cell: the element type from the topology, relimited, reusable.
constexpr auto kTypeFromTopology = static_cast<QORMfBRepAccessElementType>(13);
/// The selector kind whose locations name the element by its own face nodes.
constexpr int kRelimitedFaceKind = 1;

// The test goes one way: {A} lies among {A, B}, but not the reverse, and an empty list lies among
// any other. DuplicatesKept therefore compares the sizes as well.
bool AllAmong(const QORListValQORCell_var& cells, const QORListValQORCell_var& among) {
  for (const QORCell_var& cell : cells)
    if (!Contains(among, cell)) return false;
  return true;
}

QORListPtrQORBrpObject NodesOf(const QORIBRepAccess_var& access) {
  QORListPtrQORBrpObject nodes;
  access->GetNodes(nodes);
  return nodes;
}

/// The kind code of a selector, as the makers from a topology number them (1 a relimited face).
int SelectorKindOf(QORReportSelect* selector) {
  // The first kind that matches wins, and a selector of none of the listed kinds counts as a
  // relimited edge.
  if (selector->IsAKindOf("QORReportRsur")) return QORReportSelect::RelimitedFace;
  if (selector->IsAKindOf("QORReportFsur")) return QORReportSelect::FunctionalFace;
  if (selector->IsAKindOf("QORReportVertex")) return QORReportSelect::Vertex;
  if (selector->IsAKindOf("QORReportWire")) return QORReportSelect::WireEdge;
  if (selector->IsAKindOf("QORReportDomain")) return QORReportSelect::Volume;
  if (selector->IsAKindOf("QORReportBRedge")) return QORReportSelect::Border;
  if (selector->IsAKindOf("QORReportFedge")) return QORReportSelect::FunctionalEdge;
  return QORReportSelect::RelimitedEdge;
}

/// The locations of the nodes a selector follows in a scope.
QORList<QORBrpLocation_var> LocationsOf(QORReportSelect* selector, QORBrpScope* scope) {
  QORList<QORBrpLocation_var> locations;
  std::unique_ptr<QORRawCollint> cards;
  const auto nodes = selector->GetFollowedNodes(scope, cards);
  // No collection and a collection without nodes both end as an empty list, which the callers turn
  // into the codes 9009 and -9012.
  if (!nodes) return locations;
  for (QORBrpObject* node : *nodes)
    if (node) locations.Append(QORBrpLocation::OfNode(node));
  return locations;
}

/// The one node a location finds in a scope; null when it finds none or several.
QORBrpObject* SingleNodeOf(const QORBrpLocation_var& location, QORBrpScope* scope) {
  if (!location) return nullptr;
  const QORListPtrQORBrpObject found = location->Locate(*scope);
  // An ambiguous location counts as not found, so no caller picks arbitrarily among several nodes.
  return found.Size() == 1 ? found[1] : nullptr;
}

/// The cells of an access in a scope; false when the access could not give them.
bool CellsIn(const QORIBRepAccess_var& access, QORBrpScope* in, QORListValQORCell_var& cells) {
  // The error is flushed and becomes false, leaving the outcome to each caller: a breadcrumb code
  // while candidates are collected, a mere skip when they are compared with the access's own
  // cells.
  try {
    cells = access->GetBRepCells(in, MfDefaultBRepType);
    return true;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return false;
  }
}

/// Whether a candidate stands for one already kept, by its label or by its cells; the breadcrumb code
/// when the cells of a kept one cannot be read, else 0.
int DuplicatesKept(const QORIBRepAccess_var& candidate, const QORListValQORCell_var& cells,
                   const AccessList& candidates, QORBrpScope* scope, bool& duplicate) {
  // The answer travels through this flag and the return value carries only the fault, so the flag
  // means something only when 0 is returned.
  duplicate = false;
  for (const QORIBRepAccess_var& kept : candidates) {
    if (candidate->IsSameBRepLabel(kept, MfDefaultBRepType)) {
      duplicate = true;
      return 0;
    }
    QORListValQORCell_var keptCells;
    if (!CellsIn(kept, scope, keptCells)) return 9004;
    // Equal size plus inclusion stands for the same set, whatever the order, as long as no list
    // repeats a cell: {A, B} duplicates {B, A}, while {A} does not duplicate {A, B}.
    if (keptCells.Size() == cells.Size() && AllAmong(cells, keptCells)) {
      duplicate = true;
      return 0;
    }
  }
  return 0;
}

/// The accesses of the cells that the descendants have in common as neighbours, each once, leaving out
/// those without cells in the scope; the breadcrumb code of a failure, else 0.
int CollectDistinctCandidates(const QORListPtrQORBrpObject& descendants, QORBrpScope* scope,
                              QORBRepAccessFactory* factory, AccessList& candidates) {
  QORListValQORBaseUnknown_var common;
  QORMfGNServices::GetCommonNeighborsCells(descendants, common);
  for (const QORBaseUnknown_var& cell : common) {
    const QORIBRepAccess_var candidate = factory->DecodeInScope(As<QORTopology>(cell), scope, kTypeFromTopology,
                                                                MfDecodeDefault, MfSelectRelimited, MfSelectInitReuse);
    // A cell that decodes to no access is passed over, whereas a candidate whose cells cannot be
    // read ends the whole collection with 9003.
    if (!candidate) continue;
    QORListValQORCell_var cells;
    if (!CellsIn(candidate, scope, cells)) return 9003;
    if (cells.IsEmpty()) continue;
    bool duplicate = false;
    if (const int fault = DuplicatesKept(candidate, cells, candidates, scope, duplicate)) return fault;
    // Comparing with the ones kept so far preserves the order of first appearance: candidates for
    // A, B and again A leave the first two.
    if (!duplicate) candidates.Append(candidate);
  }
  return 0;
}

}  // namespace

QORList<QORHandle<QORIBRepAccess>> QORBRepAccessImpl::GetBRepAncestors(const QORISpecObject_var& feature,
                                                                       int navigationMode, int kind) {
  if (!CheckValidity()) return {};
  // Two routes lead to the ancestors. With neither a topology node nor the NEW_UNGROUP flag, the
  // accesses of the feature are tested one by one by FilterByDescent; otherwise the history of the
  // nodes is followed within the feature's result scope.
  if (!topologyNode_ && !QORMfBRepFLAGS::NEW_UNGROUP()) {
    // Without a feature there are no accesses to filter, so the history is followed with a null
    // scope, and the nodes found are then sorted out by their own scopes.
    if (!feature) return GetAncestorAccesses(nullptr, navigationMode, kind);
    return FilterByDescent(feature, navigationMode, true);
  }
  return GetAncestorAccesses(QORMfBRepUtils::GetScopeResultOut(feature, 0), navigationMode, kind);
}

QORList<QORHandle<QORIBRepAccess>> QORBRepAccessImpl::GetBRepAncestors(const QORISpecObject_var& feature,
                                                                       int navigationMode) {
  return GetBRepAncestors(feature, navigationMode, kFollowTopologyNode);
}

QORList<QORHandle<QORIBRepAccess>> QORBRepAccessImpl::UnGroup(const QORISpecObject_var& feature, int navigationMode,
                                                              int kind) {
  if (!CheckValidity()) return {};
  // Same choice of route as in GetBRepAncestors, in the other direction: the false passed to
  // FilterByDescent asks for accesses that descend from this one.
  if (!topologyNode_ && !QORMfBRepFLAGS::NEW_UNGROUP()) {
    if (!feature) return GetDescendantAccesses(nullptr, navigationMode, kind);
    return FilterByDescent(feature, navigationMode, false);
  }
  return GetDescendantAccesses(QORMfBRepUtils::GetScopeResultOut(feature, 0), navigationMode, kind);
}

QORList<QORHandle<QORIBRepAccess>> QORBRepAccessImpl::UnGroup(const QORISpecObject_var& feature, int navigationMode) {
  return UnGroup(feature, navigationMode, kFollowTopologyNode);
}

QORBRepAccessImpl::AccessList QORBRepAccessImpl::FilterByDescent(const QORISpecObject_var& feature, int navigationMode,
                                                                 bool ancestors) {
  QORListPtrQORBrpObject own;
  GetNodes(own);
  AccessList retained;
  for (const QORBaseUnknown_var& object : GetBReps(feature, MfDefaultBRepType)) {
    const auto candidate = As<QORIBRepAccess>(object);
    if (!candidate) continue;
    // A candidate is kept when each of its nodes is linked to at least one node of this access.
    // With own nodes a and b and candidate nodes x and y, links x-a and y-b keep it, while a y
    // linked to neither rejects it. A candidate without nodes has nothing to fail on and is kept.
    bool related = true;
    for (QORBrpObject* theirs : NodesOf(candidate)) {
      bool found = false;
      for (QORBrpObject* mine : own) {
        // The presumed descendant goes first, so the arguments swap with the direction: for
        // ancestors, this access's node has to descend from the candidate's.
        found = ancestors ? QORMfGNServices::IsDescendantOf(mine, theirs, navigationMode) != 0
                          : QORMfGNServices::IsDescendantOf(theirs, mine, navigationMode) != 0;
        if (found) break;
      }
      related = related && found;
      if (!related) break;
    }
    if (related) retained.Append(candidate);
  }
  return retained;
}

// The group is used as a whole: only cells its nodes have in common give an access, so the nodes
// of one result must be passed together. Accesses are added to what out already holds, without the
// search for duplicates that CollectDistinctCandidates makes.
void QORBRepAccessImpl::AppendCommonCellAccesses(const QORListPtrQORBrpObject& group, QORBrpScope* scope,
                                                 AccessList& out) {
  QORBRepAccessFactory* factory = GetFactory();
  if (!factory) return;
  QORListValQORBaseUnknown_var cells;
  QORMfGNServices::GetCommonNeighborsCells(group, cells);
  for (const QORBaseUnknown_var& cell : cells) {
    const QORIBRepAccess_var access = factory->DecodeInScope(As<QORTopology>(cell), scope, kTypeFromTopology,
                                                             MfDecodeDefault, MfSelectRelimited, MfSelectInitReuse);
    if (access) out.Append(access);
  }
}

// Used when no scope was asked for. The nodes found may belong to several results, so the distinct
// result scopes are listed first and each is then tried on its own.
void QORBRepAccessImpl::AppendGroupedByScope(const QORListPtrQORBrpObject& found, const QORRawCollint& counts,
                                             AccessList& out) {
  QORListPtrQORBrpScope scopes;
  for (QORBrpObject* node : found) {
    QORBrpScope* resultOut = node ? GetResultOutScopeOfScope(node->GetScope()) : nullptr;
    // Starting as known makes a null scope drop out, so the list ends up with distinct, usable
    // scopes only.
    bool known = !resultOut;
    for (QORBrpScope* listed : scopes) known = known || listed == resultOut;
    if (!known) scopes.Append(resultOut);
  }
  for (QORBrpScope* scope : scopes) {
    QORListPtrQORBrpObject kept;
    bool everyGroupKeeps = true;
    // The counts cut the found nodes into consecutive groups, and a scope qualifies only if each
    // group has a node in it. With counts 2 and 1 over n1, n2, n3, a scope holding n1 and n3
    // qualifies; one holding n1 and n2 does not, as the second group gives nothing. A count of 0
    // disqualifies every scope.
    int next = 1;
    for (const int count : counts) {
      int keptInGroup = 0;
      // The position runs on across the groups and must advance for skipped nodes too; it sits in
      // the loop header so that the continue below cannot bypass it. It starts at 1, the first
      // position of a list.
      for (int index = 0; index < count && next <= found.Size(); ++index, ++next) {
        if (QORMfGNServices::IsInScope(found[next], scope) == 0) continue;
        kept.Append(found[next]);
        ++keptInGroup;
      }
      everyGroupKeeps = everyGroupKeeps && keptInGroup > 0;
    }
    if (everyGroupKeeps) AppendCommonCellAccesses(kept, scope, out);
  }
}

QORList<QORHandle<QORIBRepAccess>> QORBRepAccessImpl::GetAncestorAccesses(QORBrpScope* scope, int navigationMode,
                                                                          int kind) {
  AccessList out;
  if (!CheckValidity()) return out;
  const double version = GetVersion();
  QORListPtrQORBrpObject own;
  GetNodes(own);
  QORBRepAccessFactory* factory = GetFactory();
  // The topology node alone represents the access when the caller asks for that kind or when there
  // is at most one naming node. Otherwise the histories of the naming nodes are combined below.
  if (topologyNode_ && (kind == kFollowTopologyNode || own.Size() <= 1)) {
    QORListPtrQORBrpObject ancestors;
    QORMfGNServices::GetAncestors(topologyNode_.Get(), scope, navigationMode, ancestors);
    if (!factory) return out;
    for (QORBrpObject* node : ancestors) {
      // With no scope asked for, each ancestor is typed and built in the scope of its own node.
      QORBrpScope* in = scope ? scope : node->GetScope();
      const QORIBRepAccess_var access =
          factory->GetBRep(node, in, QORMfGNServices::GetBRepAccessElementType(node, in), MfSelectInitReuse, version);
      if (access) out.Append(access);
    }
    return out;
  }
  QORListPtrQORBrpObject ancestors;
  QORRawCollint counts;
  QORMfGNServices::GetAncestors(own, scope, navigationMode, ancestors, counts);
  if (!factory || ancestors.IsEmpty()) return out;
  int nonManifold = 0;
  IsNonManifold(nonManifold);
  // A non-manifold access gets an empty result from the combined route; the topology node route
  // above makes no such test.
  if (nonManifold) return out;
  // With a scope given, the nodes found form one group; without one they first have to be
  // separated by result.
  if (scope)
    AppendCommonCellAccesses(ancestors, scope, out);
  else
    AppendGroupedByScope(ancestors, counts, out);
  return out;
}

QORMfBRepAccessElementType QORBRepAccessImpl::DescendantType(QORBrpObject* node, QORBrpScope* scope) {
  // Without a scope the node is not classified, and the descendant takes the type of this access.
  // A volume named by its domain becomes MfDomainElement, because InitTopologyNode put its
  // topology node on the domain, not on the volume.
  if (scope) return QORMfGNServices::GetBRepAccessElementType(node, scope);
  const QORMfBRepAccessElementType own = GetElementType();
  return own == MfVolumeElement && IsDefinedByDomainName() ? MfDomainElement : own;
}

QORList<QORHandle<QORIBRepAccess>> QORBRepAccessImpl::GetDescendantAccesses(QORBrpScope* scope, int navigationMode,
                                                                            int kind) {
  AccessList out;
  if (!CheckValidity()) return out;
  const double version = GetVersion();
  QORListPtrQORBrpObject own;
  GetNodes(own);
  QORBRepAccessFactory* factory = GetFactory();
  // Builds one access per descendant node. The scope is handed on as given, null included, whereas
  // the ancestor side falls back on the scope of the node.
  const auto appendEach = [&](const QORListPtrQORBrpObject& descendants) {
    for (QORBrpObject* node : descendants) {
      const QORIBRepAccess_var access =
          factory->GetBRep(node, scope, DescendantType(node, scope), MfSelectInitReuse, version);
      if (access) out.Append(access);
    }
  };
  if (topologyNode_ && (kind == kFollowTopologyNode || own.Size() <= 1)) {
    QORListPtrQORBrpObject descendants;
    QORMfGNServices::UnGroup(topologyNode_.Get(), scope, navigationMode, descendants);
    if (!factory || descendants.IsEmpty()) return out;
    try {
      appendEach(descendants);
    } catch (const QORThrown&) {
      out = {};
      throw;
    }
    return out;
  }
  QORListPtrQORBrpObject descendants;
  QORRawCollint counts;
  QORMfGNServices::UnGroup(own, scope, navigationMode, descendants, counts);
  if (!factory || descendants.IsEmpty()) return out;
  // Reached only when another kind than the topology node was asked for and there are several
  // naming nodes: each descendant then makes an access of its own instead of being combined.
  if (topologyNode_) {
    appendEach(descendants);
    return out;
  }
  int nonManifold = 0;
  IsNonManifold(nonManifold);
  if (nonManifold) return out;
  // The status of UnGroupForNonFollow is not needed here: a failure leaves the list empty, and
  // that is what the caller gets.
  if (!scope)
    AppendGroupedByScope(descendants, counts, out);
  else
    UnGroupForNonFollow(scope, navigationMode, kind, descendants, factory, out);
  return out;
}

// Narrows the candidates in stages. The distinct accesses of the common cells are collected, and a
// single one is taken at once. Among several, those whose cells lie within this access's own are
// preferred, then those that the selector's locations designate, and if neither test picks any,
// all of them are returned.
HRESULT QORBRepAccessImpl::UnGroupForNonFollow(QORBrpScope* scope, int navigationMode, int kind,
                                               const QORListPtrQORBrpObject& descendants, QORBRepAccessFactory* factory,
                                               AccessList& out) {
  out = {};
  // A failure leaves no access behind: the callers would otherwise read released entries.
  const auto fail = [&out](int code) {
    QORSysBftier(code, kNonFollowError, 0);
    out = {};
    return E_FAIL;
  };
  if (!scope || !factory) return fail(9001);
  // Cells in common take at least two nodes to be shared between.
  if (descendants.Size() < 2) return fail(9002);
  AccessList candidates;
  if (const int fault = CollectDistinctCandidates(descendants, scope, factory, candidates)) return fail(fault);
  if (candidates.Size() == 1) {
    out = candidates;
    return S_OK;
  }

  // The candidates whose cells lie among this access's own.
  QORListValQORCell_var own;
  try {
    own = GetBRepCells();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return fail(9005);
  }
  // Candidates were collected in the target scope, but their cells are now read in the scope of
  // this access, to be compared with its own cells. One that cannot be read there is skipped
  // without a fault.
  QORBrpScope* selecting = GetScope();
  if (!selecting) return fail(9006);
  for (const QORIBRepAccess_var& candidate : candidates) {
    QORListValQORCell_var cells;
    if (CellsIn(candidate, selecting, cells) && AllAmong(cells, own)) out.Append(candidate);
  }

  // Else those that the references of the selector's locations designate.
  if (out.IsEmpty()) {
    QORListPtrQORBrpObject references;
    // Compared with S_OK rather than tested with SUCCEEDED, because the codes 9007 to 9010 are
    // positive and would pass as success. The lambda records the code and turns it into E_FAIL.
    if (const HRESULT status = CollectLocationReferences(scope, navigationMode, references); status != S_OK)
      return fail(status);
    for (const QORIBRepAccess_var& candidate : candidates) {
      const int matched = MatchesReferences(candidate, scope, references);
      // A negative answer is a negated breadcrumb code: -9012 is recorded as 9012.
      if (matched < 0) return fail(-matched);
      if (matched) out.Append(candidate);
    }
  }
  // An undecided choice returns every candidate, so E_FAIL remains here only for a collection that
  // found none.
  if (out.IsEmpty()) out = candidates;
  return out.IsEmpty() ? E_FAIL : S_OK;
}

HRESULT QORBRepAccessImpl::CollectLocationReferences(QORBrpScope* scope, int navigationMode,
                                                     QORListPtrQORBrpObject& references) {
  QORZvrHandedSelector selector(*this, GetSelector());
  if (!selector) return 9007;
  try {
    // Only a relimited face selector gives usable locations. For this access another kind is a
    // fault, while MatchesReferences treats it in a candidate as a plain mismatch. Each way out
    // gives the selector back first.
    if (SelectorKindOf(selector) != kRelimitedFaceKind) {
      selector.GiveBack();
      return 9008;
    }
    // The locations come from the nodes followed in this access's own scope and are looked up
    // below in the target scope, which carries the names from one to the other.
    const QORList<QORBrpLocation_var> locations = LocationsOf(selector, GetScope());
    if (locations.IsEmpty()) {
      selector.GiveBack();
      return 9009;
    }
    for (const QORBrpLocation_var& location : locations) {
      QORBrpObject* node = SingleNodeOf(location, scope);
      // A location that finds no single node is left aside, so the reference list can end up empty
      // and still be reported with S_OK.
      if (!node) continue;
      QORListPtrQORBrpObject descendants;
      QORMfGNServices::UnGroup(node, scope, navigationMode, descendants);
      for (QORBrpObject* descendant : descendants)
        if (!Contains(references, descendant)) references.Append(descendant);
    }
    selector.GiveBack();
    return S_OK;
  } catch (const QORThrown& thrown) {
    selector.GiveBack();
    thrown.Flush();
    return 9010;
  }
}

// One number carries three outcomes: 1 for a match, 0 for none, and a negated breadcrumb code for
// a fault.
int QORBRepAccessImpl::MatchesReferences(const QORIBRepAccess_var& candidate, QORBrpScope* scope,
                                         const QORListPtrQORBrpObject& references) {
  const auto priv = As<QORIBRepAccessPriv>(candidate);
  QORZvrHandedSelector selector;
  if (priv) selector.Hold(*priv, priv->GetSelector());
  if (!selector) return -9011;
  try {
    if (SelectorKindOf(selector) != kRelimitedFaceKind) {
      selector.GiveBack();
      return 0;
    }
    const QORList<QORBrpLocation_var> locations = LocationsOf(selector, candidate->GetScope());
    if (locations.IsEmpty()) {
      selector.GiveBack();
      return -9012;
    }
    bool matched = false;
    for (const QORBrpLocation_var& location : locations) {
      QORBrpObject* node = SingleNodeOf(location, scope);
      // One location that finds a reference is enough; the others need not agree.
      matched = matched || (node && Contains(references, node));
    }
    selector.GiveBack();
    return matched ? 1 : 0;
  } catch (const QORThrown& thrown) {
    selector.GiveBack();
    thrown.Flush();
    return -9013;
  }
}
