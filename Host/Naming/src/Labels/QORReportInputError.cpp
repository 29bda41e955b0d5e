// The error of an unreadable naming input: its table and how it is raised.

#include "Host/Naming/QORReportInputError.h"

#include <string_view>

#include "Host/Naming/QORGNBftier.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORReportInputError).Base("QORError");

namespace {
constexpr const char* kCatalog = "nlsGenericNamingErrorCatalog";
constexpr std::uint32_t kErrorId = 0x20001;
}  // namespace

namespace {
/// The input errors: one row per message key.
const QORErrorTableRow* InputRows(int& count) {
  // The table is made once, at the first call, and lives until the program ends, so the pointers
  // handed out by GetErrorTable stay valid.
  static const QORErrorTableRow table[] = {
      {0x20001, "nlsReportInputError_Label", QORComposeMessage({"A stored reference cannot be read."}),
       QORComposeMessage({"The reference text is damaged: ", QORMessagePiece::Text(1), "."})},
      {0x20003, "nlsReportOriginPartError", QORComposeMessage({"The copied result cannot be named from its origin."}),
       QORComposeMessage({QORMessagePiece::Text(1)})},
      {0x20004, "nlsReportStoreError", QORComposeMessage({"The result of a feature cannot be named."}),
       QORComposeMessage({"The report of the feature is incomplete: ", QORMessagePiece::Text(1), "."})}};
  // Must equal the number of rows above, since InputId and those who call GetErrorTable go by it;
  // a row added without raising it would not be found.
  count = 3;
  return table;
}
std::uint32_t InputId(const char* key) {
  int count = 0;
  const QORErrorTableRow* rows = InputRows(count);
  for (int index = 0; index < count; ++index)
    if (std::string_view(rows[index].key) == key) return rows[index].id;
  // The key is compared by its characters, not its address: "nlsReportStoreError" gives 0x20004.
  // An unknown key gets the number of the first row, though the constructor still passes on the
  // key as it was given.
  return kErrorId;
}
}  // namespace

QORReportInputError::QORReportInputError() : QORError(kErrorId, "nlsReportInputError_Label", kCatalog) {}

QORReportInputError::QORReportInputError(const char* key, const QORUnicodeString& parameter)
    : QORError(InputId(key), key, kCatalog) {
  // One parameter is enough for each row, as their second messages refer to no piece beyond
  // Text(1).
  SetNLSParameters({parameter});
}

// Copies through the class itself, so the clone keeps its type, number, key and parameter.
QORError_var QORReportInputError::CloneSelf() const { return QORMake<QORReportInputError>(*this); }

void QORReportInputError::GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const {
  rows = InputRows(rowCount);
}

void QORReportInputError::Raise(const char* key, const QORUnicodeString& what, const char* file, int line) {
  auto error = QORMake<QORReportInputError>(key, what);
  // Stands before Throw, because nothing after a thrown error would be reached.
  QORGNBftier::ZyvaGNBftier(11007, "QORReportInputError", line, file);
  error->Throw(file, line, 0);
}
