// The ordering services, their cache and the planned moves are not written yet: they refuse, which their
// callers read as an empty list, as no cached answer, and as no planned move. No body has an up-to-date
// solid yet.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Kivaform/QORZvrServices/QORZvrAggregationServices.h"
#include "Kivaform/QORZvrServices/QORZvrListManager.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingCache.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"
#include "Kivaform/QORZvrServices/QORZvrVirtualPositioning.h"

HRESULT QORZvrOrderingServices::GetAllFeaturesInteresting(const QORIPrtContainer_var&,
                                                          QORListValQORISpecObject_var& features, int, int) {
  features = QORListValQORISpecObject_var();
  return E_NOTIMPL;
}

HRESULT QORZvrOrderingCache::GetOrderedRoot(const QORBaseUnknown_var&, QORBaseUnknown_var&) { return S_FALSE; }

QORBaseUnknown_var QORZvrVirtualPositioning::GetVirtualFather(const QORBaseUnknown_var& object) const {
  const auto feature = As<QORISpecObject>(object);
  const auto father = feature ? feature->GetFather() : QORISpecObject_var();
  return QORBaseUnknown_var(static_cast<QORBaseUnknown*>(father.Get()));
}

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

// Positions cannot be compared yet: the order stays as preset.
HRESULT QORZvrOrderingServices::ComparePosition(const QORBaseUnknown_var&, const QORBaseUnknown_var&, int&, int*) {
  return S_FALSE;
}

// Copies of a position table are not written yet: a copy starts without a table, and so searches its lists.
QORZvrListManager::QORZvrListManager(const QORZvrListManager&) {}
