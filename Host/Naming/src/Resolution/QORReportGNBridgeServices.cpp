// The correspondence of nodes and cells between a reference scope and its copy, by selector and strategy.

#include "Host/Naming/QORReportGNBridgeServices.h"

#include <vector>

#include "Host/Kernel/QORBody.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORReportResolver.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORListMembership.h"

namespace {

/// The nodes the selector follows in the scope, and their card list; empty when it does not resolve there.
QORListPtrQORBrpObject FollowedNodes(QORReportSelect* selector, QORBrpScope* scope, QORRawCollint* cardsOut = nullptr) {
  try {
    std::unique_ptr<QORRawCollint> cards;
    const auto nodes = selector->GetFollowedNodes(scope, cards);
    if (cardsOut && cards) *cardsOut = *cards;
    return nodes ? *nodes : QORListPtrQORBrpObject();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return {};
  }
}

/// Which side a correspondence runs to.
enum class Side { Copy, Reference };

/// The nodes of `to` that stand for one node of `from`.
QORListPtrQORBrpObject StandingFor(QORBrpObject* node, QORBrpScope* from, QORBrpScope* to, Side side) {
  QORListPtrQORBrpObject found;
  if (side == Side::Copy) {
    from->FindCorrespNodesInCopy(node, to, found);
    return found;
  }
  if (to->Holds(node)) AppendOnce(found, node);
  for (QORBrpObject* father : node->GetFathers())
    if (to->Holds(father)) AppendOnce(found, father);
  QORListPtrQORBrpObject same;
  from->FindCorrespNodesInRef(node, to, same);
  for (QORBrpObject* each : same) AppendOnce(found, each);
  return found;
}

void AppendCellOnce(QORListValQORBaseUnknown_var& cells, QORCell* cell) {
  const QORBaseUnknown_var handle(cell);
  if (cell && !cells.Locate(handle)) cells.Append(handle);
}

HRESULT CorrespondingNodes(QORReportSelect* selector, QORBrpScope* from, QORBrpScope* to, Side side,
                           QORListPtrQORBrpObject& nodes) {
  if (!selector || !from || !to) return E_FAIL;
  const int before = nodes.Size();
  for (QORBrpObject* node : FollowedNodes(selector, from))
    for (QORBrpObject* found : StandingFor(node, from, to, side)) AppendOnce(nodes, found);
  return nodes.Size() > before ? S_OK : E_FAIL;
}

/// Whether the edge or vertex lies on the boundary of the face in the body.
bool OnFace(const QORBody& body, QORCell* candidate, QORCell* cell) {
  auto* face = dynamic_cast<QORFace*>(cell);
  if (!face) return false;
  if (auto* edge = dynamic_cast<QOREdge*>(candidate)) return body.GetFaceEdges(face).Locate(edge) != 0;
  if (auto* vertex = dynamic_cast<QORVertex*>(candidate)) return body.GetFaceVertices(face).Locate(vertex) != 0;
  return false;
}

/// The cells of the dimension that lie on a face of every group, in the body's order.
QORListValQORBaseUnknown_var CellsBoundingEveryGroup(const QORBody& body, short dimension,
                                                     const std::vector<QORListPtrQORCell>& groups) {
  QORListValQORBaseUnknown_var common;
  if (groups.empty()) return common;
  for (QORCell* candidate : body.GetAllCells(dimension)) {
    bool everywhere = true;
    for (const QORListPtrQORCell& group : groups) {
      bool bounds = false;
      for (QORCell* face : group) bounds = bounds || OnFace(body, candidate, face);
      everywhere = everywhere && bounds;
    }
    if (everywhere) AppendCellOnce(common, candidate);
  }
  return common;
}

HRESULT CorrespondingCells(QORReportSelect* selector, QORBrpScope* from, QORBrpScope* to, Side side,
                           QORListValQORBaseUnknown_var& cells) {
  if (!selector || !from || !to) return E_FAIL;
  QORRawCollint cards;
  const QORListPtrQORBrpObject followed = FollowedNodes(selector, from, &cards);
  const short dimension = selector->GetTopoType() / 10;
  // One group of corresponding cells per support of the element, groups of k nodes each.
  const int perGroup = cards.Size() > 0 && cards[1] > 0 ? cards[1] : 1;
  std::vector<QORListPtrQORCell> groups;
  bool ownNodes = true;
  for (int position = 1; position <= followed.Size(); ++position) {
    if ((position - 1) % perGroup == 0) groups.emplace_back();
    for (QORBrpObject* node : StandingFor(followed[position], from, to, side))
      for (const QORBaseUnknown_var& object : node->GetAssociatedObjects())
        if (auto* cell = CellOf(object.Get())) {
          if (!groups.back().Locate(cell)) groups.back().Append(cell);
          ownNodes = ownNodes && cell->GetDimension() == dimension;
        }
  }
  const int before = cells.Size();
  const QORBody_var body = AssociatedBodyOf(to);
  if (ownNodes || !body || dimension < 0 || dimension > 1) {
    for (const QORListPtrQORCell& group : groups)
      for (QORCell* cell : group) AppendCellOnce(cells, cell);
  } else {
    for (const QORBaseUnknown_var& cell : CellsBoundingEveryGroup(*body, dimension, groups)) cells.Append(cell);
  }
  return cells.Size() > before ? S_OK : E_FAIL;
}

/// The kind code of a selector's own class, for the selectors made in the other scope.
int KindCodeOf(const QORReportSelect& selector) {
  switch (selector.GetLabelTree().GetType()) {
    case 'F':
      return QORReportSelect::FunctionalFace;
    case 'E':
      return QORReportSelect::RelimitedEdge;
    case 'G':
      return QORReportSelect::FunctionalEdge;
    case 'B':
      return QORReportSelect::Border;
    case 'X':
      return QORReportSelect::Vertex;
    case 'W':
      return QORReportSelect::WireEdge;
    case 'D':
      return QORReportSelect::Volume;
    default:
      return QORReportSelect::RelimitedFace;
  }
}

}  // namespace

