// How 3D elements and solids are classified: a solid under a body, a shape under a geometrical set, a
// datum when nothing drives them. Elements of the test sit in real parts: under the main body, in a
// geometrical set, under a feature that is neither, or at the root without a father.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/GeometricalElements/QORIMfHiddenGeomElt.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Kivaform/QORMfShape/QORMf3DBehaviorImpl.h"
#include "Kivaform/QORMfShape/QORMfSolidBehaviorImpl.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORMfShape/MasterLinkSlave.h"

using Workbench::Part;

namespace {
/// An axis system whose kind is its "Kind" attribute.
class BhvAxisSystem : public QORIMf3DAxisSystem {
  QOR_CLASS(BhvAxisSystem);

 public:
  HRESULT GetMathAxis(QORMathAxis&) override { return S_OK; }
  HRESULT GetCellName(const QORCell_var&, QORUnicodeString&) override { return E_FAIL; }
  // The kind is read from the feature this object extends at each call, so a test changes the
  // answer by setting the attribute, with no new object.
  HRESULT GetKind(int& kind) override {
    const auto access = As<QORISpecAttrAccess>(Identity());
    kind = static_cast<int>(access->GetInteger(access->GetAttrKey("Kind")));
    return S_OK;
  }
};

/// Geometry the tree keeps hidden, standing for no other feature.
class BhvHidden : public QORIMfHiddenGeomElt {
  QOR_CLASS(BhvHidden);

 public:
  // With no master feature to give, the element can be judged only by being hidden.
  QORISpecObject_var GetFinalMasterFeature() override { return {}; }
};
}  // namespace

// The supertype decides which behavior answers: "GeometricalElement3D" for elements, "Solid" for
// solids. The "Master" attributes make an element a slave, and "Held" is a component attribute, so
// what is set in it comes under the holder.
QOR_DECLARE_STARTUPS(
    BehaviorTests, {"BhvElement", "", "", "GeometricalElement3D", {}},
    {"BhvSlaveElement", "", "", "GeometricalElement3D", {{"Master", QORAttr::Specobject, 0, QORAttr::In}}},
    {"BhvSolid", "", "", "Solid", {{"_rerouteSyncSpec", QORAttr::Specobject, 0, QORAttr::Neutral}}},
    {"BhvSlaveSolid", "", "", "Solid", {{"Master", QORAttr::Specobject, 0, QORAttr::In}}},
    {"BhvHiddenSolid", "", "", "Solid", {}},
    {"BhvAxisElement", "", "", "GeometricalElement3D", {{"Kind", QORAttr::Integer, 0, QORAttr::Neutral}}},
    {"BhvHolder", "", "", "MechanicalFeature", {{"Held", QORAttr::Component, 0, QORAttr::Neutral}}},
    {"QORCloudOfPoints", "", "", "GeometricalElement3D", {}}, {"QORZazBody", "", "", "GeometricalElement3D", {}});
QOR_REGISTER(BhvAxisSystem).Kind(2).Extends("BhvAxisElement").Answers<QORIMf3DAxisSystem>();
QOR_REGISTER(BhvHidden).Kind(2).Extends("BhvHiddenSolid").Answers<QORIMfHiddenGeomElt>();

namespace {
class Behavior : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pad serves as a master and as the source of a real solid. The set is created before the
    // point, which the first test expects to find inside it.
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    set = part.NewGeometricalSet();
    point = part.Point({1, 2, 3});
  }

  // The new feature is in the part's container but has no father yet. The root case uses it as it
  // is; Under and Held give it a place.
  QORISpecObject_var Make(const char* startUp) {
    const auto container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
    const QORISpecObject_var found = FindStartUp("QORISpecObject", startUp, startUp, container);
    EXPECT_TRUE(found) << startUp;
    return found->Instanciate(L"Element", container, 0);
  }
  // The father is checked at once, because a wrong place in the tree would otherwise show up only
  // as a puzzling classification.
  QORISpecObject_var Under(const QORISpecObject_var& father, const char* startUp) {
    const QORISpecObject_var element = Make(startUp);
    As<QORIDescendants>(father)->Append(element);
    EXPECT_EQ(element->GetFather(), father);
    return element;
  }
  // Puts a holder between the body and the element. The element is then in the part but its direct
  // father is neither a body nor a set, which leaves the other criteria to decide.
  QORISpecObject_var Held(const char* startUp) {
    const QORISpecObject_var holder = Under(part.MainBody(), "BhvHolder");
    const QORISpecObject_var element = Make(startUp);
    const auto access = As<QORISpecAttrAccess>(holder);
    access->SetSpecObject(access->GetAttrKey("Held"), element.Get());
    return element;
  }
  static QORIMf3DBehavior_var Of(const QORISpecObject_var& element) { return As<QORIMf3DBehavior>(element); }
  // The property gets an empty value: its presence is what counts.
  static void Mark(const QORISpecObject_var& element, const char* property) {
    ASSERT_EQ(As<QORIProperty>(element)->SetProperty(property, {}), S_OK);
  }
  // An empty master handle clears the attribute, which turns a driven element back into one
  // without a master.
  static void SetMaster(const QORISpecObject_var& element, const QORISpecObject_var& master) {
    const auto access = As<QORISpecAttrAccess>(element);
    access->SetSpecObject(access->GetAttrKey("Master"), master.Get());
  }

  Part part;
  Workbench::Feature pad, set, point;
};
}  // namespace

