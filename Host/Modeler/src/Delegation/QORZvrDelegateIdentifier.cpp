// Delegate identifiers: the octets of a delegate's target under its contract, and their comparison.

#include "Host/Modeler/Delegation/QORZvrDelegateIdentifier.h"

#include "Host/Documents/QORINamingContext.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Runtime/QORWindowsFormat.h"

QOR_REGISTER(QORZvrDelegateIdentifier).LateType("QORZvrDelegateIdentifier").Answers<QORIZvlDelegateIdentifier>();

namespace {

std::int32_t BehaviourOf(const QORIZviContract_var& contract) {
  const auto contractPrivate = As<QORIZvrContractPrivate>(contract);
  _SEQUENCE_octet octets;
  if (!contractPrivate || FAILED(contractPrivate->StreamBehavior(octets, 0)) || octets.size() < 4) return 0;
  return QORLoadInt32(octets.data());
}

}  // namespace

QORZvrDelegateIdentifier::QORZvrDelegateIdentifier(_SEQUENCE_octet targetOctets, QORIZviContract_var contract, int mode)
    : target_(std::move(targetOctets)), contract_(std::move(contract)), mode_(mode) {}

HRESULT QORZvrDelegateIdentifier::GetOctets(int mode, const QORBaseUnknown_var&, _SEQUENCE_octet& octets) {
  octets = mode == 1 ? target_ : StoredOctets();
  return octets.empty() ? E_FAIL : S_OK;
}

HRESULT QORZvrDelegateIdentifier::GetObject(QORIBindParameters* bind, const QORBaseUnknown_var& namingContext,
                                            QORBaseUnknown_var& object) {
  object = nullptr;
  if (!contract_) return E_INVALIDARG;
  if (const auto resolution = As<QORIZviDelegateIdentifierBA>(this)) {
    QORBaseUnknown_var context = namingContext;
    QORIBRepAccess_var access;
    const HRESULT status = resolution->ResolveIdentifier(bind, context, contract_, access);
    if (FAILED(status)) return status;
    object = access;
    return object ? S_OK : E_FAIL;
  }
  // Without the modeler's resolution, the octets can only be those of a member of the context.
  const auto context = As<QORINamingContext>(namingContext);
  if (!context) return E_FAIL;
  HRESULT status = E_FAIL;
  object = context->FindObject(target_, nullptr, status);
  return object ? S_OK : E_FAIL;
}

HRESULT QORZvrDelegateIdentifier::GetContract(QORIZviContract_var& contract) {
  contract = contract_;
  return S_OK;
}

_SEQUENCE_octet QORZvrDelegateIdentifier::StoredOctets() const {
  _SEQUENCE_octet octets(4, 0);
  QORStoreInt32(octets.data(), BehaviourOf(contract_));
  octets.insert(octets.end(), target_.begin(), target_.end());
  return octets;
}

bool QORZvrDelegateIdentifier::SameAs(const QORZvrDelegateIdentifier& other) const {
  return target_ == other.target_ && BehaviourOf(contract_) == BehaviourOf(other.contract_);
}
