// Checks of cells against geometry types, manifold cells, basic-element bodies, and the cells built on a
// geometry.

#include <cstring>

#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORPGMTopCellRetrieve.h"
#include "Host/Kernel/QORPGMTopologicalBasic.h"
#include "Host/Modeler/Naming/QORIMfBrepContainer.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

struct NamedType {
  const char* name;
  QORGeometryType type;
};

constexpr NamedType kFaceTypes[] = {
    {"QORPlane", QORGeometryType::Plane},
    {"QORCylinder", QORGeometryType::Cylinder},
    {"QORCone", QORGeometryType::Cone},
    {"QORTorus", QORGeometryType::Torus},
    {"QORRevolutionSurface", QORGeometryType::RevolutionSurface},
    {"QORTabulatedCylinder", QORGeometryType::TabulatedCylinder},
    {"QORSphere", QORGeometryType::Sphere},
    {"QORSurface", QORGeometryType::Surface},
};

constexpr NamedType kEdgeTypes[] = {
    {"QORLine", QORGeometryType::Line},
    {"QORCircle", QORGeometryType::Circle},
    {"QORCurve", QORGeometryType::Curve},
};

template <std::size_t N>
const NamedType* Find(const NamedType (&table)[N], const char* name) {
  if (!name) return nullptr;
  for (const NamedType& entry : table)
    if (std::strcmp(entry.name, name) == 0) return &entry;
  return nullptr;
}

/// 1 when the cell's geometry is of the named type of the table; the codes are those of a missing face
/// (or edge), cell and geometry.
template <std::size_t N>
int IsOfNamedType(const QORCell* cell, const char* name, const NamedType (&table)[N], const QORTrail& trail,
                  int firstCode) {
  if (!cell) return trail.Leave(firstCode + 1), 0;
  const QORGeometry_var geometry = QORZvlGNServices::GetCellGeometry(QORBaseUnknown_var(const_cast<QORCell*>(cell)));
  if (!geometry) return trail.Leave(firstCode + 2), 0;
  const NamedType* wanted = Find(table, name);
  return wanted && geometry->IsATypeOf(wanted->type) ? 1 : 0;
}

/// At a vertex where more than two edges meet: no more than two wire edges, looked at in the kernel's order
/// up to the first non-wire edge after a wire edge, or the first non-manifold edge.
int IsAManifoldVertex(const QORListPtrQORCell& edges, const QORBody_var& body) {
  int wires = 0;
  for (QORCell* edge : edges) {
    const QORCell_var handle(edge);
    if (QORMfTopoServices::IsAWireEdge(handle, body)) {
      if (++wires > 2) return 0;
    } else if (wires > 0 || !QORMfTopoServices::IsAManifoldCell(handle, body)) {
      break;
    }
  }
  return 1;
}

int VertexCount(const QORBody& body) { return body.GetNbCells(QORCellDimension::Vertex); }

/// 1 when the two edges run between the same two points, either way.
bool SameEnds(const QOREdge* first, const QOREdge* second) {
  const QORVertex_var s1 = first->GetStartVertex(), e1 = first->GetEndVertex();
  const QORVertex_var s2 = second->GetStartVertex(), e2 = second->GetEndVertex();
  if (!s1 || !e1 || !s2 || !e2) return false;
  const auto same = [](const QORVertex_var& a, const QORVertex_var& b) {
    return QORMfTopoServices::IsConfused(QORGeometry_var(a->GetPoint().Get()), QORGeometry_var(b->GetPoint().Get())) !=
           0;
  };
  return (same(s1, s2) && same(e1, e2)) || (same(s1, e2) && same(e1, s2));
}

QORMfTopoServices::QORMfBaseElementType CircleBody(const QORBody& body) {
  const QORListPtrQORCell edges = body.GetAllCells(QORCellDimension::Edge);
  if (edges.Size() == 1) return QORMfTopoServices::MfBaseCircle;
  if (edges.Size() != 2) return QORMfTopoServices::MfNotABaseElement;
  return SameEnds(static_cast<QOREdge*>(edges[1]), static_cast<QOREdge*>(edges[2]))
             ? QORMfTopoServices::MfBaseCircle
             : QORMfTopoServices::MfNotABaseElement;
}

/// A planar body: one face, on a plane, in a body of surfaces.
bool IsPlanarBody(const QORBody& body) {
  const QORListPtrQORCell faces = body.GetAllCells(QORCellDimension::Face);
  if (faces.Size() != 1 || body.GetHighDimension() != QORCellDimension::Face) return false;
  const QORGeometry_var surface = faces[1]->GetGeometry();
  return surface && surface->IsATypeOf(QORGeometryType::Plane);
}

/// The kernel geometry that a linkable object is (its identity); null for an empty handle or another object.
const QORGeometry* LinkedGeometryOf(const QORILinkableObject_var& object) {
  return object ? dynamic_cast<const QORGeometry*>(object->Identity()) : nullptr;
}

}  // namespace

int QORMfTopoServices::IsAManifoldCell(const QORCell_var& cell, const QORBody_var& body) {
  const short dimension = cell->GetDimension();
  if (!body) return 1;
  const QORList<QORBoundedCell> bounded = body->GetBoundedCells(cell.Get());
  switch (dimension) {
    case QORCellDimension::Edge:
      return bounded.Size() >= 3 ? 0 : 1;
    case QORCellDimension::Face:
      return bounded.Size() == 1 && bounded[bounded.Size()].side != 2 ? 1 : 0;
    case QORCellDimension::Vertex: {
      if (bounded.Size() <= 2) return 1;
      QORListPtrQORCell edges;
      for (const QORBoundedCell& entry : bounded) edges.Append(entry.cell);
      return IsAManifoldVertex(edges, body);
    }
    default:
      return 1;
  }
}

