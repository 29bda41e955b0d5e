#pragma once
// Rounds (fillet) or bevels (chamfer) edges of a solid body with a constant radius or distance. Journal:
// each new face is created from the edge it replaces; the faces beside it are modifications; the rest
// are kept. A radius that does not fit is refused with "The fillet radius is too large for this edge.".

#include <memory>

#include "Host/Kernel/QORTopOperator.h"

class QORTopFilletOperator : public QORTopOperator {
 public:
  enum class Kind : int { Fillet = 1, Chamfer = 2 };
  QORTopFilletOperator(QORGeoFactory* factory, QORTopData* topData, Kind kind, QORBody* body,
                       const QORListPtrQOREdge& edges, double size);

 protected:
  QORBody_var Compute() override;

 private:
  Kind kind_;
  QORBody_var body_;
  QORList<QOREdge_var> edges_;
  double size_;
};

std::unique_ptr<QORTopFilletOperator> QORPGMCreateTopFillet(QORGeoFactory* factory, QORTopData* topData, QORBody* body,
                                                            const QORListPtrQOREdge& edges, double radius);
std::unique_ptr<QORTopFilletOperator> QORPGMCreateTopChamfer(QORGeoFactory* factory, QORTopData* topData, QORBody* body,
                                                             const QORListPtrQOREdge& edges, double distance);
