#pragma once
// The activation of an object for edition in the interactive frame. A modification made through this
// interface (its identifier in a QORModify) tells that an object was activated or deactivated for
// edition, not that it changed; the frame's commands carry it, the model only compares identifiers.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIUIActivate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIUIActivate);
};
using QORIUIActivate_var = QORHandle<QORIUIActivate>;
