#pragma once
// A geometrical element that the user does not see: it stands for a part of the result of a master feature.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIMfHiddenGeomElt : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfHiddenGeomElt);

 public:
  /// The visible feature at the end of the chain of masters; null when none.
  virtual QORISpecObject_var GetFinalMasterFeature() = 0;
};
using QORIMfHiddenGeomElt_var = QORHandle<QORIMfHiddenGeomElt>;
