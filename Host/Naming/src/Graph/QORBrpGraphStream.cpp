// The naming graph's stream: which scopes a save writes, and the graph written and read back.

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORCycle.h"
#include "Host/Runtime/QORStoredCounter.h"

// A header, then blocks of scopes, nodes, memberships, bridges, graph data and construction logs. Every count
// read back is checked against the size of the stream.

namespace {
constexpr std::uint32_t kMagic = 0x47425251;  // "QRBG"
constexpr std::uint16_t kByteOrder = 0x0102;
/// Version 2 says for each scope whether it is saved automatically; version 1 saved only those that are.
/// Version 3 gives the second word of each scope's identifier and ends with the construction logs.
/// Version 4 keeps the bridges of copies of another graph's scopes, whose imported scope it writes as 0.
constexpr std::uint16_t kVersion = 4;
constexpr std::uint16_t kLogsVersion = 3;
constexpr std::uint16_t kBridgesAcrossGraphsVersion = 4;
/// The key written for the imported scope of a bridge to another graph: no scope has it.
constexpr std::uint32_t kScopeOfAnotherGraph = 0;
constexpr std::uint16_t kFirstVersion = 1;

/// The fewest bytes that one item of each list of the stream takes. A count read back is believed only when
/// that many items could still fit in the stream (ReadCount).
namespace LeastBytes {
/// A scope of the first version: its key, number, status and count of associated objects, and its deleted mark.
constexpr std::size_t Scope = 17;
/// A node: its key, scope key, partner, report and topology types and status, the lengths of its name,
/// annotation and label, and its count of data (its counts of fathers and of objects come on top).
constexpr std::size_t Node = 40;
/// A construction log: its number, its parent's, its feature's, the length of its key and its index.
constexpr std::size_t Log = 20;
/// A bridge: its scope key, imported scope key, type and cache use.
constexpr std::size_t Bridge = 16;
/// A keyed datum of a node or of the graph: the lengths of its key and of its value.
constexpr std::size_t Datum = 8;
/// The key of a node or a scope in a list of links.
constexpr std::size_t Key = 4;
}  // namespace LeastBytes

/// Sorts an index filled in the order of a stream; false when two of its entries have one key.
template <class Entry>
bool SortByKey(std::vector<Entry>& index) {
  std::sort(index.begin(), index.end(), [](const auto& left, const auto& right) { return left.first < right.first; });
  return std::adjacent_find(index.begin(), index.end(), [](const auto& left, const auto& right) {
           return left.first == right.first;
         }) == index.end();
}

void WriteObjects(QORBrpStream& stream, const QORListValQORBaseUnknown_var& objects, const QORBrpTopologyCodec* codec) {
  std::vector<std::uint64_t> codes;
  for (const auto& object : objects) {
    std::uint64_t code = 0;
    if (codec && codec->Encode(object, code)) codes.push_back(code);
  }
  stream.WriteULong(static_cast<std::uint32_t>(codes.size()));
  for (const std::uint64_t code : codes) {
    stream.WriteULong(static_cast<std::uint32_t>(code & 0xFFFFFFFFu));
    stream.WriteULong(static_cast<std::uint32_t>(code >> 32));
  }
}

HRESULT ReadObjects(QORBrpStream& stream, const QORBrpTopologyCodec* codec, QORListValQORBaseUnknown_var& objects) {
  std::uint32_t count = 0;
  if (FAILED(stream.ReadULong(count))) return E_FAIL;
  for (std::uint32_t index = 0; index < count; ++index) {
    std::uint32_t low = 0, high = 0;
    if (FAILED(stream.ReadULong(low)) || FAILED(stream.ReadULong(high))) return E_FAIL;
    if (codec)
      if (auto object = codec->Decode((static_cast<std::uint64_t>(high) << 32) | low)) objects.Append(object);
  }
  return S_OK;
}

/// A count read from the stream is believed only when that many items of the least size could fit in it.
HRESULT ReadCount(QORBrpStream& stream, std::uint32_t& count, std::size_t streamBytes, std::size_t itemBytes) {
  if (FAILED(stream.ReadULong(count))) return E_FAIL;
  return static_cast<std::size_t>(count) * itemBytes <= streamBytes ? S_OK : E_FAIL;
}
}  // namespace

