// The chain of geometrical feature bases: which base answers a feature of each late type, the results and
// characteristic points of an element, the positioning of a solid and what a solid says of itself.

#include <gtest/gtest.h>

#include <cstdlib>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORTopPrismOperator.h"
#include "Host/Kernel/QORTopProfileOperator.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMfGeom.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Modeler/GeometricalElements/QORIZviUseGeometricalElement.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIAncestry.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/MF0GEOM/QORMf3DGeometricalElement.h"
#include "Kivaform/MF0GEOM/QORMfSolidGeom.h"

// Features of the host's own start-ups, and two of the tests' own.
QOR_DECLARE_STARTUPS(
    GeometricalChainTests, {"TestAxisSet", "", "", "", {}},
    {"TestHolder3D",
     "",
     "",
     MfGeom3D,
     {{"Output", QORAttr::Specobject, 0, QORAttr::Out}, {"Input", QORAttr::Specobject, 0, QORAttr::In}}},
    {"TestPlainHolder", "", "", MfMechanicalFeature, {{"Output", QORAttr::Specobject, 0, QORAttr::Out}}},
    {"TestShape", "", "", "", {{"ResultIN", QORAttr::Specobject, 0, QORAttr::In}}},
    {"TestFormWithOutput", "", "", MfFormFeature, {{"Output", QORAttr::Specobject, 0, QORAttr::Out}}});

namespace {

// Builds small sets of features in a new part document and checks what their geometrical bases
// answer. Features come from start-ups by name, bodies from the kernel's profile and prism
// operators, and lists of doubles are stored straight into attributes. Many answers depend on
// where a feature stands, so tests first make it a child of another feature or store it in an
// attribute, and then ask for its scope, master or ancestry. Build failures arrive as thrown
// errors, which a test inspects and then flushes.
class GeometricalElements : public ::testing::Test {
 protected:
  // The features lie in a part document, as a feature's children must share its document.
  void SetUp() override { ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK); }
  // The document is closed before the fixture's members are destroyed, so the factory and the
  // profiles still exist at that moment.
  void TearDown() override { QORDocumentServices::Close(document_); }

  QORIContainer_var Container() { return As<QORIContainer>(document_->Container("QORPrtCont")); }
  QORISpecObject_var Make(const char* startUp, const char* name = "") {
    const QORISpecObject_var found = FindStartUp("QORISpecObject", startUp, startUp, Container());
    // The message names the start-up that is missing; the null feature returned after it is left
    // for the caller to handle.
    EXPECT_TRUE(found) << startUp;
    return found ? found->Instanciate(QORUnicodeString(name), Container(), 0) : QORISpecObject_var();
  }
  /// A box from (0, 0, 0) to (x, y, z).
  QORBody_var Box(double x, double y, double z) {
    QORTopData data;
    auto face = QORPGMCreateTopFace(factory_.Get(), &data, QORTopProfile::Rectangle(0, 0, x, y));
    // An operator has a result only after its run, so each Run stands before the matching
    // GetResult.
    face->Run();
    // The prism operator receives a raw pointer to the profile. Storing the handle in the fixture
    // keeps the profile alive after this function returns.
    profiles_.push_back(face->GetResult());
    // The rectangle lies at z = 0 and is swept along the z direction from 0 to z, which puts the
    // box's lowest corner at the origin.
    auto prism = QORPGMCreateTopPrism(factory_.Get(), &data, profiles_.back().Get(), {0, 0, 1}, 0, z);
    prism->Run();
    return prism->GetResult();
  }
  static void SetList(const QORISpecObject_var& feature, const char* name, std::vector<double> values) {
    const auto access = As<QORISpecAttrAccess>(feature);
    QORRawColldouble list;
    for (double value : values) list.Append(value);
    // A fatal failure inside a helper ends only the helper; the calling test goes on without the
    // stored list.
    ASSERT_EQ(access->SetListOfDoubles(access->GetAttrKey(name), list), S_OK);
  }

  QORDocument_var document_;
  // Members are destroyed in reverse order of declaration, so the profiles are released before the
  // factory that made them.
  QORGeoFactory_var factory_ = QORCreateGeoFactory();
  std::vector<QORBody_var> profiles_;
};

}  // namespace

