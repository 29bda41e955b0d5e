#pragma once
// The rename action of the symbolic-group operator: a group gets a new name, or a reference a new path.

#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorAction.h"

class QORZvrSymbolicGroupOperatorRename : public QORZvrSymbolicGroupOperatorAction {
 public:
  explicit QORZvrSymbolicGroupOperatorRename(int kind) : QORZvrSymbolicGroupOperatorAction(kind) {}

  using QORZvrSymbolicGroupOperatorAction::SetName;
  using QORZvrSymbolicGroupOperatorAction::SetOperand;
  using QORZvrSymbolicGroupOperatorAction::SetPathName;
  /// S_FALSE when the new value is the current one.
  HRESULT Run(QORSGError_var* error);

 private:
  HRESULT CheckOperatorInputs() const;
  HRESULT RenameSymbolicGroup(QORSGError_var* error);
  HRESULT RenameReference(QORSGError_var* error);
};
