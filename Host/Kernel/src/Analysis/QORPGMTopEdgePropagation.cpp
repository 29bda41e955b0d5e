// Edge propagation: walks from an edge through its vertices to the edges that continue it, and returns the chain.

#include "Host/Kernel/QORPGMTopEdgePropagation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/QORPGMTopTools.h"
#include "Host/Kernel/QORTopCreateDomainsOperator.h"

namespace {

/// Half a degree, as the tangency of the other propagations.
constexpr double kAngularTolerance = 0.0087266463;
/// Curvatures within this share of the larger one are the same.
constexpr double kCurvatureShare = 1e-3;
constexpr double kCurvatureFloor = 1e-6;

/// How an edge leaves a vertex: its unit tangent pointing away from the vertex, and its curvature there.
struct Leaving {
  QORMathVector away;
  double curvature = 0;
};

Leaving LeavingAt(const QOREdge* edge, const QORVertex* vertex) {
  double start = 0, end = 0;
  edge->GetParams(start, end);
  const QORCurve_var curve = edge->GetCurve();
  const QORMathPoint at = vertex->GetMathPoint();
  const double parameter = curve->Eval(start).DistanceTo(at) <= curve->Eval(end).DistanceTo(at) ? start : end;
  // The tangent follows the edge's sense: leaving from the edge's end means going against it.
  const QORVertex_var first = edge->GetStartVertex();
  const QORMathVector tangent = edge->EvalTangent(parameter);
  return {first.Get() == vertex ? tangent : -tangent, curve->EvalCurvature(parameter)};
}

/// The edge seen in the chain: turned as the chain runs, on the face whose side the chain follows.
struct Link {
  QOREdge* edge = nullptr;
  int orientation = 1;
  QORFace* face = nullptr;
};

/// The vertex through which a link leaves the chain going forward (its last as it runs) or backward.
QORVertex_var Exit(const Link& link, bool forward) {
  return (link.orientation > 0) == forward ? link.edge->GetEndVertex() : link.edge->GetStartVertex();
}

class QORTopEdgePropagationOperator final : public QORIPGMTopEdgePropagation {
 public:
  QORTopEdgePropagationOperator(QORGeoFactory* factory, QORTopData* topData, const QORBody* body, QOREdge* edge)
      : QORIPGMTopEdgePropagation(factory, topData), body_(const_cast<QORBody*>(body)), edge_(edge) {}

  void SetContinuity(int continuity) override { continuity_ = continuity; }
  void SetSupportFace(QORFace* face, int sense) override {
    face_ = QORFace_var(face);
    sense_ = sense;
  }
  void SetFreeBorderOnly(bool only) override { freeBorderOnly_ = only; }

 protected:
  QORBody_var Compute() override;

 private:
  Link StartLink() const;
  bool Continues(const QOREdge* from, const QOREdge* to, const QORVertex* vertex) const;
  /// The edges at the vertex that may go on from the link, in the body's order.
  std::vector<QOREdge*> Candidates(const Link& link, const QORVertex* vertex) const;
  /// The link that goes on from `link` through its exit, or one without edge.
  Link Next(const Link& link, bool forward) const;
  /// The face of `edge` that meets `face` along an edge, or its first face.
  QORFace* FaceCrossedTo(const QOREdge* edge, const QORFace* face) const;
  /// Grows the chain from its last link (forward) or its first (backward); true when it closed.
  bool Walk(std::vector<Link>& chain, bool forward) const;

