// The symbolic-group operator: checking its input, running the action asked, and redrawing the changed elements.

#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorImpl.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Groups/QORIZviPartAccess.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIRedrawEvent.h"
#include "Kivaform/MF0STARTUP/QORZvrGlobalDispatcher.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorAdd.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorCreate.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorDelete.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorInput.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorRemove.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorRename.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorResult.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupWarnings.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupErrorSlot.h"

QOR_REGISTER(QORZvrSymbolicGroupOperatorImpl)
    .Kind(1)
    .LateType("QORNull")
    .Base("QORBaseUnknown")
    .Component("Kivaform")
    .Answers<QORIZviSymbolicGroupOperator>();

namespace {

using ModifiedList = QORListValQORIZviSymbolicGroupModelElement_var;

template <class Action>
void GiveChildren(Action& action, const QORZvrSymbolicGroupOperatorInput& input, int mode) {
  if (input.GetChildGroupsMode() == mode) action.SetChildGroupsOperand(input.GetChildGroups());
  if (input.GetChildTargetsMode() == mode) action.SetChildTargetsOperand(input.GetChildTargets());
}

}  // namespace

QORZvrSymbolicGroupOperatorImpl::QORZvrSymbolicGroupOperatorImpl(int operation, int element,
                                                                 const QORIPrtPart_var& part)
    : operation_(operation),
      element_(element),
      part_(part),
      input_(std::make_unique<QORZvrSymbolicGroupOperatorInput>(this)),
      result_(std::make_unique<QORZvrSymbolicGroupOperatorResult>(this)) {}

QORZvrSymbolicGroupOperatorImpl::~QORZvrSymbolicGroupOperatorImpl() = default;

HRESULT QORZvrSymbolicGroupOperatorImpl::GetSGOperatorInput(QORZviSymbolicGroupOperatorInput*& input) {
  input = input_.get();
  return input ? S_OK : E_FAIL;
}

HRESULT QORZvrSymbolicGroupOperatorImpl::GetSGOperatorResult(QORZviSymbolicGroupOperatorResult*& result) {
  result = result_.get();
  return result ? S_OK : E_FAIL;
}

HRESULT QORZvrSymbolicGroupOperatorImpl::CheckOperatorInputs() const {
  if (!input_ || !result_ || operation_ == 0 || element_ == 0) return E_FAIL;
  const QORZvrSymbolicGroupOperatorInput& input = *input_;
  const QORBaseUnknown_var operand = input.GetOperand();
  const bool ok = [&] {
    switch (operation_) {
      case SGOperation::Creation:
        if (element_ == SGElement::Group) return !input.GetName().IsEmpty();
        if (element_ == SGElement::Reference) return input.GetPathName().Size() > 0;
        return true;
      case SGOperation::Modification:
        if (element_ == SGElement::Set)
          return As<QORIZviSymbolicGroupSet>(operand) && input.GetChildGroups().Size() > 0 &&
                 input.GetChildGroupsMode() != SGChildMode::None;
        if (element_ == SGElement::Group)
          return As<QORIZviSymbolicGroup>(operand) &&
                 (input.GetChildGroups().Size() > 0 || input.GetChildTargets().Size() > 0 || input.GetOwner() ||
                  !input.GetName().IsEmpty());
        if (element_ == SGElement::Reference)
          return As<QORIZviSymbolicGroupReference>(operand) && input.GetPathName().Size() > 0;
        return true;
      case SGOperation::Deletion:
        if (element_ == SGElement::Set) return static_cast<bool>(As<QORIZviSymbolicGroupSet>(operand));
        if (element_ == SGElement::Group) return static_cast<bool>(As<QORIZviSymbolicGroup>(operand));
        return false;
      default:
        return true;
    }
  }();
  return ok ? S_OK : E_FAIL;
}

