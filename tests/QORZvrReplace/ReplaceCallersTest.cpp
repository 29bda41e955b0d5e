// What the modeler services now do through the replace engine.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"

namespace {

QORBaseUnknown_var ProfileOf(const Workbench::Feature& feature) {
  const auto access = As<QORISpecAttrAccess>(feature.Spec());
  return access->GetSpecObject(access->GetAttrKey(Workbench::kProfile));
}

void SetProfile(const Workbench::Feature& feature, const Workbench::Feature& profile) {
  const auto access = As<QORISpecAttrAccess>(feature.Spec());
  access->SetSpecObject(access->GetAttrKey(Workbench::kProfile), profile.Spec().Get());
}

}  // namespace

// The replace only moves the profile link; the solid follows at the next update, so each volume is
// read after one. On the small sketch it is 10 * 10 * 5 = 500, on the large one 20 * 20 * 5 =
// 2000.
TEST(ReplaceCallers, ReplacingAPadsSketchByAnotherRepointsThePadAndItsVolumeFollows) {
  Workbench::Part part;
  const auto small = part.NewSketch(Workbench::Rectangle(10, 10));
  const auto large = part.NewSketch(Workbench::Rectangle(20, 20));
  const auto pad = part.Pad(small, 5);
  part.Update();
  EXPECT_NEAR(part.Volume(), 500, 1e-6);

  QORListValQORUnicodeString messages;
  EXPECT_EQ(QORKivaInternalServices::ReplaceListByList({small.Spec()}, {large.Spec()}, messages, 0), S_OK);
  EXPECT_TRUE(messages.IsEmpty());
  EXPECT_EQ(ProfileOf(pad), large.Spec());
  part.Update();
  EXPECT_NEAR(part.Volume(), 2000, 1e-6);
}

TEST(ReplaceCallers, APocketRemovedFromTheBodyLeavesItsUsersOnThePad) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  const auto user = part.Pad(part.NewSketch(Workbench::Rectangle(200, 0, 210, 10)), 5);
  // Written straight to the attribute, so that the pocket has a user before the service is called;
  // otherwise the removal would have no link to re-point.
  SetProfile(user, pocket);

  EXPECT_EQ(QORKivaServices::RemoveFromShapeBody(pocket.Spec()), S_OK);
  EXPECT_EQ(ProfileOf(user), pad.Spec()) << "re-pointed to the pocket's main input";
}

TEST(ReplaceCallers, AnInsertedPocketTakesTheUsersOfTheFeatureItModifies) {
  QORSetEnv("ZV_INSERT_LEVEL_2", "1");
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  const auto user = part.Pad(part.NewSketch(Workbench::Rectangle(200, 0, 210, 10)), 5);
  SetProfile(user, pad);  // still on the pad, which the pocket took in

  EXPECT_EQ(QORKivaServices::ValidateInsertInShapeBody(pocket.Spec(), QORBaseUnknown_var(), nullptr), S_OK);
  // The opposite direction to the removal above: a link to the modified pad becomes a link to the
  // pocket.
  EXPECT_EQ(ProfileOf(user), pocket.Spec());
}

TEST(ReplaceCallers, APocketRemovedFromTheBodyLeavesTheChainWholeAndItsCutGoes) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  // The point {50, 25, 20} is the middle of the top face of a pad that measures 100 by 50 by 20.
  // The update before it computes the solid whose face is picked.
  const auto pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(10, 10, 20, 20)), 5);
  part.Pad(part.NewSketch(Workbench::Rectangle(200, 0, 210, 10)), 5);
  part.Update();
  // The cut and the second pad are 500 each and cancel out: 100000 - 500 + 500 = 100000. Without
  // the cut the sum is 100500, so a chain that lost the second pad would show up as 100000.
  EXPECT_NEAR(part.Volume(), 100 * 50 * 20 - 10 * 10 * 5 + 10 * 10 * 5, 1e-6);

  EXPECT_EQ(QORKivaServices::RemoveFromShapeBody(pocket.Spec()), S_OK);
  part.Update();
  EXPECT_NEAR(part.Volume(), 100 * 50 * 20 + 10 * 10 * 5, 1e-6);
}
