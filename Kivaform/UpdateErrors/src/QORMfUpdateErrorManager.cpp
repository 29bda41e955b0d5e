// The list of update errors that features of a part document have stored, so that the document can let go of
// them all at once.

#include "Kivaform/UpdateErrors/QORMfUpdateErrorManager.h"

#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORMfUpdateErrorManager).Kind(2).Extends("QORPart", "QORShape").Answers<QORIZvrUpdateErrorManager>();

QORMfUpdateErrorManager::QORMfUpdateErrorManager() = default;
QORMfUpdateErrorManager::~QORMfUpdateErrorManager() = default;

HRESULT QORMfUpdateErrorManager::AddUpdateError(QORMfErrUpdate* error) {
  if (!errors_) errors_ = std::make_unique<QORList<QORMfErrUpdate_var>>();
  const QORMfErrUpdate_var held(error);
  if (!errors_->Locate(held)) errors_->Append(held);
  return S_OK;
}

HRESULT QORMfUpdateErrorManager::RemoveUpdateError(QORMfErrUpdate* error) {
  if (!errors_) return E_FAIL;
  return errors_->RemoveValue(QORMfErrUpdate_var(error)) ? S_OK : E_FAIL;
}

HRESULT QORMfUpdateErrorManager::DeleteUpdateErrors() {
  std::unique_ptr<QORList<QORMfErrUpdate_var>> errors = std::move(errors_);
  if (!errors) return S_OK;
  errors->RemoveDuplicates();
  // The last reference goes with the last holder: an error a feature still carries stays valid.
  for (int position = errors->Size(); position >= 1; --position) (*errors)[position] = nullptr;
  return S_OK;
}
