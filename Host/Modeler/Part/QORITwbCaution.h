#pragma once
// Sheet-metal parts are told before a feature is put into them.

#include "Host/Features/QORISpecObject.h"

class QORITwbCaution : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORITwbCaution);

 public:
  /// `feature` is about to be inserted at `destination`.
  virtual HRESULT BeforeInsertion(const QORISpecObject_var& destination, const QORISpecObject_var& feature) = 0;
};
using QORITwbCaution_var = QORHandle<QORITwbCaution>;
