// The rename action: a new name for a group, or a new path for a reference.

#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorRename.h"

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIRedrawEvent.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupServices.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupWarnings.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupAttributes.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupErrorSlot.h"

using namespace SGAttributes;

namespace {

bool HasEmptyComponent(const QORListValQORUnicodeString& path) {
  for (const QORUnicodeString& name : path)
    if (name.IsEmpty()) return true;
  return false;
}

/// The names of the direct children of a group's parent; false when the parent is neither set nor group.
bool SiblingNames(const QORIZviSymbolicGroupModelElement_var& parent, QORListValQORUnicodeString& names) {
  const QORListValQORIZviSymbolicGroup_var children = ChildGroupsOf(parent);
  for (const QORIZviSymbolicGroup_var& child : children) {
    QORUnicodeString name;
    child->GetName(name);
    names.Append(name);
  }
  return children.Size() > 0;
}

}  // namespace

HRESULT QORZvrSymbolicGroupOperatorRename::CheckOperatorInputs() const {
  if (!operand_) return E_FAIL;
  if (kind_ == SGElement::Reference)
    return As<QORIZviSymbolicGroupReference>(operand_) && path_.Size() > 0 && !HasEmptyComponent(path_) ? S_OK : E_FAIL;
  if (kind_ == SGElement::Group) return As<QORIZviSymbolicGroup>(operand_) && !name_.IsEmpty() ? S_OK : E_FAIL;
  return E_FAIL;
}

HRESULT QORZvrSymbolicGroupOperatorRename::Run(QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorRename::Run"};
  if (FAILED(CheckOperatorInputs())) return trail.Fail(1001, E_INVALIDARG);
  modified_.RemoveAll();
  const HRESULT status = kind_ == SGElement::Group ? RenameSymbolicGroup(error) : RenameReference(error);
  if (FAILED(status)) {
    modified_.RemoveAll();
    SGErrorSlot::Report<QORSGInternalError>(error, SGErrorKind::RenameFailed);
    return trail.Fail(1002);
  }
  if (status == S_FALSE) return S_FALSE;
  modified_.RemoveDuplicates();
  if (modified_.Size() == 0) return trail.Fail(1003);
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorRename::RenameSymbolicGroup(QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorRename::RenameSymbolicGroup"};
  const QORIZviSymbolicGroup_var group = As<QORIZviSymbolicGroup>(operand_);
  const QORISpecAttrAccess_var access = Access(operand_);
  const QORIRedrawEvent_var redraw = As<QORIRedrawEvent>(operand_);
  if (!access || !redraw) return trail.Fail(1001);
  QORUnicodeString current;
  group->GetName(current);
  if (current == name_) return S_FALSE;
  QORIZviSymbolicGroupModelElement_var parent;
  if (FAILED(group->GetParentModelElement(parent))) return trail.Fail(1002);
  if (parent) {
    QORListValQORUnicodeString siblings;
    if (!SiblingNames(parent, siblings)) return trail.Fail(1003);
    if (siblings.Locate(name_)) {
      SGErrorSlot::Report<QORSGRenameError>(error, SGErrorKind::SiblingBearsName, current);
      return trail.Fail(1004);
    }
  }
  if (FAILED(access->SetString(Keys::GetKeySymbolicGroup_Name(access), name_))) return trail.Fail(1005);
  QORListValQORIZviSymbolicGroup_var renamed;
  QORZvrSymbolicGroupServices::RetrieveAllAggregatedSymbolicGroup(group, renamed);
  renamed.Append(group);
  if (FAILED(QORZvrSymbolicGroupServices::WarnReferencesPointingSGs(renamed, SGWarning::GroupRenamed)))
    return trail.Fail(1006);
  modified_.Append(As<QORIZviSymbolicGroupModelElement>(group));
  redraw->Redraw();
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorRename::RenameReference(QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorRename::RenameReference"};
  const QORISpecAttrAccess_var access = Access(operand_);
  if (!access) return trail.Fail(1001);
  const QORISpecAttrKey_var pathKey = Keys::GetKeySymbolicGroupReference_ReferencedPathName(access);
  if (access->GetListOfStrings(pathKey) == path_) return S_FALSE;
  if (FAILED(access->SetListOfStrings(pathKey, QORListValQORUnicodeString()))) return trail.Fail(1002);
  for (const QORUnicodeString& name : path_)
    if (FAILED(access->SetString(pathKey, name))) return trail.Fail(1003);
  if (FAILED(QORZvrSymbolicGroupServices::ConnectReferenceToRightInputs(operand_))) return trail.Fail(1004);
  const QORISpecObject_var feature = As<QORISpecObject>(operand_);
  SGErrorSlot::Inform<QORSGRenameError>(error, SGErrorKind::ReferenceRenamed,
                                        feature ? feature->GetName() : QORUnicodeString());
  modified_.Append(As<QORIZviSymbolicGroupModelElement>(operand_));
  return S_OK;
}
