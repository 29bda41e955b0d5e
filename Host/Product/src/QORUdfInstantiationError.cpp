// The instantiation warning panel, which records the message shown.

#include "Host/Product/QORUdfInstantiationError.h"

QORUdfInstantiationError& QORUdfInstantiationError::Instance() {
  static QORUdfInstantiationError panel;
  return panel;
}

void QORUdfInstantiationError::Clean() {
  message_ = QORUnicodeString();
  level_ = 0;
}

void QORUdfInstantiationError::SetErrorMessage(const QORUnicodeString& message, int level) {
  message_ = message;
  level_ = level;
}

void QORUdfInstantiationError::DisplayError() {
  if (message_.IsEmpty()) return;
  shown_.push_back({message_, level_});
}
