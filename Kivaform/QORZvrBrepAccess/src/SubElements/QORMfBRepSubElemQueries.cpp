// The B-rep feature queries of a characteristic sub-element feature. What is not about its own body and
// cells goes to its support, the B-rep feature it stands on, with the same arguments; a support that does
// not answer the interface gives the default written here. The rest are the sub-element's own answers.

#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepSubElem.h"
#include "Kivaform/QORZvrBrepAccess/QORMfColorSelectionProperties.h"
#include "Kivaform/QORZvrBrepModel/QORMfApplyMove.h"

namespace {

constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfBRepSubElem";

/// The B-rep type of a support that is no B-rep feature: none of the five.
constexpr int kNoBRepType = 5;
constexpr int kUndeterminedConnexity = 2;

[[noreturn]] void RaiseNotSupported(int line, const wchar_t* text) {
  QORMfRaise<QORMfErrImpossibleOperation>(QORRaiseSite::Error, kSource, line, QORUnicodeString(text));
}

}  // namespace

// ---- Handed to the support's QORIMfBRep ---------------------------------------------------------------------

int QORMfBRepSubElem::GetBRepType() {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->GetBRepType() : kNoBRepType;
}

bool QORMfBRepSubElem::IsBRepType(int brepType) {
  const QORIMfBRep_var support = SupportBRep();
  return support && support->IsBRepType(brepType);
}

bool QORMfBRepSubElem::IsSuperBRepMode(std::uint32_t mode) {
  const QORIMfBRep_var support = SupportBRep();
  return support && support->IsSuperBRepMode(mode);
}

bool QORMfBRepSubElem::IsSemanticBRep() {
  const QORIMfBRep_var support = SupportBRep();
  return support && support->IsSemanticBRep();
}

int QORMfBRepSubElem::IsSameLabel(const QORUnicodeString& label) {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->IsSameLabel(label) : 0;
}

bool QORMfBRepSubElem::IsSelectionCompatible(const QORIBRepAccess_var& selection) {
  const QORIMfBRep_var support = SupportBRep();
  return support && support->IsSelectionCompatible(selection);
}

int QORMfBRepSubElem::Modify(const QORIBRepAccess_var& selection, const QORISpecObject_var& newSupport,
                             std::uint32_t featurizeMode) {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->Modify(selection, newSupport, featurizeMode) : 0;
}

int QORMfBRepSubElem::Modify(const QORIBRepAccess_var& selection) {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->Modify(selection) : 0;
}

/// The support's own support.
QORISpecObject_var QORMfBRepSubElem::GetSupport() {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->GetSupport() : QORISpecObject_var();
}

void QORMfBRepSubElem::GetMasterSupport(QORISpecObject_var& master) {
  if (const QORIMfBRep_var support = SupportBRep()) support->GetMasterSupport(master);
}

int QORMfBRepSubElem::UpdateSupport(const QORISpecObject_var& newSupport) {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->UpdateSupport(newSupport) : static_cast<int>(E_FAIL);
}

int QORMfBRepSubElem::UpdateSupport(const QORISpecObject_var& newSupport, std::uint32_t featurizeMode) {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->UpdateSupport(newSupport, featurizeMode) : static_cast<int>(E_FAIL);
}

int QORMfBRepSubElem::GetCard() {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->GetCard() : 0;
}

int QORMfBRepSubElem::IsSolvable(const QORBaseUnknown_var& context) {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->IsSolvable(context) : 0;
}

QORMfBRepBuildType QORMfBRepSubElem::GetBRepBuildType() {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->GetBRepBuildType() : static_cast<QORMfBRepBuildType>(2);
}

int QORMfBRepSubElem::IsImpactedBy(const QORISpecObject_var& feature) {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->IsImpactedBy(feature) : 0;
}

void QORMfBRepSubElem::ListNecessaryFeatures(QORListValQORISpecObject_var& features) {
  if (const QORIMfBRep_var support = SupportBRep()) support->ListNecessaryFeatures(features);
}

int QORMfBRepSubElem::Init(const QORUnicodeString& label, const QORISpecObject_var& newSupport, int brepType,
                           std::uint32_t featurizeMode, double version) {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->Init(label, newSupport, brepType, featurizeMode, version) : 0;
}

int QORMfBRepSubElem::Init(const QORISpecObject_var& specLabel, const QORISpecObject_var& newSupport, int brepType,
                           std::uint32_t featurizeMode, double version) {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->Init(specLabel, newSupport, brepType, featurizeMode, version) : 0;
}

int QORMfBRepSubElem::Init(const QORIBRepAccess_var& access, const QORISpecObject_var& newSupport, int brepType,
                           std::uint32_t featurizeMode, double version) {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->Init(access, newSupport, brepType, featurizeMode, version) : 0;
}

