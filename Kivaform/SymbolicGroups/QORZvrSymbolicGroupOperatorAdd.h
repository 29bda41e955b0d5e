#pragma once
// The add action of the symbolic-group operator: it puts child groups under a group or the set, and targets
// into a group. Along any chain of groups a target element is held directly by one group only, the lowest.

#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorAction.h"

class QORZvrSymbolicGroupOperatorAdd : public QORZvrSymbolicGroupOperatorAction {
 public:
  /// `kind`: 1 for a set operand, 3 for a group.
  explicit QORZvrSymbolicGroupOperatorAdd(int kind) : QORZvrSymbolicGroupOperatorAction(kind) {}

  using QORZvrSymbolicGroupOperatorAction::SetChildGroupsOperand;
  using QORZvrSymbolicGroupOperatorAction::SetChildTargetsOperand;
  using QORZvrSymbolicGroupOperatorAction::SetOperand;
  HRESULT Run(QORSGError_var* error);

 private:
  HRESULT AddSymbolicGroupInSymbolicGroup(ModifiedList& modified, QORSGError_var* error);
  HRESULT AddSymbolicGroupInSymbolicGroupSet(ModifiedList& modified, QORSGError_var* error);
  HRESULT AddTargetsInSymbolicGroup(ModifiedList& modified, QORSGError_var* error);
  static HRESULT AggregateSGUnderSGOrSGSet(const QORBaseUnknown_var& owner, const Groups& children,
                                           ModifiedList& modified);
  static Targets CheckChildrenSGBeforeAggregateTargets(const Groups& below, const Targets& targets);
  static Targets CheckAggregatingSGBeforeAggregateTargets(const QORIZviSymbolicGroup_var& group,
                                                          const Targets& targets);
  static HRESULT ModifyFatherSGsBeforeAggregateTargets(const Groups& fathers, const Targets& targets,
                                                       Targets& toStabilize, ModifiedList& modified);
  static HRESULT AggregateOrStabilizeTargetsUnderSymbolicGroup(const QORIZviSymbolicGroup_var& group,
                                                               const Targets& targets, ModifiedList& modified);
  static HRESULT StabilizeTargetsOfSG(const Groups& groups, const Targets& entries, ModifiedList& modified);
};
