#pragma once
// A sheet-metal part: the sheet-metal application answers it on the parts it designs.

#include "Host/Runtime/QORBaseUnknown.h"

class QORITwbPart : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORITwbPart);

 public:
  /// The object that holds the part's sheet-metal design (its parameters); empty while the part has none.
  virtual HRESULT GetSheetMetalObject(QORBaseUnknown_var& object) = 0;
};
using QORITwbPart_var = QORHandle<QORITwbPart>;
