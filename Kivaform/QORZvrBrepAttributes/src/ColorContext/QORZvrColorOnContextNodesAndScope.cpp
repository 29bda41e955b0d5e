// The nodes gathered for one naming scope, with the scope and its key.

#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextNodesAndScope.h"

// The object is itself the list of its nodes and can be passed wherever such a list is expected.
// Without a scope its key is 0.
QORZvrColorOnContextNodesAndScope::QORZvrColorOnContextNodesAndScope(QORBrpScope* scope)
    : scope_(scope), key_(scope ? scope->GetKey() : 0) {}

QORZvrColorOnContextNodesAndScope::~QORZvrColorOnContextNodesAndScope() { EmptyCache(); }

HRESULT QORZvrColorOnContextNodesAndScope::AddNode(QORBrpObject* node) {
  Append(node);
  return S_OK;
}

HRESULT QORZvrColorOnContextNodesAndScope::AddNodes(const QORListPtrQORBrpObject& nodes) {
  Append(nodes);
  return S_OK;
}

// Adds to the end of the caller's list, so what that list already held stays in front.
HRESULT QORZvrColorOnContextNodesAndScope::GetNodes(QORListPtrQORBrpObject& nodes) const {
  nodes.Append(*this);
  return S_OK;
}

// Forgets the scope as well as the nodes, so the group cannot be filled again for the same scope.
HRESULT QORZvrColorOnContextNodesAndScope::EmptyCache() {
  RemoveAll();
  scope_ = nullptr;
  key_ = 0;
  return S_OK;
}
