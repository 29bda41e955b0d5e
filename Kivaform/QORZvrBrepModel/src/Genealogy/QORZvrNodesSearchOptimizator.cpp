// The nodes of a copy scope that stand for nodes of its reference scope, found cheaply for many nodes: by
// bridge keys, in the bridge's cache, in the whole copy or by geometry.

#include "Kivaform/QORZvrBrepModel/QORZvrNodesSearchOptimizator.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORReportGNBridgeServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfReroute/QORZvrGeomUtil.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"

namespace {

constexpr QORTrail kGlobale{"QORZvrNodesSearchOptimizator::FindCorrespNodesInCopyGlobale"};
constexpr QORTrail kOptimized{"QORZvrNodesSearchOptimizator::FindCorrespNodesInCopyOptimized"};
constexpr QORTrail kBridgeCache{"QORZvrNodesSearchOptimizator::FindCorrespNodesInBridgeCache"};
constexpr QORTrail kGeometry{"QORZvrNodesSearchOptimizator::FindCorrespNodesByGeometry"};
constexpr QORTrail kOptimize{"QORZvrNodesSearchOptimizator::OptimizeBRepAccess"};
constexpr QORTrail kDestroyCache{"QORZvrNodesSearchOptimizator::PleaseFinallyDestroyCacheBrpEleSourceTargetInBridge"};
constexpr const char* kMultipleKeys = "QORZvrNodesSearchOptimizator::FindCorrespNodesInCopyOptimized key multiple";

/// Bridges that pair by naming key: 1 and 3 find it from the node's location, 4 and 5 from its tag.
bool IsKeyBridge(int type) { return type == 1 || type == 3 || type == 4 || type == 5; }
// Meaningful for key bridges only: false stands for types 4 and 5, but the other types give false
// too. NodesOfKeys is called after IsKeyBridge has been checked.
bool KeyFromLocation(int type) { return type == 1 || type == 3; }
/// The bridge that follows nodes by their associated object.
constexpr int kObjectBridge = 2;
/// The node type of a node whose partner lies in the scope of its scope's identifier.
constexpr int kSameIdentifierPartner = 1;

// Looks at the first associated object alone. A null node or a node without objects gives null,
// which the geometric search reports as an error.
QORCell* FirstCellOf(const QORBrpObject* node) {
  return node && node->GetNbAssociatedObjects() > 0 ? CellOf(node->GetAssociatedObject(1)) : nullptr;
}

// Keeps the order of the first list and drops its null entries: a, b, c among c, a gives a, c.
QORListPtrQORBrpObject Common(const QORListPtrQORBrpObject& found, const QORListPtrQORBrpObject& among) {
  QORListPtrQORBrpObject common;
  for (QORBrpObject* node : found)
    if (node && among.Locate(node)) common.Append(node);
  return common;
}

}  // namespace

// Stores the two scopes without owning them. The bridge and the key table are obtained at the
// first search that needs them and then serve all later nodes of the same copy scope, so one
// instance is worth keeping for many nodes. FindCorrespNodesInCopyGlobale is the full search; it
// starts with the optimized one and goes on to decoding, strategy and geometry when that does not
// give exactly one node.
QORZvrNodesSearchOptimizator::QORZvrNodesSearchOptimizator(QORBrpScope* reference, QORBrpScope* copy)
    : reference_(reference), copy_(copy) {}

QORZvrNodesSearchOptimizator::~QORZvrNodesSearchOptimizator() {
  keyTable_.reset();
  reference_ = nullptr;
  copy_ = nullptr;
  // May still write to the bridge, to drop its cache, so a bridge in use must outlive this object
  // when that was requested.
  ForgetBridge();
}

void QORZvrNodesSearchOptimizator::ForgetBridge() {
  // The cache belongs to the bridge and is removed only on request, and only if a bridge was
  // actually found.
  if (dropBridgeCache_ && bridge_) bridge_->SetCacheBrpEleSourceTarget(nullptr);
  bridge_ = nullptr;
  bridgeType_ = 0;
  // Makes the next search ask the graph again. A null bridge_ alone would not do so, since it is
  // also the remembered answer for a copy scope without a bridge.
  bridgeLooked_ = false;
}

