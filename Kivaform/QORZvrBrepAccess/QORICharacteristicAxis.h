#pragma once
// The access of the characteristic axis of a face or an edge: the operations of a B-rep access and the
// access of the element it is defined on.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORIZviUseBRepAccess.h"

class QORICharacteristicAxis : public virtual QORIBRepAccess {
  QOR_INTERFACE(QORICharacteristicAxis);

 public:
  /// The access of the face or edge the axis is defined on; empty when it has none.
  virtual QORIBRepAccess_var GetSupportingBRepAccess() = 0;
  /// The supporting access as a face; empty when it has none or it is not a face.
  virtual QORIRSur_var GetSupportingRSur() = 0;
};
using QORICharacteristicAxis_var = QORHandle<QORICharacteristicAxis>;

/// The supporting face of a characteristic sub-element, as the public interfaces give it.
class QORIZviUseCharacteristicAxis : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseCharacteristicAxis);

 public:
  /// S_OK, also when the output stays empty; E_FAIL after a caught error.
  virtual HRESULT GetSupportingFace(QORIZviUseRSur_var& face) = 0;
};
using QORIZviUseCharacteristicAxis_var = QORHandle<QORIZviUseCharacteristicAxis>;

class QORIZviUseCharacteristicExtremity : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseCharacteristicExtremity);

 public:
  virtual HRESULT GetSupportingFace(QORIZviUseRSur_var& face) = 0;
};
using QORIZviUseCharacteristicExtremity_var = QORHandle<QORIZviUseCharacteristicExtremity>;

class QORIZviUseCharacteristicPlanarSubElement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseCharacteristicPlanarSubElement);

 public:
  virtual HRESULT GetSupportingFace(QORIZviUseRSur_var& face) = 0;
};
using QORIZviUseCharacteristicPlanarSubElement_var = QORHandle<QORIZviUseCharacteristicPlanarSubElement>;
