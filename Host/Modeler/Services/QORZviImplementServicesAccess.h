#pragma once
// The modeler's public services on the late type "QORZvrImplementServices", as a library that loaded the
// modeler reaches them: an object of that type is made and asked for the services' interface.

#include "Host/Modeler/Bodies/QORIZviSetServices.h"
#include "Host/Runtime/QORMetaClass.h"

/// The object the public services are made on; what it answers is what the modeler registered on its type.
class QORZviImplementServices : public QORBaseUnknown {
  QOR_CLASS(QORZviImplementServices);
};

class QORZviImplementServicesAccess {
 public:
  QORZviImplementServicesAccess() = delete;
  /// The modeler's set services; E_FAIL, with `services` empty, when the modeler registered none.
  static HRESULT CreateZviSetServices(QORIZviSetServices_var& services) {
    services = QORCreateInstance<QORIZviSetServices>("QORZviImplementServices");
    return services ? S_OK : E_FAIL;
  }
};
