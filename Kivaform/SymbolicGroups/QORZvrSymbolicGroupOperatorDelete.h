#pragma once
// The delete action of the symbolic-group operator: it removes a group with everything below it, or the
// part's set.

#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorAction.h"

class QORZvrSymbolicGroupOperatorDelete : public QORZvrSymbolicGroupOperatorAction {
 public:
  explicit QORZvrSymbolicGroupOperatorDelete(int kind) : QORZvrSymbolicGroupOperatorAction(kind) {}

  using QORZvrSymbolicGroupOperatorAction::SetOperand;
  HRESULT Run(QORSGError_var* error);

 private:
  HRESULT CheckOperatorInputs() const;
  HRESULT DeleteSymbolicGroup(QORListValQORIZviSymbolicGroupModelElement_var& modified);
  HRESULT DeleteSymbolicGroupSet(QORSGError_var* error);
};
