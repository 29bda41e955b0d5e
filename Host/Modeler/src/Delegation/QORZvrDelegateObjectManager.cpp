// The delegate manager of a feature B-rep container: insertion, lookup by identifier and removal of delegates.

#include "Host/Modeler/Delegation/QORZvrDelegateObjectManager.h"

#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateObjectPrivate.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateTarget.h"
#include "Host/Modeler/Delegation/QORZvrDelegateIdentifier.h"
#include "Host/Modeler/Delegation/QORZvrDelegateObjectServices.h"

QOR_REGISTER(QORZvrDelegateObjectManager);

namespace {

bool SameIdentifier(const QORIZvlDelegateIdentifier_var& first, const QORIZvlDelegateIdentifier_var& second) {
  auto* one = dynamic_cast<QORZvrDelegateIdentifier*>(first.Get());
  auto* other = dynamic_cast<QORZvrDelegateIdentifier*>(second.Get());
  if (one && other) return one->SameAs(*other);
  _SEQUENCE_octet oneOctets, otherOctets;
  return SUCCEEDED(first->GetOctets(0, {}, oneOctets)) && SUCCEEDED(second->GetOctets(0, {}, otherOctets)) &&
         oneOctets == otherOctets;
}

}  // namespace

const QORZvrDelegateObjectManager::Entry* QORZvrDelegateObjectManager::Find(
    const QORBaseUnknown_var& namingContext, const QORIZvlDelegateIdentifier_var& identifier) const {
  if (!namingContext || !identifier) return nullptr;
  for (const Entry& entry : entries_)
    if (entry.namingContext.GetRaw() == namingContext->Identity() && SameIdentifier(entry.identifier, identifier))
      return &entry;
  return nullptr;
}

HRESULT QORZvrDelegateObjectManager::GetZvrDelegateObjectInManager(const QORBaseUnknown_var& namingContext,
                                                                   const QORIZvlDelegateIdentifier_var& identifier,
                                                                   QORIZviGeometryAccess_var& delegate) const {
  const Entry* entry = Find(namingContext, identifier);
  delegate = entry ? entry->delegate : QORIZviGeometryAccess_var();
  return delegate ? S_OK : E_FAIL;
}

HRESULT QORZvrDelegateObjectManager::InsertZvrDelegateObjectInManager(const QORBaseUnknown_var& namingContext,
                                                                      const QORIZvlDelegateIdentifier_var& identifier,
                                                                      const QORIZviGeometryAccess_var& delegate) {
  if (!namingContext || !identifier || !delegate) return E_INVALIDARG;
  if (auto* entry = const_cast<Entry*>(Find(namingContext, identifier))) {
    entry->delegate = delegate;
    return S_OK;
  }
  entries_.push_back({QORBaseUnknown_WR(namingContext->Identity()), identifier, delegate});
  return S_OK;
}

HRESULT QORZvrDelegateObjectManager::GetDelegateFromLinkable(const QORILinkableObject_var& target,
                                                             const QORBaseUnknown_var& function,
                                                             QORIZviGeometryAccess_var& delegate,
                                                             int existingOnly) const {
  delegate = nullptr;
  if (!target) return E_FAIL;
  const auto contract = As<QORIZviContract>(function);
  QORIZvlDelegateIdentifier_var identifier;
  if (FAILED(QORZvrDelegateObjectServices::CreateDelegateIdentifier(target, contract, identifier, 0))) return E_FAIL;
  _SEQUENCE_octet wanted;
  identifier->GetOctets(1, {}, wanted);
  for (const Entry& entry : entries_) {
    if (!entry.namingContext.IsAlive()) continue;
    if (SameIdentifier(entry.identifier, identifier)) {
      delegate = entry.delegate;
      return S_OK;
    }
  }
  if (existingOnly != 0) return E_FAIL;
  // The same target under another contract of the same type.
  for (const Entry& entry : entries_) {
    _SEQUENCE_octet held;
    QORIZviContract_var heldContract;
    if (!entry.namingContext.IsAlive() || FAILED(entry.identifier->GetOctets(1, {}, held)) || held != wanted) continue;
    entry.identifier->GetContract(heldContract);
    if (ContractTypeOf(heldContract) == ContractTypeOf(function)) {
      delegate = entry.delegate;
      return S_OK;
    }
  }
  return E_FAIL;
}

HRESULT QORZvrDelegateObjectManager::GetConfigList(QORRawCollint& modelerLevels,
                                                   QORRawCollint& selectorConfigurations) const {
  modelerLevels.RemoveAll();
  selectorConfigurations.RemoveAll();
  for (const Entry& entry : entries_) {
    const auto delegate = As<QORIZvrDelegateObjectPrivate>(entry.delegate);
    QORReportSelect_var selector;
    if (!delegate || FAILED(delegate->GetSelector(selector)) || !selector) continue;
    const int configuration = selector->GetSoftConfig();
    if (selectorConfigurations.Locate(configuration) == 0) selectorConfigurations.Append(configuration);
  }
  // B-rep accesses of this application keep no modeler level of their own: there is none to list.
  return S_OK;
}

void QORZvrDelegateObjectManager::RemoveDelegatesOf(const QORBaseUnknown_var& namingContext) {
  if (!namingContext) return;
  std::erase_if(entries_, [&](const Entry& entry) {
    return !entry.namingContext.IsAlive() || entry.namingContext.GetRaw() == namingContext->Identity();
  });
}
