#pragma once
// The error of an input that the naming library cannot read: a malformed label text, a naming reference of
// another shape, an origin whose naming does not cover its result.

#include "Host/Runtime/QORError.h"

class QORReportInputError : public QORError {
  QOR_CLASS(QORReportInputError);

 public:
  QORReportInputError();
  /// An error of `key` in the naming library's catalog with one text parameter.
  QORReportInputError(const char* key, const QORUnicodeString& parameter);
  QORError_var CloneSelf() const override;
  void GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const override;

  /// Throws an input error about `what` from a source line, after the naming library's raise hook.
  [[noreturn]] static void Raise(const char* key, const QORUnicodeString& what, const char* file, int line);
};
