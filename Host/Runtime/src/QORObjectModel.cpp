// The object model: interned interfaces, type chains, the dictionary and its flat tables, extensions,
// delegation and weak records.
//
// A query costs one table read per object type: each type keeps a table indexed by interface, filled on
// first use from its own bindings and its parent's table, and rebuilt only after the dictionary changed.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORComponentState.h"
#include "Host/Runtime/QORICreateInstance.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

namespace {

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <class T>
using NameMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

/// A binding held by the dictionary, with the cached offset from an object to its interface. What a query
/// reads comes first and fits in the one cache line the binding starts on: a query that a type's only
/// candidate answers reads the slot of the type's table, this line and the object, and nothing else of the
/// dictionary.
struct alignas(64) Binding {
  /// The binding's condition, as `binding` holds it.
  QORPreCondition condition = nullptr;
  /// The extension class that answers, or null when the object's own class does.
  const QORMetaClass* extension = nullptr;
  mutable const std::type_info* cachedType = nullptr;
  mutable std::ptrdiff_t cachedOffset = 0;
  /// Where this binding's extension stood in the extensions of the last object it was found on: objects of
  /// one type make their extensions in much the same order, so the place is tried before the list is searched.
  mutable std::size_t extensionHint = 0;
  QORBinding binding;
  std::intptr_t token = 0;
};

/// The bindings that can answer one interface on one type, most derived first.
struct Candidates {
  std::vector<const Binding*> bindings;
};

/// One interface of a type's table, in one word: nothing, the binding when it is the only candidate (as it
/// most often is), or the candidates when there are several, marked by the low bit, which no binding's
/// address has. A query that answers at its only candidate reads no list.
class Slot {
 public:
  Slot() = default;
  /// The slot of these candidates, of which there is one at least.
  explicit Slot(const Candidates& candidates)
      : word_(candidates.bindings.size() == 1 ? reinterpret_cast<std::uintptr_t>(candidates.bindings.front())
                                              : reinterpret_cast<std::uintptr_t>(&candidates) | kSeveral) {}

  /// The only candidate, or null when there are none or several.
  const Binding* Only() const { return word_ & kSeveral ? nullptr : reinterpret_cast<const Binding*>(word_); }
  /// The candidates when there are several, or null.
  const Candidates* Several() const {
    return word_ & kSeveral ? reinterpret_cast<const Candidates*>(word_ & ~kSeveral) : nullptr;
  }
  /// Appends the candidates, most derived first, to `bindings`.
  void AppendTo(std::vector<const Binding*>& bindings) const {
    if (const Binding* only = Only()) bindings.push_back(only);
    if (const Candidates* several = Several())
      bindings.insert(bindings.end(), several->bindings.begin(), several->bindings.end());
  }

 private:
  static constexpr std::uintptr_t kSeveral = 1;
  static_assert(alignof(Binding) > kSeveral && alignof(Candidates) > kSeveral);
  std::uintptr_t word_ = 0;
};

}  // namespace

/// A type of the chain, with its bindings and flat table.
class QORTypeNode : public QORLateType {
 public:
  explicit QORTypeNode(std::string name) : QORLateType(std::move(name)) {}
  std::string parentName;
  std::intptr_t parentToken = 0;  // the registration that declared the parent; 0 when none
  std::vector<const Binding*> bindings;
  std::uint64_t generation = 0;
  std::vector<Slot> table;
  std::vector<std::unique_ptr<Candidates>> ownCandidates;
  const QORTypeNode* parent = nullptr;
  std::uint64_t parentGeneration = 0;  // the generation in which `parent` was found from `parentName`
};

class QORObjectData {
 public:
  std::vector<std::pair<const QORMetaClass*, QORBaseUnknown*>> extensions;
  std::vector<QORBaseUnknown*> delegates;
  std::vector<std::pair<const void*, QORBaseUnknown*>> attachments;
  QORWeakControl* weak = nullptr;
};

class QORObjectModel {
 public:
  [[gnu::always_inline]] static QORObjectModel& Get() {
    // Never destroyed: libraries unregister from their own static destructors, in any order.
    static QORObjectModel* model = new QORObjectModel;
    return *model;
  }

