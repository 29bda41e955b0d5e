#pragma once
// How a feature takes a new element in place of the one that it designates under a role (the name of the
// attribute or input that holds it).

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIReplace : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIReplace);

 public:
  /// `validity` comes preset to 1 and is set to 0 when `newElement` may not take the place of `oldElement`
  /// under `role`; `message` may then tell why.
  virtual HRESULT IsElementValidForReplace(const QORUnicodeString& role, const QORBaseUnknown_var& newElement,
                                           QORUnicodeString& message, int& validity,
                                           const QORBaseUnknown_var& oldElement) = 0;
  /// Re-points `role` from `oldElement` to `newElement` (empty: the role then designates nothing).
  virtual HRESULT Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                          const QORBaseUnknown_var& oldElement) = 0;
};
using QORIReplace_var = QORHandle<QORIReplace>;
