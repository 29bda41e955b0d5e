#pragma once
// A wireframe plane feature: the plane that its definition gives.

#include "Host/Math/QORMathPlane.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIWFSPlane : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIWFSPlane);

 public:
  /// The plane of the definition; E_FAIL, with the plane untouched, when the definition gives none.
  virtual HRESULT GetPlane(QORMathPlane& plane) = 0;
  /// 1 when the definition gives a plane, 0 when it gives none (an origin or a normal missing, or a null
  /// normal): such a plane has no geometry to show or to take part in a result.
  virtual int IsDefined() = 0;
};
using QORIWFSPlane_var = QORHandle<QORIWFSPlane>;