// The bridge and the key table are kept, because both are obtained from the copy scope.
HRESULT QORZvrNodesSearchOptimizator::SetRefScope(QORBrpScope* scope) {
  reference_ = scope;
  return S_OK;
}

HRESULT QORZvrNodesSearchOptimizator::SetCopyScope(QORBrpScope* scope) {
  // The bridge and the keys belong to the copy scope they were found for.
  if (scope != copy_) {
    // Must run before copy_ changes hands, while bridge_ still belongs to the old scope. Setting
    // the same scope again keeps the bridge and the table.
    ForgetBridge();
    keyTable_.reset();
    keyTableBuilds_ = 0;
  }
  copy_ = scope;
  return S_OK;
}

// Only records the wish; the cache is dropped when the bridge is forgotten, on a change of copy
// scope or at destruction. It has to be called before the first search, and a change of scope does
// not reset that count.
HRESULT QORZvrNodesSearchOptimizator::PleaseFinallyDestroyCacheBrpEleSourceTargetInBridge() {
  if (searches_ > 0) return kDestroyCache.Fail(9899);
  dropBridgeCache_ = 1;
  return S_OK;
}

// ---- The cheap searches ----------------------------------------------------------------------------------

HRESULT QORZvrNodesSearchOptimizator::ChildrenInCopy(QORBrpObject* node, QORListPtrQORBrpObject& nodes) const {
  // Used when the copy has no bridge: the partners are the node's sons lying in the copy scope. A
  // null son or one without a scope fails the whole search instead of being skipped.
  for (QORBrpObject* child : node->GetSons()) {
    if (!child) return kOptimized.Fail(9112);
    const QORBrpScope* scope = child->GetScope();
    if (!scope) return kOptimized.Fail(9113);
    // Scopes are compared by key, not by address, and sons in passive scopes are left out.
    if (!scope->IsPassive() && scope->GetKey() == copy_->GetKey()) nodes.Append(child);
  }
  return S_OK;
}

// Indexes all nodes of the copy by the keys read from their names, so that later lookups need no
// scan of the scope. A node with keys 7 and 9 is entered under both and can be found by either.
HRESULT QORZvrNodesSearchOptimizator::BuildKeyTable() {
  keyTable_ = std::make_unique<QORBrpNodesKeyHashTable>(copy_->GetNbNodes(QORBrpScope::All));
  const int count = copy_->GetNbNodes(QORBrpScope::All);
  for (int position = 1; position <= count; ++position) {
    QORBrpObject* copyNode = copy_->GetTheGNNode(position, QORBrpScope::All);
    if (!copyNode) continue;
    QORList<std::uint32_t> keys;
    QORBrpReadUKeys(copyNode->GetName(), keys);
    for (const std::uint32_t key : keys)
      if (keyTable_->Insert(key, copyNode) < 1) return kOptimized.Fail(9105);
    if (keys.Size() > 1) QORSysBftier(-static_cast<int>(copyNode->GetKey()), kMultipleKeys, 0);
  }
  return S_OK;
}

// Translates the reference node into keys through the bridge, then looks them up in the table of
// copy nodes. Having no key is an error, but a key that no copy node carries gives success with an
// empty list.
HRESULT QORZvrNodesSearchOptimizator::NodesOfKeys(QORBrpObject* node, QORListPtrQORBrpObject& nodes) const {
  QORList<std::uint32_t> keys;
  if (KeyFromLocation(bridgeType_)) {
    const QORBrpLocation_var location = QORBrpLocation::OfNode(node, 2);
    if (!location) return kOptimized.Fail(9120);
    // A key of 0 means that none was found and is not looked up; the empty list then leads to
    // 9121.
    if (const std::uint32_t key = bridge_->GetKeyFromLocation(*location)) keys.Append(key);
  } else {
    bridge_->GetAllKeysFromBrpele(node->GetKey(), keys);
  }
  if (keys.IsEmpty()) return kOptimized.Fail(9121);
  for (const std::uint32_t key : keys)
    if (const QORListPtrQORBrpObject* found = keyTable_ ? keyTable_->Locate(key) : nullptr) nodes.Append(*found);
  // A copy node that carries two of the keys is collected twice, which can happen only when
  // several keys were searched.
  if (keys.Size() > 1) nodes.RemoveDuplicates();
  return S_OK;
}

