#pragma once
// Errors: counted objects thrown as C++ exceptions. One can be stored (a handle) and thrown at once; the
// thrower's reference travels in the exception and goes when the handler ends or flushes it.
//
//   try { ... } catch (const QORThrown& thrown) {
//     if (!thrown->IsAKindOf("QORMfError")) thrown.Rethrow();
//     thrown.Flush();
//     return E_FAIL;
//   }

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORError;
using QORError_var = QORHandle<QORError>;

/// One message of a default message row: a literal text cut into pieces and parameter slots.
/// A piece code 0x80 + n takes the next n characters of the literal; any other code is a parameter slot
/// whose high four bits give its kind (1 integer, 2 real, 3 text) and low four bits its 1-based index.
struct QORErrorMessage {
  const char* literal = "";
  std::int32_t pieceCount = 0;
  std::uint8_t pieces[36] = {};
};

/// One default message row of an error class, selected by the error's id.
struct QORErrorTableRow {
  std::uint32_t id = 0;
  const char* key = "";
  QORErrorMessage request;
  QORErrorMessage diagnostic;
};

/// A piece of a message being composed: a literal text, or a parameter slot.
class QORMessagePiece {
 public:
  QORMessagePiece(const char* text) : text_(text) {}
  static QORMessagePiece Int(int index) { return QORMessagePiece(0x10, index); }
  static QORMessagePiece Real(int index) { return QORMessagePiece(0x20, index); }
  static QORMessagePiece Text(int index) { return QORMessagePiece(0x30, index); }

 private:
  friend QORErrorMessage QORComposeMessage(std::initializer_list<QORMessagePiece> pieces);
  QORMessagePiece(int kind, int index) : slot_(static_cast<std::uint8_t>(kind | (index & 0x0F))) {}
  const char* text_ = nullptr;
  std::uint8_t slot_ = 0;
};

/// Builds a message from pieces; the literal is kept for the life of the process.
QORErrorMessage QORComposeMessage(std::initializer_list<QORMessagePiece> pieces);

/// Values given to the parameter slots of a message.
struct QORMessageParameters {
  std::vector<std::int64_t> integers;
  std::vector<double> reals;
  std::vector<QORUnicodeString> texts;
  bool IsEmpty() const { return integers.empty() && reals.empty() && texts.empty(); }
};

/// The text of a message with its parameters; a slot whose parameter was not given reads as empty.
QORUnicodeString QORDecodeMessage(const QORErrorMessage& message, const QORMessageParameters& parameters);

/// The C++ exception that carries a thrown error.
class QORThrown {
 public:
  explicit QORThrown(QORError* error);
  QORThrown(const QORThrown& other);
  QORThrown& operator=(const QORThrown& other);
  ~QORThrown();

  QORError* Get() const { return error_; }
  QORError* operator->() const;
  QORError_var Error() const;
  /// Releases the thrown error; the handler has dealt with it.
  void Flush() const;
  /// Throws the same error on.
  [[noreturn]] void Rethrow() const;

 private:
  mutable QORError* error_;
};

class QORError : public QORBaseUnknown {
  QOR_CLASS(QORError);

 public:
  QORError();
  QORError(std::uint32_t id, const char* messageKey, const char* catalog);
  QORError(const QORError& other);
  QORError& operator=(const QORError& other);
  ~QORError() override;

  std::uint32_t GetId() const { return id_; }
  const char* GetMsgId() const { return key_.c_str(); }
  const char* GetMsgCatalog() const { return catalog_.c_str(); }
  const char* GetSourceFileName() const { return file_.c_str(); }
  void SetSourceFileName(const char* file) { file_ = file ? file : ""; }
  int GetSourceLineNumber() const { return line_; }
  void SetSourceLineNumber(int line) { line_ = line; }

  /// The whole message: request, diagnostic and advice, each on its line when there is one.
  QORUnicodeString GetMessageText() const;
  QORUnicodeString GetNLSMessage() const { return GetMessageText(); }
  QORUnicodeString GetNLSRequest() const;
  /// The diagnostic of the message; an error that keeps a diagnostic of its own gives that.
  virtual QORUnicodeString GetNLSDiagnostic() const;
  QORUnicodeString GetNLSAdvice() const;
  QORUnicodeString GetNLSSource() const;

