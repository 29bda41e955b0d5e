// The connexity error of a resolution: its table, messages and how it is raised and rethrown.

#include "Host/Naming/QORReportConnexityError.h"

#include <map>
#include <string>
#include <string_view>

#include "Host/Naming/QORGNBftier.h"
#include "Host/Runtime/QORMetaClass.h"

// Builds the errors raised when a referenced element cannot be resolved, and keeps them so that
// they can be thrown again by id. Raise fills the error's list from its message parameters,
// records the error under its connexity id and then throws it. Rethrow_ConnexityError finds the
// record by that id and throws a clone. The record and the id counter are function statics, shared
// by all callers in the process.
QOR_REGISTER(QORReportConnexityError).Base("QORError");

namespace {
constexpr const char* kCatalog = "nlsGenericNamingErrorCatalog";
constexpr std::uint32_t kErrorId = 0x20001;

/// The connexity errors thrown lately, by id, so that one recorded on a feature can be thrown again. Only the
/// latest are kept: an id older than that throws nothing again, as an unknown one does.
constexpr std::size_t kKeptErrors = 1024;
std::map<std::uint32_t, QORError_var>& Thrown() {
  static std::map<std::uint32_t, QORError_var> thrown;
  return thrown;
}
// Ids start at 1 and grow by one per error constructed, raised or not. Raise relies on this order
// when it drops the oldest record.
std::uint32_t NextConnexityId() {
  static std::uint32_t last = 0;
  return ++last;
}
}  // namespace

QORReportConnexityError::QORReportConnexityError()
    : QORError(kErrorId, "nlsReportConnexityError_ERR_1001", kCatalog), connexityId_(NextConnexityId()) {}

QORReportConnexityError::QORReportConnexityError(const QORUnicodeString& what) : QORReportConnexityError() {
  SetNLSParameters({what});
}

// The key is only the suffix: "ERR_1002" becomes "nlsReportConnexityError_ERR_1002", which must
// equal a key in the error table for a message to be found. A null key falls back to ERR_1001.
QORReportConnexityError::QORReportConnexityError(const char* key)
    : QORError(kErrorId, (std::string("nlsReportConnexityError_") + (key ? key : "ERR_1001")).c_str(), kCatalog),
      connexityId_(NextConnexityId()) {}

QORReportConnexityError::QORReportConnexityError(const char* key, const QORUnicodeString& what)
    : QORReportConnexityError(key) {
  SetNLSParameters({what});
}

// Copying keeps the connexity id instead of drawing a new one, so a clone thrown again still
// answers to the id it was recorded under.
QORReportConnexityError::QORReportConnexityError(const QORReportConnexityError& other) = default;

QORError_var QORReportConnexityError::CloneSelf() const { return QORMake<QORReportConnexityError>(*this); }

void QORReportConnexityError::GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const {
  // The table is static because the caller receives a pointer into it, which has to outlive this
  // call.
  static const QORErrorTableRow table[] = {
      {kErrorId, "nlsReportConnexityError_ERR_1001",
       QORComposeMessage({"A referenced element cannot be found any more."}),
       QORComposeMessage(
           {"The element ", QORMessagePiece::Text(1), " is no longer in the result it was selected on."})},
      {kErrorId, "nlsReportConnexityError_ERR_1002", QORComposeMessage({"An edge cannot be found any more."}),
       QORComposeMessage({"The edges defined by their features are not found in "
                          "the result."})},
      {kErrorId, "nlsReportConnexityError_ERR_1003", QORComposeMessage({"An edge definition is not coherent."}),
       QORComposeMessage({"The edges defined by their features miss an operand."})},
      {kErrorId, "nlsReportConnexityError_ERR_1004", QORComposeMessage({"An edge is no longer in one piece."}),
       QORComposeMessage({"The edges defined by their features make several "
                          "separate chains."})},
      {kErrorId, "nlsReportConnexityError_ERR_1005",
       QORComposeMessage({"A referenced element cannot be told apart from another."}),
       QORComposeMessage({"The element ", QORMessagePiece::Text(1),
                          " is no longer the only element of the result that its reference describes."})}};
  // Every message shares one id: the row is the one of the error's own key, so that each kind of loss reads
  // its own message.
  rowCount = 0;
  rows = nullptr;
  // A key that matches no row leaves a count of zero and a null pointer.
  for (const QORErrorTableRow& row : table)
    if (std::string_view(row.key) == GetMsgId()) {
      rowCount = 1;
      rows = &row;
    }
}

void QORReportConnexityError::PutList() {
  // Emptied first, so that a second call does not list the texts twice.
  list_.RemoveAll();
  for (const QORUnicodeString& text : GetNLSParameters().texts) list_.Append(text);
}

void QORReportConnexityError::Rethrow_ConnexityError(std::uint32_t id) {
  const auto at = Thrown().find(id);
  // For an unknown or dropped id the call returns normally, so a caller must be ready to go on
  // after it.
  if (at == Thrown().end()) return;
  // The clone is thrown with the file and line of the first throw, and the recorded error stays
  // available for another.
  QORError_var error = at->second->CloneSelf();
  error->Throw(at->second->GetSourceFileName(), at->second->GetSourceLineNumber(), 0);
}

void QORReportConnexityError::Raise(const QORUnicodeString& what, const char* file, int line) {
  Raise(kGone, what, file, line);
}

void QORReportConnexityError::Raise(const char* key, const QORUnicodeString& what, const char* file, int line) {
  auto error = QORMake<QORReportConnexityError>(key, what);
  error->PutList();
  // Recorded before the throw, since nothing after it runs. The map is ordered by id, so its first
  // entry is the oldest: with ids 1 to 1024 held, adding 1025 drops 1.
  Thrown()[error->GetConnexityId()] = error;
  while (Thrown().size() > kKeptErrors) Thrown().erase(Thrown().begin());
  QORGNBftier::ZyvaGNBftier(13002, "QORReportConnexityError", line, file);
  error->Throw(file, line, 0);
}