bool QORBrpGraph::MaySave(const QORBrpScope& scope, const KeepPrivate& keep) const {
  if (scope.IsToBeSaved()) return true;
  return keep && !scope.IsDeleted() && keep(scope);
}

std::vector<const QORBrpScope*> QORBrpGraph::ScopesToSave(const KeepPrivate& keep) const {
  std::unordered_multimap<const QORBrpScope*, const QORBrpScope*> imports;
  for (const auto& bridge : bridges_)
    if (!bridge->IsDeleted()) imports.emplace(bridge->GetScope(), bridge->GetImportedScope());

  std::unordered_set<const QORBrpScope*> retained;
  std::vector<const QORBrpScope*> pending;
  const auto retain = [&](const QORBrpScope* scope) {
    if (scope && scope->GetGraph() == this && MaySave(*scope, keep) && retained.insert(scope).second)
      pending.push_back(scope);
  };
  // A written node takes its whole history along: the creating scope of every node above it.
  std::unordered_set<const QORBrpObject*> walked;
  std::vector<const QORBrpObject*> history;
  const auto retainHistory = [&](const QORBrpObject* listed) {
    if (walked.insert(listed).second) history.push_back(listed);
    while (!history.empty()) {
      const QORBrpObject* node = history.back();
      history.pop_back();
      retain(node->GetScope());
      for (const QORBrpObject* father : node->GetFathers())
        if (walked.insert(father).second) history.push_back(father);
    }
  };

  for (const auto& scope : scopes_)
    if (!scope->IsDeleted()) retain(scope.Get());
  while (!pending.empty()) {
    const QORBrpScope* scope = pending.back();
    pending.pop_back();
    for (const QORBrpScope* parent : scope->parents_) retain(parent);
    for (auto [at, end] = imports.equal_range(scope); at != end; ++at) retain(at->second);
    for (const QORBrpObject* node : scope->nodes_) retainHistory(node);
  }

  std::vector<const QORBrpScope*> saved;
  for (const auto& scope : scopes_)
    if (retained.count(scope.Get())) saved.push_back(scope.Get());
  return saved;
}

bool QORBrpGraph::IsSaved(const QORBrpScope& scope, const KeepPrivate& keep) const {
  const std::vector<const QORBrpScope*> saved = ScopesToSave(keep);
  return std::find(saved.begin(), saved.end(), &scope) != saved.end();
}

namespace {
/// A list of keys as the stream holds it: its count, then the keys.
void WriteKeys(QORBrpStream& stream, const std::vector<std::uint32_t>& keys) {
  stream.WriteULong(static_cast<std::uint32_t>(keys.size()));
  for (const std::uint32_t key : keys) stream.WriteULong(key);
}
}  // namespace

void QORBrpGraph::Save(QORBrpStream& stream, const QORBrpTopologyCodec* codec, const KeepPrivate& keep) const {
  SaveHeader(stream);
  const std::vector<const QORBrpScope*> saved = ScopesToSave(keep);
  const std::unordered_set<const QORBrpScope*> written(saved.begin(), saved.end());
  const IsWritten isSaved = [&](const QORBrpScope* scope) { return written.count(scope) != 0; };
  SaveScopes(stream, saved, codec);
  SaveNodes(stream, isSaved, codec);
  SaveMemberships(stream, saved, isSaved);
  SaveBridges(stream, isSaved);
  SaveData(stream);
  SaveLogs(stream);
}

void QORBrpGraph::SaveHeader(QORBrpStream& stream) const {
  stream.WriteULong(kMagic);
  stream.WriteUShort(kByteOrder);
  stream.WriteUShort(kVersion);
  stream.WriteULong(lastScopeKey_);
  stream.WriteULong(lastNodeKey_);
  stream.WriteUChar(settings_.followDomains ? 1 : 0);
}

