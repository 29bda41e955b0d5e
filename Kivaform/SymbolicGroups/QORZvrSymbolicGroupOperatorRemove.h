#pragma once
// The remove action of the symbolic-group operator: it deletes child groups of a group or the set, moving
// their targets up to a group owner, and takes targets out of a group.

#include "Host/Modeler/Groups/QORIZviSymbolicGroupOperator.h"
#include "Host/Runtime/QORBreadcrumb.h"

class QORZvrSymbolicGroupOperatorRemove {
 public:
  /// `kind`: 1 for a set operand, 3 for a group.
  explicit QORZvrSymbolicGroupOperatorRemove(int kind) : kind_(kind) {}

  HRESULT SetOperand(const QORBaseUnknown_var& operand);
  HRESULT SetChildGroupsOperand(const QORListValQORIZviSymbolicGroup_var& groups);
  HRESULT SetChildTargetsOperand(const QORListValQORIZviSymbolicGroupTarget_var& targets);
  HRESULT Run(QORSGError_var* error);
  HRESULT GetModifiedElements(QORListValQORIZviSymbolicGroupModelElement_var& elements) const;

 private:
  using ModifiedList = QORListValQORIZviSymbolicGroupModelElement_var;
  using Groups = QORListValQORIZviSymbolicGroup_var;
  using Targets = QORListValQORIZviSymbolicGroupTarget_var;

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

  int kind_;
  QORBaseUnknown_var operand_;
  QORListValQORIZviSymbolicGroup_var childGroups_;
  QORListValQORIZviSymbolicGroupTarget_var childTargets_;
  QORListValQORIZviSymbolicGroupModelElement_var modified_;
};
