// The contract B-rep feature base: its contracts, its subscriptions, its removal, its sick body and cells,
// its alias and implementation value, and the neutral answers of the B-rep feature interfaces.

#include "Kivaform/QORZvrBrepFtr/QORMfBrepFtr.h"

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrContractPrivate.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

/// The B-rep type a feature answers when its element's type is not known.
constexpr int kUnknownBRepType = 65535;
/// The answer of the first B-rep query: no kind of the model's B-rep features.
constexpr int kNoBRepKind = 4;
/// Connexity of a feature with contract: undetermined.
constexpr int kUndeterminedConnexity = 2;
/// The type filter of the sick cells: any type.
constexpr int kAnyKindFilter = -2;

using QORMfFamilyErrors::IsFamilyError;

/// The catalog key of each B-rep type's name, vertex to volume.
constexpr const char* kTypeKeys[] = {"BrepFtrVERTEX", "BrepFtrEDGE", "BrepFtrFACE", "BrepFtrVOLUME"};

QORUnicodeString CatalogText(const char* key) {
  return QORMsgCatalog::BuildMessage("KivoNLS", key, nullptr, 0, QORUnicodeString());
}

}  // namespace

QORMfBrepFtr::QORMfBrepFtr() = default;

// Repeats the release done by remove(), so a feature destroyed without that call also lets go of
// its contracts and subscriptions. Both steps can run twice: they reset handles and clear a list.
// The derived part is already gone here, so a virtual call reaches this class's version.
QORMfBrepFtr::~QORMfBrepFtr() {
  ResetContracts();
  RemoveAllSubscriptions();
}

// Asks the object's identity for its spec interface on each call. The handle can be null, which
// IsSick and GetBRepAlias test before using it.
QORISpecObject_var QORMfBrepFtr::Spec() { return As<QORISpecObject>(QORBaseUnknown_var(Identity())); }

// The base cannot build anything by itself; a derived class must override this for an update to
// succeed.
HRESULT QORMfBrepFtr::Build() { return E_FAIL; }

void QORMfBrepFtr::remove(int mode) {
  // Only mode 0 deletes the scope and, when the delete trace is on, dumps the feature. The dump
  // has to come before ResetContracts, or it could no longer show the contracts. Any other mode
  // goes straight to the release steps.
  if (mode == 0) {
    DeleteScope();
    if (QORZvrBrepDump::Debug(ZVRDebug_Delete)) {
      QORMfTrace::trace << "*** Delete *** ";
      Dump(1);
    }
  }
  ResetContracts();
  RemoveAllSubscriptions();
  // The base's removal comes last, once the feature holds no contract or subscription.
  QORSpecObjectExt::remove(mode);
}

// ---- Contracts --------------------------------------------------------------------------------------------

HRESULT QORMfBrepFtr::GetBrepFtrContract(QORIZviBrepFtrContract_var& contract) const {
  // S_OK does not mean there is a contract: without one the caller receives a null handle and must
  // test it.
  contract = featureContract_;
  return S_OK;
}

// Replaces the contract only. Subscriptions made under the previous one stay, and
// SubscribeToContract does nothing while they do; RefreshSubscriptions is what moves the feature
// to the new contract's subscriptions. A null handle is accepted.
HRESULT QORMfBrepFtr::SetBrepFtrContract(QORIZviBrepFtrContract_var contract) {
  featureContract_ = contract;
  return S_OK;
}

HRESULT QORMfBrepFtr::GetResolutionContract(QORIZviContract_var& contract) const {
  contract = resolutionContract_;
  return S_OK;
}

HRESULT QORMfBrepFtr::SetResolutionContract(QORIZviContract_var contract) {
  resolutionContract_ = contract;
  return S_OK;
}

// Drops both handles but leaves the subscriptions alone, which is why the destructor and remove()
// follow it with RemoveAllSubscriptions.
HRESULT QORMfBrepFtr::ResetContracts() {
  featureContract_ = QORIZviBrepFtrContract_var();
  resolutionContract_ = QORIZviContract_var();
  return S_OK;
}

