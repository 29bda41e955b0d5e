#pragma once
// The integer identifier of a resolution contract, both ways: it is the contract's behaviour word, the four
// octets the contract streams it as, read in the stored byte order.

#include <cstdint>

#include "Host/Modeler/Delegation/QORIZviContract.h"

class QORZvrContractServices {
 public:
  QORZvrContractServices() = delete;

  /// The contract of an identifier; S_OK with none for 0, else the answer of the unstreaming.
  static HRESULT GetContractFromIdentifier(std::int32_t identifier, QORIZviContract_var& contract);
  /// The identifier of a contract; S_OK with 0 for none or a contract that cannot stream itself.
  static HRESULT GetIdentifierOfContract(const QORIZviContract_var& contract, std::int32_t& identifier);
};
