#pragma once
// Nodes gathered for one naming scope, with the scope and its key: what a colour computation handles per
// scope.

#include <cstdint>

#include "Host/Naming/QORBrpScope.h"

class QORZvrColorOnContextNodesAndScope : public QORListPtrQORBrpObject {
 public:
  explicit QORZvrColorOnContextNodesAndScope(QORBrpScope* scope);
  QORZvrColorOnContextNodesAndScope(const QORZvrColorOnContextNodesAndScope& other) = default;
  QORZvrColorOnContextNodesAndScope& operator=(const QORZvrColorOnContextNodesAndScope& other) = default;
  ~QORZvrColorOnContextNodesAndScope();

  HRESULT AddNode(QORBrpObject* node);
  HRESULT AddNodes(const QORListPtrQORBrpObject& nodes);
  /// Appends the held nodes to `nodes`.
  HRESULT GetNodes(QORListPtrQORBrpObject& nodes) const;
  QORBrpScope* GetScope() const { return scope_; }
  std::uint32_t GetKey() const { return key_; }
  /// Empties the list and forgets the scope.
  HRESULT EmptyCache();

 private:
  QORBrpScope* scope_ = nullptr;
  std::uint32_t key_ = 0;
};
