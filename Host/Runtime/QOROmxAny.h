#pragma once
// A value passed through the object model's link services: empty, an octet, a UUID, or a sequence of values.

#include <variant>
#include <vector>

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

  /// Appends a value; an empty value becomes a sequence first, a value of another kind its first element.
  void Append(const QOROmxAny& item) {
    if (std::holds_alternative<std::monostate>(value_)) value_ = std::vector<QOROmxAny>();
    if (!std::holds_alternative<std::vector<QOROmxAny>>(value_)) value_ = std::vector<QOROmxAny>{*this};
    std::get<std::vector<QOROmxAny>>(value_).push_back(item);
  }
  /// The number of elements of a sequence; 0 for any other value.
  int Size() const {
    const auto* items = std::get_if<std::vector<QOROmxAny>>(&value_);
    return items ? static_cast<int>(items->size()) : 0;
  }
  /// The element at the position, from 1; null outside the sequence.
  const QOROmxAny* At(int position) const {
    const auto* items = std::get_if<std::vector<QOROmxAny>>(&value_);
    if (!items || position < 1 || position > static_cast<int>(items->size())) return nullptr;
    return &(*items)[static_cast<std::size_t>(position - 1)];
  }

 private:
  std::variant<std::monostate, unsigned char, QORUuid, std::vector<QOROmxAny>> value_;
};