std::int32_t QORMfBrepFtr::ContractErrorType() {
  // -1 stands for "no contract", apart from the two real values 0 (MfWithError) and 1
  // (MfWithoutError). The getter's status is not read, so -1 also remains if it writes nothing.
  std::int32_t type = -1;
  if (featureContract_) featureContract_->GetErrorType(type);
  return type;
}

// ---- Subscriptions ----------------------------------------------------------------------------------------

HRESULT QORMfBrepFtr::AddSubscription(QORBaseUnknown* publisher, const char* event,
                                      QORZvrSubscriptionCallback callback) {
  // The event name is not checked here; only a missing publisher or callback is refused.
  if (!publisher || !callback) return E_FAIL;
  auto subscription = std::make_unique<QORZvrSubscription>(publisher, event, callback);
  // The candidate is compared with the subscriptions already held, any answer of 0 or more
  // counting as a match. A duplicate returns S_OK without being applied, and the candidate is
  // destroyed on return, so asking twice for the same subscription leaves one.
  for (const auto& present : subscriptions_)
    if (present->IsEqual(subscription.get()) >= 0) return S_OK;
  // Applied before it is stored: on a negative answer the candidate dies with its unique_ptr, and
  // neither the list nor the flag has changed. An answer of 0 or more is handed back as it is, so
  // callers should test with SUCCEEDED and not compare with S_OK.
  const int applied = subscription->ApplyOn(Identity());
  if (applied < 0) return E_FAIL;
  subscriptions_.push_back(std::move(subscription));
  // One successful subscription is enough to make later SubscribeToContract calls return at once,
  // whoever asked for it.
  subscribed_ = 1;
  return applied;
}

HRESULT QORMfBrepFtr::RemoveAllSubscriptions() {
  // The list owns its subscriptions, so clearing it destroys them. The flag must fall with it:
  // left at 1, it would stop SubscribeToContract from ever filling the empty list again.
  subscriptions_.clear();
  subscribed_ = 0;
  return S_OK;
}

HRESULT QORMfBrepFtr::RefreshSubscriptions() {
  // Removal has to come first, because it lowers the flag that would otherwise make
  // SubscribeToContract return immediately. The status of the new subscription is dropped: S_OK is
  // returned even when the contract's part failed.
  RemoveAllSubscriptions();
  SubscribeToContract();
  return S_OK;
}

HRESULT QORMfBrepFtr::SubscribeToContract() {
  if (subscribed_ == 1) return S_OK;
  try {
    const auto contract =
        featureContract_ ? As<QORIZvrBrepFtrContractPrivate>(featureContract_) : QORIZvrBrepFtrContractPrivate_var();
    // Having no contract is not an error. The flag stays 0, so a later call, once a contract is
    // set, still subscribes.
    if (!contract) return S_OK;
    // The flag is not raised here but in AddSubscription. If the contract's Subscribe does not end
    // there, the next call tries again.
    return contract->Subscribe(Spec());
  } catch (const QORThrown& thrown) {
    // The pattern used throughout this class: an error outside the family goes on to the caller
    // untouched, while a family error is flushed and turned into a status or a breadcrumb.
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    return E_FAIL;
  }
}

// ---- Sickness ---------------------------------------------------------------------------------------------

/// 1 when the feature answers QORIUpdateError and carries an update error.
int QORMfBrepFtr::HasUpdateError() {
  const auto errors = As<QORIUpdateError>(this);
  return errors && errors->TestExistingUpdateError() != 0 ? 1 : 0;
}

void QORMfBrepFtr::IsSick(int& sick, int& sickToo) {
  sick = sickToo = 0;
  // An update error alone makes the feature sick. Without one, it is sick when it is both out of
  // date and not solvable; a missing spec object counts as out of date. Since IsSolvable answers 0
  // in this class, an out-of-date feature without error gives 1, and an up-to-date one gives 0.
  // Both outputs get the same value.
  const QORISpecObject_var self = Spec();
  const bool upToDate = self && self->IsUpToDate(QORBaseUnknown_var());
  const bool ill = HasUpdateError() || (!upToDate && IsSolvable(QORBaseUnknown_var()) == 0);
  if (ill) sick = sickToo = 1;
}

