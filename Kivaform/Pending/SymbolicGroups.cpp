// Removing groups and targets is not written yet: the remove action refuses to run.

#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorRemove.h"

HRESULT QORZvrSymbolicGroupOperatorRemove::Run(QORSGError**) { return E_NOTIMPL; }
