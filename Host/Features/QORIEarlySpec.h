#pragma once
// A feature made early: created before its instantiation is complete, as a placeholder that gathers the
// components it will be made of.

#include "Host/Features/QORISpecObject.h"

class QORIEarlySpec : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIEarlySpec);

 public:
  /// The components gathered so far, in order.
  virtual QORListValQORISpecObject_var GetComponents() = 0;
};
using QORIEarlySpec_var = QORHandle<QORIEarlySpec>;