// Finds the partner as a copy node that shares the first associated object. If several nodes share
// it, only the first is returned; a node without objects fails like one without a match.
HRESULT QORZvrNodesSearchOptimizator::NodesOfObject(QORBrpObject* node, QORListPtrQORBrpObject& nodes) const {
  if (node->GetNodeType() != kSameIdentifierPartner) return kOptimized.Fail(9130);
  QORListPtrQORBrpObject found;
  if (node->GetNbAssociatedObjects() > 0) copy_->FindNodesAssociatedToObject(node->GetAssociatedObject(1), found);
  if (found.IsEmpty()) return kOptimized.Fail(9131);
  nodes.Append(found[1]);
  return S_OK;
}

// Tries the cheapest means first: sons when there is no bridge, then the bridge's cache, then the
// key table or the associated object. The result may be empty or hold several nodes even on
// success, so callers must check its size.
HRESULT QORZvrNodesSearchOptimizator::FindCorrespNodesInCopyOptimized(QORBrpObject* node, QORListPtrQORBrpObject& nodes,
                                                                      int mode) {
  nodes.RemoveAll();
  return kOptimized.Guard(9199, [&]() -> HRESULT {
    if (!node || !reference_ || !copy_) return kOptimized.Fail(9101);
    // Counted before anything else can fail, so even an unsuccessful search closes the door to a
    // later request to drop the cache.
    ++searches_;
    if (!bridgeLooked_) {
      // The graph is asked once per copy scope, and the absence of a bridge is remembered as well.
      bridgeLooked_ = true;
      QORBrpGraph* graph = copy_->GetGraph();
      if (!graph) return kOptimized.Fail(9102);
      bridge_ = graph->GetBridge(copy_, 1);
      bridgeType_ = bridge_ ? bridge_->GetBridgeType() : 0;
    }
    if (!bridge_) return ChildrenInCopy(node, nodes);
    if (IsKeyBridge(bridgeType_) && QORMfBRepFLAGS::ZVR_FIND_CORRESP_NODES_IN_BRIDGE_CACHE() &&
        FAILED(FindCorrespNodesInBridgeCache(node, nodes)))
      return kOptimized.Fail(9122);
    // A nonzero mode stops before the key table, which needs a pass over the whole copy. The
    // caller then gets success with an empty list. An object bridge needs no table and goes on in
    // any mode.
    if (!nodes.IsEmpty() || (mode != 0 && bridgeType_ != kObjectBridge)) return S_OK;
    // The counter goes from 0 to 1 on the first arrival and builds the table; at 2 and above the
    // existing one is used.
    if (++keyTableBuilds_ == 1 && bridgeType_ != kObjectBridge && FAILED(BuildKeyTable())) return E_FAIL;
    if (IsKeyBridge(bridgeType_)) return NodesOfKeys(node, nodes);
    if (bridgeType_ == kObjectBridge) return NodesOfObject(node, nodes);
    return kOptimized.Fail(9132);
  });
}

