#pragma once
// Warnings shown to the user. The frame would open a message box; here each warning is recorded, in order,
// so that whoever drives the process can read what the user was told.

#include <string>
#include <vector>

#include "Host/Runtime/QORString.h"

/// One warning as the user would see it.
struct QORShownWarning {
  QORUnicodeString message;
  QORUnicodeString title;
  std::string kind;
};

/// Shows a warning of the given kind ("Warning", "Information", "Error") under its title.
void QORShowWarning(const QORUnicodeString& message, const QORUnicodeString& title, const char* kind);

/// The warnings shown since the last `QORClearShownWarnings`, oldest first.
const std::vector<QORShownWarning>& QORShownWarnings();
void QORClearShownWarnings();
