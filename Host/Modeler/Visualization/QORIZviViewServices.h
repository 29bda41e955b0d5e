#pragma once
// The public view services: the view in which a feature of a part is shown.

#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIZviViewServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviViewServices);

 public:
  /// The view in which the feature is shown now; E_FAIL for no feature.
  virtual HRESULT GetCurrentView(const QORIZviMechanicalFeature_var& feature, QORUnicodeString& view) = 0;
};
using QORIZviViewServices_var = QORHandle<QORIZviViewServices>;

class QORZviUseServicesFactory {
 public:
  QORZviUseServicesFactory() = delete;
  static HRESULT CreateZviViewServices(QORIZviViewServices_var& services);
};
