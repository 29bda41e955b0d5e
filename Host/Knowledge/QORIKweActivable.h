#pragma once
// An object whose activity is a knowledge boolean: relations and other knowledge objects switched on and off.

#include "Host/Knowledge/QORKnqValue.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIKweActivable : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKweActivable);

 public:
  /// E_INVALIDARG for a value that is no boolean.
  virtual HRESULT SetActivity(const QORKnqValue& active) = 0;
  virtual HRESULT GetActivity(QORKnqValue& active) = 0;
};
using QORIKweActivable_var = QORHandle<QORIKweActivable>;
