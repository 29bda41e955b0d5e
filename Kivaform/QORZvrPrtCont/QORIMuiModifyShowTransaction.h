#pragma once
// The show transactions of a part container: while one is open, the part's model events keep the show
// changes of its features and send them when it closes.

#include "Host/Runtime/QORBaseUnknown.h"

/// How a show change wakes up the transaction.
using ZVuiModifyShowMode = int;

class QORIMuiModifyShowTransaction : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMuiModifyShowTransaction);

 public:
  /// A show change of a feature of the container happened.
  virtual HRESULT WakeUpOnModifyShowAttribute(ZVuiModifyShowMode mode) = 0;
};
using QORIMuiModifyShowTransaction_var = QORHandle<QORIMuiModifyShowTransaction>;
