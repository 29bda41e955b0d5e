// The reset of a feature's graphic properties, the deletion of an element's geometry, and the feature type
// stored in an attribute, on workbench parts.

#include <gtest/gtest.h>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/MF0STARTUP/QORZvrDeleteGeom.h"
#include "Kivaform/MF0STARTUP/QORZvrFeatureAttributes.h"
#include "Kivaform/MF0STARTUP/QORZvrResetPropertiesAdapter.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Builder/Sketch.h"

namespace {

/// The reset and geometry deletion as other libraries derive them, on test late types only.
class TestResetProperties : public QORZvrResetPropertiesAdapter {
  QOR_CLASS(TestResetProperties);

 public:
  /// A derived class's own reset of the geometry's properties, counted.
  HRESULT DeleteGlobalVisProperties() override {
    // Counting comes first and the base class still does the work, so the tests can check both
    // that the override ran and that the properties are really gone.
    ++globalResets;
    return QORZvrResetPropertiesAdapter::DeleteGlobalVisProperties();
  }
  // Static because the tests reach the adapter through As<> on a set and never hold the object
  // itself. The count outlives a test, so it is set to zero just before each counted reset.
  static inline int globalResets = 0;
};
// Binding to WFSTool is what lets As<QORIZviResetProperties> on a geometrical set arrive at this
// class; the counter in the tests below confirms it.
QOR_REGISTER(TestResetProperties).Kind(4).Extends("WFSTool").Answers<QORIZviResetProperties>();

class TestDeleteGeom : public QORZvrDeleteGeom {
  QOR_CLASS(TestDeleteGeom);
};
QOR_REGISTER(TestDeleteGeom).Kind(4).Extends("GeometricalElement3D").Answers<QORIZviDeleteGeom>();

using Type = QORIInputDescription::FeatureType;

// Reads the attribute directly, past GetFeatureType. A missing key gives -100, which is none of
// the values the tests expect, so an absent attribute cannot pass for a stored type.
int StoredFeatureType(const QORISpecObject_var& feature) {
  const auto access = As<QORISpecAttrAccess>(feature);
  const auto key = access->GetAttrKey("FeatureType");
  return key ? static_cast<int>(access->GetInteger(key)) : -100;
}

}  // namespace

TEST(FeatureAttributes, AFreshFeatureTakesTheTypeItIsGivenAndAnswersIt) {
  Workbench::Part part;
  const auto point = part.Point({1, 2, 3}).Spec();
  Type type = Type::FeatureType_Creation;
  // A feature that was never given a type fails, and the output is overwritten with -1 rather than
  // left at Creation. Code that ignores the result would hold a value outside the normal types.
  EXPECT_EQ(QORZvrFeatureAttributes::GetFeatureType(point, type), E_FAIL);
  EXPECT_EQ(static_cast<int>(type), -1);

  ASSERT_EQ(QORZvrFeatureAttributes::SetFeatureType(point, Type::FeatureType_Modification), S_OK);
  // Modification is stored as 2 and Creation as 1. Checking the raw numbers catches a change of
  // the stored form even if the setter and the getter still agreed with each other.
  EXPECT_EQ(StoredFeatureType(point), 2);
  EXPECT_EQ(QORZvrFeatureAttributes::GetFeatureType(point, type), S_OK);
  EXPECT_EQ(type, Type::FeatureType_Modification);

  // On a feature without a result the type is not final: Creation replaces the Modification set
  // just before.
  ASSERT_EQ(QORZvrFeatureAttributes::SetFeatureType(point, Type::FeatureType_Creation), S_OK);
  EXPECT_EQ(StoredFeatureType(point), 1);
  EXPECT_EQ(QORZvrFeatureAttributes::GetFeatureType(point, type), S_OK);
  EXPECT_EQ(type, Type::FeatureType_Creation);

  EXPECT_EQ(QORZvrFeatureAttributes::SetFeatureType(point, Type::FeatureType_Other), E_FAIL);
  EXPECT_EQ(StoredFeatureType(point), 1) << "a refused type writes nothing";
  EXPECT_EQ(QORZvrFeatureAttributes::GetFeatureType({}, type), E_FAIL);
}

