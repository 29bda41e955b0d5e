#pragma once
// An object that the update of a document's root feature tells, once the feature was rebuilt, so that it
// updates what it provides for that feature.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIUpdateProvider : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIUpdateProvider);

 public:
  virtual HRESULT Update(const QORBaseUnknown_var& object, const QORBaseUnknown_var& argument) = 0;
};
using QORIUpdateProvider_var = QORHandle<QORIUpdateProvider>;
