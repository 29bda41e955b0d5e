// Edges and vertices resolve through the faces they are named by, in the neighbourhoods of the scope's body;
// and they are named from a body's edge or vertex by the faces around it.

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCircle.h"
#include "Host/Kernel/QORCylinder.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Naming/QORReportBRedge.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Naming/QORReportEdgeSelect.h"
#include "Host/Naming/QORReportResolver.h"
#include "Host/Naming/QORReportVertex.h"
#include "Host/Runtime/QORListMembership.h"

namespace {
constexpr const char* kSourceFile = "Host/Naming/src/Resolution/QORReportEdgeResolve.cpp";

[[noreturn]] void Gone(const QORGNLabel& label, int line) {
  QORReportConnexityError::Raise(QORReportConnexityError::kGone, QORUnicodeString(std::string_view(label.Write())),
                                 kSourceFile, line);
}

/// A support of an edge or a vertex, resolved: its nodes and their cells, one for one.
struct Support {
  std::vector<QORBrpObject*> nodes;
  std::vector<QORCell*> cells;
  QORBrpObject* NodeOf(const QORCell* cell) const {
    for (std::size_t index = 0; index < cells.size(); ++index)
      if (cells[index] == cell) return nodes[index];
    return nullptr;
  }
  bool Holds(const QORCell* cell) const { return std::find(cells.begin(), cells.end(), cell) != cells.end(); }
};

Support ResolveFaces(const QORGNLabel& item, const QORBrpScope& scope, QORReportResolver::Follow follow) {
  Support support;
  for (QORBrpObject* node : QORReportResolver::Nodes(item, scope, follow))
    if (auto* cell = CellOf(node->GetAssociatedObject(1).Get())) {
      support.nodes.push_back(node);
      support.cells.push_back(cell);
    }
  return support;
}

std::vector<const QORGNLabel*> SupportItems(const QORGNLabel& label) {
  std::vector<const QORGNLabel*> items;
  for (const QORGNLabel& child : label.GetChildren())
    if (!child.TellsApart()) items.push_back(&child);
  return items;
}

/// The faces, border edges or wire edges around a vertex, as the vertex's supports may name them.
bool VertexTouches(const QORBody& body, const QORVertex* vertex, const QORCell* support) {
  if (support->GetDimension() == 2) return Contains(body.GetVertexFaces(vertex), support);
  if (auto* edge = dynamic_cast<const QOREdge*>(support)) return Contains(body.GetEdgeVertices(edge), vertex);
  return false;
}
}  // namespace

