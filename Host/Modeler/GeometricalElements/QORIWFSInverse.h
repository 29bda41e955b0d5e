#pragma once
// An inverse feature: it stands for an element with its orientation turned over, between the element and
// the features that use it.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIWFSInverse : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIWFSInverse);

 public:
  /// The element that the feature inverts; S_OK, or E_FAIL with `input` empty when it has none.
  virtual HRESULT GetInput(QORBaseUnknown_var& input) = 0;
};
using QORIWFSInverse_var = QORHandle<QORIWFSInverse>;
