// The paste management does not keep the document's duplicators yet, and no rule of
// inclusion in a set is known.

#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0CCP/QORMfPrtContCCP.h"

HRESULT QORMfPrtContCCP::AddDuplicator(QORBaseUnknown*) { return E_NOTIMPL; }
HRESULT QORMfPrtContCCP::RemoveDuplicator(QORBaseUnknown*) { return E_NOTIMPL; }
std::unique_ptr<QORListValQORBaseUnknown_var> QORMfPrtContCCP::GetDuplicators() { return nullptr; }
HRESULT QORMfCCPServices::CanInclude(const QORISpecObject_var&, const QORISpecObject_var&, int) { return E_NOTIMPL; }
