#pragma once
// A father's say on the reordering of one of its children.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIZviReorderableChild : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviReorderableChild);

 public:
  /// Sets `reorderable` to 1 when the child may be reordered, 0 when not; `message` may say why not. The
  /// context is the caller's.
  virtual HRESULT IsReorderableChild(const QORBaseUnknown_var& child, const QORBaseUnknown_var& context,
                                     int& reorderable, QORUnicodeString& message) = 0;
};
using QORIZviReorderableChild_var = QORHandle<QORIZviReorderableChild>;
