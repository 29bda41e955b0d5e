#pragma once
// The key of an attribute of a feature: its name, its kind, the kind of its items, its quality.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORISpecAttrKey : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecAttrKey);

 public:
  virtual QORString GetName() = 0;
  /// The kind code (QORAttr::Kind): 25 for a list.
  virtual int GetType() = 0;
  /// For a list, the kind of its items; otherwise the kind itself.
  virtual int GetListType() = 0;
  /// 0 neutral, 1 input, 2 output.
  virtual int GetQuality() = 0;
};
using QORISpecAttrKey_var = QORHandle<QORISpecAttrKey>;
