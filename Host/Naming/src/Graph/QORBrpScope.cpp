// Naming scopes: their nodes and parents, associated objects, tables, and the correspondence of nodes between copy and
// reference.

#include "Host/Naming/QORBrpScope.h"

#include <algorithm>
#include <bit>
#include <unordered_set>

#include "Host/Kernel/QORBody.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORBrpScope).Base("QORBrpRoot").Declares("QORBrpRoot", "QORBaseUnknown");

QORHandle<QORBody> AssociatedBodyOf(const QORBrpScope* scope) {
  return QORHandle<QORBody>(scope ? dynamic_cast<QORBody*>(scope->GetAssociatedObject(1).Get()) : nullptr);
}

QORHandle<QORBody> SingleBodyOf(const QORBrpScope* scope) {
  return scope && scope->GetNbAssociatedObjects() == 1 ? AssociatedBodyOf(scope) : QORHandle<QORBody>();
}

QORIGnAssociatedObject_var QORBrpScope::GetSpecObject() const {
  return GetGraph() ? GetGraph()->FindAssociatedObject(identifier_) : QORIGnAssociatedObject_var();
}

namespace {
struct RZLBuffer {
  int depth = 0;
  std::vector<QORBaseUnknown_var> bodies;
};
RZLBuffer& Buffer() {
  static RZLBuffer buffer;
  return buffer;
}

bool OfKind(const QORBrpObject* node, int kind) {
  switch (kind) {
    case QORBrpScope::Cells:
      return node->GetTopologyType() != 1;
    case QORBrpScope::Domains:
      return node->GetTopologyType() == 1;
    case QORBrpScope::All:
      return true;
  }
  return false;
}

// Both tables of a scope are open addressing over addresses: 2^k slots, at most half taken, probed one
// after the other from a slot that the address's bits spread over the table. A slot holds an index from 1
// into what the table keys (the node list, the pairings), so that a table is one block of small integers.

std::size_t SlotOf(const void* address, std::size_t mask) {
  const std::uint64_t bits =
      static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address)) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(bits >> 32) & mask;
}

/// The number of slots that keeps a table of `entries` at most half full.
std::size_t CapacityFor(std::size_t entries) { return std::bit_ceil(std::max<std::size_t>(16, 2 * entries)); }

/// The slot that holds `key` (as `keyAt` reads the key of a slot's index), or the free slot where it goes.
template <class KeyAt>
std::uint32_t& Probe(std::vector<std::uint32_t>& slots, const void* key, KeyAt keyAt) {
  const std::size_t mask = slots.size() - 1;
  for (std::size_t slot = SlotOf(key, mask);; slot = (slot + 1) & mask)
    if (slots[slot] == 0 || keyAt(slots[slot]) == key) return slots[slot];
}

template <class Value>
void FreeTable(std::vector<Value>& values) {
  std::vector<Value>().swap(values);
}

void IndexPositions(std::vector<std::uint32_t>& slots, const std::vector<QORBrpObject*>& nodes, std::size_t from) {
  const auto nodeAt = [&nodes](std::uint32_t position) { return nodes[position - 1]; };
  for (std::size_t index = from; index < nodes.size(); ++index)
    Probe(slots, nodes[index], nodeAt) = static_cast<std::uint32_t>(index + 1);
}

/// Lists the last node of `nodes` in the table of positions, which holds all the others.
void IndexLastPosition(std::vector<std::uint32_t>& slots, const std::vector<QORBrpObject*>& nodes) {
  if (2 * nodes.size() <= slots.size()) {
    IndexPositions(slots, nodes, nodes.size() - 1);
    return;
  }
  slots.assign(CapacityFor(nodes.size()), 0);
  IndexPositions(slots, nodes, 0);
}

/// The first pairing of the object (an index from 1), or the free slot where it goes.
template <class Pairing>
std::uint32_t& FirstPairing(std::vector<std::uint32_t>& slots, const std::vector<Pairing>& pairings,
                            const QORBaseUnknown* object) {
  return Probe(slots, object, [&pairings](std::uint32_t index) { return pairings[index - 1].object; });
}

