#pragma once
// Whether a feature lets the object held by one of its attributes be replaced: an attribute whose object
// cannot be replaced is no input of a copy of the feature.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIReplacable : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIReplacable);

 public:
  /// 0 when the object held by the attribute of that name may not be replaced.
  virtual int IsReplacable(const char* attributeName, const QORBaseUnknown_var& object) = 0;
};
using QORIReplacable_var = QORHandle<QORIReplacable>;
