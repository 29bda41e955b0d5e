#pragma once
// The host's strings: QORUnicodeString for texts (messages, switches, names shown to people) and QORString
// for keys and names. Conversions between them are UTF-8.

#include <cinttypes>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

using QORUnicodeChar = wchar_t;

class QORString {
 public:
  QORString() = default;
  QORString(const char* text) : text_(text ? text : "") {}
  QORString(std::string text) : text_(std::move(text)) {}
  QORString(std::string_view text) : text_(text) {}

  const char* CastToCharPtr() const { return text_.c_str(); }
  const char* c_str() const { return text_.c_str(); }
  const std::string& Str() const { return text_; }
  int GetLengthInChar() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  QORString& Append(std::string_view text) {
    text_.append(text);
    return *this;
  }
  QORString& operator+=(std::string_view text) { return Append(text); }
  friend QORString operator+(QORString left, std::string_view right) { return left.Append(right); }
  /// The first position of `text` from `from` on (0-based), -1 when absent.
  int Search(std::string_view text, int from = 0) const;
  QORString SubString(int start, int length) const;
  bool operator==(const QORString&) const = default;
  bool operator==(const char* text) const { return text_ == (text ? text : ""); }
  auto operator<=>(const QORString&) const = default;
  operator std::string_view() const { return text_; }

 private:
  std::string text_;
};

class QORUnicodeString {
 public:
  QORUnicodeString() = default;
  QORUnicodeString(const wchar_t* text) : text_(text ? text : L"") {}
  QORUnicodeString(std::wstring text) : text_(std::move(text)) {}
  /// From UTF-8.
  QORUnicodeString(const char* text);
  QORUnicodeString(std::string_view text);
  QORUnicodeString(const QORString& text) : QORUnicodeString(std::string_view(text.Str())) {}

  /// The UTF-8 form.
  std::string ConvertToChar() const;
  QORString ToString() const { return QORString(ConvertToChar()); }
  const std::wstring& Str() const { return text_; }
  const wchar_t* c_str() const { return text_.c_str(); }
  int GetLengthInChar() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  QORUnicodeString& Append(const QORUnicodeString& text) {
    text_.append(text.text_);
    return *this;
  }
  QORUnicodeString& operator+=(const QORUnicodeString& text) { return Append(text); }
  friend QORUnicodeString operator+(QORUnicodeString left, const QORUnicodeString& right) { return left.Append(right); }
  /// Formats a number with a printf format for one value, such as "%d" or "%g".
  static QORUnicodeString BuildFromNum(int value, const char* format = "%d");
  /// 64 bits on every platform, as stored integers are; its format is one for `std::int64_t` (PRId64).
  static QORUnicodeString BuildFromNum(std::int64_t value, const char* format = "%" PRId64);
  static QORUnicodeString BuildFromNum(double value, const char* format = "%g");
  /// The first position of `text` from `from` on (0-based), -1 when absent.
  int Search(const QORUnicodeString& text, int from = 0) const;
  QORUnicodeString SubString(int start, int length) const;
  /// Replaces every occurrence of `from` by `to`; returns how many were replaced.
  int ReplaceAll(const QORUnicodeString& from, const QORUnicodeString& to);
  bool operator==(const QORUnicodeString&) const = default;
  auto operator<=>(const QORUnicodeString&) const = default;

 private:
  std::wstring text_;
};

std::string QORToUtf8(std::wstring_view text);
std::wstring QORFromUtf8(std::string_view text);

/// How the leading decimal number of a text read: blanks and a sign may come first, as the C library reads it.
enum class QORNumberRead { Read, NoNumber, OutOfRange };
/// Reads the leading decimal number of a text into `number`; leaves it alone when the text (or a null one)
/// starts with no number or with one beyond the range of `int`, which no low bits of it stand for.
QORNumberRead QORReadLeadingInt(const char* text, int& number);