HRESULT QORZvrSymbolicGroupOperatorImpl::Run(QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorImpl::Run"};
  if (!result_) return trail.Fail(1001);
  if (FAILED(CheckOperatorInputs())) return trail.Fail(1002, E_INVALIDARG);
  ModifiedList modified;
  HRESULT status = E_FAIL;
  if (operation_ == SGOperation::Creation) {
    QORIZviSymbolicGroupModelElement_var created;
    status = RunCreation(created, modified, error);
    if (SUCCEEDED(status) && (!created || FAILED(result_->SetCreatedElement(created)))) status = E_FAIL;
  } else if (operation_ == SGOperation::Modification) {
    status = RunModification(modified, error);
  } else if (operation_ == SGOperation::Deletion) {
    status = RunDelete(modified, error);
  }
  if (FAILED(status)) return trail.Fail(1003);
  if (warnSet_ && FAILED(WarnReferencesForSGSetModification())) return trail.Fail(1004);
  if (modified.Size() == 0) return S_OK;
  RedrawModifiedElements(modified);
  result_->SetModifiedElements(modified);
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorImpl::RunCreation(QORIZviSymbolicGroupModelElement_var& created,
                                                     ModifiedList& modified, QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorImpl::RunCreation"};
  const QORISpecObject_var part = As<QORISpecObject>(part_);
  const QORIContainer_var container = part ? part->GetFeatContainer() : QORIContainer_var();
  if (!As<QORIPrtContainer>(container)) return trail.Fail(1001);
  QORZvrSymbolicGroupOperatorCreate create(element_, container);
  create.SetFather(input_->GetOwner());
  if (element_ == SGElement::Reference) create.SetPathName(input_->GetPathName());
  if (element_ == SGElement::Group) create.SetName(input_->GetName());
  if (FAILED(create.Run(error)) || FAILED(create.GetCreatedElement(created)) || !created) return trail.Fail(1002);
  create.GetModifiedElements(modified);
  if (element_ == SGElement::Reference) return S_OK;
  warnSet_ = true;
  if (input_->GetChildGroupsMode() != SGChildMode::Add && input_->GetChildTargetsMode() != SGChildMode::Add)
    return S_OK;
  QORZvrSymbolicGroupOperatorAdd add(element_);
  add.SetOperand(created);
  GiveChildren(add, *input_, SGChildMode::Add);
  if (FAILED(add.Run(error))) return trail.Fail(1003);
  modified.RemoveAll();
  add.GetModifiedElements(modified);
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorImpl::RunModification(ModifiedList& modified, QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorImpl::RunModification"};
  HRESULT status = E_FAIL;
  if (element_ == SGElement::Set)
    status = RunModificationOnSGSet(modified, error);
  else if (element_ == SGElement::Group)
    status = RunModificationOnSG(modified, error);
  else if (element_ == SGElement::Reference)
    status = RunModificationOnReference(modified, error);
  if (FAILED(status) || modified.Size() == 0) return trail.Fail(1001);
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorImpl::RunModificationOnSGSet(ModifiedList& modified, QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorImpl::RunModificationOnSGSet"};
  const QORBaseUnknown_var set = input_->GetOperand();
  if (!As<QORIZviSymbolicGroupSet>(set) || input_->GetChildGroups().Size() == 0) return trail.Fail(1001);
  HRESULT status = E_FAIL;
  if (input_->GetChildGroupsMode() == SGChildMode::Add) {
    QORZvrSymbolicGroupOperatorAdd add(SGElement::Set);
    add.SetOperand(set);
    add.SetChildGroupsOperand(input_->GetChildGroups());
    status = add.Run(error);
    if (SUCCEEDED(status)) add.GetModifiedElements(modified);
  } else if (input_->GetChildGroupsMode() == SGChildMode::Remove) {
    QORZvrSymbolicGroupOperatorRemove remove(SGElement::Set);
    remove.SetOperand(set);
    remove.SetChildGroupsOperand(input_->GetChildGroups());
    status = remove.Run(error);
    if (SUCCEEDED(status)) remove.GetModifiedElements(modified);
  }
  if (FAILED(status)) return trail.Fail(1002);
  if (modified.Size() > 0) warnSet_ = true;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorImpl::RunModificationOnSG(ModifiedList& modified, QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorImpl::RunModificationOnSG"};
  const QORBaseUnknown_var group = input_->GetOperand();
  if (!As<QORIZviSymbolicGroup>(group)) return trail.Fail(1001);
  const auto fail = [&](int code) {
    modified.RemoveAll();
    return trail.Fail(code);
  };
  const auto append = [&](const auto& action) {
    ModifiedList step;
    action.GetModifiedElements(step);
    modified.Append(step);
    warnSet_ = true;
    return step.Size();
  };
  if (input_->GetOwner()) {
    ModifiedList step;
    if (FAILED(RunChangeFatherOfSG(step, error))) return fail(1002);
    modified.Append(step);
    warnSet_ = true;
  }
  if (input_->GetChildGroupsMode() == SGChildMode::Add || input_->GetChildTargetsMode() == SGChildMode::Add) {
    QORZvrSymbolicGroupOperatorAdd add(SGElement::Group);
    add.SetOperand(group);
    GiveChildren(add, *input_, SGChildMode::Add);
    if (FAILED(add.Run(error)) || append(add) == 0) return fail(1003);
  }
  if (input_->GetChildGroupsMode() == SGChildMode::Remove || input_->GetChildTargetsMode() == SGChildMode::Remove) {
    QORZvrSymbolicGroupOperatorRemove remove(SGElement::Group);
    remove.SetOperand(group);
    GiveChildren(remove, *input_, SGChildMode::Remove);
    if (FAILED(remove.Run(error)) || append(remove) == 0) return fail(1004);
  }
  if (!input_->GetName().IsEmpty()) {
    QORZvrSymbolicGroupOperatorRename rename(SGElement::Group);
    rename.SetOperand(group);
    rename.SetName(input_->GetName());
    if (FAILED(rename.Run(error))) return fail(1005);
    append(rename);
  }
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorImpl::RunChangeFatherOfSG(ModifiedList& modified, QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorImpl::RunChangeFatherOfSG"};
  const QORIZviSymbolicGroup_var group = As<QORIZviSymbolicGroup>(input_->GetOperand());
  const QORBaseUnknown_var owner = input_->GetOwner();
  const int kind = As<QORIZviSymbolicGroup>(owner)      ? SGElement::Group
                   : As<QORIZviSymbolicGroupSet>(owner) ? SGElement::Set
                                                        : 0;
  HRESULT status = E_FAIL;
  if (group && kind != 0) {
    QORZvrSymbolicGroupOperatorAdd add(kind);
    add.SetOperand(owner);
    QORListValQORIZviSymbolicGroup_var moved;
    moved.Append(group);
    add.SetChildGroupsOperand(moved);
    status = add.Run(error);
    if (SUCCEEDED(status)) add.GetModifiedElements(modified);
  }
  if (FAILED(status) || modified.Size() == 0) {
    modified.RemoveAll();
    SGErrorSlot::Report<QORSGInternalError>(error, SGErrorKind::AddFailed);
    return trail.Fail(1001);
  }
  // The moved group's former father is not known here, so the list holds what the add reported only.
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorImpl::RunModificationOnReference(ModifiedList& modified, QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorImpl::RunModificationOnReference"};
  if (!input_->GetOperand() || input_->GetPathName().Size() == 0) return trail.Fail(1001);
  QORZvrSymbolicGroupOperatorRename rename(SGElement::Reference);
  rename.SetOperand(input_->GetOperand());
  rename.SetPathName(input_->GetPathName());
  if (FAILED(rename.Run(error))) return trail.Fail(1002);
  ModifiedList step;
  rename.GetModifiedElements(step);
  modified.Append(step);
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorImpl::RunDelete(ModifiedList& modified, QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorImpl::RunDelete"};
  if (!input_->GetOperand()) return trail.Fail(1001);
  QORZvrSymbolicGroupOperatorDelete remove(element_);
  remove.SetOperand(input_->GetOperand());
  if (FAILED(remove.Run(error))) return trail.Fail(1002);
  remove.GetModifiedElements(modified);
  if (element_ == SGElement::Group) warnSet_ = true;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorImpl::WarnReferencesForSGSetModification() {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorImpl::WarnReferencesForSGSetModification"};
  const QORIZviPartAccess_var access = As<QORIZviPartAccess>(part_);
  QORIZviSymbolicGroupSet_var set;
  if (!access) return trail.Fail(1001);
  const HRESULT found = access->GetSymbolicGroupSet(set);
  if (FAILED(found)) return trail.Fail(1002);
  if (found == S_FALSE) return S_FALSE;
  const QORIZviGlobalDispatcher_var dispatcher = As<QORIZviGlobalDispatcher>(set);
  if (!dispatcher) return trail.Fail(1003);
  QORZvrWarning warning(SGWarning::SetStructureChanged, dispatcher);
  if (FAILED(QORZvrGlobalDispatcher::WarnListenersFromSpecifiedWarning(&warning))) return trail.Fail(1004);
  return S_OK;
}

void QORZvrSymbolicGroupOperatorImpl::RedrawModifiedElements(const ModifiedList& modified) {
  for (const QORIZviSymbolicGroupModelElement_var& element : modified)
    if (const QORIRedrawEvent_var redraw = As<QORIRedrawEvent>(element)) redraw->Redraw();
}
