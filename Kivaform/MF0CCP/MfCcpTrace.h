#pragma once
// The trace channel of copy and paste. Lines composed for it are dropped: copy and paste writes no trace.

#include <sstream>

#include "Host/Runtime/QORTrace.h"

class MfCcpTrace : public QORTrace {
 public:
  explicit MfCcpTrace(const char* name) : QORTrace(name, "MfCcp trace", 0, "STDERR", 1024) {}
  ~MfCcpTrace() = default;
  /// Takes the line composed in `line`; copy and paste keeps no trace of it.
  void DumpNow(std::ostringstream& line) { (void)line; }
};