void QORBrpGraph::SaveScopes(QORBrpStream& stream, const std::vector<const QORBrpScope*>& saved,
                             const QORBrpTopologyCodec* codec) const {
  stream.BeginBlock();
  stream.WriteULong(static_cast<std::uint32_t>(saved.size()));
  for (const QORBrpScope* scope : saved) {
    stream.WriteULong(scope->GetKey());
    stream.WriteULong(scope->GetIdentifier().GetULong32());
    std::uint32_t first = 0, second = 0;
    scope->GetIdentifier().GetULong32X2(first, second);
    stream.WriteULong(second);
    stream.WriteULong(scope->GetStatus());
    stream.WriteUChar(scope->IsDeleted() ? 1 : 0);
    stream.WriteUChar(scope->IsToBeSaved() ? 1 : 0);
    WriteObjects(stream, scope->associated_, codec);
  }
  stream.EndBlock();
}

void QORBrpGraph::SaveNodes(QORBrpStream& stream, const IsWritten& isSaved, const QORBrpTopologyCodec* codec) const {
  std::vector<const QORBrpObject*> nodes;
  for (const auto& node : nodes_)
    if (node->GetScope() && isSaved(node->GetScope())) nodes.push_back(node.Get());
  stream.BeginBlock();
  stream.WriteULong(static_cast<std::uint32_t>(nodes.size()));
  for (const QORBrpObject* node : nodes) SaveNode(stream, *node, isSaved, codec);
  stream.EndBlock();
}

void QORBrpGraph::SaveNode(QORBrpStream& stream, const QORBrpObject& node, const IsWritten& isSaved,
                           const QORBrpTopologyCodec* codec) const {
  stream.WriteULong(node.GetKey());
  stream.WriteULong(node.GetScope()->GetKey());
  stream.WriteLong(node.GetNodeType());
  stream.WriteLong(static_cast<std::int32_t>(node.GetReportNodeType()));
  stream.WriteULong(node.GetStatus());
  stream.WriteLong(node.GetTopologyType());
  stream.WriteBytes(node.GetName());
  stream.WriteBytes(node.GetAnnotation());
  stream.WriteString(node.GetLabel().Str());
  stream.WriteULong(static_cast<std::uint32_t>(node.Data().size()));
  for (const auto& [key, value] : node.Data()) {
    stream.WriteBytes(key);
    stream.WriteBytes(value);
  }
  // A father in a scope left out of the file is left out of the node's fathers.
  std::vector<std::uint32_t> fathers;
  for (const QORBrpObject* father : node.GetFathers())
    if (father->GetScope() && isSaved(father->GetScope())) fathers.push_back(father->GetKey());
  WriteKeys(stream, fathers);
  WriteObjects(stream, node.GetAssociatedObjects(), codec);
}

void QORBrpGraph::SaveMemberships(QORBrpStream& stream, const std::vector<const QORBrpScope*>& saved,
                                  const IsWritten& isSaved) const {
  stream.BeginBlock();
  for (const QORBrpScope* scope : saved) {
    std::vector<std::uint32_t> listed;
    for (const QORBrpObject* node : scope->nodes_)
      if (node->GetScope() && isSaved(node->GetScope())) listed.push_back(node->GetKey());
    WriteKeys(stream, listed);
    std::vector<std::uint32_t> parents;
    for (const QORBrpScope* parent : scope->parents_)
      if (isSaved(parent)) parents.push_back(parent->GetKey());
    WriteKeys(stream, parents);
  }
  stream.EndBlock();
}

void QORBrpGraph::SaveBridges(QORBrpStream& stream, const IsWritten& isSaved) const {
  stream.BeginBlock();
  std::vector<const QORBrpBridge*> bridges;
  for (const auto& bridge : bridges_) {
    const QORBrpScope* imported = bridge->GetImportedScope();
    if (!bridge->IsDeleted() && isSaved(bridge->GetScope()) && (!imported || isSaved(imported)))
      bridges.push_back(bridge.Get());
  }
  stream.WriteULong(static_cast<std::uint32_t>(bridges.size()));
  for (const QORBrpBridge* bridge : bridges) {
    stream.WriteULong(bridge->GetScope()->GetKey());
    const QORBrpScope* imported = bridge->GetImportedScope();
    stream.WriteULong(imported ? imported->GetKey() : kScopeOfAnotherGraph);
    stream.WriteLong(bridge->GetBridgeType());
    stream.WriteLong(bridge->GetUseCache());
  }
  stream.EndBlock();
}