TEST(FeatureAttributes, AFeatureWithAModificationResultIsAModificationAndRefusesCreation) {
  Workbench::Part part;
  {
    // Before any shape feature the body's result is not valuated: nothing says what it is.
    const auto empty = As<QORISpecAttrAccess>(part.MainBody());
    // The attribute exists but has no value. Both facts are asserted first, so the failure below
    // comes from the missing value and not from a missing attribute.
    ASSERT_TRUE(empty->GetAttrKey(MaResultOUT));
    ASSERT_FALSE(empty->TestAttributeValue(empty->GetAttrKey(MaResultOUT)));
    Type type = Type::FeatureType_Creation;
    EXPECT_EQ(QORZvrFeatureAttributes::GetFeatureType(part.MainBody(), type), E_FAIL);
    EXPECT_EQ(static_cast<int>(type), -1);
  }
  part.Pad(Workbench::Rectangle(0, 0, 10, 10), 5);
  part.Update();
  const auto body = part.MainBody();
  Type type = Type::FeatureType_Creation;
  // After the pad and the update the body answers Modification although no type was ever set on
  // it: the answer comes from its result.
  EXPECT_EQ(QORZvrFeatureAttributes::GetFeatureType(body, type), S_OK);
  EXPECT_EQ(type, Type::FeatureType_Modification);
  // For such a body the setter only agrees or refuses. The contradicting type fails, and the
  // matching one succeeds without creating the attribute.
  EXPECT_EQ(QORZvrFeatureAttributes::SetFeatureType(body, Type::FeatureType_Creation), E_FAIL);
  EXPECT_EQ(QORZvrFeatureAttributes::SetFeatureType(body, Type::FeatureType_Modification), S_OK);
  EXPECT_FALSE(As<QORISpecAttrAccess>(body)->GetAttrKey("FeatureType")) << "nothing is written";
}

TEST(DeleteGeom, DeletingTheGeometryOfAnElementDeletesItsScope) {
  Workbench::Part part;
  const auto point = part.Point({1, 2, 3}).Spec();
  part.Update();
  // The scope has to exist beforehand, otherwise the null checks after the deletion would hold
  // without anything having been deleted.
  ASSERT_NE(As<QORIGeometricalElement>(point)->GetScope(), nullptr);
  const auto deletion = As<QORIZviDeleteGeom>(point);
  ASSERT_TRUE(deletion);
  EXPECT_EQ(deletion->CanDeleteGeom(), S_OK);
  EXPECT_EQ(deletion->DeleteGeom(), S_OK);
  EXPECT_EQ(As<QORIGeometricalElement>(point)->GetScope(), nullptr);
  // The deletion is checked from two sides, through the element and through the naming services,
  // so a scope that was merely unlinked from the element would still be noticed.
  EXPECT_EQ(QORMfGNServices::FindScope(point, nullptr), nullptr);
  EXPECT_EQ(deletion->DeleteGeom(), S_OK) << "nothing left to delete is no failure";
}

namespace {

/// A geometrical set holding two sub-element B-rep features, one of them made to carry a colour.
class ColorFeatures : public ::testing::Test {
 protected:
  void SetUp() override {
    set = part.NewGeometricalSet().Spec();
    const auto container = set->GetFeatContainer();
    const QORISpecObject_var startUp = FindStartUp("QORISpecObject", MfBrep, MfBrep, container);
    ASSERT_TRUE(startUp);
    forColor = startUp->Instanciate(L"ForColor", container, 0);
    plain = startUp->Instanciate(L"Plain", container, 0);
    const auto descendants = As<QORIDescendants>(set);
    // Instanciate places a feature in the container; Append puts it under the set. The child
    // counts and the GetFather checks depend on this second step.
    ASSERT_EQ(descendants->Append(forColor), S_OK);
    ASSERT_EQ(descendants->Append(plain), S_OK);
    // The property is given with an empty value. What the tests rely on is that `forColor` has it
    // and `plain` does not.
    ASSERT_EQ(As<QORIProperty>(forColor)->SetProperty("FeatureForColor", {}), S_OK);
  }
  /// A B-rep feature made to carry a colour, under `father`.
  QORISpecObject_var ColorFeatureUnder(const QORISpecObject_var& father) {
    const auto container = father->GetFeatContainer();
    const QORISpecObject_var startUp = FindStartUp("QORISpecObject", MfBrep, MfBrep, container);
    // A function that returns a value cannot use the ASSERT macros, so a failure is recorded here
    // and a null handle is returned. The caller has to assert on it before going on.
    const auto made = startUp ? startUp->Instanciate(L"ForColor", container, 0) : QORISpecObject_var();
    EXPECT_TRUE(made);
    if (!made) return made;
    EXPECT_EQ(As<QORIDescendants>(father)->Append(made), S_OK);
    EXPECT_EQ(As<QORIProperty>(made)->SetProperty("FeatureForColor", {}), S_OK);
    return made;
  }
  // Counts direct children only, so a feature lying in an inner set does not show up here.
  int ChildCount() { return As<QORIDescendants>(set)->GetDirectChildren("QORIMfBRep").Size(); }