  // Interfaces.
  QORIID Intern(const char* name) {
    auto found = interfaces_.find(std::string_view(name));
    if (found != interfaces_.end()) return QORIID(found->second);
    const auto index = static_cast<std::int32_t>(interfaceNames_.size());
    interfaceNames_.emplace_back(name);
    interfaces_.emplace(name, index);
    // Tables are as wide as the interfaces known when they were built: every one is rebuilt on its next use,
    // so that no table keeps candidates that its parent has replaced.
    Touch();
    return QORIID(index);
  }
  QORIID FindInterface(const char* name) const {
    if (!name) return {};
    auto found = interfaces_.find(std::string_view(name));
    return found == interfaces_.end() ? QORIID() : QORIID(found->second);
  }
  const char* InterfaceName(QORIID iid) const {
    return iid.IsValid() && iid.Index() < static_cast<std::int32_t>(interfaceNames_.size())
               ? interfaceNames_[iid.Index()].c_str()
               : "";
  }

  // Types.
  QORTypeNode* Intern(std::string_view name) {
    auto found = types_.find(name);
    if (found != types_.end()) return found->second.get();
    auto node = std::make_unique<QORTypeNode>(std::string(name));
    QORTypeNode* raw = node.get();
    types_.emplace(std::string(name), std::move(node));
    return raw;
  }
  QORTypeNode* FindType(std::string_view name) const {
    auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second.get();
  }
  void DeclareParent(const char* name, const char* parent, std::intptr_t token) {
    QORTypeNode* node = Intern(std::string_view(name));
    node->parentName = parent ? parent : "";
    node->parentToken = token;
    Touch();
  }
  const QORTypeNode* Parent(const QORTypeNode* node) {
    Refresh(node);
    return node->parent;
  }
  /// Whether `other` is `node` or on its chain of parents, a chain cut after 10,000 steps.
  bool IsAKindOf(const QORTypeNode* node, const QORLateType* other) {
    int depth = 0;
    for (const QORTypeNode* walk = node; walk && depth < 10000; walk = Parent(walk), ++depth)
      if (walk == other) return true;
    return false;
  }

  /// The node of an object: its late type, or its class.
  const QORTypeNode* NodeOf(const QORBaseUnknown* object) {
    const QORMetaClass* meta = object->GetMetaObject();
    const char* lateType = meta->GetLateTypeName();
    if (lateType && std::strcmp(lateType, "QORNull") != 0) return Intern(std::string_view(lateType));
    return Intern(std::string_view(meta->GetName()));
  }

  // Classes.
  std::intptr_t Register(QORRegistrationData&& data) {
    const std::intptr_t token = ++lastToken_;
    QORMetaClass* meta = data.meta;
    NoteComponent(token, meta->GetComponent());
    classes_[meta->GetName()] = meta;
    classOrder_.push_back(meta);
    tokens_[token] = meta;
    // A class is a type of the chain, under its base class.
    if (std::strcmp(meta->GetName(), "QORBaseUnknown") != 0)
      DeclareParent(meta->GetName(), meta->baseName_ ? meta->baseName_ : "QORBaseUnknown", token);
    const char* lateType = meta->lateTypeName_;
    if (lateType && std::strcmp(lateType, "QORNull") != 0 && std::strcmp(lateType, meta->GetName()) != 0) {
      QORTypeNode* node = Intern(std::string_view(lateType));
      if (node->parentName.empty() && node->parentToken == 0) DeclareParent(lateType, meta->GetName(), token);
    }
    for (const auto& [name, parent] : data.lateTypes) DeclareParent(name, parent, token);
    std::vector<const char*> targets;
    if (meta->GetKind() == QORClassKind::Implementation)
      targets.push_back(meta->GetName());
    else
      targets = data.extended;
    if (meta->GetKind() != QORClassKind::Implementation && !data.extended.empty())
      extendedTypes_[meta] = data.extended.front();
    for (const char* target : targets) {
      QORTypeNode* node = Intern(std::string_view(target));
      for (const QORBinding& binding : data.bindings) {
        auto& stored = *bindings_.emplace_back(std::make_unique<Binding>());
        stored.binding = binding;
        stored.binding.typeName = node->Name();
        stored.token = token;
        stored.condition = binding.condition;
        if (binding.answerer->GetKind() != QORClassKind::Implementation) stored.extension = binding.answerer;
        node->bindings.push_back(&stored);
      }
    }
    Touch();
    return token;
  }
  void Unregister(std::intptr_t token) {
    auto found = tokens_.find(token);
    if (found == tokens_.end()) return;
    const QORMetaClass* meta = found->second;
    tokens_.erase(found);
    extendedTypes_.erase(meta);
    auto named = classes_.find(std::string_view(meta->GetName()));
    if (named != classes_.end() && named->second == meta) classes_.erase(named);
    std::erase(classOrder_, meta);
    WithdrawToken(token);
  }
  void WithdrawToken(std::intptr_t token) {
    for (auto& [name, node] : types_) {
      std::erase_if(node->bindings, [token](const Binding* binding) { return binding->token == token; });
      if (node->parentToken == token) {
        node->parentName.clear();
        node->parentToken = 0;
      }
    }
    std::erase_if(bindings_, [token](const std::unique_ptr<Binding>& binding) { return binding->token == token; });
    Touch();
  }
  std::intptr_t NewToken() { return ++lastToken_; }

