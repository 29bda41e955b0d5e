#pragma once
// Metaclasses, late types and the interface dictionary, and the one statement that binds a class.
//
//   QOR_REGISTER(QORMfShapeAccessImpl).Kind(4).Extends("MechanicalTool", "HybridBody").Answers<QORIMfShapeAccess>();
//
// Registrations are collected by each library's static initialisers in any order and resolved on first use;
// the static destructors of a library take its registrations away again.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <typeinfo>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"

template <class T>
class QORList;

// The component of the library being compiled, as its build names it.
#ifdef QOR_LIBRARY_NAME
#define QOR_COMPONENT_NAME QOR_LIBRARY_NAME
#else
#define QOR_COMPONENT_NAME nullptr
#endif

/// Kinds of classes: 1 an implementation, 2 to 5 extensions. Every extension is made once per object, on the
/// first query that needs it, and lives as long as that object.
enum class QORClassKind : std::int32_t {
  Implementation = 1,
  DataExtension = 2,
  CodeExtension = 3,
  CacheExtension = 4,
  TransientExtension = 5
};

/// Decides per object and per query whether a conditional binding answers: 1 yes, 0 no.
using QORPreCondition = int (*)(QORBaseUnknown* object, const QORIID& iid);

/// A named type in one chain of inheritance: a late type (a start-up, a document type) or a class.
class QORLateType {
 public:
  /// The type of this name, created empty when unknown.
  static const QORLateType* Intern(const char* name);
  /// The type of this name, or null when no one declared or registered it.
  static const QORLateType* Find(const char* name);
  /// Declares the parent of a late type; "" or null for none. A library's declarations go when it unloads.
  static void Declare(const char* name, const char* parent);

  const char* Name() const { return name_.c_str(); }
  const QORLateType* Parent() const;
  /// 1 when this type is `other` or derives from it.
  int IsAKindOf(const QORLateType* other) const;

 protected:
  explicit QORLateType(std::string name) : name_(std::move(name)) {}
  std::string name_;
};

/// What the dictionary knows of one class.
class QORMetaClass {
 public:
  constexpr explicit QORMetaClass(const char* className) : className_(className) {}

  const char* GetName() const { return className_; }
  QORClassKind GetKind() const { return kind_; }
  const char* GetComponent() const { return component_; }
  const QORMetaClass* GetBase() const;
  /// The late type given to objects of this class ("QORNull" when it has none of its own).
  const char* GetLateTypeName() const;
  /// The class names of the late types that answer an interface, in registration order.
  static QORList<std::string> ListOfSupportedClass(const char* interfaceName);
  static const QORMetaClass* Find(const char* className);

 private:
  friend class QORObjectModel;
  template <class C>
  friend class QORRegistrar;
  const char* className_;
  const char* baseName_ = nullptr;
  const char* lateTypeName_ = nullptr;
  const char* component_ = nullptr;
  QORClassKind kind_ = QORClassKind::Implementation;
  QORBaseUnknown* (*create_)() = nullptr;
  const std::type_info* type_ = nullptr;
  bool creatable_ = false;
};

/// Makes an object of a class registered as creatable, and asks it for an interface.
HRESULT QORInstantiateComponent(const char* className, const QORIID& iid, void** out);
template <class T>
QORHandle<T> QORCreateInstance(const char* className) {
  void* answer = nullptr;
  QORInstantiateComponent(className, T::IID(), &answer);
  return QORHandle<T>::Adopt(static_cast<T*>(answer));
}

/// One binding of an interface to a late type.
struct QORBinding {
  const QORMetaClass* answerer = nullptr;  // the class that answers: an extension, or the object's own class
  const char* typeName = nullptr;          // the late type or class that the binding sits on
  QORIID iid;
  void* (*cast)(QORBaseUnknown*) = nullptr;
  QORPreCondition condition = nullptr;
};

/// Collects one class's registration; committed when it becomes a QORRegistration.
class QORRegistrationData {
 public:
  QORMetaClass* meta = nullptr;
  std::vector<const char*> extended;
  std::vector<QORBinding> bindings;
  std::vector<std::pair<const char*, const char*>> lateTypes;
};

/// Owns one committed registration; its destructor (at unload) takes it out of the dictionary.
template <class C>
class QORRegistrar;

class QORRegistration {
 public:
  explicit QORRegistration(QORRegistrationData&& data);
  template <class C>
  QORRegistration(QORRegistrar<C>&& registrar) : QORRegistration(std::move(registrar).Take()) {}
  QORRegistration(const QORRegistration&) = delete;
  QORRegistration& operator=(const QORRegistration&) = delete;
  ~QORRegistration();

 private:
  std::intptr_t token_ = 0;
};

