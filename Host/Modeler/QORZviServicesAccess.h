#pragma once
// The operations of the modeler's public services, made by the library that registered them.

#include "Host/Modeler/QORIZviReplaceOperation.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZviServicesAccess {
 public:
  QORZviServicesAccess() = delete;
  /// A new replace operation, of the class "QOREZviReplaceOperation"; E_FAIL, with `operation` empty, when no
  /// library registered one.
  static HRESULT CreateZviReplaceOperation(QORIZviReplaceOperation_var& operation) {
    operation = QORCreateInstance<QORIZviReplaceOperation>("QOREZviReplaceOperation");
    return operation ? S_OK : E_FAIL;
  }
};
