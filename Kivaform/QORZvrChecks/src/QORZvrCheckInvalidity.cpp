// The findings of model checks: their fixable status, the filter of a list by level and its conversion into
// text lines.

#include "Kivaform/QORZvrChecks/QORZvrCheckInvalidity.h"

#include <string>

#include "Host/Features/QORIAlias.h"

namespace {
constexpr int kIndentColumns = 7;
}  // namespace

bool QORZvrCheckInvalidity::operator==(const QORZvrCheckInvalidity& other) const {
  constexpr Level errorOrWarning = Errors | Warnings;
  return (level_ & errorOrWarning) && (other.level_ & errorOrWarning) && level_ == other.level_ &&
         message_ == other.message_ && element_ == other.element_;
}

void QORZvrCheckInvalidity::SetFixableStatus(bool fixable) {
  if (fixable)
    level_ |= Fixable;
  else
    level_ &= ~Fixable;
}

int QORZvrCheckFilterInvalidities(QORZvrCheckInvalidity::Level mask, QORListValQORZvrCheckInvalidity& findings) {
  for (int position = findings.Size(); position >= 1; --position)
    if ((findings[position].GetLevel() & mask) == 0) findings.RemovePosition(position);
  return findings.Size();
}

void QORZvrCheckInvalidityConvertToString(QORListValQORUnicodeString& lines,
                                          const QORListValQORZvrCheckInvalidity& findings, const char* prefix) {
  using Level = QORZvrCheckInvalidity;
  lines.RemoveAll();
  int indentation = 0;
  for (const QORZvrCheckInvalidity& finding : findings) {
    const QORZvrCheckInvalidity::Level level = finding.GetLevel();
    if (level & Level::Unindent) {
      if (indentation > 0) indentation -= kIndentColumns;
      continue;
    }
    if (level & Level::Indent) {
      indentation += kIndentColumns;
      continue;
    }
    QORUnicodeString line(prefix ? prefix : "");
    line += QORUnicodeString(std::string(static_cast<size_t>(indentation), ' ').c_str());
    if (!(level & Level::PlainLine)) line += (level & Level::Warnings) ? "[W]: " : "[E]: ";
    line += finding.GetMessage();
    lines.Append(line);
  }
}

bool QORZvrCheckInvalidityFixableStatus(const QORListValQORZvrCheckInvalidity& findings) {
  for (const QORZvrCheckInvalidity& finding : findings)
    if (!finding.GetFixableStatus()) return false;
  return true;
}

QORUnicodeString QORZvrCheckFeatureName(const QORBaseUnknown_var& feature) {
  const auto alias = As<QORIAlias>(feature);
  return alias ? alias->GetAlias() : QORUnicodeString(L"#1");
}
