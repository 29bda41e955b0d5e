/*
 * Gives callers typed functions for attribute keys, so that attribute names need not be repeated
 * as strings wherever a feature is read or written. A caller turns a feature into its attribute
 * access, passes that to the function for the attribute wanted, and receives a key, not the
 * attribute's value. The class has static functions only and no data, so the calls are independent
 * of each other. The free function at the end wraps this sequence for the feature list of a
 * father.
 */
#pragma once
// The key set of the mechanical start-ups: the key of each declared attribute, asked of a feature's
// attribute access by the attribute's name. Each answers empty when the feature's type does not declare it.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttrKey.h"

// A function name joins the start-up and the attribute: GetKeyMechanicalPartMainTool is MainTool
// on MechanicalPart. The signatures are all alike, so a function picked for the wrong start-up
// still compiles and shows itself at run time, typically as an empty key.
class QORKeySetKivo {
 public:
  // The doubled word is no slip: the group shares the prefix BRepFtrWithContract, as the Label
  // function below shows, and the second Contract opens the attribute's part of the name.
  static QORISpecAttrKey_var GetKeyBRepFtrWithContractContractFeatureInfo(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyBRepFtrWithContractContractResolutionInfo(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyBRepFtrWithContractInitialFeature(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyBRepFtrWithContractLabel(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyBRepFtrWithContractResolutionFeature(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyBRepFtrWithContractResolutionTool(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyBlocActivity(const QORISpecAttrAccess_var& access);
  // Since the lookup goes by name, a name misspelt in an implementation is not reported; it gives
  // the same empty key as an attribute that the type does not declare.
  static QORISpecAttrKey_var GetKeyFeatureIntersectionEdgeAppliRes(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyFeatureIntersectionEdgeAreteInit(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyFeatureIntersectionEdgeFeatureResInit(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyFeatureIntersectionEdgeFirstOperand(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyFeatureIntersectionEdgeInfoInit(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyFeatureIntersectionEdgeLocationsInit(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyFeatureIntersectionEdgeNumerobis(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyFeatureIntersectionEdgeResolution(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyFeatureIntersectionEdgeSecondOperand(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyFeatureIntersectionEdgeToutesLesAretes(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyGeometricalElement3DFromExternalSpecification(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyGeometricalSubElementBRepType(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyGeometricalSubElementCurrentResolveScopeInfo(const QORISpecAttrAccess_var& access);
  // Label also occurs in the BRepFtrWithContract group, so choose the function by the start-up of
  // the feature at hand, not by the attribute alone.
  static QORISpecAttrKey_var GetKeyGeometricalSubElementLabel(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyGeometricalSubElementSuperBRep(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyGeometricalSubElementSupport(const QORISpecAttrAccess_var& access);
  // The two BReps are separate attributes and not one list, so code that handles both must ask for
  // two keys and check each.
  static QORISpecAttrKey_var GetKeyInitialEdgeBRep1(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyInitialEdgeBRep2(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalFeatureZVAlias(const QORISpecAttrAccess_var& access);
  // The underscore belongs to the attribute: MechanicalFeature followed by "_FtrList". The
  // MechanicalPart functions with an underscore further down are built the same way.
  static QORISpecAttrKey_var GetKeyMechanicalFeature_FtrList(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalPartBodyForExternalReferences(const QORISpecAttrAccess_var& access);
  // A different attribute from the one for external references just above; an empty key for one
  // says nothing about the other.
  static QORISpecAttrKey_var GetKeyMechanicalPartBodyForIsolatedExternalReferences(
      const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalPartCurrentFeature(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalPartElectedFeature(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalPartExternalPartInputs(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalPartMainTool(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalPartRelayToElectedFeature(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalPart_DefaultValuesObject(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalPart_PartProperties(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalPart_ReferencePlanes(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalPart_UpdateRegister(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalPartPropertiesCenterOfGravity(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalPartPropertiesInertiaMatrix(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalPartPropertiesMass(const QORISpecAttrAccess_var& access);
  // ResultIN appears here and again for MechanicalShapeFeature, and ResultOUT for both
  // MechanicalShapeFeature and MechanicalTool; the prefix is what tells them apart.
  static QORISpecAttrKey_var GetKeyMechanicalPartPropertiesResultIN(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalPartPropertiesVolume(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalPartPropertiesWetArea(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalRootShowNoShowStamp(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalShapeFeatureResultIN(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalShapeFeatureResultOUT(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMechanicalToolResultOUT(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMfBoundingPlaneSide(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMfInputPrdInput(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMfSuperBRepFeatureInits(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMfSuperBRepFeaturePropagation(const QORISpecAttrAccess_var& access);
  static QORISpecAttrKey_var GetKeyMfSuperBRepFeatureSecours(const QORISpecAttrAccess_var& access);
};

/// The key of the feature list ("_FtrList") of a father, which holds its public features; empty for no father or
/// one whose type declares none.
inline QORISpecAttrKey_var FeatureListKey(const QORBaseUnknown_var& father) {
  // As yields an empty access for a null father or for an object that does not answer
  // QORISpecAttrAccess, and that empty access is passed on unchecked.
  // GetKeyMechanicalFeature_FtrList must therefore accept an empty access and answer an empty key.
  // Callers still have to test the key before they use it.
  return QORKeySetKivo::GetKeyMechanicalFeature_FtrList(As<QORISpecAttrAccess>(father));
}
