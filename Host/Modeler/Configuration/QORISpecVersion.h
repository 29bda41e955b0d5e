#pragma once
// The upgrade of an object whose specification version changed.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORISpecVersion : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecVersion);

 public:
  virtual HRESULT CheckSpecVersion() = 0;
  /// Appends the names of the upgrade modes offered.
  virtual HRESULT ListUpgradeModes(QORListValQORUnicodeString& modes) = 0;
  virtual HRESULT UpgradeSpec(const QORBaseUnknown_var& unused, int mode) = 0;
};
using QORISpecVersion_var = QORHandle<QORISpecVersion>;