TEST_F(Behavior, AnElementIsASolidUnderABodyAShapeUnderASetAndNeitherElsewhere) {
  struct Case {
    const char* where;
    QORISpecObject_var element;
    HRESULT solid, shape;
  };
  const Case cases[] = {
      {"under the main body, a hybrid body that is also a set", Under(part.MainBody(), "BhvElement"), S_OK, S_OK},
      {"in the geometrical set", point.Spec(), E_FAIL, S_OK},
      {"under a feature that is neither", Held("BhvElement"), E_FAIL, E_FAIL},
      {"at the root", Make("BhvElement"), QOR_E_NOT_A_SPECIFICATION, QOR_E_NOT_A_SPECIFICATION},
  };
  for (const Case& with : cases) {
    ASSERT_TRUE(Of(with.element)) << with.where;
    EXPECT_EQ(Of(with.element)->IsASolid(), with.solid) << with.where;
    EXPECT_EQ(Of(with.element)->IsAShape(), with.shape) << with.where;
    EXPECT_EQ(As<QORIMf3DBehavior2>(with.element)->IsAVolume(), E_FAIL) << with.where;
  }
  // The cast reaches the implementation class behind the interface, so IsAVolume is also asked
  // there and not only through QORIMf3DBehavior2.
  EXPECT_EQ(dynamic_cast<QORMf3DBehaviorImpl*>(Of(point.Spec()).Get())->IsAVolume(), E_FAIL);
}

TEST_F(Behavior, AnElementIsADatumByPropertyUnlessItHasAMaster) {
  const auto plain = Under(part.MainBody(), "BhvElement");
  EXPECT_EQ(Of(plain)->IsADatum(), E_FAIL);
  Mark(plain, "datum_property_to_be_deleted");
  EXPECT_EQ(Of(plain)->IsADatum(), S_OK);

  // A fresh element is needed, since the first one already carries a property that makes it a
  // datum.
  const auto other = Under(part.MainBody(), "BhvElement");
  Mark(other, "FromArtToShape");
  EXPECT_EQ(Of(other)->IsADatum(), E_FAIL) << "that property makes only solids datums";

  const auto slave = Under(part.MainBody(), "BhvSlaveElement");
  // The property is set before the master, so the E_FAIL that follows can come only from the
  // master. Clearing the master brings the property's S_OK back.
  Mark(slave, "FromFennToKQ");
  SetMaster(slave, pad.Spec());
  EXPECT_EQ(Of(slave)->IsADatum(), E_FAIL) << "a master overrides the property";
  SetMaster(slave, {});
  EXPECT_EQ(Of(slave)->IsADatum(), S_OK);

  const auto axisSystem = Under(part.MainBody(), "BhvAxisElement");
  EXPECT_EQ(Of(axisSystem)->IsADatum(), E_FAIL) << "an axis system the user defined";
  const auto access = As<QORISpecAttrAccess>(axisSystem);
  // Only the kind changes between the two queries, so the same element goes from no datum to datum
  // because of it.
  access->SetInteger(access->GetAttrKey("Kind"), QORIMf3DAxisSystem::kPositioningKind);
  EXPECT_EQ(Of(axisSystem)->IsADatum(), S_OK) << "an axis system that positions imported geometry";

  // These elements carry no property and have no master; their start-up types alone make them
  // datums.
  for (const char* cloud : {"QORCloudOfPoints", "QORZazBody"})
    EXPECT_EQ(Of(Under(part.MainBody(), cloud))->IsADatum(), S_OK) << cloud << " keeps no history";
}

