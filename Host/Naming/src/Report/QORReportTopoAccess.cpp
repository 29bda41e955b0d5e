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
  if (!body) return 0;
  // The kinds GetCellKind gives each cell, from one walk of the body rather than a neighbourhood query per
  // cell: a body is read whole at every store.
  const QORBodyBoundaries boundaries = body->GetBoundaries();
  int found = 0;
  auto follow = [&](QORCell* cell, int kind) {
    cells.Append(QORBaseUnknown_var(cell));
    kinds.Append(kind);
    ++found;
  };
  for (QORCell* face : body->GetAllCells(2)) follow(face, Face);
  const QORListPtrQORCell edges = body->GetAllCells(1);
  for (int position = 1; position <= edges.Size(); ++position) {
    const int faces = boundaries.edgeFaces[position - 1];
    if (faces < 2) follow(edges[position], faces == 1 ? BorderEdge : WireEdge);
  }
  // A lone vertex (the whole of a point's body) has nothing around it to be named by: it has a node of its
  // own, as a border vertex.
  const QORListPtrQORCell vertices = body->GetAllCells(0);
  for (int position = 1; position <= vertices.Size(); ++position)
    if (!boundaries.vertexOnEdge[position - 1] || boundaries.vertexOnFreeEdge[position - 1])
      follow(vertices[position], BorderVertex);
  return found;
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
