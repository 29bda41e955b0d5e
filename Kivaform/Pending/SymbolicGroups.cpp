// The symbolic-group operator is not written yet: a part gives no operator.

#include "Kivaform/SymbolicGroups/QOREZvrPartAccess.h"

HRESULT QOREZvrPartAccess::CreateSymbolicGroupOperator(int, int, QORIZviSymbolicGroupOperator_var&) {
  return E_NOTIMPL;
}

HRESULT QOREZvrPartAccess::CreateSymbolicGroupOperator(int, int, QORZviSymbolicGroupOperator*& op) {
  op = nullptr;
  return E_NOTIMPL;
}
