// Deactivation and activation of shape features in a chain pad, pocket, pad: the parking of the pocket's
// out plug, its volume taken out of the body and put back, also over a save and an open.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Update/QORIMechanicalActivity.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"
#include "Workbench/Features/WbShapeFeature.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Support/QORTestNotifier.h"
#include "tests/Support/QORTestRaised.h"

namespace {

/// Records the activity changes that the workbench's shape features announce.
class ActivityNotifier : public QORTestSupport::ActivityRecorder<ActivityNotifier> {
  QOR_CLASS(ActivityNotifier);
};

}  // namespace

// Extends both shape types of the chain, so announcements from the pads and from the pocket end up
// in the same record.
QOR_REGISTER(ActivityNotifier).Kind(2).Extends(Workbench::kPadType, Workbench::kPocketType).Answers<QORIZVNotifier>();

namespace {

// The attribute under which the solid of the out plug is kept while the feature is inactive.
const std::string kPark = std::string("_KivoInactive") + MaResultOUT;

/// Gives the feature its activity parameter and lets its changes reach it, as the application does when it
/// makes the feature and again when it opens the part.
QORIKnqParm_var Subscribe(const QORISpecObject_var& feature) {
  QORIKnqParm_var parameter;
  QORZvrActivityServices::SetParameter(As<QORISpecAttrAccess>(feature), parameter, 1);
  return parameter;
}

// The feature that the out plug designates. Compare it with ResultOutLink, which tells whether the
// plug gets there through another attribute.
QORISpecObject_var ResultOutObject(const QORISpecObject_var& feature) {
  const auto access = As<QORISpecAttrAccess>(feature);
  return access->GetSpecObject(access->GetAttrKey(MaResultOUT));
}

// The attribute the out plug is linked to: the feature's own in plug while it is bypassed, and
// nothing while the plug holds its solid directly.
QORISpecAttribute_var ResultOutLink(const QORISpecObject_var& feature) {
  const auto access = As<QORISpecAttrAccess>(feature);
  return access->GetLinkedAttribute(access->GetAttrKey(MaResultOUT));
}

// Gives an empty handle both when the parking attribute does not exist and when it exists without
// a value; tests that need to tell these apart ask GetAttribute.
QORISpecObject_var Parked(const QORISpecObject_var& feature) {
  const auto access = As<QORISpecAttrAccess>(feature);
  const QORISpecAttrKey_var key = access->GetAttrKey(kPark.c_str());
  return key && access->TestAttributeValue(key) ? access->GetSpecObject(key) : QORISpecObject_var();
}

struct PadPocketPad : ::testing::Test {
  Workbench::Part part;
  Workbench::Feature pad, pocket, last;

  // The first pad is 100000, the pocket removes 20 by 30 by 5, or 3000, and the last pad adds 500,
  // which gives 97500. The last pad starts at x = 200, clear of the first, so its volume simply
  // adds.
  static constexpr double kWhole = 100 * 50 * 20 - 20 * 30 * 5 + 10 * 10 * 5;
  // Without the pocket's 3000 the volume is 100500.
  static constexpr double kWithoutPocket = 100 * 50 * 20 + 10 * 10 * 5;

  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    // The pad needs its geometry before a face can be found on it for the pocket's sketch.
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(10, 10, 30, 40)), 5);
    last = part.Pad(part.NewSketch(Workbench::Rectangle(200, 0, 210, 10)), 5);
    part.Update();
    Subscribe(pocket.Spec());
    // The record is shared by all tests, so it is emptied last; what is read later then comes from
    // the test alone.
    ActivityNotifier::Changes().clear();
  }
};

