// The public insertion operation: its destination, placement and inputs to re-route, the insertion and
// its diagnosis.

#include "Kivaform/QORZvrServices/QOREZviInsertionOperation.h"

#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QOREZviInsertionOperation)
    .Kind(2)
    .Component("Kivaform")
    .Extends("QORZvrServices")
    .Answers<QORIZviInsertionOperation, QORIZviInsertionOperationPriv>()
    .Creatable();

void QOREZviInsertionOperation::Release() {
  insert_ = QORZvrInsertObject_var();
  inserted_ = 0;
}

QORZvrInsertObject* QOREZviInsertionOperation::Placing() const {
  return insert_ && !insert_->IsAlreadyAggregated() ? insert_.Get() : nullptr;
}

HRESULT QOREZviInsertionOperation::Begin() {
  Release();
  insert_ = QORMake<QORZvrInsertObject>();
  return S_OK;
}

HRESULT QOREZviInsertionOperation::SetObjectToInsert(const QORBaseUnknown_var& object) {
  return SetObjectsToInsert(QORListValQORBaseUnknown_var{object});
}

HRESULT QOREZviInsertionOperation::SetObjectsToInsert(const QORListValQORBaseUnknown_var& objects) {
  return insert_ ? insert_->SetObjectsToInsert(objects) : E_FAIL;
}

HRESULT QOREZviInsertionOperation::SetDestination(const QORZviDestination& destination) {
  const auto insert = Placing();
  return insert ? insert->SetDestination(destination) : E_FAIL;
}

HRESULT QOREZviInsertionOperation::ComputeDestination(QORZviDestination& destination, unsigned char create) {
  const auto insert = Placing();
  return insert ? insert->ComputeDestination(destination, create) : E_FAIL;
}

HRESULT QOREZviInsertionOperation::Insert(unsigned char setCurrent) {
  const auto insert = Placing();
  if (!insert) return E_FAIL;
  inserted_ = 1;
  return insert->Insert(1, setCurrent);
}

HRESULT QOREZviInsertionOperation::GetDiagnosis(QORListValQORUnicodeString& diagnoses) {
  if (insert_) insert_->AppendDiagnoses(diagnoses);
  return S_OK;
}

HRESULT QOREZviInsertionOperation::End() {
  if (!insert_) return S_OK;
  insert_->RenameObjects();
  HRESULT result = S_OK;
  // Objects that were given but never placed leave no links to re-route.
  if (inserted_ || insert_->IsAlreadyAggregated()) result = insert_->RerouteLinks();
  Release();
  return result;
}

void QOREZviInsertionOperation::AllowOutsideOrderedRoot() {
  if (insert_) insert_->AllowOutsideOrderedRoot();
}

void QOREZviInsertionOperation::SetInputsToReroute(const QORListValQORBaseUnknown_var& inputs) {
  if (insert_) insert_->SetInputsToReroute(inputs);
}

void QOREZviInsertionOperation::UseElementOnlyReplaceStatus() {
  if (insert_) insert_->UseElementOnlyReplaceStatus();
}

void QOREZviInsertionOperation::SetReplaceWithoutUpdate() {
  if (insert_) insert_->SetReplaceWithoutUpdate();
}
