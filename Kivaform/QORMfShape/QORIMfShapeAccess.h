#pragma once
// The shape features by which a body enters another body.

#include "Host/Features/QORISpecObject.h"

class QORIMfShapeAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfShapeAccess);

 public:
  /// Appends the boolean operation that consumes the body, when there is one; E_FAIL on an object that is
  /// no body.
  virtual HRESULT GetShapeFeatures(QORListValQORISpecObject_var& features) = 0;
};
using QORIMfShapeAccess_var = QORHandle<QORIMfShapeAccess>;
