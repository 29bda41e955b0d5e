#pragma once
// An axis-system feature of a part.

#include "Host/Math/QORMathAxis.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIMf3DAxisSystem : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMf3DAxisSystem);

 public:
  virtual HRESULT GetMathAxis(QORMathAxis& axis) = 0;
};
using QORIMf3DAxisSystem_var = QORHandle<QORIMf3DAxisSystem>;
