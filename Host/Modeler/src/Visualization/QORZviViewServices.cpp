// The view services: every feature is shown in the view current in the process.

#include "Host/Modeler/Visualization/QORIZviViewServices.h"

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORViews.h"

namespace {

/// Every feature of a part is shown in the view current in the process.
class QORZviViewServicesImpl : public QORIZviViewServices {
  QOR_CLASS(QORZviViewServicesImpl);

 public:
  HRESULT GetCurrentView(const QORIZviMechanicalFeature_var& feature, QORUnicodeString& view) override {
    if (!feature) return E_FAIL;
    view = QORGetCurrentViewName();
    return S_OK;
  }
};

}  // namespace

QOR_REGISTER(QORZviViewServicesImpl).Answers<QORIZviViewServices>();

HRESULT QORZviUseServicesFactory::CreateZviViewServices(QORIZviViewServices_var& services) {
  services = As<QORIZviViewServices>(QORMake<QORZviViewServicesImpl>().Get());
  return services ? S_OK : E_FAIL;
}
