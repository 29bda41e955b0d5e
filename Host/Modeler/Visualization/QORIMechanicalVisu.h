#pragma once
// How a body, a set or a geometrical element is shown: whether it is shown at all, and whether a boolean
// operation consumes it, so that the tree shows it under that operation.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIMechanicalVisu : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalVisu);

 public:
  /// Shows the object (1) or hides it (0), through its show property; E_FAIL when its graphic properties
  /// refuse it.
  virtual HRESULT VisuOnOff(int shown) = 0;
  /// 0 when a boolean operation of a part consumes the object (an operated body), 1 otherwise.
  virtual int GetVisuStatus() = 0;
  /// 0 when the object is shown, 1 when it is hidden: its show property, unlike the status above.
  virtual int GetShowStatus() = 0;
};
using QORIMechanicalVisu_var = QORHandle<QORIMechanicalVisu>;