namespace {
/// The supports of an edge or a vertex in the scope, each face item resolved into what its faces became,
/// following `follow`; empty when one of them is gone.
std::vector<Support> Supports(const QORGNLabel& label, QORBrpScope* scope, QORReportResolver::Follow follow) {
  std::vector<Support> supports;
  for (const QORGNLabel* item : SupportItems(label)) {
    if (item->GetType() == 'B') {
      // A border edge around a vertex: resolved as a selector of its own.
      auto edge = QORReportSelect::FromLabel(*item);
      Support support;
      if (edge)
        if (const auto cells = edge->GetBrep(scope))
          for (const auto& cell : *cells) support.cells.push_back(CellOf(cell.Get()));
      support.nodes.assign(support.cells.size(), nullptr);
      supports.push_back(std::move(support));
    } else {
      supports.push_back(ResolveFaces(*item, *scope, follow));
    }
    if (supports.back().cells.empty()) return {};
  }
  return supports;
}

/// The edges or vertices that lie where the supports meet, as the label's type says.
std::vector<QORCell*> Meeting(const QORGNLabel& label, const QORBody& body, const std::vector<Support>& supports) {
  std::vector<QORCell*> candidates;
  if (supports.empty()) return candidates;
  const char type = label.GetType();
  if (type == 'E' || type == 'G') {
    const bool seam = SupportItems(label)[0]->Canonical() == SupportItems(label)[1]->Canonical();
    // An edge between two supports lies on a face of each: only the first's edges that lie on a face of
    // the second have their faces read. A face of many edges (a plate's face around its holes) costs one
    // walk of its edges, not a reading of every edge's faces.
    std::unordered_set<const QORCell*> onSecond;
    if (!seam)
      for (QORCell* cell : supports[1].cells)
        if (auto* other = dynamic_cast<QORFace*>(cell))
          for (QOREdge* edge : body.GetFaceEdges(other)) onSecond.insert(edge);
    for (QORCell* face : supports[0].cells)
      for (QOREdge* edge : body.GetFaceEdges(dynamic_cast<QORFace*>(face))) {
        if (!seam && !onSecond.count(edge)) continue;
        const QORListPtrQORFace faces = body.GetEdgeFaces(edge);
        if (faces.Size() != 2) continue;
        const bool between = seam ? faces[1] == faces[2] && faces[1] == face
                                  : (supports[1].Holds(faces[1]) && faces[2] == face) ||
                                        (supports[1].Holds(faces[2]) && faces[1] == face);
        if (between && !Contains(candidates, edge)) candidates.push_back(edge);
      }
  } else if (type == 'B') {
    for (QORCell* face : supports[0].cells)
      for (QOREdge* edge : body.GetFaceEdges(dynamic_cast<QORFace*>(face)))
        if (body.GetEdgeFaces(edge).Size() == 1 && !Contains(candidates, edge)) candidates.push_back(edge);
  } else {
    for (QORCell* first : supports[0].cells) {
      QORListPtrQORVertex vertices;
      if (auto* face = dynamic_cast<QORFace*>(first)) vertices = body.GetFaceVertices(face);
      if (auto* edge = dynamic_cast<QOREdge*>(first)) vertices = body.GetEdgeVertices(edge);
      for (QORVertex* vertex : vertices) {
        bool all = true;
        for (const Support& support : supports) {
          bool any = false;
          for (QORCell* cell : support.cells) any = any || VertexTouches(body, vertex, cell);
          all = all && any;
        }
        if (all && !Contains(candidates, vertex)) candidates.push_back(vertex);
      }
    }
  }
  return candidates;
}

/// The border edges of the body that the nodes of a border edge's own item became, each once.
std::vector<QORCell*> OwnBorderEdges(const QORGNLabel& item, const QORBrpScope& scope, const QORBody& body,
                                     QORReportResolver::Follow follow) {
  std::vector<QORCell*> edges;
  for (QORBrpObject* node : QORReportResolver::Nodes(item, scope, follow)) {
    auto* edge = dynamic_cast<QOREdge*>(node->GetAssociatedObject(1).Get());
    if (edge && body.GetEdgeFaces(edge).Size() == 1 && !Contains(edges, edge)) edges.push_back(edge);
  }
  return edges;
}

/// The faces that the border edges bound, with their nodes in the scope: the edges' one support.
Support BorderSupportOf(const std::vector<QORCell*>& edges, const QORBrpScope& scope, const QORBody& body) {
  Support faces;
  for (QORCell* cell : edges)
    for (QORFace* face : body.GetEdgeFaces(dynamic_cast<QOREdge*>(cell))) {
      if (faces.Holds(face)) continue;
      QORListPtrQORBrpObject nodes;
      scope.FindNodesAssociatedToObject(QORBaseUnknown_var(face), nodes);
      faces.nodes.push_back(nodes.IsEmpty() ? nullptr : nodes[1]);
      faces.cells.push_back(face);
    }
  return faces;
}

/// An edge named by its own item is what its node became: the edge itself, trimmed or split; consumed, it is
/// no border edge any more. Its one support is the faces it bounds.
std::vector<QORCell*> OwnEdgeCandidates(const QORGNLabel& label, const QORGNLabel& own, const QORBrpScope& scope,
                                        const QORBody& body, std::vector<Support>& supports) {
  std::vector<QORCell*> candidates = OwnBorderEdges(own, scope, body, QORReportResolver::Follow::Modifications);
  if (candidates.empty()) candidates = OwnBorderEdges(own, scope, body, QORReportResolver::Follow::Everything);
  if (candidates.empty()) Gone(label, __LINE__);
  supports.push_back(BorderSupportOf(candidates, scope, body));
  return candidates;
}

/// Whether the point lies on the whole plane or cylinder that the surface is a piece of. Other surfaces have
/// no carrier known here.
bool OnSurface(const QORSurface& surface, const QORMathPoint& point, double tolerance) {
  if (const auto* plane = dynamic_cast<const QORPlane*>(&surface))
    return std::abs((point - plane->GetOrigin()) * plane->GetNormal().Vector()) <= tolerance;
  if (const auto* cylinder = dynamic_cast<const QORCylinder*>(&surface)) {
    const QORMathLine axis(cylinder->GetAxisOrigin(), cylinder->GetAxisDirection());
    return std::abs(axis.DistanceTo(point) - cylinder->GetRadius()) <= tolerance;
  }
  return false;
}

/// Whether the edge lies on the surface of the face: its ends and its middle do. A support's cell that is no
/// face (damaged naming data can name an edge there) has no surface to lie on.
bool LiesOnTheSurfaceOf(const QOREdge* edge, const QORFace* face) {
  if (!face) return false;
  const auto* curve = dynamic_cast<const QORCurve*>(edge->GetGeometry().Get());
  const auto* surface = dynamic_cast<const QORSurface*>(face->GetGeometry().Get());
  if (!curve || !surface) return false;
  const double tolerance = curve->GetFactory() ? curve->GetFactory()->GetResolution() : 1e-3;
  double start = 0, end = 0;
  curve->GetLimits(start, end);
  for (const double parameter : {start, (start + end) / 2, end})
    if (!OnSurface(*surface, curve->Eval(parameter), tolerance)) return false;
  return true;
}

/// An edge between two faces that both still are, but no longer meet, because the neighbour changed along
/// all its length (the foot of a pad that now overhangs the pad below it borders the exposed underside
/// instead of the top of that pad): where it still lies, it is the edge of one of its faces that lies on the
/// surface of the other. Where nothing lies there, it is not in place: consumed by a dressing, whose borders
/// lie off both surfaces, or gone.
std::vector<QORCell*> OnTheOtherSurface(const QORGNLabel& label, const QORBody& body,
                                        const std::vector<Support>& supports) {
  std::vector<QORCell*> edges;
  const char type = label.GetType();
  if (supports.size() != 2 || (type != 'E' && type != 'G')) return edges;
  for (int side = 0; side < 2; ++side)
    for (QORCell* own : supports[side].cells)
      for (QOREdge* edge : body.GetFaceEdges(dynamic_cast<QORFace*>(own))) {
        if (Contains(edges, edge) || body.GetEdgeFaces(edge).Size() != 2) continue;
        for (QORCell* other : supports[1 - side].cells)
          if (other != own && LiesOnTheSurfaceOf(edge, dynamic_cast<QORFace*>(other))) {
            edges.push_back(edge);
            break;
          }
      }
  return edges;
}

/// Whether the vertex lies on the surface of one of the faces.
bool LiesOnTheSurfaceOfOneOf(const QORVertex* vertex, const Support& faces) {
  const QORMathPoint point = vertex->GetMathPoint();
  for (QORCell* cell : faces.cells) {
    const auto* surface = cell ? dynamic_cast<const QORSurface*>(cell->GetGeometry().Get()) : nullptr;
    if (!surface || cell->GetDimension() != 2) continue;
    const double tolerance = surface->GetFactory() ? surface->GetFactory()->GetResolution() : 1e-3;
    if (OnSurface(*surface, point, tolerance)) return true;
  }
  return false;
}

/// A vertex among faces that all still are, one of which no longer reaches it because a neighbour took its
/// place all around it (the corner of a pad's foot that now overhangs the pad below it borders the exposed
/// underside instead of the top of that pad): where it still lies, it is the vertex that the other faces
/// meet in and that lies on the surface of the one that no longer reaches it. Where nothing lies there, a
/// dressing consumed it (the corners of a chamfer lie off the faces it cut) or it is gone.
std::vector<QORCell*> VerticesOnTheOtherSurface(const QORGNLabel& label, const QORBody& body,
                                                const std::vector<Support>& supports) {
  std::vector<QORCell*> vertices;
  if (label.GetType() != QORReportVertex::kLabelType || supports.size() < 2) return vertices;
  const auto touches = [&](const QORVertex* vertex, const Support& support) {
    return std::any_of(support.cells.begin(), support.cells.end(),
                       [&](const QORCell* cell) { return VertexTouches(body, vertex, cell); });
  };
  for (std::size_t away = 0; away < supports.size(); ++away) {
    const Support& first = supports[away == 0 ? 1 : 0];
    for (QORCell* cell : first.cells) {
      auto* face = dynamic_cast<QORFace*>(cell);
      if (!face) continue;
      for (QORVertex* vertex : body.GetFaceVertices(face)) {
        if (Contains(vertices, vertex) || touches(vertex, supports[away])) continue;
        bool others = true;
        for (std::size_t index = 0; index < supports.size() && others; ++index)
          others = index == away || touches(vertex, supports[index]);
        if (others && LiesOnTheSurfaceOfOneOf(vertex, supports[away])) vertices.push_back(vertex);
      }
    }
  }
  return vertices;
}

/// Whether a face around the vertex is none of its supports.
bool TouchesANewNeighbour(const QORBody& body, QORCell* candidate, const std::vector<Support>& supports) {
  auto* vertex = dynamic_cast<QORVertex*>(candidate);
  if (!vertex) return false;
  for (QORFace* face : body.GetVertexFaces(vertex))
    if (std::none_of(supports.begin(), supports.end(), [face](const Support& support) { return support.Holds(face); }))
      return true;
  return false;
}

/// Where the faces it lies between still meet, the element is there: trimmed, split or merged, it is what
/// their modifications meet in, and not also where a face generated next to one of them (the round of a
/// fillet at its end) meets the other. Where they meet no more but one of them lies on the other's surface,
/// only its neighbour changed; so too for a vertex whose other faces meet on the surface of one that no
/// longer reaches it. Otherwise it was consumed (a chamfer or a round took its place) and is gone:
/// the borders of the face that replaced it lie elsewhere and are other elements.
std::vector<QORCell*> MeetingCandidates(const QORGNLabel& label, QORBrpScope* scope, const QORBody& body,
                                        std::vector<Support>& supports) {
  supports = Supports(label, scope, QORReportResolver::Follow::Modifications);
  if (supports.empty()) Gone(label, __LINE__);
  std::vector<QORCell*> candidates = Meeting(label, body, supports);
  if (candidates.empty()) candidates = OnTheOtherSurface(label, body, supports);
  // Where the faces of a vertex still meet only at points that a new neighbour cut in (the ends of the
  // piece of a round pad's foot that still stands on the pad below, when its own vertex lies over the
  // overhang), those points are other vertices: the vertex is where it still lies, if it does.
  if (label.GetType() == QORReportVertex::kLabelType &&
      std::all_of(candidates.begin(), candidates.end(),
                  [&](QORCell* candidate) { return TouchesANewNeighbour(body, candidate, supports); }))
    if (std::vector<QORCell*> lying = VerticesOnTheOtherSurface(label, body, supports); !lying.empty())
      candidates = std::move(lying);
  return candidates;
}

/// Whether the point lies on the whole line or circle that the curve is a piece of. Other curves have no
/// carrier known beyond their limits.
bool OnCarrier(const QORCurve& curve, const QORMathPoint& point, double tolerance) {
  if (const auto* line = dynamic_cast<const QORLine*>(&curve))
    return line->GetMathLine().DistanceTo(point) <= tolerance;
  if (const auto* circle = dynamic_cast<const QORCircle*>(&curve)) {
    const QORMathVector offset = point - circle->GetCenter();
    const double along = offset * circle->GetAxis().Vector();
    const double radial = (offset - along * circle->GetAxis().Vector()).Norm();
    return std::abs(along) <= tolerance && std::abs(radial - circle->GetRadius()) <= tolerance;
  }
  return false;
}

/// Whether the piece lies on the carrier of the edge: its ends and its middle do.
bool LiesOnTheCarrierOf(const QOREdge* piece, const QOREdge* edge) {
  const auto* carrier = dynamic_cast<const QORCurve*>(edge->GetGeometry().Get());
  const auto* curve = dynamic_cast<const QORCurve*>(piece->GetGeometry().Get());
  if (!carrier || !curve) return false;
  const double tolerance = carrier->GetFactory() ? carrier->GetFactory()->GetResolution() : 1e-3;
  double start = 0, end = 0;
  curve->GetLimits(start, end);
  for (const double parameter : {start, (start + end) / 2, end})
    if (!OnCarrier(*carrier, curve->Eval(parameter), tolerance)) return false;
  return true;
}

/// Whether the piece and the edge are pieces of one line or circle: each lies on the other's carrier. A short
/// edge of another curve that crosses the carrier (a sliver of a circle between the carrier and a vertex just
/// off it) lies within the tolerance of the carrier at its ends and middle, but the edge lies on no carrier
/// of its.
bool OnTheCarrierOf(const QOREdge* piece, const QOREdge* edge) {
  return LiesOnTheCarrierOf(piece, edge) && LiesOnTheCarrierOf(edge, piece);
}

/// Whether the face was made by the feature of the face item under the same key, from something else: the
/// face a pad swept from the other piece of a split line, or from another line drawn on along the same one.
/// Such a face is another element beside the item's, not a neighbour that took its place.
bool IsASiblingOf(const QORBrpScope& scope, QORFace* face, const QORGNLabel& item) {
  QORListPtrQORBrpObject nodes;
  if (item.GetChildren().empty() || !scope.FindNodesAssociatedToObject(QORBaseUnknown_var(face), nodes)) return false;
  const QORGNLabel label = QORReportResolver::LabelOf(nodes[1]);
  return !label.GetChildren().empty() && label.GetContent() == item.GetContent() &&
         label.GetChildren().front() == item.GetChildren().front() && label.Canonical() != item.Canonical();
}

/// An edge that still lies where it did, whose neighbour changed for part of its length (the foot of a pad
/// that now overhangs the pad below it borders the exposed underside there), goes on beyond where its two
/// faces meet: in the pieces that follow on from it along its carrier, on one of its faces. They are its
/// pieces as much as those of a split edge. A piece whose other face is a sibling of the support it stands
/// in for (the top's edge over the next piece of a split line) is that sibling's edge, and not one of them.
std::vector<QORCell*> WithPiecesAlongTheCarrier(const QORGNLabel& label, const QORBrpScope& scope, const QORBody& body,
                                                std::vector<QORCell*> edges, const std::vector<Support>& supports) {
  const std::vector<const QORGNLabel*> items = SupportItems(label);
  // The support that the piece lies on, and the face beside it that is none of the supports; none when the
  // piece lies on no support.
  const auto onAFace = [&](const QOREdge* edge, std::size_t& side, QORFace*& other) {
    bool on = false;
    for (QORFace* face : body.GetEdgeFaces(edge)) {
      bool held = false;
      for (std::size_t index = 0; index < supports.size(); ++index)
        if (supports[index].Holds(face)) held = true, side = index;
      if (held) on = true;
      if (!held) other = face;
    }
    return on;
  };
  for (std::size_t next = 0; next < edges.size(); ++next) {
    const auto* edge = dynamic_cast<const QOREdge*>(edges[next]);
    for (QORVertex* vertex : body.GetEdgeVertices(edge))
      for (QOREdge* piece : body.GetVertexEdges(vertex)) {
        std::size_t side = 0;
        QORFace* other = nullptr;
        if (Contains(edges, piece) || body.GetEdgeFaces(piece).Size() != 2 || !onAFace(piece, side, other) ||
            !OnTheCarrierOf(piece, edge))
          continue;
        if (other && items.size() == 2 && IsASiblingOf(scope, other, *items[1 - side])) continue;
        edges.push_back(piece);
      }
  }
  return edges;
}

/// The candidates next to every member of the element's neighbour group: an edge through one of its vertices,
/// a vertex through the vertices around it.
std::vector<QORCell*> TouchingTheGroup(const QORGNLabel& group, const QORBrpScope& scope, QORBody& body,
                                       const std::vector<QORCell*>& candidates) {
  return QORReportResolver::KeepTouching(
      candidates, QORReportResolver::NeighbourCells(group, scope), [&](QORCell* candidate, QORCell* neighbour) {
        if (auto* edge = dynamic_cast<QOREdge*>(candidate)) {
          for (QORVertex* vertex : body.GetEdgeVertices(edge))
            if (Contains(body.GetVertexFaces(vertex), neighbour)) return true;
          return false;
        }
        for (QORCell* near : body.GetNeighborhood(QORListPtrQORCell{candidate}, 1, 0))
          if (Contains(body.GetVertexFaces(dynamic_cast<QORVertex*>(near)), neighbour)) return true;
        return false;
      });
}

/// Of several vertices named by the edges around them (an open wire's, by its wire edges), those that no
/// other edge meets: the free end of a wire's first edge rather than the corner it shares with the next, or
/// the point where a split cut it. Every candidate stays when none or not all are such vertices.
std::vector<QORCell*> MetByTheirEdgesAlone(const QORBody& body, const std::vector<QORCell*>& candidates,
                                           const std::vector<Support>& supports) {
  for (const Support& support : supports)
    for (QORCell* cell : support.cells)
      if (!cell || cell->GetDimension() != 1) return candidates;
  std::vector<QORCell*> kept;
  for (QORCell* candidate : candidates) {
    auto* vertex = dynamic_cast<QORVertex*>(candidate);
    if (!vertex) return candidates;
    const QORListPtrQOREdge edges = body.GetVertexEdges(vertex);
    bool alone = edges.Size() == static_cast<int>(supports.size());
    for (QOREdge* edge : edges)
      alone = alone && std::any_of(supports.begin(), supports.end(),
                                   [edge](const Support& support) { return support.Holds(edge); });
    if (alone) kept.push_back(candidate);
  }
  return kept.empty() ? candidates : kept;
}

/// The node of the support cell that the candidate meets, or none. A seam meets its one face on both sides:
/// the second group takes the same node.
QORBrpObject* NodeMeeting(QORBody& body, QORCell* candidate, const Support& support) {
  for (QORCell* cell : support.cells) {
    bool meets = false;
    if (auto* edge = dynamic_cast<QOREdge*>(candidate)) meets = Contains(body.GetEdgeFaces(edge), cell);
    if (auto* vertex = dynamic_cast<QORVertex*>(candidate)) meets = VertexTouches(body, vertex, cell);
    if (meets) return support.NodeOf(cell);
  }
  return nullptr;
}

/// The node of a face of the edge that none of the supports holds: the neighbour that took a support's place
/// along a piece of the edge (the underside of a pad that now overhangs), or none.
QORBrpObject* NodeOfTheNewNeighbour(const QORBrpScope& scope, const QORBody& body, QORCell* candidate,
                                    const std::vector<Support>& supports) {
  auto* edge = dynamic_cast<QOREdge*>(candidate);
  if (!edge) return nullptr;
  for (QORFace* face : body.GetEdgeFaces(edge)) {
    if (std::any_of(supports.begin(), supports.end(), [face](const Support& support) { return support.Holds(face); }))
      continue;
    QORListPtrQORBrpObject nodes;
    if (scope.FindNodesAssociatedToObject(QORBaseUnknown_var(face), nodes)) return nodes[1];
  }
  return nullptr;
}

/// One support node per group and occurrence: group g holds, for each occurrence j, the node of the support
/// cell that meets occurrence j, or, along a piece where a new neighbour took the support's place, the node
/// of that neighbour.
std::vector<std::vector<QORBrpObject*>> SupportGroups(const QORBrpScope& scope, QORBody& body,
                                                      const std::vector<QORCell*>& candidates,
                                                      const std::vector<Support>& supports) {
  std::vector<std::vector<QORBrpObject*>> groups;
  for (const Support& support : supports) {
    std::vector<QORBrpObject*> group;
    for (QORCell* candidate : candidates) {
      QORBrpObject* node = NodeMeeting(body, candidate, support);
      group.push_back(node ? node : NodeOfTheNewNeighbour(scope, body, candidate, supports));
    }
    groups.push_back(std::move(group));
  }
  return groups;
}
}  // namespace