double QORMfBRepSubElem::GetBRepVersion() {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->GetBRepVersion() : MFBRepVersion_CURRENT;
}

int QORMfBRepSubElem::SetSupport(const QORISpecObject_var& newSupport) {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->SetSupport(newSupport) : static_cast<int>(E_FAIL);
}

int QORMfBRepSubElem::UnsetSupport() {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->UnsetSupport() : static_cast<int>(E_FAIL);
}

QORISpecObject_var QORMfBRepSubElem::GetConnectedSupport() {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->GetConnectedSupport() : QORISpecObject_var();
}

QORUnicodeString QORMfBRepSubElem::GetEtiquette() {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->GetEtiquette() : QORUnicodeString();
}

QORISpecObject_var QORMfBRepSubElem::SetSuperBRep(const QORBaseUnknown_var& propagation, std::uint32_t mode) {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->SetSuperBRep(propagation, mode) : QORISpecObject_var();
}

QORISpecObject_var QORMfBRepSubElem::CreateSuperBRepFeature(const QORBaseUnknown_var& propagation) {
  const QORIMfBRep_var support = SupportBRep();
  return support ? support->SetSuperBRep(propagation, MfSBWithMonoBody | MfSBWithoutSecoursInit) : QORISpecObject_var();
}

// ---- Shared by both interfaces: handed to the support's QORIMfBRepPriv --------------------------------------

bool QORMfBRepSubElem::IsSupportOnShapeInOut() {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support && support->IsSupportOnShapeInOut();
}

QORISpecObject_var QORMfBRepSubElem::GetSpecLabel() {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support ? support->GetSpecLabel() : QORISpecObject_var();
}

void QORMfBRepSubElem::SetSpecLabel(const QORISpecObject_var& specLabel) {
  if (const QORIMfBRepPriv_var support = SupportPriv()) support->SetSpecLabel(specLabel);
}

QORReportSelect_var QORMfBRepSubElem::GetSelector() {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support ? support->GetSelector() : nullptr;
}

void QORMfBRepSubElem::DeleteSelector(QORReportSelect_var selector) {
  if (const QORIMfBRepPriv_var support = SupportPriv()) support->DeleteSelector(std::move(selector));
}

void QORMfBRepSubElem::SetEtiquette(const QORUnicodeString& label) {
  if (const QORIMfBRepPriv_var support = SupportPriv()) support->SetEtiquette(label);
}

QORISpecObject_var QORMfBRepSubElem::GetResolveScopeAccess(const QORBaseUnknown_var& context) {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support ? support->GetResolveScopeAccess(context) : QORISpecObject_var();
}

// ---- Handed to the support's QORIMfBRepPriv -----------------------------------------------------------------

QORBrpScope* QORMfBRepSubElem::GetResolutionScope(const QORBaseUnknown_var&) {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support ? support->GetResolutionScope(QORBaseUnknown_var()) : nullptr;
}

void QORMfBRepSubElem::SetBRepBuildType(QORMfBRepBuildType type) {
  if (const QORIMfBRepPriv_var support = SupportPriv()) support->SetBRepBuildType(type);
}

QORMfBRepBuildError QORMfBRepSubElem::GetBRepBuildError() {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support ? support->GetBRepBuildError() : MfWithoutBuildErrorType;
}

void QORMfBRepSubElem::SetSuperBRepMode(std::uint32_t mode) {
  if (const QORIMfBRepPriv_var support = SupportPriv()) support->SetSuperBRepMode(mode);
}

std::uint32_t QORMfBRepSubElem::GetSuperBRepMode() {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support ? support->GetSuperBRepMode() : MfSimpleBRep;
}

int QORMfBRepSubElem::ModifySupport(const QORISpecObject_var& newSupport, int mode) {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support ? support->ModifySupport(newSupport, mode) : 0;
}

int QORMfBRepSubElem::ModifySelect(const QORIBRepAccess_var& selection, const QORBaseUnknown_var& newSupport,
                                   std::uint32_t featurizeMode, int checkMode, int) {
  // The sub-element never asks its support to invert.
  const QORIMfBRepPriv_var support = SupportPriv();
  return support ? support->ModifySelect(selection, newSupport, featurizeMode, checkMode, 0) : 0;
}

std::uint32_t QORMfBRepSubElem::GetFeaturizeMode() {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support ? support->GetFeaturizeMode() : 0;
}

QORISpecObject_var QORMfBRepSubElem::GetFatherShapeFeature() {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support ? support->GetFatherShapeFeature() : QORISpecObject_var();
}

