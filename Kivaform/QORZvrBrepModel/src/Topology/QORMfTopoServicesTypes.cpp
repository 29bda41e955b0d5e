// The element type of a topology in a body, and the dimensions, domains and basic cells of bodies.

#include <vector>

#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfConnectedGroups.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

// Classifies the cells of a body and answers questions about its domains, the connected pieces
// that hold those cells. The element type is chosen from the topology's dimension, and vertices
// and edges are then refined by the border and wire tests. The high and low dimension queries all
// run through one loop over the domains and differ only in the bound they read and the predicate
// that picks which domains count. The connectivity test instead groups the given cells pairwise by
// contact. Domain positions count from 1 throughout.
bool IsDomain(const QORBaseUnknown* object) { return dynamic_cast<const QORDomain*>(object) != nullptr; }

// Reached when the topology has a cell's dimension but is not itself a cell: a domain gets its own
// element type, and anything else stays undetermined.
QORMfBRepAccessElementType NotACell(const QORTopology* topology) {
  return IsDomain(topology) ? MfDomainElement : MfUndeterminedElement;
}

// The border test comes first, so a vertex that passes both tests is reported as a border vertex.
QORMfBRepAccessElementType VertexType(const QORCell_var& vertex, const QORBody_var& body) {
  if (QORMfTopoServices::IsABorderVertex(vertex, body)) return MfBorderFVertexElement;
  if (QORMfTopoServices::IsAWireVertex(vertex, body)) return MfWireFVertexElement;
  return MfFVertexElement;
}

// The wire test comes first here, the reverse of the order for vertices, so an edge that passes
// both tests is reported as a wire edge.
QORMfBRepAccessElementType EdgeType(const QORCell_var& edge, const QORBody_var& body) {
  if (QORMfTopoServices::IsAWireEdge(edge, body)) return MfWireREdgeElement;
  if (QORMfTopoServices::IsABorderEdge(edge, body)) return MfBorderREdgeElement;
  return MfREdgeElement;
}

enum class Bound { Low, High };

short DimensionOf(const QORDomain* domain, Bound bound) {
  return bound == Bound::High ? domain->GetHighDimension() : domain->GetLowDimension();
}

/// The one dimension shared by the domains of the body that `counts` selects; -1 when none or several.
template <class Counts>
short SharedDimension(const QORBody_var& body, Bound bound, Counts&& counts) {
  if (!body) return -1;
  short answer = -1;
  // Tells the first counted domain from later ones. Comparing against the initial -1 instead would
  // make the first domain look like a mismatch.
  bool met = false;
  for (int position = 1; position <= body->GetNbDomains(); ++position) {
    const QORDomain* domain = body->GetDomain(position);
    // Domains the predicate rejects have no say in the answer, so a body may mix dimensions as
    // long as the selected domains agree.
    if (!domain || !counts(domain)) continue;
    const short dimension = DimensionOf(domain, bound);
    if (!met) {
      answer = dimension;
      met = true;
    } else if (dimension != answer) {
      // One disagreement settles it: counted domains of dimension 2, 2 give 2, while 2, 3 give -1
      // as soon as the second is read.
      return -1;
    }
  }
  return answer;
}

// One listed cell inside the domain is enough. Entries that are not cells are skipped, so an empty
// list selects no domain and the dimension queries built on it answer -1.
bool HoldsAnyOf(const QORDomain* domain, const QORListValQORBaseUnknown_var& cells) {
  for (const QORBaseUnknown_var& entry : cells)
    if (const QORCell* cell = CellOf(entry); cell && domain->ContainsCell(cell)) return true;
  return false;
}

short CellsDimension(const QORBody_var& body, const QORListValQORBaseUnknown_var& cells, Bound bound) {
  return SharedDimension(body, bound, [&](const QORDomain* domain) { return HoldsAnyOf(domain, cells); });
}

short CellDimension(const QORCell_var& cell, const QORBody_var& body, Bound bound) {
  if (!cell) return -1;
  return SharedDimension(body, bound, [&](const QORDomain* domain) { return domain->ContainsCell(cell.Get()) != 0; });
}

/// Two given cells touch when they share a boundary cell; two vertices when one edge of the body joins them.
bool Touch(const QORCell* first, const QORCell* second, const QORBody* body) {
  // Vertices have no boundary cells to share, so contact between two of them is looked for through
  // the edges that meet at the first.
  if (first->GetDimension() == QORCellDimension::Vertex && second->GetDimension() == QORCellDimension::Vertex) {
    for (QOREdge* edge : body->GetVertexEdges(static_cast<const QORVertex*>(first)))
      for (QORVertex* end : body->GetEdgeVertices(edge))
        if (end == second) return true;
    return false;
  }
  // Collected once, before the loop, because the boundary of the second cell is the same for each
  // boundary cell of the first.
  const QORListPtrQORCell around = body->GetBoundaryCells(second);
  for (QORCell* boundary : body->GetBoundaryCells(first))
    if (around.Locate(boundary)) return true;
  return false;
}

/// The number of connected groups that the cells make in the body.
int CountGroups(const std::vector<QORCell*>& cells, const QORBody* body) {
  return QORMfCountConnectedGroups(
      cells, [&](const QORCell* first, const QORCell* second) { return Touch(first, second, body); });
}

}  // namespace

