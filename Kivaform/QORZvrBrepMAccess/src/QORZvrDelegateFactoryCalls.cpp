// The factory as the object modeler's factory of function calls: delegates made, read back from their
// stored identifiers, and found again.

#include <algorithm>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateObjectPrivate.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateTarget.h"
#include "Host/Modeler/Delegation/QORZvrContractAbstract.h"
#include "Host/Modeler/Delegation/QORZvrDelegateFLAGS.h"
#include "Host/Modeler/Delegation/QORZvrDelegateObject.h"
#include "Host/Modeler/Delegation/QORZvrDelegateObjectServices.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrDelegateFactory.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrHostErrorGuard.h"

namespace {

// Offers delegates as function calls: made from a target and a function, rebuilt from stored
// octets, or found among those that already exist. Making and rebuilding both look into the
// manager of the container before a new delegate is built, so that a known identifier leads back
// to its delegate. Finding the existing calls of a B-rep access repeats the lookup under several
// configurations and modeler levels. This changes the access itself, and a scoped object puts it
// back when the search ends.
constexpr HRESULT kContainerNotLoaded = static_cast<HRESULT>(0x80040A10);

// Keeps the values unique and in their order, so the same configuration is not looked up twice on
// account of the access's own value.
void AppendIfAbsent(QORRawCollint& values, int value) {
  for (const int each : values)
    if (each == value) return;
  values.Append(value);
}

/// What a lookup under the access's configurations changes of the access, and puts back at the end.
class AccessConfiguration {
 public:
  // A null access is accepted and makes construction and destruction do nothing.
  explicit AccessConfiguration(QORIBRepAccessPriv_var access) : access_(std::move(access)) {
    if (!access_) return;
    modelerLevel_ = access_->GetModelerLevel();
  }
  // A copy would restore the access a second time and hand the same selector over for deletion
  // twice.
  AccessConfiguration(const AccessConfiguration&) = delete;
  AccessConfiguration& operator=(const AccessConfiguration&) = delete;
  ~AccessConfiguration() {
    if (!access_) return;
    access_->SetModelerLevel(modelerLevel_);
    if (selector_) {
      // The original selector goes back into the access before it is given up for deletion. If it
      // was never read, UseConfiguration has changed nothing and there is no selector to restore.
      access_->SetSelector(selector_.Get());
      access_->DeleteSelector(std::move(selector_));
    }
  }

  /// Reads the access's own selector, which the lookups copy under each configuration.
  HRESULT ReadSelector() {
    // A host error raised while the selector is read becomes E_FAIL, and the selector stays empty.
    return QORZvrGuardHostErrors(E_FAIL, [&] {
      selector_ = access_->GetSelector();
      return S_OK;
    });
  }
  int ModelerLevel() const { return modelerLevel_; }
  int SelectorConfiguration() const { return selector_ ? selector_->GetSoftConfig() : 0; }
  void UseConfiguration(int configuration) {
    if (!selector_) return;
    // The configuration is set on a fresh duplicate, so the selector kept for the end never takes
    // a value from the loop.
    const QORReportSelect_var copy = selector_->Duplicate();
    copy->SetSoftConfig(configuration);
    access_->SetSelector(copy.Get());
  }
  void UseModelerLevel(int level) { access_->SetModelerLevel(level); }

 private:
  QORIBRepAccessPriv_var access_;
  int modelerLevel_ = 0;
  QORReportSelect_var selector_;
};

}  // namespace

