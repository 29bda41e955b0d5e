#pragma once
// The report of the data-administration tools, which migrate documents in batch: each step of a migration
// writes a line. The host keeps the lines in order, so that the batch can print them.

#include <vector>

#include "Host/Runtime/QORString.h"

class DataAdminReport {
 public:
  static void AddComment(const QORUnicodeString& comment);
  /// The lines written since the last clearing, in order.
  static const std::vector<QORUnicodeString>& Comments();
  static void Clear();
};

/// The versions the data-administration tools migrate between.
class VersionManagement {
 public:
  /// The label of the running release.
  static QORString GetCurrentVersion();
};