namespace {
/// The faces that a dressing put where an element between the supports lay (the round of a line that a
/// fillet took away): generated from two of the supports or more, and what none of them became. They stand
/// where a twin that is gone stood, and move with the part as it would have.
std::vector<QORCell*> TakenPlaces(const QORGNLabel& label, QORBrpScope* scope, const std::vector<Support>& supports) {
  const std::vector<Support> everything = Supports(label, scope, QORReportResolver::Follow::Everything);
  if (everything.size() != supports.size()) return {};
  std::vector<std::pair<QORCell*, std::size_t>> generated;
  for (std::size_t index = 0; index < supports.size(); ++index)
    for (QORCell* cell : everything[index].cells) {
      if (!cell || cell->GetDimension() != 2 || supports[index].Holds(cell)) continue;
      const auto seen =
          std::find_if(generated.begin(), generated.end(), [cell](const auto& entry) { return entry.first == cell; });
      if (seen == generated.end())
        generated.emplace_back(cell, 1);
      else
        ++seen->second;
    }
  std::vector<QORCell*> places;
  for (const auto& [face, count] : generated)
    if (count >= 2 &&
        std::none_of(supports.begin(), supports.end(), [face](const Support& support) { return support.Holds(face); }))
      places.push_back(face);
  return places;
}
}  // namespace

