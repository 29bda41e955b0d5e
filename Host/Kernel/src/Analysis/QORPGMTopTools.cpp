// The topology services: bordered faces, common edges, sharpness, shells, extremities and propagation of edges and
// faces by tangency.

#include "Host/Kernel/QORPGMTopTools.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include "Host/Kernel/src/QORHeldCells.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelConvert.h"
#include "Host/Kernel/src/QORKernelGuard.h"

int QORPGMTopTools::GetBorderedFaces(const QORBody* body, const QOREdge* edge, QORListPtrQORFace& faces,
                                     QORRawCollint& sides, int mode) {
  faces.RemoveAll();
  sides.RemoveAll();
  if (!body || !edge) return 0;
  QORDomain* first = nullptr;
  if (mode == 0)
    for (const auto& [domain, orientation] : body->GetCellDomains(edge)) {
      first = domain;
      break;
    }
  for (const QORBoundedCell& bounded : body->GetBoundedCells(edge)) {
    if (first && !first->ContainsCell(bounded.cell)) continue;
    faces.Append(static_cast<QORFace*>(bounded.cell));
    sides.Append(bounded.side);
  }
  return faces.Size();
}

QORDomain* QORPGMTopTools::GetShell(const QORBody* body, const QORFace* face, int* orientation) {
  if (orientation) *orientation = 0;
  if (!body || !face) return nullptr;
  for (const auto& [domain, sense] : body->GetCellDomains(face)) {
    if (domain->GetLowDimension() < 2) continue;
    if (orientation) *orientation = sense;
    return domain;
  }
  return nullptr;
}

QORBody_var QORPGMTopTools::CreateBodyWithTheSameTypeOf(const QORGeometry* model, QORGeoFactory* factory, int) {
  if (!factory) return {};
  // Bodies hold domains of any kind: an empty body serves every model.
  return factory->CreateBody();
}

int QORPGMTopTools::EvalExtremities(const QOREdge* edge, QORMathPoint& start, QORMathPoint& end) {
  return QORKernelGuard([&]() -> int {
    if (!edge) return 0;
    TopoDS_Vertex first, last;
    // In the edge's sense: a reversed edge starts at its curve's far end.
    TopExp::Vertices(TopoDS::Edge(QORKernelAccess::ShapeOf(edge)), first, last, true);
    if (first.IsNull() || last.IsNull()) return 0;
    start = QORFromPnt(BRep_Tool::Pnt(first));
    end = QORFromPnt(BRep_Tool::Pnt(last));
    return 1;
  });
}

namespace {

/// Parameters spread along the edge, ends excluded.
std::vector<double> Samples(const QOREdge* edge) {
  double start = 0, end = 0;
  edge->GetParams(start, end);
  std::vector<double> samples;
  for (int step = 1; step <= 5; ++step) samples.push_back(start + (end - start) * step / 6.0);
  return samples;
}

/// The normal of the face at the point of the edge, turned outward when the body says how.
QORMathVector NormalAt(const QORFace* face, const QORMathPoint& point, const QORBody* body) {
  double u = 0, v = 0;
  face->GetSurface()->GetParam(point, u, v);
  QORMathVector normal = face->EvalNormal(u, v).Vector();
  if (body) {
    int orientation = 0;
    QORPGMTopTools::GetShell(body, face, &orientation);
    if (orientation == -1) normal = -normal;
  }
  return normal;
}

/// The unit tangent of the edge at its vertex, pointing away from the vertex.
QORMathVector TangentAway(const QOREdge* edge, const QORVertex* vertex) {
  double start = 0, end = 0;
  edge->GetParams(start, end);
  // The vertex is the edge's start when it stands on the shape the edge starts at, which an edge taken out of its
  // factory tells as well as any.
  const bool atStart = QORKernelGuard([&] {
    TopoDS_Vertex first, last;
    TopExp::Vertices(TopoDS::Edge(QORKernelAccess::ShapeOf(edge)), first, last, true);
    return !first.IsNull() && first.IsSame(QORKernelAccess::ShapeOf(vertex));
  });
  QORMathVector tangent = edge->EvalTangent(atStart ? start : end);
  // The tangent follows the edge; leaving from its end means going back.
  return atStart == (edge->GetOrientationToCurve() > 0) ? tangent : -tangent;
}

}  // namespace

QOREdge* QORPGMTopTools::GetCommonEdge(const QORFace* first, const QORFace* second) {
  return QORKernelGuard([&]() -> QOREdge* {
    if (!first || !second || first == second) return nullptr;
    TopTools_IndexedMapOfShape firstEdges, secondEdges;
    TopExp::MapShapes(QORKernelAccess::ShapeOf(first), TopAbs_EDGE, firstEdges);
    TopExp::MapShapes(QORKernelAccess::ShapeOf(second), TopAbs_EDGE, secondEdges);
    // The first face's factory finds the edges; a face taken out of its factory answers with the edges it knows,
    // or, knowing none, leaves them to the other face.
    const QORFace* teller = QORKnowsCellsBelow(first) ? first : second;
    const QORGeoFactory* factory = teller->GetFactory();
    QOREdge* common = nullptr;
    for (int index = 1; index <= firstEdges.Extent(); ++index) {
      if (!secondEdges.Contains(firstEdges(index))) continue;
      const TopoDS_Shape& shape = firstEdges(index);
      auto* edge =
          dynamic_cast<QOREdge*>(factory ? QORKernelAccess::FindCell(factory, shape) : QORHeldCellBelow(teller, shape));
      if (!edge) continue;
      if (common && common != edge) return nullptr;
      common = edge;
    }
    return common;
  });
}

