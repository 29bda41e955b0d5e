#pragma once
// The show transaction of a part: a change of shown or hidden state is bracketed so that, when it closes,
// the part's graphic-modification stamp and the graphic time stamps of the root sets it touched follow.

#include "Host/Features/QORISpecObject.h"

/// 1 opens a transaction that stamps at its end, 3 one that only wakes the visualization up, 2 closes,
/// 4 closes without stamping the change as clean; any other value only collects the object's root set.
using ZVuiModifyShowMode = int;

class QORIMuiModifyShowTransaction : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMuiModifyShowTransaction);

 public:
  virtual void ModifyShowAttribute(ZVuiModifyShowMode mode, const QORISpecObject_var& object) = 0;
  /// The last mode given (4 reads as 2).
  virtual ZVuiModifyShowMode ReadShowAttribute() = 0;
};
using QORIMuiModifyShowTransaction_var = QORHandle<QORIMuiModifyShowTransaction>;
