// The integer identifier of a contract, both ways.

#include "Kivaform/QORZvrBrepMAccess/QORZvrContractServices.h"

#include "Host/Modeler/Delegation/QORZvrContractAbstract.h"
#include "Host/Runtime/QORWindowsFormat.h"

namespace {
// Turns a contract into a 32-bit integer and back, by way of the four octets of its streamed
// behaviour. Zero is given for a null contract and is read back as one. The load and the store
// must agree on the order of the octets for the round trip to hold.
constexpr std::size_t kBehaviourOctets = 4;
}  // namespace

HRESULT QORZvrContractServices::GetIdentifierOfContract(const QORIZviContract_var& contract, std::int32_t& identifier) {
  identifier = 0;
  if (!contract) return S_OK;
  const auto priv = As<QORIZvrContractPrivate>(contract);
  if (!priv) return S_OK;
  _SEQUENCE_octet octets(kBehaviourOctets, 0);
  const HRESULT streamed = priv->StreamBehavior(octets, 0);
  if (FAILED(streamed)) return streamed;
  // The sequence is passed to the streaming call, so its size is checked again before four octets
  // are read from it.
  if (octets.size() < kBehaviourOctets) return E_FAIL;
  identifier = QORLoadInt32(octets.data());
  return streamed;
}

HRESULT QORZvrContractServices::GetContractFromIdentifier(std::int32_t identifier, QORIZviContract_var& contract) {
  contract = nullptr;
  if (identifier == 0) return S_OK;
  _SEQUENCE_octet octets(kBehaviourOctets, 0);
  QORStoreInt32(octets.data(), identifier);
  QORIZviContract_var made;
  const HRESULT unstreamed = QORZvrContractAbstract::UnStreamBehavior(octets, 0, made);
  if (made) contract = made;
  return unstreamed;
}
