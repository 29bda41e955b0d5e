#pragma once
// The correspondence of nodes between a reference scope and its copy, found through a selector: the element
// that the selector names on one side, then the nodes that stand for it on the other.

#include "Host/Naming/QORBrpBridge.h"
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
  /// Appends the cells of the copy that stand for the element the selector names in the reference: the
  /// cells of the corresponding nodes for an element with nodes of its own (a face, a border or wire edge, a
  /// domain); for an edge or a vertex named by its faces, the cells of its dimension that bound one
  /// corresponding face of each of its faces. E_FAIL when none.
  static HRESULT FindCorrespCellsInCopyUsingStrategy(QORReportSelect* selector, QORBrpScope* reference,
                                                     QORBrpScope* copy, QORListValQORBaseUnknown_var& cells);
  /// The same from a selector of the copy to the cells of the reference.
  static HRESULT FindCorrespCellsInRefUsingStrategy(QORReportSelect* selector, QORBrpScope* copy,
                                                    QORBrpScope* reference, QORListValQORBaseUnknown_var& cells);
  /// Appends, for each cell of `to` that corresponds to the element the selector names in `from` (the copy
  /// when `toCopy` is 1, else the reference), the selector of that cell in `to`, of the selector's own kind.
  /// E_FAIL when no cell corresponds or none can be named there.
  static HRESULT FindCorrespSelectorUsingStrategy(QORReportSelect* selector, QORBrpScope* from, QORBrpScope* to,
                                                  int toCopy, QORList<QORReportSelect_var>& selectors);

  /// @name The reroute of a bridge, through the selectors of what it imports
  ///@{
  /// Appends a selector of each node of the imported scope that the bridge's copy lists, in the copy's
  /// order: the elements a reroute of the bridge may name anew. E_FAIL for a bridge that lost a scope.
  static HRESULT GetSelectorsForBridgeReroute(QORBrpBridge* bridge, QORList<QORReportSelect_var>& selectors);
  /// Re-points the bridge's copy pair by pair: in place of the imported nodes that an original selector
  /// names, the copy lists the nodes that its rerouted selector names in the scope of the feature that made
  /// them. A null rerouted selector, or one equal to its original, leaves its pair as it was. E_FAIL for lists of
  /// different lengths or a bridge that lost a scope; nothing changes then.
  /// Appends the basic selectors, for the feature of that number, of the selectors of what the bridge
  /// imports (see `GetSelectorsForBridgeReroute`). E_FAIL for a bridge that lost a scope.
  static HRESULT GetBasicSelectorsForBridgeReroute(QORBrpBridge* bridge, std::uint32_t number,
                                                   QORList<QORReportSelect_var>& basics);
  static HRESULT SetSelectorListForBridgeReroute(QORBrpBridge* bridge, const QORList<QORReportSelect_var>& originals,
                                                 const QORList<QORReportSelect_var>& rerouted);
  ///@}
};
