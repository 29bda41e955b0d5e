#pragma once
// The views of a part: named states in which an element can be designated.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIMfViewManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfViewManager);

 public:
  /// How many views the part lists.
  virtual int GetViewCount() = 0;
  /// The name of the view in which new designations are made.
  virtual HRESULT GetViewToUse(QORUnicodeString& name) = 0;
};
using QORIMfViewManager_var = QORHandle<QORIMfViewManager>;
