#pragma once
// The update error that a feature carries: set by the build that failed, read by the update engine.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORMfErrUpdate;
using QORMfErrUpdate_var = QORHandle<QORMfErrUpdate>;

class QORIUpdateError : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIUpdateError);

 public:
  virtual void SetUpdateError(QORMfErrUpdate* error) = 0;
  virtual void UnsetUpdateError() = 0;
  /// The error the feature carries, or an empty handle.
  virtual QORMfErrUpdate_var GetUpdateError() = 0;
  virtual void SetFormUpdateError(QORMfErrUpdate* error) = 0;
  virtual void UnsetFormUpdateError() = 0;
  virtual QORMfErrUpdate_var GetFormUpdateError() = 0;
  virtual QORUnicodeString GetFullDiagnostic(int mode) = 0;
  /// 1 when the feature carries an update error.
  virtual int TestExistingUpdateError() = 0;
  virtual void BuildErrorRep() = 0;
  virtual void UnreferenceErrorRep() = 0;
};
using QORIUpdateError_var = QORHandle<QORIUpdateError>;
