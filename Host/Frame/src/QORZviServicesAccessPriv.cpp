// The light window manager access that the model may use without the frame's commands.

#include "Host/Frame/QORZviServicesAccessPriv.h"

#include "Host/Frame/QORApplication.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORI3DGeoVisu.h"

namespace {

/// The application's windows are 3D windows: they show every object through its 3D visualization.
class QORZviWindowManagerLight : public QORIZviAccessForWindowManagerLight {
  QOR_CLASS(QORZviWindowManagerLight);

 public:
  HRESULT GetVisuInterface(QORIID& visuInterface) override {
    visuInterface = QORI3DGeoVisu::IID();
    return S_OK;
  }
  HRESULT ListVisuInterfaces(std::vector<QORIID>& visuInterfaces) override {
    visuInterfaces = {QORI3DGeoVisu::IID()};
    return S_OK;
  }
};

}  // namespace

QOR_REGISTER(QORZviWindowManagerLight).Answers<QORIZviAccessForWindowManagerLight>();

HRESULT QORZviServicesAccessPriv::CreateZviAccessForWindowManagerLight(QORIZviAccessForWindowManagerLight_var& access) {
  access = nullptr;
  if (!QORApplication::MainApplication()) return E_FAIL;
  access = As<QORIZviAccessForWindowManagerLight>(QORMake<QORZviWindowManagerLight>().Get());
  return access ? S_OK : E_FAIL;
}
