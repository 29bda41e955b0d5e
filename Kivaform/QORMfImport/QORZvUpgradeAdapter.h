#pragma once
// The base of the extensions through which other libraries upgrade the algorithm configuration of their
// features: a derived extension answers its library's interface and calls UpgradeAlgorithmConfiguration.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvUpgradeAdapter : public virtual QORBaseUnknown {
  QOR_CLASS(QORZvUpgradeAdapter);

 public:
  QORZvUpgradeAdapter() = default;
  QORZvUpgradeAdapter(const QORZvUpgradeAdapter&) = default;
  QORZvUpgradeAdapter& operator=(const QORZvUpgradeAdapter&) = default;
  ~QORZvUpgradeAdapter() override = default;

  /// Makes the algorithm configuration data of the feature, or of the extended object when `feature` is
  /// null, anew. Always S_OK.
  virtual HRESULT UpgradeAlgorithmConfiguration(QORISpecObject* feature);
};
