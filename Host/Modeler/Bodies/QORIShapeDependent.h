#pragma once
// The element that shape features built on a feature depend on.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIShapeDependent : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIShapeDependent);

 public:
  /// The element depended on; E_FAIL when there is none in the feature's own container.
  virtual HRESULT GetReferenceShape(QORBaseUnknown_var& reference) = 0;
};
using QORIShapeDependent_var = QORHandle<QORIShapeDependent>;