int QORPGMTopTools::GetSharpness(const QOREdge* edge, const QORFace* first, const QORFace* second,
                                 double angularTolerance, const QORBody* body, int* convexity) {
  if (convexity) *convexity = 0;
  if (!edge || !first || !second) return 0;
  QORCurve_var curve = edge->GetCurve();
  if (!curve) return 0;
  int sharp = 2;
  double turn = 0;
  for (double parameter : Samples(edge)) {
    const QORMathPoint point = curve->Eval(parameter);
    const QORMathVector n1 = NormalAt(first, point, body), n2 = NormalAt(second, point, body);
    const QORMathVector cross = n1 ^ n2;
    // Faces of a seam or of one surface: no angle between them. Without a body the faces' senses are
    // unknown (a cell's outside is its domain's to tell), so only the angle between the normals counts.
    if (cross.Norm() > std::sin(angularTolerance) || (body && n1 * n2 < 0)) {
      sharp = 1;
      turn += cross * edge->EvalTangent(parameter);
    }
  }
  if (sharp == 1 && convexity && body) {
    // The sense in which the normals turn about the edge, taken along the edge as the first face's
    // boundary runs, tells a convex edge from a concave one.
    QORListPtrQORFace faces;
    QORRawCollint sides;
    GetBorderedFaces(body, edge, faces, sides, 1);
    int side = 1;
    for (int position = 1; position <= faces.Size(); ++position)
      if (faces[position] == first) side = sides[position];
    int orientation = 1;
    GetShell(body, first, &orientation);
    *convexity = turn * side * orientation > 0 ? 1 : -1;
  }
  return sharp;
}

int QORPGMTopTools::GetSharpness(QORTopData*, const QOREdge* edge, const QORFace* first, const QORFace* second,
                                 double angularTolerance) {
  return GetSharpness(edge, first, second, angularTolerance);
}

QORListPtrQOREdge QORPGMTopTools::PropagateEdges(const QORBody* body, const QORListPtrQOREdge& edges,
                                                 double angularTolerance) {
  QORListPtrQOREdge reached;
  if (!body) return reached;
  for (QOREdge* edge : edges)
    if (edge && body->ContainsCell(edge) && !reached.Locate(edge)) reached.Append(edge);
  const int given = reached.Size();
  for (int at = 1; at <= reached.Size(); ++at) {
    QOREdge* edge = reached[at];
    for (QORVertex* vertex : body->GetEdgeVertices(edge)) {
      const QORMathVector away = TangentAway(edge, vertex);
      for (QOREdge* other : body->GetVertexEdges(vertex)) {
        if (other == edge || reached.Locate(other)) continue;
        // Tangent when the two edges leave the vertex in opposite directions.
        const QORMathVector otherAway = TangentAway(other, vertex);
        if ((away ^ otherAway).Norm() <= std::sin(angularTolerance) && away * otherAway < 0) reached.Append(other);
      }
    }
  }
  QORListPtrQOREdge result;
  for (int at = 1; at <= given; ++at) result.Append(reached[at]);
  std::vector<QOREdge*> others(reached.begin() + given, reached.end());
  std::sort(others.begin(), others.end(),
            [](QOREdge* a, QOREdge* b) { return a->GetPersistentTag() < b->GetPersistentTag(); });
  for (QOREdge* other : others) result.Append(other);
  return result;
}

QORListPtrQORFace QORPGMTopTools::PropagateFaces(const QORBody* body, const QORListPtrQORFace& faces,
                                                 double angularTolerance) {
  QORListPtrQORFace reached;
  if (!body) return reached;
  for (QORFace* face : faces)
    if (face && body->ContainsCell(face) && !reached.Locate(face)) reached.Append(face);
  const int given = reached.Size();
  for (int at = 1; at <= reached.Size(); ++at) {
    QORFace* face = reached[at];
    for (QOREdge* edge : body->GetFaceEdges(face))
      for (QORFace* other : body->GetEdgeFaces(edge)) {
        if (other == face || reached.Locate(other)) continue;
        if (GetSharpness(edge, face, other, angularTolerance, body) == 2) reached.Append(other);
      }
  }
  QORListPtrQORFace result;
  for (int at = 1; at <= given; ++at) result.Append(reached[at]);
  std::vector<QORFace*> others(reached.begin() + given, reached.end());
  std::sort(others.begin(), others.end(),
            [](QORFace* a, QORFace* b) { return a->GetPersistentTag() < b->GetPersistentTag(); });
  for (QORFace* other : others) result.Append(other);
  return result;
}
