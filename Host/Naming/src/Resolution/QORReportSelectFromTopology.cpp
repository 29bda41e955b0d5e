// Selectors made from a topology of a scope's result.

#include "Host/Kernel/QORBody.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Naming/QORReportResolver.h"
#include "Host/Naming/QORReportSelect.h"

namespace {
constexpr const char* kSourceFile = "Host/Naming/src/Resolution/QORReportSelectFromTopology.cpp";

// Takes the label of the first node associated with the topology and raises an error when there is
// none. Type 'S' asks for the label as it is.
QORGNLabel NodeLabel(QORBrpScope* scope, const QORBaseUnknown_var& topology, char type) {
  QORListPtrQORBrpObject nodes;
  if (!scope->FindNodesAssociatedToObject(topology, nodes))
    QORReportConnexityError::Raise(QORUnicodeString("an element without naming in its result"), kSourceFile, __LINE__);
  QORGNLabel label = QORReportResolver::LabelOf(nodes[1]);
  // A label already of type 'D' keeps that type whatever was asked. Any other is rebuilt under the
  // requested type, since content, mode and children must all carry over: an 'S' label asked for
  // as 'F' differs only in its type.
  if (type != 'S' && label.GetType() != 'D') {
    QORGNLabel typed(type, label.GetContent(), label.GetMode());
    for (const QORGNLabel& child : label.GetChildren()) typed.Add(child);
    label = std::move(typed);
  }
  return label;
}
}  // namespace

QORReportSelect_var QORReportSelect::GetSelect(QORBrpScope* scope, const QORBaseUnknown_var& topology, int kindCode,
                                               int option) {
  if (!scope || !topology) return {};
  QORReportSelect_var selector;
  switch (kindCode) {
    case RelimitedFace:
      selector = FromLabel(NodeLabel(scope, topology, 'S'));
      break;
    case FunctionalFace:
      selector = FromLabel(NodeLabel(scope, topology, 'F'));
      break;
    case WireEdge:
      selector = FromLabel(NodeLabel(scope, topology, 'W'));
      break;
    case Volume:
      selector = FromLabel(NodeLabel(scope, topology, 'D'));
      break;
    default:
      return FromEdgeTopology(scope, topology, kindCode);
  }
  // A piece of a split face is told from the other pieces by the faces it touches.
  const QORBody_var body = AssociatedBodyOf(scope);
  auto* cell = CellOf(topology.Get());
  // More than one element in the result means the label alone is ambiguous, so the neighbour group
  // is added as a further child. With no body, no cell or an empty group, the selector is returned
  // as first made.
  if (selector && body && cell && selector->GetBrep(scope)->Size() > 1) {
    QORGNLabel group = QORReportResolver::NeighbourGroup(*scope, *body, cell, {cell});
    if (!group.GetChildren().empty()) {
      // The group goes into a copy of the label, and a new selector is made from it.
      QORGNLabel label = selector->GetLabelTree();
      label.Add(std::move(group));
      selector = FromLabel(label);
    }
  }
  return selector;
}
