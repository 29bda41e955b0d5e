// What the naming follows in a body: the kind of a cell and the followed cells, domains and topologies.

#include "Host/Naming/QORReportTopoAccess.h"

#include "Host/Kernel/QORBody.h"

int QORReportTopoAccess::GetCellKind(const QORBody* body, const QORCell* cell) {
  if (!body || !cell || !body->ContainsCell(cell)) return -1;
  switch (cell->GetDimension()) {
    case 2:
      return Face;
    case 1: {
      const int faces = body->GetEdgeFaces(dynamic_cast<const QOREdge*>(cell)).Size();
      return faces == 1 ? BorderEdge : faces == 0 ? WireEdge : -1;
    }
    case 0: {
      const QORListPtrQOREdge edges = body->GetVertexEdges(dynamic_cast<const QORVertex*>(cell));
      // A lone vertex (the whole of a point's body) has nothing around it to be named by: it has a node of
      // its own, as a border vertex.
      if (edges.Size() == 0) return BorderVertex;
      for (QOREdge* edge : edges)
        if (body->GetEdgeFaces(edge).Size() == 1) return BorderVertex;
      return -1;
    }
  }
  return -1;
}

int QORReportTopoAccess::GetFollowedCells(const QORBody* body, QORListValQORBaseUnknown_var& cells,
                                          QORRawCollint& kinds) {
  const std::vector<std::pair<QORCell*, int>> followed = FollowedCellsOf(body);
  for (const auto& [cell, kind] : followed) {
    cells.Append(QORBaseUnknown_var(cell));
    kinds.Append(kind);
  }
  return static_cast<int>(followed.size());
}

std::vector<std::pair<QORCell*, int>> QORReportTopoAccess::FollowedCellsOf(const QORBody* body) {
  std::vector<std::pair<QORCell*, int>> followed;
  FollowedCellsOf(body, followed);
  return followed;
}

void QORReportTopoAccess::FollowedCellsOf(const QORBody* body, std::vector<std::pair<QORCell*, int>>& followed) {
  followed.clear();
  if (!body) return;
  // The kinds GetCellKind gives each cell, from one walk of the body rather than a neighbourhood query per
  // cell: a body is read whole at every store.
  const QORBodyBoundaries boundaries = body->GetBoundaries();
  const QORListPtrQORCell faces = body->GetAllCells(2);
  const QORListPtrQORCell edges = body->GetAllCells(1);
  const QORListPtrQORCell vertices = body->GetAllCells(0);
  followed.reserve(static_cast<std::size_t>(faces.Size() + edges.Size() + vertices.Size()));
  for (QORCell* face : faces) followed.emplace_back(face, Face);
  for (int position = 1; position <= edges.Size(); ++position) {
    const int facesAround = boundaries.edgeFaces[position - 1];
    if (facesAround < 2) followed.emplace_back(edges[position], facesAround == 1 ? BorderEdge : WireEdge);
  }
  // A lone vertex (the whole of a point's body) has nothing around it to be named by: it has a node of its
  // own, as a border vertex.
  for (int position = 1; position <= vertices.Size(); ++position)
    if (!boundaries.vertexOnEdge[position - 1] || boundaries.vertexOnFreeEdge[position - 1])
      followed.emplace_back(vertices[position], BorderVertex);
}

HRESULT QORReportTopoAccess::GetFollowedDomains(const QORBody* body, QORListValQORBaseUnknown_var& domains,
                                                const QORBrpGraph* graph) {
  if (!body || !graph) return E_FAIL;
  if (!graph->GetSettings().followDomains) return S_OK;
  for (QORDomain* domain : body->GetDomains()) domains.Append(QORBaseUnknown_var(domain));
  return S_OK;
}

int QORReportTopoAccess::GetFollowedTopologies(const QORBody* body, const QORBrpGraph* graph) {
  QORListValQORBaseUnknown_var topologies;
  return GetFollowedTopologies(body, topologies, graph);
}

int QORReportTopoAccess::GetFollowedTopologies(const QORBody* body, QORListValQORBaseUnknown_var& topologies,
                                               const QORBrpGraph* graph) {
  if (!body || !graph) return 0;
  QORRawCollint kinds;
  const int followed = GetFollowedCells(body, topologies, kinds);
  QORListValQORBaseUnknown_var domains;
  GetFollowedDomains(body, domains, graph);
  for (const auto& domain : domains) topologies.Append(domain);
  return followed + domains.Size();
}

int QORReportTopoAccess::GetNumFromTopo(const QORBaseUnknown_var& topology) {
  const auto* geometry = dynamic_cast<const QORGeometry*>(topology.Get());
  return geometry ? static_cast<int>(geometry->GetPersistentTag()) : 0;
}
