#pragma once
// A feature that has a journaling name: the name under which persistent references write it, which may
// differ from its own name.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIJournalingSpec : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIJournalingSpec);

 public:
  /// The name, written to `name`; E_FAIL, `name` untouched, when it cannot be made.
  virtual HRESULT GetJournalingName(QORUnicodeString& name) = 0;
  /// The same, empty when it cannot be made.
  QORUnicodeString GetJournalingName() {
    QORUnicodeString name;
    GetJournalingName(name);
    return name;
  }
};
using QORIJournalingSpec_var = QORHandle<QORIJournalingSpec>;
