// The paste management keeps no features to destroy after a failure yet.

#include "Kivaform/MF0CCP/QORMfPrtContCCP.h"

HRESULT QORMfPrtContCCP::AddFeatureToDestroyOnFailure(const QORISpecObject_var&) { return E_NOTIMPL; }