/// The internal body of a sick feature, asked of the derived class when there is none yet.
void QORMfBrepFtr::CreateSickBody(QORBody_var& body) {
  constexpr QORTrail trail{"Erreur QORMfBrepFtr::CreateSickBody;"};
  body = QORBody_var();
  try {
    int sick = 0, sickToo = 0;
    IsSick(sick, sickToo);
    // A healthy feature is no failure: the body stays null and no breadcrumb is left.
    if (!sick) return;
    // An existing internal body is reused; CreateInternalBody is reached only when there is none,
    // so repeated calls do not build it again.
    if (SUCCEEDED(GetInternalBody(body)) && body) return;
    QORBrpScope* resolutionScope = nullptr;
    if (SUCCEEDED(CreateInternalBody(body, resolutionScope)) && body) return;
    // A failed creation may have left something in the handle; it is cleared so that the caller
    // gets either a complete body or null.
    body = QORBody_var();
    trail.Leave(9402);
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    body = QORBody_var();
    trail.Leave(9499);
  }
}

void QORMfBrepFtr::GetSickBody(QORBody_var& body) {
  constexpr QORTrail trail{"Erreur QORMfBrepFtr::GetSickBody;"};
  body = QORBody_var();
  try {
    int sick = 0, sickToo = 0;
    IsSick(sick, sickToo);
    if (!sick) return;
    // Unlike CreateSickBody, this only looks the body up. A sick feature without one leaves 9501
    // and nothing is created.
    if (FAILED(GetInternalBody(body)) || !body) trail.Leave(9501);
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    body = QORBody_var();
    trail.Leave(9599);
  }
}

/// The cells of the internal scope's first node of a sick feature.
void QORMfBrepFtr::GetSickCells(QORListValQORBaseUnknown_var& cells) {
  constexpr QORTrail trail{"Erreur QORMfBrepFtr::GetSickCells;"};
  try {
    int sick = 0, sickToo = 0;
    IsSick(sick, sickToo);
    if (!sick) return;
    // Cells are gathered in a local list first, so a failed query adds nothing to the caller's.
    // That list is appended to, not emptied: what it already held stays.
    QORListValQORBaseUnknown_var internal;
    if (FAILED(GetInternalCells(internal, 0, kAnyKindFilter, 0))) {
      trail.Leave(9601);
      return;
    }
    for (const QORBaseUnknown_var& cell : internal) cells.Append(cell);
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    trail.Leave(9699);
  }
}

void QORMfBrepFtr::QORMfThrowIfUnresolved() {
  // Besides skipping healthy features, this test guarantees that the interface dereferenced on the
  // next line is answered and carries an error.
  if (!HasUpdateError()) return;
  QORMfBRepResolve::ThrowErrorIfUnresolve(As<QORIUpdateError>(this)->GetUpdateError().Get());
}

// ---- Kind, name and implementation value ------------------------------------------------------------------

bool QORMfBrepFtr::IsSameTypeAs(const QORIBRepAccess_var& access) {
  // A null access matches nothing. GetDimension is the overridable one, so a derived class that
  // knows its element compares its real type here rather than 65535.
  if (!access) return false;
  // The access's element type counts its kinds of element (face, edge, border edge ...), not dimensions: the
  // B-rep type compares with the element's dimension.
  return GetDimension() == access->GetDimension();
}

