// The factory of the modeler's visualization services, made from the class it registers.

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIZviServicesForVisu.h"

namespace {
/// The class that the modeler registers for its visualization services.
constexpr const char* kServicesClass = "QOREZvrServicesForVisu";
}  // namespace

HRESULT QORZviServicesForVisuFactory::CreateZvrServicesForVisuFactory(QORIZviServicesForVisu_var& services) {
  services = QORCreateInstance<QORIZviServicesForVisu>(kServicesClass);
  return services ? S_OK : E_FAIL;
}