  const QORMetaClass* FindClass(const char* name) const {
    if (!name) return nullptr;
    auto found = classes_.find(std::string_view(name));
    return found == classes_.end() ? nullptr : found->second;
  }
  const std::vector<const QORMetaClass*>& Classes() const { return classOrder_; }
  const std::vector<std::unique_ptr<Binding>>& Bindings() const { return bindings_; }
  std::int32_t DeclaredTypes(const char* component) const {
    std::int32_t count = 0;
    for (const auto& [name, node] : types_) {
      if (node->parentToken == 0) continue;
      auto owner = tokenComponents_.find(node->parentToken);
      if (!component || (owner != tokenComponents_.end() && owner->second == component)) ++count;
    }
    return count;
  }
  void NoteComponent(std::intptr_t token, const char* component) {
    tokenComponents_[token] = component ? component : "";
  }
  HRESULT Instantiate(const char* className, const QORIID& iid, void** out) {
    const QORMetaClass* meta = FindClass(className);
    if (!meta || !meta->creatable_ || !meta->create_) return E_FAIL;
    // An extension made by name extends a new bare object of the first late type it extends, so that it
    // answers as it would on any object of that type.
    if (const auto extended = extendedTypes_.find(meta); extended != extendedTypes_.end()) {
      QORBaseUnknown_var object(new QORBaseUnknown());
      object->lateType_ = Intern(std::string_view(extended->second));
      if (!ExtensionOf(object.Get(), meta)) return E_FAIL;
      return object->QueryInterface(iid, out);
    }
    QORBaseUnknown_var object(meta->create_());
    return object->QueryInterface(iid, out);
  }

  /// The slot of the candidates that answer `iid` on `node`, or null.
  const Slot* Lookup(const QORTypeNode* node, QORIID iid) {
    if (node->generation != generation_) Rebuild(node);
    if (iid.Index() >= static_cast<std::int32_t>(node->table.size())) return nullptr;
    return &node->table[iid.Index()];
  }

  void* Answer(QORBaseUnknown* identity, const Binding& binding) {
    QORBaseUnknown* answerer = identity;
    if (const QORMetaClass* meta = binding.extension) {
      answerer = nullptr;
      // The place the extension last stood, tried here without a call; the search when it is not there.
      if (const QORObjectData* data = identity->data_) {
        const auto& extensions = data->extensions;
        if (binding.extensionHint < extensions.size() && extensions[binding.extensionHint].first == meta)
          answerer = extensions[binding.extensionHint].second;
      }
      if (!answerer) answerer = ExtensionOf(identity, meta, &binding.extensionHint);
      if (!answerer) return nullptr;
    }
    const std::type_info& type = typeid(*answerer);
    if (binding.cachedType == &type) return reinterpret_cast<char*>(answerer) + binding.cachedOffset;
    void* pointer = binding.binding.cast(answerer);
    if (!pointer) return nullptr;
    binding.cachedType = &type;
    binding.cachedOffset = reinterpret_cast<char*>(pointer) - reinterpret_cast<char*>(answerer);
    return pointer;
  }

