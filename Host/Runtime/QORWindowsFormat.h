#pragma once
// The stored byte order of integers: little-endian, as the application's files have always held them.
// WindowsFormat converts between the stored order and this machine's, both ways.

#include <bit>
#include <cstdint>
#include <cstring>

inline std::int32_t WindowsFormat(std::int32_t value) {
  if constexpr (std::endian::native == std::endian::little) {
    return value;
  } else {
    const auto bits = static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>((bits >> 24) | ((bits >> 8) & 0xFF00u) | ((bits << 8) & 0xFF0000u) | (bits << 24));
  }
}

/// Writes the integer in the stored order at `bytes`.
inline void QORStoreInt32(std::uint8_t* bytes, std::int32_t value) {
  const std::int32_t stored = WindowsFormat(value);
  std::memcpy(bytes, &stored, sizeof stored);
}

/// Reads an integer written by QORStoreInt32.
inline std::int32_t QORLoadInt32(const std::uint8_t* bytes) {
  std::int32_t stored = 0;
  std::memcpy(&stored, bytes, sizeof stored);
  return WindowsFormat(stored);
}