void QORBrpGraph::SaveData(QORBrpStream& stream) const {
  stream.BeginBlock();
  stream.WriteULong(static_cast<std::uint32_t>(data_.size()));
  for (const auto& [key, value] : data_) {
    stream.WriteString(key);
    stream.WriteBytes(value);
  }
  stream.EndBlock();
}

void QORBrpGraph::SaveLogs(QORBrpStream& stream) const {
  stream.BeginBlock();
  const std::vector<const QORBrpLog*> logs = logs_ ? logs_->AllLogs() : std::vector<const QORBrpLog*>();
  stream.WriteULong(logs_ ? logs_->LastNumber() : 0);
  stream.WriteULong(static_cast<std::uint32_t>(logs.size()));
  for (const QORBrpLog* log : logs) {
    QORBrpLog* parent = nullptr;
    QORString key;
    unsigned int index = 0;
    log->GetParentLog(parent);
    log->GetLogKey(key);
    log->GetIndice(index);
    stream.WriteULong(log->GetNumber());
    stream.WriteULong(parent ? parent->GetNumber() : 0);
    stream.WriteULong(log->GetFeatureNumber());
    stream.WriteString(key.Str());
    stream.WriteULong(index);
  }
  stream.EndBlock();
}

HRESULT QORBrpGraph::Load(QORBrpStream& stream, const QORBrpTopologyCodec* codec) {
  // The header sets the graph's settings before the rest of the file is checked: a refused file leaves the
  // settings the graph had, as well as no scope of it.
  const QORBrpGraphSettings before = settings_;
  Clear();
  const HRESULT status = LoadBody(stream, codec);
  // The read sets the types of its nodes as it goes, its fathers given or not.
  NoteHistoryChange();
  NotePassedChange();
  if (FAILED(status)) {
    Clear();
    settings_ = before;
  }
  return status;
}

HRESULT QORBrpGraph::LoadLogs(QORBrpStream& stream, std::size_t total) {
  std::uint32_t lastNumber = 0, count = 0;
  if (FAILED(stream.OpenBlock()) || FAILED(stream.ReadULong(lastNumber)) ||
      FAILED(ReadCount(stream, count, total, LeastBytes::Log)))
    return E_FAIL;
  if (!QORStoredCounterInRange(lastNumber)) return E_FAIL;  // new logs are numbered on from it
  QORBrpLogManager* manager = nullptr;
  if (count > 0) GetOrCreateLogManager(manager);
  for (std::uint32_t index = 0; index < count; ++index) {
    std::uint32_t number = 0, parentNumber = 0, feature = 0, position = 0;
    std::string key;
    if (FAILED(stream.ReadULong(number)) || FAILED(stream.ReadULong(parentNumber)) ||
        FAILED(stream.ReadULong(feature)) || FAILED(stream.ReadString(key)) || FAILED(stream.ReadULong(position)))
      return E_FAIL;
    if (number == 0 || number > lastNumber || feature == 0) return E_FAIL;
    QORBrpLog* parent = nullptr;
    if (parentNumber != 0) {
      parent = manager->FindLog(QORGnIdentifier(feature, parentNumber));
      QORBrpLog* existing = nullptr;
      if (!parent || FAILED(parent->GetChildLog(QORString(key), position, existing)) || existing) return E_FAIL;
    } else {
      QORBrpLog* existing = nullptr;
      if (FAILED(manager->GetLogPart(feature, existing)) || existing) return E_FAIL;
    }
    if (!manager->NewLog(parent, feature, QORString(key), position, number)) return E_FAIL;
  }
  if (manager) manager->lastNumber_ = lastNumber;
  return stream.CloseBlock();
}

namespace {
/// Reads a list of keys, handing each to `link`, which says whether the key names something of the graph.
HRESULT ReadLinks(QORBrpStream& stream, std::size_t total, const std::function<bool(std::uint32_t)>& link) {
  std::uint32_t count = 0;
  if (FAILED(ReadCount(stream, count, total, LeastBytes::Key))) return E_FAIL;
  for (std::uint32_t index = 0; index < count; ++index) {
    std::uint32_t key = 0;
    if (FAILED(stream.ReadULong(key))) return E_FAIL;
    if (!link(key)) return E_FAIL;
  }
  return S_OK;
}
}  // namespace

