#pragma once
// What a pasted feature does with the object it was pasted onto.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIMfCCP : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfCCP);

 public:
  /// The feature was pasted onto `target`.
  virtual HRESULT PastedOnto(const QORBaseUnknown_var& target) = 0;
};
using QORIMfCCP_var = QORHandle<QORIMfCCP>;
