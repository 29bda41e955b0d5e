#pragma once
// Questions on the part's sets (bodies and geometrical sets), answered S_OK for yes and S_FALSE for no.

#include "Host/Runtime/QORBaseUnknown.h"

class QORZvrSetServices {
 public:
  static HRESULT IsASet(const QORBaseUnknown_var& object);
  static HRESULT IsASolidBody(const QORBaseUnknown_var& object);
};