HRESULT QORZvrDelegateFactory::CreateFunctionCall(QORBaseUnknown* target, QORBaseUnknown* function,
                                                  QORIOmbFunctionCall_var& call, QORILinkableObject_var& container) {
  constexpr QORTrail trail{"Erreur QORZvrDelegateFactory::CreateFunctionCall"};
  call = nullptr;
  container = nullptr;
  const QORBaseUnknown_var targetObject(target);
  if (!As<QORILinkableObject>(targetObject)) return trail.Fail(1000, E_INVALIDARG);
  const QORBaseUnknown_var functionObject(function);
  QORIZviGeometryAccess_var delegate;
  // The manager is in use (0) and target delegates may add their octets (mode 1). The delegate is
  // tested before the status, because CreateDelegate can succeed without making one.
  const HRESULT created = CreateDelegate(targetObject, As<QORIZviContract>(functionObject), delegate, 0, 1);
  if (delegate) {
    call = As<QORIOmbFunctionCall>(delegate);
    if (!call) return trail.Fail(6000);
    const auto linkable = As<QORILinkableObject>(call);
    if (!linkable) return trail.Fail(7000);
    container = As<QORILinkableObject>(linkable->GetContainer());
    return container ? S_OK : trail.Fail(8000);
  }
  // Without a function, a target that is a delegate may still designate another object. The call
  // then succeeds with a null call and the designated object as container, so callers must not
  // take S_OK as proof of a call.
  if (!functionObject) {
    const auto designating = As<QORIZvrDelegateObjectPrivate>(targetObject);
    if (!designating) {
      trail.Leave(3000);
      return created;
    }
    QORBaseUnknown_var designated;
    designating->GetTarget(designated);
    if (!designated) return trail.Fail(4000);
    // A designated object that is a delegate target in its own right is refused, not followed
    // further.
    if (As<QORIZvrDelegateTarget>(designated)) return trail.Fail(5000);
    container = As<QORILinkableObject>(designated);
    return S_OK;
  }
  // A container that is not loaded gets a report of its own, but the caller receives plain E_FAIL
  // and not the special status.
  if (created == kContainerNotLoaded) {
    QORSysBftier(7001, "QORZvrDelegateFactory::CreateFunctionCall Container Not Loaded", 0);
    return E_FAIL;
  }
  return trail.Fail(7000);
}

HRESULT QORZvrDelegateFactory::UnmarshallFunctionCall(QORIOmbMarshalledDataProvider* provider,
                                                      const std::vector<std::uint8_t>& identifier,
                                                      QORBaseUnknown* namingContext, QORIOmbFunctionCall_var& call) {
  constexpr QORTrail trail{"Erreur QORZvrDelegateFactory::UnmarshallFunctionCall"};
  call = nullptr;
  const QORBaseUnknown_var context(namingContext);
  if (!As<QORINamingContext>(context)) return trail.Fail(1000, E_INVALIDARG);
  _SEQUENCE_octet arguments;
  // The provider is optional: without one the arguments stay empty and the identifier is built
  // from the stored octets alone.
  if (provider && FAILED(provider->GetArgumentOctets(arguments))) return trail.Fail(2000);
  QORZvrDelegateObjectManager_var manager;
  if (FAILED(GetDelegateManager(context, manager))) return trail.Fail(3000);
  QORIZvlDelegateIdentifier_var delegateIdentifier;
  const HRESULT made =
      QORZvrDelegateObjectServices::CreateDelegateIdentifier(identifier, arguments, context, delegateIdentifier);
  if (FAILED(made)) return trail.Fail(4000, made);
  // A success without an identifier is caught separately, as the identifier is the key for the
  // lookup and the insertion below.
  if (!delegateIdentifier) return trail.Fail(4500);
  QORIZviGeometryAccess_var found;
  // Looking first keeps a second reading of the same octets from building another delegate for an
  // identifier that the manager already knows.
  if (SUCCEEDED(manager->GetZvrDelegateObjectInManager(context, delegateIdentifier, found)) && found) {
    call = As<QORIOmbFunctionCall>(found);
    return S_OK;
  }
  const auto delegate = QORMake<QORZvrDelegateObject>(delegateIdentifier, context);
  if (!delegate) return trail.Fail(6000);
  const auto access = As<QORIZviGeometryAccess>(delegate);
  if (!access) return trail.Fail(7000);
  // The delegate is registered before it is returned; if that fails, the caller gets no call,
  // since a later lookup would not find this delegate.
  if (FAILED(manager->InsertZvrDelegateObjectInManager(context, delegateIdentifier, access))) return trail.Fail(8000);
  call = As<QORIOmbFunctionCall>(access);
  return call ? S_OK : trail.Fail(9000);
}

HRESULT QORZvrDelegateFactory::UnmarshallFunction(const std::vector<std::uint8_t>& octets,
                                                  QORIOmbFunction_var& function) {
  function = nullptr;
  // Empty octets stand for no function, which is a success with a null result.
  if (octets.empty()) return S_OK;
  return QORZvrContractAbstract::UnStreamFunction(octets, function);
}

