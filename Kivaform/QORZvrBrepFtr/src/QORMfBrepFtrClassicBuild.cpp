// What the classic contract B-rep feature does when it is built: it checks its stored tool, resolution and
// initial features against the levels its resolution contract now computes, resolves the delegate's topology
// into its internal scope, and after a failed resolution looks for its element again by geometric mapping.
// Also its subscriptions and the update of its delegate.

#include "Host/Features/QORSpecServices.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopology.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateObjectPrivate.h"
#include "Host/Modeler/Delegation/QORZvrSpecLevel.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Update/QORIZviGlobalDispatcher.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrBRep.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORMfReroute/QORMfRerouteGeom.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrContractPrivate.h"
#include "Kivaform/QORZvrBrepFtr/QORMfBrepFtrClassic.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

// Brings the stored tool, resolution and initial feature into line with the levels the resolution
// contract computes, then resolves the feature. A check reads the contract's cached levels, writes
// those that differ into the attributes and refreshes the delegate when at least one was written.
// The internal body is made from the delegate's topologies in the scope of the stored resolution
// feature; recovery maps to a new access in that same scope and hands it to Modify. These paths
// share delegate_, which EnsureDelegate rebuilds from the attributes when it is null. Failures
// travel as numeric codes that point to the step that failed.
constexpr const char* kSource = "Kivaform/QORZvrBrepFtr/src/QORMfBrepFtrClassic";
/// The error type of a feature contract that makes a failure no error.
constexpr std::int32_t kWithoutError = 1;
/// The master type of the feature whose warnings a feature without delegate listens to.
constexpr int kShapeMaster = 1;
/// Digits of the change count.
constexpr int kToolChanged = 1;
// The digits add up, so a check that replaces the tool and the initial feature but not the
// resolution feature counts 1 + 100 = 101.
constexpr int kResolutionChanged = 10;
constexpr int kInitialChanged = 100;

using QORMfFamilyErrors::IsFamilyError;

/// Both features lie in one feature container (a null feature counts as a null container).
bool InSameContainer(const QORISpecObject_var& one, const QORISpecObject_var& other) {
  return ContainerOf(one) == ContainerOf(other);
}

/// Records the failure's code and fails.
HRESULT RecordFailure(int& failure, int code) {
  failure = code;
  return E_FAIL;
}

}  // namespace

// ---- Build ------------------------------------------------------------------------------------------------

HRESULT QORMfBrepFtrClassic::Build() {
  // Comes before Check so that a delegate asked to refresh has done so by the time its contract's
  // levels are compared.
  ConsumeDelegateRefreshRequest();
  int changeCount = 0;
  if (FAILED(Check(changeCount))) {
    const auto cause = QORMake<QORMfErrInvalidBRepFeature>(QORUnicodeString(L"Probleme de Contrat de Resolution"));
    const auto updateError = SetBRepUpdateError(cause.Get());
    // With an error type of 1 the failed check stays quiet: the update error has been set, but it
    // is not thrown.
    if (ContractErrorType() != kWithoutError && updateError) {
      QORIZviBrepFtrContract_var contract;
      QORMfBrepFtr::GetBrepFtrContract(contract);
      updateError->Throw(kSource, contract ? 1157 : 1163, 0);
    }
  }
  ResolveBrepFtr();
  // One SetNotifyFlag(1) gives one UpdateDelegate. The flag is cleared after the update, so it
  // stays set for the next build if an exception leaves Build earlier.
  if (notifyPending_ == 1) {
    UpdateDelegate();
    notifyPending_ = 0;
  }
  return 0;
}

// ---- Check ------------------------------------------------------------------------------------------------

HRESULT QORMfBrepFtrClassic::Check(int& changeCount) {
  constexpr QORTrail trail{"QORMfBrepFtrClassic::Check en echec"};
  changeCount = 0;
  // The count goes out only with a check that went through: a failed one changed nothing it can stand by.
  int changes = 0;
  int failure = 0;
  // changes may already hold a digit when a later step fails, for instance 1 when the tool was
  // written but the resolution feature could not be; the caller then still sees 0.
  const HRESULT checked = CompareWithContractLevels(changes, failure);
  if (failure != 0) {
    trail.Leave(failure);
    return E_FAIL;
  }
  if (SUCCEEDED(checked)) changeCount = changes;
  return checked;
}

/// The cached levels of the resolution contract, as features.
struct QORMfBrepFtrClassic::CachedFeatures {
  QORISpecObject_var tool;
  QORISpecObject_var resolution;
  QORISpecObject_var initial;
};