  /// The object's extension of that class, made when it has none; `hint`, when given, gets the place where
  /// the extension was found or made.
  QORBaseUnknown* ExtensionOf(QORBaseUnknown* identity, const QORMetaClass* meta, std::size_t* hint = nullptr) {
    QORObjectData& data = DataOf(identity);
    const auto& extensions = data.extensions;
    for (std::size_t index = 0; index < extensions.size(); ++index)
      if (extensions[index].first == meta) {
        if (hint) *hint = index;
        return extensions[index].second;
      }
    if (!meta->create_) return nullptr;
    QORBaseUnknown* extension = meta->create_();
    extension->identity_ = identity;
    data.extensions.emplace_back(meta, extension);
    if (hint) *hint = data.extensions.size() - 1;
    return extension;
  }

  /// The interface pointer that answers `iid` for `object`, or null; `answerer` gets the identity that
  /// answered, which holds the one reference added.
  [[gnu::always_inline]] static void* FindAnswer(QORBaseUnknown* object, const QORIID& iid, QORBaseUnknown** answerer) {
    QORBaseUnknown* identity = object->identity_;
    void* answer = identity;
    if (!(iid == QORBaseUnknown::IID())) {
      auto& model = Get();
      if (!identity->lateType_) identity->lateType_ = model.NodeOf(identity);
      answer = model.OwnAnswer(static_cast<const QORTypeNode*>(identity->lateType_), identity, iid);
      if (!answer) return identity->data_ ? DelegatedAnswer(identity, iid, answerer) : nullptr;
    }
    ++identity->count_;  // the identity's own count, as AddRef does, without the call
    *answerer = identity;
    return answer;
  }

  /// What the dictionary answers for the identity itself, without its delegates; no reference is added.
  [[gnu::always_inline]] void* OwnAnswer(const QORTypeNode* node, QORBaseUnknown* identity, const QORIID& iid) {
    const Slot* slot = Lookup(node, iid);
    if (!slot) return nullptr;
    const auto answers = [&](const Binding* binding) -> void* {
      if (binding->condition && binding->condition(identity, iid) != 1) return nullptr;
      return Answer(identity, *binding);
    };
    if (const Binding* only = slot->Only()) return answers(only);
    if (const Candidates* several = slot->Several())
      for (const Binding* binding : several->bindings)
        if (void* answer = answers(binding)) return answer;
    return nullptr;
  }

  /// The first answer of the identity's delegates, in order.
  [[gnu::noinline]] static void* DelegatedAnswer(QORBaseUnknown* identity, const QORIID& iid,
                                                 QORBaseUnknown** answerer) {
    for (QORBaseUnknown* delegate : identity->data_->delegates)
      if (void* answer = FindAnswer(delegate, iid, answerer)) return answer;
    return nullptr;
  }

  /// The extensions made on an object so far, in the order they were made.
  static std::vector<QORBaseUnknown*> ListExtensions(QORBaseUnknown* object) {
    std::vector<QORBaseUnknown*> extensions;
    if (const QORObjectData* data = object->identity_->data_)
      for (const auto& [meta, extension] : data->extensions) extensions.push_back(extension);
    return extensions;
  }

  static QORObjectData& DataOf(QORBaseUnknown* object) {
    if (!object->data_) object->data_ = new QORObjectData;
    return *object->data_;
  }

  static void Destroy(QORBaseUnknown* object) {
    // The count stays high while the object goes, so that nothing its parts do can free it twice.
    object->count_ = 1 << 30;
    ReleaseData(object);
    delete object;
  }

  /// Ends the object's weak references and frees its extensions, delegates and attachments.
  static void ReleaseData(QORBaseUnknown* object) {
    if (QORObjectData* data = object->data_) {
      if (data->weak) {
        data->weak->object = nullptr;
        data->weak->Release();
        data->weak = nullptr;
      }
      while (!data->extensions.empty()) {
        QORBaseUnknown* extension = data->extensions.back().second;
        data->extensions.pop_back();
        delete extension;
      }
      for (QORBaseUnknown* delegate : data->delegates) delegate->Release();
      data->delegates.clear();
      while (!data->attachments.empty()) {
        QORBaseUnknown* attachment = data->attachments.back().second;
        data->attachments.pop_back();
        attachment->Release();
      }
      delete data;
      object->data_ = nullptr;
    }
  }

