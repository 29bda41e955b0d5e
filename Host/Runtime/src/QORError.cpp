// Errors, their messages and the exception that carries them.

#include "Host/Runtime/QORError.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"

// An error carries an id, a message key, a catalog name and parameters, and its texts are built
// only when asked for. The catalog is tried first, under the key plus a suffix; requests and
// diagnostics then fall back to the row that GetErrorTable gives, decoded by QORDecodeMessage. An
// error leaves a function either through Throw, inside a QORThrown that holds a reference, or
// through GetReturn, which keeps it as the last error and hands back a failing status.
QOR_REGISTER(QORError);
QOR_REGISTER(QORInternalError).Base("QORError");
QOR_REGISTER(QORInputError).Base("QORError");
QOR_REGISTER(QORNullHandleError).Base("QORInternalError");
QOR_REGISTER(QORIndexError).Base("QORInternalError");

namespace {
constexpr std::uint32_t kPlainRow = 0x20001;
constexpr std::uint32_t kParameterRow = 0x20002;
constexpr const char* kHostCatalog = "QORHostError";

QORError_var& LastError() {
  // The handle is allocated and never deleted, so it can still be used while other statics are
  // destroyed at exit.
  static QORError_var* last = new QORError_var;
  return *last;
}

QORMessageParameters TextParameters(const std::vector<QORUnicodeString>& texts) {
  QORMessageParameters parameters;
  parameters.texts = texts;
  return parameters;
}
}  // namespace

// Messages.

QORErrorMessage QORComposeMessage(std::initializer_list<QORMessagePiece> pieces) {
  // Messages point into these strings, so they stay for the life of the process. A deque does not
  // move its elements when it grows at the end, which keeps earlier pointers valid.
  static std::deque<std::string>* literals = new std::deque<std::string>;
  QORErrorMessage message;
  std::string literal;
  for (const QORMessagePiece& piece : pieces) {
    if (piece.text_) {
      std::string_view text(piece.text_);
      while (!text.empty() && message.pieceCount < 36) {
        // A text piece is the byte 0x80 plus its length, so one piece covers at most 127
        // characters. A text of 200 characters becomes 0xFF and 0xC9, for 127 and 73. Text that
        // finds no free piece is left out of the literal too, which keeps the two in step.
        const std::size_t take = std::min<std::size_t>(text.size(), 0x7F);
        message.pieces[message.pieceCount++] = static_cast<std::uint8_t>(0x80 + take);
        literal.append(text.substr(0, take));
        text.remove_prefix(take);
      }
    } else if (message.pieceCount < 36) {
      message.pieces[message.pieceCount++] = piece.slot_;
    }
  }
  message.literal = literals->emplace_back(std::move(literal)).c_str();
  return message;
}

QORUnicodeString QORDecodeMessage(const QORErrorMessage& message, const QORMessageParameters& parameters) {
  std::string text;
  const std::string_view literal(message.literal ? message.literal : "");
  std::size_t at = 0;
  const int count = message.pieceCount < 0 ? 0 : (message.pieceCount > 36 ? 36 : message.pieceCount);
  for (int index = 0; index < count; ++index) {
    const std::uint8_t code = message.pieces[index];
    if (code & 0x80) {
      const std::size_t length = code - 0x80u;
      if (at < literal.size()) text.append(literal.substr(at, length));
      // The position moves on by the full length even past the end of the literal; later text
      // pieces then add nothing.
      at += length;
      continue;
    }
    // The high four bits choose the kind of parameter and the low four its position, counted from
    // 1: 0x32 is the second text, at index 1. A low part of 0 gives -1, which the range checks
    // reject.
    const int slot = (code & 0x0F) - 1;
    char buffer[64] = "";
    switch (code >> 4) {
      case 1:
        if (slot >= 0 && slot < static_cast<int>(parameters.integers.size()))
          std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(parameters.integers[slot]));
        // The buffer is still empty when the parameter is missing, so the slot prints nothing.
        text.append(buffer);
        break;
      case 2:
        if (slot >= 0 && slot < static_cast<int>(parameters.reals.size()))
          std::snprintf(buffer, sizeof buffer, "%g", parameters.reals[slot]);
        text.append(buffer);
        break;
      case 3:
        if (slot >= 0 && slot < static_cast<int>(parameters.texts.size()))
          text.append(parameters.texts[slot].ConvertToChar());
        break;
      default:
        break;
    }
  }
  return QORUnicodeString(std::string_view(text));
}

// The exception.