/// Pairs the object with the node unless they are paired already; a later pairing of an object comes after
/// the earlier ones.
template <class Pairing>
void Pair(std::vector<Pairing>& pairings, std::vector<std::uint32_t>& slots, const QORBaseUnknown* object,
          QORBrpObject* node) {
  if (2 * (pairings.size() + 1) > slots.size()) {
    // The first pairing of an object precedes the others, so going through them in order finds it first.
    slots.assign(CapacityFor(pairings.size() + 1), 0);
    for (std::size_t index = 0; index < pairings.size(); ++index)
      if (std::uint32_t& first = FirstPairing(slots, pairings, pairings[index].object); first == 0)
        first = static_cast<std::uint32_t>(index + 1);
  }
  std::uint32_t& first = FirstPairing(slots, pairings, object);
  std::uint32_t last = first;
  for (std::uint32_t at = first; at != 0; at = pairings[at - 1].next) {
    if (pairings[at - 1].node == node) return;
    last = at;
  }
  pairings.push_back({object, node, 0});
  const auto added = static_cast<std::uint32_t>(pairings.size());
  if (last == 0)
    first = added;
  else
    pairings[last - 1].next = added;
}
}  // namespace

QORBrpScope::QORBrpScope(QORBrpGraph* graph, QORGnIdentifier identifier, std::uint32_t key)
    : QORBrpRoot(graph), identifier_(identifier), key_(key), listingStamp_(QORBrpGraph::NewStamp()) {}

QORBrpScope::~QORBrpScope() { LetGoAssociatedObjects(); }

void QORBrpScope::StartRZLBuffer() { ++Buffer().depth; }

void QORBrpScope::StopRZLBuffer() {
  RZLBuffer& buffer = Buffer();
  if (buffer.depth == 0 || --buffer.depth > 0) return;
  // Released outside the buffer, since a body going may drop further scopes.
  std::vector<QORBaseUnknown_var> released;
  released.swap(buffer.bodies);
}

bool QORBrpScope::IsRZLBuffering() { return Buffer().depth > 0; }

int QORBrpScope::GetNbRZLBufferedBodies() { return static_cast<int>(Buffer().bodies.size()); }

void QORBrpScope::LetGoAssociatedObjects() {
  if (associated_.IsEmpty()) return;
  const bool buffering = IsRZLBuffering();
  for (const QORBaseUnknown_var& object : associated_) {
    if (!object) continue;
    if (graph_) graph_->UnindexAssociated(object->Identity(), this);
    if (buffering) Buffer().bodies.push_back(object);
  }
  associated_.RemoveAll();
}

void QORBrpScope::LetGoResult() {
  if (resultLetGo_ || KeepsSmartBody()) return;
  resultLetGo_ = true;
  LetGoAssociatedObjects();
  // The index is keyed by address: a cell let go may leave its address to a new one. Both tables are
  // made again from the nodes if the scope is ever asked.
  EmptyBrpAtomTable();
  EmptyShortAtomTable();
  // Only a spent node's cells can go, and each node spent while the scope listed it is noted: the others, most of
  // a result's, lie apart in the heap and are not read. The noted ones go in the order of the list, as the scope
  // lists them.
  std::vector<QORBrpObject*> spent;
  spent.swap(spentListed_);
  if (spent.empty()) return;
  std::sort(spent.begin(), spent.end());
  for (QORBrpObject* node : nodes_)
    if (std::binary_search(spent.begin(), spent.end(), node)) node->LetGoCellsIfOutlived();
}

void QORBrpScope::SetPassive(bool passive) {
  if (passive)
    SetStatusBits(Passive);
  else
    ClearStatusBits(Passive);
}

QORBrpObject* QORBrpScope::CreateNode() {
  if (!graph_) return nullptr;
  QORBrpObject* node = graph_->NewNode(this);
  AddToScope(node, 0);
  return node;
}

