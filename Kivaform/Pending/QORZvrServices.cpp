// The public pointings and the ordering-rule checks are not written yet: they refuse. No body has an
// up-to-date solid yet.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Kivaform/QORZvrServices/QORZvrAggregationServices.h"
#include "Kivaform/QORZvrServices/QORZvrListManager.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"

QORISpecObject_var QORKivaServices::GetLastUpdatedSolid(const QORISpecObject_var&, QORKivaServices::ZVLastSolid) {
  return {};
}

// No boolean operation is known to consume any body yet.
HRESULT QORZvrSpecificationServices::GetBooleanOperations(const QORBaseUnknown_var&, QORListValQORBaseUnknown_var&) {
  return E_FAIL;
}

// No incompatibility of inputs and outputs is detected yet.
HRESULT QORZvrAggregationServices::EnsureInOutCompatibility(const QORISpecObject_var&, const QORISpecObject_var&,
                                                            const QORISpecObject_var&, int) {
  return S_OK;
}

// No inserted added volume is recognised yet.
HRESULT QORZvrSpecificationServices::IsInputOfInsertAddedVolume(const QORBaseUnknown_var&, QORBaseUnknown_var& volume) {
  volume = {};
  return S_FALSE;
}

HRESULT QORZvrSpecificationServices::IsResultOfInsertAddedVolume(const QORBaseUnknown_var&, QORBaseUnknown_var& body) {
  body = {};
  return S_FALSE;
}

// No boolean operation is recognised as volumic yet.
HRESULT QORZvrSpecificationServices::IsAVolumicBooleanOperation(const QORBaseUnknown_var&, int) { return S_FALSE; }

HRESULT QORZvrSpecificationServices::IsInputOfInsertAddedVolume(const QORBaseUnknown_var&, const QORBaseUnknown_var&,
                                                                QORBaseUnknown_var& volume) {
  volume = {};
  return S_FALSE;
}

// Copies of a position table are not written yet: a copy starts without a table, and so searches its lists.
QORZvrListManager::QORZvrListManager(const QORZvrListManager&) {}

// The public pointings of a feature cannot be listed yet.
HRESULT QORZvrSpecificationServices::GetPublicPointings(const QORBaseUnknown_var&, QORListValQORBaseUnknown_var&,
                                                        QORListValQORUnicodeString*, unsigned char) {
  return E_NOTIMPL;
}

// The ordering rules cannot be checked yet.
HRESULT QORZvrOrderingServices::CheckMove(const QORBaseUnknown_var&, const QORBaseUnknown_var&, QORZviRelativePosition,
                                          unsigned char, QORListValQORUnicodeString*) {
  return E_NOTIMPL;
}
HRESULT QORZvrOrderingServices::CheckBlockMove(const QORListValQORBaseUnknown_var&, const QORBaseUnknown_var&,
                                               QORZviRelativePosition, unsigned char, QORListValQORUnicodeString*) {
  return E_NOTIMPL;
}
HRESULT QORZvrOrderingServices::CheckReplace(const QORBaseUnknown_var&, const QORBaseUnknown_var&, unsigned char,
                                             QORListValQORUnicodeString*) {
  return E_NOTIMPL;
}
HRESULT QORZvrOrderingServices::CheckLink(const QORBaseUnknown_var&, const QORBaseUnknown_var&, const char*,
                                          QORListValQORUnicodeString*) {
  return E_NOTIMPL;
}
HRESULT QORZvrOrderingServices::CheckValidity(const QORBaseUnknown_var&, unsigned char, QORListValQORUnicodeString*) {
  return E_NOTIMPL;
}
