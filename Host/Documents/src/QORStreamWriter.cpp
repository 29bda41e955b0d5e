// The byte writer of documents.

#include "Host/Documents/QORStreamWriter.h"

#include <cstring>

void QORStreamWriter::WriteDouble(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  WriteU64(bits);
}

void QORStreamWriter::WriteText(std::string_view text) {
  WriteU32(static_cast<std::uint32_t>(text.size()));
  WriteRaw(text.data(), text.size());
}

void QORStreamWriter::WriteBlock(const std::vector<std::uint8_t>& block) {
  WriteU64(block.size());
  WriteRaw(block.data(), block.size());
}

void QORStreamWriter::WriteRaw(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  bytes_.insert(bytes_.end(), bytes, bytes + size);
}
