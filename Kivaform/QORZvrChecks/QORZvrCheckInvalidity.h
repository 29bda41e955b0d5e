#pragma once
// A finding of a model check: a level word, the message shown to the user and the element it concerns; and
// the lists of findings that every check returns, with their filter, their conversion into text lines and
// their combined fixable status.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORZvrCheckInvalidity {
 public:
  /// The level word. Any bit of 0xFF makes an error, of 0xFF00 a warning; 0x10000 marks a plain line,
  /// 0x20000 and 0x40000 move the following lines right and back; 0xF00000, all set, marks a fixable one.
  using Level = std::uint32_t;
  static constexpr Level Errors = 0xFF;
  static constexpr Level Warnings = 0xFF00;
  static constexpr Level PlainLine = 0x10000;
  static constexpr Level Indent = 0x20000;
  static constexpr Level Unindent = 0x40000;
  static constexpr Level Fixable = 0xF00000;

  QORZvrCheckInvalidity(Level level, const QORUnicodeString& message, QORBaseUnknown_var element)
      : level_(level), element_(std::move(element)), message_(message) {}
  QORZvrCheckInvalidity(const QORZvrCheckInvalidity&) = default;
  QORZvrCheckInvalidity& operator=(const QORZvrCheckInvalidity&) = default;
  virtual ~QORZvrCheckInvalidity() = default;

  /// Equal findings are errors or warnings of the same level, message and element; a layout line is equal to
  /// nothing, itself included.
  bool operator==(const QORZvrCheckInvalidity& other) const;
  bool operator!=(const QORZvrCheckInvalidity& other) const { return !(*this == other); }

  Level GetLevel() const { return level_; }
  const QORBaseUnknown_var& GetAssociatedElement() const { return element_; }
  const QORUnicodeString& GetMessage() const { return message_; }
  bool GetFixableStatus() const { return (level_ & Fixable) != 0; }
  void SetFixableStatus(bool fixable);

 private:
  Level level_ = 0;
  QORBaseUnknown_var element_;
  QORUnicodeString message_;
};

using QORListValQORZvrCheckInvalidity = QORList<QORZvrCheckInvalidity>;

/// Removes the findings whose level has no bit of the mask; returns how many remain.
int QORZvrCheckFilterInvalidities(QORZvrCheckInvalidity::Level mask, QORListValQORZvrCheckInvalidity& findings);
/// The text lines of the findings, each after the prefix (which may be null).
void QORZvrCheckInvalidityConvertToString(QORListValQORUnicodeString& lines,
                                          const QORListValQORZvrCheckInvalidity& findings, const char* prefix);
/// True when every finding can be fixed; true for no finding.
bool QORZvrCheckInvalidityFixableStatus(const QORListValQORZvrCheckInvalidity& findings);
/// The name a finding's message gives its feature: its alias, or "#1" for an object that has none.
QORUnicodeString QORZvrCheckFeatureName(const QORBaseUnknown_var& feature);
/// Combines one more answer into the result of a check run: a failure, once seen, stays the result. Taking
/// the last answer would let a later phase that finds something answer 1, and a check that could not run
/// would pass for one that ran and reported.
inline void QORZvrCheckCombineResult(HRESULT& result, HRESULT answer) {
  if (result != E_FAIL) result = answer;
}
