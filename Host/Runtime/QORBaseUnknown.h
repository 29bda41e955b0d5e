#pragma once
// The counted base object of every class, the identifiers of interfaces, and the handles that own objects.
//
// An object answers an interface through the dictionary (QORMetaClass.h): its late type and every type above
// it bind interfaces to the object itself or to an extension. Extensions share the count and the identity of
// the object they extend; the object owns them and frees them with itself.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "Host/Runtime/QORTypes.h"

class QORMetaClass;
class QORLateType;
class QORObjectData;
class QORBaseUnknown;
template <class T>
class QORList;
template <class T>
class QORHandle;
template <class T>
class QORWeakRef;

/// The identifier of an interface: an index interned by name in the host, the same in every library.
class QORIID {
 public:
  constexpr QORIID() = default;
  static QORIID Intern(const char* name);
  /// The identifier of a name already interned, or an invalid one.
  static QORIID Find(const char* name);
  std::int32_t Index() const { return index_; }
  bool IsValid() const { return index_ >= 0; }
  const char* Name() const;
  bool operator==(const QORIID&) const = default;

 private:
  friend class QORObjectModel;
  explicit constexpr QORIID(std::int32_t index) : index_(index) {}
  std::int32_t index_ = -1;
};

/// Declares an interface class: its identifier and name. Written first in the class body.
#define QOR_INTERFACE(Name)                                      \
 public:                                                         \
  static const ::QORIID& IID() {                                 \
    static const ::QORIID id = ::QORIID::Intern(#Name);          \
    return id;                                                   \
  }                                                              \
  static constexpr const char* InterfaceName() { return #Name; } \
  using QORInterfaceTag = Name;                                  \
                                                                 \
 private:                                                        \
  using QORInterfaceSelf = Name

/// Declares an implementation or extension class: its metaclass, defined by QOR_REGISTER in its source.
#define QOR_CLASS(Name)                                                               \
 public:                                                                              \
  static const ::QORMetaClass* MetaObject();                                          \
  static constexpr const char* InterfaceName() { return #Name; }                      \
  const ::QORMetaClass* GetMetaObject() const override { return Name::MetaObject(); } \
                                                                                      \
 private:                                                                             \
  using QORClassSelf = Name

/// Thrown (as a host error) when an empty handle is used; defined with the errors.
[[noreturn]] void QORThrowNullHandle(const char* interfaceName);

class QORBaseUnknown {
 public:
  static const QORIID& IID() {
    static const QORIID id = QORIID::Intern("QORBaseUnknown");
    return id;
  }
  static constexpr const char* InterfaceName() { return "QORBaseUnknown"; }
  static const QORMetaClass* MetaObject();

  QORBaseUnknown();
  /// A copy is a new object: its own count, no extensions, no delegates.
  QORBaseUnknown(const QORBaseUnknown& other);
  QORBaseUnknown& operator=(const QORBaseUnknown&) { return *this; }
  virtual ~QORBaseUnknown();

  /// Answers the interface into `out` with one reference added; E_NOINTERFACE and null when not answered.
  HRESULT QueryInterface(const QORIID& iid, void** out);
  HRESULT QueryInterface(const char* interfaceName, void** out);
  std::uint32_t AddRef() { return static_cast<std::uint32_t>(++identity_->count_); }
  /// Returns the new count; the object is freed when it reaches 0.
  std::uint32_t Release() {
    QORBaseUnknown* identity = identity_;
    const std::int32_t count = --identity->count_;
    if (count == 0) identity->Destroy();
    return static_cast<std::uint32_t>(count < 0 ? 0 : count);
  }

  /// Level 0 is the object's identity (the extended object for an extension), level 1 the implementation
  /// behind the interface. No reference is added.
  virtual QORBaseUnknown* GetImpl(int level = 0);
  virtual int IsNull();
  virtual int IsEqual(QORBaseUnknown* other);
  virtual const QORMetaClass* GetMetaObject() const;

  /// The name of the object's late type (for an extension, that of the object it extends).
  const char* IsA() const;
  /// 1 when the object's late type or class is `typeName` or derives from it.
  int IsAKindOf(const char* typeName) const;
  const QORLateType* GetLateType() const;

  /// Delegation: interfaces that the dictionary does not answer are asked of the delegates, in order.
  /// Both answer 0 on success and 1 on failure.
  int AddDelegatedInterface(QORBaseUnknown* delegate);
  int RemoveDelegatedInterface(QORBaseUnknown* delegate, int mode);
  QORList<QORHandle<QORBaseUnknown>> ListDelegatedInterface();
  /// The delegates one by one, counted from 1, without making a list.
  int GetDelegateCount() const;
  QORBaseUnknown* GetDelegate(int index) const;

  QORWeakRef<QORBaseUnknown> GetComponentWeakRef();

  /// Attachments: a counted object kept under a key for as long as this object lives (null removes it).
  QORBaseUnknown* GetAttachment(const void* key) const;
  void SetAttachment(const void* key, QORBaseUnknown* value);

  /// The extended object of an extension, or the object itself.
  QORBaseUnknown* Identity() const { return identity_; }
  std::int32_t GetReferenceCount() const { return identity_->count_; }

 protected:
  /// For objects whose late type is chosen at run time, such as features of a start-up.
  void SetLateType(const QORLateType* type);

 private:
  friend class QORObjectModel;
  void Destroy();

  QORBaseUnknown* identity_;
  mutable const QORLateType* lateType_ = nullptr;
  QORObjectData* data_ = nullptr;
  std::int32_t count_ = 0;
  std::uint32_t state_ = 0;
};

/// An owning handle. Copying adds a reference, destruction releases it, and using an empty one throws.
template <class T>
class QORHandle {
 public:
  using element_type = T;

  QORHandle() = default;
  QORHandle(std::nullptr_t) {}
  explicit QORHandle(T* object) : object_(object) {
    if (object_) object_->AddRef();
  }
  QORHandle(const QORHandle& other) : QORHandle(other.object_) {}
  QORHandle(QORHandle&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) QORHandle(const QORHandle<U>& other)
      : QORHandle(static_cast<T*>(other.Get())) {}
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) QORHandle(QORHandle<U>&& other)
  noexcept : object_(other.Detach()) {}
  ~QORHandle() {
    if (object_) object_->Release();
  }
  QORHandle& operator=(QORHandle other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  QORHandle& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }

  /// Takes over a reference that the caller already holds.
  static QORHandle Adopt(T* object) {
    QORHandle handle;
    handle.object_ = object;
    return handle;
  }
  /// Gives up the reference without releasing it.
  T* Detach() { return std::exchange(object_, nullptr); }
  void Reset() {
    if (T* old = std::exchange(object_, nullptr)) old->Release();
  }

  T* operator->() const {
    if (!object_) QORThrowNullHandle(T::InterfaceName());
    return object_;
  }
  T& operator*() const { return *operator->(); }
  T* Get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator!() const { return object_ == nullptr; }

  /// Handles compare by object, not by interface.
  template <class U>
  bool operator==(const QORHandle<U>& other) const {
    return IdentityOf(object_) == IdentityOf(other.Get());
  }
  bool operator==(std::nullptr_t) const { return object_ == nullptr; }

 private:
  template <class U>
  static const QORBaseUnknown* IdentityOf(U* object) {
    return object ? static_cast<const QORBaseUnknown*>(object)->Identity() : nullptr;
  }
  T* object_ = nullptr;
};

using QORBaseUnknown_var = QORHandle<QORBaseUnknown>;

/// Whether two objects are one object (an extension is the object it extends); false when either is null,
/// unlike the handles' `==`, which counts two empty handles as equal.
inline bool SameObject(const QORBaseUnknown* left, const QORBaseUnknown* right) {
  return left && right && left->Identity() == right->Identity();
}
template <class T, class U>
bool SameObject(const QORHandle<T>& left, const QORHandle<U>& right) {
  return SameObject(left.Get(), right.Get());
}

/// Whether the list holds the object, compared as objects; a null is never held.
template <class T, class U>
bool Holds(const QORList<QORHandle<T>>& list, const QORHandle<U>& object) {
  if (!object) return false;
  for (const QORHandle<T>& held : list)
    if (SameObject(held, object)) return true;
  return false;
}

/// True of a class declared with QOR_INTERFACE (or the base object), which the dictionary answers.
template <class T>
concept QORIsInterface = std::is_same_v<T, QORBaseUnknown> || requires {
  typename T::QORInterfaceTag;
  requires std::is_same_v<typename T::QORInterfaceTag, T>;
};

/// The interface a class answers through: the nearest one it derives from, or the base object.
template <class T>
struct QORInterfaceOf {
  using type = QORBaseUnknown;
};
template <class T>
requires requires { typename T::QORInterfaceTag; }
struct QORInterfaceOf<T> {
  using type = typename T::QORInterfaceTag;
};

/// Asks an object for an interface; an empty handle when it does not answer it. Asked for a class that is
/// not an interface (an extension, a kernel class), it answers what the interface that class answers gives,
/// when it is of that class.
template <class T, class U>
QORHandle<T> As(U* object) {
  if (!object) return {};
  if constexpr (std::is_convertible_v<U*, T*> && std::is_same_v<T, QORBaseUnknown>) {
    return QORHandle<T>(static_cast<T*>(object));
  } else if constexpr (!QORIsInterface<T>) {
    // A class (an extension, a kernel class): ask for the interface it answers, then check the class.
    using Queried = typename QORInterfaceOf<T>::type;
    const QORHandle<Queried> answer = As<Queried>(object);
    if (T* cast = dynamic_cast<T*>(answer.Get())) return QORHandle<T>(cast);
    if constexpr (std::is_same_v<Queried, QORBaseUnknown>) {
      // A class that answers no interface of its own (a geometry) is found among the delegates, as
      // interfaces are.
      const QORBaseUnknown* base = object;
      for (int index = 1; index <= base->GetDelegateCount(); ++index)
        if (QORHandle<T> delegated = As<T>(base->GetDelegate(index))) return delegated;
    }
    return {};
  } else {
    void* answer = nullptr;
    static_cast<QORBaseUnknown*>(object)->QueryInterface(T::IID(), &answer);
    return QORHandle<T>::Adopt(static_cast<T*>(answer));
  }
}
template <class T, class U>
QORHandle<T> As(const QORHandle<U>& handle) {
  return As<T>(handle.Get());
}

/// Creates a counted object; the handle holds the only reference.
template <class T, class... Args>
QORHandle<T> QORMake(Args&&... args) {
  return QORHandle<T>(new T(std::forward<Args>(args)...));
}
