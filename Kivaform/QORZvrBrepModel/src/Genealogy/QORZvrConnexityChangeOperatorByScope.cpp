// The search of the connexity change operator within one scope, in its two versions, with its answers cached
// by node.

#include "Kivaform/QORZvrBrepModel/QORZvrConnexityChangeOperatorByScope.h"

#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpHashTable.h"
#include "Host/Naming/QORReportPartitionOperator.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

// Finds, for nodes asked in one scope, the older scope in which the same connexity already held,
// and the nodes that stand for them there. A question goes first to the cache, then to one of two
// searches chosen by the configuration level. The search sorts the nodes, picks a candidate scope,
// and moves to it only if no brother of the nodes was left out of the question; otherwise the
// answer is the scope itself. Initialize must come first for the cache to exist, and the helpers
// rely on the level and the trail set for the running search.
QOR_REGISTER(QORZvrConnexityChangeOperatorByScope).Base("QORBaseUnknown").Component("Kivaform");

namespace {

constexpr QORTrail kReset{"Erreur QORZvrConnexityChangeOperatorByScope::Reset;"};
constexpr QORTrail kInitialize{"Erreur QORZvrConnexityChangeOperatorByScope::Initialize;"};
constexpr QORTrail kGetInitScope{"Erreur QORZvrConnexityChangeOperatorByScope::GetInitScope;"};
constexpr QORTrail kSetInitScope{"Erreur QORZvrConnexityChangeOperatorByScope::SetInitScope;"};
constexpr QORTrail kSetConfiguration{"Erreur QORZvrConnexityChangeOperatorByScope::SetConfiguration;"};
constexpr QORTrail kLevel{"Erreur QORZvrConnexityChangeOperatorByScope::GetConfigurationLevel;"};
constexpr QORTrail kParent{"Erreur QORZvrConnexityChangeOperatorByScope::GetParentScopeKeepingSameConnexity;"};
constexpr QORTrail kV1{"Erreur QORZvrConnexityChangeOperatorByScope::GetParentScopeKeepingSameConnexity_V1;"};
constexpr QORTrail kV2{"Erreur QORZvrConnexityChangeOperatorByScope::GetParentScopeKeepingSameConnexity_V2;"};
constexpr QORTrail kSameConnexity{"Erreur QORZvrConnexityChangeOperatorByScope::GetSameConnexityNodes;"};
constexpr QORTrail kBrothers{"Erreur QORZvrConnexityChangeOperatorByScope::UniqueBrothersOfFather;"};

/// Past this many nodes, membership is asked of a hash table rather than of the lists.
constexpr int kListSearchLimit = 20;
// Passed to the constructor of the three cache tables.
constexpr int kTableBuckets = 20;

QORListPtrQORBrpObject Joined(const QORListPtrQORBrpObject& first, const QORListPtrQORBrpObject& second) {
  QORListPtrQORBrpObject joined = first;
  joined.Append(second);
  return joined;
}

}  // namespace

QORZvrConnexityChangeOperatorByScope::~QORZvrConnexityChangeOperatorByScope() { Reset(); }

// Maps the configuration value to a behaviour: 399 gives 1, 400 and 499 give 2, 500 gives 3. Level
// 1 runs the first search, levels 2 and 3 the second, and level 3 also makes the brothers test
// stricter. No configuration counts as level 1.
int QORZvrConnexityChangeOperatorByScope::LevelOf(const QORSoftwareConfiguration* configuration) {
  if (!configuration) return 1;
  const int value = QORZvlSoftModifGPAndAttrInfra::GetZvrSoftModifValueInConfig(*configuration);
  if (value >= 500) return 3;
  if (value >= 400) return 2;
  return 1;
}

// Dropping the tables is what lets Initialize run again, since it refuses to replace existing
// ones. Until then the object has no scope, and GetInitScope and the search both fail.
HRESULT QORZvrConnexityChangeOperatorByScope::Reset() {
  return kReset.Guard(9299, [&] {
    configuration_ = {};
    initScope_ = nullptr;
    scopeByNode_.reset();
    entryByNode_.reset();
    entries_.reset();
    entryCount_ = 0;
    return S_OK;
  });
}

