/*
 * Keeps an ordered list of nodes, some made for this scope and some taken in from others, with the
 * objects associated to the scope. Two tables are derived from the list: positions, counted from
 * 1, and the nodes found by the identity of an associated object. Both can be emptied to save room
 * and are made again at the next use, so code reading them must call EnsurePositionTable or
 * EnsureObjectTable first. Parent links between scopes serve the searches for ancestors and
 * descendants. A buffer shared by all scopes can put off the release of their objects.
 */
#include "Host/Naming/QORBrpScope.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORBrpScope).Base("QORBrpRoot").Declares("QORBrpRoot", "QORBaseUnknown");

QORIGnAssociatedObject_var QORBrpScope::GetSpecObject() const {
  return GetGraph() ? GetGraph()->FindAssociatedObject(identifier_) : QORIGnAssociatedObject_var();
}

namespace {
struct RZLBuffer {
  // Counts the StartRZLBuffer calls not yet stopped; objects are gathered while it is above 0.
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
      // A cell is whatever is not of topology type 1, so a node is either a cell or a domain,
      // never both.
      return node->GetTopologyType() != 1;
    case QORBrpScope::Domains:
      return node->GetTopologyType() == 1;
    case QORBrpScope::All:
      return true;
  }
  return false;
}
}  // namespace

QORBrpScope::QORBrpScope(QORBrpGraph* graph, QORGnIdentifier identifier, std::uint32_t key)
    : QORBrpRoot(graph), identifier_(identifier), key_(key) {}

QORBrpScope::~QORBrpScope() { LetGoAssociatedObjects(); }

void QORBrpScope::StartRZLBuffer() { ++Buffer().depth; }

void QORBrpScope::StopRZLBuffer() {
  RZLBuffer& buffer = Buffer();
  // Only the outermost stop releases: after two starts the first stop lowers the depth to 1 and
  // returns, the second goes on. A stop without a start does nothing.
  if (buffer.depth == 0 || --buffer.depth > 0) return;
  // Released outside the buffer, since a body going may drop further scopes.
  std::vector<QORBaseUnknown_var> released;
  released.swap(buffer.bodies);
}

bool QORBrpScope::IsRZLBuffering() { return Buffer().depth > 0; }

int QORBrpScope::GetNbRZLBufferedBodies() { return static_cast<int>(Buffer().bodies.size()); }

void QORBrpScope::LetGoAssociatedObjects() {
  // The buffer must take its references before the list is emptied, or an object held only here
  // would go at once rather than at the outermost stop.
  if (IsRZLBuffering())
    for (const QORBaseUnknown_var& object : associated_)
      if (object) Buffer().bodies.push_back(object);
  associated_.RemoveAll();
}

void QORBrpScope::LetGoResult() {
  // Done at most once, and not at all while KeepsSmartBody holds. The mark is set before anything
  // is released, so a call arriving during the release returns here.
  if (resultLetGo_ || KeepsSmartBody()) return;
  resultLetGo_ = true;
  LetGoAssociatedObjects();
  // The index is keyed by address: a cell let go may leave its address to a new one. Both tables are
  // made again from the nodes if the scope is ever asked.
  EmptyBrpAtomTable();
  EmptyShortAtomTable();
  for (QORBrpObject* node : nodes_) node->LetGoCellsIfOutlived();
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
  // The duplicate test below needs a complete table; on an emptied one each node would look new
  // and be listed twice.
  EnsurePositionTable();
  if (positions_.count(node)) return 0;  // listed once, whatever the caller asked
  (void)checkDuplicate;
  nodes_.push_back(node);
  // Taken after the push, so the first node gets 1 and 0 stays free to mean not listed in
  // LocateMyNode.
  positions_[node] = static_cast<int>(nodes_.size());
  node->scopes_.push_back(this);
  IndexNode(node);
  // A deleted scope may still list a node but does not bring it back to life.
  if (!IsDeleted()) node->Revive();
  return 1;
}

