// The modeler's knowledge type package.

#include "Kivaform/KnowledgeIntegration/QORZvAddTypeLibrary.h"

#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Runtime/QORMsgCatalog.h"

// Declares the modeler's types to the knowledge dictionary in three packages: features,
// topological cells and hidden measure types. Features come from a table whose rows carry the
// super type, label, attribute list and creation function, and they pass through the same helper
// as the cells and hidden types. Order matters throughout, because a super type is mostly found by
// name and must already be declared. Without a dictionary nothing is declared.
QOR_REGISTER(QORZvAddTypeLibrary)
    .Kind(1)
    .LateType("QORNull")
    .Base("QORBaseUnknown")
    .Component("Kivaform")
    .Answers<QORIAddTypeLibrary>();

namespace {

constexpr const char* kAccessLateType = "QORZvAttributeAccessMFExt";
constexpr const char* kPackage = "Kivaform";
constexpr const char* kLabels = "QORPackageKivaform";

QORUnicodeString Label(const char* catalog, const char* key, const char* defaultText) {
  return QORMsgCatalog::BuildMessage(catalog, key, nullptr, 0, QORUnicodeString(defaultText));
}

// Builds the description of one boolean attribute. The name doubles as the message key of its
// label, and the access late type names the class that reads and writes the value.
QORAttributeInfos BooleanAttribute(const char* name, unsigned char editable) {
  QORAttributeInfos attribute;
  attribute.type = QORParmDictionary::Boolean();
  attribute.name = name;
  attribute.label = Label("QORZvAttribute", name, "");
  attribute.editable = editable;
  attribute.second = 1;
  attribute.third = 1;
  attribute.accessLateType = kAccessLateType;
  return attribute;
}

/// The attribute lists a type of the package may carry.
struct AttributeLists {
  QORListOfAttributeInfos full;
  QORListOfAttributeInfos error;
  QORListOfAttributeInfos empty;

  // Only "Activity" is editable, which matches the attribute access class: it refuses to set the
  // other four. The list named empty is left as constructed.
  AttributeLists() {
    full = {BooleanAttribute("Activity", 1), BooleanAttribute("Error", 0), BooleanAttribute("IsRoot", 0),
            BooleanAttribute("IsLeaf", 0), BooleanAttribute("IsDatum", 0)};
    error = {BooleanAttribute("Error", 0)};
  }
};

/// One type of the package "Kivaform", as the table of the package gives it.
struct FeatureType {
  const char* name;
  const char* super;
  const char* catalog;
  const char* key;
  const char* defaultLabel;
  // A pointer to member lets a row name its list without an object at hand; it is resolved against
  // the single AttributeLists when the row is declared. Null means that no list is passed at all,
  // which differs from passing the empty one.
  const QORListOfAttributeInfos AttributeLists::*attributes;
  QORKnqInstanceCreation creation;
};

/// Creates the type and adds it to the package; the type made, or null.
QORIType_var Declare(QORITypeDictionary& dictionary, const char* package, const char* name,
                     const QORUnicodeString& label, const QORIType_var& super,
                     const QORListOfAttributeInfos* attributes = nullptr, QORKnqInstanceCreation creation = nullptr) {
  QORIType_var type;
  // Success is judged by the handle and not by the returned code, so a type that was not made is
  // never added to a package.
  dictionary.CreateType(QORUnicodeString(name), label, super, type, attributes, creation);
  if (type) dictionary.AddTypeToPackage(type, QORUnicodeString(package), 1);
  return type;
}

}  // namespace

void QORZvAddTypeLibrary::Add() {
  const auto dictionary = QORGlobalFunctions::GetTypeDictionary();
  if (!dictionary) return;
  // The feature types go first because the hidden type "Body" takes "GeometricFeature" as its
  // super type.
  DeclareFeatureTypes(*dictionary);
  DeclareTopologyTypes(*dictionary);
  DeclareHiddenTypes(*dictionary);
}

