// The naming graph: its scopes and bridges, their creation and deletion, the lookup of scopes and nodes, and the
// keyed data of the graph.

#include "Host/Naming/QORBrpGraph.h"

#include <algorithm>
#include <ranges>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Naming/QORBrpScopeSorter.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORBrpGraph).Base("QORBrpRoot").Declares("QORBrpRoot", "QORBaseUnknown");

namespace {
template <class Root>
using KeyIndex = std::vector<std::pair<std::uint32_t, Root*>>;

template <class Root>
Root* FoundByKey(const KeyIndex<Root>& index, std::uint32_t key) {
  const auto at = std::lower_bound(index.begin(), index.end(), key,
                                   [](const auto& entry, std::uint32_t sought) { return entry.first < sought; });
  return at != index.end() && at->first == key ? at->second : nullptr;
}
}  // namespace

QORBrpGraph::QORBrpGraph() : QORBrpRoot(nullptr) {
  static std::uint32_t lastNumber = 0;
  graph_ = this;
  number_ = ++lastNumber;
}

QORBrpGraph::~QORBrpGraph() { Clear(); }

std::uint64_t QORBrpGraph::NewStamp() {
  static std::uint64_t last = 0;
  return ++last;
}

QORBrpScopeSorter* QORBrpGraph::GetOrCreateCacheScopeSorter(int) {
  if (!scopeSorter_) scopeSorter_ = std::make_unique<QORBrpScopeSorter>(this);
  return scopeSorter_.get();
}

void QORBrpGraph::ResetCacheScopeSorter() { scopeSorter_.reset(); }

void QORBrpGraph::Clear() {
  // Nodes and scopes point at each other and at the graph: drop the links before the objects.
  for (auto& node : nodes_) {
    node->fathers_.clear();
    node->sons_.clear();
    node->scopes_.clear();
    node->graph_ = nullptr;
  }
  for (auto& scope : scopes_) {
    scope->graph_ = nullptr;
    scope->listingStamp_ = NewStamp();
  }
  for (auto& bridge : bridges_) bridge->graph_ = nullptr;
  bridges_.clear();
  liveBridges_.clear();
  nodes_.clear();
  scopes_.clear();
  undeleted_.clear();
  deletedListed_ = 0;
  byIdentifier_.clear();
  byAssociated_.clear();
  logs_.reset();
  scopeByKey_.clear();
  nodeByKey_.clear();
  byNamingKey_.clear();
  data_.clear();
  colorInheritance_.reset();
  lastScopeKey_ = 0;
  lastNodeKey_ = 0;
  NoteHistoryChange();
  NotePassedChange();
}

QORBrpScope* QORBrpGraph::CreateScope(QORGnIdentifier identifier, int option) {
  (void)option;
  QORHandle<QORBrpScope> scope(new QORBrpScope(this, identifier, ++lastScopeKey_));
  QORBrpScope* made = scope.Get();
  AppendScope(std::move(scope));
  byIdentifier_[ScopeIndexKey(identifier)].push_back(made);
  scopeByKey_.emplace_back(made->GetKey(), made);
  return made;
}

QORBrpScope* QORBrpGraph::FindScope(QORGnIdentifier identifier) const {
  const auto at = byIdentifier_.find(ScopeIndexKey(identifier));
  if (at == byIdentifier_.end()) return nullptr;
  for (QORBrpScope* scope : at->second | std::views::reverse)
    if (scope->IsLive()) return scope;
  return nullptr;
}

QORBrpScope* QORBrpGraph::FindPassiveOrActiveScope(QORGnIdentifier identifier) const {
  const auto at = byIdentifier_.find(ScopeIndexKey(identifier));
  if (at == byIdentifier_.end()) return nullptr;
  for (QORBrpScope* scope : at->second | std::views::reverse)
    if (!scope->IsDeleted()) return scope;
  return nullptr;
}

