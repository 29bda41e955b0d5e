#pragma once
// A value passed through the object model's link services: empty, an octet, or a UUID.

#include <variant>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORUuid.h"

class QOROmxAny {
 public:
  QOROmxAny() = default;
  explicit QOROmxAny(unsigned char octet) : value_(octet) {}
  explicit QOROmxAny(const QORUuid& uuid) : value_(uuid) {}

  /// S_OK and the UUID when the value holds one, E_FAIL otherwise.
  HRESULT GetUuid(QORUuid& uuid) const {
    const auto* held = std::get_if<QORUuid>(&value_);
    if (!held) return E_FAIL;
    uuid = *held;
    return S_OK;
  }
  /// S_OK and the octet when the value holds one, E_FAIL otherwise.
  HRESULT GetOctet(unsigned char& octet) const {
    const auto* held = std::get_if<unsigned char>(&value_);
    if (!held) return E_FAIL;
    octet = *held;
    return S_OK;
  }

 private:
  std::variant<std::monostate, unsigned char, QORUuid> value_;
};