TEST_F(GeometricalElements, EachLateTypeGetsTheMostDerivedBase) {
  struct Case {
    const char* startUp;
    const char* base;
    bool element;
    bool threeD;
    int geometricalType;
  };
  // The rows run from the plainest base to the most derived one. The last column is compared only
  // for geometrical elements, so the -1 of the first two rows is never read as a type.
  const Case cases[] = {{MfMechanicalFeature, "QORMfMechanicalFeature", false, false, -1},
                        {MfFeatureGeom, "QORMfGeom", false, false, -1},
                        {MfGeomElt, "QORMfGeometricalElement", true, false, 0},
                        {MfGeom3D, "QORMf3DGeometricalElement", true, true, 0},
                        {MfSolidGeom, "QORMfSolidGeom", true, true, 17}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.startUp);
    const QORISpecObject_var feature = Make(each.startUp);
    ASSERT_TRUE(feature);
    const auto mechanical = As<QORIMechanicalFeature>(feature);
    ASSERT_TRUE(mechanical);
    // The name comes from the object that answers the interface, so it tells which class in the
    // chain was picked. Comparing the text matters, as equal literals may have different
    // addresses.
    EXPECT_STREQ(mechanical->GetMetaObject()->GetName(), each.base);
    // Only the first row answers no QORIMfGeom. Wrapping one side in a string makes this a
    // comparison of text and not of pointers.
    EXPECT_EQ(static_cast<bool>(As<QORIMfGeom>(feature)), each.base != std::string("QORMfMechanicalFeature"));
    const auto element = As<QORIGeometricalElement>(feature);
    EXPECT_EQ(static_cast<bool>(element), each.element);
    EXPECT_EQ(static_cast<bool>(As<QORI3DGeometricalElement>(feature)), each.threeD);
    // The first two rows have no element, and the null handle must not be used.
    if (element) {
      EXPECT_EQ(element->GetGeometricalType(), each.geometricalType);
    }
  }
}

TEST_F(GeometricalElements, ASearchByNameFindsOnlyTheFeatureOfThatName) {
  const QORISpecObject_var feature = Make(MfFeatureGeom, "Datum.1");
  const auto mechanical = As<QORIMechanicalFeature>(feature);
  QORListValQORISpecObject_var found;
  // The same list goes into both searches, so it has to stay empty after the miss for the later
  // count of one to hold.
  mechanical->SearchByName(L"Datum.2", found);
  EXPECT_EQ(found.Size(), 0);
  mechanical->SearchByName(L"Datum.1", found);
  // Lists count from 1, and reading the first entry needs the size to be right.
  ASSERT_EQ(found.Size(), 1);
  EXPECT_TRUE(found[1] == feature);
}

TEST_F(GeometricalElements, AnElementWithoutScopeHasNoResult) {
  const QORISpecObject_var feature = Make(MfGeom3D);
  const auto element = As<QORIGeometricalElement>(feature);
  EXPECT_EQ(element->GetScope(), nullptr);
  EXPECT_FALSE(element->GetBodyResult());
  EXPECT_FALSE(element->GetGeometryResult());
  // Without a scope there is no list at all, in contrast to the empty list that a feature with a
  // scope gives for a type it cannot supply.
  EXPECT_EQ(feature->GetImplementationValue("QORBody"), nullptr);
  EXPECT_FALSE(As<QORIMfGeom>(feature)->GetQORGeometry());

  // The points start at a value that no result would give by chance, so an untouched output can be
  // recognised.
  QORMathPoint centre(7, 7, 7), low(7, 7, 7), high(7, 7, 7);
  // A missing result counts as success here, and the centre keeps the value it came in with.
  EXPECT_EQ(As<QORIZviUseGeometricalElement>(feature)->GetGeomCharacteristicPoints(centre, low, high), S_OK);
  EXPECT_EQ(centre, QORMathPoint(7, 7, 7));
  QORBody_var body;
  EXPECT_EQ(As<QORIZviUseGeometricalElement>(feature)->GetBodyResult(body), S_OK);
  // The caller has to test the body as well as the return code: success does not promise a body.
  EXPECT_FALSE(body);
  QORListValQORIZviUseMfBRep_var breps;
  EXPECT_EQ(As<QORIZviUseGeometricalElement>(feature)->GetBRepFeatures(breps), S_OK);
  EXPECT_EQ(breps.Size(), 0);
}

