#pragma once
// The request to reset the graphic properties of a feature: those set on its geometry, those of the
// elements that carry its colours, and those of the elements that follow its properties.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIZviResetProperties : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviResetProperties);

 public:
  /// Resets the properties of the geometry, and with `withChildren` those of the elements below.
  virtual HRESULT DeleteVisProperties(int withChildren, QORListValQORBaseUnknown_var& list) = 0;
  virtual HRESULT DeleteGlobalVisProperties() = 0;
  virtual HRESULT DeleteChildrenVisProperties(QORListValQORBaseUnknown_var& list) = 0;
};
using QORIZviResetProperties_var = QORHandle<QORIZviResetProperties>;
