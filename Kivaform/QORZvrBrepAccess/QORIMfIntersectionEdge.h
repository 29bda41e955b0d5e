#pragma once
// The intersection edge: an edge feature defined by the intersection of two lists of operand features.

#include "Host/Runtime/QORBaseUnknown.h"

/// What an intersection edge is: its type, how it is resolved and how it propagates along tangents.
class QORIMfIntersectionEdge : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfIntersectionEdge);

 public:
  /// Whether the edge is tangent-continuous, functional, single or not propagated (6 is not used).
  enum QORMfIntersectionEdgeType : int {
    IntersectionEdge = 0,
    TgtIntersEdge = 1,
    TgtEdge = 2,
    NotPropagEdge = 3,
    TgtFunctionalFEdge = 4,
    TgtFunctionalREdge = 5,
    SngEdge = 7
  };
  enum QORMfResolutionMode : int {
    GeneratedEdges = 1,
    ListAgainstList = 2,
    ListAgainstCurrent = 3,
    FreeEdges = 4,
    Application = 10
  };
  enum QORMfTangentPropagationMode : int { TgtPropagationStandard = 0, TgtPropagationFillet = 1 };
};
