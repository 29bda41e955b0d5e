// The procedural, naming and B-rep model services that are not written yet. Each answers what it answers
// when it has nothing to give (no master feature, no naming scope with a body, no factory, no selector); the
// resolution of a selector, which would have to do work to answer, refuses with an error.

#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfApplyMove.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrTopoScanServices.h"

QORISpecObject_var QORMfProceduralServices::GetMasterFeature(const QORISpecObject_var&, int) { return {}; }

// Without a factory no access is ever made, so there is nothing to initialise.
void QORMfBRepUtils::InitializeBReps(std::uint32_t, int, int, int, QORListValQORBaseUnknown_var&) {}

QORISpecObject_var QORMfBRepResolve::GetSpecLabel(QORReportSelect*, const QORIContainer_var&) { return {}; }

HRESULT QORMfBRepUtils::GetNumView(const QORUnicodeString&, int&) { return E_FAIL; }

HRESULT QORMfBRepUtils::GetNameView(int, QORUnicodeString&) { return E_FAIL; }

QORBrpScope* QORMfBRepResolve::GetResolutionScope(std::uint32_t, QORBrpGraph*, const QORBaseUnknown_var&, std::uint32_t,
                                                  int, int) {
  return nullptr;
}

// Without the B-rep access factory's decoding, no access can be made for the cells of a geometry.
HRESULT QORMfTopoServices::GetPossibleBReps(const QORILinkableObject_var&, QORListValQORBaseUnknown_var&) {
  return E_FAIL;
}

unsigned char QORMfTopoServices::IsAValidDimResult(const QORBaseUnknown_var&, int) {
  QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__,
                                        QORUnicodeString(L"QORMfTopoServices::IsAValidDimResult"));
}

QORBrpGraph* QORMfBRepUtils::GetGraph(const QORIContainer_var& container) {
  return QORMfGNServices::GetGraph(QORBaseUnknown_var(container.Get()));
}

QORGeometry_var QORMfTopoServices::DuplicateGeometryWithThrow(const QORBaseUnknown_var&, const QORMathTransformation&,
                                                              QORGeoFactory*, int, QORSoftwareConfiguration*) {
  QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__,
                                        QORUnicodeString(L"QORMfTopoServices::DuplicateGeometryWithThrow"));
}

// No feature has result in/out behaviour until the procedural services are written.
unsigned char QORMfProceduralServices::HasResultInOutBehavior(const QORISpecObject_var&) { return 0; }

// No feature answers a move yet, so none is moved.
void QORMfApplyMove(const QORBaseUnknown_var&, const QORMathTransformation&) {}

int QOREtiquetteServices::SyntaxeFsur(const QORISpecObject_var&, const QORUnicodeString&) {
  QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__,
                                        QORUnicodeString(L"QOREtiquetteServices::SyntaxeFsur"));
}

// Without selectors, no node is collected beyond those the caller already holds.
int QORMfBRepUtils::GetBrpObjects(const QORTopology_var&, QORListPtrQORBrpObject& nodes, QORBrpScope*, QORMfBRepType) {
  return nodes.Size();
}

int QORMfBRepUtils::GetSelectorAndBrpObjects(const QORTopology_var&, QORListPtrQORBrpObject& nodes, QORBrpScope*,
                                             QORMfBRepType, QORReportSelect*&) {
  return nodes.Size();
}

QORBrpScope* QORMfBRepUtils::GetScopeResultOut(const QORBaseUnknown_var&, int) { return nullptr; }

int QORMfBRepUtils::GetDomain(const QORCell_var&, QORBrpScope*, QORListValQORBaseUnknown_var& domains) {
  return domains.Size();
}

QORBrpScope* QORMfBRepUtils::GetDefaultSelectingScope(QORBrpObject*, const QORBaseUnknown_var&) { return nullptr; }

QORBaseUnknown_var QORMfBRepUtils::GetSpecContainer(const QORBaseUnknown_var&) { return {}; }

