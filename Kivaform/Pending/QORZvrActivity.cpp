// The activity services are not written yet: they refuse and leave the answer as the caller set it.

#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"

HRESULT QORZvrActivityServices::ActivityStatus(const QORBaseUnknown_var&, unsigned char&) { return E_NOTIMPL; }

void QORZvrActivityServices::ActivateFeature(const QORBaseUnknown_var&) {
  QORThrowError<QORMfErrInternalError>(__FILE__, __LINE__, QORUnicodeString(L"not written yet"));
}
void QORZvrActivityServices::InactivateFeature(const QORBaseUnknown_var&) {
  QORThrowError<QORMfErrInternalError>(__FILE__, __LINE__, QORUnicodeString(L"not written yet"));
}
/// Without activity yet, every feature is active.
int QORZvrActivityServices::IsInactiveFeature(QORBaseUnknown*) { return 0; }
HRESULT QORZvrActivityServices::GetParameter(QORISpecAttrAccess_var, QORIKnqParm_var&) { return E_NOTIMPL; }
HRESULT QORZvrActivityServices::SetParameter(QORISpecAttrAccess_var, QORIKnqParm_var&, unsigned char) {
  return E_NOTIMPL;
}
void QORZvrActivityServices::RespondingToChangeActivity(const QORISpecObject_var&, QORNotification*) {}
