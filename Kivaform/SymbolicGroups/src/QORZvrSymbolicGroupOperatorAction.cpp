// The operands of the symbolic-group operator's actions, each given once.

#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorAction.h"

namespace {

/// Stores the list unless it is empty or one is stored already.
template <class List>
HRESULT StoreOnce(List& field, const List& list) {
  if (list.Size() == 0 || field.Size() > 0) return E_FAIL;
  field = list;
  return S_OK;
}

}  // namespace

HRESULT QORZvrSymbolicGroupOperatorAction::GetModifiedElements(
    QORListValQORIZviSymbolicGroupModelElement_var& elements) const {
  elements = modified_;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorAction::SetOperand(const QORBaseUnknown_var& operand) {
  if (!operand || operand_) return E_FAIL;
  operand_ = operand;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorAction::SetChildGroupsOperand(const QORListValQORIZviSymbolicGroup_var& groups) {
  return StoreOnce(childGroups_, groups);
}

HRESULT QORZvrSymbolicGroupOperatorAction::SetChildTargetsOperand(
    const QORListValQORIZviSymbolicGroupTarget_var& targets) {
  return StoreOnce(childTargets_, targets);
}

HRESULT QORZvrSymbolicGroupOperatorAction::SetName(const QORUnicodeString& name) {
  if (nameSet_) return E_FAIL;
  name_ = name;
  nameSet_ = true;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorAction::SetPathName(const QORListValQORUnicodeString& path) {
  return StoreOnce(path_, path);
}
