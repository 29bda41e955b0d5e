// The versions of intersection edges and their text form, and the gates that say whether an edge is
// semantic, functional, not propagated or tangent-continuous.

#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"

#include <array>

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessForReplace.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessSemantic.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

using Edge = QORIMfIntersectionEdge;

// Classifies intersection edges by type and version, converts versions to and from names, and
// manages the semantic orientation an edge carries. The type and version gates are plain tests on
// their arguments, two of which also consult a flag. When one element replaces another, the
// orientation is read from the old one and left as a code in the first flag of the new one, where
// a later replace can read it again. A separate step computes the orientation of a semantic edge
// that has none yet, and another clears the flags.
struct NamedVersion {
  int version;
  const wchar_t* name;
};

/// The named versions, in the order in which both conversions test them.
constexpr std::array<NamedVersion, 18> kVersions{{
    {MfIE_NonEncoreVersionnee, L"MfIE_NonEncoreVersionnee"},
    {MfIE_ToutFraisSortiR18, L"MfIE_ToutFraisSortiR18"},
    {MfIE_R18GA, L"MfIE_R18GA"},
    {MfIE_R18SP1, L"MfIE_R18SP1"},
    {MfIE_R18SP4, L"MfIE_R18SP4"},
    {MfIE_R19GA, L"MfIE_R19GA"},
    {MfIE_R20GA, L"MfIE_R20GA"},
    {MfIE_R20SP7, L"MfIE_R20SP7"},
    {MfIE_R20SP4HFAA, L"MfIE_R20SP4HFAA"},
    {MfIE_R20SP4HFBB, L"MfIE_R20SP4HFBB"},
    {MfIE_R20SP4HFCC, L"MfIE_R20SP4HFCC"},
    {MfIE_R22SP4, L"MfIE_R22SP4"},
    {MfIE_R22SP4HFCC, L"MfIE_R22SP4HFCC"},
    {MfIE_R22SP4HFJJ, L"MfIE_R22SP4HFJJ"},
    {MfIE_R25SP3, L"MfIE_R25SP3"},
    {MfIE_R25SP4, L"MfIE_R25SP4"},
    {MfIE_R26SP3HFAA, L"MfIE_R26SP3HFAA"},
    {MfIE_R26SP3HFBB, L"MfIE_R26SP3HFBB"},
}};

constexpr int kUnknownVersionCode = 1793;

}  // namespace

int QORMfIntersectEdgeServices::IsThisIEStandard(int type) { return type == Edge::IntersectionEdge; }

// The groups overlap: TgtEdge counts both as C1 continuous and as simple, while SngEdge counts
// both as simple and as not propagated. A new edge type has to be weighed against each of these
// tests.
int QORMfIntersectEdgeServices::IsThisIEContinueC1(int type) {
  return type == Edge::TgtIntersEdge || type == Edge::TgtEdge;
}

int QORMfIntersectEdgeServices::IsThisIEFunctional(int type) {
  return type == Edge::TgtFunctionalFEdge || type == Edge::TgtFunctionalREdge;
}

int QORMfIntersectEdgeServices::IsThisIESimple(int type) { return type == Edge::TgtEdge || type == Edge::SngEdge; }

int QORMfIntersectEdgeServices::IsThisIENotPropagated(int type) {
  return type == Edge::NotPropagEdge || type == Edge::SngEdge;
}

// The flag matters for the plain IntersectionEdge alone, which is semantic with flag 0 and not
// otherwise. TgtEdge, SngEdge and the two functional types give 0 whatever the flag.
int QORMfIntersectEdgeServices::IsThisIESemantic(int type, int flag) {
  if (type == Edge::TgtIntersEdge || type == Edge::NotPropagEdge) return 1;
  return type == Edge::IntersectionEdge && flag == 0;
}

// C1 and not propagated types give 1 whatever the flag, functional types need flag 0, and a plain
// IntersectionEdge gives 0.
int QORMfIntersectEdgeServices::IsThisOwningInit(int type, int flag) {
  if (IsThisIEContinueC1(type) || IsThisIENotPropagated(type)) return 1;
  return IsThisIEFunctional(type) && flag == 0;
}

// The comparison is on the whole name. An unknown name is traced and gives E_FAIL with the version
// left as the caller had it.
HRESULT QORMfIntersectEdgeServices::FromQORUnicodeStringToMfIEVersion(const QORUnicodeString& name, int& version) {
  for (const NamedVersion& named : kVersions) {
    if (name != QORUnicodeString(named.name)) continue;
    version = named.version;
    return S_OK;
  }
  QORSysBftier(kUnknownVersionCode, "QORMfIntersectEdgeServices::FromQORUnicodeStringToMfIEVersion version inconnue",
               0);
  return E_FAIL;
}

