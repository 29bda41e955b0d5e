#pragma once
// An object that describes itself on the modeler's trace for debugging.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIDump : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDump);

 public:
  /// Writes the description of the level; each kind of object says which forms its levels select.
  virtual void Dump(int level) = 0;
};
using QORIDump_var = QORHandle<QORIDump>;
