#pragma once
// The symbolic-group operator as an object that its caller owns and deletes; it forwards to the counted
// operator that it makes at construction.

#include "Host/Modeler/Groups/QORIZviSymbolicGroupOperator.h"
#include "Host/Modeler/Part/QORIPrtPart.h"

class QORZvrSymbolicGroupOperator : public QORZviSymbolicGroupOperator {
 public:
  QORZvrSymbolicGroupOperator(int operation, int element, const QORIPrtPart_var& part);

  HRESULT GetSGOperatorInput(QORZviSymbolicGroupOperatorInput*& input) override;
  HRESULT Run(QORSGError_var* error) override;
  HRESULT GetSGOperatorResult(QORZviSymbolicGroupOperatorResult*& result) override;

 private:
  QORIZviSymbolicGroupOperator_var implementation_;
};
