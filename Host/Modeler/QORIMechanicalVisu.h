#pragma once
// How a body is shown in the part's tree.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIMechanicalVisu : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalVisu);

 public:
  /// 0 when the body is shown as a body of its own.
  virtual int GetVisuStatus() = 0;
  /// Shows the body in the tree again (1) or hides it there (0).
  virtual void VisuOnOff(int shown) = 0;
};
using QORIMechanicalVisu_var = QORHandle<QORIMechanicalVisu>;
