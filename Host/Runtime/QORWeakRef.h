#pragma once
// Weak references: they do not keep their object alive and read as empty once it is gone.

#include "Host/Runtime/QORBaseUnknown.h"

/// The shared record between an object and its weak references.
class QORWeakControl {
 public:
  QORBaseUnknown* object = nullptr;
  std::int32_t count = 0;
  void AddRef() { ++count; }
  void Release() {
    if (--count == 0) delete this;
  }
};

template <class T>
class QORWeakRef {
 public:
  QORWeakRef() = default;
  QORWeakRef(std::nullptr_t) {}
  explicit QORWeakRef(T* object) { Set(object); }
  explicit QORWeakRef(const QORHandle<T>& handle) { Set(handle.Get()); }
  QORWeakRef(const QORWeakRef& other) : control_(other.control_), object_(other.object_) {
    if (control_) control_->AddRef();
  }
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) QORWeakRef(const QORWeakRef<U>& other) {
    Set(other.GetRaw());
  }
  QORWeakRef& operator=(QORWeakRef other) noexcept {
    std::swap(control_, other.control_);
    std::swap(object_, other.object_);
    return *this;
  }
  ~QORWeakRef() { Clear(); }

  /// A new reference to the object, or an empty handle once it is gone.
  QORHandle<T> Get() const { return QORHandle<T>(GetRaw()); }
  /// The object without a reference, or null once it is gone.
  T* GetRaw() const { return control_ && control_->object ? object_ : nullptr; }
  bool IsAlive() const { return GetRaw() != nullptr; }
  bool IsEmpty() const { return control_ == nullptr; }
  void Clear() {
    if (control_) control_->Release();
    control_ = nullptr;
    object_ = nullptr;
  }
  /// Weak references compare by object; a dead one compares as null.
  template <class U>
  bool operator==(const QORWeakRef<U>& other) const {
    return Identity(GetRaw()) == Identity(other.GetRaw());
  }

 private:
  template <class U>
  static const QORBaseUnknown* Identity(U* object) {
    return object ? static_cast<const QORBaseUnknown*>(object)->Identity() : nullptr;
  }
  void Set(T* object);
  QORWeakControl* control_ = nullptr;
  T* object_ = nullptr;
};

using QORBaseUnknown_WR = QORWeakRef<QORBaseUnknown>;

/// The weak record of an object, made on first use.
QORWeakControl* QORGetWeakControl(QORBaseUnknown* object);

template <class T>
void QORWeakRef<T>::Set(T* object) {
  if (!object) return;
  control_ = QORGetWeakControl(static_cast<QORBaseUnknown*>(object));
  control_->AddRef();
  object_ = object;
}