HRESULT QORReportGNBridgeServices::FindCorrespCellsInCopyUsingStrategy(QORReportSelect* selector,
                                                                       QORBrpScope* reference, QORBrpScope* copy,
                                                                       QORListValQORBaseUnknown_var& cells) {
  return CorrespondingCells(selector, reference, copy, Side::Copy, cells);
}

HRESULT QORReportGNBridgeServices::FindCorrespCellsInRefUsingStrategy(QORReportSelect* selector, QORBrpScope* copy,
                                                                      QORBrpScope* reference,
                                                                      QORListValQORBaseUnknown_var& cells) {
  return CorrespondingCells(selector, copy, reference, Side::Reference, cells);
}

HRESULT QORReportGNBridgeServices::FindCorrespSelectorUsingStrategy(QORReportSelect* selector, QORBrpScope* from,
                                                                    QORBrpScope* to, int toCopy,
                                                                    QORList<QORReportSelect_var>& selectors) {
  QORListValQORBaseUnknown_var cells;
  if (FAILED(CorrespondingCells(selector, from, to, toCopy ? Side::Copy : Side::Reference, cells))) return E_FAIL;
  const int kind = KindCodeOf(*selector);
  const int before = selectors.Size();
  for (const QORBaseUnknown_var& cell : cells) {
    try {
      if (QORReportSelect_var made = QORReportSelect::GetSelect(to, cell, kind)) selectors.Append(made);
    } catch (const QORThrown& thrown) {
      thrown.Flush();
    }
  }
  return selectors.Size() > before ? S_OK : E_FAIL;
}

HRESULT QORReportGNBridgeServices::FindCorrespNodesInCopyUsingStrategy(QORReportSelect* selector,
                                                                       QORBrpScope* reference, QORBrpScope* copy,
                                                                       QORListPtrQORBrpObject& nodes) {
  return CorrespondingNodes(selector, reference, copy, Side::Copy, nodes);
}

HRESULT QORReportGNBridgeServices::FindCorrespNodesInRefUsingStrategy(QORReportSelect* selector, QORBrpScope* copy,
                                                                      QORBrpScope* reference,
                                                                      QORListPtrQORBrpObject& nodes) {
  return CorrespondingNodes(selector, copy, reference, Side::Reference, nodes);
}

HRESULT QORReportGNBridgeServices::GetSelectorsForBridgeReroute(QORBrpBridge* bridge,
                                                                QORList<QORReportSelect_var>& selectors) {
  QORBrpScope* copy = bridge ? bridge->GetScope() : nullptr;
  QORBrpScope* imported = bridge ? bridge->GetImportedScope() : nullptr;
  if (!copy || !imported) return E_FAIL;
  for (QORBrpObject* node : copy->GetNodes()) {
    if (!imported->Holds(node)) continue;
    const QORBrpLocation_var location = QORBrpLocation::OfNode(node, 2);
    if (QORReportSelect_var selector = location ? QORReportSelect::FromLabel(location->GetLabel()) : nullptr)
      selectors.Append(selector);
  }
  return S_OK;
}

HRESULT QORReportGNBridgeServices::SetSelectorListForBridgeReroute(QORBrpBridge* bridge,
                                                                   const QORList<QORReportSelect_var>& originals,
                                                                   const QORList<QORReportSelect_var>& rerouted) {
  QORBrpScope* copy = bridge ? bridge->GetScope() : nullptr;
  QORBrpScope* imported = bridge ? bridge->GetImportedScope() : nullptr;
  const QORBrpGraph* graph = bridge ? bridge->GetGraph() : nullptr;
  if (!copy || !imported || !graph || originals.Size() != rerouted.Size()) return E_FAIL;
  for (int index = 1; index <= originals.Size(); ++index) {
    if (!originals[index] || !rerouted[index] || rerouted[index]->IsEqual(originals[index].Get())) continue;
    const QORBrpLocation original(originals[index]->GetLabelTree());
    const QORBrpLocation replacing(rerouted[index]->GetLabelTree());
    const QORBrpScope* made = graph->FindScope(replacing.GetFeatureId());
    if (!made) continue;
    for (QORBrpObject* old : original.Locate(*imported))
      if (copy->Holds(old)) copy->RemoveFromScope(old);
    for (QORBrpObject* node : replacing.Locate(*made)) copy->AddToScope(node);
  }
  return S_OK;
}

HRESULT QORReportGNBridgeServices::GetBasicSelectorsForBridgeReroute(QORBrpBridge* bridge, std::uint32_t number,
                                                                     QORList<QORReportSelect_var>& basics) {
  QORList<QORReportSelect_var> selectors;
  if (FAILED(GetSelectorsForBridgeReroute(bridge, selectors))) return E_FAIL;
  for (const QORReportSelect_var& selector : selectors)
    selector->FindBasicSelectors(number, bridge->GetGraph(), 1, basics);
  return S_OK;
}
