// The questions on the kind of an object: functional element, knowledge element or annotation.

#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"

#include <initializer_list>

#include "Host/Features/QORSpecServices.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Knowledge/QORIKnqType.h"

namespace {

constexpr std::initializer_list<const char*> kFunctionalTypes{
    "FunctionalSpecification", "FunctionalSet", "FunctionalBody", "MainFunctionalSetSolid", "MainFunctionalSetWFSGeom"};

constexpr std::initializer_list<const char*> kAnnotationTypes{"QORVNRText",
                                                              "QORVNRFlagNote",
                                                              "QORVNRWeld",
                                                              "QORVNRNoa",
                                                              "QORVNRRoughness",
                                                              "QORVNRNonSemanticDatum",
                                                              "QORVNRNonSemanticTarget",
                                                              "QORVNRNonSemanticGDT",
                                                              "QORVNRNonSemanticDimension",
                                                              "QORVNRDatum",
                                                              "QORVNRTarget",
                                                              "QORVNRReferenceFrame",
                                                              "QORVNRToleranceWithoutDRF",
                                                              "QORVNRToleranceWithDRF",
                                                              "QORVNRDimension",
                                                              "QORVNRRestrictedArea",
                                                              "QORVNRBasicDim",
                                                              "QORVNRCoordDim"};

/// Whether the object's implementation is a kind of one of the types, in their order.
HRESULT IsAKindOfOne(const QORBaseUnknown_var& object, std::initializer_list<const char*> types) {
  if (!object) return E_FAIL;
  QORBaseUnknown* implementation = object->GetImpl();
  if (!implementation || !implementation->GetMetaObject()) return E_FAIL;
  for (const char* type : types)
    if (implementation->IsAKindOf(type)) return S_OK;
  return S_FALSE;
}

}  // namespace

HRESULT QORZvrTypeServices::IsAFunctionalElement(const QORBaseUnknown_var& object) {
  return IsAKindOfOne(object, kFunctionalTypes);
}

HRESULT QORZvrTypeServices::IsAKnowledgeElement(const QORBaseUnknown_var& object) {
  if (!object) return E_FAIL;
  QORBaseUnknown* implementation = object->GetImpl();
  if (implementation->IsAKindOf("GeometricalElement3D")) return S_FALSE;
  const bool knowledge =
      As<QORIKnqType>(object) || As<QORIKnqParm>(object) || implementation->IsAKindOf("OptOptimization");
  return knowledge ? S_OK : S_FALSE;
}

HRESULT QORZvrTypeServices::IsAnAnnotation(const QORBaseUnknown_var& object) {
  return IsAKindOfOne(object, kAnnotationTypes);
}

bool IsKind(const QORBaseUnknown* object, const char* type) { return object && object->IsAKindOf(type); }

bool IsKindOrSubType(const QORBaseUnknown_var& object, const char* type) {
  return object->IsAKindOf(type) || IsOfType(object, type);
}
