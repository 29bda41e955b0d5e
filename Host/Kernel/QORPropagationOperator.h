#pragma once
// Grows edges or faces of a body to what tangency reaches from them (see QORPGMTopTools::PropagateEdges
// and PropagateFaces): the operator form that features run under a top data.

#include <memory>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"

class QORTopData;

/// What an edge propagation follows: the given edges alone, or the tangency from them.
enum QORPropagationTypePr3 : int { QORPropagationManual = 0, QORPropagationTangency = 1 };

class QORPropagationOperator {
 public:
  /// Mode 1 follows tangency; mode 0 (manual) keeps the given cells.
  QORPropagationOperator(const QORBody* body, const QORListPtrQORCell& cells, int mode);
  /// 1 once the result is made.
  int Run();
  /// The given cells first, then those reached.
  QORListPtrQORCell GetResult() const;
  /// One per edge of the result, in its order: 1 or -1 so that the edges that meet run on one after the
  /// other, the first edge of each chain as it is (1). Faces have 0.
  QORRawCollint GetOrientations() const;

 private:
  QORBody_var body_;
  QORList<QORCell_var> cells_;
  int mode_;
  QORList<QORCell_var> result_;
  QORRawCollint orientations_;
};

std::unique_ptr<QORPropagationOperator> QORPGMCreatePropagationEdge(QORGeoFactory* factory, QORTopData* topData,
                                                                    const QORBody* body, const QORListPtrQOREdge& edges,
                                                                    int mode = 1);
std::unique_ptr<QORPropagationOperator> QORPGMCreatePropagationFace(QORGeoFactory* factory, QORTopData* topData,
                                                                    const QORBody* body,
                                                                    const QORListPtrQORFace& faces);