HRESULT QORZvrNodesSearchOptimizator::FindCorrespNodesInBridgeCache(QORBrpObject* node, QORListPtrQORBrpObject& nodes) {
  if (!node) return kBridgeCache.Fail(100);
  if (!bridge_) return kBridgeCache.Fail(200);
  if (!copy_) return kBridgeCache.Fail(400);
  const QORBrpCacheSourceTargetOnBridge* cache = bridge_->GetCacheBrpEleSourceTarget();
  // A bridge without a cache is a normal case: the empty result sends the caller on to the key
  // search.
  if (!cache) return S_OK;
  std::uint32_t target = 0;
  if (FAILED(cache->GetTargetFromSource(node->GetKey(), target))) return kBridgeCache.Fail(600);
  const int count = copy_->GetNbNodes(QORBrpScope::All);
  for (int position = 1; position <= count; ++position) {
    QORBrpObject* candidate = copy_->GetTheGNNode(position, QORBrpScope::All);
    // A target of 0 means that the cache knows no partner. Without that test, a copy node whose
    // key is 0 would be taken for one.
    if (candidate && target != 0 && candidate->GetKey() == target) {
      nodes.Append(candidate);
      break;
    }
  }
  return S_OK;
}

// ---- The costly searches ---------------------------------------------------------------------------------

void QORZvrNodesSearchOptimizator::HoldSelectorOf(const QORBaseUnknown_var& access, QORZvrHandedSelector& selector) {
  // The selector held so far is returned before another is taken. If the access lacks the private
  // interface the holder stays empty, so callers test it before use.
  selector.GiveBack();
  if (const auto priv = As<QORIBRepAccessPriv>(access)) selector.Hold(*priv, priv->GetSelector());
}

// Replaces the access by that of a simplification node when this is unambiguous. For an access
// covering n and s, where s is the simplification node, s is decoded in the reference scope. In
// the other valid cases the access stays as it was and the call still succeeds.
HRESULT QORZvrNodesSearchOptimizator::OptimizeBRepAccess(QORBaseUnknown_var& access, QORBrpObject* node) {
  return kOptimize.Guard(9499, [&]() -> HRESULT {
    const auto brep = As<QORIBRepAccess>(access);
    if (!brep) return kOptimize.Fail(9401);
    if (!node) return kOptimize.Fail(9402);
    if (!reference_) return kOptimize.Fail(9403);
    if (node->IsASimplificationNode()) return S_OK;
    QORListPtrQORBrpObject nodes;
    brep->GetNodes(nodes);
    if (nodes.Size() < 2) return S_OK;
    QORBrpObject* simplification = nullptr;
    int count = 0;
    for (QORBrpObject* candidate : nodes)
      if (candidate && candidate->IsASimplificationNode()) {
        simplification = candidate;
        ++count;
      }
    // With two or more simplification nodes there is no clear choice, and one equal to the node
    // itself would bring nothing new.
    if (count != 1 || simplification == node) return S_OK;
    // A failed decoding is not an error; the access received remains in place.
    if (const QORIBRepAccess_var better = QORBRepDecode(simplification, reference_)) access = better;
    return S_OK;
  });
}

// Looks for a usable selector, first on the given access, then on accesses decoded from the other
// nodes it covers. Success does not promise one: the holder may be empty or unusable, and the
// caller has to check. The access is changed along with the selector, so the two stay matched.
HRESULT QORZvrNodesSearchOptimizator::UsableSelector(QORBaseUnknown_var& access, QORBrpObject* node, int candidates,
                                                     QORZvrHandedSelector& selector) {
  HoldSelectorOf(access, selector);
  if (!selector || selector->IsUsable()) return S_OK;
  const auto brep = As<QORIBRepAccess>(access);
  if (!brep) return kGlobale.Fail(90032);
  QORListPtrQORBrpObject nodes;
  brep->GetNodes(nodes);
  // The access covers as many nodes as the cheap search found, so no other node is tried.
  if (nodes.Size() == candidates) return S_OK;
  for (QORBrpObject* other : nodes) {
    if (!other || other == node) continue;
    // Returned before access is replaced, since the selector was taken from it.
    selector.GiveBack();
    const QORIBRepAccess_var decoded = QORBRepDecode(other, reference_);
    if (!decoded) return kGlobale.Fail(90034);
    access = decoded;
    // Works on a copy, so an optimization that fails cannot spoil the decoded access.
    QORBaseUnknown_var improved = access;
    if (SUCCEEDED(OptimizeBRepAccess(improved, other)) && improved != access) access = improved;
    if (!access) return kGlobale.Fail(90035);
    HoldSelectorOf(access, selector);
    if (selector && selector->IsUsable()) return S_OK;
  }
  return S_OK;
}