int QORBrpScope::AddToScope(QORBrpObject* node, int checkDuplicate) {
  if (!node) return 0;
  // Listed once, whatever the caller asked: the slot that would hold the node takes its position, unless the
  // table grows.
  (void)checkDuplicate;
  EnsurePositionTable();
  std::uint32_t* slot = nullptr;
  if (!positionSlots_.empty()) {
    slot = &Probe(positionSlots_, node, [this](std::uint32_t position) { return nodes_[position - 1]; });
    if (*slot != 0) return 0;
  }
  nodes_.push_back(node);
  listingStamp_ = QORBrpGraph::NewStamp();
  if (slot && 2 * nodes_.size() <= positionSlots_.size())
    *slot = static_cast<std::uint32_t>(nodes_.size());
  else
    IndexLastPosition(positionSlots_, nodes_);
  // The heap gives a block of three pointers at the least: the first lister makes room for the next two, which
  // a kept cell's node mostly gets, rather than the list moving to a block of two and then of four.
  if (node->scopes_.empty()) node->scopes_.reserve(3);
  node->scopes_.push_back(this);
  // A walk that went through the node found nothing of this scope there; a later walk to it must look again.
  if (node->passed_ && node->GetGraph()) node->GetGraph()->NotePassedListed();
  IndexNode(node);
  if (!IsDeleted())
    node->Revive();
  else if (node->spent_)
    NoteSpent(node);
  return 1;
}

void QORBrpScope::ReserveNodes(std::size_t count) {
  nodes_.reserve(count);
  if (CapacityFor(count) <= positionSlots_.size()) return;
  positionSlots_.assign(CapacityFor(count), 0);
  IndexPositions(positionSlots_, nodes_, 0);
}

int QORBrpScope::RemoveFromScope(QORBrpObject* node) {
  const int position = PositionOf(node);
  if (position == 0 || node->scope_ == this) return 0;
  nodes_.erase(nodes_.begin() + (position - 1));
  listingStamp_ = QORBrpGraph::NewStamp();
  std::erase(node->scopes_, this);
  node->MarkSpentIfOutlived();
  // The nodes after it moved up one.
  EmptyShortAtomTable();
  Refresh();
  return 1;
}

int QORBrpScope::GetNbNodes(int kind) const {
  if (kind == All) return static_cast<int>(nodes_.size());
  return static_cast<int>(
      std::count_if(nodes_.begin(), nodes_.end(), [kind](auto* node) { return OfKind(node, kind); }));
}

QORBrpObject* QORBrpScope::GetTheGNNode(int position, int kind) const {
  if (position < 1) return nullptr;
  if (kind == All) return position <= static_cast<int>(nodes_.size()) ? nodes_[position - 1] : nullptr;
  int seen = 0;
  for (QORBrpObject* node : nodes_)
    if (OfKind(node, kind) && ++seen == position) return node;
  return nullptr;
}

QORListPtrQORBrpObject QORBrpScope::GetNodes(int kind) const {
  QORListPtrQORBrpObject nodes;
  for (QORBrpObject* node : nodes_)
    if (OfKind(node, kind)) nodes.Append(node);
  return nodes;
}

int QORBrpScope::LocateMyNode(const QORBrpObject* node) const { return PositionOf(node); }

bool QORBrpScope::Holds(const QORBrpObject* node) const { return node && PositionOf(node) != 0; }

int QORBrpScope::PositionOf(const QORBrpObject* node) const {
  EnsurePositionTable();
  if (positionSlots_.empty()) return 0;
  return static_cast<int>(Probe(positionSlots_, node, [this](std::uint32_t position) { return nodes_[position - 1]; }));
}

int QORBrpScope::HasKNQ() const {
  static constexpr std::uint8_t kPrefix[] = {'K', 'N', 'Q'};
  for (const QORBrpObject* node : nodes_)
    for (const auto& [key, value] : node->Data())
      if (key.size() >= 3 && std::equal(kPrefix, kPrefix + 3, key.begin())) return 1;
  return 0;
}

int QORBrpScope::HasVisualProperty() const {
  for (const QORBrpObject* node : nodes_)
    if (node->Data().count(QORBrpVisuAttributeOnNode::NodeDataKey()) != 0) return 2;
  return 0;
}

void QORBrpScope::IndexNode(QORBrpObject* node) const {
  if (!objectTableBuilt_) return;  // the table is built whole at its first use
  for (const auto& object : node->GetAssociatedObjects()) Pair(pairings_, objectSlots_, object->Identity(), node);
}