namespace {
/// Whether a node lies among the fathers of its fathers, or a scope among the parents of its parents. No
/// modelling makes such a history, and the walks up through it (labels, origins, ancestors, initial scopes)
/// count on its end: a file that holds one is damaged.
template <class Item, class Above>
bool HistoryComesBack(const std::vector<QORHandle<Item>>& items, const Above& above) {
  std::vector<const Item*> starts;
  starts.reserve(items.size());
  for (const auto& item : items) starts.push_back(item.Get());
  return QORComesBack(starts, [&above](const Item& item) {
    const auto& up = above(item);
    return std::vector<const Item*>(up.begin(), up.end());
  });
}
}  // namespace

HRESULT QORBrpGraph::LoadBody(QORBrpStream& stream, const QORBrpTopologyCodec* codec) {
  std::uint16_t version = 0;
  std::uint32_t lastScopeKey = 0, lastNodeKey = 0;
  if (FAILED(LoadHeader(stream, version, lastScopeKey, lastNodeKey))) return E_FAIL;
  const std::size_t total = stream.Bytes().size();
  std::vector<QORBrpScope*> loaded;
  if (FAILED(LoadScopes(stream, codec, version, lastScopeKey, total, loaded)) ||
      FAILED(LoadNodes(stream, codec, lastNodeKey, total)) || FAILED(LoadMemberships(stream, loaded, total)) ||
      FAILED(LoadBridges(stream, version, total)) || FAILED(LoadData(stream, total)))
    return E_FAIL;
  if (version >= kLogsVersion && FAILED(LoadLogs(stream, total))) return E_FAIL;
  for (QORBrpScope* scope : loaded)
    if (scope->IsDeleted())
      for (QORBrpObject* node : scope->nodes_) node->MarkSpentIfOutlived();
  lastScopeKey_ = lastScopeKey;
  lastNodeKey_ = lastNodeKey;
  return S_OK;
}

HRESULT QORBrpGraph::LoadHeader(QORBrpStream& stream, std::uint16_t& version, std::uint32_t& lastScopeKey,
                                std::uint32_t& lastNodeKey) {
  std::uint32_t magic = 0;
  std::uint16_t order = 0;
  if (FAILED(stream.ReadULong(magic))) return E_FAIL;
  if (magic != kMagic) {
    // Written on a machine of the other byte order: read again with swapping.
    std::uint32_t swapped = ((magic & 0xFF) << 24) | ((magic & 0xFF00) << 8) | ((magic >> 8) & 0xFF00) | (magic >> 24);
    if (swapped != kMagic) return E_FAIL;
    stream.SetByteSwap(!stream.GetByteSwap());
  }
  if (FAILED(stream.ReadUShort(order)) || order != kByteOrder) return E_FAIL;
  if (FAILED(stream.ReadUShort(version)) || version < kFirstVersion || version > kVersion) return E_FAIL;
  std::uint8_t followDomains = 0;
  if (FAILED(stream.ReadULong(lastScopeKey)) || FAILED(stream.ReadULong(lastNodeKey)) ||
      FAILED(stream.ReadUChar(followDomains)))
    return E_FAIL;
  // New scopes and nodes are keyed on from the last keys.
  if (!QORStoredCounterInRange(lastScopeKey) || !QORStoredCounterInRange(lastNodeKey)) return E_FAIL;
  settings_.followDomains = followDomains != 0;
  return S_OK;
}

HRESULT QORBrpGraph::LoadScopes(QORBrpStream& stream, const QORBrpTopologyCodec* codec, std::uint16_t version,
                                std::uint32_t lastScopeKey, std::size_t total, std::vector<QORBrpScope*>& loaded) {
  std::uint32_t count = 0;
  if (FAILED(stream.OpenBlock()) || FAILED(ReadCount(stream, count, total, LeastBytes::Scope))) return E_FAIL;
  for (std::uint32_t index = 0; index < count; ++index)
    if (FAILED(LoadScope(stream, codec, version, lastScopeKey, loaded))) return E_FAIL;
  // Sorted once read, whatever order damaged bytes give the keys in; no key stands for two scopes.
  if (FAILED(stream.CloseBlock()) || !SortByKey(scopeByKey_)) return E_FAIL;
  return S_OK;
}