 private:
  void Touch() { ++generation_; }

  /// Finds the node's parent from its name once a generation: every declaration starts a new one, so walks up
  /// the chain between two declarations hash no name.
  void Refresh(const QORTypeNode* node) {
    if (node->parentGeneration == generation_) return;
    auto* mutableNode = const_cast<QORTypeNode*>(node);
    mutableNode->parent = node->parentName.empty() ? nullptr : Intern(std::string_view(node->parentName));
    if (mutableNode->parent == node) mutableNode->parent = nullptr;
    mutableNode->parentGeneration = generation_;
  }

  void Rebuild(const QORTypeNode* constNode) {
    auto* node = const_cast<QORTypeNode*>(constNode);
    // Parents first, iteratively: chains of start-ups may be long.
    std::vector<QORTypeNode*> chain;
    for (QORTypeNode* walk = node; walk;) {
      walk->parent = walk->parentName.empty() ? nullptr : Intern(std::string_view(walk->parentName));
      if (walk->parent == walk) walk->parent = nullptr;
      walk->parentGeneration = generation_;
      chain.push_back(walk);
      if (chain.size() > 10000) break;  // a declared cycle: cut it
      walk = const_cast<QORTypeNode*>(walk->parent);
      if (walk && std::find(chain.begin(), chain.end(), walk) != chain.end()) {
        chain.back()->parent = nullptr;
        break;
      }
    }
    const std::size_t width = interfaceNames_.size();
    for (auto walk = chain.rbegin(); walk != chain.rend(); ++walk) {
      QORTypeNode* current = *walk;
      if (current->generation == generation_ && current->table.size() == width) continue;
      const QORTypeNode* parent = current->parent;
      current->table.assign(width, Slot());
      current->ownCandidates.clear();
      if (parent) std::copy(parent->table.begin(), parent->table.end(), current->table.begin());
      // Own bindings come before inherited ones, in registration order among themselves.
      std::vector<std::pair<std::size_t, std::vector<const Binding*>>> own;
      for (const Binding* binding : current->bindings) {
        const auto index = static_cast<std::size_t>(binding->binding.iid.Index());
        if (index >= width) continue;
        auto entry = std::find_if(own.begin(), own.end(), [index](const auto& e) { return e.first == index; });
        if (entry == own.end()) entry = own.insert(own.end(), {index, {}});
        entry->second.push_back(binding);
      }
      for (auto& [index, bindings] : own) {
        current->table[index].AppendTo(bindings);
        auto candidates = std::make_unique<Candidates>();
        candidates->bindings = std::move(bindings);
        current->table[index] = Slot(*candidates);
        current->ownCandidates.push_back(std::move(candidates));
      }
      current->generation = generation_;
    }
  }

  NameMap<std::int32_t> interfaces_;
  std::deque<std::string> interfaceNames_;
  NameMap<std::unique_ptr<QORTypeNode>> types_;
  NameMap<const QORMetaClass*> classes_;
  std::vector<const QORMetaClass*> classOrder_;
  std::unordered_map<std::intptr_t, const QORMetaClass*> tokens_;
  std::unordered_map<const QORMetaClass*, const char*> extendedTypes_;
  std::unordered_map<std::intptr_t, std::string> tokenComponents_;
  // Each binding on its own lines, where it stays until it is itself withdrawn: types' tables point at them,
  // and withdrawing a component's bindings moves no other.
  std::vector<std::unique_ptr<Binding>> bindings_;
  std::uint64_t generation_ = 1;
  std::intptr_t lastToken_ = 0;
};

// Interfaces.

QORIID QORIID::Intern(const char* name) { return QORObjectModel::Get().Intern(name); }
QORIID QORIID::Find(const char* name) { return QORObjectModel::Get().FindInterface(name); }
const char* QORIID::Name() const { return QORObjectModel::Get().InterfaceName(*this); }

// Types.

const QORLateType* QORLateType::Intern(const char* name) {
  return QORObjectModel::Get().Intern(std::string_view(name));
}
namespace {
/// The types found last, each at a place given by the address of the name it was asked by: callers ask by
/// the same few names, written once in their code, again and again.
std::array<std::atomic<const QORLateType*>, 64> foundTypes{};
}  // namespace

