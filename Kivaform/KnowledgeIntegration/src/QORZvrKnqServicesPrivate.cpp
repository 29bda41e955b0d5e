// The knowledge type of geometric objects.

#include "Kivaform/KnowledgeIntegration/QORZvrKnqServicesPrivate.h"

#include <cstring>

#include "Host/Features/QORISpecObject.h"
#include "Host/Knowledge/QORIInstance.h"
#include "Host/Knowledge/QORITypeDictionary.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

namespace {

/// Wireframe types that name their knowledge type directly.
constexpr struct {
  // Compared with the feature's whole type name, so a type that merely starts the same way does
  // not match.
  const char* typeName;
  const char* knowledgeType;
} kWireframeTypes[] = {{"WFSZeroDim", "Point"}, {"WFSPoint", "Point"}, {"WFSMonoDim", "Curve"}, {"WFSBiDim", "Surface"},
                       {"WFSLine", "Line"},     {"WFSPlane", "Plane"}, {"WFSCircle", "Circle"}};

/// The knowledge type of each class of feature, by its code.
const char* TypeOfClass(QORMfBRepServices::QORMfTypeFtr code) {
  switch (code) {
    case QORMfBRepServices::MfTypeSolid:
      return "MechanicalFeature";
    case QORMfBRepServices::MfTypeVolume:
      return "VolumeGeo";
    case QORMfBRepServices::MfTypePlane:
      return "Plane";
    case QORMfBRepServices::MfTypeSurface:
      return "Surface";
    case QORMfBRepServices::MfTypeLine:
      return "Line";
    case QORMfBRepServices::MfTypeCircle:
      return "Circle";
    case QORMfBRepServices::MfTypeCurve:
      return "Curve";
    case QORMfBRepServices::MfTypePoint:
      return "Point";
    case QORMfBRepServices::MfTypeUnclassified:
      break;
  }
  return nullptr;
}

}  // namespace

// The object must be both a feature and a knowledge instance. The wireframe table is tried first,
// so "WFSCircle" gives "Circle" without any classification; other features go through their class,
// where a solid gives "MechanicalFeature". On a failure before GiveTheType is reached, `type`
// keeps what the caller had in it.
HRESULT QORZvrKnqServicesPrivate::GetTypeOfObject(const QORBaseUnknown_var& object, QORIType_var& type) {
  if (!object) return E_FAIL;
  const auto spec = As<QORISpecObject>(object);
  if (!spec || !As<QORIInstance>(object)) return E_FAIL;
  const QORString typeName = spec->GetType();
  for (const auto& wireframe : kWireframeTypes)
    if (typeName == wireframe.typeName) return GiveTheType(QORUnicodeString(wireframe.knowledgeType), type);
  // Set beforehand because the result of the classification is not tested: if the code is left
  // untouched, no type name is found and the call fails.
  auto code = QORMfBRepServices::MfTypeUnclassified;
  QORMfBRepServices::GetFeatureType(object, code);
  const char* name = TypeOfClass(code);
  if (!name) return E_FAIL;
  return GiveTheType(QORUnicodeString(name), type);
}

HRESULT QORZvrKnqServicesPrivate::GiveTheType(const QORUnicodeString& name, QORIType_var& type) {
  // Emptied first, since the test after the lookup relies on `type` and not on the result code; an
  // old value would pass for a find.
  type = QORIType_var();
  const auto dictionary = QORGlobalFunctions::GetTypeDictionary();
  if (!dictionary) return E_FAIL;
  HRESULT result = dictionary->FindType(name, type);
  if (!type) {
    // A type may be unknown only because the library that brings it is not loaded yet. The lookup
    // is repeated once after loading, and its result replaces the first one.
    QORParmDictionary::LoadLibraryW("QORWFSKBwareFunctions");
    result = dictionary->FindType(name, type);
  }
  return result;
}
