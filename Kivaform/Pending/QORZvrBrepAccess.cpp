// The B-rep access operations that are not written yet: the selectors, labels, cells, features, featurization,
// views and dumps of cell accesses, and the characteristic sub-element accesses. Each answers what it
// answers when it has nothing to give (no selector, no label, no cell, no feature); those that would have to do
// work to answer refuse with E_NOTIMPL or, for the featurizations, a null feature.

#include "Host/Modeler/QORZvlGNServices.h"
#include "Host/Runtime/QORMetaClass.h"

#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Naming/QORReportSelect.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

// The live modeler keeps no completion marks yet: there is nothing to mark.
void QORMfBRepServices::Completed(const QORBaseUnknown_var&, int) {}

// No access is ever made without the factory, so no access hangs on a scope that goes away.
void QORMfBRepServices::BeforeDeleteResult(const QORBaseUnknown_var&, QORBrpScope*, const QORBody_var&,
                                           QORBRepAccessFactory*) {}

QORBaseUnknown_var QORMfBRepServices::FindFeature(std::uint32_t, const QORINamingContext_var&, int, int) {
  QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__,
                                        QORUnicodeString(L"QORMfBRepServices::FindFeature"));
}

// The impact analysis, delegation and factories of the B-rep features are not written yet: no B-rep feature
// is found impacted, nothing is delegated, and no factory is handed out.

void QORMfBRepServices::BRepAnalyseImpact(const QORISpecAttrAccess_var&, QORListValQORBaseUnknown_var&) {}

int QORMfBRepServices::RestoreDelegatedInterfaces(const QORISpecObject_var&) { return 0; }

QORGeoFactory* QORMfBRepServices::GetGeoFactory(const QORISpecObject_var&) { return nullptr; }

std::uint32_t QORMfBRepServices::GetDiezele(const QORBaseUnknown_var& feature) {
  return QORZvlGNServices::GetDiezele(feature);
}

// Without the naming context's finder no scope's feature is known.
QORBaseUnknown_var QORMfBRepServices::FindFeature(QORBrpScope*, int) { return {}; }

// Nobody follows an access yet.
void QORBRepAccessRootImpl::NotifyResultInvalidated() {}

// Without the sub-element access classes, a face or edge has no characteristic sub-element.
QORIBRepAccess_var QORBRepAccessFactory::GetCharacteristicAxis(const QORCell_var&, QORBrpObject*, QORReportSelect*,
                                                               QORBrpScope*, QORMfBRepSelectInitMode, double) {
  return {};
}

QORIBRepAccess_var QORBRepAccessFactory::GetCharacteristicExtremity(const QORCell_var&, QORBrpObject*, QORReportSelect*,
                                                                    QORBrpScope*, QORMfBRepSelectInitMode, double) {
  return {};
}

QORIBRepAccess_var QORBRepAccessFactory::GetCharacteristicPlanarSubElement(const QORCell_var&, QORBrpObject*,
                                                                           QORReportSelect*, QORBrpScope*,
                                                                           QORMfBRepSelectInitMode, double) {
  return {};
}

// Nothing forbids a specification container yet.
bool QORMfBRepServices::SpecContainerAuthorized(const QORBaseUnknown_var&) { return true; }

QORISpecObject_var QORBRepAccessImpl::GetBRepInitialFeature() { return {}; }

QORISpecObject_var QORBRepAccessImpl::GetBRepLastFeature() { return {}; }

QORBaseUnknown_var QORBRepAccessImpl::GetMovable() { return {}; }

// Without resolution scopes no dynamic result ever changes.
bool QORBRepAccessImpl::IsValidDynamicResult() { return true; }

bool QORBRepAccessImpl::IsDefinedByDomainName() { return false; }

void QORBRepAccessImpl::StoreOrientationAndFavoritePoint() {}

void QORBRepAccessImpl::Dump(int) {}

QORTopology_var QORBRepAccessImpl::GetFirstTopology() { return {}; }

QORBrpScope* QORBRepAccessImpl::GetResolutionScope(QORBrpScope*, int) { return nullptr; }

