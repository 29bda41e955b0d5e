// The elements that correspond between a scope and its copy across a bridge, as the naming graph finds them.

#include "Host/Naming/QORReportGNBridgeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

// Finds what corresponds to a selection across a bridge between a reference scope and its copy, by
// handing each request to the report bridge services with the arguments in the same order. The
// scope searched from comes first and the scope searched in second, so the order turns round with
// the direction. Both have the same type, and the compiler will not notice a swap.
HRESULT QORMfGNServices::FindCorrespNodesInRefUsingStrategy(QORReportSelect* selector, QORBrpScope* copy,
                                                            QORBrpScope* reference, QORListPtrQORBrpObject& nodes) {
  return QORReportGNBridgeServices::FindCorrespNodesInRefUsingStrategy(selector, copy, reference, nodes);
}

// The reference comes first here, the reverse of the search in the reference.
HRESULT QORMfGNServices::FindCorrespNodesInCopyUsingStrategy(QORReportSelect* selector, QORBrpScope* reference,
                                                             QORBrpScope* copy, QORListPtrQORBrpObject& nodes) {
  return QORReportGNBridgeServices::FindCorrespNodesInCopyUsingStrategy(selector, reference, copy, nodes);
}

// Same direction as the node search in the reference, but the answers are cells.
HRESULT QORMfGNServices::FindCorrespCellsInRefUsingStrategy(QORReportSelect* selector, QORBrpScope* copy,
                                                            QORBrpScope* reference,
                                                            QORListValQORBaseUnknown_var& cells) {
  return QORReportGNBridgeServices::FindCorrespCellsInRefUsingStrategy(selector, copy, reference, cells);
}

// Takes the reference first, then the copy, as its node counterpart does.
HRESULT QORMfGNServices::FindCorrespCellsInCopyUsingStrategy(QORReportSelect* selector, QORBrpScope* reference,
                                                             QORBrpScope* copy, QORListValQORBaseUnknown_var& cells) {
  return QORReportGNBridgeServices::FindCorrespCellsInCopyUsingStrategy(selector, reference, copy, cells);
}

// One method serves both directions, so `from`, `to` and `toCopy` must agree.
HRESULT QORMfGNServices::FindCorrespSelectorUsingStrategy(QORReportSelect* selector, QORBrpScope* from, QORBrpScope* to,
                                                          int toCopy, QORList<QORReportSelect_var>& selectors) {
  return QORReportGNBridgeServices::FindCorrespSelectorUsingStrategy(selector, from, to, toCopy, selectors);
}
