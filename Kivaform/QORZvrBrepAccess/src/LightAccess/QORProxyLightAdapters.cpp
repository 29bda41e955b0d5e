// The light proxy's access and object interfaces, passing each operation on to the proxy.

#include "Kivaform/QORZvrBrepAccess/QORProxyLightAdapters.h"

#include "Host/Features/QOROmbLinkApplicativeServices.h"
#include "Host/Features/QORProxyLight.h"

// Two extensions of the light proxy that forward to it: each operation finds the proxy through
// Identity() and hands back its HRESULT unchanged. Only FindPointingObjects does its own work,
// going through the link services instead of the proxy.
QOR_REGISTER(QORProxyLightProxyObject)
    .Kind(3)
    .Extends("QORProxyLight")
    .Component("Kivaform")
    .Answers<QORIProxyObject>();
QOR_REGISTER(QORProxyLightProxyAccess)
    .Kind(3)
    .Extends("QORProxyLight")
    .Component("Kivaform")
    .Answers<QORIProxyAccess>();

namespace {
/// The light proxy an extension belongs to; the extensions are bound to that class alone.
QORProxyLight& LightProxyOf(const QORBaseUnknown& extension) {
  // The cast is to a reference, so an extension bound to another class would raise std::bad_cast
  // here rather than give a null. The Extends lines above must therefore keep naming
  // QORProxyLight.
  return dynamic_cast<QORProxyLight&>(*extension.Identity());
}
}  // namespace

QORProxyLight& QORProxyLightProxyObject::Proxy() const { return LightProxyOf(*this); }

HRESULT QORProxyLightProxyObject::IsSynchronized() { return Proxy().IsSynchronized(); }
HRESULT QORProxyLightProxyObject::Synchronize() { return Proxy().Synchronize(); }
HRESULT QORProxyLightProxyObject::IsTargetLoaded() { return Proxy().IsTargetLoaded(); }
HRESULT QORProxyLightProxyObject::GetTarget(const QORIID& iid, QORBaseUnknown_var& target, int mode) {
  return Proxy().GetTarget(iid, target, mode);
}

HRESULT QORProxyLightProxyObject::FindPointingObjects(QORListValQORBaseUnknown_var& objects) {
  const auto linkable = As<QORILinkableObject>(QORBaseUnknown_var(Identity()));
  // A proxy that is not linkable has nothing to search with; the caller's list is then left as it
  // was.
  if (!linkable) return E_FAIL;
  return QOROmbLinkApplicativeServices::FindPointingObjectsInSession(linkable, objects);
}

QORProxyLight& QORProxyLightProxyAccess::Proxy() const { return LightProxyOf(*this); }

HRESULT QORProxyLightProxyAccess::GetDiezele(std::int32_t& diezele) { return Proxy().GetDiezele(diezele); }
HRESULT QORProxyLightProxyAccess::Reserved() { return Proxy().Reserved(); }
HRESULT QORProxyLightProxyAccess::GetOrdinal(std::uint32_t& ordinal) { return Proxy().GetOrdinal(ordinal); }
