#pragma once
// Whether a sketch is shown in the 3D view where its feature is: a sketch that the frame does not show
// keeps its representation out of date instead of being redrawn.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZvuShowManage : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvuShowManage);

 public:
  /// 1 when the object is to be shown.
  virtual int IsToBeShown(const QORBaseUnknown_var& object) = 0;
};
using QORIZvuShowManage_var = QORHandle<QORIZvuShowManage>;