int QORBrpGraph::FindActivesScopes(QORGnIdentifier identifier, QORListPtrQORBrpScope& scopes) const {
  const auto at = byIdentifier_.find(ScopeIndexKey(identifier));
  int found = 0;
  if (at != byIdentifier_.end())
    for (QORBrpScope* scope : at->second)
      if (scope->IsLive()) scopes.Append(scope), ++found;
  return found;
}

int QORBrpGraph::FindAllPassiveOrActiveScopes(QORGnIdentifier identifier, QORListPtrQORBrpScope& scopes) const {
  const auto at = byIdentifier_.find(ScopeIndexKey(identifier));
  int found = 0;
  if (at != byIdentifier_.end())
    for (QORBrpScope* scope : at->second)
      if (!scope->IsDeleted()) scopes.Append(scope), ++found;
  return found;
}

std::uint64_t QORBrpGraph::ScopeIndexKey(const QORGnIdentifier& identifier) {
  std::uint32_t first = 0, second = 0;
  if (FAILED(identifier.GetULong32X2(first, second))) return identifier.GetULong32();
  return (std::uint64_t{1} << 63) | (static_cast<std::uint64_t>(second) << 32) | first;
}

QORBrpScope* QORBrpGraph::FindScope(const QORIGnAssociatedObject_var& object) const {
  QORGnIdentifier identifier;
  if (!object || FAILED(object->GetGNIdentifier(identifier))) return nullptr;
  return FindScope(identifier);
}

QORIGnAssociatedObject_var QORBrpGraph::FindAssociatedObject(const QORGnIdentifier& identifier) const {
  if (identifier.GetFormat() == 3) {
    QORBrpLog* log = logs_ ? logs_->FindLog(identifier) : nullptr;
    return QORIGnAssociatedObject_var(log);
  }
  auto* brep = dynamic_cast<QORContainer*>(GetNamingContext().Get());
  QORDocument* document = brep ? brep->Document() : nullptr;
  const QORContainer_var features = document ? document->Container("QORPrtCont") : QORContainer_var();
  const std::uint32_t number = identifier.GetULong32();
  if (!features || number == 0 || number > 0x7FFFFFFFu) return {};
  return As<QORIGnAssociatedObject>(QORSpecFindByNumber(features.Get(), static_cast<std::int32_t>(number)));
}

HRESULT QORBrpGraph::GetOrCreateLogManager(QORBrpLogManager*& manager) {
  if (!logs_) logs_ = std::make_unique<QORBrpLogManager>(this);
  manager = logs_.get();
  return S_OK;
}

QORBrpScope* QORBrpGraph::FindScopeAssociatedTo(const QORBaseUnknown* object) const {
  if (!object) return nullptr;
  QORBrpScope* latest = nullptr;
  const auto [begin, end] = byAssociated_.equal_range(object->Identity());
  for (auto at = begin; at != end; ++at)
    if (at->second->IsLive() && (!latest || at->second->position_ > latest->position_)) latest = at->second;
  return latest;
}

void QORBrpGraph::IndexAssociated(const QORBaseUnknown* identity, QORBrpScope* scope) {
  byAssociated_.emplace(identity, scope);
}

void QORBrpGraph::UnindexAssociated(const QORBaseUnknown* identity, const QORBrpScope* scope) {
  const auto [begin, end] = byAssociated_.equal_range(identity);
  for (auto at = begin; at != end; ++at)
    if (at->second == scope) {
      byAssociated_.erase(at);
      return;
    }
}

void QORBrpGraph::AppendScope(QORHandle<QORBrpScope> scope) {
  scope->position_ = scopes_.size();
  if (!scope->IsDeleted()) {
    undeleted_.push_back(scope.Get());
    scope->listedUndeleted_ = true;
  }
  scopes_.push_back(std::move(scope));
}

void QORBrpGraph::SetScopeDeleted(QORBrpScope& scope, bool deleted) {
  if (scope.IsDeleted() == deleted) return;
  scope.MarkDeleted(deleted);
  if (deleted) {
    // The scope keeps its place until the deleted ones are more than half the list: taking each out at once would
    // move the scopes after it and read those it is sought among, a few cache lines each, at every store.
    if (scope.listedUndeleted_ && 2 * ++deletedListed_ > undeleted_.size()) DropDeletedFromUndeleted();
    return;
  }
  if (scope.listedUndeleted_) {
    --deletedListed_;
    return;
  }
  const auto at =
      std::lower_bound(undeleted_.begin(), undeleted_.end(), scope.position_,
                       [](const QORBrpScope* listed, std::size_t position) { return listed->position_ < position; });
  undeleted_.insert(at, &scope);
  scope.listedUndeleted_ = true;
}

