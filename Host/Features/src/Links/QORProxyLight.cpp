// The light proxy: its target, container, document, and its synchronisation.

#include "Host/Features/QORProxyLight.h"

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"

// The light proxy remembers a target and the stamp it had when last synchronised; comparing that
// stamp with the target's present one tells whether it has changed since.
QOR_REGISTER(QORProxyLight).LateType("QORNull").Base("QORBaseUnknown").Answers<QORILinkableObject>();

// A new proxy starts out synchronised, as the stamp is taken at binding. A null target leaves the
// stamp empty.
QORProxyLight::QORProxyLight(QORContainer* container, QORBaseUnknown* target, std::int32_t diezele,
                             std::uint32_t ordinal)
    : container_(container), diezele_(diezele), ordinal_(ordinal) {
  target_.Bind(target);
  if (target) stamp_ = QORProxyTarget::StampOf(target);
}

// Gives 0 for an unchanged target and 1 for a changed one. Both pass as success, so SUCCEEDED does
// not tell them apart. Mode 0 opens no document: a target that is not loaded gives E_FAIL.
HRESULT QORProxyLight::IsSynchronized() {
  QORBaseUnknown_var target;
  if (FAILED(target_.Find(QORBaseUnknown::IID(), target, 0))) return E_FAIL;
  return QORProxyTarget::StampOf(target.Get()) == stamp_ ? 0 : 1;
}

// Accepts the target's present state by taking its stamp; the old stamp is kept when the target
// cannot be found.
HRESULT QORProxyLight::Synchronize() {
  QORBaseUnknown_var target;
  if (FAILED(target_.Find(QORBaseUnknown::IID(), target, 0))) return E_FAIL;
  stamp_ = QORProxyTarget::StampOf(target.Get());
  return S_OK;
}

HRESULT QORProxyLight::IsTargetLoaded() { return target_.IsLoaded(); }

HRESULT QORProxyLight::GetTarget(const QORIID& iid, QORBaseUnknown_var& target, int mode) {
  return target_.Find(iid, target, mode);
}

// The value is handed out even when it is below 1 and the result is E_FAIL.
HRESULT QORProxyLight::GetDiezele(std::int32_t& diezele) {
  diezele = diezele_;
  return diezele_ < 1 ? E_FAIL : S_OK;
}

HRESULT QORProxyLight::GetOrdinal(std::uint32_t& ordinal) {
  ordinal = ordinal_;
  return S_OK;
}

// A container that belongs to no document gives an empty handle, the same as no container.
QORHandle<QORDocument> QORProxyLight::GetDocument() {
  const QORContainer_var container = GetContainer();
  return container && container->Document() ? QORHandle<QORDocument>(container->Document()) : QORHandle<QORDocument>();
}

QORHandle<QORContainer> QORProxyLight::GetContainer() {
  return QORHandle<QORContainer>(dynamic_cast<QORContainer*>(container_.GetRaw()));
}
