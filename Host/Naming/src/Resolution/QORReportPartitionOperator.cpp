// The partition of a scope's nodes by the elements they stand for.

#include "Host/Naming/QORReportPartitionOperator.h"

#include <unordered_set>

#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORReportPartitionOperator).Base("QORBaseUnknown");

HRESULT QORReportPartitionOperator::Initialize(QORBrpScope* scope) {
  if (!scope) return E_INVALIDARG;
  scope_ = scope;
  return S_OK;
}

HRESULT QORReportPartitionOperator::GetSamePartitionNodes(QORBrpObject* node, QORListPtrQORBrpObject& nodes) const {
  if (!scope_ || !node) return E_FAIL;
  QORListPtrQORBrpObject partition;
  std::unordered_set<const QORBrpObject*> met{node};
  if (scope_->Holds(node)) partition.Append(node);
  // The partition grows through the elements of the nodes already in it, until no element brings a new node.
  QORListPtrQORBrpObject pending{node};
  while (!pending.IsEmpty()) {
    QORBrpObject* current = pending[pending.Size()];
    pending.RemovePosition(pending.Size());
    for (const QORBaseUnknown_var& object : current->GetAssociatedObjects()) {
      QORListPtrQORBrpObject sharing;
      scope_->FindNodesAssociatedToObject(object, sharing);
      for (QORBrpObject* other : sharing)
        if (met.insert(other).second) {
          partition.Append(other);
          pending.Append(other);
        }
    }
  }
  nodes.Append(partition);
  return S_OK;
}
