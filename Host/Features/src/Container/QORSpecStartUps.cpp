// Declared start-up catalogs and the start-up look-up of containers.

#include "Host/Features/QORSpecStartUps.h"

#include <algorithm>
#include <cstring>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/src/QORSpecInternal.h"

namespace {
std::vector<QORStartUpDefinition*>& Registry() {
  // Never destroyed: catalogs of several libraries withdraw from it in any order.
  static auto* registry = new std::vector<QORStartUpDefinition*>;
  return *registry;
}

std::string Or(const char* text, const char* fallback) { return text && *text ? text : fallback; }
}  // namespace

QORStartUpCatalog::QORStartUpCatalog(std::initializer_list<QORStartUpDeclaration> table, const char* component) {
  std::vector<std::pair<std::string, std::string>> types;
  for (const QORStartUpDeclaration& row : table) {
    auto* definition = rows_.emplace_back(std::make_unique<QORStartUpDefinition>()).get();
    definition->name = Or(row.name, "");
    definition->catalog = Or(row.catalog, row.name);
    definition->type = Or(row.type, row.name);
    definition->superType = Or(row.superType, "");
    definition->attributeNames.reserve(row.attributes.size());
    for (const QORAttrDeclaration& attribute : row.attributes)
      definition->attributeNames.push_back(Or(attribute.name, ""));
    for (std::size_t index = 0; index < row.attributes.size(); ++index) {
      QORAttrDeclaration copy = row.attributes.begin()[index];
      copy.name = definition->attributeNames[index].c_str();
      definition->attributes.push_back(copy);
    }
    // The type goes under its super type; the chain ends at the feature class.
    const std::string parent = definition->superType.empty() || definition->superType == definition->type
                                   ? std::string("QORSpecObject")
                                   : definition->superType;
    if (definition->type != "QORSpecObject") types.emplace_back(definition->type, parent);
    Registry().push_back(definition);
  }
  types_ = std::make_unique<QORLateTypeDeclarations>(types, component);
}

QORStartUpCatalog::~QORStartUpCatalog() {
  for (const auto& definition : rows_) std::erase(Registry(), definition.get());
}

const QORStartUpDefinition* QORStartUpCatalog::Find(const char* name, const char* catalog) {
  if (!name) return nullptr;
  const bool anyCatalog = !catalog || !*catalog;
  // The latest declaration of a name hides the earlier ones, as a late type's latest parent does.
  for (auto row = Registry().rbegin(); row != Registry().rend(); ++row)
    if ((*row)->name == name && (anyCatalog || (*row)->catalog == catalog)) return *row;
  return nullptr;
}

const QORStartUpDefinition* QORStartUpCatalog::FindOfType(const char* type) {
  if (!type) return nullptr;
  for (auto row = Registry().rbegin(); row != Registry().rend(); ++row)
    if ((*row)->type == type) return *row;
  return nullptr;
}

QORISpecObject_var FindStartUp(const char* interfaceName, const char* type, const char* name,
                               const QORIContainer_var& container) {
  auto* features = container ? dynamic_cast<QORFeatCont*>(container->Identity()) : nullptr;
  if (!features || features->GetLoadState() == 0) return {};
  QORSpecObject_var found;
  const bool hasType = type && *type;
  const bool hasName = name && *name;
  if (hasType) found = features->FindStartUp(type, hasName ? name : nullptr);
  if (!found && hasName) found = features->FindStartUp(name, hasType ? type : nullptr);
  if (!found && hasType) found = features->FindStartUp(type, nullptr);
  if (!found && hasName) found = features->FindStartUp(name, nullptr);
  if (!found || !QORSpecInternal::Answers(found.Get(), interfaceName)) return {};
  return As<QORISpecObject>(found);
}

QORISpecObject_var CreateStartUp(const char* name, const char* type, const char* interfaceName,
                                 const QORIContainer_var& container, const char* superType,
                                 const QORISpecObject_var& superStartUp) {
  auto* features = container ? dynamic_cast<QORFeatCont*>(container->Identity()) : nullptr;
  if (!features || features->GetLoadState() == 0) return {};
  auto* super = superStartUp ? dynamic_cast<QORSpecObject*>(superStartUp->Identity()) : nullptr;
  QORSpecObject_var made = features->CreateStartUp(name, nullptr, type, superType, super);
  if (!made || !QORSpecInternal::Answers(made.Get(), interfaceName)) return {};
  return As<QORISpecObject>(made);
}
