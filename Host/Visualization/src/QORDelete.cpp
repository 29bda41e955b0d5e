// Life-cycle notifications.

#include "Host/Visualization/QORDelete.h"

QOR_REGISTER(QORDelete).Base("QORModelEntityNotification");
QOR_REGISTER(QORMuiDeleteSic).Base("QORDelete");
QOR_REGISTER(QORCreate).Base("QORModelEntityNotification");

QORNotification_var QORDelete::Clone() const { return QORMake<QORDelete>(*this); }
QORNotification_var QORMuiDeleteSic::Clone() const { return QORMake<QORMuiDeleteSic>(*this); }

QORCreate::QORCreate(QORBaseUnknown* object, QORBaseUnknown* father, int creationMode)
    : QORModelEntityNotification(object), father_(father), creationMode_(creationMode) {}
QORNotification_var QORCreate::Clone() const { return QORMake<QORCreate>(*this); }