  QORBody_var body_;
  QOREdge_var edge_;
  QORFace_var face_;
  int sense_ = 0;
  int continuity_ = 1;
  bool freeBorderOnly_ = false;
};

Link QORTopEdgePropagationOperator::StartLink() const {
  Link link{edge_.Get(), 1, face_.Get()};
  if (!face_ || sense_ != 1) return link;
  QORListPtrQORFace faces;
  QORRawCollint sides;
  QORPGMTopTools::GetBorderedFaces(body_.Get(), edge_.Get(), faces, sides, 1);
  const int position = faces.Locate(face_.Get());
  int shellSense = 1;
  QORPGMTopTools::GetShell(body_.Get(), face_.Get(), &shellSense);
  const int side = position ? sides[position] : 1;
  // A seam, or a face held both ways, runs either way: the edge keeps its own sense.
  if ((side == 1 || side == -1) && (shellSense == 1 || shellSense == -1)) link.orientation = side * shellSense;
  return link;
}

bool QORTopEdgePropagationOperator::Continues(const QOREdge* from, const QOREdge* to, const QORVertex* vertex) const {
  if (continuity_ == 0) return true;
  const Leaving first = LeavingAt(from, vertex), second = LeavingAt(to, vertex);
  // Tangent when the two edges leave the vertex in opposite directions.
  if ((first.away ^ second.away).Norm() > std::sin(kAngularTolerance) || first.away * second.away >= 0) return false;
  if (continuity_ == 1) return true;
  const double larger = std::max(first.curvature, second.curvature);
  return std::abs(first.curvature - second.curvature) <= kCurvatureFloor + kCurvatureShare * larger;
}

std::vector<QOREdge*> QORTopEdgePropagationOperator::Candidates(const Link& link, const QORVertex* vertex) const {
  std::vector<QOREdge*> candidates;
  for (QOREdge* other : body_->GetVertexEdges(vertex)) {
    if (other == link.edge) continue;
    if (freeBorderOnly_ && body_->GetEdgeFaces(other).Size() != 1) continue;
    if (Continues(link.edge, other, vertex)) candidates.push_back(other);
  }
  return candidates;
}

QORFace* QORTopEdgePropagationOperator::FaceCrossedTo(const QOREdge* edge, const QORFace* face) const {
  const QORListPtrQORFace faces = body_->GetEdgeFaces(edge);
  if (faces.IsEmpty()) return nullptr;
  if (face) {
    const QORListPtrQOREdge around = body_->GetFaceEdges(face);
    for (QORFace* other : faces)
      for (QOREdge* bound : body_->GetFaceEdges(other))
        if (around.Locate(bound)) return other;
  }
  return faces[1];
}

Link QORTopEdgePropagationOperator::Next(const Link& link, bool forward) const {
  const QORVertex_var vertex = Exit(link, forward);
  if (!vertex) return {};
  const std::vector<QOREdge*> candidates = Candidates(link, vertex.Get());
  QOREdge* next = nullptr;
  QORFace* face = link.face;
  if (face) {
    for (QOREdge* candidate : candidates)
      if (body_->GetEdgeFaces(candidate).Locate(face)) {
        next = candidate;
        break;
      }
    // By position the chain stays on its face; tangency and curvature may carry it across to another.
    if (!next && continuity_ > 0 && !candidates.empty()) {
      next = candidates.front();
      face = FaceCrossedTo(next, face);
    }
  } else if (candidates.size() == 1) {
    // Without a face to follow, only a vertex where one edge goes on is crossed.
    next = candidates.front();
  }
  if (!next) return {};
  // Going forward the next edge starts at the vertex; going backward it ends there.
  const QORVertex_var start = next->GetStartVertex();
  const bool startsHere = start.Get() == vertex.Get();
  return {next, startsHere == forward ? 1 : -1, face};
}

bool QORTopEdgePropagationOperator::Walk(std::vector<Link>& chain, bool forward) const {
  for (;;) {
    const Link next = Next(forward ? chain.back() : chain.front(), forward);
    if (!next.edge) return false;
    if (next.edge == edge_.Get()) return true;
    const bool known =
        std::any_of(chain.begin(), chain.end(), [&](const Link& link) { return link.edge == next.edge; });
    if (known) return false;
    if (forward)
      chain.push_back(next);
    else
      chain.insert(chain.begin(), next);
  }
}

QORBody_var QORTopEdgePropagationOperator::Compute() {
  if (!body_ || !edge_ || !body_->ContainsCell(edge_.Get()))
    QORThrowKernelError(__FILE__, __LINE__, "EdgePropagationNotInBody");
  if (continuity_ < 0 || continuity_ > 2) QORThrowKernelError(__FILE__, __LINE__, "EdgePropagationContinuity");
  std::vector<Link> chain{StartLink()};
  if (!Walk(chain, true)) Walk(chain, false);
  QORListPtrQORCell edges;
  QORRawCollint orientations;
  for (const Link& link : chain) {
    edges.Append(link.edge);
    orientations.Append(link.orientation);
  }
  auto wire = QORPGMCreateTopCreateDomains(factory_.Get(), topData_, edges, orientations);
  wire->Run();
  return wire->GetResult();
}

}  // namespace

std::unique_ptr<QORIPGMTopEdgePropagation> QORPGMCreateTopEdgePropagation(QORGeoFactory* factory, QORTopData* topData,
                                                                          const QORBody* body, QOREdge* edge) {
  return std::make_unique<QORTopEdgePropagationOperator>(factory, topData, body, edge);
}