void QORBrpGraph::DropDeletedFromUndeleted() {
  std::erase_if(undeleted_, [](QORBrpScope* listed) {
    if (!listed->IsDeleted()) return false;
    listed->listedUndeleted_ = false;
    return true;
  });
  deletedListed_ = 0;
}

QORBrpScope* QORBrpGraph::FindScopeByKey(std::uint32_t key) const { return FoundByKey(scopeByKey_, key); }

HRESULT QORBrpGraph::DeleteScope(QORBrpScope* scope) {
  if (!scope || scope->GetGraph() != this) return E_INVALIDARG;
  SetScopeDeleted(*scope, true);
  for (QORBrpObject* node : scope->nodes_) node->MarkSpentIfOutlived();
  LetGoResultsBefore(*scope);
  return S_OK;
}

void QORBrpGraph::LetGoResultsBefore(const QORBrpScope& scope) {
  // Scopes without a number are the results of no feature, and no generations of one another.
  const std::uint64_t number = ScopeIndexKey(scope.GetIdentifier());
  if (number == 0 || scope.GetGraph() != this) return;
  const auto at = byIdentifier_.find(number);
  if (at == byIdentifier_.end()) return;
  // The scopes that have not let go, some of them live or holding a body for the light mode, may come in any
  // order of keys: each is asked, and those at the front that have let go since leave the list.
  std::vector<QORBrpScope*>& ofNumber = at->second;
  std::size_t letGo = 0;
  bool allLetGo = true;
  for (std::size_t index = 0; index < ofNumber.size(); ++index) {
    QORBrpScope* earlier = ofNumber[index];
    if (earlier->GetKey() < scope.GetKey() && earlier->IsDeleted()) earlier->LetGoResult();
    if (allLetGo && earlier->HasLetGoItsResult())
      letGo = index + 1;
    else
      allLetGo = false;
  }
  ofNumber.erase(ofNumber.begin(), ofNumber.begin() + static_cast<std::ptrdiff_t>(letGo));
}

HRESULT QORBrpGraph::ReActivateScope(QORBrpScope* scope) {
  if (!scope || scope->GetGraph() != this) return E_INVALIDARG;
  if (scope->HasLetGoItsResult()) return E_FAIL;
  SetScopeDeleted(*scope, false);
  for (QORBrpObject* node : scope->nodes_) node->Revive();
  return S_OK;
}

QORBrpScope* QORBrpGraph::GetScope(int position) const {
  if (position < 1 || position > GetNbScopes()) return nullptr;
  return scopes_[static_cast<std::size_t>(position - 1)].Get();
}

void QORBrpGraph::InitGraphBeforeStream() {
  for (const auto& scope : scopes_) {
    if (!scope) continue;
    scope->EmptyBrpAtomTable();
    scope->EmptyShortAtomTable();
  }
}

HRESULT QORBrpGraph::GetSortedScopes(QORListPtrQORBrpScope& scopes) const {
  for (const auto& scope : scopes_)
    if (scope->IsLive() && scope->GetIdentifier().GetULong32() != 0) scopes.Append(scope.Get());
  return S_OK;
}

QORBrpObject* QORBrpGraph::NewNode(QORBrpScope* scope, std::uint32_t key) {
  if (key == 0) key = ++lastNodeKey_;
  lastNodeKey_ = std::max(lastNodeKey_, key);
  QORHandle<QORBrpObject> node(new QORBrpObject(this, scope, key));
  QORBrpObject* made = node.Get();
  nodes_.push_back(std::move(node));
  // Keys the graph gives increase, so the index stays sorted; those read from a stream are sorted once read.
  nodeByKey_.emplace_back(key, made);
  return made;
}

