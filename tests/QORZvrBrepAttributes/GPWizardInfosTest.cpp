// What the graphic-property wizard is told of the colour of an extruded surface's face: the surface, when a
// colour B-rep feature under it coloured the face's naming node or, where colours are the faces' own, gives the
// face its colour; no owner otherwise.

#include <gtest/gtest.h>

#include "Host/Features/QORIAlias.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Colors/QORIZviFtrBRepManagerForZVD.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORIVisuInfosForGPWizard.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

constexpr int kColours = 4;
// Halfway along the 40-long line and halfway up the height of 10 that SetUp extrudes, so the
// lookup lands inside the face and not on an edge.
const QORMathPoint kOnTheFace{20, 0, 5};

// What one call to the wizard gave back: its return code and the two strings it was handed to
// extend.
struct Answer {
  HRESULT result;
  QORUnicodeString name, message;
};

// Builds one extruded wall and keeps its single face at hand. A test first decides where colours
// live (OnNodes or not), then colours the face, and last asks the wizard who owns the result.
class WizardOnTheFace : public ::testing::Test {
 protected:
  void SetUp() override {
    part.NewGeometricalSet();
    surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
    part.Update();
    face = QORBRepDecode(As<QORCell>(surface.FaceAt(kOnTheFace).cell),
                         QORMfGNServices::GetScope(surface.Spec(), nullptr, 0));
    ASSERT_TRUE(face);
    // This alias is the text the wizard is expected to give as the owner's name, so the expected
    // strings in the tests depend on it.
    As<QORIAlias>(surface.Spec())->SetAlias(L"Wall");
  }
  /// The face coloured red by a colour B-rep feature made under the surface.
  void ColourTheFaceThroughAColourFeature() {
    QORIZviFtrBRepManagerForZVD_var manager;
    ASSERT_EQ(QORZviFtrBRepManagerForZVDFactory::CreateFtrBRepManagerForZVDFactory(QORBaseUnknown_var(), 0, manager),
              S_OK);
    manager->SetBRepAccess(QORBaseUnknown_var(face));
    QORIMfBRep_var brep;
    // The surface is passed as the father here, which is why the wizard later answers with the
    // surface and not with this B-rep feature.
    ASSERT_EQ(manager->CreateBRepFeature(surface.Spec(), kColours, brep, surface.Spec()), S_OK);
    QORVisPropertiesValues red;
    red.SetColor(255, 0, 0);
    red.SetOpacity(128);
    unsigned int owner = 0;
    unsigned short priority = 0;
    // Both values sit in the same property set, and the type picks the one a call applies, so
    // colour and opacity need a call each. No other type is set, which the symbol query relies on.
    for (const QORVisPropertyType type : {QORVPColor, QORVPOpacity})
      ASSERT_EQ(QORZvrColorOnFeatureServices::Dispatch(QORBaseUnknown_var(brep),
                                                       QORZvrColorOnFeatureServices::SetAction, type, red, owner,
                                                       priority, 0, QORIZvrColorOnContextServices::OnDemand),
                S_OK);
  }
  Answer Ask(QORVisPropertyType type) {
    // The strings start with a prefix because the wizard appends to them: success turns "name: "
    // into "name: Wall", and failure must leave the bare prefix. E_UNEXPECTED remains if the face
    // offers no wizard interface, and matches neither S_OK nor E_FAIL.
    Answer answer{E_UNEXPECTED, L"name: ", L"message: "};
    const auto wizard = As<QORIVisuInfosForGPWizard>(face);
    EXPECT_TRUE(wizard);
    if (wizard) answer.result = wizard->GetGPOwnerInfos(answer.name, type, QORVPMesh, answer.message);
    return answer;
  }
  // Makes the part keep graphic properties on naming nodes. Tests that skip this call run with
  // colours that belong to the faces.
  void OnNodes() { ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part.PartFeature())->ActivateGPOnNodes(), S_OK); }

  // Declared before the surface and the face so that it is destroyed after both, since members go
  // in reverse order.
  Workbench::Part part;
  Workbench::Feature surface;
  QORIBRepAccess_var face;
};

}  // namespace

