#pragma once
// The update errors that the features of a document have stored, kept by the document.

#include "Host/Modeler/Errors/QORMfErrUpdate.h"

class QORIZvrUpdateErrorManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrUpdateErrorManager);

 public:
  /// Adds the error unless it is listed already; S_OK.
  virtual HRESULT AddUpdateError(QORMfErrUpdate* error) = 0;
  /// S_OK when the error was listed, E_FAIL otherwise.
  virtual HRESULT RemoveUpdateError(QORMfErrUpdate* error) = 0;
  /// Lets go of every listed error; S_OK.
  virtual HRESULT DeleteUpdateErrors() = 0;
};
using QORIZvrUpdateErrorManager_var = QORHandle<QORIZvrUpdateErrorManager>;
