// The factory of the modeler's visualization services, made from the class it registers.

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIZviServicesForVisu.h"

namespace {
/// The class that the modeler registers for its visualization services.
constexpr const char* kServicesClass = "QOREZvrServicesForVisu";
}  // namespace

HRESULT QORZviServicesForVisuFactory::CreateZvrServicesForVisuFactory(QORIZviServicesForVisu*& services) {
  services = nullptr;
  void* answer = nullptr;
  if (FAILED(QORInstantiateComponent(kServicesClass, QORIZviServicesForVisu::IID(), &answer)) || !answer) return E_FAIL;
  services = static_cast<QORIZviServicesForVisu*>(answer);
  return S_OK;
}
