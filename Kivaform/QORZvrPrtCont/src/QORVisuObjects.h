#pragma once
// Objects as the visualization compares and asks them: by their identity. A pointer to an interface may
// point into an extension of the object, whose own type is not the object's.

#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBaseUnknown.h"

/// The object itself, the one an extension extends; an empty handle for a null.
inline QORBaseUnknown_var ObjectOf(const QORBaseUnknown* object) {
  return object ? QORBaseUnknown_var(object->Identity()) : QORBaseUnknown_var();
}
template <class T>
QORBaseUnknown_var ObjectOf(const QORHandle<T>& object) {
  return ObjectOf(object.Get());
}

inline QORBaseUnknown* IdentityOf(QORBaseUnknown* object) { return object ? object->Identity() : nullptr; }

/// Whether the left object counts the right one as equal, by its own equality (an access compares what it
/// designates); false when either is null.
inline bool EqualObjects(const QORBaseUnknown_var& left, const QORBaseUnknown_var& right) {
  return left && right && left->IsEqual(right.Get());
}