QORBrpObject* QORBrpGraph::FindNodeByKey(std::uint32_t key) const { return FoundByKey(nodeByKey_, key); }

std::string QORBrpGraph::NamingIndexKey(std::uint32_t identifier, const std::string& namingKey) {
  return std::to_string(identifier) + '\x1f' + namingKey;
}

namespace {
/// Calls `visit` with the index key of each key a node of the feature number is found under: its own and,
/// for a piece of a keyed element ("Line.1/Line.5", the piece Line.5 of what was keyed Line.1), the key of
/// each element it is a piece of, so that what named the whole element finds all its pieces. One text is
/// cut shorter for each, as a store names thousands of cells.
template <class Visit>
void ForEachKeyFoundUnder(std::uint32_t identifier, const std::string& key, Visit&& visit) {
  std::string indexKey = std::to_string(identifier);
  indexKey += '\x1f';
  const std::size_t prefix = indexKey.size();
  indexKey += key;
  visit(indexKey);
  for (std::size_t slash = key.rfind(QORBrpGraph::kPieceSeparator); slash != std::string::npos && slash > 0;
       slash = key.rfind(QORBrpGraph::kPieceSeparator, slash - 1)) {
    indexKey.resize(prefix + slash);
    visit(indexKey);
  }
}
}  // namespace

void QORBrpGraph::IndexNamingKey(QORBrpObject* node, const std::string& oldKey) {
  if (!node->GetScope()) return;
  const std::uint32_t identifier = node->GetScope()->GetIdentifier().GetULong32();
  // The empty key is a key like any other: a cell that its feature generated from named elements without
  // giving it a key of its own (the round of a fillet) is found by the feature, the empty key and what it was
  // made from, as the labels of dress-up faces name it.
  // A key's list holds the node once, and a node renamed is mostly one just listed, near the end of its lists:
  // the list of a key that every rebuild of a feature gives its modified cells grows with the rebuilds.
  if (node->keyIndexed_)
    ForEachKeyFoundUnder(identifier, oldKey, [&](const std::string& indexKey) {
      const auto at = byNamingKey_.find(indexKey);
      if (at == byNamingKey_.end()) return;
      std::vector<QORBrpObject*>& listed = at->second;
      if (const auto found = std::find(listed.rbegin(), listed.rend(), node); found != listed.rend())
        listed.erase(std::next(found).base());
    });
  ForEachKeyFoundUnder(identifier, node->GetNamingKey(),
                       [&](const std::string& indexKey) { byNamingKey_[indexKey].push_back(node); });
  node->keyIndexed_ = true;
}

int QORBrpGraph::FindNodesByNamingKey(QORGnIdentifier identifier, const std::string& namingKey,
                                      QORListPtrQORBrpObject& nodes) const {
  const auto at = byNamingKey_.find(NamingIndexKey(identifier.GetULong32(), namingKey));
  if (at == byNamingKey_.end()) return 0;
  for (QORBrpObject* node : at->second) nodes.Append(node);
  return static_cast<int>(at->second.size());
}

QORBrpBridge* QORBrpGraph::CreateBridge(QORBrpScope* scope, QORBrpScope* imported, int bridgeType) {
  if (!scope || !imported) return nullptr;
  // A scope of another graph, a source of another document, is not pointed at: it may be closed first. Such
  // a bridge knows what it imports by the keys its copy's nodes hold.
  QORHandle<QORBrpBridge> bridge(
      new QORBrpBridge(this, scope, imported->GetGraph() == this ? imported : nullptr, bridgeType));
  QORBrpBridge* made = bridge.Get();
  made->number_ = static_cast<int>(bridges_.size()) + 1;
  bridges_.push_back(std::move(bridge));
  scope->SetStatusBits(NamedByBridge);
  return made;
}

QORBrpBridge* QORBrpGraph::GetBridge(const QORBrpScope* scope, int access) const {
  (void)access;
  for (auto bridge = bridges_.rbegin(); bridge != bridges_.rend(); ++bridge)
    if (!(*bridge)->IsDeleted() && (*bridge)->GetScope() == scope) return bridge->Get();
  return nullptr;
}

