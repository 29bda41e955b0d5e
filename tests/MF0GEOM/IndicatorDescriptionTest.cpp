// Indicators on real elements: a selected face, edge or vertex of a pad, a whole sketch wire, a B-rep feature,
// an intersection edge of a pocket and a pad, each with the point and the direction an arrow stands on, in the context
// it is shown in, and its label.

#include <gtest/gtest.h>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORIIndicatorDescription.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Product/QORIMovable.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

/// A product instance placed by a translation.
class TranslatedInstance : public QORIMovable {
  QOR_CLASS(TranslatedInstance);

 public:
  // Only the absolute position is given, a shift of 100 along x: a vertex at (100, 50, 20) has to
  // read (200, 50, 20) in this context.
  HRESULT GetAbsPosition(QORMathTransformation& position) override {
    position = QORMathTransformation(QORMathVector(100, 0, 0));
    return S_OK;
  }
  HRESULT GetRelativePosition(QORMathTransformation&, const QORIMovable_var&, int) override { return E_FAIL; }
  HRESULT SetPosition(const QORMathTransformation&) override { return E_FAIL; }
};
QOR_REGISTER(TranslatedInstance).Answers<QORIMovable>();

/// An axis system at (1, 2, 3) whose second direction, not of unit length, is y.
class StandInAxisSystem : public QORIMf3DAxisSystem {
  QOR_CLASS(StandInAxisSystem);

 public:
  // The second direction has length 3, so the (0, 1, 0) the test expects comes out only if the
  // indicator scales it to unit length.
  HRESULT GetMathAxis(QORMathAxis& axis) override {
    axis = QORMathAxis({1, 2, 3}, {1, 0, 0}, {0, 3, 0}, {0, 0, 1});
    return S_OK;
  }
  HRESULT GetCellName(const QORCell_var&, QORUnicodeString& name) override {
    name = QORUnicodeString();
    return E_FAIL;
  }
  HRESULT GetKind(int&) override { return S_OK; }
};
// The name given here also appears in the registration below and in the test's start-up lookup.
// The three have to agree, or the instance made from the start-up won't answer as an axis system.
QOR_DECLARE_STARTUPS(IndicatorTests, {"TestAxisSystem", "", "", MfGeom3D, {}});
QOR_REGISTER(StandInAxisSystem).Kind(2).Extends("TestAxisSystem").Answers<QORIMf3DAxisSystem>();

namespace {

constexpr double kTolerance = 1e-6;

// Compares each component by itself, sign included, so a direction that is turned round counts as
// different.
void ExpectNear(const double actual[3], const QORMathTriple& wanted) {
  EXPECT_NEAR(actual[0], wanted.GetX(), kTolerance);
  EXPECT_NEAR(actual[1], wanted.GetY(), kTolerance);
  EXPECT_NEAR(actual[2], wanted.GetZ(), kTolerance);
}

class Indicators : public ::testing::Test {
 protected:
  // The update has to come before any selection, since faces, edges and vertices are looked up by
  // a point on the built result. The pad's top lies at z = 20, with x from 0 to 100 and y from 0
  // to 50.
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
  }
  /// The indicator of the selection of the element in the pad's result.
  QORIIndicatorDescription_var Selected(const Workbench::Element& element) {
    // The cell is decoded in the scope of the pad, and the result is kept in the fixture, where a
    // test can go on using it after the call. The check below is an EXPECT because a fatal
    // assertion can't stand in a function that returns a value; callers therefore assert on the
    // indicator they get.
    access = QORBRepDecode(As<QORCell>(element.cell), QORMfGNServices::GetScope(pad.Spec(), nullptr, 0));
    EXPECT_TRUE(access);
    return As<QORIIndicatorDescription>(access);
  }

  Workbench::Part part;
  Workbench::Feature pad;
  // Holds the latest selection only: each call of Selected replaces it.
  QORIBRepAccess_var access;
};

}  // namespace

