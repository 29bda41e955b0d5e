#pragma once
// Whether a feature lets the element that one of its roles designates be replaced at all.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIReplacable : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIReplacable);

 public:
  /// `allowed` comes preset to 1 and is set to 0 when the element held under `role` may not be replaced.
  virtual HRESULT AllowReplace(const QORUnicodeString& role, const QORBaseUnknown_var& element, int& allowed) = 0;
};
using QORIReplacable_var = QORHandle<QORIReplacable>;