TEST_F(Behavior, ASolidIsAShapeWhenItHoldsASynchronisationCloneOrItsFatherIsOne) {
  // The pad keeps its result solid in the "WbSolid" attribute; that solid, not the pad feature, is
  // what gets classified.
  const QORISpecObject_var padSolid =
      As<QORISpecAttrAccess>(pad.Spec())->GetSpecObject(As<QORISpecAttrAccess>(pad.Spec())->GetAttrKey("WbSolid"));
  ASSERT_TRUE(padSolid);
  EXPECT_EQ(Of(padSolid)->IsAShape(), E_FAIL) << "the pad is no shape";
  EXPECT_EQ(Of(padSolid)->IsASolid(), S_OK);

  // Being held by a feature instead of a body changes nothing for a solid, unlike for an element:
  // it is still a solid and no shape.
  const auto held = Held("BhvSolid");
  EXPECT_EQ(Of(held)->IsAShape(), E_FAIL);
  EXPECT_EQ(Of(held)->IsASolid(), S_OK);

  const auto synchronised = Under(part.MainBody(), "BhvSolid");
  EXPECT_EQ(Of(synchronised)->IsASolid(), S_OK);
  const auto access = As<QORISpecAttrAccess>(synchronised);
  // The clone is a second solid at the root, and the attribute is all that changes. The two
  // answers swap together, from solid to shape, since a solid is one or the other.
  access->SetSpecObject(access->GetAttrKey("_rerouteSyncSpec"), Make("BhvSolid").Get());
  EXPECT_EQ(Of(synchronised)->IsAShape(), S_OK);
  EXPECT_EQ(Of(synchronised)->IsASolid(), E_FAIL);
}

TEST_F(Behavior, ASolidIsADatumByPropertyWithoutMasterOrInAVisibleBodyUnlessHidden) {
  // No property and no master are set here, so the place in the body is the only reason for the
  // S_OK.
  const auto inBody = Under(part.MainBody(), "BhvSolid");
  EXPECT_EQ(Of(inBody)->IsADatum(), S_OK) << "directly in a visible body";
  // The holder takes away the reason of the place: E_FAIL first, then S_OK once the property is
  // there.
  const auto inPad = Held("BhvSolid");
  EXPECT_EQ(Of(inPad)->IsADatum(), E_FAIL);
  Mark(inPad, "FromArtToShape");
  EXPECT_EQ(Of(inPad)->IsADatum(), S_OK);

  // This one is held too, so neither place nor property can explain its S_OK; the empty "Master"
  // attribute does.
  const auto slave = Held("BhvSlaveSolid");
  EXPECT_EQ(Of(slave)->IsADatum(), S_OK) << "slave geometry without a master";
  SetMaster(slave, pad.Spec());
  EXPECT_EQ(Of(slave)->IsADatum(), E_FAIL);

  // It sits where the first solid of this test sits, and that one was a datum. The hidden
  // extension is the difference, and it wins over the place.
  const auto hidden = Under(part.MainBody(), "BhvHiddenSolid");
  EXPECT_EQ(Of(hidden)->IsADatum(), E_FAIL) << "hidden geometry is never a datum";
}

TEST(BehaviorOfNoSpecification, AnElementRaisesOrCannotBeClassifiedAndASolidIsNoShape) {
  // Built directly with new, the behavior has no feature behind it, which cannot happen when it is
  // reached through a feature.
  const QORHandle<QORMf3DBehaviorImpl> element(new QORMf3DBehaviorImpl());
  // Calling through pointers to interface members still dispatches to the implementation, so one
  // loop covers both queries.
  for (auto test : {&QORIMf3DBehavior::IsASolid, &QORIMf3DBehavior::IsAShape}) {
    bool raised = false;
    try {
      ((*element).*test)();
    } catch (const QORThrown& thrown) {
      raised = thrown->IsAKindOf("QORNullHandleError");
    }
    EXPECT_TRUE(raised) << "the element is taken as a specification without a test";
  }
  // Unlike the two queries above, this one tests for a specification first and answers with an
  // error code instead of raising.
  EXPECT_EQ(element->IsADatum(), QOR_E_NOT_A_SPECIFICATION);

  const QORHandle<QORMfSolidBehaviorImpl> solid(new QORMfSolidBehaviorImpl());
  EXPECT_EQ(solid->IsAShape(), E_FAIL);
  // A solid's answer is the opposite of its shape test, so a shape test that fails for want of a
  // specification also reads as "solid".
  EXPECT_EQ(solid->IsASolid(), S_OK) << "the shape test failed";
  EXPECT_EQ(solid->IsADatum(), E_FAIL);
}
