// The base of the objects that keep a result aside: it cannot tell the feature the result came from, which
// derived classes answer.

#include "Kivaform/QORZvrBrepModel/QORZvrBufferedResultAdpt.h"

#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORZvrBufferedResultAdpt).Base("QORBaseUnknown").Component("Kivaform");

HRESULT QORZvrBufferedResultAdpt::GetFeatureBeforeOperation(QORISpecObject_var&) { return E_NOTIMPL; }
