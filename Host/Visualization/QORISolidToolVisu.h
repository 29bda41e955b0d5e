#pragma once
// The visualization of a solid body: which drawn element shows a visual property of the body.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORISolidToolVisu : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISolidToolVisu);

 public:
  /// The element that shows the property of that name; E_FAIL when none does.
  virtual HRESULT GetElementForProperty(const QORUnicodeString& property, QORBaseUnknown_var& element) = 0;
};
using QORISolidToolVisu_var = QORHandle<QORISolidToolVisu>;
