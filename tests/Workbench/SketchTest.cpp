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
