// The create action: making the set, a group under its father, or a reference.

#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorCreate.h"

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Groups/QORIZviPartAccess.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/SymbolicGroups/QOREZvrSymbolicGroupFeatureConfig.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorAdd.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupServices.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupAttributes.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupErrorSlot.h"

using namespace SGAttributes;

namespace {

HRESULT StoreConfiguration(const QORISpecObject_var& feature, std::int32_t modification) {
  const auto config = As<QORIZvrSymbolicGroupFeatureConfig>(feature);
  if (!config) return E_FAIL;
  return config->StoreSoftwareConfig(QOREZvrSymbolicGroupFeatureConfig::NewConfiguration(modification).Get());
}

void RemoveAgain(const QORISpecObject_var& feature) {
  if (const LifeCycleObject_var life = As<LifeCycleObject>(feature)) life->remove(0);
}

}  // namespace

HRESULT QORZvrSymbolicGroupOperatorCreate::SetFather(const QORBaseUnknown_var& father) {
  if (fatherSet_) return E_FAIL;
  father_ = father;
  fatherSet_ = true;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorCreate::GetCreatedElement(QORIZviSymbolicGroupModelElement_var& element) const {
  element = created_;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorCreate::CheckOperatorInputs() const {
  if (!container_) return E_FAIL;
  switch (kind_) {
    case SGElement::Set:
      return S_OK;
    case SGElement::Reference:
      if (path_.Size() == 0) return E_FAIL;
      for (const QORUnicodeString& name : path_)
        if (name.IsEmpty()) return E_FAIL;
      return S_OK;
    case SGElement::Group:
      return name_.IsEmpty() ? E_FAIL : S_OK;
    default:
      return E_FAIL;
  }
}

HRESULT QORZvrSymbolicGroupOperatorCreate::Run(QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorCreate::Run"};
  if (FAILED(CheckOperatorInputs())) return trail.Fail(1001, E_INVALIDARG);
  QORISpecObject_var created;
  HRESULT status = E_FAIL;
  if (kind_ == SGElement::Set) status = CreateAndAggregateSymbolicGroupSet(created, error);
  if (kind_ == SGElement::Group) status = CreateAndAggregateSymbolicGroup(created, error);
  if (kind_ == SGElement::Reference) status = CreateReference(created, error);
  if (FAILED(status)) {
    RemoveAgain(created);
    modified_.RemoveAll();
    SGErrorSlot::Report<QORSGInternalError>(error, SGErrorKind::CreateFailed);
    return trail.Fail(1002);
  }
  created_ = As<QORIZviSymbolicGroupModelElement>(created);
  if (!created_) return trail.Fail(1003);
  modified_.RemoveDuplicates();
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorCreate::CreateAndAggregateSymbolicGroupSet(QORISpecObject_var& created,
                                                                              QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorCreate::CreateAndAggregateSymbolicGroupSet"};
  const QORISpecObject_var part = PartOfContainer(container_);
  const QORIZviPartAccess_var access = As<QORIZviPartAccess>(part);
  QORIZviSymbolicGroupSet_var existing;
  const HRESULT found = access ? access->GetSymbolicGroupSet(existing) : E_FAIL;
  if (FAILED(found)) return trail.Fail(1001);
  if (found == S_OK) {
    SGErrorSlot::Report<QORSGCreationError>(error, SGErrorKind::SetExists, QORUnicodeString("SymbolicGroupSet"));
    return trail.Fail(1002);
  }
  if (FAILED(QORZvrSymbolicGroupServices::InstanciateSGFeature(
          container_, "SymbolicGroupSet", QORZvrSymbolicGroupServices::kCatalog, "", created, 1)) ||
      !As<QORIZviSymbolicGroupSet>(created))
    return trail.Fail(1003);
  if (FAILED(StoreConfiguration(created, QOREZvrSymbolicGroupFeatureConfig::kSetModification))) return trail.Fail(1004);
  const QORIDescendants_var descendants = As<QORIDescendants>(part);
  if (!descendants || FAILED(descendants->Append(created))) return trail.Fail(1005);
  ConnectReferenceAtCreationOfSGSet(part);
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorCreate::ConnectReferenceAtCreationOfSGSet(const QORISpecObject_var& part) {
  // References made before the set listen on nothing yet: they are found through the container's members.
  const QORIContainer_var container = part ? part->GetFeatContainer() : QORIContainer_var();
  if (!container) return E_FAIL;
  for (const QORBaseUnknown_var& reference : container->ListMembers(QORIZviSymbolicGroupReference::InterfaceName()))
    QORZvrSymbolicGroupServices::ConnectReferenceToRightInputs(reference);
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorCreate::CreateAndAggregateSymbolicGroup(QORISpecObject_var& created,
                                                                           QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorCreate::CreateAndAggregateSymbolicGroup"};
  QORBaseUnknown_var father = father_;
  if (!father) {
    const QORIZviPartAccess_var access = As<QORIZviPartAccess>(PartOfContainer(container_));
    QORIZviSymbolicGroupSet_var set;
    if (!access || access->GetSymbolicGroupSet(set) != S_OK) return trail.Fail(1001);
    father = set;
  }
  const int addKind = As<QORIZviSymbolicGroupSet>(father) ? SGElement::Set
                      : As<QORIZviSymbolicGroup>(father)  ? SGElement::Group
                                                          : 0;
  if (addKind == 0) return trail.Fail(1002);
  if (FAILED(QORZvrSymbolicGroupServices::InstanciateSGFeature(container_, "SymbolicGroup",
                                                               QORZvrSymbolicGroupServices::kCatalog, "", created, 0)))
    return trail.Fail(1003);
  const QORISpecAttrAccess_var access = Access(created);
  if (!As<QORIZviSymbolicGroup>(created) || !access) return trail.Fail(1004);
  if (FAILED(access->SetString(Keys::GetKeySymbolicGroup_Name(access), name_))) return trail.Fail(1005);
  if (FAILED(StoreConfiguration(created, QOREZvrSymbolicGroupFeatureConfig::kGroupModification)))
    return trail.Fail(1006);
  QORZvrSymbolicGroupOperatorAdd add(addKind);
  add.SetOperand(father);
  QORListValQORIZviSymbolicGroup_var children;
  children.Append(As<QORIZviSymbolicGroup>(created));
  add.SetChildGroupsOperand(children);
  if (FAILED(add.Run(error))) return trail.Fail(1007);
  add.GetModifiedElements(modified_);
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorCreate::CreateReference(QORISpecObject_var& created, QORSGError_var* error) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorCreate::CreateReference"};
  if (FAILED(QORZvrSymbolicGroupServices::InstanciateSGFeature(container_, "SymbolicGroupReference",
                                                               QORZvrSymbolicGroupServices::kCatalog, "", created, 0)))
    return trail.Fail(1001);
  const QORISpecAttrAccess_var access = Access(created);
  if (!As<QORIZviSymbolicGroupReference>(created) || !access) return trail.Fail(1002);
  const QORISpecAttrKey_var pathKey = Keys::GetKeySymbolicGroupReference_ReferencedPathName(access);
  for (const QORUnicodeString& name : path_)
    if (name.IsEmpty() || FAILED(access->SetString(pathKey, name))) return trail.Fail(1003);
  if (FAILED(QORZvrSymbolicGroupServices::ConnectReferenceToRightInputs(created))) return trail.Fail(1004);
  SGErrorSlot::Inform<QORSGCreationError>(error, SGErrorKind::ReferenceCreated,
                                          QORUnicodeString("SymbolicGroupReference"));
  return S_OK;
}