HRESULT QORBrpGraph::LoadScope(QORBrpStream& stream, const QORBrpTopologyCodec* codec, std::uint16_t version,
                               std::uint32_t lastScopeKey, std::vector<QORBrpScope*>& loaded) {
  std::uint32_t key = 0, identifier = 0, scopeStatus = 0;
  std::uint8_t deleted = 0, autoSave = 1;
  std::uint32_t second = 0;
  if (FAILED(stream.ReadULong(key)) || FAILED(stream.ReadULong(identifier)) ||
      (version >= kLogsVersion && FAILED(stream.ReadULong(second))) || FAILED(stream.ReadULong(scopeStatus)) ||
      FAILED(stream.ReadUChar(deleted)))
    return E_FAIL;
  if (version > kFirstVersion && FAILED(stream.ReadUChar(autoSave))) return E_FAIL;
  if (key == 0 || key > lastScopeKey) return E_FAIL;
  const QORGnIdentifier named = second ? QORGnIdentifier(identifier, second) : QORGnIdentifier(identifier);
  QORHandle<QORBrpScope> scope(new QORBrpScope(this, named, key));
  QORBrpScope* made = scope.Get();
  made->SetStatus(scopeStatus);
  made->MarkDeleted(deleted != 0);
  AppendScope(std::move(scope));
  if (autoSave == 0) made->NoAutoSave();
  byIdentifier_[ScopeIndexKey(named)].push_back(made);
  scopeByKey_.emplace_back(key, made);
  loaded.push_back(made);
  if (FAILED(ReadObjects(stream, codec, made->associated_))) return E_FAIL;
  for (const QORBaseUnknown_var& object : made->associated_)
    if (object) IndexAssociated(object->Identity(), made);
  return S_OK;
}

HRESULT QORBrpGraph::LoadNodes(QORBrpStream& stream, const QORBrpTopologyCodec* codec, std::uint32_t lastNodeKey,
                               std::size_t total) {
  std::uint32_t count = 0;
  if (FAILED(stream.OpenBlock()) || FAILED(ReadCount(stream, count, total, LeastBytes::Node))) return E_FAIL;
  // A father may come after its son in the stream: fathers are linked once every node is read.
  FatherKeys fathers;
  for (std::uint32_t index = 0; index < count; ++index)
    if (FAILED(LoadNode(stream, codec, lastNodeKey, total, fathers))) return E_FAIL;
  if (!SortByKey(nodeByKey_)) return E_FAIL;
  for (auto& [node, keys] : fathers)
    for (const std::uint32_t key : keys) {
      QORBrpObject* father = FindNodeByKey(key);
      if (!father) return E_FAIL;
      node->AddFather(father);
    }
  if (HistoryComesBack(
          nodes_, [](const QORBrpObject& node) -> const auto& { return node.GetFathers(); }))
    return E_FAIL;
  return stream.CloseBlock();
}

HRESULT QORBrpGraph::LoadNode(QORBrpStream& stream, const QORBrpTopologyCodec* codec, std::uint32_t lastNodeKey,
                              std::size_t total, FatherKeys& fathers) {
  std::uint32_t key = 0, scopeKey = 0, nodeStatus = 0, fatherCount = 0;
  std::int32_t partnerType = 0, reportType = 0, topologyType = 0;
  _SEQUENCE_octet name, annotation;
  std::string label;
  if (FAILED(stream.ReadULong(key)) || FAILED(stream.ReadULong(scopeKey)) || FAILED(stream.ReadLong(partnerType)) ||
      FAILED(stream.ReadLong(reportType)) || FAILED(stream.ReadULong(nodeStatus)) ||
      FAILED(stream.ReadLong(topologyType)) || FAILED(stream.ReadBytes(name)) || FAILED(stream.ReadBytes(annotation)) ||
      FAILED(stream.ReadString(label)))
    return E_FAIL;
  QORBrpScope* scope = FindScopeByKey(scopeKey);
  if (!scope || key == 0 || key > lastNodeKey) return E_FAIL;
  if (reportType < 0 || reportType > static_cast<int>(QORReportNodeType::Unknown)) return E_FAIL;
  QORBrpObject* node = NewNode(scope, key);
  node->partnerType_ = partnerType;
  node->reportType_ = static_cast<QORReportNodeType>(reportType);
  node->status_ = nodeStatus;
  node->topologyType_ = topologyType;
  node->annotation_ = annotation;
  node->name_ = name;
  node->label_ = QORString(label);
  if (FAILED(LoadNodeData(stream, *node, total))) return E_FAIL;
  if (FAILED(ReadCount(stream, fatherCount, total, LeastBytes::Key))) return E_FAIL;
  std::vector<std::uint32_t> keys(fatherCount);
  for (auto& father : keys)
    if (FAILED(stream.ReadULong(father))) return E_FAIL;
  fathers.emplace_back(node, std::move(keys));
  if (FAILED(ReadObjects(stream, codec, node->associated_))) return E_FAIL;
  IndexNamingKey(node, {});
  return S_OK;
}

