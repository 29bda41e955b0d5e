// The insertion of a feature in a linear body.

#include "Kivaform/QORZvrServices/QORZvrLinearBodyServices.h"

#include "Host/Features/QORISpecObject.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"

HRESULT QORZvrLinearBodyServices::Insert(const QORBaseUnknown_var& feature) {
  return QORKivaServices::ValidateInsertInShapeBody(QORISpecObject_var(As<QORISpecObject>(feature)), {}, nullptr);
}
