// The key set gives, on a feature of each mechanical type, the key of the attribute its type declares.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Groups/QORKeySetKivoSymbolicGroup.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"

namespace {

struct KeyRow {
  QORISpecAttrKey_var (*getter)(const QORISpecAttrAccess_var&);
  const char* startUp;
  const char* attribute;
};

}  // namespace

TEST(KeySetKivo, EachKeyIsTheDeclaredAttributeOfItsFeatureType) {
  const KeyRow table[] = {
      {&QORKeySetKivo::GetKeyBRepFtrWithContractContractFeatureInfo, "BRepFtrWithContract", "ContractFeatureInfo"},
      {&QORKeySetKivo::GetKeyBRepFtrWithContractContractResolutionInfo, "BRepFtrWithContract",
       "ContractResolutionInfo"},
      {&QORKeySetKivo::GetKeyBRepFtrWithContractInitialFeature, "BRepFtrWithContract", "InitialFeature"},
      {&QORKeySetKivo::GetKeyBRepFtrWithContractLabel, "BRepFtrWithContract", "Label"},
      {&QORKeySetKivo::GetKeyBRepFtrWithContractResolutionFeature, "BRepFtrWithContract", "ResolutionFeature"},
      {&QORKeySetKivo::GetKeyBRepFtrWithContractResolutionTool, "BRepFtrWithContract", "ResolutionTool"},
      {&QORKeySetKivo::GetKeyBlocActivity, MfBloc, "Activity"},
      {&QORKeySetKivo::GetKeyFeatureIntersectionEdgeAppliRes, MfIntersectionEdge, "AppliRes"},
      {&QORKeySetKivo::GetKeyFeatureIntersectionEdgeAreteInit, MfIntersectionEdge, "AreteInit"},
      {&QORKeySetKivo::GetKeyFeatureIntersectionEdgeFeatureResInit, MfIntersectionEdge, "FeatureResInit"},
      {&QORKeySetKivo::GetKeyFeatureIntersectionEdgeFirstOperand, MfIntersectionEdge, "FirstOperand"},
      {&QORKeySetKivo::GetKeyFeatureIntersectionEdgeInfoInit, MfIntersectionEdge, "InfoInit"},
      {&QORKeySetKivo::GetKeyFeatureIntersectionEdgeLocationsInit, MfIntersectionEdge, "LocationsInit"},
      {&QORKeySetKivo::GetKeyFeatureIntersectionEdgeNumerobis, MfIntersectionEdge, "Numerobis"},
      {&QORKeySetKivo::GetKeyFeatureIntersectionEdgeResolution, MfIntersectionEdge, "Resolution"},
      {&QORKeySetKivo::GetKeyFeatureIntersectionEdgeSecondOperand, MfIntersectionEdge, "SecondOperand"},
      {&QORKeySetKivo::GetKeyFeatureIntersectionEdgeToutesLesAretes, MfIntersectionEdge, "ToutesLesAretes"},
      {&QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification, MfGeom3D, "FromExternalSpecification"},
      {&QORKeySetKivo::GetKeyGeometricalSubElementBRepType, MfRSUR, "BRepType"},
      {&QORKeySetKivo::GetKeyGeometricalSubElementCurrentResolveScopeInfo, MfRSUR, "CurrentResolveScopeInfo"},
      {&QORKeySetKivo::GetKeyGeometricalSubElementLabel, MfRSUR, "Label"},
      {&QORKeySetKivo::GetKeyGeometricalSubElementSuperBRep, MfRSUR, "SuperBRep"},
      {&QORKeySetKivo::GetKeyGeometricalSubElementSupport, MfRSUR, "Support"},
      {&QORKeySetKivo::GetKeyInitialEdgeBRep1, MfInitialEdge, "BRep1"},
      {&QORKeySetKivo::GetKeyInitialEdgeBRep2, MfInitialEdge, "BRep2"},
      {&QORKeySetKivo::GetKeyMechanicalFeatureZVAlias, MfMechanicalFeature, "ZVAlias"},
      {&QORKeySetKivo::GetKeyMechanicalFeature_FtrList, MfRoot, "_FtrList"},
      {&QORKeySetKivo::GetKeyMechanicalPartBodyForExternalReferences, MfPart, "BodyForExternalReferences"},
      {&QORKeySetKivo::GetKeyMechanicalPartBodyForIsolatedExternalReferences, MfPart,
       "BodyForIsolatedExternalReferences"},
      {&QORKeySetKivo::GetKeyMechanicalPartCurrentFeature, MfPart, "CurrentFeature"},
      {&QORKeySetKivo::GetKeyMechanicalPartElectedFeature, MfPart, "ElectedFeature"},
      {&QORKeySetKivo::GetKeyMechanicalPartExternalPartInputs, MfPart, "ExternalPartInputs"},
      {&QORKeySetKivo::GetKeyMechanicalPartMainTool, MfPart, "MainTool"},
      {&QORKeySetKivo::GetKeyMechanicalPartRelayToElectedFeature, MfPart, "RelayToElectedFeature"},
      {&QORKeySetKivo::GetKeyMechanicalPart_DefaultValuesObject, MfPart, "_DefaultValuesObject"},
      {&QORKeySetKivo::GetKeyMechanicalPart_PartProperties, MfPart, "_PartProperties"},
      {&QORKeySetKivo::GetKeyMechanicalPart_ReferencePlanes, MfPart, "_ReferencePlanes"},
      {&QORKeySetKivo::GetKeyMechanicalPart_UpdateRegister, MfPart, "_UpdateRegister"},
      {&QORKeySetKivo::GetKeyMechanicalPartPropertiesCenterOfGravity, MfPartProperties, "CenterOfGravity"},
      {&QORKeySetKivo::GetKeyMechanicalPartPropertiesInertiaMatrix, MfPartProperties, "InertiaMatrix"},
      {&QORKeySetKivo::GetKeyMechanicalPartPropertiesMass, MfPartProperties, "Mass"},
      {&QORKeySetKivo::GetKeyMechanicalPartPropertiesResultIN, MfPartProperties, "ResultIN"},
      {&QORKeySetKivo::GetKeyMechanicalPartPropertiesVolume, MfPartProperties, "Volume"},
      {&QORKeySetKivo::GetKeyMechanicalPartPropertiesWetArea, MfPartProperties, "WetArea"},
      {&QORKeySetKivo::GetKeyMechanicalRootShowNoShowStamp, MfRoot, "ShowNoShowStamp"},
      {&QORKeySetKivo::GetKeyMechanicalShapeFeatureResultIN, MfShapeFeature, "ResultIN"},
      {&QORKeySetKivo::GetKeyMechanicalShapeFeatureResultOUT, MfShapeFeature, "ResultOUT"},
      {&QORKeySetKivo::GetKeyMechanicalToolResultOUT, MfTool, "ResultOUT"},
      {&QORKeySetKivo::GetKeyMfBoundingPlaneSide, MfBoundingPlane, "Side"},
      {&QORKeySetKivo::GetKeyMfInputPrdInput, MfInput, "PrdInput"},
      {&QORKeySetKivo::GetKeyMfSuperBRepFeatureInits, MfSuperBRepFeature, "Inits"},
      {&QORKeySetKivo::GetKeyMfSuperBRepFeaturePropagation, MfSuperBRepFeature, "Propagation"},
      {&QORKeySetKivo::GetKeyMfSuperBRepFeatureSecours, MfSuperBRepFeature, "Secours"},
  };
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  const auto features = As<QORIContainer>(container);
  for (const KeyRow& row : table) {
    const QORISpecObject_var startUp = FindStartUp("QORISpecObject", row.startUp, row.startUp, features);
    ASSERT_TRUE(startUp) << row.startUp;
    const auto access = As<QORISpecAttrAccess>(startUp->Instanciate(QORUnicodeString(""), features, 0));
    ASSERT_TRUE(access) << row.startUp;
    const QORISpecAttrKey_var key = row.getter(access);
    ASSERT_TRUE(key) << row.startUp << "." << row.attribute;
    EXPECT_EQ(key->GetName(), QORString(row.attribute));
  }
  container->Close();
}