HRESULT QORBrpGraph::LoadNodeData(QORBrpStream& stream, QORBrpObject& node, std::size_t total) {
  std::uint32_t dataCount = 0;
  if (FAILED(ReadCount(stream, dataCount, total, LeastBytes::Datum))) return E_FAIL;
  for (std::uint32_t item = 0; item < dataCount; ++item) {
    _SEQUENCE_octet dataKey, value;
    if (FAILED(stream.ReadBytes(dataKey)) || FAILED(stream.ReadBytes(value))) return E_FAIL;
    node.data_[dataKey] = value;
  }
  return S_OK;
}

HRESULT QORBrpGraph::LoadMemberships(QORBrpStream& stream, const std::vector<QORBrpScope*>& loaded, std::size_t total) {
  if (FAILED(stream.OpenBlock())) return E_FAIL;
  for (QORBrpScope* scope : loaded) {
    const auto addNode = [&](std::uint32_t key) {
      QORBrpObject* node = FindNodeByKey(key);
      if (node) scope->AddToScope(node, 1);
      return node != nullptr;
    };
    const auto addParent = [&](std::uint32_t key) {
      QORBrpScope* parent = FindScopeByKey(key);
      if (parent) scope->AddScopeParent(parent);
      return parent != nullptr;
    };
    if (FAILED(ReadLinks(stream, total, addNode)) || FAILED(ReadLinks(stream, total, addParent))) return E_FAIL;
  }
  if (HistoryComesBack(
          scopes_, [](const QORBrpScope& scope) -> const auto& { return scope.parents_; }))
    return E_FAIL;
  return stream.CloseBlock();
}

HRESULT QORBrpGraph::LoadBridges(QORBrpStream& stream, std::uint16_t version, std::size_t total) {
  std::uint32_t count = 0;
  if (FAILED(stream.OpenBlock()) || FAILED(ReadCount(stream, count, total, LeastBytes::Bridge))) return E_FAIL;
  for (std::uint32_t index = 0; index < count; ++index) {
    std::uint32_t scopeKey = 0, importedKey = 0;
    std::int32_t type = 0, useCache = 0;
    if (FAILED(stream.ReadULong(scopeKey)) || FAILED(stream.ReadULong(importedKey)) || FAILED(stream.ReadLong(type)) ||
        FAILED(stream.ReadLong(useCache)))
      return E_FAIL;
    QORBrpScope* scope = FindScopeByKey(scopeKey);
    const bool acrossGraphs = version >= kBridgesAcrossGraphsVersion && importedKey == kScopeOfAnotherGraph;
    QORBrpBridge* bridge = CreateBridge(scope, acrossGraphs ? scope : FindScopeByKey(importedKey), type);
    if (!bridge) return E_FAIL;
    // The scope it imports was of another graph, which it never pointed at.
    if (acrossGraphs) bridge->imported_ = nullptr;
    bridge->SetUseCache(useCache);
  }
  return stream.CloseBlock();
}

HRESULT QORBrpGraph::LoadData(QORBrpStream& stream, std::size_t total) {
  std::uint32_t count = 0;
  if (FAILED(stream.OpenBlock()) || FAILED(ReadCount(stream, count, total, LeastBytes::Datum))) return E_FAIL;
  for (std::uint32_t index = 0; index < count; ++index) {
    std::string key;
    _SEQUENCE_octet value;
    if (FAILED(stream.ReadString(key)) || FAILED(stream.ReadBytes(value))) return E_FAIL;
    data_[key] = value;
  }
  return stream.CloseBlock();
}
