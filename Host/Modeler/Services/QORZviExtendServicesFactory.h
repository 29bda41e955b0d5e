#pragma once
// The modeler's extended public services, made through the service late types that the library registers.

#include "Host/Modeler/Errors/QORIZviUpdateError.h"

class QORZviExtendServicesFactory {
 public:
  QORZviExtendServicesFactory() = delete;

  /// The late type of the object that serves update errors.
  static constexpr const char* kUpdateErrorServices = "QORZVError";

  /// An object answering QORIZviErrUpdate, made by the late type "QORZVError"; E_FAIL, with `access` empty,
  /// when no library serves it.
  static HRESULT CreateUpdateErrorAccess(QORIZviErrUpdate_var& access);
};
