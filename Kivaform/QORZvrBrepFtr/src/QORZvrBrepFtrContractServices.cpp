// Contracts from the identifiers that B-rep features with contract store, and back.

#include "Kivaform/QORZvrBrepFtr/QORZvrBrepFtrContractServices.h"

#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrContractPrivate.h"
#include "Kivaform/QORZvrBrepFtr/QORZvrBrepFtrContractClassic.h"

namespace {

/// The digits of an identifier below the ten-thousands: units, tens, hundreds and thousands.
struct BaseDigits {
  std::int32_t contractFeatureType;
  std::int32_t fondType;
  std::int32_t buildType;
  std::int32_t errorType;
};

BaseDigits SplitBase(std::int32_t identifier) {
  const std::int32_t base = identifier % 10000;
  return {base % 10, (base / 10) % 10, (base / 100) % 10, base / 1000};
}

HRESULT ApplyBase(const BaseDigits& digits, QORIZviBrepFtrContract& contract) {
  HRESULT status = contract.SetBuildType(digits.buildType);
  if (FAILED(status)) return status;
  status = contract.SetFondType(digits.fondType);
  if (FAILED(status)) return status;
  return contract.SetErrorType(digits.errorType != 0 ? 1 : 0);
}

}  // namespace

HRESULT QORZvrBrepFtrContractServices::GetContractFromIdentifier(std::int32_t identifier,
                                                                 QORIZviBrepFtrContract_var& contract) {
  contract = QORIZviBrepFtrContract_var();
  if (identifier < 0) return E_FAIL;
  const BaseDigits digits = SplitBase(identifier);
  if (digits.errorType > 1 || digits.buildType > 2) return E_FAIL;
  // Only classic contracts (units digit 0) are made from an identifier.
  if (digits.contractFeatureType != 0) return E_FAIL;

  QORIZviBrepFtrContractClassic_var classic;
  HRESULT status = QORZvrBrepFtrContractFactoryServices::CreateBrepFtrContractClassic(classic);
  if (FAILED(status)) return status;
  const auto priv = As<QORIZvrBrepFtrContractPrivate>(classic);
  if (!priv) return E_FAIL;
  std::int32_t whole = identifier;
  status = priv->SetIdentifier(whole);
  if (FAILED(status)) return status;
  status = ApplyBase(digits, *classic);
  if (FAILED(status)) return status;
  contract = As<QORIZviBrepFtrContract>(classic);
  return S_OK;
}

HRESULT QORZvrBrepFtrContractServices::GetIdentifierOfContract(QORIZviBrepFtrContract_var contract,
                                                               std::int32_t& identifier) {
  identifier = 0;
  if (!contract) return S_OK;
  const auto priv = As<QORIZvrBrepFtrContractPrivate>(contract);
  if (!priv) return S_OK;
  std::int32_t value = 0;
  const HRESULT status = priv->GetIdentifier(value);
  if (SUCCEEDED(status)) identifier = value;
  return status;
}

HRESULT QORZvrBrepFtrContractFactoryServices::CreateBrepFtrContractClassic(
    QORIZviBrepFtrContractClassic_var& contract) {
  contract = As<QORIZviBrepFtrContractClassic>(QORMake<QORZvrBrepFtrContractClassic>());
  return contract ? S_OK : E_FAIL;
}