// The order matters: the contract computes its levels, they are read as features, those that
// differ go into the attributes, and only then is the delegate refreshed. The first step that
// fails ends the check and leaves its code in failure.
HRESULT QORMfBrepFtrClassic::CompareWithContractLevels(int& changeCount, int& failure) {
  QORIZvrContractPrivate_var contract;
  if (FAILED(PrivateResolutionContract(contract, failure))) return E_FAIL;
  contract->SetAlreadyReplaced(0);
  // Has to run before ReadCachedLevels, which would otherwise read the levels of an earlier
  // computation.
  contract->ComputeDataLevel(nullptr, nullptr, nullptr);
  CachedFeatures cached;
  if (FAILED(ReadCachedLevels(*contract, cached, failure))) return E_FAIL;
  if (FAILED(TakeOverCachedLevels(cached, changeCount, failure))) return E_FAIL;
  return RefreshDelegateOnChange(changeCount, failure);
}

// Building the delegate also sets the resolution contract, which is why the contract is asked for
// a second time. The codes tell the cases apart: 90031 for no delegate, 9003 for a delegate but
// still no contract, 9004 for a contract without the private interface.
HRESULT QORMfBrepFtrClassic::PrivateResolutionContract(QORIZvrContractPrivate_var& priv, int& failure) {
  QORIZviContract_var contract;
  QORMfBrepFtr::GetResolutionContract(contract);
  if (!contract) {
    // Without a contract of its own the feature takes that of its delegate, made on demand.
    if (FAILED(EnsureDelegate()) || !delegate_) return RecordFailure(failure, 90031);
    QORMfBrepFtr::GetResolutionContract(contract);
    if (!contract) return RecordFailure(failure, 9003);
  }
  priv = As<QORIZvrContractPrivate>(contract);
  return priv ? S_OK : RecordFailure(failure, 9004);
}

// One level object serves all three reads, so its feature is taken out before the next read fills
// it again. The tool and the initial feature may be null; a missing resolution feature fails the
// check.
HRESULT QORMfBrepFtrClassic::ReadCachedLevels(QORIZvrContractPrivate& contract, CachedFeatures& cached, int& failure) {
  QORZvrSpecLevel level;
  if (FAILED(contract.GetCacheTool(level))) return RecordFailure(failure, 9005);
  cached.tool = level.GetSpecLevelFeature();
  if (FAILED(contract.GetCacheResolutionLevel(level))) return RecordFailure(failure, 9006);
  const QORISpecObject_var resolutionLevel = level.GetSpecLevelFeature();
  if (!resolutionLevel) return RecordFailure(failure, 9007);
  QORZvrViewEnum view = ZvrViewNone;
  if (FAILED(contract.GetResolutionView(view))) return RecordFailure(failure, 90071);
  // The resolution and initial features are compared as their result-out in the contract's view,
  // the same form in which GetFeatureInView returns the stored ones. The tool is compared as it
  // is.
  cached.resolution = ResultOutInView(resolutionLevel, view);
  if (!cached.resolution) return RecordFailure(failure, 90072);
  if (FAILED(contract.GetCacheInitial(level))) return RecordFailure(failure, 9008);
  cached.initial = ResultOutInView(level.GetSpecLevelFeature(), view);
  return S_OK;
}

// The stored values are all read before the first write, so a read that fails leaves the
// attributes as they were.
HRESULT QORMfBrepFtrClassic::TakeOverCachedLevels(const CachedFeatures& cached, int& changeCount, int& failure) {
  QORISpecObject_var tool, resolution, initial, label;
  if (FAILED(GetResolutionTool(tool))) return RecordFailure(failure, 9010);
  if (FAILED(GetStoredResolutionFeature(resolution))) return RecordFailure(failure, 9011);
  if (FAILED(GetInitialFeature(initial))) return RecordFailure(failure, 9012);
  // The label is not compared with anything. It is read because GetLabel fails when there is none,
  // which ends the check with 9013.
  if (FAILED(GetLabel(label))) return RecordFailure(failure, 9013);

  // A tool from another container is not taken over. Nor does a null tool replace one that lies in
  // a container, because a null feature counts as a null container.
  if (tool != cached.tool && InSameContainer(tool, cached.tool)) {
    if (FAILED(SetResolutionTool(cached.tool))) return RecordFailure(failure, 9014);
    changeCount += kToolChanged;
  }
  // A stored feature whose result-out already is the computed feature counts as unchanged. Without
  // the middle condition such a pair would be written again and cause a delegate refresh at each
  // check.
  const auto differs = [](const QORISpecObject_var& stored, const QORISpecObject_var& now) {
    return stored != now && QORMfProceduralServices::GetFeatResultOut(stored, 0) != now && InSameContainer(stored, now);
  };
  if (differs(resolution, cached.resolution)) {
    if (FAILED(SetResolutionFeature(cached.resolution))) return RecordFailure(failure, 9015);
    changeCount += kResolutionChanged;
  }
  if (differs(initial, cached.initial)) {
    if (FAILED(SetInitialFeature(cached.initial))) return RecordFailure(failure, 9016);
    changeCount += kInitialChanged;
  }
  return S_OK;
}