QORBaseUnknown_var QORMfBRepUtils::GetGeoContainer(const QORBaseUnknown_var&) { return {}; }

_SEQUENCE_octet QORMfSymbolicLinkServices::GetLinkIdentifier(const QORBaseUnknown_var&, int) { return {}; }

int QORMfTopoServices::GetTangencyPropagateCells(const QORBody_var&, const QORListValQORBaseUnknown_var&,
                                                 QORListValQORBaseUnknown_var&, QORSoftwareConfiguration*) {
  QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__,
                                        QORUnicodeString(L"QORMfTopoServices::GetTangencyPropagateCells"));
}

QORISpecObject_var QORMfProceduralServices::GetVisibleFeature(const QORISpecObject_var&, int) { return {}; }

// The independent-tools cache is not built yet: no tool is found in it.
HRESULT QORMfProceduralServices::SetIndependentToolsCacheTable(const QORIPrtPart_var&) { return E_NOTIMPL; }

int QORMfProceduralServices::LocateInIndependentToolsCacheTable(const QORIPrtPart_var&, const QORISpecObject_var&) {
  return 0;
}

// The ancestors of naming nodes, and the initial features and movable objects found through them, are
// not navigated yet.
int QORMfGNServices::GetAncestorsFeatures(const QORListPtrQORBrpObject&, QORReportSelect*,
                                          QORListValQORISpecObject_var&, QORMfNodeReportType, std::uint32_t,
                                          QORMfBRepType) {
  QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__,
                                        QORUnicodeString(L"QORMfGNServices::GetAncestorsFeatures"));
}

int QORMfGNServices::GetAncestorsFeatures(QORBrpObject*, QORMfNodeReportType, std::uint32_t,
                                          QORListValQORISpecObject_var&) {
  QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__,
                                        QORUnicodeString(L"QORMfGNServices::GetAncestorsFeatures"));
}

QORISpecObject_var QORMfGNServices::GetInitialFeature(QORListPtrQORBrpObject&, QORReportSelect*, QORMfNodeReportType,
                                                      std::uint32_t, QORMfBRepType) {
  QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__,
                                        QORUnicodeString(L"QORMfGNServices::GetInitialFeature"));
}

QORISpecObject_var QORMfGNServices::GetInitialFeature(QORBrpObject*, QORMfNodeReportType, std::uint32_t) {
  QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__,
                                        QORUnicodeString(L"QORMfGNServices::GetInitialFeature"));
}

int QORMfGNServices::GetMovable(QORReportSelect*, const QORListPtrQORBrpObject&, QORListValQORBaseUnknown_var&) {
  QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__,
                                        QORUnicodeString(L"QORMfGNServices::GetMovable"));
}

// Internal bodies made of the cells of an access are not built yet.
QORBody_var QORMfTopoServices::CreateInternalBody(QORGeoFactory*, const QORBody_var&,
                                                  const QORListValQORBaseUnknown_var&, const QORRawCollint&,
                                                  const QORListValQORBaseUnknown_var&, double) {
  QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__,
                                        QORUnicodeString(L"QORMfTopoServices::CreateInternalBody"));
}
// Without the B-rep mode container no #id is found: a result-out look-up answers the #id it was given.
std::uint32_t QORMfBRepUtils::GetResultOUTDiezele(const QORBaseUnknown_var&, std::uint32_t number, int) {
  return number;
}

std::uint32_t QORMfBRepUtils::GetDiezeleMechanicalTool(const QORBaseUnknown_var&, std::uint32_t, int, unsigned char) {
  return 0;
}

int QORMfBRepUtils::IsValidFeatureForFunctinalSolvable(const QORISpecObject_var&, const QORISpecObject_var&) {
  return 0;
}

