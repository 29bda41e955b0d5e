#pragma once
// Questions on the kind of an object that no single late type answers.

#include "Host/Runtime/QORBaseUnknown.h"

class QORZvrTypeServices {
 public:
  QORZvrTypeServices() = delete;

  /// S_OK for a knowledge parameter or an optimization, S_FALSE for anything else and for every 3D
  /// geometrical element; E_FAIL for an empty object.
  static HRESULT IsAKnowledgeElement(const QORBaseUnknown_var& object);
};
