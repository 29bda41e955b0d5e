// The failure registry of the live modeler: registering failures and codes.

#include "Host/Modeler/Errors/QORZvrErrors.h"

namespace {
// Keeps one shared record of failures: a running total plus the file, line and code of the latest.
// Registration returns the code, so callers can record and return in one statement.
struct Registry {
  std::int64_t count = 0;
  const char* file = "";
  int line = 0;
  HRESULT code = S_OK;
};
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}
void Record(HRESULT code, const char* file, int line) {
  Registry& registry = TheRegistry();
  ++registry.count;
  // Only the pointer is stored, so the text must outlive the registry's use of it, as a string
  // literal does.
  registry.file = file ? file : "";
  registry.line = line;
  registry.code = code;
}
}  // namespace

HRESULT QORZvrErrors::RegisterFailure(const char* file, int line) {
  Record(E_FAIL, file, line);
  return E_FAIL;
}

HRESULT QORZvrErrors::RegisterCode(HRESULT code, const char* file, int line) {
  // Success codes, S_FALSE included, pass through unrecorded.
  if (FAILED(code)) Record(code, file, line);
  return code;
}

std::int64_t QORZvrErrors::GetFailureCount() { return TheRegistry().count; }
const char* QORZvrErrors::GetLastFailureFile() { return TheRegistry().file; }
int QORZvrErrors::GetLastFailureLine() { return TheRegistry().line; }
HRESULT QORZvrErrors::GetLastFailureCode() { return TheRegistry().code; }
