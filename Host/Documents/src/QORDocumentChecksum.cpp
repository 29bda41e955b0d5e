// The checksum that seals a document file's body.

#include "Host/Documents/QORDocumentChecksum.h"

#include <array>

// Computes the reflected CRC-32 byte by byte, through a 256-entry table built once on the first
// call. With a size of 0 the two inversions cancel and the result is 0.
std::uint32_t QORDocumentCrc32(const std::uint8_t* data, std::size_t size) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> made{};
    for (std::uint32_t index = 0; index < 256; ++index) {
      std::uint32_t value = index;
      for (int bit = 0; bit < 8; ++bit) value = (value & 1) ? 0xEDB88320u ^ (value >> 1) : value >> 1;
      made[index] = value;
    }
    return made;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t index = 0; index < size; ++index) crc = table[(crc ^ data[index]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}