HRESULT QORZvrConnexityChangeOperatorByScope::Initialize(QORSoftwareConfiguration* configuration, QORBrpScope* scope) {
  return kInitialize.Guard(9199, [&]() -> HRESULT {
    if (!scope) return kInitialize.Fail(9102);
    if (FAILED(SetInitScope(scope))) return kInitialize.Fail(9103);
    if (configuration && FAILED(SetConfiguration(configuration))) return kInitialize.Fail(9104);
    if (scopeByNode_) return kInitialize.Fail(9105);
    // Three tables make up the cache: node key to the identifier of the parent scope, node key to
    // an entry number, and entry number to the list of parent nodes.
    scopeByNode_ = std::make_unique<QORBrpIntIntHTable>(kTableBuckets);
    if (entryByNode_) return kInitialize.Fail(9107);
    entryByNode_ = std::make_unique<QORBrpIntIntHTable>(kTableBuckets);
    if (entries_) return kInitialize.Fail(9109);
    entries_ = std::make_unique<QORBrpShortAtomTable>(kTableBuckets);
    // Entries are numbered from 1, because 0 is what a lookup treats as missing.
    entryCount_ = 0;
    return S_OK;
  });
}

HRESULT QORZvrConnexityChangeOperatorByScope::SetInitScope(QORBrpScope* scope) {
  return kSetInitScope.Guard(9499, [&]() -> HRESULT {
    if (!scope) return kSetInitScope.Fail(9401);
    initScope_ = scope;
    return S_OK;
  });
}

HRESULT QORZvrConnexityChangeOperatorByScope::GetInitScope(QORBrpScope*& scope) {
  scope = nullptr;
  return kGetInitScope.Guard(9399, [&]() -> HRESULT {
    if (!initScope_) return kGetInitScope.Fail(9301);
    scope = initScope_;
    return S_OK;
  });
}

HRESULT QORZvrConnexityChangeOperatorByScope::SetConfiguration(QORSoftwareConfiguration* configuration) {
  return kSetConfiguration.Guard(9699, [&]() -> HRESULT {
    if (!configuration) return kSetConfiguration.Fail(9601);
    configuration_ = QORSoftwareConfiguration_var(configuration);
    return S_OK;
  });
}

HRESULT QORZvrConnexityChangeOperatorByScope::GetConfigurationLevel(int& level) {
  level = 0;
  return kLevel.Guard(9699, [&] {
    level = LevelOf(configuration_.Get());
    return S_OK;
  });
}

// ---- The search and its cache ----------------------------------------------------------------------------

bool QORZvrConnexityChangeOperatorByScope::FindInCache(const QORListPtrQORBrpObject& nodes, QORBrpScope*& parent,
                                                       QORListPtrQORBrpObject& parentNodes) const {
  // The caller has already checked that the tables, the graph and the first node exist; nothing
  // here tests them again.
  const std::uint32_t tag = nodes[1]->GetKey();
  const int entry = static_cast<int>(entryByNode_->KeyLocate(tag));
  const std::uint32_t identifier = scopeByNode_->KeyLocate(tag);
  // A key that was not stored, or an entry outside 1 to entryCount_, is a miss and not an error:
  // the caller then runs the search.
  if (entry < 1 || entry > entryCount_ || identifier == 0) return false;
  // The scope is kept as an identifier and looked up again in the graph, so one the graph no
  // longer finds is a miss too. The outputs are written only once both the scope and the list are
  // there.
  QORBrpScope* found = initScope_->GetGraph()->FindScope(identifier);
  const QORListPtrQORBrpObject* list = entries_->GetListObject(static_cast<std::uint32_t>(entry));
  if (!found || !list) return false;
  parent = found;
  parentNodes = *list;
  return true;
}