QORMfBRepAccessElementType QORMfTopoServices::GetBRepAccessElementType(const QORTopology_var& topology,
                                                                       const QORBody_var& body) {
  if (!topology || !body) {
    QORSysBftier(1089, "QORMfTopoServices::GetBRepAccessElementType erreur, sortie MfUnknownElementType", 0);
    return MfUndeterminedElement;
  }
  const QORCell_var cell(CellOf(topology));
  switch (QORZvlTopoServices::GetTopoDimension(topology)) {
    case QORCellDimension::Vertex:
      return VertexType(cell, body);
    case QORCellDimension::Edge:
      // A domain can have the same dimension as a cell, so a topology without a cell is passed to
      // NotACell rather than called an edge. Faces and volumes follow the same rule.
      return cell ? EdgeType(cell, body) : NotACell(topology.Get());
    case QORCellDimension::Face:
      return cell ? MfRSurElement : NotACell(topology.Get());
    case QORCellDimension::Volume:
      return cell ? MfVolumeElement : NotACell(topology.Get());
    default:
      return MfUndeterminedElement;
  }
}

int QORMfTopoServices::IsABorderEdge(const QORCell_var& cell, const QORBody_var& body) {
  // Null arguments and cells of another dimension both give 0 without a trace, whereas the vertex
  // test below reports null arguments.
  if (!cell || !body || cell->GetDimension() != QORCellDimension::Edge) return 0;
  return IsABorderCell(cell, body);
}

int QORMfTopoServices::IsABorderVertex(const QORCell_var& cell, const QORBody_var& body) {
  if (!cell || !body) {
    QORSysBftier(1037, "QORMfTopoServices::IsABorderVertex", 0);
    return 0;
  }
  if (cell->GetDimension() != QORCellDimension::Vertex) return 0;
  return IsABorderCell(cell, body);
}

short QORMfTopoServices::GetHighDimension(const QORBody_var& body) {
  // Each domain counts here, so a body whose domains differ in high dimension gives -1, not the
  // largest value.
  return SharedDimension(body, Bound::High, [](const QORDomain*) { return true; });
}
short QORMfTopoServices::GetHighDimension(const QORBody_var& body, QORListValQORBaseUnknown_var& cells) {
  return CellsDimension(body, cells, Bound::High);
}
short QORMfTopoServices::GetHighDimension(const QORCell_var& cell, const QORBody_var& body) {
  return CellDimension(cell, body, Bound::High);
}
short QORMfTopoServices::GetLowDimension(const QORBody_var& body, QORListValQORBaseUnknown_var& cells) {
  return CellsDimension(body, cells, Bound::Low);
}
short QORMfTopoServices::GetLowDimension(const QORCell_var& cell, const QORBody_var& body) {
  return CellDimension(cell, body, Bound::Low);
}

HRESULT QORMfTopoServices::GetDomain(const QORCell_var& cell, const QORBody_var& body,
                                     QORListValQORBaseUnknown_var& domains) {
  // Fails only on null arguments. A cell that no domain contains still gives S_OK with nothing
  // added, and entries already in the list are kept.
  if (!cell || !body) return E_FAIL;
  for (int position = 1; position <= body->GetNbDomains(); ++position)
    if (QORDomain* domain = body->GetDomain(position); domain && domain->ContainsCell(cell.Get()))
      domains.Append(QORBaseUnknown_var(domain));
  return S_OK;
}

int QORMfTopoServices::GetTag(const QORBaseUnknown_var& object) {
  const auto* geometry = dynamic_cast<const QORGeometry*>(object.Get());
  // An object that is not a geometry gives 0.
  return geometry ? static_cast<int>(geometry->GetTag()) : 0;
}

QORCell_var QORMfTopoServices::GetUniqueCellLowDimBasicBody(const QORBody_var& body) {
  constexpr QORTrail trail{"QORMfTopoServices::GetUniqueCellLowDimBasicBody erreur, sortie NULL_var"};
  if (!body) return trail.Leave(1176), QORCell_var();
  // Position 1 is read only when it exists, so an empty body leaves through 1177 and one with
  // several domains through 1178.
  const QORDomain* domain = body->GetNbDomains() >= 1 ? body->GetDomain(1) : nullptr;
  if (!domain) return trail.Leave(1177), QORCell_var();
  if (body->GetNbDomains() != 1) return trail.Leave(1178), QORCell_var();
  const QORListPtrQORCell cells = domain->GetCells(domain->GetLowDimension());
  // The list is indexed from 1. Two or more cells at the lowest dimension give a null cell,
  // without a trace.
  return cells.Size() == 1 ? QORCell_var(cells[1]) : QORCell_var();
}

// End 1 is the start vertex and 2 the end vertex. Other values, or a null edge, give a null
// vertex.
QORVertex_var QORMfTopoServices::GetVertex(const QOREdge_var& edge, int end) {
  if (!edge) return {};
  if (end == 1) return edge->GetStartVertex();
  if (end == 2) return edge->GetEndVertex();
  return {};
}

unsigned char QORMfTopoServices::AllCellsConnex(QORListValQORBaseUnknown_var& cells, const QORBody_var& body) {
  // A single entry is connected by itself, so this is answered before the body is needed, and a
  // null body still gives 1.
  if (cells.Size() == 1) return 1;
  if (cells.IsEmpty() || !body) return 0;
  std::vector<QORCell*> given;
  // Entries that are not cells are dropped and do not count as separate groups.
  for (const QORBaseUnknown_var& entry : cells)
    if (QORCell* cell = CellOf(entry)) given.push_back(cell);
  return CountGroups(given, body.Get()) == 1 ? 1 : 0;
}

unsigned char QORMfTopoServices::IsInfinite(const QORBody_var& body) {
  if (!body) return 0;
  for (int position = 1; position <= body->GetNbDomains(); ++position) {
    const QORDomain* domain = body->GetDomain(position);
    // Only a domain made of one cell qualifies; an infinite cell in a domain with others is passed
    // over.
    if (domain && domain->GetNbCells() == 1 && domain->GetCell(1)->IsInfinite()) return 1;
  }
  return 0;
}