QORThrown::QORThrown(QORError* error) : error_(error) {
  // Each copy of the exception holds a reference of its own, since the language may copy the
  // object while throwing.
  if (error_) error_->AddRef();
}
QORThrown::QORThrown(const QORThrown& other) : QORThrown(other.error_) {}
QORThrown& QORThrown::operator=(const QORThrown& other) {
  // The new reference is taken before the old one is released; when both name the same error, the
  // reverse order could delete it in between.
  if (other.error_) other.error_->AddRef();
  if (error_) error_->Release();
  error_ = other.error_;
  return *this;
}
QORThrown::~QORThrown() { Flush(); }
QORError* QORThrown::operator->() const {
  if (!error_) QORThrowNullHandle("QORError");
  return error_;
}
QORError_var QORThrown::Error() const { return QORError_var(error_); }
void QORThrown::Flush() const {
  // The pointer is emptied before the release, so a later Flush or the destructor does not release
  // again.
  if (QORError* error = std::exchange(error_, nullptr)) error->Release();
}
void QORThrown::Rethrow() const {
  if (!error_) QORThrowNullHandle("QORError");
  // The null file makes Throw keep the source context recorded earlier.
  error_->Throw(nullptr, 0, 0);
}

// The base error.

QORError::QORError() = default;
QORError::QORError(std::uint32_t id, const char* messageKey, const char* catalog)
    : id_(id), key_(messageKey ? messageKey : ""), catalog_(catalog ? catalog : "") {}
QORError::QORError(const QORError& other) = default;
QORError& QORError::operator=(const QORError& other) = default;
QORError::~QORError() = default;

void QORError::SetNLSParameters(int count, const QORUnicodeString* values) {
  // Null values or a count of zero or less leave the list empty.
  parameters_.texts.assign(values, values + (values && count > 0 ? count : 0));
}
void QORError::SetNLSParameters(std::initializer_list<QORUnicodeString> values) { parameters_.texts = values; }
void QORError::SetNLSIntegerParameters(std::initializer_list<std::int64_t> values) { parameters_.integers = values; }
void QORError::SetNLSRealParameters(std::initializer_list<double> values) { parameters_.reals = values; }
void QORError::SetNLSRequestParams(int count, const QORUnicodeString* values) {
  requestParameters_.assign(values, values + (values && count > 0 ? count : 0));
}
void QORError::SetNLSDiagnosticParams(int count, const QORUnicodeString* values) {
  diagnosticParameters_.assign(values, values + (values && count > 0 ? count : 0));
}
void QORError::SetNLSAdviceParams(int count, const QORUnicodeString* values) {
  adviceParameters_.assign(values, values + (values && count > 0 ? count : 0));
}

void QORError::GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const {
  // The base class has no rows, so its texts come from the catalog alone.
  rowCount = 0;
  rows = nullptr;
}

// Each error class clones itself as its own type; a class that inherited this one would be copied
// as a plain QORError.
QORError_var QORError::CloneSelf() const { return QORMake<QORError>(*this); }

const QORErrorTableRow* QORError::FindRow() const {
  int count = 0;
  const QORErrorTableRow* rows = nullptr;
  GetErrorTable(count, rows);
  if (!rows) return nullptr;
  // A plain error that was given parameters shows the row written for them.
  const std::uint32_t wanted = id_ == kPlainRow && !parameters_.IsEmpty() ? kParameterRow : id_;
  const QORErrorTableRow* plain = nullptr;
  for (int index = 0; index < count; ++index) {
    if (rows[index].id == wanted) return &rows[index];
    // This row is the fallback: a plain error with parameters wants row 0x20002 and takes row
    // 0x20001 when the table lacks the other.
    if (rows[index].id == id_) plain = &rows[index];
  }
  return plain;
}

QORUnicodeString QORError::CatalogText(const char* suffix, const QORMessageParameters& parameters) const {
  const QORErrorTableRow* row = FindRow();
  // The key of a matching row takes precedence over the error's own key.
  const std::string key = std::string(row ? row->key : key_) + suffix;
  QORUnicodeString text;
  // An empty result tells the callers to try their next source.
  if (catalog_.empty() || !QORMsgCatalog::Lookup(catalog_.c_str(), key.c_str(), text)) return {};
  // Only text parameters are substituted here; integers and reals show only in rows decoded by
  // QORDecodeMessage.
  return QORMsgCatalog::Substitute(text, parameters.texts.data(), static_cast<int>(parameters.texts.size()));
}

QORUnicodeString QORError::GetNLSRequest() const {
  // Parameters set for the request replace the general ones entirely, integers and reals included.
  const QORMessageParameters parameters = requestParameters_.empty() ? parameters_ : TextParameters(requestParameters_);
  QORUnicodeString text = CatalogText(".Request", parameters);
  if (!text.IsEmpty()) return text;
  // A row ends the search even if it decodes to an empty text; the key without a suffix is tried
  // only when no row is found.
  if (const QORErrorTableRow* row = FindRow()) return QORDecodeMessage(row->request, parameters);
  return CatalogText("", parameters);
}

