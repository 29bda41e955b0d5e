// The key set of the mechanical start-ups: each getter names one declared attribute, so the set is a
// table of getter and attribute.

#include "Host/Modeler/QORKeySetKivo.h"

#include "Host/Modeler/QORMfAttributeNames.h"

namespace {
// A null access gives a null key, so the getters can be called on the result of a failed interface
// query. Callers have to test the key before they use it, as InitNewPart does with the key of the
// reference planes.
QORISpecAttrKey_var Key(const QORISpecAttrAccess_var& access, const char* name) {
  return access ? access->GetAttrKey(name) : QORISpecAttrKey_var();
}
}  // namespace

// clang-format off
#define QOR_KIVO_KEY(getter, attribute)                                                       \
  QORISpecAttrKey_var QORKeySetKivo::GetKey##getter(const QORISpecAttrAccess_var& access) { \
    return Key(access, attribute);                                                          \
  }

// Each row expands to one member function: the first column is pasted behind GetKey, the second is
// the attribute name handed to Key. A new row therefore also needs its declaration in the class.
// An underscore at the join belongs to the attribute, as in MechanicalPart_ReferencePlanes with
// "_ReferencePlanes". Unquoted names are constants. Some rows share an attribute, such as the two
// with "Label" or the two with MaResultOUT; the access passed in decides on which object the name
// is looked up. The compiler does not check the quoted strings, so a misspelt one shows only when
// the key is asked for at run time.
QOR_KIVO_KEY(BRepFtrWithContractContractFeatureInfo,          "ContractFeatureInfo")
QOR_KIVO_KEY(BRepFtrWithContractContractResolutionInfo,       "ContractResolutionInfo")
QOR_KIVO_KEY(BRepFtrWithContractInitialFeature,               "InitialFeature")
QOR_KIVO_KEY(BRepFtrWithContractLabel,                        "Label")
QOR_KIVO_KEY(BRepFtrWithContractResolutionFeature,            "ResolutionFeature")
QOR_KIVO_KEY(BRepFtrWithContractResolutionTool,               "ResolutionTool")
QOR_KIVO_KEY(BlocActivity,                                    "Activity")
QOR_KIVO_KEY(FeatureIntersectionEdgeAppliRes,                 "AppliRes")
QOR_KIVO_KEY(FeatureIntersectionEdgeAreteInit,                "AreteInit")
QOR_KIVO_KEY(FeatureIntersectionEdgeFeatureResInit,           "FeatureResInit")
QOR_KIVO_KEY(FeatureIntersectionEdgeFirstOperand,             MaIEFirstOperand)
QOR_KIVO_KEY(FeatureIntersectionEdgeInfoInit,                 "InfoInit")
QOR_KIVO_KEY(FeatureIntersectionEdgeLocationsInit,            "LocationsInit")
QOR_KIVO_KEY(FeatureIntersectionEdgeNumerobis,                "Numerobis")
QOR_KIVO_KEY(FeatureIntersectionEdgeResolution,               "Resolution")
QOR_KIVO_KEY(FeatureIntersectionEdgeSecondOperand,            MaIESecondOperand)
QOR_KIVO_KEY(FeatureIntersectionEdgeToutesLesAretes,          "ToutesLesAretes")
QOR_KIVO_KEY(GeometricalElement3DFromExternalSpecification,   "FromExternalSpecification")
QOR_KIVO_KEY(GeometricalSubElementBRepType,                   "BRepType")
QOR_KIVO_KEY(GeometricalSubElementCurrentResolveScopeInfo,    "CurrentResolveScopeInfo")
QOR_KIVO_KEY(GeometricalSubElementLabel,                      "Label")
QOR_KIVO_KEY(GeometricalSubElementSuperBRep,                  "SuperBRep")
QOR_KIVO_KEY(GeometricalSubElementSupport,                    MaSupport)
QOR_KIVO_KEY(InitialEdgeBRep1,                                "BRep1")
QOR_KIVO_KEY(InitialEdgeBRep2,                                "BRep2")
QOR_KIVO_KEY(MechanicalFeatureZVAlias,                        "ZVAlias")
QOR_KIVO_KEY(MechanicalFeature_FtrList,                       MaFtrList)
QOR_KIVO_KEY(MechanicalPartBodyForExternalReferences,         "BodyForExternalReferences")
QOR_KIVO_KEY(MechanicalPartBodyForIsolatedExternalReferences, "BodyForIsolatedExternalReferences")
QOR_KIVO_KEY(MechanicalPartCurrentFeature,                    "CurrentFeature")
QOR_KIVO_KEY(MechanicalPartElectedFeature,                    "ElectedFeature")
QOR_KIVO_KEY(MechanicalPartExternalPartInputs,                "ExternalPartInputs")
QOR_KIVO_KEY(MechanicalPartMainTool,                          "MainTool")
QOR_KIVO_KEY(MechanicalPartRelayToElectedFeature,             "RelayToElectedFeature")
QOR_KIVO_KEY(MechanicalPart_DefaultValuesObject,              "_DefaultValuesObject")
QOR_KIVO_KEY(MechanicalPart_PartProperties,                   "_PartProperties")
QOR_KIVO_KEY(MechanicalPart_ReferencePlanes,                  "_ReferencePlanes")
QOR_KIVO_KEY(MechanicalPart_UpdateRegister,                   "_UpdateRegister")
QOR_KIVO_KEY(MechanicalPartPropertiesCenterOfGravity,         "CenterOfGravity")
QOR_KIVO_KEY(MechanicalPartPropertiesInertiaMatrix,           "InertiaMatrix")
QOR_KIVO_KEY(MechanicalPartPropertiesMass,                    "Mass")
QOR_KIVO_KEY(MechanicalPartPropertiesResultIN,                MaResultIN)
QOR_KIVO_KEY(MechanicalPartPropertiesVolume,                  "Volume")
QOR_KIVO_KEY(MechanicalPartPropertiesWetArea,                 "WetArea")
QOR_KIVO_KEY(MechanicalRootShowNoShowStamp,                   "ShowNoShowStamp")
QOR_KIVO_KEY(MechanicalShapeFeatureResultIN,                  MaResultIN)
QOR_KIVO_KEY(MechanicalShapeFeatureResultOUT,                 MaResultOUT)
QOR_KIVO_KEY(MechanicalToolResultOUT,                         MaResultOUT)
QOR_KIVO_KEY(MfBoundingPlaneSide,                             "Side")
QOR_KIVO_KEY(MfInputPrdInput,                                 MaPrdInput)
QOR_KIVO_KEY(MfSuperBRepFeatureInits,                         "Inits")
QOR_KIVO_KEY(MfSuperBRepFeaturePropagation,                   "Propagation")
QOR_KIVO_KEY(MfSuperBRepFeatureSecours,                       "Secours")

#undef QOR_KIVO_KEY
// clang-format on