QORUnicodeString QORBRepAccessImpl::GetMechanicalExtendedLabel(const QORISpecObject_var&, QORMfBRepType) { return {}; }

QORISpecObject_var QORBRepAccessImpl::GetBRepInitialFeature(int) { return {}; }

QORISpecObject_var QORBRepAccessImpl::GetBRepInitialMasterFeature() { return {}; }

QORList<QORHandle<QORIBRepAccess>> QORBRepAccessImpl::UnGroup(const QORISpecObject_var&, int, int) { return {}; }

QORList<QORHandle<QORIBRepAccess>> QORBRepAccessImpl::UnGroup(const QORISpecObject_var&, int) { return {}; }

QORList<QORHandle<QORIBRepAccess>> QORBRepAccessImpl::GetBRepAncestors(const QORISpecObject_var&, int, int) {
  return {};
}

QORList<QORHandle<QORIBRepAccess>> QORBRepAccessImpl::GetBRepAncestors(const QORISpecObject_var&, int) { return {}; }

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetBRepsOfDimension(QORBrpScope*, int, QORMfBRepType) { return {}; }

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetBReps(QORBrpScope*, QORMfBRepType) { return {}; }

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetBRepsOfDimension(const QORISpecObject_var&, int, QORMfBRepType) {
  return {};
}

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetBRepsOfDimension(int) { return {}; }

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetBReps(const QORISpecObject_var&, QORMfBRepType) { return {}; }

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetBReps() { return {}; }

int QORBRepAccessImpl::GetConnexity(QORBrpScope*, QORMfBRepType) { return 0; }

int QORBRepAccessImpl::GetConnexity(const QORISpecObject_var&, QORMfBRepType) { return 0; }

int QORBRepAccessImpl::GetConnexity() { return 0; }

int QORBRepAccessImpl::GetDimension() { return 0; }

int QORBRepAccessImpl::IsAxisSystemElement() { return 0; }

bool QORBRepAccessImpl::IsSolvable(const QORISpecObject_var&, QORMfBRepType) { return false; }

QORListValQORCell_var QORBRepAccessImpl::GetCellsOfDimension(QORBrpScope*, int, QORMfBRepType) { return {}; }

QORListValQORCell_var QORBRepAccessImpl::GetBRepCells(QORBrpScope*, QORMfBRepType) { return {}; }

QORListValQORCell_var QORBRepAccessImpl::GetCellsOfDimension(const QORISpecObject_var&, int, QORMfBRepType) {
  return {};
}

QORListValQORCell_var QORBRepAccessImpl::GetCellsOfDimension(int) { return {}; }

QORListValQORCell_var QORBRepAccessImpl::GetBRepCells(const QORISpecObject_var&, QORMfBRepType) { return {}; }

QORListValQORCell_var QORBRepAccessImpl::GetBRepCells() { return {}; }

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetNeighbourFaces(QORBrpScope*, QORRawCollint&, QORMfBRepType) {
  return {};
}

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetNeighbourFaces(const QORISpecObject_var&, QORRawCollint&) {
  return {};
}

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetNeighbourFaces(QORRawCollint&) { return {}; }

int QORBRepAccessImpl::GetGeometries(QORBrpScope*, QORMfBRepType, QORListValQORBaseUnknown_var&) { return 0; }

int QORBRepAccessImpl::GetGeometries(const QORISpecObject_var&, QORMfBRepType, QORListValQORBaseUnknown_var&) {
  return 0;
}

int QORBRepAccessImpl::GetGeometries(const QORISpecObject_var&, QORListValQORBaseUnknown_var&) { return 0; }

int QORBRepAccessImpl::GetGeometries(QORListValQORBaseUnknown_var&) { return 0; }

QORBody_var QORBRepAccessImpl::CreateInternalBody(QORBrpScope*, QORMfBRepType) { return {}; }

QORBody_var QORBRepAccessImpl::CreateInternalBody(const QORISpecObject_var&, QORMfBRepType) { return {}; }

