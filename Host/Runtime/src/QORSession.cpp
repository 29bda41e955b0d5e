// The application session and its reporter, which keeps the errors handed to it.

#include "Host/Runtime/QORSession.h"

QOR_REGISTER(QORSession).Answers<QORIReporter, QORIDocLifeEvents>();

QORSession* QORSession::GetPtrSession() {
  static const QORHandle<QORSession> session = QORMake<QORSession>();
  return session.Get();
}

HRESULT QORSession::ReportError(QORError* error) {
  if (!error) return E_INVALIDARG;
  reports_.emplace_back(error);
  return S_OK;
}
