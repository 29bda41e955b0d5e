#pragma once
// A visitor of the objects that a knowledge walk meets, such as the children and parameters a feature
// publishes.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIVisitor : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIVisitor);

 public:
  /// Called once per object met; a negative answer ends the walk.
  virtual HRESULT Visit(const QORBaseUnknown_var& object) = 0;
};
using QORIVisitor_var = QORHandle<QORIVisitor>;
