#pragma once
// An axis-system feature of a part.

#include "Host/Kernel/QORCell.h"
#include "Host/Math/QORMathAxis.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIMf3DAxisSystem : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMf3DAxisSystem);

 public:
  virtual HRESULT GetMathAxis(QORMathAxis& axis) = 0;
  /// The name the axis system gives one of its cells (an axis or a plane of it).
  virtual HRESULT GetCellName(const QORCell_var& cell, QORUnicodeString& name) = 0;
};
using QORIMf3DAxisSystem_var = QORHandle<QORIMf3DAxisSystem>;