TEST_F(GeometricalElements, TheBodyOfTheScopeGivesTheResultAndCharacteristicPoints) {
  const QORISpecObject_var feature = Make(MfGeom3D);
  QORBody_var box = Box(2, 4, 6);
  // This ties the box to the feature. The same feature without this step has neither scope nor
  // result.
  QORBrpScope* scope = As<QORIMfScopeAccess>(feature)->CreateScopeAndNodes(box);
  ASSERT_NE(scope, nullptr);
  const auto element = As<QORIGeometricalElement>(feature);
  EXPECT_EQ(element->GetScope(), scope);
  EXPECT_TRUE(element->GetBodyResult() == box);
  // Body result, geometry result and QORIMfGeom all lead to the same body, not to copies.
  EXPECT_TRUE(element->GetGeometryResult() == box);
  EXPECT_TRUE(As<QORIMfGeom>(feature)->GetQORGeometry() == box);
  // Associated objects that are no volume cell answer no cell type: an empty list, not none.
  const auto cells = feature->GetImplementationValue("QORCell");
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->Size(), 0);

  QORMathPoint centre, low, high;
  element->GetCharacteristicPoints(centre, low, high);
  // The kernel's box is the exact one, widened by at most its tolerance.
  EXPECT_LT(low.DistanceTo(QORMathPoint(0, 0, 0)), 1e-6);
  EXPECT_LT(high.DistanceTo(QORMathPoint(2, 4, 6)), 1e-6);
  // The centre is the middle of the two corners: (0 + 2) / 2 = 1, (0 + 4) / 2 = 2 and (0 + 6) / 2
  // = 3.
  EXPECT_LT(centre.DistanceTo(QORMathPoint(1, 2, 3)), 1e-6);
}

TEST_F(GeometricalElements, OnlyA3DElementHasCharacteristicDirections) {
  // The start directions differ from all three axes, so a call that writes nothing can be told
  // from one that does.
  QORMathDirection first(1, 1, 1), second(1, 1, 1), third(1, 1, 1);
  const auto plain = As<QORIZviUseGeometricalElement>(Make(MfGeomElt));
  EXPECT_EQ(plain->GetGeomCharacteristicDirections(first, second, third), E_NOTIMPL);
  QORMathPoint centre(5, 5, 5), low, high;
  EXPECT_EQ(plain->GetGeomCharacteristicPoints(centre, low, high), E_NOTIMPL);
  // A call that is not implemented must leave its outputs alone.
  EXPECT_EQ(centre, QORMathPoint(5, 5, 5));
  EXPECT_EQ(first, QORMathDirection(1, 1, 1));

  // Neither feature has a result; the directions are the fixed x, y and z axes and need no
  // geometry.
  for (const char* startUp : {MfGeom3D, MfSolidGeom}) {
    const auto element = As<QORIZviUseGeometricalElement>(Make(startUp));
    EXPECT_EQ(element->GetGeomCharacteristicDirections(first, second, third), S_OK);
    EXPECT_EQ(first, QORMathDirection(1, 0, 0));
    EXPECT_EQ(second, QORMathDirection(0, 1, 0));
    EXPECT_EQ(third, QORMathDirection(0, 0, 1));
  }
}

