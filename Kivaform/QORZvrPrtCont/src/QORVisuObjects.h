#pragma once
// Objects as the visualization compares and asks them: by their identity. A pointer to an interface may
// point into an extension of the object, whose own type is not the object's.

#include "Host/Runtime/QORBaseUnknown.h"

inline QORBaseUnknown_var ObjectOf(const QORBaseUnknown* object) {
  return object ? QORBaseUnknown_var(object->Identity()) : QORBaseUnknown_var();
}

inline QORBaseUnknown* IdentityOf(QORBaseUnknown* object) { return object ? object->Identity() : nullptr; }
