#pragma once
// The identifier of a naming scope: the number of the feature whose result the scope names.

#include <cstdint>

class QORGnIdentifier {
 public:
  constexpr QORGnIdentifier() = default;
  constexpr explicit QORGnIdentifier(std::uint32_t value) : value_(value) {}
  constexpr std::uint32_t GetULong32() const { return value_; }
  constexpr bool operator==(const QORGnIdentifier&) const = default;

 private:
  std::uint32_t value_ = 0;
};
