/*
 * Follows the nodes of a selector from one scope to another, between a reference and its copy.
 * Both directions resolve the selector in the starting scope, then look up the counterparts of
 * each followed node and append them to the caller's list. A selector that throws while resolving
 * is treated as one that follows nothing.
 */
#include "Host/Naming/QORReportGNBridgeServices.h"

#include "Host/Runtime/QORError.h"

namespace {

/// The nodes the selector follows in the scope; empty when it does not resolve there.
QORListPtrQORBrpObject FollowedNodes(QORReportSelect* selector, QORBrpScope* scope) {
  try {
    std::unique_ptr<QORRawCollint> cards;
    const auto nodes = selector->GetFollowedNodes(scope, cards);
    return nodes ? *nodes : QORListPtrQORBrpObject();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return {};
  }
}

void AppendOnce(QORListPtrQORBrpObject& nodes, QORBrpObject* node) {
  if (node && !nodes.Locate(node)) nodes.Append(node);
}

}  // namespace

HRESULT QORReportGNBridgeServices::FindCorrespNodesInCopyUsingStrategy(QORReportSelect* selector,
                                                                       QORBrpScope* reference, QORBrpScope* copy,
                                                                       QORListPtrQORBrpObject& nodes) {
  if (!selector || !reference || !copy) return E_FAIL;
  // The list may arrive with entries, so success is measured by growth: 2 before and 2 after is
  // E_FAIL.
  const int before = nodes.Size();
  for (const QORBrpObject* node : FollowedNodes(selector, reference))
    reference->FindCorrespNodesInCopy(node, copy, nodes);
  return nodes.Size() > before ? S_OK : E_FAIL;
}

HRESULT QORReportGNBridgeServices::FindCorrespNodesInRefUsingStrategy(QORReportSelect* selector, QORBrpScope* copy,
                                                                      QORBrpScope* reference,
                                                                      QORListPtrQORBrpObject& nodes) {
  if (!selector || !reference || !copy) return E_FAIL;
  const int before = nodes.Size();
  for (QORBrpObject* node : FollowedNodes(selector, copy)) {
    // Three routes lead back: the node itself if the reference holds it too, its fathers held
    // there, and the copy's own lookup. One reference node can come by several of them, hence
    // AppendOnce.
    if (reference->Holds(node)) AppendOnce(nodes, node);
    for (QORBrpObject* father : node->GetFathers())
      if (reference->Holds(father)) AppendOnce(nodes, father);
    QORListPtrQORBrpObject same;
    copy->FindCorrespNodesInRef(node, reference, same);
    for (QORBrpObject* found : same) AppendOnce(nodes, found);
  }
  return nodes.Size() > before ? S_OK : E_FAIL;
}