  Workbench::Part part;
  QORISpecObject_var set, forColor, plain;
};

}  // namespace

TEST_F(ColorFeatures, OnlyTheBRepFeaturesMadeForColourGoWithTheChildrenProperties) {
  const auto reset = As<QORIZviResetProperties>(set);
  ASSERT_TRUE(reset);
  const auto properties = As<QORIVisProperties>(set);
  ASSERT_TRUE(properties);
  QORVisPropertiesValues colour;
  colour.SetColor(1, 2, 3);
  // Gives the set's mesh a colour first, so that S_FALSE from IsGeomTypeDefined after the reset
  // means the colour was removed.
  ASSERT_EQ(properties->SetPropertiesAtt(colour, QORVPColor, QORVPMesh, 0, 0), S_OK);
  QORListValQORBaseUnknown_var list;
  TestResetProperties::globalResets = 0;
  // The first argument decides the depth: 0 resets the set's own geometry properties and keeps
  // both children, 1 also removes the children made for colour.
  EXPECT_EQ(reset->DeleteVisProperties(0, list), S_OK);
  EXPECT_EQ(TestResetProperties::globalResets, 1) << "the derived class's reset runs";
  EXPECT_EQ(ChildCount(), 2) << "without children only the geometry's properties go";
  EXPECT_EQ(properties->IsGeomTypeDefined(QORVPMesh), S_FALSE);

  EXPECT_EQ(reset->DeleteVisProperties(1, list), S_OK);
  const auto children = As<QORIDescendants>(set)->GetDirectChildren("QORIMfBRep");
  // Has to be fatal, because the next line reads an element. These lists count from 1, so
  // children[1] is the first and here the single child.
  ASSERT_EQ(children.Size(), 1);
  EXPECT_EQ(children[1], plain);
  EXPECT_FALSE(forColor->GetFather());
}

TEST_F(ColorFeatures, ASetInsideTheSetFollowsItsPropertiesAndIsResetWithItsChildren) {
  const auto factory = As<QORIMechanicalRootFactory>(part.Document()->Container("QORPrtCont"));
  ASSERT_TRUE(factory);
  // The inner set is a child of the outer one, which puts its colour feature two levels down. The
  // reset has to descend through the inner set to reach it.
  const QORISpecObject_var inner = factory->CreateGeometricalSetInDestination(L"", set, 0);
  ASSERT_TRUE(inner);
  const auto innerColor = ColorFeatureUnder(inner);
  ASSERT_TRUE(innerColor);

  QORListValQORBaseUnknown_var list;
  const auto reset = As<QORIZviResetProperties>(set);
  EXPECT_EQ(reset->DeleteVisProperties(0, list), S_OK);
  EXPECT_TRUE(innerColor->GetFather() == inner) << "without children nothing below goes";
  // The reset without children has already counted once, so the counter starts again here. The 2
  // expected below is one reset for the outer set and one for the inner.
  TestResetProperties::globalResets = 0;
  EXPECT_EQ(reset->DeleteVisProperties(1, list), S_OK);
  EXPECT_FALSE(innerColor->GetFather()) << "the inner set follows the set and is reset with it";
  EXPECT_EQ(TestResetProperties::globalResets, 2) << "its geometry's properties as well";
  EXPECT_FALSE(forColor->GetFather());
}
