#pragma once
// Lets other components react to the geometrical elements of the part once they are created and built: the
// processors they register are called for an element when it is ready. A property on the element's master
// feature marks an element that waits.

#include "Host/Features/QORISpecObject.h"

class QORZvrBRepSelSetServices {
 public:
  QORZvrBRepSelSetServices() = delete;

  /// Processes the element after an update when its master feature's mark asks for it. S_OK when the mark
  /// is there and waits, the processors' result when they ran, E_FAIL otherwise.
  static HRESULT ProcessOnGeometricalElementUpdated(const QORISpecObject_var& feature);
  /// Records the selection-set processing property on the master feature of a newly aggregated element.
  static HRESULT ProcessOnGeometricalElementCreated(const QORISpecObject_var& feature);
  /// Runs the processors for the master feature of the first element, whose mark it removes, and for each
  /// further element; nothing when the first one's master feature is not marked. The result of the last
  /// processor called, E_FAIL when none was.
  static HRESULT ProcessOnGeometricalElementOK(QORListValQORISpecObject_var& features);
};