TEST_F(GeometricalElements, ThePositioningMatrixIsTheIdentityUnlessTwelveValuesAreStored) {
  const QORISpecObject_var feature = Make(MfGeom3D);
  // GetPositioningMatrix is called on the implementation class, which is reached by a cast from
  // the interface.
  auto* element = dynamic_cast<QORMf3DGeometricalElement*>(As<QORIGeometricalElement>(feature).Get());
  ASSERT_NE(element, nullptr);
  EXPECT_TRUE(element->GetPositioningMatrix().IsIdentity());

  SetList(feature, "PositioningMatrix", {1, 2, 3});
  // Three values are no matrix. A wrong length counts as "nothing stored" and raises no error.
  EXPECT_TRUE(element->GetPositioningMatrix().IsIdentity());

  // Columns (0,1,0), (-1,0,0), (0,0,1): a quarter turn about z, then a move by (10, 0, 5).
  SetList(feature, "PositioningMatrix", {0, 1, 0, -1, 0, 0, 0, 0, 1, 10, 0, 5});
  const QORMathTransformation matrix = element->GetPositioningMatrix();
  // The point (1, 0, 0) picks the first column (0, 1, 0), and the move by (10, 0, 5) brings it to
  // (10, 1, 5).
  const QORMathPoint moved = matrix * QORMathPoint(1, 0, 0);
  EXPECT_NEAR(moved.GetX(), 10, 1e-12);
  EXPECT_NEAR(moved.GetY(), 1, 1e-12);
  EXPECT_NEAR(moved.GetZ(), 5, 1e-12);
}

TEST_F(GeometricalElements, ASolidWithoutPositionedAxisBuildsWithoutTouchingItsError) {
  const QORISpecObject_var solid = Make(MfSolidGeom);
  // The start-up provides the attribute, so it has to be removed to reach the case of a solid
  // without one.
  ASSERT_EQ(solid->RemoveAttribute("PositionedAxis"), S_OK);
  const auto errors = As<QORIUpdateError>(solid);
  ASSERT_TRUE(errors);
  const auto error = QORMake<QORMfErrUpdate>();
  error->SetDiagnostic(L"kept");
  // The stored error is a marker: if the build reset the solid's error in this case, the last
  // check would find none.
  errors->SetUpdateError(error.Get());
  EXPECT_EQ(solid->Build(), 0);
  EXPECT_TRUE(errors->GetUpdateError());
}

TEST_F(GeometricalElements, AnAxisMarkerIsConsumedByTheBuild) {
  const QORISpecObject_var solid = Make(MfSolidGeom);
  const auto access = As<QORISpecAttrAccess>(solid);
  const auto marker = access->GetAttrKey("AxisMarker");
  access->SetInteger(marker, 1);
  // Three zeros would make a singular matrix if they were read: a short list is no positioning.
  SetList(solid, "PositioningMatrix", {0, 0, 0});
  EXPECT_EQ(solid->Build(), 0);
  // The build removes the marker's value, so one marker causes one positioning.
  EXPECT_FALSE(access->TestAttributeValue(marker));
  // With the marker gone and the short list still stored, a further build succeeds as well.
  EXPECT_EQ(solid->Build(), 0);
}

TEST_F(GeometricalElements, ASingularPositioningMatrixFailsTheBuild) {
  const QORISpecObject_var solid = Make(MfSolidGeom);
  // The marker is set again here, this time with a list of full length behind it.
  As<QORISpecAttrAccess>(solid)->SetInteger(As<QORISpecAttrAccess>(solid)->GetAttrKey("AxisMarker"), 1);
  // The columns are (1, 0, 0), (2, 0, 0) and (0, 0, 1). The second is twice the first, so the
  // determinant is 0. All twelve values are present, so the list is not passed over as too short.
  SetList(solid, "PositioningMatrix", {1, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0});
  try {
    solid->Build();
    // Reaching this line means that the build accepted a matrix it cannot invert.
    FAIL() << "a singular matrix builds";
  } catch (const QORThrown& thrown) {
    auto* error = dynamic_cast<QORMfErrInternalError*>(thrown.Get());
    ASSERT_NE(error, nullptr);
    // The trailing space is part of the expected text.
    EXPECT_EQ(error->GetErrorString(), QORUnicodeString(L"Non inversible matrix "));
    EXPECT_EQ(error->GetSourceLineNumber(), 926);
    thrown.Flush();
  }
}

