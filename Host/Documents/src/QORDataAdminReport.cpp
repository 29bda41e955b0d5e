// The report of the data-administration tools: the lines recorded for each step of a migration.

#include "Host/Documents/QORDataAdminReport.h"

#include "Host/Documents/QORGnVersionManagement.h"

namespace {
std::vector<QORUnicodeString>& Lines() {
  static auto* lines = new std::vector<QORUnicodeString>;
  return *lines;
}
}  // namespace

void DataAdminReport::AddComment(const QORUnicodeString& comment) { Lines().push_back(comment); }
const std::vector<QORUnicodeString>& DataAdminReport::Comments() { return Lines(); }
void DataAdminReport::Clear() { Lines().clear(); }

QORString VersionManagement::GetCurrentVersion() { return QORString(QORGnVersionManagement::Current); }
