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

/// The object that answers the interface for `object`, with a reference held by the handle; empty when
/// `object` is null, the identifier unknown or nothing answers.
QORBaseUnknown_var QORQueryAnswerer(QORBaseUnknown* object, const QORIID& iid);

/// Whether the object answers the interface of that name (or is of the class of that name, as
/// QORQueryAnswerer finds it); false for a null object or name. No reference is left behind.
inline bool Answers(QORBaseUnknown* object, const char* interfaceName) {
  return object && interfaceName && QORQueryAnswerer(object, interfaceName);
}
inline bool Answers(const QORBaseUnknown_var& object, const char* interfaceName) {
  return Answers(object.Get(), interfaceName);
}
/// Whether the object answers the interface, itself or through a delegate; false for a null object. The
/// reference that the query takes is the answerer's, whichever that is, and goes back at once.
inline bool Answers(QORBaseUnknown* object, const QORIID& iid) {
  return static_cast<bool>(QORQueryAnswerer(object, iid));
}
inline bool Answers(const QORBaseUnknown_var& object, const QORIID& iid) { return Answers(object.Get(), iid); }
/// Whether the object answers the interface `T`.
template <class T>
bool Answers(const QORBaseUnknown_var& object) {
  return static_cast<bool>(As<T>(object));
}

/// The object behind a handle or pointer as the object model keeps it: its identity (the object an extension
/// extends, or the object itself), which GetImpl(0) answers; empty for a null object.
inline QORBaseUnknown_var ImplementationOf(const QORBaseUnknown* object) {
  return QORBaseUnknown_var(object ? const_cast<QORBaseUnknown*>(object)->GetImpl(0) : nullptr);
}
inline QORBaseUnknown_var ImplementationOf(const QORBaseUnknown_var& object) { return ImplementationOf(object.Get()); }