TEST_F(GeometricalElements, APositioningSetWithoutAxisSystemIsAnUpdateError) {
  const QORISpecObject_var solid = Make(MfSolidGeom);
  // This start-up declares no attributes and the test gives the set no children, so there is no
  // axis system to find in it.
  const QORISpecObject_var set = Make("TestAxisSet");
  const auto access = As<QORISpecAttrAccess>(solid);
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("PositionedAxis"), set->Identity(), 1), S_OK);
  try {
    solid->Build();
    FAIL() << "a set without axis system builds";
  } catch (const QORThrown& thrown) {
    auto* error = dynamic_cast<QORMfErrUpdate*>(thrown.Get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetDiagnostic(), QORUnicodeString(L"No Axis System found in the Positioning Set"));
    EXPECT_EQ(error->GetSourceLineNumber(), 862);
    // The error thrown and the one stored on the solid are the same object, so whoever reads the
    // solid later sees the same diagnostic. The comparison stands before the flush, while the
    // thrown object is still held.
    EXPECT_EQ(As<QORIUpdateError>(solid)->GetUpdateError().Get(), error);
    thrown.Flush();
  }
}

TEST_F(GeometricalElements, AFreeSolidHasActivityAndNoMaster) {
  const QORISpecObject_var solid = Make(MfSolidGeom);
  // Mechanical properties and slave geometry exclude each other in these tests: a solid on its own
  // has the first, a driven one the second.
  EXPECT_TRUE(As<QORIMechanicalProperties>(solid));
  EXPECT_FALSE(As<QORISlaveGeometry>(solid));
  EXPECT_EQ(As<QORIMechanicalProperties>(solid)->IsInactive(), 0);
  EXPECT_EQ(QORMfSolidGeom::IsFeatureSlave(solid), 0);
  // Null is a valid question and gets the answer "no slave".
  EXPECT_EQ(QORMfSolidGeom::IsFeatureSlave(QORISpecObject_var()), 0);
  QORListValQORISpecAttribute_var plugs;
  EXPECT_EQ(As<QORIShapeInOutPlugs>(solid)->GetOutPlugs(plugs), S_OK);
  // Asking for the out plugs succeeds even when there are none.
  EXPECT_EQ(plugs.Size(), 0);
}

TEST_F(GeometricalElements, ASolidIsTheSlaveOfTheShapeThatHoldsItButNotOfAUserFeatureInItsChainOfShapes) {
  const QORISpecObject_var prism = Make("Prism");
  const QORISpecObject_var driven = Make(MfSolidGeom);
  // Becoming a child of the prism is all it takes here; no attribute of the prism refers to the
  // solid.
  ASSERT_EQ(As<QORIDescendants>(prism)->Append(driven), S_OK);
  EXPECT_EQ(QORMfSolidGeom::IsFeatureSlave(driven), 1);
  EXPECT_FALSE(As<QORIMechanicalProperties>(driven));
  const auto slave = As<QORISlaveGeometry>(driven);
  ASSERT_TRUE(slave);
  // The master is the father itself.
  EXPECT_TRUE(slave->IsSlaveTo() == prism);

  // A user feature that stands in its body's chain of shapes takes a solid in and gives one out as a shape
  // does, but its member's solid is its own, driven by no father.
  const QORISpecObject_var instance = Make(MfUserFeatureInstance);
  const auto access = As<QORISpecAttrAccess>(instance);
  ASSERT_EQ(access->SetInteger(access->GetAttrKey(MaUdfShapeFeature), 1), S_OK);
  // This confirms that the instance really behaves like a shape. Otherwise the negative answers
  // below would hold for any plain father and prove nothing.
  ASSERT_TRUE(QORMfSolidGeom::HasResultInOutBehavior(instance));
  const QORISpecObject_var member = Make(MfSolidGeom);
  access->SetSpecObject(access->GetAttrKey(MaUdfMembers), member.Get(), 0);
  // Storing the solid among the members also makes the instance its father. Without a father the
  // solid would merely repeat the case of a free one.
  ASSERT_TRUE(member->GetFather() == instance);
  EXPECT_EQ(QORMfSolidGeom::IsFeatureSlave(member), 0);
  EXPECT_TRUE(As<QORIMechanicalProperties>(member));
  EXPECT_FALSE(As<QORISlaveGeometry>(member));
}