HRESULT QORZvrDelegateFactory::LookUpExisting(const QORZvrDelegateObjectManager_var& manager,
                                              const QORILinkableObject_var& target, const QORBaseUnknown_var& function,
                                              QORListValQORIOmbFunctionCall_var& calls) {
  QORIZviGeometryAccess_var delegate;
  // The status is returned whether or not a call was added, so that the caller can weigh it
  // against the whole list.
  const HRESULT found = manager->GetDelegateFromLinkable(target, function, delegate, 1);
  // Several configurations may find one delegate: it is one call.
  if (const auto call = As<QORIOmbFunctionCall>(delegate); call && !calls.Locate(call)) calls.Append(call);
  return found;
}

HRESULT QORZvrDelegateFactory::GetExistingFunctionCalls(QORBaseUnknown* target, QORBaseUnknown* function,
                                                        QORListValQORIOmbFunctionCall_var& calls) {
  constexpr QORTrail trail{"Erreur QORZvrDelegateFactory::GetExistingFunctionCalls"};
  calls.RemoveAll();
  const QORBaseUnknown_var targetObject(target);
  const QORBaseUnknown_var functionObject(function);
  if (!targetObject) return trail.Fail(666);
  const auto linkable = As<QORILinkableObject>(targetObject);
  if (!linkable) return trail.Fail(777);
  // A target that is a geometry access is traced to its B-rep container; another one gives the
  // container it is linked in.
  const QORBaseUnknown_var container = As<QORIZviGeometryAccess>(targetObject)
                                           ? QORBaseUnknown_var(QORZvlGNServices::GetBRepContainer(targetObject))
                                           : QORBaseUnknown_var(linkable->GetContainer());
  if (!container) return trail.Fail(1000);
  QORZvrDelegateObjectManager_var manager;
  if (FAILED(GetDelegateManager(container, manager))) return trail.Fail(2000);
  QORRawCollint modelerLevels;
  QORRawCollint configurations;
  manager->GetConfigList(modelerLevels, configurations);

  // The private interface is asked only of a B-rep access. Other targets have no configuration to
  // vary and need a single lookup.
  const auto access =
      As<QORIBRepAccess>(targetObject) ? As<QORIBRepAccessPriv>(targetObject) : QORIBRepAccessPriv_var();
  if (!access) {
    const HRESULT found = LookUpExisting(manager, linkable, functionObject, calls);
    // One call found is enough for success; the status of the lookup counts only when the list is
    // empty.
    return calls.IsEmpty() ? found : S_OK;
  }

  // From here on the access is put back on each return, the failed reading of the selector
  // included.
  AccessConfiguration configuration(access);
  if (FAILED(configuration.ReadSelector())) return trail.Fail(3000);
  const bool ownValuesListed = QORZvrDelegateFLAGS::ACTIVE_PERFO_GET_EXISTING_FUNCTIONCALLS() != 0;
  if (ownValuesListed) {
    AppendIfAbsent(modelerLevels, configuration.ModelerLevel());
    AppendIfAbsent(configurations, configuration.SelectorConfiguration());
  }
  // Without the listed own values, a first pass of each loop looks the access up as it stands.
  const int first = ownValuesListed ? 1 : 0;
  // At least one lookup overwrites this: either each list received the access's own value, or the
  // pass at index 0 runs.
  HRESULT last = E_FAIL;
  for (int outer = first; outer <= configurations.Size(); ++outer) {
    // The lists are counted from 1, so index 0 must not be read; it stands for the pass that sets
    // nothing.
    if (outer > 0) configuration.UseConfiguration(configurations[outer]);
    for (int inner = first; inner <= modelerLevels.Size(); ++inner) {
      if (inner > 0) configuration.UseModelerLevel(modelerLevels[inner]);
      last = LookUpExisting(manager, linkable, functionObject, calls);
    }
  }
  // Failures under single configurations are forgotten once a call was found. With an empty list,
  // the status is that of the last combination tried.
  return calls.IsEmpty() ? last : S_OK;
}
