// The change of a geometrical set's type is not written yet: it needs the body status that the set's
// notifier is told of. It refuses, and the stored type stays as it is.

#include "Kivaform/MF0ROOT/QORMfWFSToolManage.h"

HRESULT QORMfWFSToolManage::SetType(int) { return E_NOTIMPL; }