template <class C>
class QORRegistrar {
 public:
  explicit QORRegistrar(QORMetaClass& meta) {
    data_.meta = &meta;
    meta.type_ = &typeid(C);
    meta.component_ = QOR_COMPONENT_NAME;
    if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>) {
      meta.create_ = [] { return static_cast<QORBaseUnknown*>(new C()); };
    }
  }
  QORRegistrar&& Kind(int kind) && {
    data_.meta->kind_ = static_cast<QORClassKind>(kind);
    return std::move(*this);
  }
  /// The metaclass of the C++ base class, by its class name.
  QORRegistrar&& Base(const char* baseClass) && {
    data_.meta->baseName_ = baseClass;
    return std::move(*this);
  }
  /// The late type of objects of this class (an implementation); "QORNull" for none.
  QORRegistrar&& LateType(const char* lateType) && {
    data_.meta->lateTypeName_ = lateType;
    return std::move(*this);
  }
  QORRegistrar&& Component(const char* component) && {
    data_.meta->component_ = component;
    return std::move(*this);
  }
  /// The late types or class names that an extension extends.
  template <class... Names>
  QORRegistrar&& Extends(Names... names) && {
    (data_.extended.push_back(names), ...);
    return std::move(*this);
  }
  /// Objects of this class can be made by name.
  QORRegistrar&& Creatable() && {
    static_assert(std::is_default_constructible_v<C> && !std::is_abstract_v<C>, "made by name, so needs C()");
    data_.meta->creatable_ = true;
    return std::move(*this);
  }
  /// Declares a late type and its parent along with this class.
  QORRegistrar&& Declares(const char* lateType, const char* parent) && {
    data_.lateTypes.emplace_back(lateType, parent);
    return std::move(*this);
  }
  /// Binds interfaces on every extended type (an extension) or on the class's own late type.
  template <class... Interfaces>
  QORRegistrar&& Answers() && {
    (Bind<Interfaces>(nullptr), ...);
    return std::move(*this);
  }
  /// Binds an interface that answers only while `condition` says 1, asked at every query.
  template <class Interface>
  QORRegistrar&& AnswersWhen(QORPreCondition condition) && {
    Bind<Interface>(condition);
    return std::move(*this);
  }

  QORRegistrationData Take() && { return std::move(data_); }

 private:
  template <class Interface>
  void Bind(QORPreCondition condition) {
    static_assert(std::is_base_of_v<Interface, C>, "a class answers only the interfaces it derives from");
    QORBinding binding;
    binding.answerer = data_.meta;
    binding.iid = Interface::IID();
    binding.cast = [](QORBaseUnknown* object) -> void* { return static_cast<Interface*>(dynamic_cast<C*>(object)); };
    binding.condition = condition;
    data_.bindings.push_back(binding);
  }
  QORRegistrationData data_;
};

#define QOR_REGISTER(Class)                                                                \
  static constinit ::QORMetaClass QOR_CONCAT(qorMetaClassOf, Class){#Class};               \
  const ::QORMetaClass* Class::MetaObject() { return &QOR_CONCAT(qorMetaClassOf, Class); } \
  static ::QORRegistration QOR_CONCAT(qorRegistrationOf, Class) =                          \
      ::QORRegistrar<Class>(QOR_CONCAT(qorMetaClassOf, Class))

/// Registers late types with their parents, outside any class.
#define QOR_DECLARE_LATE_TYPES(Tag, ...) \
  static const ::QORLateTypeDeclarations QOR_CONCAT(qorLateTypes, Tag) { __VA_ARGS__ }

/// Late types declared as a table of (name, parent); withdrawn when their library unloads.
class QORLateTypeDeclarations {
 public:
  QORLateTypeDeclarations(std::initializer_list<std::pair<const char*, const char*>> table,
                          const char* component = QOR_COMPONENT_NAME);
  /// The same, from a table made at run time (the start-up catalogs of the feature modeler).
  QORLateTypeDeclarations(const std::vector<std::pair<std::string, std::string>>& table, const char* component);
  QORLateTypeDeclarations(const QORLateTypeDeclarations&) = delete;
  QORLateTypeDeclarations& operator=(const QORLateTypeDeclarations&) = delete;
  ~QORLateTypeDeclarations();

 private:
  std::intptr_t token_ = 0;
};

/// Counts of the dictionary, for the registry listing and the loading test.
struct QORDictionaryCounts {
  std::int32_t classes = 0;
  std::int32_t bindings = 0;
  std::int32_t lateTypes = 0;
};
QORDictionaryCounts QORGetDictionaryCounts(const char* component = nullptr);
/// Every registered class of a component (all of them for null), in registration order.
std::vector<const QORMetaClass*> QORListClasses(const char* component = nullptr);
