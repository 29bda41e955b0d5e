#pragma once
// How far a part document is loaded. The host loads every document whole (mode 3: its specification, its
// geometry and its naming data); a document marked with a lighter mode (1 visualization only, 2 geometry
// without specification) reports it and loads no differently.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIMfLoadMode : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfLoadMode);

 public:
  enum Mode : int { Visualization = 1, Geometry = 2, Design = 3 };

  virtual int GetLoadMode() = 0;
  virtual void SetLoadMode(int mode) = 0;
};
using QORIMfLoadMode_var = QORHandle<QORIMfLoadMode>;
