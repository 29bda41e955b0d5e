// The activity services are not written yet: they refuse and leave the answer as the caller set it.

#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"

HRESULT QORZvrActivityServices::ActivityStatus(const QORBaseUnknown_var&, unsigned char&) { return E_NOTIMPL; }
