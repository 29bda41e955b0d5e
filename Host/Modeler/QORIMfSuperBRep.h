#pragma once
// Answered by a B-rep feature that may be widened into a super B-rep: the super B-rep feature it holds and
// the propagation that widens it.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIMfSuperBRepFeature.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIMfSuperBRep : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfSuperBRep);

 public:
  /// The super B-rep feature, empty when the feature is a plain B-rep.
  virtual QORIMfSuperBRepFeature_var GetSuperBRepFeature() = 0;
  /// The propagation of the super B-rep feature, empty when there is none.
  virtual QORISpecObject_var GetPropagation() = 0;
};
using QORIMfSuperBRep_var = QORHandle<QORIMfSuperBRep>;