TEST_F(GeometricalElements, ASolidSaysWhatAnyPlainSolidSays) {
  const QORISpecObject_var solid = Make(MfSolidGeom);
  const auto properties = As<QORIShapeFeatureProperties>(solid);
  ASSERT_TRUE(properties);
  // With nothing set by the test, the polarity reads as Add.
  EXPECT_EQ(properties->GetPolarity(), QORUnicodeString(L"Add"));
  As<QORISpecAttrAccess>(solid)->SetString(As<QORISpecAttrAccess>(solid)->GetAttrKey("Polarity"), L"Remove");
  // A stored string wins over that default, and the properties object fetched earlier sees the
  // change.
  EXPECT_EQ(properties->GetPolarity(), QORUnicodeString(L"Remove"));
  EXPECT_EQ(properties->CanBePatterned(), 1);
  EXPECT_EQ(properties->HasAnAxis(), 0);
  EXPECT_EQ(properties->IsAContextualFeature(), 0);
  // The side is handed over as a variable that the call could change; a plain solid leaves it as
  // it was.
  QORUnicodeString side(L"side");
  const QORMathPlane plane = properties->GetBoundingPlane(side);
  EXPECT_EQ(side, QORUnicodeString(L"side"));
  // A solid without geometry still gives a definite plane, through the origin with its normal
  // along z.
  EXPECT_EQ(plane.GetOrigin(), QORMathPoint(0, 0, 0));
  EXPECT_EQ(plane.GetNormal(), QORMathDirection(0, 0, 1));
  QORListValQORIZviUseMfBRep_var specifications;
  EXPECT_EQ(properties->GiveMeYourBRepSpecifications(specifications), E_NOTIMPL);
}

TEST_F(GeometricalElements, TheAncestryOfASolidIsItsFatherAndTheFathersInput) {
  const QORISpecObject_var shape = Make("TestShape");
  const QORISpecObject_var input = Make(MfSolidGeom);
  const QORISpecObject_var solid = Make(MfSolidGeom);
  ASSERT_EQ(As<QORIDescendants>(shape)->Append(solid), S_OK);
  const auto access = As<QORISpecAttrAccess>(shape);
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("ResultIN"), input->Identity()), S_OK);

  const QORListValQORBaseUnknown_var ancestors = As<QORIAncestry>(solid)->GetAncestry();
  // The size is asserted before the entries are read. The father stands at 1 and the father's
  // input at 2.
  ASSERT_EQ(ancestors.Size(), 2);
  EXPECT_TRUE(ancestors[1] == shape);
  EXPECT_TRUE(ancestors[2] == input);
  // Being used as an input gives no ancestry: the input solid has no father.
  EXPECT_EQ(As<QORIAncestry>(input)->GetAncestry().Size(), 0);
}

TEST_F(GeometricalElements, TheOutputSolidOfAFormFeatureHasItsFathersScopeWhileItIsItsResult) {
  const QORISpecObject_var prism = Make("Prism");
  const QORISpecObject_var solid = Make(MfSolidGeom);
  ASSERT_EQ(As<QORIDescendants>(prism)->Append(solid), S_OK);
  const auto access = As<QORISpecAttrAccess>(prism);
  // The solid is now both the prism's child and its result-out, which is the state in which it
  // borrows the prism's scope.
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("ResultOUT"), solid->Identity()), S_OK);
  const QORBaseUnknown_var prismObject(prism->Identity());
  QORListValQORBaseUnknown_var result;
  QORBody_var box = Box(10, 20, 5);
  result.Append(box);
  // The scope is made on the prism and none on the solid, so whatever scope the solid answers
  // below is borrowed.
  QORBrpScope* prismScope = QORZvlGNServices::CreateScopeAndNodes(prismObject, nullptr, result);
  ASSERT_NE(prismScope, nullptr);

  const auto element = As<QORIGeometricalElement>(solid);
  // It is the same scope object, not an equal one, and so the solid's body is the prism's box.
  EXPECT_EQ(element->GetScope(), prismScope);
  EXPECT_TRUE(element->GetBodyResult() == box);

  // Once the prism takes in a solid, its output is found under the name the host gives a result-out: its
  // maker's scope. A solid that is no longer the result-out has none.
  const QORISpecObject_var input = Make(MfSolidGeom);
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("ResultIN"), input->Identity()), S_OK);
  EXPECT_EQ(element->GetScope(), prismScope);
  const QORISpecObject_var other = Make(MfSolidGeom);
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("ResultOUT"), other->Identity()), S_OK);
  // The solid is still a child of the prism. Losing the result-out is enough to lose the scope, so
  // fatherhood alone does not grant it.
  EXPECT_EQ(element->GetScope(), nullptr);
}

