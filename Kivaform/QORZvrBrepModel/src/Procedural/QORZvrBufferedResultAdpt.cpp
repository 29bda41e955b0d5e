#include "Kivaform/QORZvrBrepModel/QORZvrBufferedResultAdpt.h"

#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORZvrBufferedResultAdpt).Base("QORBaseUnknown").Component("Kivaform");

HRESULT QORZvrBufferedResultAdpt::GetFeatureBeforeOperation(QORISpecObject_var&) { return E_NOTIMPL; }
