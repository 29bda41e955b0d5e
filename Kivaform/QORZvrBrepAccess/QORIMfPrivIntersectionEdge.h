#pragma once
// What the modeller itself asks of an intersection edge: the MGN18 orientation check of its body wire and
// the upgrade of its version or property once corrected.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORError.h"

class QORIMfPrivIntersectionEdge : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfPrivIntersectionEdge);

 public:
  /// S_OK and the type written (0 standard, 1 tangent intersection edge, 2 tangent edge, 3 not
  /// propagated, 4 and 5 functional, 7 single edge); E_FAIL and the output untouched when unreadable.
  virtual HRESULT GetIntersectionEdgeType(int& type) = 0;
  /// Compares the orientation of the edge's body wire with its edges under a rule number. The status is 1
  /// when they agree, -1 when the feature is impacted and must be inverted, anything else when the rule
  /// does not concern the edge; the second status is -1 when the answer is doubtful; the marker, when asked
  /// for, is 1 in the cases the rule flags. Negative on failure.
  virtual HRESULT CompareOrientationBodyWireVersusEdges(int mode, int rule, int& status, int& second, int* marker) = 0;
  /// Stores the edge's behaviour version.
  virtual HRESULT SetIntersEdgeVersion(int version, int flag) = 0;
  /// Records the MGN18 migration property of the edge for an option, without a version change.
  virtual HRESULT ManagePropertyMGN18(int option, int* status) = 0;
};
using QORIMfPrivIntersectionEdge_var = QORHandle<QORIMfPrivIntersectionEdge>;
