// The descendants of naming nodes: the nodes of a scope that a node became, or the nodes its history ends at.

#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

// Collects into one flat list the nodes that descend from a naming node with a given report type.
// With a scope, the nodes of that scope are tested one by one against the given node; without one,
// the direct children are taken first, then the sons found by a search of the history. The list
// overloads repeat this node by node and note how many entries each node added.
void QORMfGNServices::UnGroup(QORBrpObject* node, QORBrpScope* scope, int reportType,
                              QORListPtrQORBrpObject& descendants) {
  if (!node) return;
  if (scope) {
    for (QORBrpObject* candidate : scope->GetNodes(QORBrpScope::All))
      if (candidate && IsDescendantOf(candidate, node, reportType)) descendants.Append(candidate);
    return;
  }
  QORListPtrQORBrpObject children;
  GetChildrens(node, children);
  // Children enter last to first, and only those whose own report type equals the one asked.
  for (int position = children.Size(); position >= 1; --position)
    if (GetReportType(children[position]) == reportType) descendants.Append(children[position]);
  QORListPtrQORBrpObject sons;
  SearchGranSons(node, static_cast<QORMfNodeReportType>(reportType), nullptr, MfFathersOrSons_InitialOnly, sons);
  // A son already in the list, from the loop above or from an earlier node, is not added again.
  for (QORBrpObject* son : sons)
    if (son && !descendants.Locate(son)) descendants.Append(son);
}

void QORMfGNServices::UnGroup(QORBrpObject* node, QORBrpScope* scope, QORListPtrQORBrpObject& descendants) {
  UnGroup(node, scope, MfNodeCovering, descendants);
}

void QORMfGNServices::UnGroup(const QORListPtrQORBrpObject& nodes, QORBrpScope* scope, int reportType,
                              QORListPtrQORBrpObject& descendants, QORRawCollint& counts) {
  for (QORBrpObject* node : nodes) {
    if (!node) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"nodeAppui");
    const int before = descendants.Size();
    try {
      UnGroup(node, scope, reportType, descendants);
    } catch (const QORThrown& thrown) {
      if (thrown->IsAKindOf("QORMfError")) QORMfAnnounce(QORRaiseSite::Error, __FILE__, __LINE__);
      thrown.Rethrow();
    }
    // The count is the growth of the shared list, so a caller can cut it back into runs: from 3 to
    // 5 entries gives 2, no descendant gives 0.
    counts.Append(descendants.Size() - before);
  }
}

void QORMfGNServices::UnGroup(const QORListPtrQORBrpObject& nodes, QORBrpScope* scope,
                              QORListPtrQORBrpObject& descendants, QORRawCollint& counts) {
  UnGroup(nodes, scope, MfNodeCovering, descendants, counts);
}
