// The set services are not written yet: they refuse, which their callers read as "no".

#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

HRESULT QORZvrSetServices::IsASet(const QORBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT QORZvrSetServices::IsASolidBody(const QORBaseUnknown_var&) { return E_NOTIMPL; }
