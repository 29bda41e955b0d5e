// Services on delegates: creation of identifiers, formatting of B-rep accesses, the delegate manager and a delegate's
// target.

#include "Host/Modeler/Delegation/QORZvrDelegateObjectServices.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateObjectPrivate.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateTarget.h"
#include "Host/Modeler/Delegation/QORZvrContractAbstract.h"
#include "Host/Modeler/Delegation/QORZvrDelegateIdentifier.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORWindowsFormat.h"

namespace {

// Makes delegate identifiers from live objects or stored octets, checks B-rep accesses against a
// contract's resolution level, and finds delegates through a manager. The overload for stored
// octets only splits them and hands the parts to the overload for target and argument octets. The
// manager lives as an attachment on the B-rep container, so requests that lead to the same
// container share it. A contract's level is computed on demand the first time an access has to be
// checked against it.
constexpr const char* kBRepContainer = "QORMFBRP";

/// The object itself when it is a document, else the document it lives in.
QORDocument_var DocumentItselfOrOf(const QORBaseUnknown_var& object) {
  // Goes through Identity so that the cast sees the object itself, whichever interface the handle
  // was obtained on.
  if (auto* document = dynamic_cast<QORDocument*>(object ? object->Identity() : nullptr))
    return QORDocument_var(document);
  return DocumentOf(object);
}

/// The feature B-rep container that serves the object.
QORBaseUnknown_var BRepContainerOf(const QORBaseUnknown_var& object) {
  if (!object) return {};
  // An object that already is the B-rep container is returned as it is; other containers and plain
  // objects go through their document.
  if (const auto container = As<QORContainer>(object))
    if (container->GetContainerName().Str() == kBRepContainer) return object;
  const QORDocument_var document = DocumentItselfOrOf(object);
  return document ? document->Container(kBRepContainer) : QORBaseUnknown_var();
}

/// The scope of the contract's resolution level, computed when the contract has none yet.
QORBrpScope* ResolutionScopeOf(const QORIZviContract_var& contract, QORZvrSpecLevel& level) {
  const auto contractPrivate = As<QORIZvrContractPrivate>(contract);
  if (!contractPrivate || FAILED(contractPrivate->GetCacheResolutionLevel(level))) return nullptr;
  if (!level.HasInformation()) contractPrivate->ComputeDataLevel(nullptr, nullptr, nullptr);
  // The second read picks up what ComputeDataLevel left in the cache. Its own result is not
  // tested: a level still without information gives a null scope below.
  contractPrivate->GetCacheResolutionLevel(level);
  // The main view stands when the contract does not supply a resolution view.
  QORZvrViewEnum view = ZvrViewMain;
  contractPrivate->GetResolutionView(view);
  return level.HasInformation() ? level.GetScopeResultOut(view) : nullptr;
}

}  // namespace

HRESULT QORZvrDelegateObjectServices::CreateDelegateIdentifier(const QORILinkableObject_var& target,
                                                               const QORIZviContract_var& contract,
                                                               QORIZvlDelegateIdentifier_var& identifier, int mode,
                                                               const _SEQUENCE_octet* extraOctets) {
  identifier = nullptr;
  if (!target) return E_FAIL;
  _SEQUENCE_octet octets;
  // A target that can designate itself is asked with the contract, and its failure ends the call:
  // neither the persistent identifier nor extraOctets is tried then.
  if (const auto designated = As<QORIZvrDelegateTarget>(target)) {
    if (FAILED(designated->GetTargetIdentifier(contract, octets))) return E_FAIL;
  } else {
    octets = target->GetPersistentIdentifier();
  }
  // The extra octets replace an empty identifier; they are never added to one that has content.
  if (octets.empty() && extraOctets) octets = *extraOctets;
  if (octets.empty()) return E_FAIL;
  identifier = As<QORIZvlDelegateIdentifier>(QORMake<QORZvrDelegateIdentifier>(std::move(octets), contract, mode));
  return identifier ? S_OK : E_FAIL;
}

// Rebuilds an identifier from separate target and argument octets. Empty argument octets mean no
// contract, while octets that cannot be unstreamed fail the call. The naming context is not used,
// and the mode is fixed at 1.
HRESULT QORZvrDelegateObjectServices::CreateDelegateIdentifier(const _SEQUENCE_octet& targetOctets,
                                                               const _SEQUENCE_octet& argumentOctets,
                                                               const QORBaseUnknown_var&,
                                                               QORIZvlDelegateIdentifier_var& identifier) {
  identifier = nullptr;
  if (targetOctets.empty()) return E_FAIL;
  QORIZviContract_var contract;
  if (!argumentOctets.empty() && FAILED(QORZvrContractAbstract::UnStreamBehavior(argumentOctets, 0, contract)))
    return E_FAIL;
  identifier = As<QORIZvlDelegateIdentifier>(QORMake<QORZvrDelegateIdentifier>(targetOctets, contract, 1));
  return identifier ? S_OK : E_FAIL;
}

