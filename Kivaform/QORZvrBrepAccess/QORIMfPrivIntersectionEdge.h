#pragma once
// What the modeller itself asks of an intersection edge: the MGN18 orientation check of its body wire and
// the upgrade of its version or property once corrected, its continuity, propagation, cells and initial
// edge.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORList.h"

class QORIMfPrivIntersectionEdge : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfPrivIntersectionEdge);

 public:
  /// S_OK and the type written (0 standard, 1 tangent intersection edge, 2 tangent edge, 3 not
  /// propagated, 4 and 5 functional, 7 single edge); E_FAIL and the output untouched when unreadable.
  virtual HRESULT GetIntersectionEdgeType(int& type) = 0;
  /// 1 written when the edge's type is tangent continuous (C1), 0 otherwise.
  virtual HRESULT GetC1Flag(int& c1) = 0;
  /// 1 written when the edge is not propagated, 0 otherwise.
  virtual HRESULT GetNotPropagatedFlag(int& notPropagated) = 0;
  /// 0 standard, 1 fillet; E_FAIL for another value.
  virtual HRESULT SetTangentPropagationMode(int mode) = 0;
  virtual HRESULT GetTangentPropagationMode(int& mode) = 0;
  virtual HRESULT GetIntersEdgeVersion(int& version) = 0;
  /// The edge's cells and their orientations.
  virtual HRESULT GetStandardCells(QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations) = 0;
  /// Mode 1 reads the property "OneSCFactor" into the value, mode 2 writes it.
  virtual HRESULT ManagePropertyOneSCFactor(int mode, int& value) = 0;
  /// The feature of the edge's initial edge, which keeps its sick body.
  virtual HRESULT GetEdgeInit(QORBaseUnknown_var& initialEdge) = 0;
  /// Compares the orientation of the edge's body wire with its edges under a rule number. The status is 1
  /// when they agree, -1 when the feature is impacted and must be inverted, anything else when the rule
  /// does not concern the edge; the second status is -1 when the answer is doubtful; the marker, when asked
  /// for, is 1 in the cases the rule flags. Negative on failure.
  virtual HRESULT CompareOrientationBodyWireVersusEdges(int mode, int rule, int& status, int& second, int* marker) = 0;
  /// Stores the edge's behaviour version.
  virtual HRESULT SetIntersEdgeVersion(int version, int flag) = 0;
  /// Records the MGN18 migration property of the edge for an option, without a version change.
  virtual HRESULT ManagePropertyMGN18(int option, int* status) = 0;
  /// Initialises the edge directly from a decoded definition: its type, resolution mode, behaviour
  /// version, intersection-edge version, tangent-propagation mode, operands, applicative object, initial
  /// edges and support. Nonzero on success.
  virtual int InitDirectos(unsigned const& type, unsigned const& resolutionMode, double const& brepVersion,
                           int const& ieVersion, unsigned const& tangentMode,
                           QORListValQORISpecObject_var const& firstOperands,
                           QORListValQORISpecObject_var const& secondOperands,
                           QORBaseUnknown_var const& applicativeObject,
                           QORListValQORISpecObject_var const& initialEdges, QORISpecObject_var const& support);
};
using QORIMfPrivIntersectionEdge_var = QORHandle<QORIMfPrivIntersectionEdge>;
