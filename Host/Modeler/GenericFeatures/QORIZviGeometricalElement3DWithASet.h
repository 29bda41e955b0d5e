#pragma once
// A 3D geometrical element that owns a set of secondary results beside its main one (a generic feature),
// with the component it takes as input.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIZviGeometricalElement3DWithASet : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviGeometricalElement3DWithASet);

 public:
  virtual HRESULT SetInputComponent(const QORISpecObject_var& component) = 0;
  /// S_OK and null when no component is set.
  virtual HRESULT GetInputComponent(QORISpecObject_var& component) = 0;
  /// Moves the result under the element's set.
  virtual HRESULT AddSecondaryResult(const QORI3DGeometricalElement_var& result) = 0;
  virtual HRESULT RemoveSecondaryResult(const QORI3DGeometricalElement_var& result) = 0;
  /// The secondary results, in order, in the caller's list, which is emptied first.
  virtual HRESULT GetSecondaryResults(QORListValQORBaseUnknown_var& results) = 0;
  /// The element's own set of secondary results; E_FAIL when it has none.
  virtual HRESULT GetSet(QORISpecObject_var& set) = 0;
};
using QORIZviGeometricalElement3DWithASet_var = QORHandle<QORIZviGeometricalElement3DWithASet>;
