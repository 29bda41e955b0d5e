// References through edits that once resolved wrongly: an edge next to a rounded or bevelled edge, and a hole
// drilled into a face that a slot has split.

#include <gtest/gtest.h>

#include "Workbench/Builder/Part.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;
using Workbench::Part;
using Workbench::Rectangle;

namespace {
/// The cells a reference resolves to, none when it carries an error.
int CellCount(const Workbench::Reference& reference) {
  if (reference.Error()) return 0;
  try {
    return reference.Cells().Size();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return 0;
  }
}
}  // namespace

TEST(EditedNaming, AnEdgeThatADressingTrimsIsItselfAloneAndTheDressedEdgeGoesOnInTheBorders) {
  for (const bool fillet : {true, false}) {
    Part part;
    auto pad = part.Pad(Rectangle(100, 50), 20);
    part.Update();
    // The back top edge ends at the back right corner, whose vertical edge is dressed.
    auto backTop = part.Reference(pad.EdgeAt({50, 50, 20}));
    auto rightTop = part.Reference(pad.EdgeAt({100, 25, 20}));
    auto corner = part.Reference(pad.EdgeAt({100, 50, 10}));
    const Workbench::Element edge = pad.EdgeAt({100, 50, 10});
    fillet ? part.Fillet({edge}, 4) : part.Chamfer({edge}, 4);
    part.Update();
    SCOPED_TRACE(fillet ? "fillet" : "chamfer");
    EXPECT_THAT(backTop, IsEdgeThrough({50, 50, 20})) << "not also the dressing's border on the top";
    EXPECT_THAT(rightTop, IsEdgeThrough({100, 25, 20}));
    EXPECT_EQ(CellCount(corner), 2) << "the dressed edge goes on in the dressing's two borders";
  }
}

TEST(EditedNaming, AHoleIsDrilledIntoAFaceThatASlotSplit) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  const Workbench::Element top = pad.FaceAt({10, 25, 20});
  part.Pocket(part.NewSketch(top, Rectangle(45, -10, 55, 60)), 5);
  auto hole = part.Hole(top, 20, 25, 10, 8);
  part.Update();
  EXPECT_FALSE(hole.Error());
  EXPECT_NEAR(part.Volume(), 100 * 50 * 20 - 10 * 50 * 5 - 3.14159265358979 * 25 * 8, 1e-6);
  EXPECT_TRUE(hole.FaceAt({15, 25, 16}));
}

TEST(EditedNaming, APocketsWallIsNamedByTheSketchLineItWasSweptFromThroughTheCut) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  auto sketch = part.NewSketch(pad.FaceAt({10, 25, 20}), Rectangle(40, 15, 60, 35));
  const std::string right = sketch.Names()[1];
  auto pocket = part.Pocket(sketch, 5);
  part.Update();
  auto wall = part.Reference(pocket.FaceAt({60, 25, 17}));
  // Swept into a prism, then cut out of the block: the wall is the prism's face trimmed, made from the line.
  EXPECT_NE(wall.Label().find(right), std::string::npos) << wall.Label();

  part.InsertAfter(pad);
  part.Pocket(part.NewSketch(pad.FaceAt({10, 25, 20}), Rectangle(70, 15, 90, 35)), 8);
  part.InsertAfter({});
  part.Update();
  EXPECT_THAT(wall, IsFaceThrough({60, 25, 17}));
}
