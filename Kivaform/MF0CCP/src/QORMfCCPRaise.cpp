// The raise of a refused paste, from the fixed source of the unit that refuses it.

#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0CCP/QORMfCCPFunctions.h"

void QORMfRaiseCCP(const char* source, const QORUnicodeString& message, std::source_location where) {
  QORMfRaiseCCP(source, static_cast<int>(where.line()), message);
}

void QORMfRaiseCCP(const char* source, int line, const QORUnicodeString& message) {
  QORMfRaise<QORMfErrCCP>(QORRaiseSite::Error, source, line, message);
}
