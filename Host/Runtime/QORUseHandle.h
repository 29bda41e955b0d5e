#pragma once
// A holder of one use of an object that counts its users itself rather than its references (a kernel journal
// that several holders share). The object is made with one use, its maker's; each holder takes one more, and
// the holder that gives back the last use deletes the object.

#include <utility>

/// Holds one use of an object of a class with `AddUse()` and `int ReleaseUse()`, the uses left.
template <class T>
class QORUseHandle {
 public:
  QORUseHandle() = default;
  /// Takes one more use of the object.
  explicit QORUseHandle(T* object) : object_(object) {
    if (object_) object_->AddUse();
  }
  QORUseHandle(const QORUseHandle& other) : QORUseHandle(other.object_) {}
  QORUseHandle(QORUseHandle&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  QORUseHandle& operator=(QORUseHandle other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~QORUseHandle() { Reset(); }

  /// Takes over a use that the caller already holds, as the maker of the object does.
  static QORUseHandle Adopt(T* object) {
    QORUseHandle handle;
    handle.object_ = object;
    return handle;
  }
  /// Gives the use back, deleting the object when it was the last.
  void Reset() {
    if (T* old = std::exchange(object_, nullptr); old && old->ReleaseUse() <= 0) delete old;
  }

  T* Get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};
