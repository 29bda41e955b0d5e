// The knowledge types of wireframe and surface geometry.

#include "Host/Knowledge/QORWFSKBwareFunctions.h"

#include <string>

#include "Host/Knowledge/QORITypeDictionary.h"
#include "Host/Runtime/QORMetaClass.h"

// The library object itself has no late type of its own: its name is the one the factory is found by.
QOR_REGISTER(QORWFSKBwareFunctions).Kind(1).LateType("QORNull").Base("QORBaseUnknown").Answers<QORIAddTypeLibrary>();
QOR_REGISTER(QORWFSKBwareFunctionsFactory)
    .Kind(3)
    .Declares(QORWFSKBwareFunctions::kLibrary, "")
    .Extends(QORWFSKBwareFunctions::kLibrary)
    .Answers<QORICreateInstance>();

namespace {

/// One type of the package, under its super type: a platform root or a type declared before it.
struct GeometricType {
  const char* name;
  const char* super;
  const char* label;
};

// Lines and circles are curves, planes are surfaces; the others are shown things of their own.
constexpr GeometricType kTypes[] = {
    {"Point", "Visualizable", "Point"},      {"Curve", "Visualizable", "Curve"},     {"Line", "Curve", "Line"},
    {"Circle", "Curve", "Circle"},           {"Surface", "Visualizable", "Surface"}, {"Plane", "Surface", "Plane"},
    {"VolumeGeo", "Visualizable", "Volume"},
};

}  // namespace

void QORWFSKBwareFunctions::Add() {
  const auto dictionary = QORGlobalFunctions::GetTypeDictionary();
  if (!dictionary || dictionary->DeclarePackage(QORUnicodeString(kPackage), QORListValQORUnicodeString()) != 0) return;
  for (const GeometricType& declared : kTypes) {
    QORIType_var super, type;
    if (std::string(declared.super) == "Visualizable") {
      dictionary->FindType(QORUnicodeString(declared.super), super);
    } else {
      dictionary->FindTypeInPackage(QORUnicodeString(declared.super), QORUnicodeString(kPackage), super, 0);
    }
    dictionary->CreateType(QORUnicodeString(declared.name), QORUnicodeString(declared.label), super, type, nullptr,
                           nullptr);
    if (type) dictionary->AddTypeToPackage(type, QORUnicodeString(kPackage), 1);
  }
}

HRESULT QORWFSKBwareFunctionsFactory::CreateInstance(QORHandle<QORBaseUnknown>& object) {
  object = QORMake<QORWFSKBwareFunctions>();
  return S_OK;
}
