// The fatal-error service: writes the message with its file and line to the error stream and aborts.

#include "Host/Runtime/QORFatalError.h"

#include <cstdio>
#include <cstdlib>

void QORSysFatalError(const char* text, const char* file, int line) {
  std::fprintf(stderr, "Fatal error: %s (%s:%d)\n", text ? text : "", file ? file : "", line);
  std::fflush(stderr);
  std::abort();
}
