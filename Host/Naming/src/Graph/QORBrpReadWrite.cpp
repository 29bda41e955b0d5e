// The tagged forms of small values in octet sequences: writing and reading integer lists and keys.

#include "Host/Naming/QORBrpReadWrite.h"

#include <cstring>
#include <string>

namespace {
enum class Form : std::uint8_t { List = 'L', Integer = 'I', Text = 'T' };
// One byte of form and three of count, which is why a count stops at 0xFFFFFF.
constexpr std::size_t kHeader = 4;
constexpr std::uint32_t kMaxCount = 0xFFFFFF;

// The count goes low byte first: 300 is 0x00012C and is written 2C 01 00.
void PutHeader(_SEQUENCE_octet& bytes, Form form, std::size_t count) {
  const auto clipped = static_cast<std::uint32_t>(count > kMaxCount ? kMaxCount : count);
  bytes.push_back(static_cast<std::uint8_t>(form));
  bytes.push_back(static_cast<std::uint8_t>(clipped & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>((clipped >> 8) & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>((clipped >> 16) & 0xFF));
}

// Copies the integer in the machine's own byte order, unlike the header's count, whose order is
// fixed; IntAt reads it back the same way.
void PutInt(_SEQUENCE_octet& bytes, std::int32_t value) {
  std::uint8_t raw[4];
  std::memcpy(raw, &value, 4);
  bytes.insert(bytes.end(), raw, raw + 4);
}

/// The form and count of a well-formed value whose items fill the bytes exactly, or false.
bool ReadHeader(const _SEQUENCE_octet& bytes, Form& form, std::uint32_t& count) {
  if (bytes.size() < kHeader) return false;
  form = static_cast<Form>(bytes[0]);
  count = bytes[1] | (bytes[2] << 8) | (static_cast<std::uint32_t>(bytes[3]) << 16);
  const std::size_t items = bytes.size() - kHeader;
  switch (form) {
    case Form::List:
    case Form::Integer:
      // A list of 3 integers must be exactly 16 bytes long, and a single integer 8 with a count of
      // 1.
      return items == static_cast<std::size_t>(count) * 4 && (form == Form::List || count == 1);
    case Form::Text:
      return items == count;
  }
  return false;
}

// Makes no bounds check: the index must be below a count that ReadHeader has accepted. The copy
// avoids reading an integer from an address that may not be aligned for it.
std::int32_t IntAt(const _SEQUENCE_octet& bytes, std::size_t index) {
  std::int32_t value = 0;
  std::memcpy(&value, bytes.data() + kHeader + 4 * index, 4);
  return value;
}

// Takes digits alone, without sign or space. Ten digits are enough for 4294967295 and cannot
// overflow the 64-bit sum; 9999999999 passes the length test and is refused by the range test. On
// failure the value is left as it was.
bool ParseDecimal(const std::string& text, std::uint32_t& value) {
  if (text.empty() || text.size() > 10) return false;
  unsigned long long read = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    read = read * 10 + static_cast<unsigned>(c - '0');
  }
  if (read > 0xFFFFFFFFull) return false;
  value = static_cast<std::uint32_t>(read);
  return true;
}
}  // namespace

void QORBrpWrite(const QORRawCollint& values, _SEQUENCE_octet& bytes) {
  // Replaces what the caller's bytes held. An empty list becomes the bare header and reads back as
  // an empty list.
  bytes.clear();
  PutHeader(bytes, Form::List, static_cast<std::size_t>(values.Size()));
  for (const int value : values) PutInt(bytes, value);
}

void QORBrpWrite(int value, _SEQUENCE_octet& bytes) {
  bytes.clear();
  PutHeader(bytes, Form::Integer, 1);
  PutInt(bytes, value);
}

void QORBrpWrite(const QORString& text, _SEQUENCE_octet& bytes) {
  bytes.clear();
  const std::string& raw = text.Str();
  // Cut before the header is written, so that the count matches the bytes that follow and
  // ReadHeader accepts them.
  const std::size_t length = raw.size() > kMaxCount ? kMaxCount : raw.size();
  PutHeader(bytes, Form::Text, length);
  bytes.insert(bytes.end(), raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(length));
}

// Accepts a single integer too, as a list of one. The items replace the caller's list, and only on
// success.
HRESULT QORBrpRead(const _SEQUENCE_octet& bytes, QORRawCollint& values) {
  Form form{};
  std::uint32_t count = 0;
  if (!ReadHeader(bytes, form, count) || form == Form::Text) return E_FAIL;
  QORRawCollint read;
  for (std::uint32_t index = 0; index < count; ++index) read.Append(IntAt(bytes, index));
  values = std::move(read);
  return S_OK;
}

HRESULT QORBrpRead(const _SEQUENCE_octet& bytes, int& value) {
  Form form{};
  std::uint32_t count = 0;
  // A list of exactly one item also reads as an integer.
  if (!ReadHeader(bytes, form, count) || form == Form::Text || count != 1) return E_FAIL;
  value = IntAt(bytes, 0);
  return S_OK;
}

// Text and number forms never read as each other, so GetNamingKey can try text first and then an
// integer without ambiguity.
HRESULT QORBrpRead(const _SEQUENCE_octet& bytes, QORString& text) {
  Form form{};
  std::uint32_t count = 0;
  if (!ReadHeader(bytes, form, count) || form != Form::Text) return E_FAIL;
  text = QORString(std::string(bytes.begin() + kHeader, bytes.end()));
  return S_OK;
}

// Fails on an empty list and on several keys alike, leaving the key untouched.
HRESULT QORBrpReadU(const _SEQUENCE_octet& bytes, std::uint32_t& key) {
  QORList<std::uint32_t> keys;
  if (FAILED(QORBrpReadUKeys(bytes, keys)) || keys.Size() != 1) return E_FAIL;
  key = keys[1];
  return S_OK;
}

// Appends to the caller's list, where QORBrpRead replaces it. Text must be one decimal key: "42"
// adds 42, while "4 2" fails without being tried as integers.
HRESULT QORBrpReadUKeys(const _SEQUENCE_octet& bytes, QORList<std::uint32_t>& keys) {
  QORString text;
  if (SUCCEEDED(QORBrpRead(bytes, text))) {
    std::uint32_t value = 0;
    if (!ParseDecimal(text.Str(), value)) return E_FAIL;
    keys.Append(value);
    return S_OK;
  }
  QORRawCollint values;
  if (FAILED(QORBrpRead(bytes, values))) return E_FAIL;
  // Keys above 0x7FFFFFFF are held as negative integers; the cast restores them, so -1 gives
  // 4294967295.
  for (const int value : values) keys.Append(static_cast<std::uint32_t>(value));
  return S_OK;
}