QORReportSelect::Resolution QORReportEdgeSelect::Resolve(QORBrpScope* scope) const {
  const QORBody_var body = AssociatedBodyOf(scope);
  if (!body) Gone(label_, __LINE__);
  std::vector<Support> supports;
  const QORGNLabel* own = QORReportBRedge::OwnItem(label_);
  std::vector<QORCell*> candidates = own ? OwnEdgeCandidates(label_, *own, *scope, *body, supports)
                                         : MeetingCandidates(label_, scope, *body, supports);
  const std::vector<QORCell*> met = candidates;
  if (const QORGNLabel* group = QORReportResolver::GroupOf(label_); group && candidates.size() > 1)
    candidates = TouchingTheGroup(*group, *scope, *body, candidates);
  if (!own && candidates.size() > 1) candidates = MetByTheirEdgesAlone(*body, candidates, supports);
  if (const QORGNLabel* twins = QORReportResolver::TwinsOf(label_)) {
    const std::vector<QORCell*> taken = own ? std::vector<QORCell*>() : TakenPlaces(label_, scope, supports);
    std::vector<QORCell*> mine = QORReportResolver::OwnTwin(label_, *twins, candidates, taken);
    // The neighbours told no twin from another when the label was made: an edit that changed those of the
    // own twin alone (a round at one of its ends) does not take it away.
    if (mine.empty() && met.size() > candidates.size()) mine = QORReportResolver::OwnTwin(label_, *twins, met, taken);
    candidates = std::move(mine);
  }
  if (candidates.empty()) Gone(label_, __LINE__);
  const char type = label_.GetType();
  if (!own && (type == 'E' || type == 'G'))
    candidates = WithPiecesAlongTheCarrier(label_, *scope, *body, candidates, supports);

  Resolution resolution;
  for (QORCell* cell : candidates) resolution.cells.Append(QORBaseUnknown_var(cell));
  resolution.groups = SupportGroups(*scope, *body, candidates, supports);
  return resolution;
}