HRESULT QORZvrConnexityChangeOperatorByScope::StoreInCache(const QORListPtrQORBrpObject& nodes, QORBrpScope* parent,
                                                           const QORListPtrQORBrpObject& parentNodes) {
  // An identifier of 0 could not be told from a missing key when read back, so it is refused. The
  // refusal fails the whole request, even though the search itself had succeeded.
  const std::uint32_t identifier = parent->GetIdentifier().GetULong32();
  if (identifier == 0) return kParent.Fail(91307);
  ++entryCount_;
  const auto entry = static_cast<std::uint32_t>(entryCount_);
  entries_->Insert(entry, parentNodes);
  // All the nodes of the question point to one entry. If the first question holds nodes with keys
  // 7 and 9, both keys lead to entry 1 and to the same scope identifier.
  for (QORBrpObject* node : nodes) {
    if (!node) return kParent.Fail(91309);
    entryByNode_->Insert(node->GetKey(), entry);
    scopeByNode_->Insert(node->GetKey(), identifier);
  }
  return S_OK;
}

HRESULT QORZvrConnexityChangeOperatorByScope::GetParentScopeKeepingSameConnexity(const QORListPtrQORBrpObject& nodes,
                                                                                 QORBrpScope*& parent,
                                                                                 QORListPtrQORBrpObject& parentNodes) {
  parent = nullptr;
  parentNodes.RemoveAll();
  // The level holds only for the search, which the brothers test reads.
  struct LevelGuard {
    // Holds a reference to the member level and sets it back to 0 on every way out, an exception
    // included.
    int& level;
    ~LevelGuard() { level = 0; }
  } guard{level_};
  const HRESULT result = kParent.Guard(91399, [&]() -> HRESULT {
    if (!initScope_) return kParent.Fail(91301);
    if (nodes.IsEmpty()) return kParent.Fail(91302);
    // Without the tables the search still runs; it just neither reads nor stores answers.
    const bool cached = scopeByNode_ && entryByNode_ && entries_;
    if (cached) {
      if (!nodes[1]) return kParent.Fail(91303);
      if (!initScope_->GetGraph()) return kParent.Fail(91304);
      if (FindInCache(nodes, parent, parentNodes)) return S_OK;
    }
    // Read after the cache, since a hit needs no level. From here on UniqueBrothersOfFather can
    // rely on it.
    if (FAILED(GetConfigurationLevel(level_)) || level_ < 1) return kParent.Fail(91305);
    const HRESULT searched = level_ == 1 ? GetParentScopeKeepingSameConnexity_V1(nodes, parent, parentNodes)
                                         : GetParentScopeKeepingSameConnexity_V2(nodes, parent, parentNodes);
    // A search that succeeds must name a scope and at least one node; the walk over the scopes
    // relies on both.
    if (FAILED(searched) || !parent || parentNodes.IsEmpty()) return kParent.Fail(91306);
    if (cached) return StoreInCache(nodes, parent, parentNodes);
    return S_OK;
  });
  // A step that fails late, such as storing the answer, may already have filled the outputs, so
  // they are cleared here.
  if (FAILED(result)) {
    parent = nullptr;
    parentNodes.RemoveAll();
  }
  return result;
}

// Splits the nodes into foreign ones, which lie in another scope and are carried over as they are,
// and nodes of this scope, which are replaced by their single father. Failures go to the trail in
// search_, so that must be set before the call.
HRESULT QORZvrConnexityChangeOperatorByScope::SortNodes(const QORListPtrQORBrpObject& nodes, Sorting& sorting,
                                                        int nullCode, int noScopeCode) {
  for (QORBrpObject* node : nodes) {
    if (!node) return search_->Fail(nullCode);
    if (!node->GetScope()) return search_->Fail(noScopeCode);
    if (node->GetScope() != initScope_) {
      sorting.foreign.Append(node);
      continue;
    }
    // A node generated here, or covering others here, has no older form to go back to, so the
    // whole question stays in this scope. The sort stops at once and leaves both lists incomplete:
    // the caller must test kept before using them.
    if (QORMfGNServices::IsAReportType(node, MfNodeGeneration) ||
        QORMfGNServices::IsAReportType(node, MfNodeCovering)) {
      sorting.kept = true;
      return S_OK;
    }
    QORListPtrQORBrpObject fathers;
    // A merge of several nodes, or a node from nowhere, keeps its connexity here.
    if (QORMfGNServices::GetParents(node, fathers) != 1) {
      sorting.kept = true;
      return S_OK;
    }
    // Several nodes of one father (the pieces of a split) bring it once.
    if (sorting.parents.Locate(fathers[1]) == 0) sorting.parents.Append(fathers[1]);
  }
  return S_OK;
}