QORBody_var QORBRepAccessImpl::CreateInternalBody() { return {}; }

bool QORBRepAccessImpl::IsImpactedBy(const QORISpecObject_var&, QORMfBRepType) { return false; }

bool QORBRepAccessImpl::IsImpactedBy(const QORISpecObject_var&) { return false; }

HRESULT QORBRepAccessImpl::GetNecessaryFeatures(QORMfBRepType, QORListValQORISpecObject_var&) { return E_NOTIMPL; }

HRESULT QORBRepAccessImpl::GetNecessaryFeatures(QORListValQORISpecObject_var&) { return E_NOTIMPL; }

bool QORBRepAccessImpl::IsSameBRep(const QORHandle<QORIBRepAccess>&) { return false; }

bool QORBRepAccessImpl::IsSameBRepLabel(const QORHandle<QORIBRepAccess>&, QORMfBRepType) { return false; }

QORUnicodeString QORBRepAccessImpl::GetExtendedLabel(QORMfBRepType) { return {}; }

QORUnicodeString QORBRepAccessImpl::GetExtendedLabel() { return {}; }

int QORBRepAccessImpl::GetAncestorsFeatures(int, int, QORListValQORISpecObject_var&) { return 0; }

int QORBRepAccessImpl::GetAncestorsFeatures(int, QORListValQORISpecObject_var&) { return 0; }

int QORBRepAccessImpl::GetAncestorsFeatures(QORListValQORISpecObject_var&) { return 0; }

int QORBRepAccessImpl::IsAdhesion() { return 0; }

HRESULT QORBRepAccessImpl::RestoreDelegatedInterfaces() { return E_NOTIMPL; }

HRESULT QORBRepAccessImpl::RemoveDelegatedGeometry() { return E_NOTIMPL; }

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetNodeBReps(const QORISpecObject_var&, QORMfBRepType) { return {}; }

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetNodeBReps(QORBrpScope*, QORMfBRepType) { return {}; }

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetNodeBReps() { return {}; }

HRESULT QORBRepAccessImpl::GetAccessInView(std::uint32_t, QORUnicodeString&, QORHandle<QORIBRepAccess>&) {
  return E_NOTIMPL;
}

void QORBRepAccessImpl::SetViewName(const QORUnicodeString&) {}

QORUnicodeString QORBRepAccessImpl::GetViewName() { return {}; }

bool QORBRepAccessImpl::IsInView(const QORUnicodeString&) { return false; }

QORHandle<QORNamingReference> QORBRepAccessImpl::GetNamingReference(QORMfBRepType, int) { return {}; }

QORHandle<QORNamingReference> QORBRepAccessImpl::GetNamingReference() { return {}; }

bool QORBRepAccessImpl::IsInScope(const QORISpecObject_var&) { return false; }

bool QORBRepAccessImpl::IsInScope(QORBrpScope*) { return false; }

QORUnicodeString QORBRepAccessImpl::GetExtendedLabel(const QORISpecObject_var&, QORMfBRepType) { return {}; }

void QORBRepAccessImpl::GetLabelInFeature(int, QORMfBRepType, QORUnicodeString&) {}

QORISpecObject_var QORBRepAccessImpl::GetSpecLabel() { return {}; }

QORISpecObject_var QORBRepAccessImpl::GetSpecLabel(QORMfBRepType) { return {}; }

QORISpecObject_var QORBRepAccessImpl::GetSpecLabel(const QORISpecObject_var&, QORMfBRepType) { return {}; }

QORReportSelect* QORBRepAccessImpl::GetSelector(QORMfBRepType) { return nullptr; }

QORReportSelect* QORBRepAccessImpl::GetSelector() { return nullptr; }

void QORBRepAccessImpl::SetSelector(QORReportSelect*) {}

void QORBRepAccessImpl::DeleteSelector(QORReportSelect*) {}

void QORBRepAccessImpl::GetMechanicalLabelInFeature(int, QORMfBRepType, QORUnicodeString&) {}

