// The paste management does not keep the document's duplicators yet.

#include "Kivaform/MF0CCP/QORMfPrtContCCP.h"

HRESULT QORMfPrtContCCP::AddDuplicator(QORBaseUnknown*) { return E_NOTIMPL; }
HRESULT QORMfPrtContCCP::RemoveDuplicator(QORBaseUnknown*) { return E_NOTIMPL; }
std::unique_ptr<QORListValQORBaseUnknown_var> QORMfPrtContCCP::GetDuplicators() { return nullptr; }