// No temporary geometry is made yet.
int QORMfBRepUtils::Evaluate(const QORBaseUnknown_var&, QORSoftwareConfiguration*, const QORUnicodeString&,
                             const QORMathTransformation* transformation, QORListValQORBaseUnknown_var&) {
  if (!transformation)
    QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, __FILE__, __LINE__, QORUnicodeString(L"Matrice is Null"));
  return 0;
}

// The history walks of nodes are not written yet: they refuse.
int QORMfGNServices::IsDescendantOf(QORBrpObject*, QORBrpObject*, int) {
  QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__,
                                        QORUnicodeString(L"QORMfGNServices::IsDescendantOf"));
}

void QORMfGNServices::GetAncestors(QORBrpObject*, QORBrpScope*, int, QORListPtrQORBrpObject&) {
  QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__,
                                        QORUnicodeString(L"QORMfGNServices::GetAncestors"));
}

void QORMfGNServices::GetAncestors(const QORListPtrQORBrpObject&, QORBrpScope*, int, QORListPtrQORBrpObject&,
                                   QORRawCollint&) {
  QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__,
                                        QORUnicodeString(L"QORMfGNServices::GetAncestors"));
}

void QORMfGNServices::UnGroup(QORBrpObject*, QORBrpScope*, int, QORListPtrQORBrpObject&) {
  QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__,
                                        QORUnicodeString(L"QORMfGNServices::UnGroup"));
}

void QORMfGNServices::UnGroup(const QORListPtrQORBrpObject&, QORBrpScope*, int, QORListPtrQORBrpObject&,
                              QORRawCollint&) {
  QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__,
                                        QORUnicodeString(L"QORMfGNServices::UnGroup"));
}

int QORMfGNServices::GetCommonNeighborsCells(const QORListPtrQORBrpObject&, QORListValQORBaseUnknown_var&) {
  QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__,
                                        QORUnicodeString(L"QORMfGNServices::GetCommonNeighborsCells"));
}

HRESULT QORMfTopoServices::GetOrientation(const QORBaseUnknown_var&, const QORBaseUnknown_var&, int&) {
  return E_NOTIMPL;
}

HRESULT QORMfTopoServices::GetFavoritePoint(const QORBaseUnknown_var&, const QORBaseUnknown_var&, QORMathPoint&) {
  return E_NOTIMPL;
}

// No body carries the axis-system attribute until the axis systems are written.
unsigned char QORMfTopoServices::IsAxisSystem(const QORBody_var&) { return 0; }

// No symbolic link replaces a feature yet: the feature is its own final scope access.
QORISpecObject_var QORMfSymbolicLinkServices::GetFinalScopeAccess(const QORISpecObject_var& feature) { return feature; }
QORISpecObject_var QORMfSymbolicLinkServices::GetFinalScopeAccess(const QORISpecObject_var& feature, int) {
  return feature;
}

// The live modeller has no father-element service yet: no element stands for a B-rep feature's father.
QORISpecObject_var QORMfBRepUtils::GetFatherGeomElemEquivalent(const QORIMfBRep_var&) { return {}; }

// The topology scan is not written yet: it finds nothing, as for an object that designates no topology.
HRESULT QORZvrTopoScanServices::GetOrientationsTopoGN(const QORBaseUnknown_var&, QORBody_var&,
                                                      QORListValQORBaseUnknown_var&, QORRawCollint&,
                                                      QORListValQORBaseUnknown_var&) {
  return S_OK;
}

// The orientation vectors of cells are not written yet: no cell gives one.
int QORMfTopoServices::GetCellVectorOrientation(const QORCell_var&, const QORBody_var&, QORMathPoint&, QORMathVector&) {
  return 0;
}

// The element type a featurization makes is not computed yet.
QORMfBRepAccessElementType QORMfBRepUtils::GetFtrBRepElementType(const QORIBRepAccess_var&, QORMfBRepType,
                                                                 const QORBaseUnknown_var&, std::uint32_t,
                                                                 QORBrpScope**) {
  QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__,
                                        QORUnicodeString(L"QORMfBRepUtils::GetFtrBRepElementType"));
}
