// The type dictionary of the process, its types, and the loading of knowledge libraries.

#include <algorithm>
#include <map>
#include <memory>

#include "Host/Knowledge/QORIAddLibrary.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Knowledge/QORITypeDictionary.h"
#include "Host/Runtime/QORICreateInstance.h"
#include "Host/Runtime/QORMetaClass.h"

namespace {

/// One type of the dictionary.
class QORKnqTypeImpl : public QORIType {
  QOR_CLASS(QORKnqTypeImpl);

 public:
  QORKnqTypeImpl(std::string name, QORUnicodeString label, QORIType_var super, const QORKnqType* valueType,
                 QORListOfAttributeInfos attributes, QORKnqInstanceCreation creation)
      : name_(std::move(name)),
        label_(std::move(label)),
        super_(std::move(super)),
        valueType_(valueType),
        attributes_(std::move(attributes)),
        creation_(creation) {}

  const std::string& Name() override { return name_; }
  QORUnicodeString Label() override { return label_; }
  QORIType_var Super() override { return super_; }
  int IsaKindOf(const QORIType_var& other) override {
    if (!other) return 0;
    for (QORIType_var type(this); type; type = type->Super())
      if (type == other) return 1;
    return 0;
  }
  const QORKnqType* ValueType() override { return valueType_; }
  const std::string& Package() override { return package_; }
  void SetPackage(const std::string& package) { package_ = package; }
  const QORListOfAttributeInfos& Attributes() override { return attributes_; }
  const QORAttributeInfos* FindAttribute(const std::string& name) override {
    for (const QORAttributeInfos& attribute : attributes_)
      if (attribute.name == name) return &attribute;
    return super_ ? super_->FindAttribute(name) : nullptr;
  }
  HRESULT CreateInstance(const QORBaseUnknown_var& object, const QORUnicodeString& name,
                         QORIInstance_var& instance) override {
    if (!creation_) return E_NOTIMPL;
    return creation_(object, name, instance);
  }

 private:
  std::string name_;
  QORUnicodeString label_;
  QORIType_var super_;
  const QORKnqType* valueType_;
  QORListOfAttributeInfos attributes_;
  QORKnqInstanceCreation creation_;
  std::string package_;
};

struct QORKnqPackage {
  std::vector<std::string> prerequisites;
  std::map<std::string, QORIType_var> types;
  std::vector<QORKnqSignature_var> functions;
};

class QORKnqTypeDictionary : public QORITypeDictionary {
  QOR_CLASS(QORKnqTypeDictionary);

 public:
  QORKnqTypeDictionary() {
    // The roots that every library builds on.
    for (const char* root : {"Feature", "Visualizable"})
      roots_[root] = QORMake<QORKnqTypeImpl>(root, QORUnicodeString(root), QORIType_var(), nullptr,
                                             QORListOfAttributeInfos(), nullptr);
    // The events that libraries raise go to the platform's own package.
    packages_["QORPackageEvents"];
  }

  HRESULT FindType(const QORUnicodeString& name, QORIType_var& type) override {
    const std::string key = name.ConvertToChar();
    type = Root(key);
    for (auto package = packages_.begin(); !type && package != packages_.end(); ++package)
      type = InPackage(package->second, key);
    return type ? S_OK : E_FAIL;
  }

  HRESULT FindTypeInPackage(const QORUnicodeString& name, const QORUnicodeString& package, QORIType_var& type,
                            int withPrerequisites) override {
    type = InPackageNamed(package.ConvertToChar(), name.ConvertToChar(), withPrerequisites != 0, 0);
    return type ? S_OK : E_FAIL;
  }

  std::int32_t DeclarePackage(const QORUnicodeString& package,
                              const QORListValQORUnicodeString& prerequisites) override {
    const std::string key = package.ConvertToChar();
    if (packages_.count(key)) return 1;
    QORKnqPackage& declared = packages_[key];
    for (const QORUnicodeString& prerequisite : prerequisites)
      declared.prerequisites.push_back(prerequisite.ConvertToChar());
    return 0;
  }

  HRESULT CreateType(const QORUnicodeString& name, const QORUnicodeString& label, const QORIType_var& super,
                     QORIType_var& type, const QORListOfAttributeInfos* attributes,
                     QORKnqInstanceCreation creation) override {
    const std::string key = name.ConvertToChar();
    if (key.empty()) return E_INVALIDARG;
    if (const auto found = created_.find(key); found != created_.end()) {
      type = found->second;
      return S_FALSE;
    }
    type = QORMake<QORKnqTypeImpl>(key, label, super, nullptr, attributes ? *attributes : QORListOfAttributeInfos(),
                                   creation);
    created_[key] = type;
    return S_OK;
  }

  HRESULT AddTypeToPackage(const QORIType_var& type, const QORUnicodeString& package, int) override {
    const auto declared = packages_.find(package.ConvertToChar());
    if (!type || declared == packages_.end()) return E_FAIL;
    declared->second.types[type->Name()] = type;
    if (auto* impl = dynamic_cast<QORKnqTypeImpl*>(type.Get()); impl && impl->Package().empty())
      impl->SetPackage(declared->first);
    return S_OK;
  }

