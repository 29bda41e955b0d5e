#pragma once
// The body that holds a solid.

#include "Host/Features/QORISpecObject.h"

class QORIMfSolidBodyAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfSolidBodyAccess);

 public:
  /// Sets the body and answers S_OK; E_FAIL, with the output untouched, when no body holds the solid.
  virtual HRESULT GetSolidBody(QORISpecObject_var& body) = 0;
};
using QORIMfSolidBodyAccess_var = QORHandle<QORIMfSolidBodyAccess>;
