#pragma once
// The proxy interfaces of the host's light proxy: extensions of its class that pass each operation on to
// the light proxy's own, and answer the one it lacks, the objects that point at it.

#include "Host/Features/QORIProxyObject.h"
#include "Host/Runtime/QORMetaClass.h"

class QORProxyLight;

class QORProxyLightProxyObject : public QORIProxyObject {
  QOR_CLASS(QORProxyLightProxyObject);

 public:
  HRESULT IsSynchronized() override;
  HRESULT Synchronize() override;
  HRESULT IsTargetLoaded() override;
  HRESULT GetTarget(const QORIID& iid, QORBaseUnknown_var& target, int mode) override;
  /// The features of the session that point at the light proxy, of any type.
  HRESULT FindPointingObjects(QORListValQORBaseUnknown_var& objects) override;

 private:
  QORProxyLight& Proxy() const;
};

class QORProxyLightProxyAccess : public QORIProxyAccess {
  QOR_CLASS(QORProxyLightProxyAccess);

 public:
  HRESULT GetDiezele(std::int32_t& diezele) override;
  HRESULT Reserved() override;
  HRESULT GetOrdinal(std::uint32_t& ordinal) override;

 private:
  QORProxyLight& Proxy() const;
};