int QORBrpScope::FindNodesAssociatedToObject(const QORBaseUnknown_var& object, QORListPtrQORBrpObject& nodes) const {
  if (!object) return 0;
  EnsureObjectTable();
  int found = 0;
  for (std::uint32_t at = FirstPairing(objectSlots_, pairings_, object->Identity()); at != 0;
       at = pairings_[at - 1].next) {
    nodes.Append(pairings_[at - 1].node);
    ++found;
  }
  return found;
}

int QORBrpScope::FindNodesAssociatedToObject(const QORBaseUnknown* identity, std::vector<QORBrpObject*>& nodes) const {
  if (!identity) return 0;
  EnsureObjectTable();
  int found = 0;
  for (std::uint32_t at = FirstPairing(objectSlots_, pairings_, identity); at != 0; at = pairings_[at - 1].next) {
    nodes.push_back(pairings_[at - 1].node);
    ++found;
  }
  return found;
}

int QORBrpScope::FindCorrespNodesInRef(const QORBrpObject* node, const QORBrpScope* reference,
                                       QORListPtrQORBrpObject& nodes) const {
  if (!node || !reference) return 0;
  int appended = 0;
  for (const QORBaseUnknown_var& object : node->GetAssociatedObjects()) {
    QORListPtrQORBrpObject found;
    reference->FindNodesAssociatedToObject(object, found);
    for (QORBrpObject* corresponding : found) {
      if (nodes.Locate(corresponding)) continue;
      nodes.Append(corresponding);
      ++appended;
    }
  }
  return appended;
}

int QORBrpScope::FindCorrespNodesInCopy(const QORBrpObject* node, const QORBrpScope* copy,
                                        QORListPtrQORBrpObject& nodes) const {
  if (!node || !copy) return 0;
  const int before = nodes.Size();
  const auto add = [&](QORBrpObject* found) {
    if (found && !nodes.Locate(found)) nodes.Append(found);
  };
  if (copy->Holds(node)) add(const_cast<QORBrpObject*>(node));
  for (QORBrpObject* son : node->GetSons())
    if (copy->Holds(son)) add(son);
  for (const QORBaseUnknown_var& object : node->GetAssociatedObjects()) {
    QORListPtrQORBrpObject found;
    copy->FindNodesAssociatedToObject(object, found);
    for (QORBrpObject* corresponding : found) add(corresponding);
  }
  return nodes.Size() > before ? 1 : 0;
}

void QORBrpScope::AssociateNode(QORBrpObject* node, const QORBaseUnknown_var& object) {
  if (!node || !object) return;
  node->AddAssociatedObject(object);
  IndexNode(node);
}

HRESULT QORBrpScope::PutDataOnNode(QORBrpObject* node, const _SEQUENCE_octet& key, const _SEQUENCE_octet& value) {
  if (!node) return E_INVALIDARG;
  return node->PutData(key, value);
}

HRESULT QORBrpScope::GetDataOnNode(const QORBrpObject* node, const _SEQUENCE_octet& key, _SEQUENCE_octet& value) const {
  if (!node) return E_INVALIDARG;
  return node->GetData(key, value);
}

QORBaseUnknown_var QORBrpScope::GetAssociatedObject(int position) const {
  if (position < 1 || position > associated_.Size()) return {};
  return associated_[position];
}

void QORBrpScope::SetAssociatedObject(const QORBaseUnknown_var& object) {
  if (associated_.Size() == 1 && object && associated_[1]->Identity() == object->Identity()) return;
  LetGoAssociatedObjects();
  if (object) HoldAssociatedObject(object);
}

void QORBrpScope::AddAssociatedObject(const QORBaseUnknown_var& object) {
  if (object && !associated_.Locate(object)) HoldAssociatedObject(object);
}

void QORBrpScope::HoldAssociatedObject(const QORBaseUnknown_var& object) {
  associated_.Append(object);
  if (graph_) graph_->IndexAssociated(object->Identity(), this);
}

