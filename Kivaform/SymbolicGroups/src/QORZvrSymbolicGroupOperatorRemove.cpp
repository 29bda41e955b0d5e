#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorRemove.h"

HRESULT QORZvrSymbolicGroupOperatorRemove::SetOperand(const QORBaseUnknown_var& operand) {
  if (!operand || operand_) return E_FAIL;
  operand_ = operand;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorRemove::SetChildGroupsOperand(const QORListValQORIZviSymbolicGroup_var& groups) {
  if (groups.Size() == 0 || childGroups_.Size() > 0) return E_FAIL;
  childGroups_ = groups;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorRemove::SetChildTargetsOperand(
    const QORListValQORIZviSymbolicGroupTarget_var& targets) {
  if (targets.Size() == 0 || childTargets_.Size() > 0) return E_FAIL;
  childTargets_ = targets;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorRemove::GetModifiedElements(
    QORListValQORIZviSymbolicGroupModelElement_var& elements) const {
  elements = modified_;
  return S_OK;
}