TEST_F(Indicators, ASelectedFaceGivesAPointOnItAndItsUnitNormal) {
  const auto indicator = Selected(pad.FaceAt({50, 25, 20}));
  ASSERT_TRUE(indicator);
  // The third vector starts as ones, so the zeros expected at the end must have been written by
  // the call.
  double point[3], direction[3], third[3] = {1, 1, 1};
  ASSERT_EQ(indicator->GetPoint(point), S_OK);
  // Only the height is pinned. Where on the face the point lies is left open, apart from x being
  // strictly between the two sides.
  EXPECT_NEAR(point[2], 20, kTolerance);
  EXPECT_GT(point[0], 0);
  EXPECT_LT(point[0], 100);
  ASSERT_EQ(indicator->GetDirection(direction), S_OK);
  ExpectNear(direction, {0, 0, 1});  // out of the solid
  EXPECT_EQ(indicator->GetRealDirection(direction), S_OK);
  EXPECT_EQ(indicator->GetThirdVector(third), S_OK);
  ExpectNear(third, {0, 0, 0});
}

TEST_F(Indicators, ASelectedEdgeOfASolidAnchorsAtItsMiddleWithoutASenseToPointIn) {
  // An edge of a solid runs neither way in it: there is a point, but no direction to show.
  const auto indicator = Selected(pad.EdgeAt({50, 0, 20}));
  // The sevens are there to be found again: a failing GetDirection must leave the caller's array
  // as it was.
  double point[3], direction[3] = {7, 7, 7};
  ASSERT_EQ(indicator->GetPoint(point), S_OK);
  ExpectNear(point, {50, 0, 20});
  EXPECT_EQ(indicator->GetDirection(direction), E_FAIL);
  ExpectNear(direction, {7, 7, 7});
}

TEST_F(Indicators, AVertexGivesItsPointAndNoDirectionOfItsOwn) {
  const auto indicator = Selected(pad.VertexAt({100, 50, 20}));
  double point[3], direction[3];
  ASSERT_EQ(indicator->GetPoint(point), S_OK);
  ExpectNear(point, {100, 50, 20});
  // A vertex tells the two calls apart: GetDirection still succeeds and gives z, while
  // GetRealDirection fails because there is no direction of the element itself.
  ASSERT_EQ(indicator->GetDirection(direction), S_OK);
  ExpectNear(direction, {0, 0, 1});
  EXPECT_EQ(indicator->GetRealDirection(direction), E_FAIL);
}

TEST_F(Indicators, InATranslatedContextThePointMovesAndTheDirectionDoesNot) {
  const auto indicator = Selected(pad.VertexAt({100, 50, 20}));
  // The indicator is the same before and after; the context is applied when the point is asked
  // for, so x goes from 100 to 200. A translation has no effect on a direction.
  ASSERT_EQ(indicator->SetContext(QORBaseUnknown_var(QORMake<TranslatedInstance>())), S_OK);
  double point[3], direction[3];
  ASSERT_EQ(indicator->GetPoint(point), S_OK);
  ExpectNear(point, {200, 50, 20});
  ASSERT_EQ(indicator->GetDirection(direction), S_OK);
  ExpectNear(direction, {0, 0, 1});
  // A context that is no placed object is refused and leaves the element where it is.
  EXPECT_EQ(indicator->SetContext(QORBaseUnknown_var(pad.Spec())), E_FAIL);
  // The refused context also ends the earlier one: the point is back at x = 100, not still at 200.
  ASSERT_EQ(indicator->GetPoint(point), S_OK);
  ExpectNear(point, {100, 50, 20});
  // An empty context is accepted, unlike an object that has no position.
  EXPECT_EQ(indicator->SetContext(QORBaseUnknown_var()), S_OK);
}

TEST(IndicatorsOfWires, AWholeWireAnchorsAtTheMiddleOfItsLength) {
  // Two edges of lengths 10 and 30: the middle lies 10 along the second.
  Workbench::Part part;
  Workbench::Sketch sketch = part.NewSketch();
  // The wire is 40 long, so its middle is 20 from the start. The first edge uses up 10 of that,
  // and the other 10 lead along the second edge from (10, 0) to (10, 10).
  sketch.AddLine(0, 0, 10, 0);
  sketch.AddLine(10, 0, 10, 30);
  part.Update();
  const auto indicator = As<QORIIndicatorDescription>(sketch.Spec());
  ASSERT_TRUE(indicator);
  double point[3], direction[3];
  ASSERT_EQ(indicator->GetPoint(point), S_OK);
  ExpectNear(point, {10, 10, 0});
  ASSERT_EQ(indicator->GetDirection(direction), S_OK);
  // Either sense along the second edge will do: the expected y takes the sign of the actual one.
  // The length is still checked, as a y of 0 would be compared with -1 and fail.
  ExpectNear(direction, {0, direction[1] > 0 ? 1.0 : -1.0, 0});
}

