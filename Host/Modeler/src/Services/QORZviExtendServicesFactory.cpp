// The extended services factory: the update error access made through its late type.

#include "Host/Modeler/Services/QORZviExtendServicesFactory.h"

#include "Host/Runtime/QORICreateInstance.h"

HRESULT QORZviExtendServicesFactory::CreateUpdateErrorAccess(QORIZviErrUpdate_var& access) {
  access = {};
  QORBaseUnknown_var object;
  if (FAILED(QORCreateFromLateType(kUpdateErrorServices, object)) || !object) return E_FAIL;
  access = As<QORIZviErrUpdate>(object);
  return access ? S_OK : E_FAIL;
}