// Checks candidates in the reverse direction: each one is decoded in the copy and followed back to
// the reference, and it is kept if the way back reaches the node. If c1 leads back to the node and
// c2 to another, only c1 remains. The selector is merely required to exist; each candidate uses
// its own.
HRESULT QORZvrNodesSearchOptimizator::FindCorrespNodesInCopyGlobaleRatrapError(QORReportSelect* selector,
                                                                               QORBrpObject* node,
                                                                               QORListPtrQORBrpObject& nodes) {
  nodes.RemoveAll();
  if (!reference_ || !copy_ || !selector || !node) return E_FAIL;
  QORListPtrQORBrpObject candidates;
  if (reference_->FindCorrespNodesInCopy(node, copy_, candidates) != 1) return E_FAIL;
  for (QORBrpObject* candidate : candidates) {
    if (!candidate) continue;
    try {
      const QORIBRepAccess_var decoded = QORBRepDecode(candidate, copy_);
      QORZvrHandedSelector reverse;
      HoldSelectorOf(decoded, reverse);
      QORListPtrQORBrpObject back;
      if (reverse) QORReportGNBridgeServices::FindCorrespNodesInRefUsingStrategy(reverse, copy_, reference_, back);
      reverse.GiveBack();
      if (back.Locate(node)) nodes.Append(candidate);
    } catch (const QORThrown& thrown) {
      // A candidate that throws is dropped and the remaining ones are still examined.
      thrown.Flush();
    }
  }
  return nodes.IsEmpty() ? E_FAIL : S_OK;
}

// Matches the node's first cell against the first cell of each candidate. Success means at least
// one match, and there may be several.
HRESULT QORZvrNodesSearchOptimizator::FindCorrespNodesByGeometry(QORBrpScope* reference, QORBrpObject* node,
                                                                 QORBrpScope* copy,
                                                                 const QORListPtrQORBrpObject& candidates,
                                                                 QORListPtrQORBrpObject& nodes) {
  nodes.RemoveAll();
  return kGeometry.Guard(9299, [&]() -> HRESULT {
    if (!node || !reference || !copy) return kGeometry.Fail(9201);
    QORCell* cell = FirstCellOf(node);
    if (!cell) return kGeometry.Fail(9202);
    QORListPtrQORCell cells;
    for (const QORBrpObject* candidate : candidates) {
      // A candidate cannot just be skipped: cells must line up with candidates, because the
      // positions found are used to index the candidates below.
      if (!candidate) return kGeometry.Fail(9203);
      QORCell* candidateCell = FirstCellOf(candidate);
      if (!candidateCell) return kGeometry.Fail(9204);
      cells.Append(candidateCell);
    }
    QORRawCollint positions;
    if (FAILED(QORZvrGeomUtil::FindMatchingCell(nullptr, cell, cells, positions)) || positions.IsEmpty())
      return kGeometry.Fail(9205);
    for (const int position : positions) nodes.Append(candidates[position]);
    return S_OK;
  });
}

void QORZvrNodesSearchOptimizator::ByGeometry(QORBrpObject* node, QORListPtrQORBrpObject strategy,
                                              const QORListPtrQORBrpObject& optimized, QORListPtrQORBrpObject& nodes,
                                              HRESULT& status) {
  // Taken before the list is replaced, so that the optimized nodes are not compared a second time
  // when they already stood in for an empty strategy.
  const bool hadStrategy = !strategy.IsEmpty();
  if (!hadStrategy) strategy = optimized;
  QORListPtrQORBrpObject matched;
  if (SUCCEEDED(FindCorrespNodesByGeometry(reference_, node, copy_, strategy, matched))) {
    nodes = matched;
    status = S_OK;
    return;
  }
  if (hadStrategy && !optimized.IsEmpty() &&
      SUCCEEDED(FindCorrespNodesByGeometry(reference_, node, copy_, optimized, matched))) {
    nodes = matched;
    // Records that the strategy's nodes did not match and the cheap candidates did.
    QORSysBftier(-static_cast<int>(node->GetKey()), kGlobale.Text(), 0);
    status = S_OK;
    return;
  }
  // Nothing confirmed: the strategy's answer (or the cheap candidates) stands.
  status = S_OK;
  // The list may hold several nodes or none, and the status is still success; it replaces any
  // failure the caller had noted before.
  nodes = strategy;
}

