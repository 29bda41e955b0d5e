// Services of the structure whose own modules are not written yet.

#include "Host/Features/QORISpecObject.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"

// The re-pointing of a shape body's users after an insertion is not written yet.
HRESULT QORKivaServices::ValidateInsertInShapeBody(const QORISpecObject_var&, const QORBaseUnknown_var&,
                                                   const QORListValQORBaseUnknown_var*) {
  return E_NOTIMPL;
}
