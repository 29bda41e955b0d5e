#pragma once
// The partition of a scope's nodes by the elements they stand for: two nodes lie in one partition when they
// are associated with a common cell or domain, directly or through other nodes of the scope. The nodes of one
// partition together designate one piece of the scope's topology.

#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORReportPartitionOperator : public QORBaseUnknown {
  QOR_CLASS(QORReportPartitionOperator);

 public:
  /// Works on the scope from now on; E_INVALIDARG for a null scope.
  HRESULT Initialize(QORBrpScope* scope);
  /// Appends the nodes of the scope in the partition of the node, the node first when the scope lists it;
  /// E_FAIL without scope or node.
  HRESULT GetSamePartitionNodes(QORBrpObject* node, QORListPtrQORBrpObject& nodes) const;

 private:
  QORBrpScope* scope_ = nullptr;
};
using QORReportPartitionOperator_var = QORHandle<QORReportPartitionOperator>;
