#pragma once
// Where a mechanical feature keeps its update error: in its error attribute MaUpdateError, which exists
// exactly while the feature carries one. Setting an error merges the sick features of the error it
// replaces, tells the feature's notifier, marks the feature out of date and registers the error with the
// document's update-error manager.

#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfUpdateError : public QORIUpdateError {
  QOR_CLASS(QORMfUpdateError);

 public:
  QORMfUpdateError();
  ~QORMfUpdateError() override;

  void SetUpdateError(QORMfErrUpdate* error) override;
  void UnsetUpdateError() override;
  QORMfErrUpdate_var GetUpdateError() override;
  void SetFormUpdateError(QORMfErrUpdate*) override {}
  void UnsetFormUpdateError() override {}
  QORMfErrUpdate_var GetFormUpdateError() override { return {}; }
  QORUnicodeString GetFullDiagnostic(int mode) override;
  int TestExistingUpdateError() override;
  void BuildErrorRep() override {}
  void UnreferenceErrorRep() override {}

 private:
  /// Takes the sick features and diagnostic of the error the feature carries into `error`.
  void MergeWithStoredError(QORMfErrUpdate& error);
  void Store(QORMfErrUpdate& error);
  void RegisterWithDocument(QORMfErrUpdate& error);
};
