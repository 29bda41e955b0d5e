#pragma once
// Lets other components react to the geometrical elements of the part once they are created and built.

#include "Host/Features/QORISpecObject.h"

class QORZvrBRepSelSetServices {
 public:
  static HRESULT ProcessOnGeometricalElementUpdated(const QORISpecObject_var& feature);
  /// Records the selection-set processing property on the master feature of a newly aggregated element.
  static HRESULT ProcessOnGeometricalElementCreated(const QORISpecObject_var& feature);
};
