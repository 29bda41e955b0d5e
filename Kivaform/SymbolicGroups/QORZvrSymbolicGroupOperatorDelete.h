#pragma once
// The delete action of the symbolic-group operator: it removes a group with everything below it, or the
// part's set.

#include "Host/Modeler/Groups/QORIZviSymbolicGroupOperator.h"

class QORZvrSymbolicGroupOperatorDelete {
 public:
  explicit QORZvrSymbolicGroupOperatorDelete(int kind) : kind_(kind) {}

  HRESULT SetOperand(const QORBaseUnknown_var& operand);
  HRESULT Run(QORSGError_var* error);
  HRESULT GetModifiedElements(QORListValQORIZviSymbolicGroupModelElement_var& elements) const;

 private:
  HRESULT CheckOperatorInputs() const;
  HRESULT DeleteSymbolicGroup(QORListValQORIZviSymbolicGroupModelElement_var& modified);
  HRESULT DeleteSymbolicGroupSet(QORSGError_var* error);

  int kind_;
  QORBaseUnknown_var operand_;
  QORListValQORIZviSymbolicGroupModelElement_var modified_;
};