HRESULT QORZvrDelegateObjectServices::CreateDelegateIdentifier(const _SEQUENCE_octet& storedOctets,
                                                               const QORBaseUnknown_var& namingContext,
                                                               QORIZvlDelegateIdentifier_var& identifier) {
  identifier = nullptr;
  // The first four octets are the behaviour part, and at least one target octet must follow: 4
  // octets fail, 12 give 4 of behaviour and 8 of target.
  if (storedOctets.size() <= 4) return E_FAIL;
  const _SEQUENCE_octet behaviour(storedOctets.begin(), storedOctets.begin() + 4);
  const _SEQUENCE_octet target(storedOctets.begin() + 4, storedOctets.end());
  // A prefix that reads as zero means no contract. It is passed on as an empty sequence, because
  // four zero octets would otherwise be sent to UnStreamBehavior.
  return CreateDelegateIdentifier(target, QORLoadInt32(behaviour.data()) != 0 ? behaviour : _SEQUENCE_octet(),
                                  namingContext, identifier);
}

// Accepts or refuses an access at the contract's level. On success the result is the access
// itself, not a converted copy.
HRESULT QORZvrDelegateObjectServices::FormatBRepAccess(const QORILinkableObject_var& access,
                                                       const QORIZviContract_var& contract,
                                                       QORBaseUnknown_var& formatted, int mode) {
  formatted = nullptr;
  const auto brepAccess = As<QORIBRepAccess>(access);
  if (!brepAccess) return E_FAIL;
  QORZvrSpecLevel level;
  QORBrpScope* scope = contract ? ResolutionScopeOf(contract, level) : nullptr;
  // Without a contract, or with a level that has no information, there is nothing to check and the
  // access passes. Otherwise it must lie in the level's result scope; mode 1 also accepts one in
  // the scope of the level's feature.
  const bool atLevel = !contract || !level.HasInformation() || brepAccess->IsInScope(scope) ||
                       (mode == 1 && level.GetSpecLevelFeature() && brepAccess->IsInScope(level.GetSpecLevelFeature()));
  if (!atLevel) return E_FAIL;
  formatted = access;
  return S_OK;
}

QORILinkableObject_var QORZvrDelegateObjectServices::GetDelegateTargetLinkable(const QORBaseUnknown_var& target,
                                                                               const QORIZviContract_var& contract) {
  if (!target) return {};
  if (As<QORIBRepAccess>(target)) {
    QORBaseUnknown_var formatted;
    if (SUCCEEDED(FormatBRepAccess(As<QORILinkableObject>(target), contract, formatted, 1)))
      return As<QORILinkableObject>(formatted);
    // An access refused at the contract's level is still returned unchanged, so callers cannot
    // detect the refusal from this result.
    return As<QORILinkableObject>(target);
  }
  // A delegate is replaced by its target, one step only. When it cannot give one, the result is
  // null rather than the delegate.
  if (const auto delegate = As<QORIZvrDelegateObjectPrivate>(target)) {
    QORBaseUnknown_var designated;
    if (SUCCEEDED(delegate->GetTarget(designated))) return As<QORILinkableObject>(designated);
    return {};
  }
  return As<QORILinkableObject>(target);
}

HRESULT QORZvrDelegateObjectServices::GetDelegates(const QORILinkableObject_var& target,
                                                   const QORListPtrQORIZviContract& contracts,
                                                   QORListPtrQORIZviDelegateObject& delegates) {
  QORZvrDelegateObjectManager_var manager;
  if (!target || FAILED(GetDelegateObjectManager(target, manager))) return E_FAIL;
  HRESULT result = E_FAIL;
  for (const QORIZviContract_var& contract : contracts) {
    QORIZviGeometryAccess_var delegate;
    // A contract without a delegate is skipped, so positions in the two lists need not match: if
    // the second of three contracts fails, two delegates are appended and the result is S_OK. An
    // empty contract list gives E_FAIL.
    if (FAILED(manager->GetDelegateFromLinkable(target, contract, delegate, 1))) continue;
    if (const auto object = As<QORIZviDelegateObject>(delegate)) {
      delegates.Append(object);
      result = S_OK;
    }
  }
  return result;
}

HRESULT QORZvrDelegateObjectServices::GetDelegateObjectManager(const QORBaseUnknown_var& object,
                                                               QORZvrDelegateObjectManager_var& manager) {
  manager = nullptr;
  const QORBaseUnknown_var container = BRepContainerOf(object);
  if (!container) return E_FAIL;
  // The address of this static is the attachment key; its value is irrelevant.
  static const int key = 0;
  QORBaseUnknown* holder = container->Identity();
  if (auto* held = dynamic_cast<QORZvrDelegateObjectManager*>(holder->GetAttachment(&key))) {
    manager = QORZvrDelegateObjectManager_var(held);
    return S_OK;
  }
  manager = QORMake<QORZvrDelegateObjectManager>();
  // Attached at once so that the next request on this container finds this manager instead of
  // making another, which would split the delegates between two managers.
  holder->SetAttachment(&key, manager.Get());
  return S_OK;
}
