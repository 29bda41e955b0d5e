// Nodes grouped by their scope, in the order in which the scopes first appear.

#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextScopeGroups.h"

QORZvrColorOnContextScopeGroups::QORZvrColorOnContextScopeGroups()
    : groups_(std::make_unique<std::vector<std::unique_ptr<QORZvrColorOnContextNodesAndScope>>>()),
      positions_(std::make_unique<QORBrpBucketTable>()) {}

QORZvrColorOnContextScopeGroups::~QORZvrColorOnContextScopeGroups() { Empty(); }

// Nodes that are null or have no scope are left out without an error. For nodes n1, n2 and n3 in
// scopes A, B and A, group 1 is A with n1 and n3, and group 2 is B with n2. A further call adds to
// the groups already there.
HRESULT QORZvrColorOnContextScopeGroups::GroupNodesByScope(const QORListPtrQORBrpObject& nodes) {
  if (!groups_ || !positions_) return E_FAIL;
  for (QORBrpObject* node : nodes) {
    QORBrpScope* scope = node ? node->GetScope() : nullptr;
    if (!scope) continue;
    int position = 0;
    if (positions_->Find(scope->GetKey(), position)) {
      (*groups_)[position - 1]->AddNode(node);
      continue;
    }
    // The number filed here must be the place that the push_back below gives the group, counted
    // from 1.
    positions_->Put(scope->GetKey(), ++count_);
    groups_->push_back(std::make_unique<QORZvrColorOnContextNodesAndScope>(scope));
    groups_->back()->AddNode(node);
  }
  return S_OK;
}

HRESULT QORZvrColorOnContextScopeGroups::GetGroup(int position, QORZvrColorOnContextNodesAndScope*& group) {
  // After Empty the count is 0, so every position is refused. A group handed out still belongs to
  // this object.
  if (position > count_ || position < 1 || !groups_) return E_INVALIDARG;
  group = (*groups_)[position - 1].get();
  return S_OK;
}

HRESULT QORZvrColorOnContextScopeGroups::Empty() {
  positions_.reset();
  if (groups_)
    for (const auto& group : *groups_) group->EmptyCache();
  groups_.reset();
  count_ = 0;
  return S_OK;
}