TEST(KeySetKivo, AFeatureWhoseTypeLacksTheAttributeOrNoAccessGivesNoKey) {
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  const auto features = As<QORIContainer>(container);
  const QORISpecObject_var startUp = FindStartUp("QORISpecObject", MfTool, MfTool, features);
  ASSERT_TRUE(startUp);
  const auto body = As<QORISpecAttrAccess>(startUp->Instanciate(QORUnicodeString(""), features, 0));
  ASSERT_TRUE(body);
  EXPECT_TRUE(QORKeySetKivo::GetKeyMechanicalToolResultOUT(body));
  EXPECT_FALSE(QORKeySetKivo::GetKeyMechanicalPartMainTool(body));
  EXPECT_FALSE(QORKeySetKivo::GetKeyMechanicalToolResultOUT(QORISpecAttrAccess_var()));
  container->Close();
}

TEST(KeySetKivo, SymbolicGroupKeysAreTheAttributesOfTheirCatalog) {
  const KeyRow table[] = {
      {&QORKeySetKivoSymbolicGroup::GetKeySymbolicGroupFeature_ChildrenList, "SymbolicGroup", "_ChildrenList"},
      {&QORKeySetKivoSymbolicGroup::GetKeySymbolicGroupFeature_AlgoConfiguration, "SymbolicGroup",
       "_AlgoConfiguration"},
      {&QORKeySetKivoSymbolicGroup::GetKeySymbolicGroup_Name, "SymbolicGroup", "_Name"},
      {&QORKeySetKivoSymbolicGroup::GetKeySymbolicGroup_GroupTargets, "SymbolicGroup", "_GroupTargets"},
      {&QORKeySetKivoSymbolicGroup::GetKeySymbolicGroup_GroupTargetsWithSide, "SymbolicGroup", "_GroupTargetsWithSide"},
      {&QORKeySetKivoSymbolicGroup::GetKeySymbolicGroupReference_SymbolicGroup, "SymbolicGroupReference",
       "_SymbolicGroup"},
      {&QORKeySetKivoSymbolicGroup::GetKeySymbolicGroupReference_ReferencedPathName, "SymbolicGroupReference",
       "_ReferencedPathName"},
      {&QORKeySetKivoSymbolicGroup::GetKeySymbolicGroupTargetWithSide_FtrTarget, "SymbolicGroupTargetWithSide",
       "_FtrTarget"},
      {&QORKeySetKivoSymbolicGroup::GetKeySymbolicGroupTargetWithSide_Side, "SymbolicGroupTargetWithSide", "_Side"},
      {&QORKeySetKivoSymbolicGroup::GetKeySymbolicGroupFeature_ChildrenList, "SymbolicGroupSet", "_ChildrenList"},
  };
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  const auto features = As<QORIContainer>(container);
  for (const KeyRow& row : table) {
    const QORISpecObject_var startUp = FindStartUp("QORISpecObject", row.startUp, "KivoSymbolicGroup.feat", features);
    ASSERT_TRUE(startUp) << row.startUp;
    const auto access = As<QORISpecAttrAccess>(startUp->Instanciate(QORUnicodeString(""), features, 0));
    ASSERT_TRUE(access) << row.startUp;
    const QORISpecAttrKey_var key = row.getter(access);
    ASSERT_TRUE(key) << row.startUp << "." << row.attribute;
    EXPECT_EQ(key->GetName(), QORString(row.attribute));
  }
  const QORISpecObject_var group = FindStartUp("QORISpecObject", "SymbolicGroup", "KivoSymbolicGroup.feat", features);
  ASSERT_TRUE(group);
  EXPECT_TRUE(group->IsSubTypeOf("SymbolicGroupFeature"));
  EXPECT_TRUE(group->IsSubTypeOf("SymbolicGroupRoot"));
  const QORISpecObject_var set = FindStartUp("QORISpecObject", "SymbolicGroupSet", "KivoSymbolicGroup.feat", features);
  ASSERT_TRUE(set);
  EXPECT_TRUE(set->IsSubTypeOf("SymbolicGroupRoot"));
  EXPECT_FALSE(set->IsSubTypeOf("SymbolicGroup"));
  container->Close();
}
