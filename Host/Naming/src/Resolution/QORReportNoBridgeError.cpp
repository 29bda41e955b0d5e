// The error of a copy that finds no bridge to its source.

#include "Host/Naming/QORReportNoBridgeError.h"

#include "Host/Runtime/QORMetaClass.h"

// Registers the error under QORError and gives it a fixed id, message key and catalog. The
// constructor and the table row both take kErrorId, so the id raised is the id listed.
QOR_REGISTER(QORReportNoBridgeError).Base("QORError");

namespace {
constexpr const char* kCatalog = "nlsGenericNamingErrorCatalog";
constexpr std::uint32_t kErrorId = 0x20001;
}  // namespace

QORReportNoBridgeError::QORReportNoBridgeError() : QORError(kErrorId, "nlsReportNoBridgeError", kCatalog) {}

QORError_var QORReportNoBridgeError::CloneSelf() const { return QORMake<QORReportNoBridgeError>(*this); }

void QORReportNoBridgeError::GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const {
  // Built on the first call and kept, so the pointer handed out stays valid; rowCount must follow
  // the number of rows.
  static const QORErrorTableRow table[] = {
      {kErrorId, "nlsReportNoBridgeError", QORComposeMessage({"A copied element cannot be traced back to its origin."}),
       QORComposeMessage({"The copy has no bridge to the result it was copied from."})}};
  rowCount = 1;
  rows = table;
}