bool QORBRepAccessImpl::IsSolvableForSupport(QORMfBRepType, const QORISpecObject_var&, std::uint32_t,
                                             const QORISpecObject_var&) {
  return false;
}

void QORBRepAccessImpl::SetFeaturizeMode(std::uint32_t) {}

QORBrpScope* QORBRepAccessImpl::GetCachedResolutionScope() { return nullptr; }

QORBrpScope* QORBRepAccessImpl::GetCurrentResolutionScope() { return nullptr; }

QORBrpScope* QORBRepAccessImpl::GetInitialScope() { return nullptr; }

QORBrpScope* QORBRepAccessImpl::GetCreatingScope() { return nullptr; }

QORISpecObject_var QORBRepAccessImpl::GetSupportFeature() { return {}; }

std::uint32_t QORBRepAccessImpl::GetResolutionKey() { return 0; }

void QORBRepAccessImpl::ComputeResolutionKey(int) {}

void QORBRepAccessImpl::AppendModePrefix(QORUnicodeString&) {}

int QORBRepAccessImpl::GetViewNumber() { return 0; }

void QORBRepAccessImpl::SetViewNumber(int) {}

void QORBRepAccessImpl::SetSelectorFromScope(std::uint32_t, QORBrpScope*) {}

int QORBRepAccessImpl::GetCells(QORBrpScope*, QORMfBRepType, QORListValQORCell_var&, QORRawCollint&,
                                QORListValQORBaseUnknown_var&) {
  return 0;
}

QORISpecObject_var QORBRepAccessImpl::GetSupportSpec(QORMfBRepType, const QORISpecObject_var&, std::uint32_t) {
  return {};
}

QORISpecObject_var QORBRepAccessImpl::GetInitialFeature(const QORISpecObject_var&, std::uint32_t) { return {}; }

QORBaseUnknown_var QORBRepAccessImpl::GetRelimitedSupport(const QORISpecObject_var&, std::uint32_t) { return {}; }

QORBrpScope* QORBRepAccessImpl::GetResultOutScopeOfScope(QORBrpScope*) { return nullptr; }

void QORBRepAccessImpl::SetFeaturizeMode(std::uint32_t, int) {}

HRESULT QORBRepAccessImpl::GetBRepAccessForSupportMode(std::uint32_t, QORMfBRepAccessElementType, QORUnicodeString&,
                                                       QORIBRepAccess_var&) {
  return E_NOTIMPL;
}

HRESULT QORBRepAccessImpl::PrivateGetInitialFeature(int, int, int, QORISpecObject_var&, int) { return E_NOTIMPL; }

HRESULT QORBRepAccessImpl::GetBetterInitialFeature(QORISpecObject_var&, int) { return E_NOTIMPL; }

HRESULT QORBRepAccessImpl::GetBetterInitialFeature(QORISpecObject_var&) { return E_NOTIMPL; }

HRESULT QORBRepAccessImpl::GetBetterInitialMasterFeature(QORISpecObject_var&) { return E_NOTIMPL; }

HRESULT QORBRepAccessImpl::IsSameResult(const QORIBRepAccess_var&, QORBrpScope*, int&) { return E_NOTIMPL; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeF(int, int) { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeF(std::uint32_t) { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeF() { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeR(int, const QORBaseUnknown_var&) { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeR(int, int) { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeR(const QORBaseUnknown_var&, std::uint32_t) { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeR(const QORBaseUnknown_var&) { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeR(std::uint32_t) { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeR() { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeBorder(int, const QORBaseUnknown_var&) { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeBorder(int, int) { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeBorder(const QORBaseUnknown_var&, std::uint32_t) { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeBorder(const QORBaseUnknown_var&) { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeBorder(std::uint32_t) { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeBorder() { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeWire(int, const QORBaseUnknown_var&) { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeWire(int, int) { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeWire(const QORBaseUnknown_var&, std::uint32_t) { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeWire(const QORBaseUnknown_var&) { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeWire(std::uint32_t) { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeWire() { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeReserved1() { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeReserved2() { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeReserved3() { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeReserved4() { return {}; }
