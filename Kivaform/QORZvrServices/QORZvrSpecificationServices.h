#pragma once
// Questions on the specification structure of features.

#include "Host/Runtime/QORList.h"

class QORZvrSpecificationServices {
 public:
  QORZvrSpecificationServices() = delete;

  /// Appends the boolean operations that consume a body; callers read the list, not the result.
  static HRESULT GetBooleanOperations(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& operations);
};
