#pragma once
// Reads and writes the attributes that a type declares, for every instance of it. The type names the late
// type whose QORICreateInstance makes the access object.

#include "Host/Knowledge/QORIInstance.h"

class QORIAttributeAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIAttributeAccess);

 public:
  /// Null when the attribute has no value.
  virtual QORIValue_var GetValue(QORIInstance* instance, const QORUnicodeString& name) = 0;
  virtual HRESULT SetValue(QORIInstance* instance, const QORUnicodeString& name, const QORIValue_var& value) = 0;
};
using QORIAttributeAccess_var = QORHandle<QORIAttributeAccess>;