// The first entry with the same value wins, so the order of the table would decide between two
// names sharing a value. On failure the name is left untouched.
HRESULT QORMfIntersectEdgeServices::FromMfIEVersionToQORUnicodeString(int version, QORUnicodeString& name) {
  for (const NamedVersion& named : kVersions) {
    if (version != named.version) continue;
    name = QORUnicodeString(named.name);
    return S_OK;
  }
  QORSysBftier(kUnknownVersionCode, "QORMfIntersectEdgeServices::FromMfIEVersionToQORUnicodeString version inconnue",
               0);
  return E_FAIL;
}

int QORMfIntersectEdgeServices::OKVersionBetterInitialFeature(int version) { return version >= MfIE_R25SP4; }

int QORMfIntersectEdgeServices::OKVersionGetBorderedFacesJJ(int version) { return version >= MfIE_R22SP4HFJJ; }

// The accepted versions form two ranges with a gap: MfIE_R20SP4HFCC is in, MfIE_R22SP4 closes the
// first range and is itself out of it, and acceptance resumes at MfIE_R22SP4HFCC. A single lower
// bound would wrongly take in the gap.
int QORMfIntersectEdgeServices::OKVersionManageOrientationCC(int version) {
  return (version >= MfIE_R20SP4HFCC && version < MfIE_R22SP4) || version >= MfIE_R22SP4HFCC;
}

// The three listed versions give 1 by themselves. For other versions the flag decides, and a value
// of 100 or more turns the old handling on for them all.
int QORMfIntersectEdgeServices::OKVersionOldManageOrientationAA(int version) {
  if (version == MfIE_R20SP4HFAA || version == MfIE_R20SP4HFBB || version == MfIE_R22SP4) return 1;
  return QORMfBRepFLAGS::SEMANTIC_EDGE_MANAGE_ORIENTATION() >= 100;
}

int QORMfIntersectEdgeServices::OKVersionStockeConfig(int version) { return version >= MfIE_R26SP3HFBB; }

int QORMfIntersectEdgeServices::OKVersionTranslateClosedContour(int version) {
  return version >= MfIE_R25SP3 && QORMfBRepFLAGS::SEMANTIC_EDGE_CLOSED_TRANSLATEIFNEGATIVE() > 0;
}

namespace {

/// The semantic orientation that an old element hands to the one replacing it: an intersection edge's
/// stored orientation (1 when it has none), else the code a former replace left on the access; 0 for none.
int SemanticOrientationOf(QORBaseUnknown* element) {
  const QORBaseUnknown_var handle(element);
  if (const auto edge = As<QORIMfPrivIntersectionEdge>(handle)) {
    int orientation = 0;
    edge->ManagePropertyOneSemanticOrientation(1, orientation);
    // An edge without a stored orientation counts as 1, because 0 is kept for elements that have
    // nothing to hand over.
    return orientation == 0 ? 1 : orientation;
  }
  if (const auto forReplace = As<QORIBRepAccessForReplace>(handle)) return forReplace->GetFirstFlag();
  return 0;
}

/// The code of the context with the results of both orientation comparisons, each negative one counted 2.
int ComparedContextCode(QORBaseUnknown* oldElement, QORBaseUnknown* replacing, int orientation) {
  const auto oldAccess = As<QORIBRepAccess>(QORBaseUnknown_var(oldElement));
  const auto newAccess = As<QORIBRepAccess>(QORBaseUnknown_var(replacing));
  int same = 0, semantic = 0;
  // The semantic comparison is made only when the first one gave a result, so its digit stays 0
  // whenever the first is 0.
  QORMfBRepRerouteServices::CompareOrientationBA(oldAccess, newAccess, QORISpecObject_var(), same);
  if (same != 0) QORMfBRepRerouteServices::CompareOrientationSemanticBA(newAccess, semantic);
  const auto counted = [](int value) { return value < 0 ? 2 : value; };
  // Each value takes its own decimal digit, which is why negatives are first turned into 2.
  // Orientation -1, same 1 and semantic -1 become 2, 1 and 2, giving 3 * (2 + 10 + 200) = 636.
  return 3 * (counted(orientation) + 10 * counted(same) + 100 * counted(semantic));
}

}  // namespace