TEST(IndicatorsOfWires, AnElementWithoutBodyGivesNothingAndIsLabelledByItsName) {
  Workbench::Part part;
  const Workbench::Sketch empty = part.NewSketch();
  const auto indicator = As<QORIIndicatorDescription>(empty.Spec());
  double point[3], direction[3], third[3];
  // The sketch has no lines and the part was never updated, so there is nothing to stand on and
  // each geometric call fails. The label below needs no geometry and still succeeds.
  EXPECT_EQ(indicator->GetPoint(point), E_FAIL);
  EXPECT_EQ(indicator->GetDirection(direction), E_FAIL);
  EXPECT_EQ(indicator->GetThirdVector(third), E_FAIL);
  EXPECT_EQ(indicator->GetRealDirection(direction), E_FAIL);
  QORUnicodeString label;
  EXPECT_EQ(indicator->GetLabel(label), S_OK);
  EXPECT_EQ(label, empty.Spec()->GetDisplayName());
}

TEST_F(Indicators, ABRepFeatureIsLabelledByItsMasterSupportAndItsOwnAlias) {
  const Workbench::Reference top = part.Reference(pad.FaceAt({50, 25, 20}));
  QORISpecObject_var master;
  // The master support comes back through the argument, and the assertion on it stands in for a
  // check of the status.
  As<QORIMfBRep>(top.Spec())->GetMasterSupport(master);
  ASSERT_TRUE(master);
  // Both aliases are set here so that the label doesn't depend on names given by default. The
  // expected text is three characters: the master's alias, one backslash, the feature's own alias.
  As<QORIAlias>(master)->SetAlias(L"A");
  As<QORIAlias>(top.Spec())->SetAlias(L"B");
  QORUnicodeString label;
  ASSERT_EQ(As<QORIIndicatorDescription>(top.Spec())->GetLabel(label), S_OK);
  EXPECT_EQ(label, QORUnicodeString(L"A\\B")) << label.ConvertToChar();
}

TEST(IndicatorsOfAxisSystems, AnAxisSystemGivesItsOriginAndItsSecondDirection) {
  Workbench::Part part;
  const QORIContainer_var container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
  const QORISpecObject_var startUp =
      FindStartUp(QORISpecObject::InterfaceName(), "TestAxisSystem", "TestAxisSystem", container);
  // The instance is made from the start-up in the part's own container, the way a real feature is,
  // and only then asked for its indicator.
  const auto indicator = As<QORIIndicatorDescription>(startUp->Instanciate(QORUnicodeString(), container, 0));
  ASSERT_TRUE(indicator);
  double point[3], direction[3];
  ASSERT_EQ(indicator->GetPoint(point), S_OK);
  ExpectNear(point, {1, 2, 3});
  ASSERT_EQ(indicator->GetRealDirection(direction), S_OK);
  ExpectNear(direction, {0, 1, 0});
}

TEST_F(Indicators, ABRepFeatureStandsOnItsFaceInItsSupportsResultAndLeavesNoBodyBehind) {
  // A face feature on the pad itself: its indicator stands on a body made for it of the face in the pad's
  // result, which goes again once the indicator is placed.
  Selected(pad.FaceAt({50, 25, 20}));
  // Selected was called above for what it leaves in the fixture: the decoded face it stored is
  // what the factory makes the feature from, so that call has to come first.
  QORIMfFsur_var face;
  As<QORIMfBRepFactory>(pad.Spec()->GetFeatContainer())->CreateMfFsur(face, access, MfSelectingFeatureSupport);
  ASSERT_TRUE(face);
  // Guards the premise of the test: with this mode the feature's support is the pad itself, so its
  // face has to be found in the pad's result.
  ASSERT_EQ(face->GetSupport(), pad.Spec());
  part.Update();
  const auto indicator = As<QORIIndicatorDescription>(face);
  ASSERT_TRUE(indicator);
  QORGeoFactory* factory = As<QORCell>(pad.FaceAt({50, 25, 20}).cell)->GetFactory();
  ASSERT_NE(factory, nullptr);
  // Counted after the update and just before the indicator is first used, so a difference at the
  // end can come only from the two calls between. A body left behind would raise the count.
  const int objects = factory->GetObjectCount();
  double point[3], direction[3];
  ASSERT_EQ(indicator->GetPoint(point), S_OK);
  EXPECT_NEAR(point[2], 20, kTolerance);
  EXPECT_GT(point[0], 0);
  EXPECT_LT(point[0], 100);
  ASSERT_EQ(indicator->GetDirection(direction), S_OK);
  ExpectNear(direction, {0, 0, 1});
  EXPECT_EQ(factory->GetObjectCount(), objects);
}