void QORZvAddTypeLibrary::DeclareFeatureTypes(QORITypeDictionary& dictionary) {
  const QORIType_var visualizable = TypeNamed(dictionary, "Visualizable");
  const QORIType_var feature = TypeNamed(dictionary, "Feature");
  dictionary.DeclarePackage(QORUnicodeString(kPackage), QORListValQORUnicodeString());

  // The setting changes only the message key and default label of "OpenBodyFeature". The type name
  // stays the same, so lookups by name work under either setting.
  const bool renamed = QORZvrLevelManagerCommon::GEOMETRICAL_SET_RENAME() != 0;
  // Static storage keeps the list addresses given to the dictionary valid after this function
  // returns. The lists, with their labels, are built once, on the first call.
  static const AttributeLists lists;
  // A row must follow the row of its super type. "MechanicalFeature", for example, finds
  // "GeometricFeature" by name, which works because that type was declared one turn of the loop
  // earlier.
  const FeatureType types[] = {
      {"GeometricFeature", "Visualizable", kLabels, "GeometricFeature.Comment", "GeometricFeature",
       &AttributeLists::full, nullptr},
      {"MechanicalFeature", "GeometricFeature", kLabels, "MechanicalFeature.Comment", "Prismo Feature", nullptr,
       nullptr},
      {"SkinFeature", "GeometricFeature", kLabels, "SkinFeature.Comment", "Wireframe and Surface Feature", nullptr,
       nullptr},
      {"AxisSystem", "GeometricFeature", "AxisSystemNLS", "AxisSystem", "Axis System", &AttributeLists::empty,
       &CreateAxisSystem},
      {"BodyFeature", "Visualizable", kLabels, "BodyFeature.Comment", "Body", &AttributeLists::error, &CreateBody},
      {"OpenBodyFeature", "Visualizable", kLabels, renamed ? "GeometricalSet.Comment" : "OpenBodyFeature.Comment",
       renamed ? "Geometrical Set" : "OpenBody", &AttributeLists::error, &CreateGeometricalSet},
      {"ZVOrderedGeometricalSet", "Visualizable", kLabels, "OrderedGeometricalSet.Comment", "Ordered Geometrical Set",
       &AttributeLists::error, &CreateOrderedGeometricalSet},
      {"PartFeature", "Feature", kLabels, "PartFeature.Comment", "Part", &AttributeLists::full, nullptr},
      {"Templacopy", "Feature", kLabels, "Templacopy.Comment", "Templacopy", nullptr, nullptr},
      {"UserFeature", "GeometricFeature", kLabels, "UserFeature.Comment", "Userfeature", nullptr, nullptr},
  };
  for (const FeatureType& type : types) {
    // The two platform types were looked up first; the others are those of this package, declared above.
    QORIType_var super = std::string(type.super) == "Visualizable" ? visualizable
                         : std::string(type.super) == "Feature"    ? feature
                                                                   : TypeNamed(dictionary, type.super);
    // The member pointer is tested before it is applied, so "Templacopy" passes null, while
    // "AxisSystem" passes the address of a list without entries.
    Declare(dictionary, kPackage, type.name, Label(type.catalog, type.key, type.defaultLabel), super,
            type.attributes ? &(lists.*type.attributes) : nullptr, type.creation);
  }
}

void QORZvAddTypeLibrary::DeclareTopologyTypes(QORITypeDictionary& dictionary) {
  // A package declared before keeps the cell types it has.
  if (dictionary.DeclarePackage(QORUnicodeString("Topology"), QORListValQORUnicodeString()) != 0) return;
  // The common super type of the four cell types below, so it has to be made before the loop. It
  // is itself a "Visualizable" and carries neither attributes nor a creation function.
  const QORIType_var cell =
      Declare(dictionary, "Topology", "QORCell", QORUnicodeString("QORCell"), TypeNamed(dictionary, "Visualizable"));
  for (const char* name : {"QORVertex", "QOREdge", "QORFace", "QORVolume"})
    Declare(dictionary, "Topology", name, QORUnicodeString(name), cell);
}

void QORZvAddTypeLibrary::DeclareHiddenTypes(QORITypeDictionary& dictionary) {
  dictionary.DeclarePackage(QORUnicodeString("KivaformHide"), QORListValQORUnicodeString());
  // The handle is kept so that "Solid" can be hung directly under this "Body", giving the chain
  // "Solid", "Body", "GeometricFeature" without another lookup.
  const QORIType_var body = Declare(dictionary, "KivaformHide", "Body", Label("QORLifMeasures", "Body", ""),
                                    TypeNamed(dictionary, "GeometricFeature"));
  Declare(dictionary, "KivaformHide", "Solid", Label("QORLifMeasures", "Solid", ""), body);
}
