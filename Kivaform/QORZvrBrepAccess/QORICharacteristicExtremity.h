#pragma once
// The access of a characteristic extremity of an edge: the operations of a B-rep access and
// the access of the element it is defined on.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"

class QORICharacteristicExtremity : public virtual QORIBRepAccess {
  QOR_INTERFACE(QORICharacteristicExtremity);

 public:
  /// The access of the face or edge the sub-element is defined on; empty when it has none.
  virtual QORIBRepAccess_var GetSupportingBRepAccess() = 0;
};
using QORICharacteristicExtremity_var = QORHandle<QORICharacteristicExtremity>;
