#pragma once
// What the navigator asks of an object it is about to show: true when the object is filtered, that is
// treated by the navigator's filtering of its type.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORMetaClass.h"

class QORINavigateFilter : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORINavigateFilter);

 public:
  virtual bool IsFiltered() = 0;
};
using QORINavigateFilter_var = QORHandle<QORINavigateFilter>;