QORBaseUnknown_var QORMfBRepSubElem::GetSuperBRepFeature() {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support ? support->GetSuperBRepFeature() : QORBaseUnknown_var();
}

QORReportSelect_var QORMfBRepSubElem::GetSelector(QORBrpScope* scope) {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support ? support->GetSelector(scope) : nullptr;
}

QORSoftwareConfiguration_var QORMfBRepSubElem::GetConfiguration(int& storeFlag) {
  const QORIMfBRepPriv_var support = SupportPriv();
  if (support) return support->GetConfiguration(storeFlag);
  storeFlag = 0;
  return nullptr;
}

HRESULT QORMfBRepSubElem::UpgradeBRepVersion() {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support ? support->UpgradeBRepVersion() : E_FAIL;
}

int QORMfBRepSubElem::GNResolve(QORBrpScope* scope, QORSoftwareConfiguration* configuration,
                                QORListValQORBaseUnknown_var& cells, QORListValQORReportSelect_var& selectors,
                                QORRawCollint& flags, int mode) {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support ? support->GNResolve(scope, configuration, cells, selectors, flags, mode) : 0;
}

QORReportSelect* QORMfBRepSubElem::GetCacheCurrentSelector() {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support ? support->GetCacheCurrentSelector() : nullptr;
}

QORBrpScope* QORMfBRepSubElem::GetCacheScope() {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support ? support->GetCacheScope() : nullptr;
}

void QORMfBRepSubElem::SetCacheRerouteSelector(QORReportSelect* selector) {
  if (!selector) return;
  if (const QORIMfBRepPriv_var support = SupportPriv()) support->SetCacheRerouteSelector(selector);
}

QORReportSelect* QORMfBRepSubElem::GetCacheRerouteSelector() {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support ? support->GetCacheRerouteSelector() : nullptr;
}

void QORMfBRepSubElem::ReleaseCacheRerouteSelector() {
  if (const QORIMfBRepPriv_var support = SupportPriv()) support->ReleaseCacheRerouteSelector();
}

void QORMfBRepSubElem::ReleaseSelectorCache() {
  if (const QORIMfBRepPriv_var support = SupportPriv()) support->ReleaseSelectorCache();
}

bool QORMfBRepSubElem::IsGeometricRerouteAuthorized() {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support && support->IsGeometricRerouteAuthorized();
}

void QORMfBRepSubElem::Inverse(int mode) {
  if (const QORIMfBRepPriv_var support = SupportPriv()) support->Inverse(mode);
}

QORMfBRepInverseMode QORMfBRepSubElem::GetBRepInverseMode() {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support ? support->GetBRepInverseMode() : static_cast<QORMfBRepInverseMode>(1);
}

void QORMfBRepSubElem::AuthorizeGeomReroute() {
  if (const QORIMfBRepPriv_var support = SupportPriv()) support->AuthorizeGeomReroute();
}

bool QORMfBRepSubElem::IsAllowGeomReroute() {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support && support->IsAllowGeomReroute();
}

void QORMfBRepSubElem::ConsumeGeomRerouteAllowed() {
  if (const QORIMfBRepPriv_var support = SupportPriv()) support->ConsumeGeomRerouteAllowed();
}

void QORMfBRepSubElem::ForbidGeomReroute() {
  if (const QORIMfBRepPriv_var support = SupportPriv()) support->ForbidGeomReroute();
}

bool QORMfBRepSubElem::IsAFeatureOfOtherKind() {
  const QORIMfBRepPriv_var support = SupportPriv();
  return support && support->IsAFeatureOfOtherKind();
}

// ---- The sub-element's own answers --------------------------------------------------------------------------

/// 0 here; each kind compares with its own.
int QORMfBRepSubElem::IsSame(const QORBaseUnknown_var&) { return 0; }

/// Always 2.
int QORMfBRepSubElem::GetConnexity(const QORBaseUnknown_var&) { return kUndeterminedConnexity; }

/// Empty here; each kind gives its characteristic access.
QORListValQORBaseUnknown_var QORMfBRepSubElem::GetBRep(const QORBaseUnknown_var&) { return {}; }

QORListValQORBaseUnknown_var QORMfBRepSubElem::GetRSurs(const QORISpecObject_var&, int) { return {}; }
QORListValQORBaseUnknown_var QORMfBRepSubElem::GetRSurs(int) { return {}; }
QORListValQORBaseUnknown_var QORMfBRepSubElem::GetFaces(QORBrpScope*, int) { return {}; }
QORListValQORBaseUnknown_var QORMfBRepSubElem::GetFaces(const QORISpecObject_var&, int) { return {}; }
QORListValQORBaseUnknown_var QORMfBRepSubElem::GetFaces(int) { return {}; }
QORListValQORBaseUnknown_var QORMfBRepSubElem::GetEdges(const QORISpecObject_var&) { return {}; }