TEST_F(PadPocketPad, DeactivatingThePocketParksItsSolidAndTakesItsShapeOutOfTheBody) {
  ASSERT_NEAR(part.Volume(), kWhole, 1e-6);
  // Taken before the change, since the out plug designates something else once the pocket is
  // inactive.
  const QORISpecObject_var solid = ResultOutObject(pocket.Spec());

  EXPECT_EQ(QORZvrActivityServices::InActivate(pocket.Spec()), S_OK);
  part.Update();

  EXPECT_EQ(As<QORIMechanicalProperties>(pocket.Spec())->IsInactive(), 1);
  // The out plug now lets the in plug through, so the last pad builds on the first pad's solid as
  // if the pocket were not there.
  EXPECT_TRUE(ResultOutLink(pocket.Spec()) == pocket.Spec()->GetAttribute(MaResultIN));
  EXPECT_TRUE(Parked(pocket.Spec()) == solid);
  EXPECT_NEAR(part.Volume(), kWithoutPocket, 1e-6);
  EXPECT_EQ(ActivityNotifier::Changes(), (std::vector<int>{0, 0}));
  // Starts at 1 so that the 0 must have been written. The status is 0 for an inactive feature,
  // while the activity level read below is 1 for the same state.
  unsigned char active = 1;
  EXPECT_EQ(QORZvrActivityServices::ActivityStatus(pocket.Spec(), active), S_OK);
  EXPECT_EQ(active, 0);
  int level = 0;
  QORZvrActivityServices::GetActivityLevel(pocket.Spec(), level);
  EXPECT_EQ(level, 1);
}

TEST_F(PadPocketPad, ActivatingAgainRestoresTheSolidAndTheVolume) {
  const QORISpecObject_var solid = ResultOutObject(pocket.Spec());
  QORZvrActivityServices::InActivate(pocket.Spec());
  part.Update();

  EXPECT_EQ(QORZvrActivityServices::Activate(pocket.Spec()), S_OK);
  part.Update();

  EXPECT_EQ(As<QORIMechanicalProperties>(pocket.Spec())->IsInactive(), 0);
  // The parking attribute itself has to go, not only its value, and the out plug holds its solid
  // directly again instead of a link.
  EXPECT_FALSE(pocket.Spec()->GetAttribute(kPark.c_str()));
  EXPECT_FALSE(ResultOutLink(pocket.Spec()));
  EXPECT_TRUE(ResultOutObject(pocket.Spec()) == solid);
  EXPECT_NEAR(part.Volume(), kWhole, 1e-6);
}

TEST_F(PadPocketPad, ADeactivationSurvivesSaveAndOpenAndIsUndoneThen) {
  QORZvrActivityServices::InActivate(pocket.Spec());
  part.Update();
  // The name is what finds the pocket again in the reopened part, so it is taken beforehand.
  const std::string name = pocket.Name();

  part.Reopen((QORTestSupport::TempDir("ActivityChain") / "part.kiva").string());
  const QORISpecObject_var opened = part.Find(name).Spec();
  ASSERT_TRUE(opened);
  EXPECT_EQ(As<QORIMechanicalProperties>(opened)->IsInactive(), 1);
  EXPECT_TRUE(opened->GetAttribute(kPark.c_str()));
  // An update after opening must not bring the pocket back: the bypass is still in place and the
  // volume stays 100500.
  part.Update();
  EXPECT_NEAR(part.Volume(), kWithoutPocket, 1e-6);

  // The opened feature has to be subscribed again, so that the change made by Activate reaches it
  // and undoes the parking.
  Subscribe(opened);
  QORZvrActivityServices::Activate(opened);
  part.Update();

  EXPECT_FALSE(opened->GetAttribute(kPark.c_str()));
  EXPECT_NEAR(part.Volume(), kWhole, 1e-6);
}

TEST_F(PadPocketPad, DeactivatingTwiceKeepsTheFirstParking) {
  const QORISpecObject_var solid = ResultOutObject(pocket.Spec());
  QORZvrActivityServices::InActivate(pocket.Spec());
  // Calls the reaction directly for a second time. The out plug is already a link to the in plug
  // by now, and parking what it designates would replace the pocket's solid with the pad's.
  QORZvrActivityServices::ReactWhenInActivated(pocket.Spec());

  EXPECT_TRUE(Parked(pocket.Spec()) == solid);
  EXPECT_TRUE(ResultOutLink(pocket.Spec()) == pocket.Spec()->GetAttribute(MaResultIN));
}