HRESULT QORBrpGraph::DeleteBridge(QORBrpBridge* bridge, int mode) {
  (void)mode;
  if (!bridge || bridge->GetGraph() != this) return E_INVALIDARG;
  bridge->MarkDeleted(true);
  std::erase_if(liveBridges_, [&](const auto& entry) { return entry.second == bridge; });
  return S_OK;
}

HRESULT QORBrpGraph::AssociateLiveBridge(const QORUuid& uuid, QORBrpBridge* bridge) {
  if (!bridge || bridge->GetGraph() != this) return E_INVALIDARG;
  std::erase_if(liveBridges_, [&](const auto& entry) { return entry.first == uuid; });
  liveBridges_.emplace_back(uuid, bridge);
  return S_OK;
}

HRESULT QORBrpGraph::GetAssociatedLiveBridgeFromUuid(const QORUuid& uuid, QORBrpBridge*& bridge) const {
  bridge = nullptr;
  for (const auto& [key, live] : liveBridges_)
    if (key == uuid) bridge = live;
  return S_OK;
}

HRESULT QORBrpGraph::DeleteLiveBridge(QORBrpBridge* bridge, int mode) { return DeleteBridge(bridge, mode); }

HRESULT QORBrpGraph::PutData(const std::string& key, const _SEQUENCE_octet& value) {
  if (key.empty()) return E_INVALIDARG;
  data_[key] = value;
  return S_OK;
}

HRESULT QORBrpGraph::GetData(const std::string& key, _SEQUENCE_octet& value) const {
  const auto at = data_.find(key);
  if (at == data_.end()) return E_FAIL;
  value = at->second;
  return S_OK;
}

HRESULT QORBrpGraph::RemoveData(const std::string& key) { return data_.erase(key) ? S_OK : S_FALSE; }

namespace {
constexpr const char* kTekaToLumo = "_TekaToLumo";
constexpr const char* kTekaColors = "_TekaColors";
}  // namespace

int QORBrpGraph::IsTekatoLumoDocument() const { return data_.count(kTekaToLumo) ? 1 : 0; }
void QORBrpGraph::MarkAsTekatoLumoDocument() { PutData(kTekaToLumo, _SEQUENCE_octet{1}); }
void QORBrpGraph::ActivateTekaColorsAlgorithm() { PutData(kTekaColors, _SEQUENCE_octet{1}); }
int QORBrpGraph::IsTekaColorsAlgorithmActive() const { return data_.count(kTekaColors) ? 1 : 0; }

namespace {
constexpr const char* kHYXToJNWBreak = "_HYXToJNWBreak";
constexpr const char* kHYXToJNWBreakMode = "_HYXToJNWBreakMode";
}  // namespace

void QORBrpGraph::BreakHYXToJNWPropag() { PutData(kHYXToJNWBreak, _SEQUENCE_octet{1}); }
int QORBrpGraph::IsHYXToJNWPropagBroken() const { return data_.count(kHYXToJNWBreak) ? 1 : 0; }
void QORBrpGraph::RemoveBreakHYXToJNWPropag() { data_.erase(kHYXToJNWBreak); }

void QORBrpGraph::SetHYXToJNWBreakPropagMode(int mode) {
  PutData(kHYXToJNWBreakMode, _SEQUENCE_octet{static_cast<std::uint8_t>(static_cast<std::int8_t>(mode))});
}

HRESULT QORBrpGraph::GetHYXToJNWBreakPropagMode(int& mode) const {
  const auto found = data_.find(kHYXToJNWBreakMode);
  if (found == data_.end() || found->second.size() != 1) {
    mode = -1;
    return E_INVALIDARG;
  }
  mode = static_cast<std::int8_t>(found->second[0]);
  return S_OK;
}

HRESULT QORBrpGraph::GetColorInheritanceMode(int& mode) const {
  mode = colorInheritance_.value_or(-1);
  return colorInheritance_ ? S_OK : E_INVALIDARG;
}