const QORLateType* QORLateType::Find(const char* name) {
  if (!name) return nullptr;
  // A type found at this place is the answer when it bears the name asked: no type is ever taken out of the
  // table, and each name has one.
  auto& found = foundTypes[(reinterpret_cast<std::uintptr_t>(name) >> 4) % foundTypes.size()];
  if (const QORLateType* type = found.load(std::memory_order_relaxed); type && std::strcmp(type->Name(), name) == 0)
    return type;
  const QORLateType* type = QORObjectModel::Get().FindType(std::string_view(name));
  if (type) found.store(type, std::memory_order_relaxed);
  return type;
}
void QORLateType::Declare(const char* name, const char* parent) {
  QORObjectModel::Get().DeclareParent(name, parent, 0);
}
const QORLateType* QORLateType::Parent() const {
  return QORObjectModel::Get().Parent(static_cast<const QORTypeNode*>(this));
}
int QORLateType::IsAKindOf(const QORLateType* other) const {
  if (!other) return 0;
  return QORObjectModel::Get().IsAKindOf(static_cast<const QORTypeNode*>(this), other) ? 1 : 0;
}

QORLateTypeDeclarations::QORLateTypeDeclarations(std::initializer_list<std::pair<const char*, const char*>> table,
                                                 const char* component) {
  auto& model = QORObjectModel::Get();
  token_ = model.NewToken();
  model.NoteComponent(token_, component);
  for (const auto& [name, parent] : table) model.DeclareParent(name, parent, token_);
}
QORLateTypeDeclarations::QORLateTypeDeclarations(const std::vector<std::pair<std::string, std::string>>& table,
                                                 const char* component) {
  auto& model = QORObjectModel::Get();
  token_ = model.NewToken();
  model.NoteComponent(token_, component);
  for (const auto& [name, parent] : table) model.DeclareParent(name.c_str(), parent.c_str(), token_);
}
QORLateTypeDeclarations::~QORLateTypeDeclarations() { QORObjectModel::Get().WithdrawToken(token_); }

// Classes.

const QORMetaClass* QORMetaClass::GetBase() const {
  return QORObjectModel::Get().FindClass(
      baseName_ ? baseName_ : (std::strcmp(className_, "QORBaseUnknown") == 0 ? nullptr : "QORBaseUnknown"));
}
const char* QORMetaClass::GetLateTypeName() const { return lateTypeName_ ? lateTypeName_ : "QORNull"; }
const QORMetaClass* QORMetaClass::Find(const char* className) { return QORObjectModel::Get().FindClass(className); }

QORList<std::string> QORMetaClass::ListOfSupportedClass(const char* interfaceName) {
  QORList<std::string> names;
  const QORIID iid = QORIID::Find(interfaceName);
  if (!iid.IsValid()) return names;
  for (const auto& binding : QORObjectModel::Get().Bindings()) {
    if (!(binding->binding.iid == iid)) continue;
    std::string name = binding->binding.typeName;
    if (!names.Locate(name)) names.Append(name);
  }
  return names;
}

QORRegistration::QORRegistration(QORRegistrationData&& data) {
  token_ = QORObjectModel::Get().Register(std::move(data));
}
QORRegistration::~QORRegistration() { QORObjectModel::Get().Unregister(token_); }

HRESULT QORInstantiateComponent(const char* className, const QORIID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!className || QORObjectModel::Get().FindClass(className))
    return QORObjectModel::Get().Instantiate(className, iid, out);
  // A name that no class bears may be a late type whose creation extension makes its components.
  QORHandle<QORBaseUnknown> component;
  if (FAILED(QORCreateFromLateType(className, component)) || !component) return E_FAIL;
  return component->QueryInterface(iid, out);
}

QORDictionaryCounts QORGetDictionaryCounts(const char* component) {
  auto& model = QORObjectModel::Get();
  auto matches = [component](const QORMetaClass* meta) {
    return !component || (meta->GetComponent() && std::strcmp(meta->GetComponent(), component) == 0);
  };
  QORDictionaryCounts counts;
  for (const QORMetaClass* meta : model.Classes()) counts.classes += matches(meta) ? 1 : 0;
  for (const auto& binding : model.Bindings()) counts.bindings += matches(binding->binding.answerer) ? 1 : 0;
  counts.lateTypes = model.DeclaredTypes(component);
  return counts;
}

