// The set and ordering services are not written yet: they refuse, which their callers read as "no" and as an
// empty list.

#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

HRESULT QORZvrSetServices::IsASet(const QORBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT QORZvrSetServices::IsASolidBody(const QORBaseUnknown_var&) { return E_NOTIMPL; }

HRESULT QORZvrOrderingServices::GetAllFeaturesInteresting(const QORIPrtContainer_var&,
                                                          QORListValQORISpecObject_var& features, int, int) {
  features = QORListValQORISpecObject_var();
  return E_NOTIMPL;
}
