// The raise protocol's two entries: the raise of an internal failure and the failed assumption, each announced
// to the raise hook and thrown with its source place.

#include "Kivaform/Diagnostics/QORMfRaise.h"

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"

void QORMfRaise(const QORRaisePair& pair, const char* file, int line, QORError& error) {
  QORMfAnnounce(pair, file, line);
  error.Throw(file, line, 0);
}

void QORMfAssumeFailed(const char* condition, const char* file, int line) {
  QORSysBftier(kQORMfAssumeCode, kQORMfAssumeText, 0);
  QORMfRaise<QORMfErrAssertFailed>(QORRaiseSite::General, file, line, QORUnicodeString(condition ? condition : ""));
}
