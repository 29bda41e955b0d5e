#pragma once
// The one bounds-checked reader of documents. Reading past the end, or a count larger than what is left,
// throws a QORStreamError; nothing is read outside the bytes given.

#include <cstdint>
#include <string>
#include <vector>

#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORString.h"

/// A stream that does not hold what its reader expects: truncated, or made by another format.
class QORStreamError : public QORError {
  QOR_CLASS(QORStreamError);

 public:
  explicit QORStreamError(const char* what = "");
  QORError_var CloneSelf() const override;
  void GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const override;
  const char* What() const { return what_.c_str(); }

 private:
  std::string what_;
};

class QORStreamReader {
 public:
  QORStreamReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  explicit QORStreamReader(const std::vector<std::uint8_t>& bytes) : QORStreamReader(bytes.data(), bytes.size()) {}

  std::uint8_t ReadU8();
  std::uint16_t ReadU16() { return static_cast<std::uint16_t>(ReadLittle(2)); }
  std::uint32_t ReadU32() { return static_cast<std::uint32_t>(ReadLittle(4)); }
  std::uint64_t ReadU64() { return ReadLittle(8); }
  std::int32_t ReadI32() { return static_cast<std::int32_t>(ReadU32()); }
  std::int64_t ReadI64() { return static_cast<std::int64_t>(ReadU64()); }
  double ReadDouble();
  std::string ReadText();
  QORUnicodeString ReadUnicode() { return QORUnicodeString(std::string_view(ReadText())); }
  std::vector<std::uint8_t> ReadBlock();
  void ReadRaw(void* out, std::size_t size);
  /// A reader over the next `size` bytes, which this reader then steps over.
  QORStreamReader Sub(std::size_t size);
  /// A count of items each at least `itemSize` bytes long, checked against what is left.
  std::uint32_t ReadCount(std::size_t itemSize = 1);

  std::size_t Remaining() const { return size_ - at_; }
  bool AtEnd() const { return at_ == size_; }

 private:
  void Need(std::size_t size) const;
  std::uint64_t ReadLittle(int width);
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};
