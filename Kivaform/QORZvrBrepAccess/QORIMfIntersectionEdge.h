#pragma once
// The intersection edge: an edge feature defined by the intersection of two lists of operand features.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIZviMechanicalFeature.h"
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

  /// The type of the edge; E_FAIL when its type attribute is unreadable or holds no known type.
  virtual HRESULT GetIntersectionEdgeType(int& type) = 0;
  /// The resolution mode and, in application mode, the application result (else null); E_FAIL for an
  /// unknown mode.
  virtual HRESULT GetIntersectionResolveMode(int& mode, QORISpecObject_var& applicationResult) = 0;
  /// The features of the first and second operand lists, in order; E_FAIL without attribute access.
  virtual HRESULT GetFirstOperands(QORListValQORIZviMechanicalFeature_var& operands) = 0;
  virtual HRESULT GetSecondOperands(QORListValQORIZviMechanicalFeature_var& operands) = 0;
};