int QORMfTopoServices::IsAValidCell(const QORCell_var& cell, const char* typeName) {
  constexpr QORTrail trail{"QORMfTopoServices::IsAValidCell erreur, sortie 0"};
  if (!cell) return trail.Leave(1001), 0;
  if (Find(kFaceTypes, typeName)) {
    auto* face = dynamic_cast<QORFace*>(cell.Get());
    return face ? IsAValidFace(QORFace_var(face), typeName) : (trail.Leave(1002), 0);
  }
  if (Find(kEdgeTypes, typeName)) {
    auto* edge = dynamic_cast<QOREdge*>(cell.Get());
    return edge ? IsAValidEdge(QOREdge_var(edge), typeName) : (trail.Leave(1003), 0);
  }
  if (typeName && std::strcmp(typeName, "QORPoint") == 0)
    return dynamic_cast<QORVertex*>(cell.Get()) ? 1 : (trail.Leave(1004), 0);
  return trail.Leave(1010), 0;
}

int QORMfTopoServices::IsAValidFace(const QORFace_var& face, const char* typeName) {
  constexpr QORTrail trail{"QORMfTopoServices::IsAValidFace erreur, sortie 0"};
  if (!face) return trail.Leave(1021), 0;
  return IsOfNamedType(face.Get(), typeName, kFaceTypes, trail, 1021);
}

int QORMfTopoServices::IsAValidEdge(const QOREdge_var& edge, const char* typeName) {
  constexpr QORTrail trail{"QORMfTopoServices::IsAValidEdge erreur, sortie 0"};
  if (!edge) return trail.Leave(1031), 0;
  return IsOfNamedType(edge.Get(), typeName, kEdgeTypes, trail, 1031);
}

QORMfTopoServices::QORMfBaseElementType QORMfTopoServices::IsABaseElementBody(const QORBody_var& body) {
  const QORGeometry_var geometry = GetBodyGeometry(body, 1, -1);
  if (!geometry) return MfNotABaseElement;
  if (geometry->IsATypeOf(QORGeometryType::Point)) return VertexCount(*body) == 1 ? MfBasePoint : MfNotABaseElement;
  if (geometry->IsATypeOf(QORGeometryType::Line))
    return body->GetNbCells(QORCellDimension::Edge) == 1 ? MfBaseLine : MfNotABaseElement;
  if (geometry->IsATypeOf(QORGeometryType::Circle)) return CircleBody(*body);
  if (geometry->IsATypeOf(QORGeometryType::Plane)) return IsPlanarBody(*body) ? MfBasePlane : MfNotABaseElement;
  return MfNotABaseElement;
}

HRESULT QORMfTopoServices::GetPossibleCells(const QORILinkableObject_var& object, QORGeoFactory*& factory,
                                            QORListPtrQORBody& bodies, QORListPtrQORCell& cells) {
  const QORGeometry* geometry = LinkedGeometryOf(object);
  if (!geometry) return E_FAIL;
  factory = geometry->GetFactory();
  if (!factory) return E_FAIL;
  constexpr QORTrail trail{"QORMfTopoServices::GetPossibleCells erreur, sortie faux"};
  return trail.Guard(6250, [&] {
    QORPGMTopCellRetrieve::GetCellFromGeometry(factory, geometry, bodies, cells);
    return !bodies.IsEmpty() && bodies.Size() == cells.Size() ? S_OK : E_FAIL;
  });
}

namespace {

/// The naming graph of the part whose B-rep container holds the factory's results; null when none.
QORBrpGraph* GraphOfFactory(QORGeoFactory* factory) {
  const QORBaseUnknown_var object(factory);
  const auto container = As<QORIMfBrepContainer>(QORMfBRepUtils::GetBRepContainer(object));
  return container ? container->GetNamingGraph() : nullptr;
}

}  // namespace

HRESULT QORMfTopoServices::GetPossibleBReps(const QORILinkableObject_var& object,
                                            QORListValQORBaseUnknown_var& accesses) {
  const QORGeometry* geometry = LinkedGeometryOf(object);
  if (!geometry) return E_FAIL;
  QORGeoFactory* factory = geometry->GetFactory();
  if (!factory) return E_FAIL;
  QORListPtrQORBody bodies;
  QORListPtrQORCell cells;
  QORPGMTopCellRetrieve::GetCellFromGeometry(factory, geometry, bodies, cells);
  if (bodies.IsEmpty() || bodies.Size() != cells.Size()) return E_FAIL;
  QORBRepAccessFactory* decoder = QORMfBRepUtils::GetInternalBRepAccessFactory(QORBaseUnknown_var(factory));
  QORBrpGraph* graph = GraphOfFactory(factory);
  if (!decoder || !graph) return E_FAIL;
  for (int i = 1; i <= bodies.Size(); i++) {
    QORBody* body = bodies[i];
    QORCell* cell = cells[i];
    if (!body || !cell) continue;
    QORBrpScope* scope = graph->FindScopeAssociatedTo(body);
    if (!scope) continue;
    const QORIBRepAccess_var access = decoder->DecodeInScope(QORTopology_var(cell), scope, MfSelectInitReuseForDecode);
    if (access) accesses.Append(access);
  }
  return accesses.IsEmpty() ? E_FAIL : S_OK;
}