QORUnicodeString QORError::GetNLSDiagnostic() const {
  const QORMessageParameters parameters =
      diagnosticParameters_.empty() ? parameters_ : TextParameters(diagnosticParameters_);
  QORUnicodeString text = CatalogText(".Diagnostic", parameters);
  if (!text.IsEmpty()) return text;
  if (const QORErrorTableRow* row = FindRow()) return QORDecodeMessage(row->diagnostic, parameters);
  return {};
}

QORUnicodeString QORError::GetNLSAdvice() const {
  return CatalogText(".Advice", adviceParameters_.empty() ? parameters_ : TextParameters(adviceParameters_));
}

QORUnicodeString QORError::GetNLSHelpFile() const { return CatalogText(".HelpFile", parameters_); }

int QORError::GetNLSHelpContext() const {
  const std::string text = CatalogText(".HelpContext", parameters_).ConvertToChar();
  // A text that does not start with a number also gives 0.
  return text.empty() ? 0 : std::atoi(text.c_str());
}

QORUnicodeString QORError::PrintHistory() const {
  QORUnicodeString line(std::string_view(std::string(GetMetaObject()->GetName()) + ": "));
  line += GetMessageText();
  if (!file_.empty()) line += QORUnicodeString(std::string_view(" (" + file_ + ":" + std::to_string(line_) + ")"));
  return line;
}

QORUnicodeString QORError::GetNLSSource() const {
  if (file_.empty()) return {};
  return QORUnicodeString(std::string_view(file_ + ":" + std::to_string(line_)));
}

QORUnicodeString QORError::GetMessageText() const {
  QORUnicodeString text = GetNLSRequest();
  for (const QORUnicodeString& line : {GetNLSDiagnostic(), GetNLSAdvice()}) {
    // A line that is empty or equal to the text gathered so far is skipped, so a diagnostic that
    // repeats the request appears once.
    if (line.IsEmpty() || line == text) continue;
    if (!text.IsEmpty()) text += QORUnicodeString(L"\n");
    text += line;
  }
  // With no text at all, the key is shown, or the class name when there is no key.
  if (text.IsEmpty()) text = QORUnicodeString(std::string_view(key_.empty() ? GetMetaObject()->GetName() : key_));
  return text;
}

void QORError::Throw(const char* file, int line, int) {
  if (file) SetSourceContext(file, line);
  // The exception takes its own reference, so the error survives when unwinding ends the thrower's
  // handles.
  throw QORThrown(this);
}

HRESULT QORError::GetReturn(int severity, QORError* error, const char*, const char* file, int line) {
  if (error && file) error->SetSourceContext(file, line);
  if (error) error->SetInformationOnErrorType(severity);
  // The last error holds a reference until it is replaced or cleared; a null error clears it.
  LastError() = QORError_var(error);
  // The result is a failure in all cases: an error whose own code is a success, or no error, gives
  // E_FAIL.
  return error && FAILED(error->GetReturnCode()) ? error->GetReturnCode() : E_FAIL;
}

QORError_var QORError::QORGetLastError() { return LastError(); }
void QORError::ClearLastError() { LastError() = nullptr; }

// Host errors.

QORError_var QORInternalError::CloneSelf() const { return QORMake<QORInternalError>(*this); }
QORError_var QORInputError::CloneSelf() const { return QORMake<QORInputError>(*this); }

QORNullHandleError::QORNullHandleError(const char* interfaceName)
    : QORInternalError(kParameterRow, "NullHandle", kHostCatalog) {
  SetNLSParameters({QORUnicodeString(interfaceName ? interfaceName : "")});
}
QORError_var QORNullHandleError::CloneSelf() const { return QORMake<QORNullHandleError>(*this); }

QORIndexError::QORIndexError(const char* what, std::int64_t position, std::int64_t size)
    : QORInternalError(kParameterRow, "IndexOutOfRange", kHostCatalog) {
  // The order is fixed by the message text, which refers to its parameters by position: what,
  // position, size.
  SetNLSParameters({QORUnicodeString(what ? what : ""), QORUnicodeString::BuildFromNum(position),
                    QORUnicodeString::BuildFromNum(size)});
}
QORError_var QORIndexError::CloneSelf() const { return QORMake<QORIndexError>(*this); }

void QORThrowNullHandle(const char* interfaceName) {
  QORThrowError<QORNullHandleError>(__FILE__, __LINE__, interfaceName);
}

void QORThrowOutOfRange(const char* what, std::int64_t position, std::int64_t size) {
  QORThrowError<QORIndexError>(__FILE__, __LINE__, what, position, size);
}
