// The naming library's errors.

#include <map>
#include <string_view>

#include "Host/Naming/QORGNBftier.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Naming/QORReportInputError.h"
#include "Host/Naming/QORReportNoBridgeError.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORReportConnexityError).Base("QORError");
QOR_REGISTER(QORReportInputError).Base("QORError");
QOR_REGISTER(QORReportNoBridgeError).Base("QORError");

namespace {
constexpr const char* kCatalog = "nlsGenericNamingErrorCatalog";
constexpr std::uint32_t kErrorId = 0x20001;

/// The connexity errors thrown so far, by id; they are few and small, and stay until the process ends.
std::map<std::uint32_t, QORError_var>& Thrown() {
  static std::map<std::uint32_t, QORError_var> thrown;
  return thrown;
}
// Ids start at 1, as the counter is raised before it is returned.
std::uint32_t NextConnexityId() {
  static std::uint32_t last = 0;
  return ++last;
}
}  // namespace

QORReportConnexityError::QORReportConnexityError()
    : QORError(kErrorId, "nlsReportConnexityError_ERR_1001", kCatalog), connexityId_(NextConnexityId()) {}

// Delegates first so that the error id, key and connexityId_ are set, then adds the text as the
// only message parameter.
QORReportConnexityError::QORReportConnexityError(const QORUnicodeString& what) : QORReportConnexityError() {
  SetNLSParameters({what});
}

// The copy keeps connexityId_ rather than drawing a new one, so a clone answers to the same id as
// the error it came from.
QORReportConnexityError::QORReportConnexityError(const QORReportConnexityError& other) = default;

QORError_var QORReportConnexityError::CloneSelf() const { return QORMake<QORReportConnexityError>(*this); }

// The table is static because the caller receives a pointer into it that must outlive the call.
// Its id and key repeat those the constructor gives to QORError, so change both together.
void QORReportConnexityError::GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const {
  static const QORErrorTableRow table[] = {{kErrorId, "nlsReportConnexityError_ERR_1001",
                                            QORComposeMessage({"A referenced element cannot be found any more."}),
                                            QORComposeMessage({"The element ", QORMessagePiece::Text(1),
                                                               " is no longer in the result it was selected on."})}};
  rowCount = 1;
  rows = table;
}

// Copies the message parameters into list_, so it has to run after they are set. Clearing first
// keeps a second call from doubling the entries.
void QORReportConnexityError::PutList() {
  list_.RemoveAll();
  for (const QORUnicodeString& text : GetNLSParameters().texts) list_.Append(text);
}

// Throws a clone, which leaves the stored error as it was for later calls, and passes on the file
// and line recorded in the stored one. An id that was never stored makes this return without
// throwing, so callers must be ready to go on.
void QORReportConnexityError::Rethrow_ConnexityError(std::uint32_t id) {
  const auto at = Thrown().find(id);
  if (at == Thrown().end()) return;
  QORError_var error = at->second->CloneSelf();
  error->Throw(at->second->GetSourceFileName(), at->second->GetSourceLineNumber(), 0);
}

void QORReportConnexityError::Raise(const QORUnicodeString& what, const char* file, int line) {
  auto error = QORMake<QORReportConnexityError>(what);
  error->PutList();
  // Stored before the throw leaves the function, so that Rethrow_ConnexityError can find the error
  // under this id afterwards.
  Thrown()[error->GetConnexityId()] = error;
  // This call takes the line before the file, while Throw takes the file before the line.
  QORGNBftier::ZyvaGNBftier(13002, "QORReportConnexityError", line, file);
  error->Throw(file, line, 0);
}

namespace {
/// The input errors: one row per message key.
const QORErrorTableRow* InputRows(int& count) {
  static const QORErrorTableRow table[] = {
      {0x20001, "nlsReportInputError_Label", QORComposeMessage({"A stored reference cannot be read."}),
       QORComposeMessage({"The reference text is damaged: ", QORMessagePiece::Text(1), "."})},
      {0x20003, "nlsReportOriginPartError", QORComposeMessage({"The copied result cannot be named from its origin."}),
       QORComposeMessage({QORMessagePiece::Text(1)})},
      {0x20004, "nlsReportStoreError", QORComposeMessage({"The result of a feature cannot be named."}),
       QORComposeMessage({"The report of the feature is incomplete: ", QORMessagePiece::Text(1), "."})}};
  // Must equal the number of rows above: InputId searches no row beyond it, and GetErrorTable
  // hands it out as the row count.
  count = 3;
  return table;
}
// Key nlsReportStoreError gives 0x20004, and a key found in no row falls back to 0x20001. The
// string_view makes this a comparison of text, since two plain character pointers would compare by
// address.
std::uint32_t InputId(const char* key) {
  int count = 0;
  const QORErrorTableRow* rows = InputRows(count);
  for (int index = 0; index < count; ++index)
    if (std::string_view(rows[index].key) == key) return rows[index].id;
  return kErrorId;
}
}  // namespace

QORReportInputError::QORReportInputError() : QORError(kErrorId, "nlsReportInputError_Label", kCatalog) {}

QORReportInputError::QORReportInputError(const char* key, const QORUnicodeString& parameter)
    : QORError(InputId(key), key, kCatalog) {
  SetNLSParameters({parameter});
}

QORError_var QORReportInputError::CloneSelf() const { return QORMake<QORReportInputError>(*this); }

void QORReportInputError::GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const {
  rows = InputRows(rowCount);
}

// The key picks the error id through InputRows; the text becomes the one parameter, for the place
// marked Text(1) in the row.
void QORReportInputError::Raise(const char* key, const QORUnicodeString& what, const char* file, int line) {
  auto error = QORMake<QORReportInputError>(key, what);
  QORGNBftier::ZyvaGNBftier(11007, "QORReportInputError", line, file);
  error->Throw(file, line, 0);
}

QORReportNoBridgeError::QORReportNoBridgeError() : QORError(kErrorId, "nlsReportNoBridgeError", kCatalog) {}

QORError_var QORReportNoBridgeError::CloneSelf() const { return QORMake<QORReportNoBridgeError>(*this); }

// Neither message takes a parameter, so the error is complete once default-constructed.
void QORReportNoBridgeError::GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const {
  static const QORErrorTableRow table[] = {
      {kErrorId, "nlsReportNoBridgeError", QORComposeMessage({"A copied element cannot be traced back to its origin."}),
       QORComposeMessage({"The copy has no bridge to the result it was copied from."})}};
  rowCount = 1;
  rows = table;
}
