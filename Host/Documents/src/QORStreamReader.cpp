// The bounds-checked reader of documents.

#include "Host/Documents/QORStreamReader.h"

#include <cstring>

#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORStreamError).Base("QORError");

namespace {
const QORErrorTableRow* Rows() {
  static const QORErrorTableRow rows[] = {{0x20002, "StreamError",
                                           QORComposeMessage({"A stream does not hold what its reader expects."}),
                                           QORComposeMessage({QORMessagePiece::Text(1)})}};
  return rows;
}
}  // namespace

QORStreamError::QORStreamError(const char* what) : QORError(0x20002, "StreamError", ""), what_(what ? what : "") {
  SetNLSParameters({QORUnicodeString(what_.c_str())});
}
QORError_var QORStreamError::CloneSelf() const { return QORMake<QORStreamError>(*this); }
void QORStreamError::GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const {
  rowCount = 1;
  rows = Rows();
}

void QORStreamReader::Need(std::size_t size) const {
  if (size > size_ - at_) QORThrowError<QORStreamError>(__FILE__, __LINE__, "the stream ends before its content");
}

std::uint8_t QORStreamReader::ReadU8() {
  Need(1);
  return data_[at_++];
}

std::uint64_t QORStreamReader::ReadLittle(int width) {
  Need(static_cast<std::size_t>(width));
  std::uint64_t value = 0;
  for (int byte = 0; byte < width; ++byte) value |= static_cast<std::uint64_t>(data_[at_ + byte]) << (8 * byte);
  at_ += static_cast<std::size_t>(width);
  return value;
}

double QORStreamReader::ReadDouble() {
  const std::uint64_t bits = ReadU64();
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::string QORStreamReader::ReadText() {
  const std::uint32_t size = ReadU32();
  Need(size);
  std::string text(reinterpret_cast<const char*>(data_ + at_), size);
  at_ += size;
  return text;
}

std::vector<std::uint8_t> QORStreamReader::ReadBlock() {
  const std::uint64_t size = ReadU64();
  Need(size);
  std::vector<std::uint8_t> block(data_ + at_, data_ + at_ + size);
  at_ += size;
  return block;
}

void QORStreamReader::ReadRaw(void* out, std::size_t size) {
  Need(size);
  std::memcpy(out, data_ + at_, size);
  at_ += size;
}

QORStreamReader QORStreamReader::Sub(std::size_t size) {
  Need(size);
  QORStreamReader sub(data_ + at_, size);
  at_ += size;
  return sub;
}

std::uint32_t QORStreamReader::ReadCount(std::size_t itemSize) {
  const std::uint32_t count = ReadU32();
  if (itemSize > 0 && count > Remaining() / itemSize)
    QORThrowError<QORStreamError>(__FILE__, __LINE__, "a count exceeds what the stream holds");
  return count;
}
