#pragma once
// The colours that B-rep features carry for the features of a live shape.

#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORBrpObject.h"

class QORZvrColorOnBrpFtrServices {
 public:
  /// Removes the colour data from the nodes of the scope of a live-shape feature and rewrites their colour
  /// and effect priority and owner; `nodes` is a work list that the caller empties afterwards.
  static HRESULT RemoveColorOnNodeForLiveShapeFeature(QORISpecObject_var feature, QORListPtrQORBrpObject& nodes);
};
