// Warnings shown to the user, recorded in order.

#include "Host/Frame/QORShowWarning.h"

namespace {
std::vector<QORShownWarning>& Shown() {
  static std::vector<QORShownWarning> shown;
  return shown;
}
}  // namespace

// A null kind is recorded as an empty string.
void QORShowWarning(const QORUnicodeString& message, const QORUnicodeString& title, const char* kind) {
  Shown().push_back({message, title, kind ? kind : ""});
}

// This is the live list, not a copy: later warnings may invalidate iterators into it.
const std::vector<QORShownWarning>& QORShownWarnings() { return Shown(); }

void QORClearShownWarnings() { Shown().clear(); }