HRESULT QORZvrNodesSearchOptimizator::FindCorrespNodesInCopyGlobale(QORBrpObject* node, QORListPtrQORBrpObject& nodes,
                                                                    const QORBaseUnknown_var& given, int mode) {
  // A local copy, so the improvements made below do not reach the caller's access.
  QORBaseUnknown_var access = given;
  // Declared outside the guarded part so that it can be given back on the common way out, whether
  // the search succeeded or not.
  QORZvrHandedSelector selector;
  const HRESULT result = kGlobale.Guard(9099, [&]() -> HRESULT {
    if (!node || !reference_ || !copy_) return kGlobale.Fail(9001);
    // The list must arrive empty: results are assigned to it, and content left from another node
    // is refused.
    if (!nodes.IsEmpty()) return kGlobale.Fail(9021);
    QORListPtrQORBrpObject optimized;
    HRESULT status = FindCorrespNodesInCopyOptimized(node, optimized, mode);
    if (FAILED(status)) return kGlobale.Fail(9002);
    if (optimized.Size() == 1) {
      nodes = optimized;
      return status;
    }
    // A nonzero mode accepts only a unique cheap answer. With none or several, nodes stays empty
    // and the status is still success.
    if (mode != 0) return status;

    if (!access) access = QORBRepDecode(node, reference_);
    if (!access) return kGlobale.Fail(9003);
    QORBaseUnknown_var improved = access;
    if (SUCCEEDED(OptimizeBRepAccess(improved, node)) && improved) access = improved;
    if (FAILED(UsableSelector(access, node, optimized.Size(), selector))) return E_FAIL;
    // Without a usable selector no strategy can run, so the cheap candidates are returned as they
    // are, possibly several or none.
    if (!selector || !selector->IsUsable()) {
      nodes = optimized;
      return status;
    }

    QORListPtrQORBrpObject strategy;
    const HRESULT byStrategy =
        QORReportGNBridgeServices::FindCorrespNodesInCopyUsingStrategy(selector, reference_, copy_, strategy);
    const QORListPtrQORBrpObject kept = Common(strategy, optimized);
    // The reverse check is needed when the strategy failed or contradicts the cheap search.
    // Strategy a, b against optimized b, c keeps b and is settled; strategy a against b, c keeps
    // nothing and calls for rescue. A strategy that succeeds with no node goes directly to
    // geometry.
    bool rescue = FAILED(byStrategy) || (!strategy.IsEmpty() && kept.IsEmpty());
    if (!rescue && SUCCEEDED(byStrategy) && kept.Size() == 1) {
      nodes = kept;
      return byStrategy;
    }
    if (rescue) {
      QORListPtrQORBrpObject reverse;
      const HRESULT byReverse = FindCorrespNodesInCopyGlobaleRatrapError(selector, node, reverse);
      QORListPtrQORBrpObject confirmed;
      if (!reverse.IsEmpty()) {
        confirmed = Common(reverse, optimized);
        if (confirmed.IsEmpty()) status = E_FAIL;
      }
      // Only a single node confirmed by both the reverse check and the cheap search is accepted;
      // anything else is left to geometry.
      if (SUCCEEDED(byReverse) && confirmed.Size() == 1) {
        nodes = confirmed;
        return byReverse;
      }
    }
    ByGeometry(node, strategy, optimized, nodes, status);
    return status;
  });
  // Reached by every return inside the guarded part, and while access, the source of the selector,
  // is still alive.
  selector.GiveBack();
  return result;
}