HRESULT QORMfBRepSubElem::GetBrepFtrDimension(int&, int&) { return 0; }
int QORMfBRepSubElem::GetBrepFtrInputs(int, QORListValQORISpecObject_var&) { return 0; }

int QORMfBRepSubElem::GetDimension() { return GetSubElemDimension(); }

/// Raises: not supported on characteristic sub-elements.
void QORMfBRepSubElem::GetValidFeatureAncestors(QORListValQORISpecObject_var&) {
  RaiseNotSupported(__LINE__, L"Not Supported on KVL10/KVL11");
}

/// Undetermined, which reads as several fonds.
bool QORMfBRepSubElem::IsMultiFond() { return true; }

QORUnicodeString QORMfBRepSubElem::GetBRepAlias() {
  const QORISpecObject_var self = As<QORISpecObject>(QORBaseUnknown_var(Identity()));
  return self ? self->GetDisplayName() : QORUnicodeString();
}

/// The sub-element has no selector of its own to resolve: nothing is found.
int QORMfBRepSubElem::GNResolveBReps(QORBrpScope*, QORSoftwareConfiguration*, QORListValQORBaseUnknown_var&,
                                     std::uint32_t, int) {
  return 0;
}

int QORMfBRepSubElem::GNResolveNodes(QORBrpScope*, QORSoftwareConfiguration*, int, QORListValQORBaseUnknown_var&,
                                     std::uint32_t, int) {
  return 0;
}

HRESULT QORMfBRepSubElem::ResolveBRepWithParameters(const QORBaseUnknown_var&, int, int, int, int,
                                                    QORListValQORBaseUnknown_var&, QORRawCollint&) {
  return E_NOTIMPL;
}

HRESULT QORMfBRepSubElem::RefusedPrivOperation(const QORBaseUnknown_var&) { return E_FAIL; }

/// Not answered for sub-elements: an empty handle.
void QORMfBRepSubElem::GetObjSupport(QORBaseUnknown_var& support) {
  QORSysBftier(9099, "QORMfBRepSubElem::GetObjSupport non implementee ... a faire des que besoin", 0);
  support = QORBaseUnknown_var();
}

HRESULT QORMfBRepSubElem::ManagePropertySelectingFeatureForColorDiezele(int action, int& value) {
  return QORMfManagePropertySelectingFeatureForColorDiezele(QORBaseUnknown_var(Identity()), action, value);
}

HRESULT QORMfBRepSubElem::ManagePropertySelectingFeatureForColorUuid(int action, QORMfColorUuid& value) {
  return QORMfManagePropertySelectingFeatureForColorUuid(QORBaseUnknown_var(Identity()), action, value);
}

HRESULT QORMfBRepSubElem::GetBrepFtrTopologies(QORListValQORBaseUnknown_var&, const QORBaseUnknown_var&) {
  return E_NOTIMPL;
}
HRESULT QORMfBRepSubElem::InitBrepFtr(const QORBaseUnknown_var&, QORBaseUnknown_var&, const QORBaseUnknown_var&) {
  return E_FAIL;
}
/// A sub-element keeps no reference direction: nothing to compute.
void QORMfBRepSubElem::ComputeOrientation() {}

// ---- Moves and orientation ----------------------------------------------------------------------------------

void QORMfBRepSubElem::Move(const QORMathTransformation&) {
  QORMfRaise<QORMfErrImpossibleOperation>(QORRaiseSite::Error, kSource, __LINE__, QORUnicodeString());
}

QORListValQORBaseUnknown_var QORMfBRepSubElem::GetMovable() {
  QORListValQORBaseUnknown_var movables;
  QORMfGetMovableObjects(GetSubElemSupport(), movables);
  return movables;
}

int QORMfBRepSubElem::GetOrientation(const QORBody_var&) { return 0; }

void QORMfBRepSubElem::GetFavoritePoint(double point[3], const QORBody_var&) { point[0] = point[1] = point[2] = 0; }

// ---- What each kind answers ---------------------------------------------------------------------------------

void QORMfBRepSubElem::CreateSubElemBody(QORBody_var& body, const QORBody_var&) {
  body = QORBody_var();
  QORMfRaiseInternal(kSource, L"only for derived class");
}

int QORMfBRepSubElem::GetSubElemDimension() { QORMfRaiseInternal(kSource, L"only for derived class"); }

/// Raises "only for derived class" here.
QORNamingReference_var QORMfBRepSubElem::GetNamingReference() {
  QORMfRaiseInternal(kSource, L"only for derived class");
}