// The order of the nodes decides before the order of the scopes. With nodes n1, n2 and scopes P1,
// P2, where P1 holds n2 and P2 holds n1, the result is P2. A null return with failure still 0
// means no scope holds any of them, which is also the answer for an empty list.
QORBrpScope* QORZvrConnexityChangeOperatorByScope::FirstParentScopeHolding(const QORListPtrQORBrpObject& nodes,
                                                                           const QORListPtrQORBrpScope& parents,
                                                                           int& failure, int nullCode,
                                                                           int nullScopeCode) {
  for (QORBrpObject* node : nodes) {
    if (!node) return failure = nullCode, nullptr;
    for (QORBrpScope* scope : parents) {
      if (!scope) return failure = nullScopeCode, nullptr;
      if (scope->LocateMyNode(node) != 0) return scope;
    }
  }
  return nullptr;
}

// True for an empty list, false as soon as a node is null. The scope is used without a test, so
// callers must pass a real one.
bool QORZvrConnexityChangeOperatorByScope::AllIn(const QORListPtrQORBrpObject& nodes, const QORBrpScope* scope) {
  for (const QORBrpObject* node : nodes)
    if (!node || scope->LocateMyNode(node) == 0) return false;
  return true;
}

// A father that fails the test is an answer, not an error: unique becomes false and the result is
// S_OK. An empty list of fathers passes.
HRESULT QORZvrConnexityChangeOperatorByScope::AllUniqueBrothers(const QORListPtrQORBrpObject& fathers,
                                                                const QORListPtrQORBrpObject& asked, bool& unique,
                                                                int nullCode, int failureCode) {
  unique = true;
  for (QORBrpObject* father : fathers) {
    if (!father) return search_->Fail(nullCode);
    if (FAILED(UniqueBrothersOfFather(father, asked, initScope_, unique))) return search_->Fail(failureCode);
    if (!unique) return S_OK;
  }
  return S_OK;
}

// Tries to carry the question to the candidate scope. With S_OK, moved tells whether it was
// accepted; on a refusal the outputs stay untouched and the caller may try elsewhere.
HRESULT QORZvrConnexityChangeOperatorByScope::MoveToCandidate(const QORListPtrQORBrpObject& asked,
                                                              const Sorting& sorting, QORBrpScope* candidate,
                                                              bool& moved, QORListPtrQORBrpObject& parentNodes) {
  moved = false;
  bool unique = true;
  // The fathers are tested before the partition of the candidate is built, so a refusal here
  // spares that work. E_FAIL is returned plainly because the precise code was already reported
  // inside.
  if (FAILED(AllUniqueBrothers(sorting.parents, asked, unique, 91411, 91412))) return E_FAIL;
  if (!unique) return S_OK;
  // Nodes of the candidate that share a partition with the carried ones belong to the same
  // connexity. Their children in this scope must have been asked for as well, or the move is
  // refused.
  QORListPtrQORBrpObject sameConnexity;
  if (FAILED(GetSameConnexityNodes(candidate, Joined(sorting.foreign, sorting.parents), sameConnexity)))
    return search_->Fail(91413);
  if (FAILED(AllUniqueBrothers(sameConnexity, asked, unique, 91414, 91415))) return E_FAIL;
  if (!unique) return S_OK;
  // The partners exclude the nodes they were searched from, so these two parts do not overlap.
  // Foreign f and father p, with q in the partition of f, give f, p, q.
  parentNodes = Joined(Joined(sorting.foreign, sorting.parents), sameConnexity);
  moved = true;
  return S_OK;
}

