#pragma once
// A proxy: a light specification that stands for an object of another document (its target) without
// loading it, and is brought back in step with it when asked.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIProxyObject : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIProxyObject);

 public:
  /// 0 when the proxy is in step with its target, 1 when it is not, a failure when it cannot tell.
  virtual HRESULT IsSynchronized() = 0;
  /// Reads the target again; the failure of reaching it otherwise.
  virtual HRESULT Synchronize() = 0;
  /// S_OK when the target's document is loaded.
  virtual HRESULT IsTargetLoaded() = 0;
  /// The target asked for the interface; `mode` 1 loads its document when needed.
  virtual HRESULT GetTarget(const QORIID& iid, QORBaseUnknown_var& target, int mode) = 0;
  /// Appends the objects of the session that point at the proxy.
  virtual HRESULT FindPointingObjects(QORListValQORBaseUnknown_var& objects) = 0;
};
using QORIProxyObject_var = QORHandle<QORIProxyObject>;

/// Where a proxy's target lies: its feature's number and the scope that records its geometry.
class QORIProxyAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIProxyAccess);

 public:
  /// The number of the target's feature; E_FAIL below 1 (a target that is no feature).
  virtual HRESULT GetDiezele(std::int32_t& diezele) = 0;
  virtual HRESULT Reserved() = 0;
  /// The number of the scope that records the target's geometry in the proxies' B-rep container.
  virtual HRESULT GetOrdinal(std::uint32_t& ordinal) = 0;
};
using QORIProxyAccess_var = QORHandle<QORIProxyAccess>;