namespace {
QORGNLabel FaceLabelOf(QORBrpScope* scope, const QORCell* face, char type) {
  QORListPtrQORBrpObject nodes;
  if (!scope->FindNodesAssociatedToObject(QORBaseUnknown_var(const_cast<QORCell*>(face)), nodes))
    QORReportConnexityError::Raise(QORUnicodeString("a face without naming in its result"), kSourceFile, __LINE__);
  QORGNLabel label = QORReportResolver::LabelOf(nodes[1]);
  if (type == 'F') {
    QORGNLabel functional('F', label.GetContent());
    for (const QORGNLabel& child : label.GetChildren()) functional.Add(child);
    label = std::move(functional);
  }
  return label;
}

/// Whether the selector names the cell and nothing else in the scope.
bool NamesAlone(const QORReportSelect_var& selector, QORBrpScope* scope, QORCell* cell) {
  const auto cells = selector ? selector->GetBrep(scope) : nullptr;
  return cells && cells->Size() == 1 && (*cells)[1] == QORBaseUnknown_var(cell);
}

/// A border edge named by its own node, with the faces next to it when its node names several pieces; null
/// when it has no node in the scope or the selector would not name it alone.
QORReportSelect_var OwnBorderSelector(QORBrpScope* scope, const QORBody& body, QOREdge* edge, QORFace* face) {
  QORListPtrQORBrpObject nodes;
  if (!scope->FindNodesAssociatedToObject(QORBaseUnknown_var(edge), nodes)) return {};
  QORGNLabel label('B', QORReportBRedge::kNamedByItsNode);
  label.Add(QORReportResolver::LabelOf(nodes[1]));
  label = label.Canonical();
  QORReportSelect_var selector = QORReportSelect::FromLabel(label);
  if (NamesAlone(selector, scope, edge)) return selector;
  QORGNLabel group = QORReportResolver::NeighbourGroup(*scope, body, edge, {face});
  if (group.GetChildren().empty()) return {};
  label.Add(std::move(group));
  selector = QORReportSelect::FromLabel(label);
  return NamesAlone(selector, scope, edge) ? selector : QORReportSelect_var();
}

/// A vertex on the border named by the border edges around it, each by its own node, as a sketch's corner is
/// named by its two lines; null when none of them has a node or they meet in more than this vertex.
QORReportSelect_var ByBorderEdges(QORBrpScope* scope, const QORBody& body, QORVertex* vertex) {
  QORGNLabel label(QORReportVertex::kLabelType, "");
  std::vector<QOREdge*> seen;
  for (QOREdge* edge : body.GetVertexEdges(vertex)) {
    const QORListPtrQORFace faces = body.GetEdgeFaces(edge);
    if (faces.Size() != 1 || std::find(seen.begin(), seen.end(), edge) != seen.end()) continue;
    seen.push_back(edge);
    if (const QORReportSelect_var border = OwnBorderSelector(scope, body, edge, faces[1]))
      label.Add(border->GetLabelTree());
  }
  if (label.GetChildren().empty()) return {};
  QORReportSelect_var selector = QORReportSelect::FromLabel(label.Canonical());
  return NamesAlone(selector, scope, vertex) ? selector : QORReportSelect_var();
}

/// The selector told apart from the twins it names with the cell by where each of them lies; null when the
/// cell is not among them or the twins would not name it alone.
QORReportSelect_var TwinSelector(const QORReportSelect_var& selector, QORBrpScope* scope, QORCell* cell) {
  const auto named = selector ? selector->GetBrep(scope) : nullptr;
  if (!named || named->Size() < 2 || !named->Locate(QORBaseUnknown_var(cell))) return {};
  std::vector<QORCell*> twins;
  for (const auto& twin : *named) twins.push_back(CellOf(twin.Get()));
  QORGNLabel label = selector->GetLabelTree();
  label.Add(QORReportResolver::TwinGroup(twins, cell));
  QORReportSelect_var apart = QORReportSelect::FromLabel(label);
  try {
    return NamesAlone(apart, scope, cell) ? apart : QORReportSelect_var();
  } catch (const QORThrown& thrown) {
    // Twins that lie where each other lies cannot be told apart even so.
    thrown.Flush();
    return {};
  }
}

}  // namespace