HRESULT QORZvrConnexityChangeOperatorByScope::SearchInParents(const QORListPtrQORBrpObject& asked,
                                                              const Sorting& sorting,
                                                              const QORListPtrQORBrpScope& parents, bool& moved,
                                                              QORBrpScope*& parent,
                                                              QORListPtrQORBrpObject& parentNodes) {
  moved = false;
  int failure = 0;
  // Foreign nodes choose the candidate first, as they are already nodes of an older scope and
  // cannot be replaced by anything else.
  QORBrpScope* candidate = FirstParentScopeHolding(sorting.foreign, parents, failure, 91405, 91406);
  if (failure) return search_->Fail(failure);
  if (!sorting.foreign.IsEmpty() && !candidate) return S_OK;
  // With one foreign node the candidate is known to hold it, since that is how it was found. With
  // several, it was chosen for one of them and has to be checked against all.
  if (sorting.foreign.Size() > 1 && !AllIn(sorting.foreign, candidate)) return S_OK;
  if (!candidate) {
    // Reached only when there are no foreign nodes: the fathers then choose the scope.
    candidate = FirstParentScopeHolding(sorting.parents, parents, failure, 91408, 91409);
    if (failure) return search_->Fail(failure);
    if (!candidate) return S_OK;
  }
  if (sorting.parents.Size() > 1) {
    for (const QORBrpObject* node : sorting.parents)
      if (!node) return search_->Fail(91410);
    if (!AllIn(sorting.parents, candidate)) return S_OK;
  }
  if (FAILED(MoveToCandidate(asked, sorting, candidate, moved, parentNodes))) return E_FAIL;
  if (moved) parent = candidate;
  return S_OK;
}

HRESULT QORZvrConnexityChangeOperatorByScope::GetParentScopeKeepingSameConnexity_V1(
    const QORListPtrQORBrpObject& nodes, QORBrpScope*& parent, QORListPtrQORBrpObject& parentNodes) {
  return SearchKeepingSameConnexity(kV1, false, nodes, parent, parentNodes);
}

HRESULT QORZvrConnexityChangeOperatorByScope::GetParentScopeKeepingSameConnexity_V2(
    const QORListPtrQORBrpObject& nodes, QORBrpScope*& parent, QORListPtrQORBrpObject& parentNodes) {
  return SearchKeepingSameConnexity(kV2, true, nodes, parent, parentNodes);
}

// The body shared by both versions. They differ in the trail that failures are reported on and in
// whether the scope of the first node may be tried before the parent scopes.
HRESULT QORZvrConnexityChangeOperatorByScope::SearchKeepingSameConnexity(const QORTrail& trail, bool ownScopeFirst,
                                                                         const QORListPtrQORBrpObject& nodes,
                                                                         QORBrpScope*& parent,
                                                                         QORListPtrQORBrpObject& parentNodes) {
  parent = nullptr;
  parentNodes.RemoveAll();
  // The helpers report through this pointer, so it has to be set before any of them is called.
  search_ = &trail;
  return trail.Guard(91499, [&]() -> HRESULT {
    if (!initScope_) return trail.Fail(91401);
    if (nodes.IsEmpty()) return trail.Fail(91402);
    // Kept: no older scope keeps the connexity, and the answer is the scope itself with the same nodes.
    const auto kept = [&] {
      parent = initScope_;
      parentNodes = nodes;
      return S_OK;
    };
    Sorting sorting;
    if (FAILED(SortNodes(nodes, sorting, 91403, 91404))) return E_FAIL;
    // Tested before the lists are read, because a sort that ends in kept may have skipped nodes.
    if (sorting.kept) return kept();
    const QORListPtrQORBrpScope parents = initScope_->GetListScopesParents();
    if (parents.IsEmpty()) return kept();
    bool moved = false;
    // No node asked lies in this scope: the scope of the first of them may be tried before the parent scopes,
    // and a refusal there only sends the search on.
    if (ownScopeFirst && sorting.parents.IsEmpty() && !sorting.foreign.IsEmpty()) {
      if (FAILED(TryOwnScopeOfFirst(nodes, sorting, moved, parent, parentNodes))) return E_FAIL;
      if (moved) return S_OK;
    }
    if (FAILED(SearchInParents(nodes, sorting, parents, moved, parent, parentNodes))) return E_FAIL;
    // No candidate, or a candidate refused, is a normal outcome: the walk of the caller ends on
    // this scope.
    return moved ? S_OK : kept();
  });
}

