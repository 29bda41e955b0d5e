#pragma once
// The remove action of the symbolic-group operator: it deletes child groups of a group or the set, moving
// their targets up to a group owner, and takes targets out of a group.

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorAction.h"

class QORZvrSymbolicGroupOperatorRemove : public QORZvrSymbolicGroupOperatorAction {
 public:
  /// `kind`: 1 for a set operand, 3 for a group.
  explicit QORZvrSymbolicGroupOperatorRemove(int kind) : QORZvrSymbolicGroupOperatorAction(kind) {}

  using QORZvrSymbolicGroupOperatorAction::SetChildGroupsOperand;
  using QORZvrSymbolicGroupOperatorAction::SetChildTargetsOperand;
  using QORZvrSymbolicGroupOperatorAction::SetOperand;
  HRESULT Run(QORSGError_var* error);

 private:
  /// Refuses, under the step's breadcrumb, child groups that are not all direct children of the operand.
  HRESULT RefuseUnlessDirectChildren(const QORTrail& trail, QORSGError_var* error);
  HRESULT RemoveSymbolicGroupInSymbolicGroup(ModifiedList& modified, QORSGError_var* error);
  HRESULT RemoveSymbolicGroupInSymbolicGroupSet(ModifiedList& modified, QORSGError_var* error);
  HRESULT RemoveTargetsInSymbolicGroup(ModifiedList& modified, QORSGError_var* error);
  static HRESULT IsSGsAggregatedBySGOrSGSet(const QORBaseUnknown_var& owner, const Groups& groups, bool& all,
                                            Groups& outside);
  static HRESULT IsTargetsPointedBySG(const QORIZviSymbolicGroup_var& group, const Targets& targets, bool& all,
                                      Targets& missing);
  static HRESULT DefineTargetsToAddInFather(const Groups& removed, const Groups& kept, Targets& toAdd);
  static HRESULT RemoveDuplicateTargetToAddInFather(const Targets& targets, Targets& result);
  static HRESULT DeleteListOfSG(const Groups& groups, ModifiedList& modified);
};
