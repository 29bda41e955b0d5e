// The input of a symbolic-group operator and its setters.

#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorInput.h"

#include "Host/Runtime/QORBreadcrumb.h"

namespace {
constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorInput::Set"};
}  // namespace

HRESULT QORZvrSymbolicGroupOperatorInput::SetOperand(const QORBaseUnknown_var& operand) {
  if (!operand || operand_) return trail.Fail(1001);
  operand_ = operand;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorInput::SetOwner(const QORBaseUnknown_var& owner) {
  if (!owner || owner_) return trail.Fail(1002);
  owner_ = owner;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorInput::SetName(const QORUnicodeString& name) {
  if (name.IsEmpty() || !name_.IsEmpty()) return trail.Fail(1003);
  name_ = name;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorInput::SetPathName(const QORListValQORUnicodeString& path) {
  if (path.Size() == 0 || path_.Size() > 0) return trail.Fail(1004);
  path_ = path;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorInput::SetChildGroupsOperand(const QORListValQORIZviSymbolicGroup_var& groups,
                                                                int mode) {
  if (groups.Size() == 0 || mode == 0 || childGroupsMode_ != 0 || childGroups_.Size() > 0) return trail.Fail(1005);
  childGroups_ = groups;
  childGroupsMode_ = mode;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorInput::SetChildTargetsOperand(
    const QORListValQORIZviSymbolicGroupTarget_var& targets, int mode) {
  if (targets.Size() == 0 || mode == 0 || childTargetsMode_ != 0 || childTargets_.Size() > 0) return trail.Fail(1006);
  childTargets_ = targets;
  childTargetsMode_ = mode;
  return S_OK;
}
