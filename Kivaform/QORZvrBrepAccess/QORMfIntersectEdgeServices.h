#pragma once
// The types, behaviour versions and version gates of intersection edges.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIBRepAccess.h"
#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORTypes.h"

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

  /// The intersection-edge definition of an edge: completes the operand list, gives the other operand, and
  /// the intersection cells with their data; `found` tells whether the edge has one.
  static HRESULT GetIntersectionEdgeInformation(const QORIBRepAccess_var& access,
                                                QORListValQORISpecObject_var& operands, QORISpecObject_var& other,
                                                std::uint32_t& mode, int version, QORListValQORBaseUnknown_var& cells,
                                                QORRawCollint& data, int& found);
  /// Copies the semantic context of the old element onto the replace extension of the replacing one; with
  /// `flag` 1 the results of the orientation comparisons are coded in too.
  static HRESULT TransferSemanticContext(QORBaseUnknown* oldElement, QORBaseUnknown* replacing, unsigned char flag);
  /// Empties the semantic context that a replace left on an edge access: its first flag, and with mode 1
  /// its second flag too. Nothing for any other element; always S_OK.
  /// Brings the semantic orientation of the intersection edge up to date with its supports when needed.
  static HRESULT UpdateSemanticOrientationIfNeeded(const QORISpecObject_var& intersectionEdge);
  static HRESULT VidangeSemanticContext(const QORBaseUnknown_var& element, int mode);
  /// 1 when featurizing the edge in the mode makes an intersection edge rather than a plain one.
  static int MayUseIntersectionEdge(const QORIREdge_var& edge, const std::uint32_t& mode);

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
