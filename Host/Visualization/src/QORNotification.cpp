// The notification base classes.

#include "Host/Visualization/QORNotification.h"

#include <cstring>

QOR_REGISTER(QORNotification);
QOR_REGISTER(QORModelEntityNotification).Base("QORNotification");
QOR_REGISTER(QORBeginTransactionOn).Base("QORModelEntityNotification");
QOR_REGISTER(QORResultInvalidatedNotification).Base("QORModelEntityNotification");
QOR_REGISTER(QOREndTransactionOn).Base("QORModelEntityNotification");

QORNotification_var QORNotification::Clone() const { return QORMake<QORNotification>(*this); }

int QORNotification::IsExactly(const char* className) const {
  return className && std::strcmp(GetMetaObject()->GetName(), className) == 0;
}

QORModelEntityNotification::QORModelEntityNotification(QORBaseUnknown* object) : object_(object) {}
QORNotification_var QORModelEntityNotification::Clone() const { return QORMake<QORModelEntityNotification>(*this); }
QORNotification_var QORBeginTransactionOn::Clone() const { return QORMake<QORBeginTransactionOn>(*this); }
QORNotification_var QORResultInvalidatedNotification::Clone() const {
  return QORMake<QORResultInvalidatedNotification>(*this);
}
QORNotification_var QOREndTransactionOn::Clone() const { return QORMake<QOREndTransactionOn>(*this); }
