// Node queries for the naming services: type, name, nodes of the same label, history nodes and covering fathers.

#include "Host/Naming/QORReportGNAccess.h"

#include <deque>
#include <unordered_set>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Naming/QORReportResolver.h"

namespace {

bool IsCovering(const QORBrpObject* node) {
  switch (node->GetReportNodeType()) {
    case QORReportNodeType::GenerationCovering:
    case QORReportNodeType::Covering:
    case QORReportNodeType::PseudoCovering:
    case QORReportNodeType::TWBCovering:
      return true;
    default:
      return false;
  }
}

}  // namespace

int QORReportGNAccess::GetNodeType(const QORBrpObject* node) {
  if (!node) return static_cast<int>(QORReportNodeType::Unknown);
  return static_cast<int>(node->GetReportNodeType());
}

int QORReportGNAccess::GetNodeType(const QORBrpObject* node, int& fathers, int& sons, int& covers, int& covered) {
  fathers = sons = covers = covered = 0;
  if (!node) return GetNodeType(node);
  fathers = static_cast<int>(node->GetFathers().size());
  sons = static_cast<int>(node->GetSons().size());
  if (IsCovering(node) && fathers > 0) {
    covers = 1;
    covered = fathers;
  }
  return GetNodeType(node);
}

QORBrpObject* QORReportGNAccess::SearchFirstCoveringFather(const QORBrpObject* node) {
  if (!node) return nullptr;
  // Breadth first, so that the nearest covering is found; a history may join again above a node.
  std::deque<QORBrpObject*> waiting(node->GetFathers().begin(), node->GetFathers().end());
  std::unordered_set<const QORBrpObject*> seen{node};
  while (!waiting.empty()) {
    QORBrpObject* father = waiting.front();
    waiting.pop_front();
    if (!father || !seen.insert(father).second) continue;
    if (IsCovering(father)) return father;
    waiting.insert(waiting.end(), father->GetFathers().begin(), father->GetFathers().end());
  }
  return nullptr;
}

QORUnicodeString QORReportGNAccess::GetName(const QORBrpObject* node) {
  if (!node) return {};
  return QORUnicodeString(std::string_view(node->GetNamingKey()));
}

int QORReportGNAccess::GetNodesOfSameLabel(const QORBrpObject* node, const QORBrpScope* scope,
                                           QORListPtrQORBrpObject& nodes) {
  if (!node) return 0;
  if (!scope) scope = node->GetScope();
  if (!scope) return 0;
  // A node without label shares it with no other node: it is its own and only one.
  if (node->GetLabel().IsEmpty()) {
    if (!scope->Holds(node)) return 0;
    nodes.Append(const_cast<QORBrpObject*>(node));
    return 1;
  }
  // Cells and domains are numbered each in their own run, so the first domain and the bottom face of a pad
  // may both be "1": a cell shares its label only with cells, a domain only with domains.
  const int kind = node->GetTopologyType() == 1 ? QORBrpScope::Domains : QORBrpScope::Cells;
  int appended = 0;
  for (QORBrpObject* other : scope->GetNodes(kind))
    if (other->GetLabel() == node->GetLabel()) nodes.Append(other), ++appended;
  return appended;
}

int QORReportGNAccess::FindNodes(const QORBaseUnknown_var& topology, const QORBrpScope* scope,
                                 QORListPtrQORBrpObject& nodes) {
  if (!topology || !scope) return -1;
  return scope->FindNodesAssociatedToObject(topology, nodes);
}

int QORReportGNAccess::GetHistoNodes(const QORBaseUnknown_var& topology, const QORBrpScope* scope,
                                     QORListPtrQORBrpObject& nodes) {
  if (!topology || !scope) return 0;
  if (const int own = scope->FindNodesAssociatedToObject(topology, nodes)) return own;
  // An ordinary edge or vertex has no node: the nodes of the faces around it in the scope's result stand
  // for it, as they name it in a label.
  const QORBody_var body = AssociatedBodyOf(scope);
  auto* cell = CellOf(topology.Get());
  if (!body || !cell || cell->GetDimension() > 1 || !body->ContainsCell(cell)) return 0;
  QORListPtrQORFace faces;
  if (auto* edge = dynamic_cast<QOREdge*>(cell)) faces = body->GetEdgeFaces(edge);
  if (auto* vertex = dynamic_cast<QORVertex*>(cell)) faces = body->GetVertexFaces(vertex);
  int appended = 0;
  for (QORFace* face : faces) {
    QORListPtrQORBrpObject found;
    scope->FindNodesAssociatedToObject(QORBaseUnknown_var(face), found);
    for (QORBrpObject* node : found)
      if (!nodes.Locate(node)) nodes.Append(node), ++appended;
  }
  return appended;
}

namespace {
int namingDebugLevel = 0;
}

void QORReportGNAccess::ActiveDebugGN(int& level) { namingDebugLevel = level; }
int QORReportGNAccess::GetDebugLevel() { return namingDebugLevel; }