  /// Text parameters of the message, the first `count` of `values`.
  void SetNLSParameters(int count, const QORUnicodeString* values);
  void SetNLSParameters(std::initializer_list<QORUnicodeString> values);
  void SetNLSIntegerParameters(std::initializer_list<std::int64_t> values);
  void SetNLSRealParameters(std::initializer_list<double> values);
  void SetNLSRequestParams(int count, const QORUnicodeString* values);
  void SetNLSDiagnosticParams(int count, const QORUnicodeString* values);
  void SetNLSAdviceParams(int count, const QORUnicodeString* values);
  const QORMessageParameters& GetNLSParameters() const { return parameters_; }
  /// Every parameter of the message at once: its texts, integers and reals.
  void SetNLSParameters(QORMessageParameters parameters) { parameters_ = std::move(parameters); }
  /// The text parameters of one part of the message, given apart from those of the whole; empty when none was.
  const std::vector<QORUnicodeString>& GetNLSRequestParams() const { return requestParameters_; }
  const std::vector<QORUnicodeString>& GetNLSDiagnosticParams() const { return diagnosticParameters_; }
  const std::vector<QORUnicodeString>& GetNLSAdviceParams() const { return adviceParameters_; }

  void SetSourceContext(const char* file, int line) {
    SetSourceFileName(file);
    SetSourceLineNumber(line);
  }
  void GetSourceContext(const char*& file, int& line) const {
    file = GetSourceFileName();
    line = GetSourceLineNumber();
  }
  /// The help file and context of the message: the catalog's "<row key>.HelpFile" and ".HelpContext".
  QORUnicodeString GetNLSHelpFile() const;
  int GetNLSHelpContext() const;
  /// One line per error of the history: this one only, since errors here carry no chain of causes.
  QORUnicodeString PrintHistory() const;
  HRESULT GetReturnCode() const { return returnCode_; }
  void SetReturnCode(HRESULT code) { returnCode_ = code; }
  int GetInformationOnErrorType() const { return information_; }
  void SetInformationOnErrorType(int information) { information_ = information; }
  /// Sets the source of the error and returns it, for one-line raises.
  QORError* Setup(const char* file, int line) {
    SetSourceContext(file, line);
    return this;
  }

  /// Throws this error: records the source when `file` is given; (0, 0, 0) throws a caught error on.
  [[noreturn]] void Throw(const char* file, int line, int unused);

  /// The class's default message rows; none in the base.
  virtual void GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const;
  /// A copy of the error, made with its copy constructor.
  virtual QORError_var CloneSelf() const;

  /// Records `error` (may be null) as the current error and gives the failure code for it: its return code
  /// when it set one, E_FAIL otherwise. Severity, component and source are kept with it.
  static HRESULT GetReturn(int severity, QORError* error, const char* component = nullptr, const char* file = nullptr,
                           int line = 0);
  /// The error that the last GetReturn recorded, or null.
  static QORError_var QORGetLastError();
  static void ClearLastError();

 protected:
  /// The row that answers this error: its id, or 0x20002 for a plain error that was given parameters.
  const QORErrorTableRow* FindRow() const;
  QORUnicodeString CatalogText(const char* suffix, const QORMessageParameters& parameters) const;

 private:
  std::uint32_t id_ = 0;
  std::string key_;
  std::string catalog_;
  std::string file_;
  int line_ = 0;
  HRESULT returnCode_ = 0;
  int information_ = 0;
  QORMessageParameters parameters_;
  std::vector<QORUnicodeString> requestParameters_;
  std::vector<QORUnicodeString> diagnosticParameters_;
  std::vector<QORUnicodeString> adviceParameters_;
};

/// A failure inside a component that its caller cannot mend.
class QORInternalError : public QORError {
  QOR_CLASS(QORInternalError);

 public:
  using QORError::QORError;
  QORError_var CloneSelf() const override;
};

/// A request refused because of what its caller gave it.
class QORInputError : public QORError {
  QOR_CLASS(QORInputError);

 public:
  using QORError::QORError;
  QORError_var CloneSelf() const override;
};

/// An empty handle was used.
class QORNullHandleError : public QORInternalError {
  QOR_CLASS(QORNullHandleError);

 public:
  explicit QORNullHandleError(const char* interfaceName);
  QORError_var CloneSelf() const override;
};

/// A position outside a list or a table.
class QORIndexError : public QORInternalError {
  QOR_CLASS(QORIndexError);

 public:
  QORIndexError(const char* what, std::int64_t position, std::int64_t size);
  QORError_var CloneSelf() const override;
};

/// Makes an error and throws it from the given source.
template <class Error, class... Args>
[[noreturn]] void QORThrowError(const char* file, int line, Args&&... args) {
  QORHandle<Error> error = QORMake<Error>(std::forward<Args>(args)...);
  error->Throw(file, line, 0);
}
