#pragma once
// The correspondence of nodes between a reference scope and its copy, found through a selector: the element
// that the selector names on one side, then the nodes that stand for it on the other.

#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"

class QORReportGNBridgeServices {
 public:
  QORReportGNBridgeServices() = delete;

  /// Appends the copy nodes that stand for the nodes the selector resolves to in the reference; E_FAIL when it
  /// does not resolve there or nothing stands for them.
  static HRESULT FindCorrespNodesInCopyUsingStrategy(QORReportSelect* selector, QORBrpScope* reference,
                                                     QORBrpScope* copy, QORListPtrQORBrpObject& nodes);
  /// Appends the reference nodes that the copy nodes the selector resolves to stand for: their fathers that
  /// the reference lists, and its nodes of the same objects; E_FAIL as above.
  static HRESULT FindCorrespNodesInRefUsingStrategy(QORReportSelect* selector, QORBrpScope* copy,
                                                    QORBrpScope* reference, QORListPtrQORBrpObject& nodes);
};
