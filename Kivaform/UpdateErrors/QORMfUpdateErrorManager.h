#pragma once
// The list of the update errors that features of a part document have stored, so that the document can
// let go of them all at once.
//
// Features hold their errors by counted reference, as the manager does: deleting the errors here ends the
// manager's hold on them, and an error that a feature still carries lives on with it.

#include <memory>

#include "Kivaform/UpdateErrors/QORIZvrUpdateErrorManager.h"

class QORMfUpdateErrorManager : public QORIZvrUpdateErrorManager {
  QOR_CLASS(QORMfUpdateErrorManager);

 public:
  QORMfUpdateErrorManager();
  ~QORMfUpdateErrorManager() override;

  HRESULT AddUpdateError(QORMfErrUpdate* error) override;
  HRESULT RemoveUpdateError(QORMfErrUpdate* error) override;
  HRESULT DeleteUpdateErrors() override;

 private:
  std::unique_ptr<QORList<QORMfErrUpdate_var>> errors_;
};