// The delegate, its private interface and its label are required even when nothing was replaced,
// so a check with a count of 0 can still fail here.
HRESULT QORMfBrepFtrClassic::RefreshDelegateOnChange(int changeCount, int& failure) {
  QORIZviGeometryAccess_var delegate;
  if (FAILED(GetDelegate(delegate)) || !delegate) return RecordFailure(failure, 9001);
  const auto delegatePriv = As<QORIZvrDelegateObjectPrivate>(delegate);
  if (!delegatePriv) return RecordFailure(failure, 9002);
  QORISpecObject_var labelObject;
  if (FAILED(delegatePriv->GetLabel(labelObject)) || !labelObject) return RecordFailure(failure, 9009);
  // The label object is asked only to know the delegate designates something: it goes on every path.
  struct RemoveLabel {
    QORISpecObject_var label;
    ~RemoveLabel() {
      if (const auto life = As<LifeCycleObject>(label)) life->remove(0);
    }
  } removeLabel{labelObject};
  // Any digit will do. The subscriptions are renewed after the refresh, and the feature is marked
  // as not up to date because its attributes have just changed.
  if (changeCount != 0) {
    delegatePriv->SetModified();
    if (FAILED(delegatePriv->Refresh())) return RecordFailure(failure, 9017);
    RefreshSubscriptions();
    if (const QORISpecObject_var self = Spec()) self->SetUpToDate(0);
  }
  return S_OK;
}

// ---- Internal body ----------------------------------------------------------------------------------------

HRESULT QORMfBrepFtrClassic::CreateInternalBody(QORBody_var& body, QORBrpScope*& resolutionScope) {
  // body stays null on the failing paths, while resolutionScope may already be set when a later
  // step fails, so a caller has to go by the result and not by the scope.
  constexpr QORTrail trail{"Erreur QORMfBrepFtrClassic::CreateInternalBody;"};
  body = QORBody_var();
  resolutionScope = nullptr;
  const double version = GetBRepVersion();
  const QORMfBRepBuildType buildType = GetBRepBuildType();
  const QORMfBRepInverseMode inverseMode = GetBRepInverseMode();

  if (const HRESULT ensured = EnsureDelegate(); FAILED(ensured)) return trail.Fail(9301, ensured);
  if (!delegate_) return trail.Fail(9301, S_OK);
  QORListValQORBaseUnknown_var topologies;
  if (FAILED(delegate_->GetTopologies(topologies)) || topologies.IsEmpty()) return trail.Fail(9302);
  QORISpecObject_var resolution;
  if (FAILED(GetStoredResolutionFeature(resolution)) || !resolution) return trail.Fail(9303);
  resolutionScope = QORMfGNServices::GetScope(resolution, nullptr, 0);
  if (!resolutionScope) return trail.Fail(9304);

  // The selector of every topology, one reference each.
  const QORReportSelect_var selector = GetSelector();
  if (!selector) return trail.Fail(9305);
  QORListValQORReportSelect_var selectors;
  // The list is counted from 1. Three topologies give three entries that all refer to the same
  // selector, so the two lists passed on have the same length.
  for (int index = 1; index <= topologies.Size(); ++index) selectors.Append(selector);

  const QORISpecObject_var self = Spec();
  // The geometry factory is asked for only once the feature is known to lie in a container.
  if (!ContainerOf(self)) return trail.Fail(9306);
  QORGeoFactory* factory = QORMfBRepServices::GetGeoFactory(self);
  if (!factory) return trail.Fail(9307);

  int storeFlag = 0;
  QORSoftwareConfiguration_var configuration = GetConfiguration(storeFlag);
  int axisSystemCode = 0;
  int orientationMark = 0;
  body = QORMfBRepUtils::CreateInternalBody(QORGeoFactory_var(factory), buildType, inverseMode, version,
                                            configuration.Get(), resolutionScope, topologies, selectors, axisSystemCode,
                                            orientationMark);
  if (!body) return trail.Fail(9304);
  return S_OK;
}

// MfNotInversedMode stands when there is no resolution contract or when it does not answer the
// private feature contract interface.
QORMfBRepInverseMode QORMfBrepFtrClassic::GetBRepInverseMode() {
  QORIZviContract_var contract;
  QORMfBrepFtr::GetResolutionContract(contract);
  std::int32_t flag = MfNotInversedMode;
  if (const auto classic = contract ? As<QORIZvrBrepFtrContractPrivate>(contract) : QORIZvrBrepFtrContractPrivate_var())
    classic->GetClassicFlag(flag);
  return static_cast<QORMfBRepInverseMode>(flag);
}

