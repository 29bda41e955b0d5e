#pragma once
// The object behind an interface asked by its name.
//
// An interface asked by name comes back typed by that interface, which a caller that only knows the
// name cannot cast to anything. What such a caller keeps is the object that answered: the object's
// identity, or the identity of the delegate that answers in its place.

#include "Host/Runtime/QORBaseUnknown.h"

/// The object that answers the interface of that name for `object`, with a reference held by the handle;
/// empty when `object` is null or nothing answers.
QORBaseUnknown_var QORQueryAnswerer(QORBaseUnknown* object, const char* interfaceName);
