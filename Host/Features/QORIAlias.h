#pragma once
// The name under which an object is shown to people.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIAlias : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIAlias);

 public:
  virtual QORUnicodeString GetAlias() = 0;
  virtual void SetAlias(const QORUnicodeString& alias) = 0;
};
using QORIAlias_var = QORHandle<QORIAlias>;

/// The alias of an object; empty for a null object or one that has no alias.
inline QORUnicodeString AliasOf(const QORBaseUnknown_var& object) {
  const auto alias = As<QORIAlias>(object);
  return alias ? alias->GetAlias() : QORUnicodeString();
}