QORReportSelect_var QORReportSelect::FromEdgeTopology(QORBrpScope* scope, const QORBaseUnknown_var& topology,
                                                      int kindCode) {
  const QORBody_var body = AssociatedBodyOf(scope);
  auto* cell = CellOf(topology.Get());
  if (!body || !cell || !body->ContainsCell(cell))
    QORReportConnexityError::Raise(QORUnicodeString("an element outside its result"), kSourceFile, __LINE__);
  const char faceType = kindCode == FunctionalEdge ? 'F' : 'S';
  QORGNLabel label;
  std::vector<QORCell*> own;
  if (auto* edge = dynamic_cast<QOREdge*>(cell)) {
    const QORListPtrQORFace faces = body->GetEdgeFaces(edge);
    if (faces.Size() == 2) {
      label = QORGNLabel(kindCode == FunctionalEdge ? 'G' : 'E', "0");
      for (QORFace* face : faces) label.Add(FaceLabelOf(scope, face, faceType)), own.push_back(face);
    } else if (faces.Size() == 1) {
      // A functional border edge is named as its face's function, never by the node of its current cell.
      if (faceType == 'S')
        if (QORReportSelect_var byNode = OwnBorderSelector(scope, *body, edge, faces[1])) return byNode;
      label = QORGNLabel('B', "");
      label.Add(FaceLabelOf(scope, faces[1], faceType));
      own.push_back(faces[1]);
    } else {
      // A wire edge has a node of its own.
      return GetSelect(scope, topology, WireEdge);
    }
  } else if (auto* vertex = dynamic_cast<QORVertex*>(cell)) {
    // A lone vertex has a node of its own.
    if (body->GetVertexEdges(vertex).Size() == 0) return GetSelect(scope, topology, RelimitedFace);
    label = QORGNLabel('X', "");
    for (QORFace* face : body->GetVertexFaces(vertex)) {
      QORGNLabel item = FaceLabelOf(scope, face, faceType);
      if (std::find(own.begin(), own.end(), face) == own.end()) label.Add(std::move(item)), own.push_back(face);
    }
    if (own.empty())
      for (QOREdge* edge : body->GetVertexEdges(vertex)) {
        QORListPtrQORBrpObject nodes;
        if (scope->FindNodesAssociatedToObject(QORBaseUnknown_var(edge), nodes))
          label.Add(QORReportResolver::LabelOf(nodes[1])), own.push_back(edge);
      }
    if (own.empty()) QORReportConnexityError::Raise(QORUnicodeString("a vertex without faces"), kSourceFile, __LINE__);
  } else {
    QORReportConnexityError::Raise(QORUnicodeString("not an edge or a vertex"), kSourceFile, __LINE__);
  }
  label = label.Canonical();
  QORReportSelect_var selector = FromLabel(label);
  if (!selector || selector->GetBrep(scope)->Size() <= 1) return selector;
  // The faces meet in several such elements: then the faces next to this one tell it apart, or, for a vertex
  // on the border where there are none (the corners of a sketch's face), the border edges around it.
  QORGNLabel group = QORReportResolver::NeighbourGroup(*scope, *body, cell, own);
  if (!group.GetChildren().empty()) {
    label.Add(std::move(group));
    selector = FromLabel(label);
  }
  if (auto* vertex = dynamic_cast<QORVertex*>(cell); vertex && !NamesAlone(selector, scope, cell))
    if (QORReportSelect_var byEdges = ByBorderEdges(scope, *body, vertex)) return byEdges;
  if (!NamesAlone(selector, scope, cell))
    if (QORReportSelect_var apart = TwinSelector(selector, scope, cell)) return apart;
  return selector;
}
