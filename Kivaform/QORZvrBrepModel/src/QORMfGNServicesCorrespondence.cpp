// The elements that correspond between a scope and its copy across a bridge: the copy holds the
// reference's objects, so a node of one side stands for the nodes of the other side that hold the same
// objects.

#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

/// The naming nodes that the selector resolves to in the scope.
QORListPtrQORBrpObject NodesOfSelector(QORReportSelect* selector, QORBrpScope* scope) {
  QORListValQORBaseUnknown_var cells;
  QORListPtrQORBrpObject nodes;
  QORRawCollint cards;
  QORRawCollint orientations;
  QORListValQORBaseUnknown_var domains;
  QORMfBRepResolve::Resolve(selector, scope, MfResolveMode_Default, cells, nodes, cards, orientations, domains);
  return nodes;
}

/// Appends the nodes of `target` that hold an object of the node; how many were appended.
int NodesHoldingTheSameObjects(const QORBrpObject* node, const QORBrpScope* target, QORListPtrQORBrpObject& found) {
  int appended = 0;
  for (const QORBaseUnknown_var& object : node->GetAssociatedObjects()) {
    QORListPtrQORBrpObject holders;
    target->FindNodesAssociatedToObject(object, holders);
    for (QORBrpObject* holder : holders) {
      if (found.Locate(holder)) continue;
      found.Append(holder);
      ++appended;
    }
  }
  return appended;
}

HRESULT CellsOf(const QORListPtrQORBrpObject& nodes, QORListValQORBaseUnknown_var& cells) {
  for (QORBrpObject* node : nodes) QORMfGNServices::GetAssociatedObject(node, cells);
  return S_OK;
}

}  // namespace

HRESULT QORMfGNServices::FindCorrespNodesInRefUsingStrategy(QORReportSelect* selector, QORBrpScope* copy,
                                                            QORBrpScope* reference, QORListPtrQORBrpObject& nodes) {
  if (!selector || !copy || !reference) return E_INVALIDARG;
  for (QORBrpObject* node : NodesOfSelector(selector, copy))
    if (node) copy->FindCorrespNodesInRef(node, reference, nodes);
  return S_OK;
}

HRESULT QORMfGNServices::FindCorrespNodesInCopyUsingStrategy(QORReportSelect* selector, QORBrpScope* reference,
                                                             QORBrpScope* copy, QORListPtrQORBrpObject& nodes) {
  if (!selector || !copy || !reference) return E_INVALIDARG;
  for (QORBrpObject* node : NodesOfSelector(selector, reference))
    if (node) NodesHoldingTheSameObjects(node, copy, nodes);
  return S_OK;
}

HRESULT QORMfGNServices::FindCorrespCellsInRefUsingStrategy(QORReportSelect* selector, QORBrpScope* copy,
                                                            QORBrpScope* reference,
                                                            QORListValQORBaseUnknown_var& cells) {
  QORListPtrQORBrpObject nodes;
  const HRESULT found = FindCorrespNodesInRefUsingStrategy(selector, copy, reference, nodes);
  return FAILED(found) ? found : CellsOf(nodes, cells);
}

HRESULT QORMfGNServices::FindCorrespCellsInCopyUsingStrategy(QORReportSelect* selector, QORBrpScope* reference,
                                                             QORBrpScope* copy, QORListValQORBaseUnknown_var& cells) {
  QORListPtrQORBrpObject nodes;
  const HRESULT found = FindCorrespNodesInCopyUsingStrategy(selector, reference, copy, nodes);
  return FAILED(found) ? found : CellsOf(nodes, cells);
}
