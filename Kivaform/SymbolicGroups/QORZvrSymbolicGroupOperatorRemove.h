#pragma once
// The remove action of the symbolic-group operator: it deletes child groups of a group or the set, moving
// their targets up to a group owner, and takes targets out of a group.

#include "Host/Modeler/QORIZviSymbolicGroupOperator.h"

class QORZvrSymbolicGroupOperatorRemove {
 public:
  /// `kind`: 1 for a set operand, 3 for a group.
  explicit QORZvrSymbolicGroupOperatorRemove(int kind) : kind_(kind) {}

  HRESULT SetOperand(const QORBaseUnknown_var& operand);
  HRESULT SetChildGroupsOperand(const QORListValQORIZviSymbolicGroup_var& groups);
  HRESULT SetChildTargetsOperand(const QORListValQORIZviSymbolicGroupTarget_var& targets);
  HRESULT Run(QORSGError** error);
  HRESULT GetModifiedElements(QORListValQORIZviSymbolicGroupModelElement_var& elements) const;

 private:
  int kind_;
  QORBaseUnknown_var operand_;
  QORListValQORIZviSymbolicGroup_var childGroups_;
  QORListValQORIZviSymbolicGroupTarget_var childTargets_;
  QORListValQORIZviSymbolicGroupModelElement_var modified_;
};
