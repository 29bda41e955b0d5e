#pragma once
// A 16-octet identifier, compared octet by octet.

#include <array>

class QORUuid {
 public:
  QORUuid() = default;
  explicit QORUuid(const std::array<unsigned char, 16>& octets) : octets_(octets) {}
  const std::array<unsigned char, 16>& Octets() const { return octets_; }
  bool operator==(const QORUuid& other) const = default;

 private:
  std::array<unsigned char, 16> octets_{};
};
