#pragma once
// The types, behaviour versions and version gates of intersection edges.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORTypes.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"

/// Static services on intersection edges: what each edge type is, the names of the behaviour versions, and
/// the gates that switch algorithm revisions by version. Predicates and gates accept any integer and answer
/// 1 or 0.
class QORMfIntersectEdgeServices {
 public:
  QORMfIntersectEdgeServices() = delete;

  /// @name Type predicates.
  ///@{
  static int IsThisIEStandard(int type);
  static int IsThisIEContinueC1(int type);
  static int IsThisIEFunctional(int type);
  static int IsThisIESimple(int type);
  static int IsThisIENotPropagated(int type);
  /// Types 1 and 3; type 0 only when `flag` is 0.
  static int IsThisIESemantic(int type, int flag);
  /// Types 1, 2, 3 and 7; types 4 and 5 only when `flag` is 0.
  static int IsThisOwningInit(int type, int flag);
  ///@}

  /// The intersection-edge definition of an edge: completes the operand list (from the edge when it is
  /// empty) and the feature in whose scope it resolves, and gives the generated edges with their
  /// orientations; `found` tells whether the edge has one. E_FAIL with a breadcrumb on failure.
  static HRESULT GetIntersectionEdgeInformation(const QORIBRepAccess_var& access,
                                                QORListValQORISpecObject_var& operands, QORISpecObject_var& feature,
                                                const std::uint32_t& mode, int version,
                                                QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations,
                                                int& found);
  /// 1 when featurizing the edge in the mode makes an intersection edge rather than a plain one.
  static int MayUseIntersectionEdge(const QORIREdge_var& edge, const std::uint32_t& mode);
  /// 1 when a C1 or not-propagated intersection edge is featurized specifically: `result` is then the
  /// access featurized on the edge's support.
  static int NeedSpecificProcess(const QORBaseUnknown_var& feature, const QORIBRepAccess_var& access,
                                 QORBaseUnknown_var& result);
  /// 1 when a selection on the feature in the mode is made of several operands (assemblies and trims only).
  static int TraiterMultiOperandes(const QORISpecObject_var& feature, const QORIBRepAccess_var& access,
                                   std::uint32_t mode);
  /// 2 for a generated-edges intersection edge whose first operand is a split, else 0.
  static int IsAreteBordSplit(const QORIMfIntersectionEdge_var& edge);
  /// Copies the behaviour version (bit 0 of `what`) and the tangent propagation mode (bit 1; 0 asks for
  /// both) of one intersection edge onto another, when the switch allows it; S_FALSE when it does not.
  static HRESULT MakeSameIEParameters(const QORBaseUnknown_var& from, const QORBaseUnknown_var& to, int what);
  /// Copies the semantic context of the old element onto the replace extension of the replacing one; with
  /// `compare` the results of the orientation comparisons are coded in too. Always S_OK.
  static HRESULT TransferSemanticContext(QORBaseUnknown* oldElement, QORBaseUnknown* replacing, unsigned char compare);
  /// Empties the semantic context that a replace left on an edge access: its first flag, and with mode 1
  /// its second flag too. Nothing for any other element; always S_OK.
  static HRESULT VidangeSemanticContext(const QORBaseUnknown_var& element, int mode);
  /// Computes the semantic orientation of a semantic intersection edge that has none stored yet.
  static HRESULT UpdateSemanticOrientationIfNeeded(const QORIMfIntersectionEdge_var& edge);

  /// @name Version names: exact, case-sensitive; an unknown one leaves the output and answers E_FAIL.
  ///@{
  static HRESULT FromQORUnicodeStringToMfIEVersion(const QORUnicodeString& name, int& version);
  static HRESULT FromMfIEVersionToQORUnicodeString(int version, QORUnicodeString& name);
  ///@}

  /// @name Version gates.
  ///@{
  static int OKVersionBetterInitialFeature(int version);
  static int OKVersionGetBorderedFacesJJ(int version);
  static int OKVersionManageOrientationCC(int version);
  static int OKVersionOldManageOrientationAA(int version);
  static int OKVersionStockeConfig(int version);
  static int OKVersionTranslateClosedContour(int version);
  ///@}
};
