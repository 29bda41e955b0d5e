#pragma once
// How a sketch is positioned in space: the elements its origin, its first direction and its orientation
// are taken from.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORISketchPositioning : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISketchPositioning);

 public:
  /// The elements of one part of the positioning: rank 1 the origin, 2 the direction, 3 the orientation;
  /// E_FAIL for a rank that the positioning does not use.
  virtual HRESULT ListElements(int rank, QORListValQORBaseUnknown_var& elements) = 0;
};
using QORISketchPositioning_var = QORHandle<QORISketchPositioning>;
