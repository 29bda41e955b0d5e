#pragma once
// A live shape structure: the live features it is made of.

#include "Host/Features/QORISpecObject.h"

class QORIZviLiveStructure : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviLiveStructure);

 public:
  /// The live features of the structure, in order; E_FAIL when they cannot be read.
  virtual HRESULT GetLiveFeatures(QORListValQORISpecObject_var& features) = 0;
};
using QORIZviLiveStructure_var = QORHandle<QORIZviLiveStructure>;
