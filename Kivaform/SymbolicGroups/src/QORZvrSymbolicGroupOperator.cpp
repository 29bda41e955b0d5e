// The owned symbolic-group operator, forwarding to the counted implementation.

#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperator.h"

#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorImpl.h"

QORZvrSymbolicGroupOperator::QORZvrSymbolicGroupOperator(int operation, int element, const QORIPrtPart_var& part)
    : implementation_(QORMake<QORZvrSymbolicGroupOperatorImpl>(operation, element, part)) {}

HRESULT QORZvrSymbolicGroupOperator::GetSGOperatorInput(QORZviSymbolicGroupOperatorInput*& input) {
  return implementation_ ? implementation_->GetSGOperatorInput(input) : E_FAIL;
}

HRESULT QORZvrSymbolicGroupOperator::Run(QORSGError_var* error) {
  return implementation_ ? implementation_->Run(error) : E_FAIL;
}

HRESULT QORZvrSymbolicGroupOperator::GetSGOperatorResult(QORZviSymbolicGroupOperatorResult*& result) {
  return implementation_ ? implementation_->GetSGOperatorResult(result) : E_FAIL;
}
