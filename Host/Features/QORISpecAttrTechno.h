#pragma once
// The technological values of a feature's attributes, read as the texts that the application stores.

#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Runtime/QORString.h"

class QORISpecAttrTechno : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecAttrTechno);

 public:
  /// The text of the technological value at the index (0 for a single value); E_FAIL when it can't be read.
  virtual HRESULT GetTechnoValue(const QORISpecAttrKey_var& key, int index, QORUnicodeString& text) = 0;
};
