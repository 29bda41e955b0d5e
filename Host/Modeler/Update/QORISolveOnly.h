#pragma once
// A one-shot request on a part: its next update only solves its constraints.

#include "Host/Runtime/QORBaseUnknown.h"

class QORISolveOnly : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISolveOnly);

 public:
  virtual void SetSolveOnly(int value) = 0;
  virtual int IsSolveOnly() = 0;
};
using QORISolveOnly_var = QORHandle<QORISolveOnly>;
