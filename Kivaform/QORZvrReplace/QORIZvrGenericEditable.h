#pragma once
// A feature that decides itself which of its attributes the generic edit shows, and under which names.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIZvrGenericEditable : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrGenericEditable);

 public:
  /// `editable` 0 when the attribute `key` of `access` is not to be edited; otherwise `name` is the name to
  /// show for it.
  virtual HRESULT IsGenericEditable(const QORISpecAttrKey_var& key, const QORISpecAttrAccess_var& access, int& editable,
                                    QORUnicodeString& name) = 0;
};
using QORIZvrGenericEditable_var = QORHandle<QORIZvrGenericEditable>;
