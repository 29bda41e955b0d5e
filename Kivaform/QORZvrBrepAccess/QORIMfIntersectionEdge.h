#pragma once
// The intersection edge: an edge feature defined by the intersection of two lists of operand features.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORIZviUseMfBRep.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// What an intersection edge is: its type, how it is resolved and how it propagates along tangents, its
/// operands and initial edges, and its oriented edges.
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
  enum QORMfTangentPropagationMode : int { MfTangentPropagationMode_Standard = 0, MfTangentPropagationMode_Fillet = 1 };

  virtual HRESULT SetIntersectionResolveMode(unsigned mode, const QORISpecObject_var& applicationResult) = 0;
  /// The resolution mode and, in application mode, the application result (else null); E_FAIL for an
  /// unknown mode.
  virtual HRESULT GetIntersectionResolveMode(int& mode, QORISpecObject_var& applicationResult) = 0;
  virtual HRESULT SetTangentPropagationMode(unsigned mode) = 0;
  /// 0 standard, 1 fillet.
  virtual HRESULT GetTangentPropagationMode(unsigned& mode) = 0;
  virtual HRESULT SetFirstOperands(const QORListValQORISpecObject_var& operands) = 0;
  /// The features of the first and second operand lists, in order; E_FAIL without attribute access.
  virtual HRESULT GetFirstOperands(QORListValQORIZviMechanicalFeature_var& operands) = 0;
  virtual HRESULT SetSecondOperands(const QORListValQORISpecObject_var& operands) = 0;
  virtual HRESULT GetSecondOperands(QORListValQORIZviMechanicalFeature_var& operands) = 0;
  /// The type of the edge; E_FAIL when its type attribute is unreadable or holds no known type.
  virtual HRESULT GetIntersectionEdgeType(int& type) = 0;
  /// The main initial edge, null when there is none.
  virtual HRESULT GetIntersectionEdgeInit(QORIZviUseMfBRep_var& initialEdge) = 0;
  /// The edges of the edge's result for the feature, with their orientations.
  virtual HRESULT GetEdgesOriented(QORListPtrQORCell& cells, QORRawCollint& orientations,
                                   const QORIZviMechanicalFeature_var& feature) = 0;
  /// 1 same cells with the same orientation, -1 same cells with the opposite one, 0 otherwise.
  virtual int IsIntersectionSameResult(const QORHandle<QORIMfIntersectionEdge>& other,
                                       const QORIZviMechanicalFeature_var& context) = 0;
  /// Flag 0: the main initial edge, then the further ones; otherwise only the further ones.
  virtual HRESULT GetEdgesAllInit(int flag, QORListValQORIZviMechanicalFeature_var& edges) = 0;
};
using QORIMfIntersectionEdge_var = QORHandle<QORIMfIntersectionEdge>;

/// The intersection edge's kind, read from its type, and its behaviour version.
class QORIMfYTIntersectionEdge : public virtual QORIMfIntersectionEdge {
  QOR_INTERFACE(QORIMfYTIntersectionEdge);

 public:
  /// Each writes 0, then 1 when the type says so; each answers the status of the type read.
  virtual HRESULT IsContinueC1(int& c1) = 0;
  virtual HRESULT IsNotSemantic(int& notSemantic) = 0;
  virtual HRESULT IsNotPropagated(int& notPropagated) = 0;
  /// 1 for a functional face edge, 2 for a functional edge, 0 otherwise.
  virtual HRESULT GetFunctionalKind(int& kind) = 0;
  /// The behaviour version, MfIE_NonEncoreVersionnee when none is stored.
  virtual HRESULT GetIntersEdgeVersion(int& version) = 0;
  /// Former name of GetIntersEdgeVersion.
  virtual HRESULT GetVersion(int& version) = 0;
};
using QORIMfYTIntersectionEdge_var = QORHandle<QORIMfYTIntersectionEdge>;
