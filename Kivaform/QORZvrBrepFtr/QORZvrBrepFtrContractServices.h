#pragma once
// Conversion between feature contracts and the identifiers that B-rep features with contract store, and the
// factory of classic contracts.

#include <cstdint>

#include "Kivaform/QORZvrBrepFtr/QORIZviBrepFtrContract.h"

class QORZvrBrepFtrContractServices {
 public:
  /// The contract of a stored identifier; the handle is set only on success. Negative identifiers, a
  /// thousands digit above 1, a hundreds digit above 2 and a units digit other than 0 give E_FAIL.
  static HRESULT GetContractFromIdentifier(std::int32_t identifier, QORIZviBrepFtrContract_var& contract);
  /// The identifier of a contract; 0 with S_OK for an empty handle or a contract without identifier.
  static HRESULT GetIdentifierOfContract(QORIZviBrepFtrContract_var contract, std::int32_t& identifier);
};

class QORZvrBrepFtrContractFactoryServices {
 public:
  /// A new classic contract with its initial settings.
  static HRESULT CreateBrepFtrContractClassic(QORIZviBrepFtrContractClassic_var& contract);
};