TEST_F(PadPocketPad, ABypassWhoseParkingWentParksNotTheResultItLetsThrough) {
  QORZvrActivityServices::InActivate(pocket.Spec());
  // Leaves the bypass in place without its parking, so the reaction has only the link on the out
  // plug to go by.
  pocket.Spec()->RemoveAttribute(kPark.c_str());

  QORZvrActivityServices::ReactWhenInActivated(pocket.Spec());

  // The plug designates the pad's solid through the bypass: that solid is not the pocket's to keep.
  EXPECT_FALSE(pocket.Spec()->GetAttribute(kPark.c_str()));
  EXPECT_TRUE(ResultOutLink(pocket.Spec()) == pocket.Spec()->GetAttribute(MaResultIN));
}

TEST_F(PadPocketPad, AParkedLinkThatWasLostBringsANewSolidChild) {
  QORZvrActivityServices::InActivate(pocket.Spec());
  const auto access = As<QORISpecAttrAccess>(pocket.Spec());
  // Clears the value but keeps the attribute, so the pocket still looks parked although its solid
  // can no longer be found.
  access->UnsetAttributeValue(access->GetAttrKey(kPark.c_str()));

  QORZvrActivityServices::ReactWhenActivated(pocket.Spec());

  const QORISpecObject_var made = ResultOutObject(pocket.Spec());
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->IsSubTypeOf("Solid"));
  // The replacement belongs to the pocket like the solid it stands in for, and the empty parking
  // attribute is removed as well.
  EXPECT_TRUE(made->GetFather() == pocket.Spec());
  EXPECT_FALSE(pocket.Spec()->GetAttribute(kPark.c_str()));
}

TEST_F(PadPocketPad, TheFeatureReadsAsActiveWhileItsActivityIsChanged) {
  QORZvrActivityServices::InActivate(pocket.Spec());
  QORBaseUnknown* identity = pocket.Spec()->Identity();
  EXPECT_EQ(QORZvrActivityServices::LocateProcessedFeature(identity), 0);

  QORZvrActivityServices::AddProcessedFeature(pocket.Spec().Get());
  // Added twice but removed once below: a repeated add must not leave a second mark behind.
  QORZvrActivityServices::AddProcessedFeature(pocket.Spec().Get());
  EXPECT_EQ(QORZvrActivityServices::LocateProcessedFeature(identity), 1);
  // The mark hides the inactive state only while it is set; once it is removed, the same feature
  // reads as inactive again.
  EXPECT_EQ(QORZvrActivityServices::IsInactiveFeature(identity), 0);
  QORZvrActivityServices::RemoveProcessedFeature(pocket.Spec().Get());
  EXPECT_EQ(QORZvrActivityServices::LocateProcessedFeature(identity), 0);
  EXPECT_EQ(QORZvrActivityServices::IsInactiveFeature(identity), 1);
}

// The error has to come before the reaction starts, so the pocket must not have gained a parking
// attribute.
TEST_F(PadPocketPad, ANotificationWithoutDataRaisesBeforeAnyChange) {
  const auto raised =
      QORTestSupport::RaisedBy([&] { QORZvrActivityServices::RespondingToChangeActivity(pocket.Spec(), nullptr); });
  EXPECT_EQ(raised.errorClass, "QORMfErrNullPointerAccess");
  EXPECT_FALSE(pocket.Spec()->GetAttribute(kPark.c_str()));
}

