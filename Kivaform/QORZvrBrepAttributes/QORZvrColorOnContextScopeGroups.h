#pragma once
// Nodes grouped by their scope, in the order in which the scopes first appear.

#include <memory>
#include <vector>

#include "Host/Naming/QORBrpBucketTable.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextNodesAndScope.h"

class QORZvrColorOnContextScopeGroups {
 public:
  QORZvrColorOnContextScopeGroups();
  QORZvrColorOnContextScopeGroups(const QORZvrColorOnContextScopeGroups&) = delete;
  QORZvrColorOnContextScopeGroups& operator=(const QORZvrColorOnContextScopeGroups&) = delete;
  ~QORZvrColorOnContextScopeGroups();

  /// Adds each node to the group of its scope; null nodes and nodes without scope are skipped.
  HRESULT GroupNodesByScope(const QORListPtrQORBrpObject& nodes);
  /// The group at `position` (from 1); E_INVALIDARG beyond the count.
  HRESULT GetGroup(int position, QORZvrColorOnContextNodesAndScope*& group);
  int Count() const { return count_; }
  HRESULT Empty();

 private:
  std::unique_ptr<std::vector<std::unique_ptr<QORZvrColorOnContextNodesAndScope>>> groups_;
  std::unique_ptr<QORBrpBucketTable> positions_;
  int count_ = 0;
};
