#pragma once
// The other kinds under which an element may be selected.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIAlternateSelection : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIAlternateSelection);

 public:
  /// The names of the alternate kinds.
  virtual QORList<QORUnicodeString> GetAlternateSelectionNames() = 0;
  /// The objects of the alternate kinds.
  virtual QORListValQORBaseUnknown_var GetAlternateSelectionObjects() = 0;
  virtual void SetAlternateSelection() = 0;
};
using QORIAlternateSelection_var = QORHandle<QORIAlternateSelection>;
