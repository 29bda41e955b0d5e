#pragma once
// The class of an object's implementation, as the object model names it: the late type of its identity (the
// object an extension extends, or the object itself), which `GetImpl(0)` answers.

#include <string_view>

#include "Host/Runtime/QORBaseUnknown.h"

/// The name of the late type of the object's implementation; empty for a null object. The text is the
/// object model's own and lives as long as the type.
inline std::string_view ImplementationClass(const QORBaseUnknown* object) {
  QORBaseUnknown* implementation = object ? const_cast<QORBaseUnknown*>(object)->GetImpl(0) : nullptr;
  return implementation ? std::string_view(implementation->IsA()) : std::string_view();
}
inline std::string_view ImplementationClass(const QORBaseUnknown_var& object) {
  return ImplementationClass(object.Get());
}