int QORBrpScope::RemoveFromScope(QORBrpObject* node) {
  EnsurePositionTable();
  const auto at = positions_.find(node);
  // Only nodes taken in from another scope can be removed; one whose own scope is this one stays,
  // and the answer is 0.
  if (at == positions_.end() || node->scope_ == this) return 0;
  // The table counts from 1 and the vector from 0: position 3 erases index 2.
  nodes_.erase(nodes_.begin() + (at->second - 1));
  std::erase(node->scopes_, this);
  node->MarkSpentIfOutlived();
  positions_.clear();
  // Each node after the removed one moves down by one, so the positions are numbered anew.
  for (std::size_t index = 0; index < nodes_.size(); ++index) positions_[nodes_[index]] = static_cast<int>(index + 1);
  // Without this the object table would go on giving the removed node.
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
  // For a kind other than All the position counts matching nodes only: in the list cell, domain,
  // cell, position 2 among Cells is the third node.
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

int QORBrpScope::LocateMyNode(const QORBrpObject* node) const {
  EnsurePositionTable();
  const auto at = positions_.find(node);
  return at == positions_.end() ? 0 : at->second;
}

bool QORBrpScope::Holds(const QORBrpObject* node) const {
  if (!node) return false;
  EnsurePositionTable();
  return positions_.count(node) != 0;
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
  if (objectTableEmptied_) return;  // the table is built whole at its next use
  for (const auto& object : node->GetAssociatedObjects()) {
    // Keyed by identity, so that different interface pointers to one object meet in one entry. A
    // node indexed again, as AssociateNode does, is not listed twice.
    auto& listed = byObject_[object->Identity()];
    if (std::find(listed.begin(), listed.end(), node) == listed.end()) listed.push_back(node);
  }
}

int QORBrpScope::FindNodesAssociatedToObject(const QORBaseUnknown_var& object, QORListPtrQORBrpObject& nodes) const {
  if (!object) return 0;
  EnsureObjectTable();
  const auto at = byObject_.find(object->Identity());
  if (at == byObject_.end()) return 0;
  // Appended without a look at what the list already holds; callers that must avoid repeats
  // collect into a list of their own first, as both searches for corresponding nodes do.
  for (QORBrpObject* node : at->second) nodes.Append(node);
  return static_cast<int>(at->second.size());
}

int QORBrpScope::FindCorrespNodesInRef(const QORBrpObject* node, const QORBrpScope* reference,
                                       QORListPtrQORBrpObject& nodes) const {
  if (!node || !reference) return 0;
  int appended = 0;
  // Nodes correspond when they share an associated object. The result counts only those newly
  // appended, so a node sharing two objects counts once and one already in the list not at all.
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
  // The list may arrive with nodes in it, so success is judged by its growth: the answer is 1 if
  // something was added, else 0, and not a count.
  const int before = nodes.Size();
  const auto add = [&](QORBrpObject* found) {
    if (found && !nodes.Locate(found)) nodes.Append(found);
  };
  // Three ways lead to a node of the copy: the node itself when the copy lists it, its sons that
  // the copy holds, and nodes sharing an associated object.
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
  // The node must be indexed again, or the new object would not lead to it; an object added on the
  // node directly is missed until the table is next rebuilt.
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
  // Setting the one object already held changes nothing; otherwise it would be let go and, while
  // buffering, added to the buffer for no reason.
  if (associated_.Size() == 1 && object && associated_[1]->Identity() == object->Identity()) return;
  LetGoAssociatedObjects();
  if (object) associated_.Append(object);
}

void QORBrpScope::AddAssociatedObject(const QORBaseUnknown_var& object) {
  if (object && !associated_.Locate(object)) associated_.Append(object);
}

void QORBrpScope::RemoveAssociatedObject() { LetGoAssociatedObjects(); }

bool QORBrpScope::HasAssociatedObject(const QORBaseUnknown* object) const {
  if (!object) return false;
  for (const auto& held : associated_)
    if (held && held->Identity() == object->Identity()) return true;
  return false;
}

void QORBrpScope::Refresh() {
  byObject_.clear();
  // Must be cleared before the loop, because IndexNode returns at once while it is set;
  // EnsureObjectTable keeps the same order.
  objectTableEmptied_ = false;
  for (QORBrpObject* node : nodes_) IndexNode(node);
}

void QORBrpScope::EmptyBrpAtomTable() {
  std::exchange(byObject_, {});
  // Tells a table dropped on purpose from one that is merely empty because no node has an object;
  // only the former is rebuilt on use.
  objectTableEmptied_ = true;
}

void QORBrpScope::EmptyShortAtomTable() {
  std::exchange(positions_, {});
  positionTableEmptied_ = true;
}

void QORBrpScope::EnsureObjectTable() const {
  if (!objectTableEmptied_) return;
  objectTableEmptied_ = false;
  for (QORBrpObject* node : nodes_) IndexNode(node);
}

void QORBrpScope::EnsurePositionTable() const {
  if (!positionTableEmptied_) return;
  positionTableEmptied_ = false;
  for (std::size_t index = 0; index < nodes_.size(); ++index) positions_[nodes_[index]] = static_cast<int>(index + 1);
}

void QORBrpScope::AddScopeParent(QORBrpScope* parent) {
  if (parent && parent != this && std::find(parents_.begin(), parents_.end(), parent) == parents_.end())
    parents_.push_back(parent);
}

HRESULT QORBrpScope::GetAncestorsScope(QORListPtrQORBrpScope& ancestors) const {
  // Seeded with this scope, so that a cycle of parents neither lists it as its own ancestor nor
  // runs forever.
  std::unordered_set<const QORBrpScope*> seen{this};
  std::vector<QORBrpScope*> queue(parents_.begin(), parents_.end());
  // Goes by index because the queue grows inside the loop, which would break iterators. Nearest
  // parents come first: if A and B are the parents and both have parent C, the result is A, B, C,
  // with C once.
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
    // A scope descends from this one if this is among its ancestors, or if it lists a node that
    // belongs to this scope, even with no parent link between them.
    bool descends = ancestors.Locate(const_cast<QORBrpScope*>(this)) != 0;
    for (QORBrpObject* node : nodes_)
      if (!descends && node->GetScope() == this && node->IsListedBy(scope)) descends = true;
    if (descends) descendants.Append(scope);
  }
  return S_OK;
}

HRESULT QORBrpScope::IsShapeAbsorbingUnderOrderedSet(std::uint32_t& number) const {
  number = 0;
  // Three answers: not known gives E_INVALIDARG, known not to absorb gives S_FALSE, and otherwise
  // S_OK comes with the number. The number is 0 in the first two, and the value may be read only
  // after this test.
  if (!shapeAbsorbing_) return E_INVALIDARG;
  if (*shapeAbsorbing_ == kNotShapeAbsorbing) return S_FALSE;
  number = static_cast<std::uint32_t>(*shapeAbsorbing_);
  return S_OK;
}