HRESULT QORMfIntersectEdgeServices::TransferSemanticContext(QORBaseUnknown* oldElement, QORBaseUnknown* replacing,
                                                            unsigned char compare) {
  const auto forReplace = As<QORIBRepAccessForReplace>(QORBaseUnknown_var(replacing));
  // The flag is cleared before the old element is looked at, so an old element without orientation
  // leaves 0 and not the code of an earlier transfer.
  if (forReplace) forReplace->SetFirstFlag(0);
  const int orientation = SemanticOrientationOf(oldElement);
  if (orientation == 0 || !forReplace) return S_OK;
  // Without comparison the code is twice the orientation, so 1 gives 2 and -1 gives -2. The
  // compared form is a multiple of 3 instead.
  const int code = compare ? ComparedContextCode(oldElement, replacing, orientation) : 2 * orientation;
  forReplace->SetFirstFlag(code);
  QORSysBftier(code, "QORMfIntersectEdgeServices::TransferSemanticContext effectif", 0);
  return S_OK;
}

HRESULT QORMfIntersectEdgeServices::UpdateSemanticOrientationIfNeeded(const QORIMfIntersectionEdge_var& edge) {
  constexpr QORTrail trail{"QORMfIntersectEdgeServices::UpdateSemanticOrientationIfNeeded"};
  try {
    const auto yt = As<QORIMfYTIntersectionEdge>(edge);
    if (!yt) return trail.Fail(9201);
    int notSemantic = 0;
    // An edge that is not semantic needs no orientation, so the status of the query is the answer
    // and nothing is computed.
    HRESULT status = yt->IsNotSemantic(notSemantic);
    if (FAILED(status) || notSemantic) return status;
    const auto priv = As<QORIMfPrivIntersectionEdge>(edge);
    if (!priv) return trail.Fail(9202);
    int orientation = 0;
    status = priv->ManagePropertyOneSemanticOrientation(1, orientation);
    // An orientation already stored is kept. Only 0 leads to the resolution below, which makes
    // repeated calls cheap once the edge has its orientation.
    if (orientation != 0) return status;
    QORSysBftier(-98765, "QORMfIntersectEdgeServices::UpdateSemanticOrientationIfNeeded will be done", 0);
    const auto brep = As<QORIMfBRep>(edge);
    if (!brep) return trail.Fail(9203);
    // The resolution behind the oriented cells keeps the orientation on the edge; the cells are not needed.
    QORListPtrQORCell cells;
    QORRawCollint orientations;
    return priv->ComputeEdgesOrientedV2(cells, orientations, brep->GetSupport());
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return trail.Fail(9219);
  }
}

// The first flag is cleared in any mode, the second in mode 1 only. An element without the replace
// interface is left alone and still gives S_OK.
HRESULT QORMfIntersectEdgeServices::VidangeSemanticContext(const QORBaseUnknown_var& element, int mode) {
  if (const auto forReplace = As<QORIBRepAccessForReplace>(element)) {
    forReplace->SetFirstFlag(0);
    if (mode == 1) forReplace->SetSecondFlag(0);
  }
  return S_OK;
}

int QORMfIntersectEdgeServices::MayUseIntersectionEdge(const QORIREdge_var& edge, const std::uint32_t& mode) {
  if (!edge) {
    QORSysBftier(9001, "QORMfIntersectEdgeServices::MayUseIntersectionEdge erreur", 0);
    return 0;
  }
  if ((mode & (MfFeaturizeIntersection | MfFeaturizeC1Intersection)) == 0) return 0;
  if (const auto priv = As<QORIBRepAccessPriv>(edge)) {
    QORBrpScope* scope = priv->GetCurrentResolutionScope();
    // An edge whose current scope belongs to an axis system is refused before the branch question
    // is asked. An edge without a scope or without the private interface goes on.
    if (scope && QORMfTopoServices::IsAxisSystem(QORMfGNServices::GetBody(scope))) {
      QORSysBftier(-732, "QORMfIntersectEdgeServices::MayUseIntersectionEdge Axis donc cassos de suite", 0);
      return 0;
    }
  }
  const auto semantic = As<QORIBRepAccessSemantic>(edge);
  if (!semantic) return 0;
  int branch = 0;
  // The call gets working copies of the mode and version, so the final test still reads the mode
  // that the caller asked for.
  std::uint32_t asked = mode;
  int version = MfIE_Current;
  semantic->IsBranchEdge(branch, QORISpecObject_var(), asked, version, 0, nullptr, nullptr, nullptr);
  if (branch) return 1;
  // An edge that is no branch is still accepted when C1 intersection is asked without the
  // sub-element bit. The same edge asked with MfFeaturizeIntersection alone gives 0.
  return (mode & MfFeaturizeC1Intersection) != 0 && (mode & MfFeaturizeSubElement) == 0 ? 1 : 0;
}
