// Adding and removing groups and targets is not written yet: the actions refuse to run.

#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorAdd.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorRemove.h"

HRESULT QORZvrSymbolicGroupOperatorAdd::Run(QORSGError**) { return E_NOTIMPL; }

HRESULT QORZvrSymbolicGroupOperatorRemove::Run(QORSGError**) { return E_NOTIMPL; }
