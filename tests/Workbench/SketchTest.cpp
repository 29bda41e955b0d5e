// Sketches of lines, arcs and circles under lasting names: edited by name, and padded into solids whose
// volumes geometry gives.

#include <gtest/gtest.h>

#include <numbers>

#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"

using Workbench::Part;
using Workbench::Profile;
using Workbench::Rectangle;

TEST(Sketch, NamesAreLastingAndNeverGivenTwice) {
  Part part;
  auto sketch = part.NewSketch(Rectangle(100, 50));
  EXPECT_EQ(sketch.Names(), (std::vector<std::string>{"Line.1", "Line.2", "Line.3", "Line.4"}));
  EXPECT_EQ(sketch.AddCircle(50, 25, 10), "Circle.1");
  EXPECT_TRUE(sketch.Remove("Circle.1"));
  EXPECT_FALSE(sketch.Remove("Circle.1"));
  EXPECT_EQ(sketch.AddCircle(50, 25, 10), "Circle.2");
  EXPECT_EQ(sketch.Split("Line.1", 0.25), "Line.5");
  EXPECT_EQ(sketch.Split("Circle.2"), "Arc.1") << "a circle splits into two arcs, the second a new one";
  EXPECT_EQ(sketch.Split("Line.9"), "");
  EXPECT_FALSE(sketch.Move("Arc.2", 1, 1));

  EXPECT_FALSE(sketch.Merge("Line.5", "Line.2")) << "a line that is no piece of the same split";
  EXPECT_FALSE(sketch.Merge("Line.5", "Circle.2"));
  EXPECT_TRUE(sketch.Merge("Line.5", "Line.1"));
  EXPECT_TRUE(sketch.Merge("Arc.1", "Circle.2"));
  EXPECT_EQ(sketch.Names(), (std::vector<std::string>{"Line.1", "Line.2", "Line.3", "Line.4", "Circle.2"}));
  EXPECT_EQ(sketch.Split("Line.1", 0.5), "Line.6") << "a name once given is not given again";
}

TEST(Sketch, EditsReachThePadAtTheNextUpdate) {
  Part part;
  auto sketch = part.NewSketch(Rectangle(100, 50));
  part.Pad(sketch, 10);
  part.Update();
  ASSERT_NEAR(part.Volume(), 100 * 50 * 10, 1e-6);

  const auto hole = sketch.AddCircle(50, 25, 10);
  part.Update();
  EXPECT_NEAR(part.Volume(), (100 * 50 - std::numbers::pi * 100) * 10, 1e-3) << "an inner circle is a hole";

  sketch.Resize(hole, 2);
  part.Update();
  EXPECT_NEAR(part.Volume(), (100 * 50 - std::numbers::pi * 400) * 10, 1e-3);

  ASSERT_TRUE(sketch.Remove(hole));
  ASSERT_TRUE(sketch.Move("Line.2", 50, 0));
  EXPECT_THROW(part.Update(), QORThrown) << "the top and the bottom no longer meet the moved side";

  ASSERT_TRUE(sketch.Move("Line.2", -50, 0));
  part.Update();
  EXPECT_NEAR(part.Volume(), 100 * 50 * 10, 1e-6);
}

TEST(Sketch, ArcsAndSplitOrMergedElementsMakeTheSameSolid) {
  Part part;
  // A 100 x 50 rectangle whose right side is a half circle bulging out by 25.
  auto sketch =
      part.NewSketch(Profile().Line(0, 0, 100, 0).Arc(100, 0, 125, 25, 100, 50).Line(100, 50, 0, 50).Line(0, 50, 0, 0));
  part.Pad(sketch, 10);
  part.Update();
  const double area = 100 * 50 + std::numbers::pi * 25 * 25 / 2;
  EXPECT_NEAR(part.Volume(), area * 10, 1e-3);

  sketch.Split("Arc.1");
  sketch.Split("Line.1", 0.3);
  part.Update();
  EXPECT_NEAR(part.Volume(), area * 10, 1e-3);
  EXPECT_EQ(sketch.Names().size(), 6u);

  const std::string hole = sketch.AddCircle(50, 25, 10);
  const std::string rest = sketch.Split(hole, 0.25);
  part.Update();
  const double holed = (area - std::numbers::pi * 10 * 10) * 10;
  EXPECT_NEAR(part.Volume(), holed, 1e-3) << "the two arcs of a split circle bound its hole";

  EXPECT_TRUE(sketch.Merge(rest, hole));
  EXPECT_TRUE(sketch.Merge("Arc.2", "Arc.1"));
  EXPECT_TRUE(sketch.Merge("Line.4", "Line.1"));
  part.Update();
  EXPECT_NEAR(part.Volume(), holed, 1e-3);
  EXPECT_EQ(sketch.Names(), (std::vector<std::string>{"Line.1", "Arc.1", "Line.2", "Line.3", "Circle.1"}));
}

TEST(Sketch, SavingAnUpdatedPartLeavesItsSketchAndPadUpToDate) {
  Part part;
  auto sketch = part.NewSketch(Rectangle(100, 50));
  auto pad = part.Pad(sketch, 20);
  part.Update();
  ASSERT_TRUE(sketch.Spec()->IsUpToDate(QORBaseUnknown_var()));
  ASSERT_TRUE(pad.Spec()->IsUpToDate(QORBaseUnknown_var()));
  part.Save((QORTestSupport::TempDir("SketchSave") / "Plate.part").string());
  EXPECT_TRUE(sketch.Spec()->IsUpToDate(QORBaseUnknown_var())) << "saving asked the sketch for its axis system";
  EXPECT_TRUE(pad.Spec()->IsUpToDate(QORBaseUnknown_var()));
}

// A boss padded from a sketch on the block's top face stands on that face as the block under it is edited, the
// sketch's face read anew at each update and again when the boss sweeps it.
TEST(Sketch, OnAFaceStandsOnItThroughEveryEditOfTheShapeUnderIt) {
  Part part;
  auto block = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  auto boss = part.Pad(part.NewSketch(block.FaceAt({50, 25, 20}), Workbench::Circle(70, 25, 10)), 10);
  part.Update();
  const double bossVolume = std::numbers::pi * 100 * 10;
  const auto standsOn = [&](double top, double blockVolume, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(boss.Error());
    EXPECT_NEAR(part.Volume(), blockVolume + bossVolume, 1e-3);
    EXPECT_TRUE(boss.FaceAt({70, 25, top + 10})) << "the boss's top, 10 above the block's";
  };
  standsOn(20, 100 * 50 * 20, "as made");

  for (const double length : {30.0, 25.0, 20.0}) {
    block.SetLength(length);
    part.Update();
    standsOn(length, 100 * 50 * length, "the block's length changed");
  }

  // A pocket in the top away from the boss, put in before the boss: the face the sketch stands on is the
  // pocket's result's top, with the pocket's opening in it.
  part.InsertAfter(block);
  auto pocket = part.Pocket(part.NewSketch(block.FaceAt({10, 10, 20}), Rectangle(10, 10, 30, 30)), 5);
  part.InsertAfter({});
  part.Update();
  standsOn(20, 100 * 50 * 20 - 20 * 20 * 5, "a pocket put in before the boss");

  block.SetLength(24);
  part.Update();
  standsOn(24, 100 * 50 * 24 - 20 * 20 * 5, "the block under the pocket made higher");

  part.Remove(pocket);
  part.Update();
  standsOn(24, 100 * 50 * 24, "the pocket deleted");
}
