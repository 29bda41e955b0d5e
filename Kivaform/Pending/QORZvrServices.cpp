// Services of the structure whose own modules are not written yet.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Kivaform/QORZvrServices/QORZvrListManager.h"

// No body has an up-to-date solid yet.
QORISpecObject_var QORKivaServices::GetLastUpdatedSolid(const QORISpecObject_var&, QORKivaServices::ZVLastSolid) {
  return {};
}

// The re-pointing of a shape body's users after an insertion is not written yet.
HRESULT QORKivaServices::ValidateInsertInShapeBody(const QORISpecObject_var&, const QORBaseUnknown_var&,
                                                   const QORListValQORBaseUnknown_var*) {
  return E_NOTIMPL;
}

// Copies of a position table are not written yet: a copy starts without a table, and so searches its lists.
QORZvrListManager::QORZvrListManager(const QORZvrListManager&) {}
