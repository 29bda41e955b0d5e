// The factory's making of delegates: the contract copy, the target's container and identifier, the manager.

#include "Kivaform/QORZvrBrepMAccess/QORZvrDelegateFactory.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateObjectPrivate.h"
#include "Host/Modeler/Delegation/QORZvrDelegateFLAGS.h"
#include "Host/Modeler/Delegation/QORZvrDelegateObject.h"
#include "Host/Modeler/Delegation/QORZvrDelegateObjectServices.h"
#include "Host/Modeler/Naming/QORIMfBrepContainer.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORObject.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"

// Makes the delegate of a target under a contract, or hands back the one that the manager of the
// target's B-rep container already keeps. The contract is duplicated, the naming context is found
// from the target's document, and an identifier built from the linkable and the working contract
// serves as the key in the manager. The topology entry points take another way: they decode the
// topology into a B-rep access and let that access build the delegate. A second class creates the
// factory object under its registered type name.
QOR_REGISTER(QORZvrDelegateFactory)
    .Kind(3)
    .Component("Kivaform")
    .Extends("DelegateFactory")
    .Declares("DelegateFactory", "")
    .Answers<QORIOmbFunctionCallFactory, QORIZviGeomDelegateFactory>();

QOR_REGISTER(QORZvrDelegateFactoryCreateInstance)
    .Kind(3)
    .Component("Kivaform")
    .Extends("DelegateFactory")
    .Answers<QORICreateInstance>();

namespace {

constexpr HRESULT kContainerNotLoaded = static_cast<HRESULT>(0x80040A10);

/// The naming context of the feature B-rep container of the target's document; null when any is missing.
QORBaseUnknown_var BRepNamingContextOf(const QORBaseUnknown_var& target) {
  const auto linkable = As<QORILinkableObject>(target);
  const QORDocument_var document = linkable ? linkable->GetDocument() : QORDocument_var();
  if (!document) return {};
  return QORBaseUnknown_var(As<QORINamingContext>(document->Container("QORMFBRP")));
}

/// The octets of the identifier of a delegate given as target, when no contract of its own names it.
bool ExtraOctetsOf(const QORIZviGeometryAccess_var& delegate, int namingMode, const QORBaseUnknown_var& context,
                   _SEQUENCE_octet& octets) {
  QORIZviContract_var own;
  delegate->GetContract(own);
  // A delegate with a contract of its own adds no octets.
  if (own) return false;
  const auto priv = As<QORIZvrDelegateObjectPrivate>(delegate);
  QORIZvlDelegateIdentifier_var identifier;
  if (!priv || FAILED(priv->GetDelegateIdentifier(identifier)) || !identifier) return false;
  identifier->GetOctets(namingMode, context, octets);
  return !octets.empty();
}

/// The delegate that a decoded access builds under the contract, as a geometry access.
HRESULT DelegateOfAccess(const QORIBRepAccess_var& access, const QORIZviContract_var& contract,
                         QORIZviGeometryAccess_var& delegate) {
  const auto builder = As<QORIZviDelegateBuilder>(access);
  QORIZviDelegateObject_var made;
  // Both the status and the object are checked, since a success without an object would leave
  // nothing to convert.
  if (!builder || FAILED(builder->CreateDelegate(contract, made)) || !made) return E_FAIL;
  delegate = As<QORIZviGeometryAccess>(made);
  return delegate ? S_OK : E_FAIL;
}

}  // namespace

HRESULT QORZvrDelegateFactory::CreateDelegate(QORBaseUnknown_var target, QORIZviContract_var contract,
                                              QORIZviGeometryAccess_var& delegate, int noManager) {
  // Callers of this overload get mode 0; the function call path uses mode 1, which can add the
  // octets of a target delegate to the identifier.
  return CreateDelegate(target, contract, delegate, noManager, 0);
}

