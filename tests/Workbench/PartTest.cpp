// A workbench part: padded, changed, revolved, saved and opened again, with volumes from geometry.

#include <gtest/gtest.h>

#include <numbers>

#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"

using Workbench::Part;
using Workbench::Rectangle;

TEST(Part, APadHasTheVolumeOfItsProfileTimesItsLength) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  EXPECT_NEAR(part.Volume(), 100 * 50 * 20, 1e-6);

  // Setting the length changes only the definition; the solid takes it up at the next update,
  // going from 100000 to 150000.
  pad.SetLength(30);
  part.Update();
  EXPECT_NEAR(part.Volume(), 100 * 50 * 30, 1e-6);
}

TEST(Part, ANewPartHasItsPlanesAndItsMainBody) {
  Part part;
  EXPECT_TRUE(part.PartFeature()->IsSubTypeOf("MechanicalPart"));
  EXPECT_TRUE(As<QORIMechanicalTool>(part.MainBody()));
  EXPECT_EQ(part.MainBody()->GetFather(), part.PartFeature());
  EXPECT_TRUE(part.Find("xy plane"));
  EXPECT_TRUE(part.Find("zx plane"));
  // No update has run: an empty part already answers for its last shape with nothing and for its
  // volume with exactly 0.
  EXPECT_FALSE(part.LastShape());
  EXPECT_EQ(part.Volume(), 0);
}

TEST(Part, ARevolutionTurnsItsProfileAboutTheAxis) {
  Part part;
  // A 10 x 20 rectangle 30 from the axis: a ring of volume pi (40^2 - 30^2) 20 for a whole turn.
  auto sketch = part.NewSketch(Rectangle(30, 0, 40, 20));
  // With no axis given, the profile turns about the line x = 0 along y, so its x range of 30 to 40
  // gives the radii directly.
  auto shaft = part.Revolution(sketch, 360);
  part.Update();
  EXPECT_NEAR(part.Volume(), std::numbers::pi * (40 * 40 - 30 * 30) * 20, 1e-3);

  // The angle is in degrees: 90 is a quarter turn, so the expected volume is the whole ring's
  // divided by 4.
  shaft.SetAngle(90);
  part.Update();
  EXPECT_NEAR(part.Volume(), std::numbers::pi * (40 * 40 - 30 * 30) * 20 / 4, 1e-3);
}

TEST(Part, ARevolutionTurnsAboutTheAxisItIsGiven) {
  Part part;
  // About the line x = 20 along y, the same rectangle sweeps radii 10 to 20.
  auto sketch = part.NewSketch(Rectangle(30, 0, 40, 20));
  // Radii are measured from the given line: 30 - 20 = 10 and 40 - 20 = 20, so the volume is pi
  // (400 - 100) 20, not the 700 x 20 pi of the default axis.
  part.Revolution(sketch, 360, QORMathLine({20, 0, 0}, QORMathDirection(0, 1, 0)));
  part.Update();
  EXPECT_NEAR(part.Volume(), std::numbers::pi * (20 * 20 - 10 * 10) * 20, 1e-3);
}

TEST(Part, ComesBackFromItsFileWholeAndStillChanges) {
  const auto path = (QORTestSupport::TempDir("WorkbenchPart") / "block.part").string();
  Part part;
  part.Pad(Rectangle(100, 50), 20);
  part.Update();
  part.Reopen(path);
  // Measured before any update, so the volume can only come from what the file held.
  EXPECT_NEAR(part.Volume(), 100 * 50 * 20, 1e-6) << "the result is read back, not rebuilt";

  // The pad is looked up by name in the reopened part. Rebuilding it at 40 shows that the file
  // also keeps the sketch and the length, and not just the solid.
  part.Find("Pad.1").SetLength(40);
  part.Update();
  EXPECT_NEAR(part.Volume(), 100 * 50 * 40, 1e-6);
}

TEST(Part, AFeatureWithoutAValidDimensionFailsItsUpdate) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  // The setter takes the negative length without complaint; the refusal comes when the update
  // builds the pad.
  pad.SetLength(-5);
  EXPECT_THROW(part.Update(), QORThrown);
  // This must stop the test on failure, because the next line dereferences the error.
  ASSERT_TRUE(pad.Error()) << "the part's update leaves the error on the feature that failed";
  EXPECT_NE(pad.Error()->GetDiagnostic().ConvertToChar().find("the length must be positive"), std::string::npos);

  // A valid length and a successful update clear the error; nothing else has to reset it.
  pad.SetLength(5);
  part.Update();
  EXPECT_FALSE(pad.Error());
  EXPECT_NEAR(part.Volume(), 100 * 50 * 5, 1e-6);
}

TEST(Part, NumbersANewFeatureByTheFeaturesOfItsTypeThePartHolds) {
  const auto path = (QORTestSupport::TempDir("WorkbenchPart") / "numbers.part").string();
  Part part;
  part.Point({0, 0, 0});
  part.Point({1, 0, 0});
  const auto third = part.Point({2, 0, 0});
  // A new number is the count of features of that type plus one: two points are held, so this is
  // Point.3. The pad starts at 1, and with three points held the next point is Point.4.
  EXPECT_EQ(third.Name(), "Point.3");
  EXPECT_EQ(part.Pad(Rectangle(10, 10), 5).Name(), "Pad.1") << "each type has its own numbers";
  EXPECT_EQ(part.Point({3, 0, 0}).Name(), "Point.4") << "features of other types made in between count not";

  // Removed features no longer count.
  const auto fourth = part.Find("Point.4").Spec();
  // A feature is removed through its father. Taking out Point.4 and Point.3 leaves two points, so
  // the next one is Point.3 again.
  ASSERT_EQ(fourth->GetFather()->Remove(fourth, 0), S_OK);
  ASSERT_EQ(third.Spec()->GetFather()->Remove(third.Spec(), 0), S_OK);
  EXPECT_FALSE(part.Find("Point.3"));
  EXPECT_EQ(part.Point({4, 0, 0}).Name(), "Point.3");

  part.Update();
  part.Reopen(path);
  // The file holds three points and one pad, which gives Point.4 and Pad.2. A count kept only in
  // memory would start again at 1.
  EXPECT_EQ(part.Point({5, 0, 0}).Name(), "Point.4") << "the numbers go on from the file's features";
  EXPECT_EQ(part.Pad(Rectangle(10, 10), 5).Name(), "Pad.2");
}