// ---- Recovery ---------------------------------------------------------------------------------------------

HRESULT QORMfBrepFtrClassic::RecoverBrepFtrDuringUpdateError(QORError_var& cause) {
  // Finds an access by mapping, makes it the feature's new target through Modify and resolves
  // again. cause is replaced only after Modify has succeeded, so an earlier failure leaves the
  // caller's error as it came in.
  constexpr QORTrail trail{"Erreur QORMfBrepFtrClassic::RecoverBrepFtrDuringUpdateError;"};
  const QORISpecObject_var self = Spec();
  if (!ContainerOf(self)) return trail.Fail(9801);
  QORGeoFactory* factory = QORMfBRepServices::GetGeoFactory(self);
  if (!factory) return trail.Fail(9802);
  QORISpecObject_var resolution;
  if (FAILED(GetStoredResolutionFeature(resolution)) || !resolution) return trail.Fail(9803);
  QORBrpScope* scope = QORMfGNServices::GetScope(resolution, nullptr, 0);
  if (!scope) return trail.Fail(9804);

  // The mapping must not ask for updates of its own; the request is switched on again on every path.
  QORMfRerouteUtils::SetUpdateRequest(0);
  struct SwitchBackOn {
    ~SwitchBackOn() { QORMfRerouteUtils::SetUpdateRequest(1); }
  } switchBackOn;

  QORIBRepAccess_var access;
  if (FAILED(QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping_Automatic(
          As<QORIMfBRep>(this), QORGeoFactory_var(factory), scope, access, 0)) ||
      !access)
    return trail.Fail(9805);
  int modified = 0;
  // A family error ends the recovery with 9806. Another exception goes on to the caller, and
  // switchBackOn restores the update request while it does.
  try {
    modified = Modify(access);
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    return trail.Fail(9806);
  }
  // Modify answers 1 for success and 0 for failure. Neither is a negative HRESULT, so FAILED would
  // take both for success.
  if (modified != 1) return trail.Fail(9807);
  cause = QORError_var();
  return GNResolveKeepingCause(cause);
}

// ---- Subscriptions and delegate update --------------------------------------------------------------------

HRESULT QORMfBrepFtrClassic::SubscribeToContract() {
  if (IsSubscribed()) return S_OK;
  if (FAILED(QORMfBrepFtr::SubscribeToContract())) return E_FAIL;
  QORISpecObject_var resolution;
  const HRESULT read = GetStoredResolutionFeature(resolution);
  // An unvalued attribute reads as S_OK with a null feature, so a feature without a resolution
  // feature is no failure here.
  if (!resolution) return read;
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(resolution, kShapeMaster);
  const auto dispatcher = master ? As<QORIZviGlobalDispatcher>(master) : QORIZviGlobalDispatcher_var();
  auto listener = As<QORIZviGlobalListener>(this);
  if (!dispatcher || !listener) return read;
  // The listener depends on the delegate: with one, the feature is taken off the master's
  // listeners; without one, it is put on them.
  const HRESULT registered = delegate_ ? dispatcher->RemoveZvrListener(listener) : dispatcher->AddZvrListener(listener);
  return SUCCEEDED(registered) ? S_OK : read;
}

// The count and the result of Check are dropped: what matters is its effect, the attributes
// written and the delegate refreshed. A subscriber that is not a classic feature is ignored.
void QORMfBrepFtrClassic::OnResolutionToolUpdate(QORBaseUnknown* subscriber, const char*, void*, QORNotification*,
                                                 void*, int) {
  const auto feature = subscriber ? As<QORIZvrBrepFtrClassicPrivate>(subscriber) : QORIZvrBrepFtrClassicPrivate_var();
  if (!feature) return;
  int changeCount = 0;
  feature->Check(changeCount);
}

// The request is cleared before the delegate is ensured, so it is used up even if the rebuild
// fails and is not tried again at the next build.
void QORMfBrepFtrClassic::ConsumeDelegateRefreshRequest() {
  if (delegateRefreshRequest_ != 1) return;
  delegateRefreshRequest_ = 0;
  if (FAILED(EnsureDelegate())) return;
  if (const auto priv = delegate_ ? As<QORIZvrDelegateObjectPrivate>(delegate_) : QORIZvrDelegateObjectPrivate_var())
    priv->Refresh();
}

// Only a delegate that cannot be ensured is reported. One without the private interface is passed
// over with S_OK.
HRESULT QORMfBrepFtrClassic::UpdateDelegate() {
  if (const HRESULT ensured = EnsureDelegate(); FAILED(ensured)) return ensured;
  if (const auto priv = delegate_ ? As<QORIZvrDelegateObjectPrivate>(delegate_) : QORIZvrDelegateObjectPrivate_var())
    priv->UpdateDelegate();
  return S_OK;
}
