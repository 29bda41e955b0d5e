// The paste management does not keep the document's duplicators yet, and pasted instances take over
// nothing from their sources yet.

#include "Kivaform/MF0CCP/QORMfCCPFunctions.h"
#include "Kivaform/MF0CCP/QORMfPrtContCCP.h"

HRESULT QORMfPrtContCCP::AddDuplicator(QORBaseUnknown*) { return E_NOTIMPL; }
HRESULT QORMfPrtContCCP::RemoveDuplicator(QORBaseUnknown*) { return E_NOTIMPL; }
std::unique_ptr<QORListValQORBaseUnknown_var> QORMfPrtContCCP::GetDuplicators() { return nullptr; }

void CopyProperties(const QORISpecObject_var&, QORISpecObject_var&) {}
void FindAppropriateNameForNewInstance(QORIContainer_var, const QORFormat*, const QORUnicodeString&, QORUnicodeString&,
                                       const QORISpecObject_var&) {}
QORISpecObject_var ComputeAutoNameFather(const QORISpecObject_var&) { return {}; }
