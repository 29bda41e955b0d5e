#pragma once
// Extracts the chain of edges that continues an edge of a body: from the edge, through each of its vertices,
// to the edge that goes on with the continuity asked (position, tangency or curvature), until the chain
// closes or nothing goes on. The result is a wire body of one domain that holds the body's own edges (the
// same objects), each turned the way the chain runs.
//
// Where several edges meet at a vertex, the support face decides: the chain goes on along the side of the
// face it is on, first the support face, then the face it has crossed to. By position the chain never
// leaves the face it is on, so it is the loop of the support face that holds the edge.

#include <memory>

#include "Host/Kernel/QORTopOperator.h"

class QORIPGMTopEdgePropagation : public QORTopOperator {
 public:
  /// 0 position (C0), 1 tangency (C1), 2 curvature (C2); another value makes the run fail.
  virtual void SetContinuity(int continuity) = 0;
  /// The face along which the chain is followed. `sense` 1 turns the chain the way the face's boundary runs
  /// with the material on its left (the edge's side in the face and the face's sense in its shell); any
  /// other value keeps the start edge as it is.
  virtual void SetSupportFace(QORFace* face, int sense) = 0;
  /// With true, the chain goes on only through edges that border one face of the body (a skin's border).
  virtual void SetFreeBorderOnly(bool only) = 0;

 protected:
  using QORTopOperator::QORTopOperator;
};

/// The propagation from `edge`, which must be an edge of `body`; the run throws otherwise. The body and the
/// edge are borrowed for the operator's life.
std::unique_ptr<QORIPGMTopEdgePropagation> QORPGMCreateTopEdgePropagation(QORGeoFactory* factory, QORTopData* topData,
                                                                          const QORBody* body, QOREdge* edge);