std::vector<const QORMetaClass*> QORListClasses(const char* component) {
  std::vector<const QORMetaClass*> classes;
  for (const QORMetaClass* meta : QORObjectModel::Get().Classes())
    if (!component || (meta->GetComponent() && std::strcmp(meta->GetComponent(), component) == 0))
      classes.push_back(meta);
  return classes;
}

// Objects.

static constinit QORMetaClass qorMetaClassOfQORBaseUnknown{"QORBaseUnknown"};
const QORMetaClass* QORBaseUnknown::MetaObject() { return &qorMetaClassOfQORBaseUnknown; }
static QORRegistration qorRegistrationOfQORBaseUnknown =
    QORRegistrar<QORBaseUnknown>(qorMetaClassOfQORBaseUnknown).Component("QORHost");

QORBaseUnknown::QORBaseUnknown() : identity_(this) {}
QORBaseUnknown::QORBaseUnknown(const QORBaseUnknown& other) : identity_(this), lateType_(other.lateType_) {}
QORBaseUnknown::~QORBaseUnknown() {
  // What the object's own destructor attached, or asked to be made, while the object went.
  while (data_) QORObjectModel::ReleaseData(this);
}

void QORBaseUnknown::Destroy() { QORObjectModel::Destroy(this); }

HRESULT QORBaseUnknown::QueryInterface(const QORIID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!iid.IsValid()) return E_NOINTERFACE;
  QORBaseUnknown* answerer = nullptr;
  *out = QORObjectModel::FindAnswer(this, iid, &answerer);
  return *out ? S_OK : E_NOINTERFACE;
}

HRESULT QORBaseUnknown::QueryInterface(const char* interfaceName, void** out) {
  return QueryInterface(QORIID::Find(interfaceName), out);
}

namespace {

/// Whether the object's class is `wanted` or derives from it.
bool IsOfClass(const QORBaseUnknown* object, const QORMetaClass* wanted) {
  for (const QORMetaClass* meta = object->GetMetaObject(); meta; meta = meta->GetBase())
    if (meta == wanted) return true;
  return false;
}

/// The object, or the first of its delegates, that is of the class; null when none is.
QORBaseUnknown* OfClass(QORBaseUnknown* object, const QORMetaClass* wanted) {
  QORBaseUnknown* identity = object->GetImpl(0);
  if (IsOfClass(identity, wanted)) return identity;
  for (int index = 1; index <= identity->GetDelegateCount(); ++index)
    if (QORBaseUnknown* delegate = identity->GetDelegate(index); IsOfClass(delegate, wanted)) return delegate;
  return nullptr;
}

}  // namespace

QORBaseUnknown_var QORQueryAnswerer(QORBaseUnknown* object, const QORIID& iid) {
  QORBaseUnknown* answerer = nullptr;
  if (!object || !iid.IsValid() || !QORObjectModel::FindAnswer(object, iid, &answerer)) return {};
  return QORBaseUnknown_var::Adopt(answerer);
}

QORBaseUnknown_var QORQueryAnswerer(QORBaseUnknown* object, const char* interfaceName) {
  if (!object || !interfaceName) return {};
  if (QORBaseUnknown_var answerer = QORQueryAnswerer(object, QORIID::Find(interfaceName))) return answerer;
  // A class that answers no interface of its own (a cell, a body) is asked for by its class name.
  const QORMetaClass* wanted = QORMetaClass::Find(interfaceName);
  return wanted ? QORBaseUnknown_var(OfClass(object, wanted)) : QORBaseUnknown_var();
}

QORBaseUnknown* QORBaseUnknown::GetImpl(int level) { return level == 0 ? identity_ : this; }
int QORBaseUnknown::IsNull() { return 0; }
int QORBaseUnknown::IsEqual(QORBaseUnknown* other) { return other && other->identity_ == identity_ ? 1 : 0; }
const QORMetaClass* QORBaseUnknown::GetMetaObject() const { return MetaObject(); }

