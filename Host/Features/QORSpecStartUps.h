#pragma once
// Start-ups: the types of features, kept in a feature container, made from declared catalogs.
//
// A catalog is one table: for each start-up its name, catalog, type, super type and declared attributes.
// Declaring it declares the late types (each under its super type, or under "QORSpecObject"), so that the
// extensions and bindings of a type reach the features of every type below it.
//
//   QOR_DECLARE_STARTUPS(MechanicalStartUps,
//     {"MechanicalFeature", "MechanicalFeature", "MechanicalFeature", "", {}},
//     {"MechanicalTool", "MechanicalTool", "MechanicalTool", "MechanicalSet",
//       {{"_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral},
//        {"ResultOUT", QORAttr::Specobject, 0, QORAttr::Out}}});

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Runtime/QORMetaClass.h"

/// One declared attribute: name, kind, item kind (for a list), quality.
struct QORAttrDeclaration {
  const char* name = "";
  int kind = 0;
  int listKind = 0;
  int quality = 0;
};

/// One start-up of a catalog. An empty catalog or type stands for the start-up's name.
struct QORStartUpDeclaration {
  const char* name = "";
  const char* catalog = "";
  const char* type = "";
  const char* superType = "";
  std::initializer_list<QORAttrDeclaration> attributes;
};

/// A start-up as the registry keeps it.
struct QORStartUpDefinition {
  std::string name;
  std::string catalog;
  std::string type;
  std::string superType;
  std::vector<QORAttrDeclaration> attributes;
  std::vector<std::string> attributeNames;  // owns the names of `attributes`
};

/// A declared table of start-ups; withdrawn when its library unloads.
class QORStartUpCatalog {
 public:
  /// Declares the start-ups and their late types, withdrawn with the library of `component`.
  QORStartUpCatalog(std::initializer_list<QORStartUpDeclaration> table, const char* component = QOR_COMPONENT_NAME);
  ~QORStartUpCatalog();
  QORStartUpCatalog(const QORStartUpCatalog&) = delete;
  QORStartUpCatalog& operator=(const QORStartUpCatalog&) = delete;

  /// The declared start-up of this name (and catalog, when given), or null.
  static const QORStartUpDefinition* Find(const char* name, const char* catalog);
  /// The latest declared start-up of this type, or null.
  static const QORStartUpDefinition* FindOfType(const char* type);

 private:
  std::vector<std::unique_ptr<QORStartUpDefinition>> rows_;
  std::unique_ptr<QORLateTypeDeclarations> types_;
};

#define QOR_DECLARE_STARTUPS(Tag, ...) \
  static const ::QORStartUpCatalog QOR_CONCAT(qorStartUps, Tag) { __VA_ARGS__ }

/// The start-up of a container by name: `type` and `name` are both tried as start-up names, the other one
/// then as catalog. It must answer the interface of that name. Empty when none.
QORISpecObject_var FindStartUp(const char* interfaceName, const char* type, const char* name,
                               const QORIContainer_var& container);
/// Makes a start-up in a container (see QORFeatCont::CreateStartUp); empty when the container is no
/// feature container or a start-up of that name exists already.
QORISpecObject_var CreateStartUp(const char* name, const char* type, const char* interfaceName,
                                 const QORIContainer_var& container, const char* superType,
                                 const QORISpecObject_var& superStartUp);
