// Deactivating and reactivating a feature of a workbench part: its shape leaves the body and comes back, and
// a reference to one of its faces carries its error meanwhile.

#include <gtest/gtest.h>

#include <numbers>

#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;

namespace {
// Switches features of a part off and on and measures the outcome by volume and by references to
// faces. The fixture pads a block and sets a round boss on it; a test then changes the part and
// calls Update before it reads any result. A reference taken earlier must follow its face through
// deactivation, saving and edits.
constexpr double kBlock = 100 * 50 * 20;
// A cylinder of radius 10 and height 10, about 3141.6.
constexpr double kBoss = std::numbers::pi * 100 * 10;

struct BlockWithBoss : ::testing::Test {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature boss;
  Workbench::Reference bossTop, top;

  // Faces can be picked only on built shapes, so the pad is updated before the sketch is placed on
  // it, and the boss before its top, at 20 + 10 = 30, is referenced.
  void SetUp() override {
    part.Update();
    boss = part.Pad(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Circle(70, 25, 10)), 10);
    part.Update();
    bossTop = part.Reference(boss.FaceAt({70, 25, 30}));
    top = part.Reference(pad.FaceAt({10, 10, 20}));
  }
};
}  // namespace

TEST_F(BlockWithBoss, ADeactivatedFeatureLeavesTheBodyUntilItIsActivatedAgain) {
  ASSERT_NEAR(part.Volume(), kBlock + kBoss, 1e-6);
  part.Deactivate(boss);
  part.Update();
  EXPECT_FALSE(boss.IsActive());
  EXPECT_NEAR(part.Volume(), kBlock, 1e-6);
  // Only the boss's own face is lost; the reference to the pad's top still finds its face.
  EXPECT_THAT(bossTop, CarriesABRepUpdateError());
  EXPECT_THAT(top, IsFaceThrough({10, 10, 20}));

  part.Activate(boss);
  part.Update();
  EXPECT_TRUE(boss.IsActive());
  EXPECT_NEAR(part.Volume(), kBlock + kBoss, 1e-6);
  EXPECT_THAT(bossTop, IsFaceThrough({70, 25, 30}));
}

TEST_F(BlockWithBoss, ADeactivationHoldsThroughSaveAndOpen) {
  part.Deactivate(boss);
  part.Update();
  // The names are taken before the part is reopened, because they are the way to find the feature
  // and the reference in the opened part.
  const std::string names[] = {boss.Name(), bossTop.Name()};
  part.Reopen((QORTestSupport::TempDir("WorkbenchActivity") / "part.kiva").string());
  part.Update();
  EXPECT_NEAR(part.Volume(), kBlock, 1e-6);
  auto opened = part.Find(names[0]);
  EXPECT_FALSE(opened.IsActive());
  part.Activate(opened);
  part.Update();
  EXPECT_NEAR(part.Volume(), kBlock + kBoss, 1e-6);
  EXPECT_THAT(part.FindReference(names[1]), IsFaceThrough({70, 25, 30}));
}

TEST_F(BlockWithBoss, AShapeInsertedBeforeTheInactiveOnesGivesThePartItsResult) {
  part.Deactivate(boss);
  part.Update();
  // Puts the pocket directly after the pad and so before the inactive boss. The empty feature
  // passed below ends that insertion point.
  part.InsertAfter(pad);
  part.Pocket(part.NewSketch(pad.FaceAt({10, 10, 20}), Workbench::Rectangle(10, 10, 30, 40)), 5);
  part.InsertAfter({});
  part.Update();
  // The rectangle from (10, 10) to (30, 40) measures 20 by 30, so a depth of 5 takes 3000 from
  // 100000.
  EXPECT_NEAR(part.Volume(), kBlock - 20 * 30 * 5, 1e-6);
  EXPECT_THAT(top, IsFaceThrough({5, 5, 20}));
}

TEST(Activity, AShapeBeforeADeactivatedDressingIsBuiltAgainWhenItIsEdited) {
  // The chamfer of the back edge takes in the pad through the deactivated round of the front edge, so an edit
  // of the pad reaches it.
  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  auto round = part.Fillet({pad.EdgeAt({50, 0, 20})}, 3);
  auto bevel = part.Chamfer({pad.EdgeAt({50, 50, 20})}, 3);
  part.Update();
  const auto top = part.Reference(pad.FaceAt({50, 25, 20}));
  part.Deactivate(round);
  part.Update();
  // With the round off only the chamfer counts: a triangle of 3 by 3 over 2 along 100 takes away
  // 450, leaving 99550.
  ASSERT_NEAR(part.Volume(), kBlock - 3 * 3 / 2.0 * 100, 1e-6);

  pad.SetLength(30);
  part.Update();
  // The longer pad gives 150000, less the same 450. A chamfer still built on the old pad would
  // miss this volume.
  EXPECT_NEAR(part.Volume(), 100 * 50 * 30 - 3 * 3 / 2.0 * 100, 1e-6);
  EXPECT_THAT(top, IsFaceThrough({50, 25, 30}));
  EXPECT_FALSE(bevel.Error());
}
