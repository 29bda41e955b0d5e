// Construction logs: log parts and nodes per feature, their children, keys and lookup.

#include "Host/Naming/QORBrpLog.h"

#include <algorithm>

#include "Host/Naming/QORBrpGraph.h"

QOR_REGISTER(QORBrpLog).Answers<QORIGnAssociatedObject>();

// Nodes.

QORBrpLog::~QORBrpLog() {
  // A child can outlive this log through another handle, and its parent_ is a plain pointer that
  // would dangle.
  for (auto& child : children_) child->parent_ = nullptr;
}

// Fails once the manager is destroyed or has forgotten this log, as both set manager_ to null; a
// log held by a handle can outlast either.
HRESULT QORBrpLog::GetGNIdentifier(QORGnIdentifier& identifier) {
  if (!manager_) return E_FAIL;
  identifier = QORGnIdentifier(feature_, number_);
  return S_OK;
}

QORBrpGraph* QORBrpLog::GetGraph() const { return manager_ ? manager_->GetGraph() : nullptr; }

HRESULT QORBrpLog::GetLogKey(QORString& key) const {
  key = key_;
  return S_OK;
}

HRESULT QORBrpLog::GetIndice(unsigned int& index) const {
  index = index_;
  return S_OK;
}

// Counts children by key alone, whatever their index: with children A/1, A/2 and B/1, key A gives
// 2 and SeveralChildren, key B gives 1 and OneChild.
HRESULT QORBrpLog::GetKeyInfos(const QORString& key, int& state, unsigned int& count) const {
  count = static_cast<unsigned int>(std::count_if(children_.begin(), children_.end(),
                                                  [&](const QORBrpLog_var& child) { return child->key_ == key; }));
  state = count == 0 ? NoChild : count == 1 ? OneChild : SeveralChildren;
  return S_OK;
}

HRESULT QORBrpLog::GetParentLog(QORBrpLog*& parent) const {
  parent = parent_;
  return S_OK;
}

// Finding nothing is not a failure: the result is S_OK with a null child, so callers must test the
// pointer, as CreateChildLog does.
HRESULT QORBrpLog::GetChildLog(const QORString& key, unsigned int index, QORBrpLog*& child) const {
  child = nullptr;
  for (const auto& each : children_)
    if (each->key_ == key && each->index_ == index) child = each.Get();
  return S_OK;
}

// Key and index together must be new among the children. The child takes over this log's feature,
// and the manager gives it its number.
HRESULT QORBrpLog::CreateChildLog(const QORString& key, unsigned int index, QORBrpLog*& child) {
  child = nullptr;
  QORBrpLog* existing = nullptr;
  if (!manager_ || FAILED(GetChildLog(key, index, existing)) || existing) return E_FAIL;
  child = manager_->NewLog(this, feature_, key, index);
  return child ? S_OK : E_FAIL;
}

HRESULT QORBrpLog::RemoveChildLog(const QORString& key, unsigned int index) {
  const auto at = std::find_if(children_.begin(), children_.end(), [&](const QORBrpLog_var& child) {
    return child->key_ == key && child->index_ == index;
  });
  if (at == children_.end()) return E_FAIL;
  const QORBrpLog_var removed = *at;  // kept until it is out of every table
  children_.erase(at);
  removed->parent_ = nullptr;
  if (manager_) manager_->Forget(removed.Get());
  return S_OK;
}

HRESULT QORBrpLog::GetChildrenLogs(QORListPtrQORBrpLog& logs, int directOnly) const {
  AppendDescendants(logs, directOnly != 0);
  return S_OK;
}

// Goes depth first, each log before its own children, and appends without clearing the list.
void QORBrpLog::AppendDescendants(QORListPtrQORBrpLog& logs, bool directOnly) const {
  for (const auto& child : children_) {
    logs.Append(child.Get());
    if (!directOnly) child->AppendDescendants(logs, false);
  }
}

// The manager.

QORBrpLogManager::~QORBrpLogManager() {
  for (auto& [number, log] : byNumber_) log->manager_ = nullptr;
}

HRESULT QORBrpLogManager::GetLogPart(std::uint32_t feature, QORBrpLog*& part) const {
  part = nullptr;
  if (feature == 0) return E_INVALIDARG;
  const auto at = parts_.find(feature);
  if (at != parts_.end()) part = at->second.Get();
  return S_OK;
}

HRESULT QORBrpLogManager::CreateLogPart(std::uint32_t feature, QORBrpLog*& part) {
  part = nullptr;
  if (feature == 0) return E_INVALIDARG;
  if (parts_.count(feature)) return E_FAIL;
  part = NewLog(nullptr, feature, QORString(), 1);
  return part ? S_OK : E_FAIL;
}

// Numbers are unique across the manager, so the number alone finds the log; the feature is then
// checked, and a mismatch gives null.
QORBrpLog* QORBrpLogManager::FindLog(const QORGnIdentifier& identifier) const {
  std::uint32_t feature = 0, number = 0;
  if (FAILED(identifier.GetULong32X2(feature, number))) return nullptr;
  const auto at = byNumber_.find(number);
  return at != byNumber_.end() && at->second->feature_ == feature ? at->second : nullptr;
}

std::vector<const QORBrpLog*> QORBrpLogManager::AllLogs() const {
  QORListPtrQORBrpLog below;
  std::vector<const QORBrpLog*> logs;
  for (const auto& [feature, part] : parts_) {
    logs.push_back(part.Get());
    // Without this, the descendants of the previous parts would be listed again.
    below.RemoveAll();
    part->AppendDescendants(below, false);
    for (QORBrpLog* log : below) logs.push_back(log);
  }
  return logs;
}

// Number 0 asks for the next one; a given number is used if it is not taken, and null is returned
// if it is. lastNumber_ never goes down: after 3, a given 7 makes the next one 8, and removing a
// log does not lower it.
QORBrpLog* QORBrpLogManager::NewLog(QORBrpLog* parent, std::uint32_t feature, const QORString& key, unsigned int index,
                                    std::uint32_t number) {
  if (number == 0) number = lastNumber_ + 1;
  if (byNumber_.count(number)) return nullptr;
  lastNumber_ = std::max(lastNumber_, number);
  QORBrpLog_var log(new QORBrpLog);
  log->manager_ = this;
  log->parent_ = parent;
  log->feature_ = feature;
  log->number_ = number;
  log->key_ = key;
  log->index_ = index;
  // byNumber_ holds a plain pointer; the owner is the parent's children_ or, for a log without
  // parent, parts_.
  byNumber_[number] = log.Get();
  if (parent)
    parent->children_.push_back(log);
  else
    parts_[feature] = log;
  return log.Get();
}

void QORBrpLogManager::Forget(QORBrpLog* log) {
  QORListPtrQORBrpLog gone;
  // The whole subtree is gathered first, then each log loses its scopes in the graph, its number
  // and its manager. The caller must hold a handle on the log, as RemoveChildLog does, since
  // nothing here keeps it alive.
  gone.Append(log);
  log->AppendDescendants(gone, false);
  for (QORBrpLog* each : gone) {
    QORListPtrQORBrpScope scopes;
    graph_->FindActivesScopes(QORGnIdentifier(each->feature_, each->number_), scopes);
    for (QORBrpScope* scope : scopes) graph_->DeleteScope(scope);
    byNumber_.erase(each->number_);
    each->manager_ = nullptr;
  }
}