HRESULT QORZvrDelegateFactory::CreateDelegate(const QORBaseUnknown_var& target, const QORIZviContract_var& contract,
                                              QORIZviGeometryAccess_var& delegate, int noManager, int mode) {
  constexpr QORTrail trail{"QORZvrDelegateFactory::CreateDelegate"};
  // This is what the early exits below return. It stays E_FAIL without a contract that can be
  // duplicated, but becomes the success of Duplicate with one. A caller can thus receive a success
  // without a delegate and has to test the delegate itself.
  HRESULT answer = E_FAIL;
  const int namingMode = QORZvrDelegateFLAGS::ACTIVE_ZV_ROBUST_NAMING() ? 2 : 1;
  QORIZviContract_var working;
  if (const auto priv = As<QORIZvrContractPrivate>(contract)) {
    // The freeze is put on the caller's contract before the copy is taken and is not lifted here.
    // Later steps work on the copy.
    priv->SetModificationFrozen(1);
    answer = priv->Duplicate(working);
    if (FAILED(answer) || !working) return trail.Fail(100);
  }
  if (!target) return answer;

  const auto access = As<QORIBRepAccess>(target);
  const auto geometry = As<QORIZviGeometryAccess>(target);
  // The feature case applies only to a target that offers neither geometric interface, and only
  // while its flag is active. A target that is both a feature and an access is treated as an
  // access.
  const bool feature =
      !access && !geometry && QORZvrDelegateFLAGS::ACTIVE_FTR_DELEGATE() && As<QORIMechanicalFeature>(target);
  if (!feature) {
    if (contract) {
      QORUnicodeString filter;
      if (FAILED(contract->GetFCApplicativeFilter(filter))) return trail.Fail(300);
      // A contract that filters by application speaks of features only.
      if (!filter.IsEmpty()) return trail.Fail(301);
    }
    // A target of none of the three kinds gives no delegate, yet counts as a success when a
    // contract was passed.
    if (!access && !geometry) return contract ? S_OK : E_FAIL;
  }

  const QORBaseUnknown_var namingContext = BRepNamingContextOf(target);
  if (!namingContext) return answer;

  QORILinkableObject_var linkable;
  if (!QORZvrDelegateFLAGS::ACTIVE_NEW_DELEGATE()) {
    linkable = As<QORILinkableObject>(target);
  } else {
    const HRESULT best = GetBestContract(target, working);
    // A working contract whose type differs from the one passed in is reported, and the making
    // goes on with it.
    if (As<QORIZvrContractPrivate>(working) && ContractTypeOf(working) != ContractTypeOf(contract))
      QORSysBftier(151515, "Change of contract spotted !", 0);
    // Only this status stops the making; other failures of GetBestContract are let through.
    if (best == kContainerNotLoaded) return kContainerNotLoaded;
    // The linkable of a geometric target depends on the working contract, so it is asked for after
    // GetBestContract. A feature is its own linkable.
    linkable = access || geometry ? QORZvrDelegateObjectServices::GetDelegateTargetLinkable(target, working)
                                  : As<QORILinkableObject>(target);
  }

  _SEQUENCE_octet extra;
  // Extra octets are sought only in mode 1, for a target that is itself a delegate, and with no
  // working contract. Otherwise a null pointer goes to the identifier.
  const bool withExtra = geometry && !working && mode == 1 && ExtraOctetsOf(geometry, namingMode, namingContext, extra);
  QORIZvlDelegateIdentifier_var identifier;
  if (FAILED(QORZvrDelegateObjectServices::CreateDelegateIdentifier(linkable, working, identifier, mode,
                                                                    withExtra ? &extra : nullptr)))
    return answer;
  QORZvrDelegateObjectManager_var manager;
  if (FAILED(GetDelegateManager(namingContext, manager))) return answer;
  // With `noManager` at 0 an existing delegate is reused and a new one is registered. With another
  // value each call makes a new delegate that is not registered, though the manager must still be
  // obtainable.
  if (noManager == 0) {
    QORIZviGeometryAccess_var found;
    if (SUCCEEDED(manager->GetZvrDelegateObjectInManager(namingContext, identifier, found)) && found) {
      delegate = found;
      return S_OK;
    }
  }
  delegate = As<QORIZviGeometryAccess>(
      QORMake<QORZvrDelegateObject>(namingContext, linkable, namingMode, working, identifier));
  if (noManager == 0) manager->InsertZvrDelegateObjectInManager(namingContext, identifier, delegate);
  return S_OK;
}

HRESULT QORZvrDelegateFactory::GetDelegateManager(const QORBaseUnknown_var& context,
                                                  QORZvrDelegateObjectManager_var& manager) {
  manager = nullptr;
  // The context may be the container itself; only when it is not is the container looked up from
  // it.
  QORIMfBrepContainer_var container = As<QORIMfBrepContainer>(context);
  if (!container) container = As<QORIMfBrepContainer>(QORZvlGNServices::GetBRepContainer(context));
  if (!container) return E_FAIL;
  QORZvrDelegateObjectServices::GetDelegateObjectManager(QORBaseUnknown_var(container), manager);
  // The outcome is judged by the manager received, as the status of the call above is not read.
  return manager ? S_OK : E_FAIL;
}

HRESULT QORZvrDelegateFactory::CreateDelegateOnGeometry() { return E_NOTIMPL; }

HRESULT QORZvrDelegateFactory::CreateDelegateOnTopologyInBody(QORTopology_var topology, QORBody_var body,
                                                              QORIZviContract_var contract,
                                                              QORIZviGeometryAccess_var& delegate) {
  // A contract is mandatory here, and it goes to the builder as it is, without the freeze and the
  // duplicate of CreateDelegate.
  if (!topology || !body || !contract) return E_FAIL;
  QORIBRepAccess_var access;
  if (FAILED(QORBRepDecodeTopologyInBody(access, topology, body))) return E_FAIL;
  return DelegateOfAccess(access, contract, delegate);
}

HRESULT QORZvrDelegateFactory::CreateDelegateOnTopologyInGeomElt(QORTopology_var topology,
                                                                 QORIGeometricalElement_var element,
                                                                 QORIZviContract_var contract,
                                                                 QORIZviGeometryAccess_var& delegate) {
  if (!topology || !element || !contract) return E_FAIL;
  QORIBRepAccess_var access;
  if (FAILED(QORBRepDecodeTopologyInGeomElt(access, topology, element))) return E_FAIL;
  return DelegateOfAccess(access, contract, delegate);
}

HRESULT QORZvrDelegateFactoryCreateInstance::CreateInstance(QORHandle<QORBaseUnknown>& object) {
  // The type name must stay the one that the registrations above extend, since it ties the new
  // object to the factory's interfaces.
  object = QORMake<QORObject>("DelegateFactory");
  return object ? S_OK : E_OUTOFMEMORY;
}
