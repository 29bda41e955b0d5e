// Movable contents are not written yet: a content gives no features and keeps no destination.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrServices/QORZviMovableContent.h"

QOR_REGISTER(QORZviMovableContent).Component("Kivaform");

HRESULT QORZviMovableContent::GetMovableList(QORListValQORBaseUnknown_var&) const { return E_NOTIMPL; }
HRESULT QORZviMovableContent::GetDestination(QORZviDestination&) const { return E_NOTIMPL; }
HRESULT QORZviMovableContent::SetDestination(const QORZviDestination&) { return E_NOTIMPL; }
