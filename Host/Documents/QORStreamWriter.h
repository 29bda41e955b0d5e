#pragma once
// The byte writer of documents: little-endian integers and reals, length-prefixed texts and blocks.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Host/Runtime/QORString.h"

class QORStreamWriter {
 public:
  void WriteU8(std::uint8_t value) { bytes_.push_back(value); }
  void WriteU16(std::uint16_t value) { WriteLittle(value, 2); }
  void WriteU32(std::uint32_t value) { WriteLittle(value, 4); }
  void WriteU64(std::uint64_t value) { WriteLittle(value, 8); }
  void WriteI32(std::int32_t value) { WriteU32(static_cast<std::uint32_t>(value)); }
  void WriteI64(std::int64_t value) { WriteU64(static_cast<std::uint64_t>(value)); }
  void WriteDouble(double value);
  /// A text as its UTF-8 bytes, after their count.
  void WriteText(std::string_view text);
  void WriteText(const char* text) { WriteText(std::string_view(text ? text : "")); }
  void WriteText(const std::string& text) { WriteText(std::string_view(text)); }
  void WriteText(const QORUnicodeString& text) { WriteText(text.ConvertToChar()); }
  /// A block of bytes, after their count.
  void WriteBlock(const std::vector<std::uint8_t>& block);
  void WriteRaw(const void* data, std::size_t size);

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }
  std::size_t Size() const { return bytes_.size(); }

 private:
  void WriteLittle(std::uint64_t value, int width) {
    for (int byte = 0; byte < width; ++byte) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
  }
  std::vector<std::uint8_t> bytes_;
};
