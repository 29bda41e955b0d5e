#pragma once
// A geometry that another feature owns and drives: its master.

#include "Host/Features/QORISpecObject.h"

class QORISlaveGeometry : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISlaveGeometry);

 public:
  /// 1 for a slave.
  virtual int IsSlave() const = 0;
  /// The master of a slave; empty otherwise.
  virtual QORISpecObject_var IsSlaveTo() const = 0;
};
using QORISlaveGeometry_var = QORHandle<QORISlaveGeometry>;