TEST_F(GeometricalElements, ASolidInAnotherOutputOfAFormFeatureHasItsFathersScopeUntilTheFeatureTakesASolidIn) {
  const QORISpecObject_var form = Make("TestFormWithOutput");
  const QORISpecObject_var solid = Make(MfSolidGeom);
  ASSERT_EQ(As<QORIDescendants>(form)->Append(solid), S_OK);
  const auto access = As<QORISpecAttrAccess>(form);
  // The solid goes into the plain Output attribute, and the result-out of the form stays unset.
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("Output"), solid->Identity()), S_OK);
  QORListValQORBaseUnknown_var result;
  result.Append(Box(10, 20, 5));
  QORBrpScope* formScope = QORZvlGNServices::CreateScopeAndNodes(QORBaseUnknown_var(form->Identity()), nullptr, result);
  ASSERT_NE(formScope, nullptr);

  // The solid is not the feature's result-out: it is found in the feature's output attributes.
  const auto element = As<QORIGeometricalElement>(solid);
  // Before the form has an input, a solid held in any such output is matched to the form's scope.
  EXPECT_EQ(element->GetScope(), formScope);

  const QORISpecObject_var input = Make(MfSolidGeom);
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("ResultIN"), input->Identity()), S_OK);
  // Once an input solid is set, the Output attribute no longer leads to the scope, although the
  // solid's place in it has not changed.
  EXPECT_EQ(element->GetScope(), nullptr);
}

TEST_F(GeometricalElements, SlaveGeometryIsOfferedUnderItsSwitchToAnOutputOfA3DFeature) {
  // The switch is read once a process: the child runs the test binary anew.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The statement runs in a child process, whose EXPECT failures would not reach this one, so the
  // outcome travels in the exit code. Each case owns one bit: an exit code of 5 would mean that
  // the cases of 1 and 4 failed. The environment variable is set in the child alone and does not
  // leak into other tests.
  EXPECT_EXIT(
      {
        ::setenv("QORISLAVEGEOMETRY_ACTIVATEDON_GEOMETRICALELEMENT3D", "1", 1);
        const auto held = [this](const char* holderStartUp, const char* attribute) {
          // Every case gets a new element and a new holder, so no element is held by two features
          // at once.
          const QORISpecObject_var element = Make(MfGeom3D);
          const QORISpecObject_var holder = Make(holderStartUp);
          const auto access = As<QORISpecAttrAccess>(holder);
          // The element is only referred to by the attribute; it is not appended as a child, so
          // the answer has to come from the holder's attribute.
          access->SetSpecObject(access->GetAttrKey(attribute), element->Identity());
          return element;
        };
        int faults = 0;
        if (As<QORISlaveGeometry>(held("TestHolder3D", "Input"))) faults |= 1;
        if (As<QORISlaveGeometry>(held("TestPlainHolder", "Output"))) faults |= 2;
        const auto slave = As<QORISlaveGeometry>(held("TestHolder3D", "Output"));
        if (!slave) faults |= 4;
        if (slave && (slave->IsSlave() != 0 || slave->IsSlaveTo())) faults |= 8;
        if (As<QORISlaveGeometry>(Make(MfGeom3D))) faults |= 16;
        std::exit(faults);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(GeometricalElements, SlaveGeometryIsNotOfferedWithoutItsSwitch) {
  const QORISpecObject_var element = Make(MfGeom3D);
  const QORISpecObject_var holder = Make("TestHolder3D");
  const auto access = As<QORISpecAttrAccess>(holder);
  // This is the very arrangement that is accepted in the child process above, a 3D element in the
  // output of a 3D feature. The unset switch is the only difference.
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("Output"), element->Identity()), S_OK);
  EXPECT_FALSE(As<QORISlaveGeometry>(element));
}
