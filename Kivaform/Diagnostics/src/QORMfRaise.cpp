// The raise protocol's entries: the raise of an error made beforehand, the raises of a missing object and of
// an internal failure, and the failed assumption, each announced to the raise hook and thrown with its source
// place.

#include "Kivaform/Diagnostics/QORMfRaise.h"

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"

// Entries through which a failure is announced and then thrown. The forms without a site fill in
// the general one and forward to the full forms, which wrap the text in a string and name the
// error class to raise. This one takes an error object that already exists. The announcement has
// to come before the throw, because nothing after a throw would run.
void QORMfRaise(const QORRaisePair& pair, const char* file, int line, QORError& error) {
  QORMfAnnounce(pair, file, line);
  error.Throw(file, line, 0);
}

void QORMfRaiseNull(const QORRaisePair& site, const wchar_t* name, std::source_location where) {
  QORMfRaise<QORMfErrNullPointerAccess>(site, where.file_name(), static_cast<int>(where.line()),
                                        QORUnicodeString(name));
}

void QORMfRaiseNull(const wchar_t* name, std::source_location where) {
  // The caller's place is handed on explicitly, so the error reports that place and not this line.
  QORMfRaiseNull(QORRaiseSite::General, name, where);
}

void QORMfRaiseInternal(const QORRaisePair& site, const wchar_t* text, std::source_location where) {
  QORMfRaise<QORMfErrInternalError>(site, where.file_name(), static_cast<int>(where.line()), QORUnicodeString(text));
}

void QORMfRaiseInternal(const wchar_t* text, std::source_location where) {
  QORMfRaiseInternal(QORRaiseSite::General, text, where);
}

// The file name comes from the caller's text here, while the line number is still taken from the
// source location.
void QORMfRaiseNull(const QORRaisePair& site, const char* source, const wchar_t* name, std::source_location where) {
  QORMfRaise<QORMfErrNullPointerAccess>(site, source, static_cast<int>(where.line()), QORUnicodeString(name));
}

void QORMfRaiseNull(const char* source, const wchar_t* name, std::source_location where) {
  QORMfRaiseNull(QORRaiseSite::General, source, name, where);
}

void QORMfRaiseInternal(const QORRaisePair& site, const char* source, const wchar_t* text, std::source_location where) {
  QORMfRaise<QORMfErrInternalError>(site, source, static_cast<int>(where.line()), QORUnicodeString(text));
}

void QORMfRaiseInternal(const char* source, const wchar_t* text, std::source_location where) {
  QORMfRaiseInternal(QORRaiseSite::General, source, text, where);
}

void QORMfAssumeFailed(const char* condition, const char* file, int line) {
  // The breadcrumb is left before the raise, as control does not come back from it.
  QORSysBftier(kQORMfAssumeCode, kQORMfAssumeText, 0);
  // A null condition is reported as an empty text.
  QORMfRaise<QORMfErrAssertFailed>(QORRaiseSite::General, file, line, QORUnicodeString(condition ? condition : ""));
}
