#pragma once
// A 3D geometrical element that owns a set of secondary results beside its main one (a generic feature).

#include "Host/Modeler/QORI3DGeometricalElement.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIZviGeometricalElement3DWithASet : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviGeometricalElement3DWithASet);

 public:
  /// The secondary results, in order, appended to the caller's list.
  virtual HRESULT GetSecondaryResults(QORListValQORBaseUnknown_var& results) = 0;
};
using QORIZviGeometricalElement3DWithASet_var = QORHandle<QORIZviGeometricalElement3DWithASet>;