namespace {

// The turning of the direction is recognised by this text together with the number -1. It has to
// match what the indicator records, character for character as far as the recorder compares it.
constexpr const char* kScaleFactorTurned =
    "QORMfGeomIndicatorDescription::GetAnchorCell  ====> CellEdge redressement orientation SCFactor negatif";

}  // namespace

namespace {

/// An intersection edge of a pocket cut into the side of a pad, made through the part's B-rep factory from
/// the pocket's floor edge on the side face and built by the part's update.
class IntersectionEdgeIndicators : public ::testing::Test {
 protected:
  // Each step needs the one before it built: the pocket's sketch lies on a face of the updated
  // pad, and the floor edge is picked from the updated pocket. The rectangle starts at x = -10 and
  // so cuts through the side at x = 0; a depth of 5 from z = 20 puts the floor at z = 15, hence
  // the edge at (0, 15, 15). A fatal failure in here keeps the test body from running.
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(-10, 10, 20, 20)), 5);
    part.Update();
    part.Reference(pad.FaceAt({50, 25, 0}));
    const QORIBRepAccess_var floor = QORBRepDecode(As<QORCell>(pocket.EdgeAt({0, 15, 15}).cell),
                                                   QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0));
    ASSERT_TRUE(floor);
    QORIMfBRep_var made;
    As<QORIMfBRepFactory>(part.PartFeature()->GetFeatContainer())
        ->CreateMfIntersectionEdge(made, floor, MfFeaturizeIntersection, pocket.Spec());
    edge = As<QORISpecObject>(made);
    ASSERT_TRUE(edge);
    As<QORIDescendants>(part.Find("References").Spec())->Append(edge);
    part.Update();
    indicator = As<QORIIndicatorDescription>(edge);
    ASSERT_TRUE(indicator);
    // Point and direction are taken before any scale factor is set, as the baseline the test
    // compares with.
    ASSERT_EQ(indicator->GetPoint(anchor), S_OK);
    ASSERT_EQ(indicator->GetDirection(asBuilt), S_OK);
  }
  // A failed assertion in here leaves only this helper; the test that called it goes on.
  void SetScaleFactor(int factor) {
    constexpr int kWrite = 2;
    ASSERT_EQ(As<QORIMfPrivIntersectionEdge>(edge)->ManagePropertyOneSCFactor(kWrite, factor), S_OK);
  }

  Workbench::Part part;
  Workbench::Feature pad, pocket;
  QORISpecObject_var edge;
  QORIIndicatorDescription_var indicator;
  double anchor[3] = {}, asBuilt[3] = {};
};

}  // namespace

TEST_F(IntersectionEdgeIndicators, AnEdgeOfNegativeScaleFactorPointsTheOtherWayFromTheSamePoint) {
  // One recorder covers both halves of the test, so the absence of the message has to be checked
  // before the factor becomes -1.
  QORBreadcrumbRecorder recorder;
  SetScaleFactor(1);
  double point[3], direction[3];
  ASSERT_EQ(indicator->GetDirection(direction), S_OK);
  ExpectNear(direction, {asBuilt[0], asBuilt[1], asBuilt[2]});
  EXPECT_FALSE(recorder.Has(-1, kScaleFactorTurned));

  SetScaleFactor(-1);
  // Neither an update nor a new indicator comes between: the changed factor shows in the very next
  // call.
  ASSERT_EQ(indicator->GetDirection(direction), S_OK);
  ExpectNear(direction, {-asBuilt[0], -asBuilt[1], -asBuilt[2]});
  EXPECT_TRUE(recorder.Has(-1, kScaleFactorTurned));
  ASSERT_EQ(indicator->GetPoint(point), S_OK);
  ExpectNear(point, {anchor[0], anchor[1], anchor[2]});
}
