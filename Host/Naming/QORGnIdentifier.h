#pragma once
// The identifier of a naming scope: the number of the feature whose result the scope names. An identifier
// made of two words (a feature number and a sub-number) has the format 3; one of a single word, the format 1.

#include <cstdint>

#include "Host/Runtime/QORTypes.h"

class QORGnIdentifier {
 public:
  constexpr QORGnIdentifier() = default;
  constexpr explicit QORGnIdentifier(std::uint32_t value) : value_(value) {}
  constexpr QORGnIdentifier(std::uint32_t first, std::uint32_t second) : value_(first), second_(second), format_(3) {}

  constexpr std::uint32_t GetULong32() const { return value_; }
  /// 1 for one word, 3 for two.
  constexpr std::uint32_t GetFormat() const { return format_; }
  /// The two words of an identifier of the format 3; E_FAIL, leaving them as they were, for another format.
  HRESULT GetULong32X2(std::uint32_t& first, std::uint32_t& second) const {
    if (format_ != 3) return E_FAIL;
    first = value_;
    second = second_;
    return S_OK;
  }
  constexpr bool operator==(const QORGnIdentifier&) const = default;

 private:
  std::uint32_t value_ = 0;
  std::uint32_t second_ = 0;
  std::uint32_t format_ = 1;
};