/// The display name, its generic text replaced by the name of the element's B-rep type when the alias
/// switch is on.
QORUnicodeString QORMfBrepFtr::GetBRepAlias() {
  const QORISpecObject_var self = Spec();
  QORUnicodeString name = self ? self->GetDisplayName() : QORUnicodeString();
  // The name is left as it is unless the switch is on and the object answers QORIMfBRep.
  if (QORMfBRepFLAGS::ZVR_ACTIVE_NAME_ALIAS_QORMFBREPFTR() == 0 || !As<QORIMfBRep>(this)) return name;
  const int type = GetDimension();
  // Guards the table index. Type 2 selects "BrepFtrFACE", so the generic text in the name becomes
  // the catalog's name for a face; the unknown type 65535 is past the four entries and keeps the
  // plain name.
  if (type < 0 || type >= static_cast<int>(std::size(kTypeKeys))) return name;
  // The host's replacement cannot fail: it answers how many texts it replaced, so no failure is left here.
  name.ReplaceAll(CatalogText("BRepFtrWithContract"), CatalogText(kTypeKeys[type]));
  return name;
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORMfBrepFtr::GetImplementationValue(const char* className) {
  constexpr QORTrail trail{"Erreur QORMfBrepFtr::GetImplementationValue;"};
  std::unique_ptr<QORListValQORBaseUnknown_var> values;
  int failure = 0;
  try {
    // The comparison takes in the terminating null: "QORBody" is 7 characters plus 1, which makes
    // the 8 of the literal, so only the exact name matches. A null class name takes the cells
    // branch.
    if (className &&
        std::string_view(className, std::char_traits<char>::length(className) + 1) == std::string_view("QORBody", 8)) {
      // Run before the body is looked up, so that an unresolved feature reports its update error
      // rather than 9701.
      QORMfThrowIfUnresolved();
      if (const QORBody_var body = GetBody()) {
        values = std::make_unique<QORListValQORBaseUnknown_var>();
        values->Append(body);
      } else {
        failure = 9701;
      }
    } else {
      values = ImplementationFromCells(className, failure);
    }
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    values.reset();
    failure = 9799;
  }
  if (failure == 0) return values;
  // No partial list leaves after a failure: the caller gets null, or the error thrown below.
  values.reset();
  trail.Leave(failure);
  // Repeated outside the try block on purpose. A family error thrown by the first call is caught
  // above and becomes 9799; only this second call lets the update error reach the caller. When
  // there is none, null is returned.
  QORMfThrowIfUnresolved();
  return values;
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORMfBrepFtr::ImplementationFromCells(const char* className,
                                                                                    int& failure) {
  // All or nothing: the result holds one answer per cell, in cell order, or is null with the
  // failure code set. With three cells of which the second does not answer the class, the code is
  // 9708 and the first answer is discarded.
  QORListValQORBaseUnknown_var cells;
  if (FAILED(GetGeometryAccessCells(cells))) {
    failure = 9703;
    return {};
  }
  // An empty list counts as a failure, so a returned list has at least one value.
  if (cells.IsEmpty()) {
    failure = 9704;
    return {};
  }
  auto values = std::make_unique<QORListValQORBaseUnknown_var>();
  for (const QORBaseUnknown_var& cell : cells) {
    if (!cell) {
      failure = 9706;
      return {};
    }
    QORBaseUnknown_var answerer = QORQueryAnswerer(cell.Get(), className);
    if (!answerer) {
      failure = 9708;
      return {};
    }
    values->Append(answerer);
  }
  return values;
}

// Until a derived class supplies the cells, every implementation value other than the body ends
// with code 9703.
HRESULT QORMfBrepFtr::GetGeometryAccessCells(QORListValQORBaseUnknown_var&) { return E_FAIL; }

// ---- What the derived class provides ----------------------------------------------------------------------

void QORMfBrepFtr::Dump(int) {}

// Both outputs are cleared before failing, so a sick feature without internal body ends in
// CreateSickBody with 9402.
HRESULT QORMfBrepFtr::CreateInternalBody(QORBody_var& body, QORBrpScope*& resolutionScope) {
  body = QORBody_var();
  resolutionScope = nullptr;
  return E_FAIL;
}

// Failing means that no recovery took place; the cause is left as it was.
HRESULT QORMfBrepFtr::RecoverBrepFtrDuringUpdateError(QORError_var&) { return E_FAIL; }

int QORMfBrepFtr::GetInternalCellsType() { return -1; }

HRESULT QORMfBrepFtr::InitBrepFtr(const QORBaseUnknown_var&, QORBaseUnknown_var&, const QORBaseUnknown_var&) {
  return E_FAIL;
}

/// A feature with contract has no object support: it leaves a breadcrumb and hands back a null handle.
void QORMfBrepFtr::GetObjSupport(QORBaseUnknown_var& support) {
  support = QORBaseUnknown_var();
  QORSysBftier(9099,
               "QORMfBrepFtr::GetObjSupport non implementee ... a faire des que besoin OU pour ses classes filles", 0);
}

// ---- QORIMfBRep: neutral answers --------------------------------------------------------------------------

/// 4: no kind of the B-rep features of the model.
int QORMfBrepFtr::GetBRepType() { return kNoBRepKind; }
bool QORMfBrepFtr::IsBRepType(int) { return false; }
bool QORMfBrepFtr::IsSuperBRepMode(std::uint32_t) { return false; }
bool QORMfBrepFtr::IsSemanticBRep() { return false; }
int QORMfBrepFtr::IsSameLabel(const QORUnicodeString&) { return 0; }
int QORMfBrepFtr::IsSame(const QORBaseUnknown_var&) { return 0; }
/// Whether the access's element type is this feature's B-rep type.
bool QORMfBrepFtr::IsSelectionCompatible(const QORIBRepAccess_var& selection) { return IsSameTypeAs(selection); }
QORListValQORBaseUnknown_var QORMfBrepFtr::GetCells(const QORISpecObject_var&) { return {}; }
QORListValQORBaseUnknown_var QORMfBrepFtr::GetCellGeometries(const QORBaseUnknown_var&) { return {}; }
// 0 tells the caller that the feature does not designate the new selection.
int QORMfBrepFtr::Modify(const QORIBRepAccess_var&, const QORISpecObject_var&, std::uint32_t) { return 0; }
int QORMfBrepFtr::Modify(const QORIBRepAccess_var&) { return 0; }
QORISpecObject_var QORMfBrepFtr::GetSupport() { return {}; }
void QORMfBrepFtr::GetMasterSupport(QORISpecObject_var& support) { support = QORISpecObject_var(); }
// E_FAIL passes through an int here and stays negative, so a test for a value below 0 recognizes
// it.
int QORMfBrepFtr::UpdateSupport(const QORISpecObject_var&) { return E_FAIL; }
int QORMfBrepFtr::UpdateSupport(const QORISpecObject_var&, std::uint32_t) { return E_FAIL; }
int QORMfBrepFtr::GetCard() { return -1; }
/// 0: a feature with contract never says it can be solved.
int QORMfBrepFtr::IsSolvable(const QORBaseUnknown_var&) { return 0; }
int QORMfBrepFtr::GetConnexity(const QORBaseUnknown_var&) { return kUndeterminedConnexity; }
QORListValQORBaseUnknown_var QORMfBrepFtr::GetBRep(const QORBaseUnknown_var&) { return {}; }
QORListValQORBaseUnknown_var QORMfBrepFtr::GetRSurs(const QORISpecObject_var&, int) { return {}; }
QORListValQORBaseUnknown_var QORMfBrepFtr::GetRSurs(int) { return {}; }

/// The feature contract's build type, 0 without contract.
QORMfBRepBuildType QORMfBrepFtr::GetBRepBuildType() {
  // 0 is also MfWithTemporaryBody, so a feature without contract reads as built with a temporary
  // body. The contract's setters keep any value and the cast below checks none, so an out-of-range
  // type passes through.
  std::int32_t type = 0;
  if (featureContract_) featureContract_->GetBuildType(type);
  return static_cast<QORMfBRepBuildType>(type);
}

QORBody_var QORMfBrepFtr::CalcBody(int) { return {}; }

QORBody_var QORMfBrepFtr::GetBody() {
  QORBody_var body;
  // The status is dropped: a null body is the only sign of failure, and GetImplementationValue
  // tests for it.
  GetInternalBody(body);
  return body;
}

QORListValQORBaseUnknown_var QORMfBrepFtr::GetFaces(QORBrpScope*, int) { return {}; }
QORListValQORBaseUnknown_var QORMfBrepFtr::GetFaces(const QORISpecObject_var&, int) { return {}; }
QORListValQORBaseUnknown_var QORMfBrepFtr::GetFaces(int) { return {}; }
QORListValQORBaseUnknown_var QORMfBrepFtr::GetEdges(const QORISpecObject_var&) { return {}; }
int QORMfBrepFtr::IsImpactedBy(const QORISpecObject_var&) { return 0; }
void QORMfBrepFtr::ListNecessaryFeatures(QORListValQORISpecObject_var&) {}
HRESULT QORMfBrepFtr::GetBrepFtrDimension(int&, int&) { return E_FAIL; }
HRESULT QORMfBrepFtr::GetBrepFtrCells(int, const QORBaseUnknown_var&, QORListValQORBaseUnknown_var&) { return E_FAIL; }
int QORMfBrepFtr::GetBrepFtrInputs(int, QORListValQORISpecObject_var&) { return E_FAIL; }
void QORMfBrepFtr::SetSickBody(const QORBody_var&) {}
// The three Init overloads set nothing and answer 1 whatever they are given; a feature with
// contract is initialized through InitBrepFtr.
int QORMfBrepFtr::Init(const QORUnicodeString&, const QORISpecObject_var&, int, std::uint32_t, double) { return 1; }
int QORMfBrepFtr::Init(const QORISpecObject_var&, const QORISpecObject_var&, int, std::uint32_t, double) { return 1; }
int QORMfBrepFtr::Init(const QORIBRepAccess_var&, const QORISpecObject_var&, int, std::uint32_t, double) { return 1; }
/// Always the current version.
double QORMfBrepFtr::GetBRepVersion() { return MFBRepVersion_CURRENT; }
/// The B-rep type of the designated element (0 vertex to 3 volume); 65535 when it is not known here.
int QORMfBrepFtr::GetDimension() { return kUnknownBRepType; }
int QORMfBrepFtr::SetSupport(const QORISpecObject_var&) { return E_FAIL; }
int QORMfBrepFtr::UnsetSupport() { return E_FAIL; }
QORISpecObject_var QORMfBrepFtr::GetConnectedSupport() { return {}; }
bool QORMfBrepFtr::IsSupportOnShapeInOut() { return false; }
QORISpecObject_var QORMfBrepFtr::GetSpecLabel() { return {}; }
// The label is dropped, so GetSpecLabel stays empty even after this call. SetEtiquette and
// GetEtiquette behave the same way.
void QORMfBrepFtr::SetSpecLabel(const QORISpecObject_var&) {}
QORReportSelect_var QORMfBrepFtr::GetSelector() { return nullptr; }

// The handle gives the reference back as it goes.
void QORMfBrepFtr::DeleteSelector(QORReportSelect_var) {}

QORUnicodeString QORMfBrepFtr::GetEtiquette() { return {}; }
void QORMfBrepFtr::SetEtiquette(const QORUnicodeString&) {}
QORISpecObject_var QORMfBrepFtr::SetSuperBRep(const QORBaseUnknown_var&, std::uint32_t) { return {}; }
QORISpecObject_var QORMfBrepFtr::CreateSuperBRepFeature(const QORBaseUnknown_var&) { return {}; }
QORISpecObject_var QORMfBrepFtr::GetResolveScopeAccess(const QORBaseUnknown_var&) { return {}; }
void QORMfBrepFtr::GetValidFeatureAncestors(QORListValQORISpecObject_var&) {}
int QORMfBrepFtr::UpdateCache() { return 1; }
QORNamingReference_var QORMfBrepFtr::GetNamingReference() { return {}; }

// ---- QORIMfBRepPriv: neutral answers ----------------------------------------------------------------------

QORBrpScope* QORMfBrepFtr::GetResolutionScope(const QORBaseUnknown_var&) { return nullptr; }
QORBrpScope* QORMfBrepFtr::GetValidInternalScope(QORBrpScope*, int) { return nullptr; }
// Ignored: the build type belongs to the feature contract, where GetBRepBuildType reads it, and
// has to be changed there.
void QORMfBrepFtr::SetBRepBuildType(QORMfBRepBuildType) {}
// A fixed answer that does not follow the contract; ContractErrorType is the one that reads the
// contract's error type.
QORMfBRepBuildError QORMfBrepFtr::GetBRepBuildError() { return MfWithBuildErrorType; }
void QORMfBrepFtr::SetSuperBRepMode(std::uint32_t) {}
std::uint32_t QORMfBrepFtr::GetSuperBRepMode() { return MfSimpleBRep; }
int QORMfBrepFtr::ModifySupport(const QORISpecObject_var&, int) { return 0; }
int QORMfBrepFtr::ModifySelect(const QORIBRepAccess_var&, const QORBaseUnknown_var&, std::uint32_t, int, int) {
  return 0;
}
std::uint32_t QORMfBrepFtr::GetFeaturizeMode() { return 0; }
// The stored answer is 2, which the interface reads as true.
bool QORMfBrepFtr::IsMultiFond() { return true; }
QORISpecObject_var QORMfBrepFtr::GetFatherShapeFeature() { return {}; }
QORBaseUnknown_var QORMfBrepFtr::GetSuperBRepFeature() { return {}; }
// The resolving operations below answer 0 and leave the caller's lists untouched, so 0 does not
// mean that something was found.
int QORMfBrepFtr::GNResolveBReps(QORBrpScope*, QORSoftwareConfiguration*, QORListValQORBaseUnknown_var&, std::uint32_t,
                                 int) {
  return 0;
}
int QORMfBrepFtr::GNResolveNodes(QORBrpScope*, QORSoftwareConfiguration*, int, QORListValQORBaseUnknown_var&,
                                 std::uint32_t, int) {
  return 0;
}
int QORMfBrepFtr::Resolve(const QORBaseUnknown_var&, QORListValQORBaseUnknown_var&, int) { return 0; }
HRESULT QORMfBrepFtr::ResolveBRepWithParameters(const QORBaseUnknown_var&, int, int, int, int,
                                                QORListValQORBaseUnknown_var&, QORRawCollint&) {
  return E_FAIL;
}
// Ignores the scope and goes through the overridable GetSelector, so a derived class that
// overrides that one serves both forms.
QORReportSelect_var QORMfBrepFtr::GetSelector(QORBrpScope*) { return GetSelector(); }
int QORMfBrepFtr::GNResolve(QORBrpScope*, QORSoftwareConfiguration*, QORListValQORBaseUnknown_var&,
                            QORListValQORReportSelect_var&, QORRawCollint&, int) {
  return 0;
}
QORReportSelect* QORMfBrepFtr::GetCacheCurrentSelector() { return nullptr; }
QORBrpScope* QORMfBrepFtr::GetCacheScope() { return nullptr; }
// Nothing is kept: the getter still answers null after this call, and the release has nothing to
// do.
void QORMfBrepFtr::SetCacheRerouteSelector(QORReportSelect*) {}
QORReportSelect* QORMfBrepFtr::GetCacheRerouteSelector() { return nullptr; }
void QORMfBrepFtr::ReleaseCacheRerouteSelector() {}
/// Releases both contracts; the derived class drops its delegate instead.
void QORMfBrepFtr::ReleaseSelectorCache() { ResetContracts(); }
bool QORMfBrepFtr::IsGeometricRerouteAuthorized() { return false; }
void QORMfBrepFtr::Inverse(int) {}
QORMfBRepInverseMode QORMfBrepFtr::GetBRepInverseMode() { return MfNotInversedMode; }
// Authorizing has no effect: IsAllowGeomReroute and IsGeometricRerouteAuthorized still answer
// false afterwards, and the consume and forbid calls have no state to change.
void QORMfBrepFtr::AuthorizeGeomReroute() {}
bool QORMfBrepFtr::IsAllowGeomReroute() { return false; }
void QORMfBrepFtr::ConsumeGeomRerouteAllowed() {}
void QORMfBrepFtr::ForbidGeomReroute() {}
bool QORMfBrepFtr::IsAFeatureOfOtherKind() { return false; }
HRESULT QORMfBrepFtr::RefusedPrivOperation(const QORBaseUnknown_var&) { return E_FAIL; }
// E_NOTIMPL rather than E_FAIL lets a caller tell an unsupported property from a failed operation;
// the output argument is not written.
HRESULT QORMfBrepFtr::ManagePropertySelectingFeatureForColorDiezele(int, int&) { return E_NOTIMPL; }
HRESULT QORMfBrepFtr::ManagePropertySelectingFeatureForColorUuid(int, QORMfColorUuid&) { return E_NOTIMPL; }
HRESULT QORMfBrepFtr::GetBrepFtrTopologies(QORListValQORBaseUnknown_var&, const QORBaseUnknown_var&) { return E_FAIL; }
void QORMfBrepFtr::ComputeOrientation() {}