  HRESULT AddFunctionToPackage(const QORKnqSignature_var& function, const QORUnicodeString& package) override {
    const auto declared = packages_.find(package.ConvertToChar());
    if (!function || declared == packages_.end()) return E_FAIL;
    // A package names each function once, as it does each type: a library declared again replaces them.
    auto& functions = declared->second.functions;
    const auto same = std::find_if(functions.begin(), functions.end(),
                                   [&](const QORKnqSignature_var& known) { return known->Name() == function->Name(); });
    if (same != functions.end())
      *same = function;
    else
      functions.push_back(function);
    return S_OK;
  }

  HRESULT FindFunction(const QORUnicodeString& name, QORKnqSignature_var& function) override {
    const std::string key = name.ConvertToChar();
    function = QORKnqSignature_var();
    for (const auto& [packageName, package] : packages_)
      for (const QORKnqSignature_var& candidate : package.functions)
        if (candidate->Name() == key) function = candidate;
    return function ? S_OK : E_FAIL;
  }

  QORListValQORUnicodeString ListFunctions(const QORUnicodeString& package) override {
    QORListValQORUnicodeString names;
    const auto declared = packages_.find(package.ConvertToChar());
    if (declared == packages_.end()) return names;
    for (const QORKnqSignature_var& function : declared->second.functions)
      names.Append(QORUnicodeString(function->Name().c_str()));
    return names;
  }

 private:
  /// A root, or the dictionary's type of a value type of parameters, made on first demand.
  QORIType_var Root(const std::string& name) {
    if (const auto found = roots_.find(name); found != roots_.end()) return found->second;
    const QORKnqType* valueType = QORParmDictionary::FindType(name.c_str());
    if (!valueType) return {};
    QORIType_var& type = roots_[name];
    type = QORMake<QORKnqTypeImpl>(name, QORUnicodeString(name.c_str()), QORIType_var(), valueType,
                                   QORListOfAttributeInfos(), nullptr);
    return type;
  }

  static QORIType_var InPackage(const QORKnqPackage& package, const std::string& name) {
    const auto found = package.types.find(name);
    return found != package.types.end() ? found->second : QORIType_var();
  }

  QORIType_var InPackageNamed(const std::string& packageName, const std::string& name, bool withPrerequisites,
                              int depth) {
    const auto package = packages_.find(packageName);
    // Packages that require each other in a ring are searched once round.
    if (package == packages_.end() || depth > static_cast<int>(packages_.size())) return {};
    QORIType_var type = InPackage(package->second, name);
    if (!withPrerequisites) return type;
    for (const std::string& prerequisite : package->second.prerequisites)
      if (!type) type = InPackageNamed(prerequisite, name, true, depth + 1);
    return type;
  }

  std::map<std::string, QORIType_var> roots_;
  std::map<std::string, QORIType_var> created_;
  std::map<std::string, QORKnqPackage> packages_;
};

}  // namespace

QOR_REGISTER(QORKnqTypeImpl).Answers<QORIKnqType, QORIType>();
QOR_REGISTER(QORKnqTypeDictionary).Answers<QORITypeDictionary>();

QORITypeDictionary_var QORGlobalFunctions::GetTypeDictionary() {
  static const QORITypeDictionary_var dictionary = As<QORITypeDictionary>(QORMake<QORKnqTypeDictionary>());
  return dictionary;
}

HRESULT QORParmDictionary::LoadLibraryW(const char* name) {
  QORBaseUnknown_var library;
  if (!name || FAILED(QORCreateFromLateType(name, library)) || !library) return E_FAIL;
  HRESULT result = E_FAIL;
  if (const auto types = As<QORIAddTypeLibrary>(library)) {
    types->Add();
    result = S_OK;
  }
  if (const auto functions = As<QORIAddLibrary>(library)) {
    functions->Add();
    result = S_OK;
  }
  return result;
}

QORIKnqParmFactory_var QORParmDictionary::GetVolatileFactory() {
  static const QORIKnqParmFactory_var factory = As<QORIKnqParmFactory>(QORMake<QORKnqVolatileFactory>());
  return factory;
}

QORKnqArg QORParmDictionary::CreateArg(const std::string& name, const QORIType_var& type, int mode) {
  return QORKnqArg{name, type, mode};
}

QORKnqSignature_var QORParmDictionary::CreateFunction(const std::string& name, const QORIType_var& returnType,
                                                      QORKnqEvaluator evaluator, QORKnqCheckFunction check, int mode) {
  if (name.empty()) return {};
  return QORMake<QORKnqSignature>(name, returnType, evaluator, check, mode, false);
}

QORKnqSignature_var QORParmDictionary::CreateEventW(const std::string& name) {
  if (name.empty()) return {};
  return QORMake<QORKnqSignature>(name, QORIType_var(), nullptr, nullptr, 1, true);
}
