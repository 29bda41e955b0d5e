#pragma once
// The maker of the proxies of an object: bound to the object's late type, it makes the proxy that stands
// for the object in a proxy container.

#include "Host/Features/QORIProxyObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIProxyFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIProxyFactory);

 public:
  /// A light proxy of the object, kept by nothing; E_FAIL from a factory that makes none.
  virtual HRESULT CreateLightProxy(const QORBaseUnknown_var& container, QORBaseUnknown_var& proxy) = 0;
  /// A proxy of the object kept in the proxy container, in `proxy`; E_POINTER without container or output.
  virtual HRESULT CreateProxy(const QORBaseUnknown_var& container, QORIProxyObject_var* proxy) = 0;
};
using QORIProxyFactory_var = QORHandle<QORIProxyFactory>;