const QORLateType* QORBaseUnknown::GetLateType() const {
  QORBaseUnknown* identity = identity_;
  if (!identity->lateType_) identity->lateType_ = QORObjectModel::Get().NodeOf(identity);
  return identity->lateType_;
}
const char* QORBaseUnknown::IsA() const { return GetLateType()->Name(); }
int QORBaseUnknown::IsAKindOf(const char* typeName) const {
  const QORLateType* type = QORLateType::Find(typeName);
  return type ? GetLateType()->IsAKindOf(type) : 0;
}
void QORBaseUnknown::SetLateType(const QORLateType* type) { identity_->lateType_ = type; }

int QORBaseUnknown::AddDelegatedInterface(QORBaseUnknown* delegate) {
  if (!delegate || delegate->identity_ == identity_) return 1;
  auto& delegates = QORObjectModel::DataOf(identity_).delegates;
  for (QORBaseUnknown* present : delegates)
    if (present->identity_ == delegate->identity_) return 1;
  delegate->AddRef();
  delegates.push_back(delegate);
  return 0;
}

int QORBaseUnknown::RemoveDelegatedInterface(QORBaseUnknown* delegate, int) {
  if (!delegate || !identity_->data_) return 1;
  auto& delegates = identity_->data_->delegates;
  for (auto walk = delegates.begin(); walk != delegates.end(); ++walk) {
    if ((*walk)->identity_ != delegate->identity_) continue;
    QORBaseUnknown* removed = *walk;
    delegates.erase(walk);
    removed->Release();
    return 0;
  }
  return 1;
}

QORList<QORBaseUnknown_var> QORBaseUnknown::ListDelegatedInterface() {
  QORList<QORBaseUnknown_var> list;
  if (identity_->data_)
    for (QORBaseUnknown* delegate : identity_->data_->delegates) list.Append(QORBaseUnknown_var(delegate));
  return list;
}

int QORBaseUnknown::GetDelegateCount() const {
  return identity_->data_ ? static_cast<int>(identity_->data_->delegates.size()) : 0;
}
QORBaseUnknown* QORBaseUnknown::GetDelegate(int index) const {
  if (index < 1 || index > GetDelegateCount()) return nullptr;
  return identity_->data_->delegates[static_cast<size_t>(index - 1)];
}

QORWeakControl* QORGetWeakControl(QORBaseUnknown* object) {
  QORBaseUnknown* identity = object->Identity();
  QORObjectData& data = QORObjectModel::DataOf(identity);
  if (!data.weak) {
    data.weak = new QORWeakControl;
    data.weak->object = identity;
    data.weak->count = 1;  // the object's own
  }
  return data.weak;
}

HRESULT QORComponentStateHandler::ChangeComponentState(int, int, QORBaseUnknown*) { return S_OK; }

HRESULT QORChangeComponentState(QORBaseUnknown* object, int fromState, int toState, QORBaseUnknown* context) {
  if (!object) return E_POINTER;
  QORBaseUnknown_var kept(object->Identity());
  // A handler may make further extensions while it lets go: only those made before the change are told.
  HRESULT result = S_OK;
  for (QORBaseUnknown* extension : QORObjectModel::ListExtensions(kept.Get()))
    if (auto* handler = dynamic_cast<QORComponentStateHandler*>(extension)) {
      const HRESULT status = handler->ChangeComponentState(fromState, toState, context);
      if (FAILED(status) && SUCCEEDED(result)) result = status;
    }
  return result;
}

QORWeakRef<QORBaseUnknown> QORBaseUnknown::GetComponentWeakRef() { return QORWeakRef<QORBaseUnknown>(this); }

QORBaseUnknown* QORBaseUnknown::GetAttachment(const void* key) const {
  if (!identity_->data_) return nullptr;
  for (const auto& [attachedKey, value] : identity_->data_->attachments)
    if (attachedKey == key) return value;
  return nullptr;
}

void QORBaseUnknown::SetAttachment(const void* key, QORBaseUnknown* value) {
  auto& attachments = QORObjectModel::DataOf(identity_).attachments;
  if (value) value->AddRef();
  for (auto walk = attachments.begin(); walk != attachments.end(); ++walk) {
    if (walk->first != key) continue;
    QORBaseUnknown* old = walk->second;
    if (value)
      walk->second = value;
    else
      attachments.erase(walk);
    old->Release();
    return;
  }
  if (value) attachments.emplace_back(key, value);
}