void QORBrpScope::RemoveAssociatedObject() { LetGoAssociatedObjects(); }

bool QORBrpScope::HasAssociatedObject(const QORBaseUnknown* object) const {
  if (!object) return false;
  for (const auto& held : associated_)
    if (held && held->Identity() == object->Identity()) return true;
  return false;
}

// A table that a change would leave stale is dropped rather than mended: it is built again from the nodes at
// its next use.
void QORBrpScope::Refresh() { EmptyBrpAtomTable(); }

void QORBrpScope::EmptyBrpAtomTable() {
  // A scope whose table was never made, or was dropped since, has nothing to empty: a node letting go of its
  // cells asks this of every scope that ever listed it.
  if (!objectTableBuilt_) return;
  FreeTable(pairings_);
  FreeTable(objectSlots_);
  objectTableBuilt_ = false;
}

void QORBrpScope::EmptyShortAtomTable() { FreeTable(positionSlots_); }

void QORBrpScope::EnsureObjectTable() const {
  if (objectTableBuilt_) return;
  objectTableBuilt_ = true;
  // The nodes of a large body lie apart in the heap: each is fetched a few nodes ahead of its count, and the
  // list of its objects as it is counted, ahead of its pairing.
  constexpr std::size_t kAhead = 8;
  std::size_t pairings = 0;
  for (std::size_t index = 0; index < nodes_.size(); ++index) {
    if (index + kAhead < nodes_.size()) __builtin_prefetch(&nodes_[index + kAhead]->GetAssociatedObjects());
    const QORListValQORBaseUnknown_var& objects = nodes_[index]->GetAssociatedObjects();
    if (!objects.IsEmpty()) __builtin_prefetch(objects.Vector().data());
    pairings += static_cast<std::size_t>(objects.Size());
  }
  pairings_.reserve(pairings);
  objectSlots_.assign(CapacityFor(pairings), 0);
  for (QORBrpObject* node : nodes_) IndexNode(node);
}

void QORBrpScope::EnsurePositionTable() const {
  if (!positionSlots_.empty() || nodes_.empty()) return;
  positionSlots_.assign(CapacityFor(nodes_.size()), 0);
  IndexPositions(positionSlots_, nodes_, 0);
}

void QORBrpScope::AddScopeParent(QORBrpScope* parent) {
  if (parent && parent != this && std::find(parents_.begin(), parents_.end(), parent) == parents_.end())
    parents_.push_back(parent);
}

HRESULT QORBrpScope::GetAncestorsScope(QORListPtrQORBrpScope& ancestors) const {
  std::unordered_set<const QORBrpScope*> seen{this};
  std::vector<QORBrpScope*> queue(parents_.begin(), parents_.end());
  for (std::size_t index = 0; index < queue.size(); ++index) {
    QORBrpScope* scope = queue[index];
    if (!seen.insert(scope).second) continue;
    ancestors.Append(scope);
    queue.insert(queue.end(), scope->parents_.begin(), scope->parents_.end());
  }
  return S_OK;
}

HRESULT QORBrpScope::GetDescendantsScope(QORListPtrQORBrpScope& descendants) const {
  if (!graph_) return E_FAIL;
  for (int position = 1; position <= graph_->GetNbScopes(); ++position) {
    QORBrpScope* scope = graph_->GetScope(position);
    if (scope == this || !scope->IsLive()) continue;
    QORListPtrQORBrpScope ancestors;
    scope->GetAncestorsScope(ancestors);
    bool descends = ancestors.Locate(const_cast<QORBrpScope*>(this)) != 0;
    for (QORBrpObject* node : nodes_)
      if (!descends && node->GetScope() == this && node->IsListedBy(scope)) descends = true;
    if (descends) descendants.Append(scope);
  }
  return S_OK;
}

HRESULT QORBrpScope::IsShapeAbsorbingUnderOrderedSet(std::uint32_t& number) const {
  number = 0;
  if (!shapeAbsorbing_) return E_INVALIDARG;
  if (*shapeAbsorbing_ == kNotShapeAbsorbing) return S_FALSE;
  number = static_cast<std::uint32_t>(*shapeAbsorbing_);
  return S_OK;
}