TEST_F(WizardOnTheFace, AColourFeatureOnTheNodeNamesItsFatherAsOwner) {
  OnNodes();
  ColourTheFaceThroughAColourFeature();
  for (const QORVisPropertyType type : {QORVPColor, QORVPOpacity}) {
    const Answer answer = Ask(type);
    EXPECT_EQ(answer.result, S_OK) << type;
    EXPECT_EQ(answer.name, QORUnicodeString(L"name: Wall")) << type;
    EXPECT_EQ(answer.message, QORUnicodeString(L"message: Wall is the owner of this graphic property.")) << type;
  }
  // The colour feature set no symbol, so this type has no owner even on a coloured node, and both
  // strings come back as they went in.
  const Answer symbol = Ask(QORVPSymbol);
  EXPECT_EQ(symbol.result, E_FAIL);
  EXPECT_EQ(symbol.name, QORUnicodeString(L"name: "));
  EXPECT_EQ(symbol.message, QORUnicodeString(L"message: "));
}

TEST_F(WizardOnTheFace, TheFeaturesOwnColourOnTheNodeNamesNoOwner) {
  OnNodes();
  // No colour feature was made here, so there is nothing under the surface that could be named as
  // owner.
  const Answer answer = Ask(QORVPColor);
  EXPECT_EQ(answer.result, E_FAIL);
  EXPECT_EQ(answer.name, QORUnicodeString(L"name: "));
}

TEST_F(WizardOnTheFace, AFacesOwnPropertiesNameNoOwner) {
  QORVisPropertiesValues blue;
  blue.SetColor(0, 0, 255);
  ASSERT_EQ(As<QORIVisProperties>(face)->SetPropertiesAtt(blue, QORVPColor, QORVPMesh), S_OK);
  EXPECT_EQ(Ask(QORVPColor).result, E_FAIL);
  // Fails for another reason than the line before: only the colour was written, so there is no
  // opacity that anything could own.
  EXPECT_EQ(Ask(QORVPOpacity).result, E_FAIL) << "no opacity set";
  QORUnicodeString name, message;
  // GetGPInfos is not implemented even for a property the face does have; ownership is answered by
  // GetGPOwnerInfos alone.
  EXPECT_EQ(As<QORIVisuInfosForGPWizard>(face)->GetGPInfos(QORVPColor, QORVPMesh, message), E_NOTIMPL);
}

TEST_F(WizardOnTheFace, WhereColoursAreTheFacesTheFaceShowsItsColourFeaturesColourWhoseFatherOwnsIt) {
  QORIZviFtrBRepManagerForZVD_var manager;
  ASSERT_EQ(QORZviFtrBRepManagerForZVDFactory::CreateFtrBRepManagerForZVDFactory(QORBaseUnknown_var(), 0, manager),
            S_OK);
  manager->SetBRepAccess(QORBaseUnknown_var(face));
  QORIMfBRep_var brep;
  ASSERT_EQ(manager->CreateBRepFeature(surface.Spec(), kColours, brep, surface.Spec()), S_OK);
  ASSERT_EQ(QORZvrBRepAttributeServices::ModifyColor(brep, 255, 0, 0, 128), S_OK);
  const auto properties = As<QORIVisProperties>(face);
  QORVisPropertiesValues shown;
  ASSERT_EQ(properties->GetPropertiesAtt(shown, QORVPAllPropertyType, QORVPMesh), S_OK);
  // Each start value differs from the expected one (0 against 255, 9 against 0, 0 against 128), so
  // a getter that writes nothing cannot pass.
  unsigned int red = 0, green = 9, blue = 9, opacity = 0;
  shown.GetColor(red, green, blue);
  shown.GetOpacity(opacity);
  EXPECT_EQ((std::vector<unsigned int>{red, green, blue, opacity}), (std::vector<unsigned int>{255, 0, 0, 128}));
  // The giver is the B-rep feature itself, while the wizard goes one step further and names that
  // feature's father, Wall.
  const QORBaseUnknown_var giver = properties->GetPropertiesGiver(QORVPColor, QORVPMesh, 0);
  ASSERT_TRUE(giver);
  EXPECT_TRUE(As<QORIMfBRep>(giver)) << "the colour B-rep feature gives the face its colour";
  const Answer answer = Ask(QORVPColor);
  EXPECT_EQ(answer.result, S_OK);
  EXPECT_EQ(answer.name, QORUnicodeString(L"name: Wall"));

  // A colour of the face's own comes first, and has no giver.
  QORVisPropertiesValues own;
  own.SetColor(0, 0, 255);
  ASSERT_EQ(properties->SetPropertiesAtt(own, QORVPColor, QORVPMesh), S_OK);
  // The colour feature still exists at this point, but blue on the face hides it: the same query
  // that returned it above now returns null, and the wizard has no owner to name.
  EXPECT_FALSE(properties->GetPropertiesGiver(QORVPColor, QORVPMesh, 0));
  EXPECT_EQ(Ask(QORVPColor).result, E_FAIL);
}
