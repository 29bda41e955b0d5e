// The key set of the mechanical start-ups: each getter names one declared attribute.

#include "Host/Modeler/QORKeySetKivo.h"

#include "Host/Modeler/QORMfAttributeNames.h"

namespace {
QORISpecAttrKey_var Key(const QORISpecAttrAccess_var& access, const char* name) {
  return access ? access->GetAttrKey(name) : QORISpecAttrKey_var();
}
}  // namespace

QORISpecAttrKey_var QORKeySetKivo::GetKeyBRepFtrWithContractContractFeatureInfo(const QORISpecAttrAccess_var& access) {
  return Key(access, "ContractFeatureInfo");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyBRepFtrWithContractContractResolutionInfo(
    const QORISpecAttrAccess_var& access) {
  return Key(access, "ContractResolutionInfo");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyBRepFtrWithContractInitialFeature(const QORISpecAttrAccess_var& access) {
  return Key(access, "InitialFeature");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyBRepFtrWithContractLabel(const QORISpecAttrAccess_var& access) {
  return Key(access, "Label");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyBRepFtrWithContractResolutionFeature(const QORISpecAttrAccess_var& access) {
  return Key(access, "ResolutionFeature");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyBRepFtrWithContractResolutionTool(const QORISpecAttrAccess_var& access) {
  return Key(access, "ResolutionTool");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyBlocActivity(const QORISpecAttrAccess_var& access) {
  return Key(access, "Activity");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyFeatureIntersectionEdgeAppliRes(const QORISpecAttrAccess_var& access) {
  return Key(access, "AppliRes");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyFeatureIntersectionEdgeAreteInit(const QORISpecAttrAccess_var& access) {
  return Key(access, "AreteInit");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyFeatureIntersectionEdgeFeatureResInit(const QORISpecAttrAccess_var& access) {
  return Key(access, "FeatureResInit");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyFeatureIntersectionEdgeFirstOperand(const QORISpecAttrAccess_var& access) {
  return Key(access, MaIEFirstOperand);
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyFeatureIntersectionEdgeInfoInit(const QORISpecAttrAccess_var& access) {
  return Key(access, "InfoInit");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyFeatureIntersectionEdgeLocationsInit(const QORISpecAttrAccess_var& access) {
  return Key(access, "LocationsInit");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyFeatureIntersectionEdgeNumerobis(const QORISpecAttrAccess_var& access) {
  return Key(access, "Numerobis");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyFeatureIntersectionEdgeResolution(const QORISpecAttrAccess_var& access) {
  return Key(access, "Resolution");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyFeatureIntersectionEdgeSecondOperand(const QORISpecAttrAccess_var& access) {
  return Key(access, MaIESecondOperand);
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyFeatureIntersectionEdgeToutesLesAretes(const QORISpecAttrAccess_var& access) {
  return Key(access, "ToutesLesAretes");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(
    const QORISpecAttrAccess_var& access) {
  return Key(access, "FromExternalSpecification");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyGeometricalSubElementBRepType(const QORISpecAttrAccess_var& access) {
  return Key(access, "BRepType");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyGeometricalSubElementCurrentResolveScopeInfo(
    const QORISpecAttrAccess_var& access) {
  return Key(access, "CurrentResolveScopeInfo");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyGeometricalSubElementLabel(const QORISpecAttrAccess_var& access) {
  return Key(access, "Label");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyGeometricalSubElementSuperBRep(const QORISpecAttrAccess_var& access) {
  return Key(access, "SuperBRep");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyGeometricalSubElementSupport(const QORISpecAttrAccess_var& access) {
  return Key(access, MaSupport);
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyInitialEdgeBRep1(const QORISpecAttrAccess_var& access) {
  return Key(access, "BRep1");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyInitialEdgeBRep2(const QORISpecAttrAccess_var& access) {
  return Key(access, "BRep2");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalFeatureZVAlias(const QORISpecAttrAccess_var& access) {
  return Key(access, "ZVAlias");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalFeature_FtrList(const QORISpecAttrAccess_var& access) {
  return Key(access, MaFtrList);
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalPartBodyForExternalReferences(const QORISpecAttrAccess_var& access) {
  return Key(access, "BodyForExternalReferences");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalPartBodyForIsolatedExternalReferences(
    const QORISpecAttrAccess_var& access) {
  return Key(access, "BodyForIsolatedExternalReferences");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalPartCurrentFeature(const QORISpecAttrAccess_var& access) {
  return Key(access, "CurrentFeature");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalPartElectedFeature(const QORISpecAttrAccess_var& access) {
  return Key(access, "ElectedFeature");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalPartExternalPartInputs(const QORISpecAttrAccess_var& access) {
  return Key(access, "ExternalPartInputs");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalPartMainTool(const QORISpecAttrAccess_var& access) {
  return Key(access, "MainTool");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalPartRelayToElectedFeature(const QORISpecAttrAccess_var& access) {
  return Key(access, "RelayToElectedFeature");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalPart_DefaultValuesObject(const QORISpecAttrAccess_var& access) {
  return Key(access, "_DefaultValuesObject");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalPart_PartProperties(const QORISpecAttrAccess_var& access) {
  return Key(access, "_PartProperties");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalPart_ReferencePlanes(const QORISpecAttrAccess_var& access) {
  return Key(access, "_ReferencePlanes");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalPart_UpdateRegister(const QORISpecAttrAccess_var& access) {
  return Key(access, "_UpdateRegister");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalPartPropertiesCenterOfGravity(const QORISpecAttrAccess_var& access) {
  return Key(access, "CenterOfGravity");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalPartPropertiesInertiaMatrix(const QORISpecAttrAccess_var& access) {
  return Key(access, "InertiaMatrix");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalPartPropertiesMass(const QORISpecAttrAccess_var& access) {
  return Key(access, "Mass");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalPartPropertiesResultIN(const QORISpecAttrAccess_var& access) {
  return Key(access, MaResultIN);
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalPartPropertiesVolume(const QORISpecAttrAccess_var& access) {
  return Key(access, "Volume");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalPartPropertiesWetArea(const QORISpecAttrAccess_var& access) {
  return Key(access, "WetArea");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalRootShowNoShowStamp(const QORISpecAttrAccess_var& access) {
  return Key(access, "ShowNoShowStamp");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalShapeFeatureResultIN(const QORISpecAttrAccess_var& access) {
  return Key(access, MaResultIN);
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalShapeFeatureResultOUT(const QORISpecAttrAccess_var& access) {
  return Key(access, MaResultOUT);
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMechanicalToolResultOUT(const QORISpecAttrAccess_var& access) {
  return Key(access, MaResultOUT);
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMfBoundingPlaneSide(const QORISpecAttrAccess_var& access) {
  return Key(access, "Side");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMfInputPrdInput(const QORISpecAttrAccess_var& access) {
  return Key(access, MaPrdInput);
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMfSuperBRepFeatureInits(const QORISpecAttrAccess_var& access) {
  return Key(access, "Inits");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMfSuperBRepFeaturePropagation(const QORISpecAttrAccess_var& access) {
  return Key(access, "Propagation");
}
QORISpecAttrKey_var QORKeySetKivo::GetKeyMfSuperBRepFeatureSecours(const QORISpecAttrAccess_var& access) {
  return Key(access, "Secours");
}
