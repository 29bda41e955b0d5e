// The naming byte stream: writing and reading values, strings, bytes and nested blocks.

#include "Host/Naming/QORBrpStream.h"

#include <algorithm>
#include <cstring>

// Builds and parses a flat byte buffer in which byte sequences, strings and nested blocks carry a
// 32-bit length in front. Values are written in the machine's byte order, and byteSwap reverses
// each multi-byte number on reading. Reads move one shared position forward and must follow the
// order of the writes. The first read past the limit sets failed_, which makes the later reads
// fail too.
QORBrpStream::QORBrpStream(_SEQUENCE_octet bytes, bool byteSwap) : bytes_(std::move(bytes)), byteSwap_(byteSwap) {}

namespace {
template <class T>
void Put(_SEQUENCE_octet& bytes, T value) {
  std::uint8_t raw[sizeof(T)];
  std::memcpy(raw, &value, sizeof(T));
  bytes.insert(bytes.end(), raw, raw + sizeof(T));
}
}  // namespace

void QORBrpStream::WriteUChar(std::uint8_t value) { bytes_.push_back(value); }
void QORBrpStream::WriteUShort(std::uint16_t value) { Put(bytes_, value); }
void QORBrpStream::WriteULong(std::uint32_t value) { Put(bytes_, value); }
void QORBrpStream::WriteLong(std::int32_t value) { Put(bytes_, value); }
void QORBrpStream::WriteDouble(double value) { Put(bytes_, value); }
void QORBrpStream::WriteBytes(const _SEQUENCE_octet& bytes) {
  WriteULong(static_cast<std::uint32_t>(bytes.size()));
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}
void QORBrpStream::WriteString(const std::string& text) { WriteBytes(_SEQUENCE_octet(text.begin(), text.end())); }

void QORBrpStream::BeginBlock() {
  // An offset is kept rather than a pointer, because the buffer may move as it grows.
  openBlocks_.push_back(bytes_.size());
  WriteULong(0);
}

void QORBrpStream::EndBlock() {
  if (openBlocks_.empty()) return;
  const std::size_t at = openBlocks_.back();
  openBlocks_.pop_back();
  // The length leaves out its own four bytes: a block begun at offset 10 with 3 bytes of content
  // ends at 17, and 17 - 10 - 4 = 3 is written at 10.
  const auto length = static_cast<std::uint32_t>(bytes_.size() - at - sizeof(std::uint32_t));
  std::memcpy(bytes_.data() + at, &length, sizeof(length));
}

HRESULT QORBrpStream::Take(void* out, std::size_t size, bool swap) {
  // The position is compared with the limit first, so the unsigned subtraction cannot wrap.
  if (failed_ || position_ > Limit() || Limit() - position_ < size) {
    failed_ = true;
    return E_FAIL;
  }
  auto* target = static_cast<std::uint8_t*>(out);
  std::memcpy(target, bytes_.data() + position_, size);
  if (swap && byteSwap_) std::reverse(target, target + size);
  position_ += size;
  return S_OK;
}

HRESULT QORBrpStream::ReadUChar(std::uint8_t& value) { return Take(&value, 1, false); }

namespace {
template <class T>
HRESULT ReadValue(QORBrpStream& stream, T& value, HRESULT (QORBrpStream::*take)(void*, std::size_t, bool)) {
  // Reading into a local leaves the caller's value untouched when the read fails.
  T read{};
  const HRESULT status = (stream.*take)(&read, sizeof(T), true);
  if (SUCCEEDED(status)) value = read;
  return status;
}
}  // namespace

HRESULT QORBrpStream::ReadUShort(std::uint16_t& value) { return ReadValue(*this, value, &QORBrpStream::Take); }
HRESULT QORBrpStream::ReadULong(std::uint32_t& value) { return ReadValue(*this, value, &QORBrpStream::Take); }
HRESULT QORBrpStream::ReadLong(std::int32_t& value) { return ReadValue(*this, value, &QORBrpStream::Take); }
HRESULT QORBrpStream::ReadDouble(double& value) { return ReadValue(*this, value, &QORBrpStream::Take); }

HRESULT QORBrpStream::ReadBytes(_SEQUENCE_octet& bytes) {
  std::uint32_t length = 0;
  if (FAILED(ReadULong(length))) return E_FAIL;
  // The length comes from the data, so it is checked before any copy is made.
  if (Limit() - position_ < length) {
    failed_ = true;
    return E_FAIL;
  }
  bytes.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(position_),
               bytes_.begin() + static_cast<std::ptrdiff_t>(position_ + length));
  position_ += length;
  return S_OK;
}

HRESULT QORBrpStream::ReadString(std::string& text) {
  _SEQUENCE_octet bytes;
  if (FAILED(ReadBytes(bytes))) return E_FAIL;
  text.assign(bytes.begin(), bytes.end());
  return S_OK;
}

HRESULT QORBrpStream::OpenBlock() {
  std::uint32_t length = 0;
  if (FAILED(ReadULong(length))) return E_FAIL;
  if (Limit() - position_ < length) {
    failed_ = true;
    return E_FAIL;
  }
  // The length was checked against the current limit, so an inner block cannot reach past the one
  // around it.
  limits_.push_back(position_ + length);
  return S_OK;
}

HRESULT QORBrpStream::CloseBlock() {
  if (failed_ || limits_.empty()) {
    failed_ = true;
    return E_FAIL;
  }
  // Jumps to the end of the block whatever was read, so unread trailing content is skipped.
  position_ = limits_.back();
  limits_.pop_back();
  return S_OK;
}

bool QORBrpStream::AtEnd() const { return position_ >= Limit(); }
