// Naming nodes: their fathers, associated objects, data, naming key, and release of outlived cells.

#include "Host/Naming/QORBrpObject.h"

#include <algorithm>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORBrpObject).Base("QORBrpRoot").Declares("QORBrpRoot", "QORBaseUnknown");

QORBrpObject::QORBrpObject(QORBrpGraph* graph, QORBrpScope* scope, std::uint32_t key)
    : QORBrpRoot(graph), key_(key), scope_(scope) {}

bool QORBrpObject::IsListedBy(const QORBrpScope* scope) const {
  return scope && std::find(scopes_.begin(), scopes_.end(), scope) != scopes_.end();
}

bool QORBrpObject::IsASimplificationNode() const {
  if (fathers_.size() > 1) return true;
  if (fathers_.size() != 1) return false;
  // One of several modification sons of its father: a piece of a split.
  const QORBrpObject* father = fathers_.front();
  int pieces = 0;
  for (const QORBrpObject* sibling : father->sons_)
    if (sibling->reportType_ == QORReportNodeType::Modification) ++pieces;
  return reportType_ == QORReportNodeType::Modification && pieces > 1;
}

void QORBrpObject::AddFather(QORBrpObject* father) {
  if (!father || father == this) return;
  if (std::find(fathers_.begin(), fathers_.end(), father) != fathers_.end()) return;
  fathers_.push_back(father);
  father->sons_.push_back(this);
  if (!spent_) father->Revive();
  if (father->graph_) NoteWayDownChanged(father->graph_);
  if (graph_ && graph_ != father->graph_) graph_->NoteHistoryChange();
  if (father->passed_ && father->graph_) father->graph_->NotePassedChange();
}

void QORBrpObject::SetReportNodeType(QORReportNodeType type) {
  // How a node came from its fathers tells a walk down from them whether to follow it.
  if (type != reportType_ && !fathers_.empty() && graph_) {
    NoteWayDownChanged(graph_);
    for (const QORBrpObject* father : fathers_)
      if (father->passed_ && father->graph_) father->graph_->NotePassedChange();
  }
  reportType_ = type;
}

void QORBrpObject::NoteWayDownChanged(QORBrpGraph* graph) {
  if (!sons_.empty()) {
    graph->NoteHistoryChange();
    return;
  }
  for (QORBrpScope* scope : scopes_) scope->listingStamp_ = QORBrpGraph::NewStamp();
}

void QORBrpObject::SetTopologyType(int type) {
  // A domain's walk follows every son.
  if (type != topologyType_ && !sons_.empty() && graph_) {
    graph_->NoteHistoryChange();
    if (passed_) graph_->NotePassedChange();
  }
  topologyType_ = type;
}

void QORBrpObject::MarkSpentIfOutlived() {
  const auto outlived = [](const QORBrpObject* node) {
    // The later listers are the likelier to be live: a node kept through many rebuilds is listed by every
    // deleted scope of the earlier ones before the live scopes of the last.
    for (auto scope = node->scopes_.rbegin(); scope != node->scopes_.rend(); ++scope)
      if (!(*scope)->IsDeleted()) return false;
    for (const QORBrpObject* son : node->sons_)
      if (!son->spent_) return false;
    return true;
  };
  // Most nodes are listed by a live scope: they are answered before any list is made.
  if (spent_ || !outlived(this)) return;
  // Walked with a list of its own: a line of modifications can be long.
  std::vector<QORBrpObject*> pending{this};
  while (!pending.empty()) {
    QORBrpObject* node = pending.back();
    pending.pop_back();
    if (node->spent_ || !outlived(node)) continue;
    node->spent_ = true;
    // A lister that still holds its result lets go of the node's cells with it; those that let go of theirs
    // before it was spent do not come back to it: its cells go now, or never would.
    for (QORBrpScope* scope : node->scopes_) scope->NoteSpent(node);
    node->LetGoCellsIfOutlived();
    pending.insert(pending.end(), node->fathers_.begin(), node->fathers_.end());
  }
}

void QORBrpObject::Revive() {
  // A node that is not spent has no spent node above it, so the walk stops at the first one.
  if (!spent_) return;
  std::vector<QORBrpObject*> pending{this};
  while (!pending.empty()) {
    QORBrpObject* node = pending.back();
    pending.pop_back();
    if (!node->spent_) continue;
    node->spent_ = false;
    // A walk went through it without going on below it.
    if (node->passed_ && node->graph_) node->graph_->NotePassedChange();
    pending.insert(pending.end(), node->fathers_.begin(), node->fathers_.end());
  }
}

void QORBrpObject::LetGoCellsIfOutlived() {
  if (!spent_ || associated_.IsEmpty()) return;
  // The later listers are the likelier to hold their result still.
  for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope)
    if (!(*scope)->HasLetGoItsResult()) return;
  associated_.RemoveAll();
  for (QORBrpScope* scope : scopes_) scope->EmptyBrpAtomTable();
}

