// Strings and their UTF-8 conversions.

#include "Host/Runtime/QORString.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

std::string QORToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t wide : text) {
    auto code = static_cast<std::uint32_t>(wide);
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (code >> 18)));
      out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return out;
}

std::wstring QORFromUtf8(std::string_view text) {
  std::wstring out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    std::uint32_t code = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
    if (lead >= 0x80 && lead < 0xC0) extra = 0, code = 0xFFFD;  // a stray continuation byte
    ++at;
    for (int index = 0; index < extra; ++index, ++at) {
      if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
        code = 0xFFFD;
        break;
      }
      code = (code << 6) | (static_cast<unsigned char>(text[at]) & 0x3F);
    }
    out.push_back(static_cast<wchar_t>(code));
  }
  return out;
}

QORNumberRead QORReadLeadingInt(const char* text, int& number) {
  if (!text) return QORNumberRead::NoNumber;
  char* end = nullptr;
  // 64 bits on every platform: a number beyond int is told from one within it wherever long is 32 bits.
  const long long read = std::strtoll(text, &end, 10);
  if (end == text) return QORNumberRead::NoNumber;
  if (read < std::numeric_limits<int>::min() || read > std::numeric_limits<int>::max())
    return QORNumberRead::OutOfRange;
  number = static_cast<int>(read);
  return QORNumberRead::Read;
}

int QORString::Search(std::string_view text, int from) const {
  if (from < 0) from = 0;
  const auto found = text_.find(text, static_cast<std::size_t>(from));
  return found == std::string::npos ? -1 : static_cast<int>(found);
}

QORString QORString::SubString(int start, int length) const {
  if (start < 0 || start > GetLengthInChar() || length < 0) return {};
  return QORString(text_.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
}

QORUnicodeString::QORUnicodeString(const char* text) : text_(QORFromUtf8(text ? text : "")) {}
QORUnicodeString::QORUnicodeString(std::string_view text) : text_(QORFromUtf8(text)) {}

std::string QORUnicodeString::ConvertToChar() const { return QORToUtf8(text_); }

namespace {
template <class Value>
QORUnicodeString Format(Value value, const char* format) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return QORUnicodeString(static_cast<const char*>(buffer));
}
}  // namespace

QORUnicodeString QORUnicodeString::BuildFromNum(int value, const char* format) { return Format(value, format); }
QORUnicodeString QORUnicodeString::BuildFromNum(std::int64_t value, const char* format) {
  return Format(value, format);
}
QORUnicodeString QORUnicodeString::BuildFromNum(double value, const char* format) { return Format(value, format); }

int QORUnicodeString::Search(const QORUnicodeString& text, int from) const {
  if (from < 0) from = 0;
  const auto found = text_.find(text.text_, static_cast<std::size_t>(from));
  return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

QORUnicodeString QORUnicodeString::SubString(int start, int length) const {
  if (start < 0 || start > GetLengthInChar() || length < 0) return {};
  return QORUnicodeString(text_.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
}

int QORUnicodeString::ReplaceAll(const QORUnicodeString& from, const QORUnicodeString& to) {
  if (from.text_.empty()) return 0;
  int count = 0;
  for (std::size_t at = text_.find(from.text_); at != std::wstring::npos;
       at = text_.find(from.text_, at + to.text_.size())) {
    text_.replace(at, from.text_.size(), to.text_);
    ++count;
  }
  return count;
}
