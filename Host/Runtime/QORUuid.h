#pragma once
// A 16-octet identifier, compared octet by octet.

#include <array>
#include <cstdint>
#include <string_view>

#include "Host/Runtime/QORString.h"

class QORUuid {
 public:
  QORUuid() = default;
  explicit QORUuid(const std::array<unsigned char, 16>& octets) : octets_(octets) {}
  const std::array<unsigned char, 16>& Octets() const { return octets_; }
  bool operator==(const QORUuid& other) const = default;
  bool IsNull() const { return *this == QORUuid(); }

  /// The identifier named by a text: the same text gives the same identifier in every process.
  static QORUuid FromName(std::string_view name) {
    std::array<unsigned char, 16> octets{};
    // Two 64-bit FNV-1a hashes of the text, from two offsets, fill the sixteen octets.
    std::uint64_t halves[2] = {0xcbf29ce484222325ull, 0x84222325cbf29ce4ull};
    for (std::uint64_t& half : halves)
      for (const char character : name) half = (half ^ static_cast<unsigned char>(character)) * 0x100000001b3ull;
    for (int index = 0; index < 16; ++index)
      octets[index] = static_cast<unsigned char>(halves[index / 8] >> (8 * (index % 8)));
    return QORUuid(octets);
  }
  /// The text form: 32 hexadecimal digits in groups of 8, 4, 4 and 16, joined by "-".
  QORUnicodeString UUID_to_chaine() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (int index = 0; index < 16; ++index) {
      if (index == 4 || index == 6 || index == 8) text += '-';
      text += kDigits[octets_[index] >> 4];
      text += kDigits[octets_[index] & 0x0f];
    }
    return QORUnicodeString(text.c_str());
  }

 private:
  std::array<unsigned char, 16> octets_{};
};