void QORBrpObject::SetName(const _SEQUENCE_octet& name) {
  const std::string old = keyIndexed_ ? GetNamingKey() : std::string();
  name_ = name;
  if (graph_) graph_->IndexNamingKey(this, old);
}

void QORBrpObject::SetLabel(const QORString& label) {
  const std::string old = keyIndexed_ ? GetNamingKey() : std::string();
  label_ = label;
  if (graph_) graph_->IndexNamingKey(this, old);
}

std::string QORBrpObject::GetNamingKey() const {
  if (!label_.IsEmpty()) return label_.Str();
  if (name_.empty()) return {};
  QORString text;
  if (SUCCEEDED(QORBrpRead(name_, text))) return text.Str();
  int value = 0;
  if (SUCCEEDED(QORBrpRead(name_, value))) return std::to_string(value);
  return SequenceToUnicode(name_).ConvertToChar();
}

int QORBrpObject::CompareName(const _SEQUENCE_octet& name) const {
  if (name.empty()) return 0;
  return GetNamingKey() == std::string(name.begin(), name.end()) ? 1 : 0;
}

HRESULT QORBrpObject::PutData(const _SEQUENCE_octet& key, const _SEQUENCE_octet& value, int overwrite) {
  if (key.empty()) return E_INVALIDARG;
  auto [at, inserted] = data_.try_emplace(key, value);
  if (!inserted) {
    if (!overwrite) return E_FAIL;
    at->second = value;
  }
  return S_OK;
}

HRESULT QORBrpObject::GetData(const _SEQUENCE_octet& key, _SEQUENCE_octet& value) const {
  const auto at = data_.find(key);
  if (at == data_.end()) return E_FAIL;
  value = at->second;
  return S_OK;
}

HRESULT QORBrpObject::RemoveData(const _SEQUENCE_octet& key) { return data_.erase(key) ? S_OK : E_FAIL; }

QORListValQORUnicodeString QORBrpObject::GetAttributeList() const {
  static constexpr std::uint8_t kPrefix[] = {'K', 'N', 'Q'};
  QORListValQORUnicodeString names;
  for (const auto& [key, value] : data_)
    if (key.size() > 3 && std::equal(kPrefix, kPrefix + 3, key.begin()))
      names.Append(SequenceToUnicode(_SEQUENCE_octet(key.begin() + 3, key.end())));
  return names;
}

namespace {
const _SEQUENCE_octet& VirtualFathersKey() {
  static const _SEQUENCE_octet key = UnicodeToSequence(QORUnicodeString(L"_VirtualFathers"));
  return key;
}
}  // namespace

HRESULT QORBrpObject::ReportAttributesOn(QORBrpObject* target, int reported) {
  if (!target || target == this) return E_INVALIDARG;
  const _SEQUENCE_octet& colour = QORBrpVisuAttributeOnNode::NodeDataKey();
  for (const auto& [key, value] : data_) {
    if (key == VirtualFathersKey()) continue;
    const int kind = key == colour ? ColorAttribute : ApplicativeAttributes;
    if (reported & kind) target->data_[key] = value;
  }
  return S_OK;
}

HRESULT QORBrpObject::VirtualFatherOf(const QORListPtrQORBrpObject& sons) {
  for (QORBrpObject* son : sons) {
    if (!son || son == this) return E_INVALIDARG;
    QORRawCollint keys;
    _SEQUENCE_octet bytes;
    if (son->GetData(VirtualFathersKey(), bytes) == S_OK && FAILED(QORBrpRead(bytes, keys))) return E_FAIL;
    const int mine = static_cast<int>(key_);
    bool known = false;
    for (const int key : keys) known = known || key == mine;
    if (known) continue;
    keys.Append(mine);
    bytes.clear();
    QORBrpWrite(keys, bytes);
    son->data_[VirtualFathersKey()] = bytes;
  }
  return S_OK;
}

QORListPtrQORBrpObject QORBrpObject::GetVirtualFathers() const {
  QORListPtrQORBrpObject fathers;
  _SEQUENCE_octet bytes;
  QORRawCollint keys;
  if (!graph_ || GetData(VirtualFathersKey(), bytes) != S_OK || FAILED(QORBrpRead(bytes, keys))) return fathers;
  for (const int key : keys)
    if (QORBrpObject* father = graph_->FindNodeByKey(static_cast<std::uint32_t>(key))) fathers.Append(father);
  return fathers;
}

void QORBrpObject::SetModificationNode(int mark) {
  status_ &= ~KindMask;
  if (mark) status_ |= KindModification;
}

QORBaseUnknown_var QORBrpObject::GetAssociatedObject(int position) const {
  if (position < 1 || position > associated_.Size()) return {};
  return associated_[position];
}

void QORBrpObject::AddAssociatedObject(const QORBaseUnknown_var& object) {
  if (!object || associated_.Locate(object)) return;
  associated_.Append(object);
  for (QORBrpScope* scope : scopes_) scope->IndexNode(this);
}

void QORBrpObject::RemoveAssociatedObjects() {
  associated_.RemoveAll();
  for (QORBrpScope* scope : scopes_) scope->Refresh();
}
