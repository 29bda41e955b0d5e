#pragma once
// Static answers of the modeler about bodies as the visualization sees them: whether a body is consumed by
// a boolean operation, which operation consumes it, whether a deactivated operation stays visible, and the
// process-wide mode of graphic-property propagation from the root body.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

enum QORZVPropagationFromRootBody : int { QORZVNoPropagationFromRootBody = 0, QORZVPropagateFromRootBody = 1 };

class QORZVServicesForVisu {
 public:
  /// 1 for a solid set consumed by a boolean operation, else 0.
  static int IsAnOperatedTool(const QORBaseUnknown_var& body);
  /// The boolean operation that consumes a solid set; empty when none does.
  static QORISpecObject_var GetBooleanOperation(const QORBaseUnknown_var& body);
  /// The boolean operation that consumes a solid set, found from the body: its father when that is one,
  /// else an operation of the same part that points at it; empty when none does.
  static QORISpecObject_var GetBooleanOperationWithReferencedBody(const QORBaseUnknown_var& body);
  /// 1 unless the object is a kind of "BooleanOperation".
  static int VisualizeDeactivatedBooleanOperation(const QORBaseUnknown_var& object);
  /// Removes the graphic properties set on the object as a whole and on its faces, edges, lines and points;
  /// E_FAIL for an object without graphic properties.
  static HRESULT FindAndDeleteVisProperties(const QORBaseUnknown_var& object);
  /// The process-wide mode; 0 until it is set.
  static QORZVPropagationFromRootBody GetPropagationFromRootBody();
  static void SetPropagationFromRootBody(QORZVPropagationFromRootBody mode);
};