HRESULT QORZvrConnexityChangeOperatorByScope::TryOwnScopeOfFirst(const QORListPtrQORBrpObject& nodes,
                                                                 const Sorting& sorting, bool& moved,
                                                                 QORBrpScope*& parent,
                                                                 QORListPtrQORBrpObject& parentNodes) {
  // Called when all the nodes asked are foreign, so the first one gives a scope other than this
  // one.
  if (!nodes[1]) return search_->Fail(914041);
  QORBrpScope* first = nodes[1]->GetScope();
  if (!first) return search_->Fail(914042);
  // A single foreign node lies in its own scope by definition and needs no check. On this return
  // moved keeps the false the caller gave it.
  if (sorting.foreign.Size() != 1 && !AllIn(sorting.foreign, first)) return S_OK;
  if (FAILED(MoveToCandidate(nodes, sorting, first, moved, parentNodes))) return E_FAIL;
  if (moved) parent = first;
  return S_OK;
}

// Tells whether the father has modified children that the question leaves out. If f was split here
// into a and b, asking for a alone gives false, since b would be forgotten; asking for a and b
// gives true.
HRESULT QORZvrConnexityChangeOperatorByScope::UniqueBrothersOfFather(QORBrpObject* father,
                                                                     const QORListPtrQORBrpObject& nodes,
                                                                     QORBrpScope* scope, bool& unique) {
  unique = true;
  return kBrothers.Guard(91699, [&]() -> HRESULT {
    if (!father) return kBrothers.Fail(91601);
    if (nodes.IsEmpty()) return kBrothers.Fail(91602);
    QORListPtrQORBrpObject children;
    QORMfGNServices::GetChildrens(father, children);
    for (QORBrpObject* child : children) {
      if (!child) return kBrothers.Fail(91603);
      const QORBrpScope* childScope = child->GetScope();
      // Children without a scope, or in a passive one, have no say.
      if (!childScope || childScope->IsPassive()) continue;
      const bool modification = QORMfGNServices::IsAReportType(child, MfNodeModification) != 0;
      if (childScope != scope) {
        // A modification of the father in another active scope counts at level 3 alone; at levels
        // 1 and 2 such children are skipped. This reads level_, which is set only while
        // GetParentScopeKeepingSameConnexity runs.
        if (level_ == 3 && modification) return unique = false, S_OK;
        continue;
      }
      if (modification && nodes.Locate(child) == 0) return unique = false, S_OK;
    }
    return S_OK;
  });
}

// Gathers the nodes that share a partition of the scope with the given ones, without the given
// ones and without repeats. An empty input is an error, not an empty answer.
HRESULT QORZvrConnexityChangeOperatorByScope::GetSameConnexityNodes(QORBrpScope* scope,
                                                                    const QORListPtrQORBrpObject& nodes,
                                                                    QORListPtrQORBrpObject& sameConnexity) {
  sameConnexity.RemoveAll();
  const HRESULT result = kSameConnexity.Guard(91599, [&]() -> HRESULT {
    if (!scope) return kSameConnexity.Fail(91501);
    if (nodes.IsEmpty()) return kSameConnexity.Fail(91502);
    const auto partition = QORMake<QORReportPartitionOperator>();
    if (FAILED(partition->Initialize(scope))) return kSameConnexity.Fail(91504);
    std::unique_ptr<QORBrpHashTable> met;
    if (nodes.Size() > kListSearchLimit) {
      // The table starts with the given nodes, so they count as known from the outset. 20 nodes
      // still use the lists, 21 use the table.
      met = std::make_unique<QORBrpHashTable>(nodes.Size());
      for (QORBrpObject* node : nodes) met->Insert(node);
    }
    for (QORBrpObject* node : nodes) {
      if (!node) return kSameConnexity.Fail(91505);
      QORListPtrQORBrpObject partners;
      if (FAILED(partition->GetSamePartitionNodes(node, partners))) return kSameConnexity.Fail(91506);
      for (QORBrpObject* partner : partners) {
        if (!partner) return kSameConnexity.Fail(91507);
        // Insert both asks and records: it returns 0 for a node already present, given or found
        // earlier, and otherwise adds it. The list branch gets the same answer by looking in both
        // lists.
        const bool known =
            met ? met->Insert(partner) == 0 : nodes.Locate(partner) != 0 || sameConnexity.Locate(partner) != 0;
        if (!known) sameConnexity.Append(partner);
      }
    }
    return S_OK;
  });
  if (FAILED(result)) sameConnexity.RemoveAll();
  return result;
}
