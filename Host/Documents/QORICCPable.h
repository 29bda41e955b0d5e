#pragma once
// Whether an object may be cut, copied or removed along with others.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORICCPable : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICCPable);

 public:
  /// Clears `allowed` (preset to 1 by the caller) when the object may not go with `elements`, and may say why
  /// in `message`.
  virtual HRESULT CanBeRemovedWith(const QORListValQORBaseUnknown_var& elements, int& allowed,
                                   QORUnicodeString& message) = 0;
};
using QORICCPable_var = QORHandle<QORICCPable>;
