#pragma once
// What a feature hears of the links of its own inputs: it is told after one of its input attributes was
// linked anew, to a feature or to another attribute, or unset, through the attribute itself or the feature's
// attribute access. Values that an undo writes back, that a copy takes over or that a stream reads are
// not told: they put a state back as a whole rather than change one link of it.

#include "Host/Runtime/QORBaseUnknown.h"

class QORISpecAttribute;

class QORIInputLinkListener : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIInputLinkListener);

 public:
  /// Told once the input holds its new value and the feature is out of date.
  virtual HRESULT InputLinkChanged(QORISpecAttribute* input) = 0;
};
using QORIInputLinkListener_var = QORHandle<QORIInputLinkListener>;
