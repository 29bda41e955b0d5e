// Bridges: the keys and locations they hold, the cache from source to target nodes and its rerouting.

#include "Host/Naming/QORBrpBridge.h"

#include <algorithm>

#include "Host/Naming/QORBrpFLAGS.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/src/QORCopyKey.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORBrpBridge).Base("QORBrpRoot").Declares("QORBrpRoot", "QORBaseUnknown");

namespace {
/// The key of an imported node that a node the copy of a scope of another graph made holds in its name.
bool KeyHeldBy(const QORBrpObject* node, const QORBrpScope& copy, std::uint32_t& key) {
  return node && node->GetScope() == &copy && node->GetNodeType() == 2 && SUCCEEDED(QORBrpReadU(node->GetName(), key));
}

/// The keys of the imported nodes that a copy of a scope of another graph stands for: those its copy nodes
/// hold in their names, since the bridge does not point into the other graph.
HRESULT ListKeysHeldByCopy(const QORBrpScope& copy, QORList<std::uint32_t>& keys) {
  for (const QORBrpObject* node : copy.GetNodes(QORBrpScope::All)) {
    std::uint32_t key = 0;
    if (KeyHeldBy(node, copy, key) && !keys.Locate(key)) keys.Append(key);
  }
  return S_OK;
}

/// The copy's own node that holds the key of an imported node in its name; null when none does.
const QORBrpObject* CopyNodeHolding(const QORBrpScope& copy, std::uint32_t key) {
  for (const QORBrpObject* node : copy.GetNodes(QORBrpScope::All)) {
    std::uint32_t held = 0;
    if (KeyHeldBy(node, copy, held) && held == key) return node;
  }
  return nullptr;
}
}  // namespace

HRESULT QORBrpBridge::CleanCache(const QORList<std::uint32_t>& numbers) {
  std::erase_if(cache_, [&](const CachePair& pair) { return numbers.Locate(pair.number) != 0; });
  return S_OK;
}

void QORBrpBridge::SetCachePair(std::uint32_t number, std::uint32_t sourceKey, std::uint32_t targetKey) {
  cache_.push_back({number, sourceKey, targetKey});
}

HRESULT QORBrpCacheSourceTargetOnBridge::GetTargetFromSource(std::uint32_t source, std::uint32_t& target) const {
  target = 0;
  for (const QORBrpBridge::CachePair& pair : bridge_.cache_)
    if (pair.source == source) {
      target = pair.target;
      break;
    }
  return S_OK;
}

QORBrpCacheSourceTargetOnBridge* QORBrpBridge::GetCacheBrpEleSourceTarget() {
  return useCache_ && !cache_.empty() && QORBrpFLAGS::GetBufferisationBucketActive() ? &cacheView_ : nullptr;
}

void QORBrpBridge::SetCacheBrpEleSourceTarget(QORBrpCacheSourceTargetOnBridge* cache) {
  if (!cache) cache_.clear();
}

std::uint32_t QORBrpBridge::GetKeyFromLocation(const QORBrpLocation& location) const {
  if (!imported_) return 0;
  const QORListPtrQORBrpObject nodes = location.Locate(*imported_);
  return nodes.IsEmpty() || !nodes[1] ? 0 : nodes[1]->GetKey();
}

int QORBrpBridge::GetAllKeysFromBrpele(std::uint32_t key, QORList<std::uint32_t>& keys) const {
  if (scope_ && !imported_) {
    QORList<std::uint32_t> held;
    ListKeysHeldByCopy(*scope_, held);
    if (!held.Locate(key)) return 0;
    keys.Append(key);
    return 1;
  }
  // The key is one of the imported scope's graph, which is another part's for a copy between parts.
  const QORBrpGraph* graph = imported_ ? imported_->GetGraph() : nullptr;
  const QORBrpObject* node = graph ? graph->FindNodeByKey(key) : nullptr;
  if (!node || !imported_->Holds(node)) return 0;
  keys.Append(key);
  return 1;
}

HRESULT QORBrpBridge::GetListOfKeys(QORList<std::uint32_t>& keys) const {
  if (scope_ && !imported_) return ListKeysHeldByCopy(*scope_, keys);
  if (!scope_) return E_FAIL;
  auto append = [&](const QORBrpObject* node) {
    if (node && imported_->Holds(node) && !keys.Locate(node->GetKey())) keys.Append(node->GetKey());
  };
  for (const QORBrpObject* node : scope_->GetNodes(QORBrpScope::All)) {
    if (!node) continue;
    append(node);
    for (const QORBrpObject* father : node->GetFathers()) append(father);
  }
  return S_OK;
}

QORHandle<QORBrpLocation> QORBrpBridge::GetLocation(std::uint32_t key) const {
  // The copy of a scope of another graph keeps, in the key of the node that names an imported node, the
  // label item of that node: its location.
  if (scope_ && !imported_) {
    const QORBrpObject* copy = CopyNodeHolding(*scope_, key);
    QORGNLabel label;
    if (!copy || !QORCopyNamedOriginLabel(*copy, label)) return {};
    return QORMake<QORBrpLocation>(std::move(label));
  }
  const QORBrpGraph* graph = GetGraph();
  const QORBrpObject* node = graph ? graph->FindNodeByKey(key) : nullptr;
  if (!imported_ || !node || !imported_->Holds(node)) return {};
  return QORBrpLocation::OfNode(node);
}

bool QORBrpBridge::HasNodeWithoutKey() const {
  if (!scope_) return false;
  for (const QORBrpObject* node : scope_->GetNodes())
    if (node && node->GetNamingKey().empty()) return true;
  return false;
}

bool QORBrpBridge::IsStreamable() const {
  return !IsDeleted() && scope_ && scope_->IsToBeSaved() && (!imported_ || imported_->IsToBeSaved());
}

HRESULT QORBrpBridge::ModifyLocationsForReroute_Type5(QORBrpBridge* bridge,
                                                      const QORList<QORHandle<QORBrpLocation>>& olds,
                                                      const QORList<QORHandle<QORBrpLocation>>& news) {
  constexpr int kPairsByTag = 5;
  if (!bridge || bridge->type_ != kPairsByTag || olds.Size() != news.Size()) return E_FAIL;
  QORBrpScope* copy = bridge->scope_;
  QORBrpScope* imported = bridge->imported_;
  const QORBrpGraph* graph = bridge->GetGraph();
  if (!copy || !imported || !graph) return E_FAIL;
  for (int index = 1; index <= olds.Size(); ++index) {
    if (!olds[index] || !news[index]) continue;
    const QORBrpScope* made = graph->FindScope(news[index]->GetFeatureId());
    if (!made) continue;
    for (QORBrpObject* old : olds[index]->Locate(*imported))
      if (copy->Holds(old)) copy->RemoveFromScope(old);
    for (QORBrpObject* replacing : news[index]->Locate(*made)) copy->AddToScope(replacing);
  }
  return S_OK;
}
