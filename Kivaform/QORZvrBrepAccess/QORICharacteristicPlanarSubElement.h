#pragma once
// The access of a characteristic planar sub-element of a face: the operations of a B-rep access and
// the access of the element it is defined on.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"

class QORICharacteristicPlanarSubElement : public virtual QORIBRepAccess {
  QOR_INTERFACE(QORICharacteristicPlanarSubElement);

 public:
  /// The access of the face or edge the sub-element is defined on; empty when it has none.
  virtual QORIBRepAccess_var GetSupportingBRepAccess() = 0;
};
using QORICharacteristicPlanarSubElement_var = QORHandle<QORICharacteristicPlanarSubElement>;