TEST_F(PadPocketPad, AFailedReactionLeavesNoFeatureMarkedAsProcessed) {
  // A body has no activation reactions: reaching them through the empty handle throws.
  const QORISpecObject_var body = part.MainBody();
  // The pocket's parameter only serves to build a valid notification, which is then handed over
  // for the body. With its value true, the activation reactions are the ones reached.
  const QORIKnqParm_var parameter = Subscribe(pocket.Spec());
  parameter->ValuateBoolean(true);
  QORParmValueChanged changed(parameter.Get(), QORKnqValue::Boolean(false));
  const auto raised =
      QORTestSupport::RaisedBy([&] { QORZvrActivityServices::RespondingToChangeActivity(body, &changed); });
  EXPECT_FALSE(raised.errorClass.empty());
  // The mark has to be removed on the way out of the exception too; otherwise the body would go on
  // reading as active.
  EXPECT_EQ(QORZvrActivityServices::LocateProcessedFeature(body->Identity()), 0);
}

TEST_F(PadPocketPad, ActivatingAFeatureWhoseParameterIsTrueStillNotifies) {
  // Goes through the feature's own interface while the pocket is already active. The value does
  // not change, yet exactly one announcement of 1 is expected.
  As<QORIMechanicalProperties>(pocket.Spec())->Activate();
  EXPECT_EQ(ActivityNotifier::Changes(), (std::vector<int>{1}));
  EXPECT_EQ(As<QORIMechanicalProperties>(pocket.Spec())->IsInactive(), 0);
}

}  // namespace

namespace {

/// A shape feature whose plug lists do not pair: one in plug too many.
class MismatchedPlugs : public Workbench::WbShapeFeature {
  QOR_CLASS(MismatchedPlugs);

 public:
  // Takes the regular lists and adds the in plug once more, so the in list no longer matches the
  // out list entry for entry.
  HRESULT GetInOutPlugs(QORListValQORISpecAttribute_var& in, QORListValQORISpecAttribute_var& out) override {
    WbShapeFeature::GetInOutPlugs(in, out);
    in.Append(As<QORISpecObject>(Identity())->GetAttribute(MaResultIN));
    return S_OK;
  }
};

}  // namespace

// A start-up of its own keeps the mismatched plugs away from the pads and pockets used by the
// other tests.
QOR_DECLARE_STARTUPS(ActivityChainTests, {"MismatchedShape", "", "", MfShapeFeature, {}});
QOR_REGISTER(MismatchedPlugs)
    .Kind(2)
    .Extends("MismatchedShape")
    .Answers<QORIShapeFeatureBody, QORIShapeInOutPlugs, QORIShapeInOutAccess>();

namespace {

TEST(ActivityParking, PlugListsThatDoNotPairAreRefusedBeforeAnythingIsParked) {
  Workbench::Part part;
  const QORIContainer_var container = part.PartFeature()->GetFeatContainer();
  const QORISpecObject_var shape =
      FindStartUp(QORISpecObject::InterfaceName(), "MismatchedShape", "MismatchedShape", container)
          ->Instanciate(QORUnicodeString(L"Mismatched"), container, 0);
  const QORISpecObject_var solid = FindStartUp(QORISpecObject::InterfaceName(), MfSolidGeom, MfSolidGeom, container)
                                       ->Instanciate(QORUnicodeString(L"Its solid"), container, 0);
  const auto access = As<QORISpecAttrAccess>(shape);
  // Gives the out plug a solid that could be parked, so the missing parking attribute below is due
  // to the refusal and not to an empty plug.
  access->SetSpecObject(access->GetAttrKey(MaResultOUT), solid.Get());

  const auto raised = QORTestSupport::RaisedBy([&] { QORZvrActivityServices::ReactWhenInActivated(shape); });

  EXPECT_EQ(raised.errorClass, "QORMfErrInternalError");
  // Neither the attribute nor the plug may have changed: the lists are compared before the first
  // step, so no half-made parking needs undoing.
  EXPECT_FALSE(shape->GetAttribute(kPark.c_str()));
  EXPECT_TRUE(ResultOutObject(shape) == solid);
}

}  // namespace
