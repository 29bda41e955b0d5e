#pragma once
// The modeler's base error: a host internal error that also carries an error string, the detail that
// the raise site gives (the name of a missing object, the text of a failed assertion, a bound that was
// crossed). The error string is not a message parameter: the message rows show it only when the raise
// site also hands it to SetNLSParameters.

#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORString.h"

class QORMfError : public QORInternalError {
  QOR_CLASS(QORMfError);

 public:
  using QORInternalError::QORInternalError;

  void SetErrorString(const QORUnicodeString& text) { errorString_ = text; }
  void ResetErrorString() { errorString_ = QORUnicodeString(); }
  const QORUnicodeString& GetErrorString() const { return errorString_; }

  QORError_var CloneSelf() const override;

 private:
  QORUnicodeString errorString_;
};
using QORMfError_var = QORHandle<QORMfError>;
