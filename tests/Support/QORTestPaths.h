#pragma once
// Selection paths as a frame hands them over: the objects from the root down to the one selected.

#include <initializer_list>

#include "Host/Visualization/QORPathElement.h"

namespace QORTestSupport {

/// A path of the objects given, in their order; the empty ones are left out.
inline QORPathElement_var PathOf(std::initializer_list<QORBaseUnknown*> objects) {
  auto path = QORMake<QORPathElement>();
  for (QORBaseUnknown* object : objects)
    if (object) path->AddChildElement(object);
  return path;
}

}  // namespace QORTestSupport
