#pragma once
// A handle that holds no count: it names an object that something else holds for longer.

#include "Host/Runtime/QORBaseUnknown.h"

/// Names an object as a handle does, for code that reads handles, but takes no reference and gives none back:
/// making and ending it writes nothing into the object. Only for an object that its owner's other holdings keep
/// alive for as long as the handle lives, as a body's domains keep its cells while a journal's orders name them.
template <class T>
class QORUncountedHandle : public QORHandle<T> {
 public:
  explicit QORUncountedHandle(T* object) : QORHandle<T>(QORHandle<T>::Adopt(object)) {}
  QORUncountedHandle(const QORUncountedHandle&) = delete;
  QORUncountedHandle& operator=(const QORUncountedHandle&) = delete;
  ~QORUncountedHandle() { static_cast<void>(this->Detach()); }
};
