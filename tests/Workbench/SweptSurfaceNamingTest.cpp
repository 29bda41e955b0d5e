// What is swept from an open sketch keeps its elements apart: the edges at the two ends of a surface's sweep,
// both made from the same line, the free end of the sketch beside the corner its line shares with the next,
// and the two caps of a box extruded from the surface as it stands on a plate. After a split of the line, a
// reference made on the whole gives the pieces of what was swept from it.

#include <gtest/gtest.h>

#include <string>

#include "Workbench/Builder/Part.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;
using Workbench::Part;
using Workbench::Profile;

namespace {
/// An open sketch in a geometrical set, a line from (0, 0) to (40, 0) and one on to (40, 30), and the surface
/// swept 10 up from it.
struct OpenSketch {
  Part part;
  Workbench::Feature set = part.NewGeometricalSet();
  Workbench::Sketch sketch = part.NewSketch(Profile().Line(0, 0, 40, 0).Line(40, 0, 40, 30));
  std::string first = sketch.Names().front();
  Workbench::Feature surface = part.ExtrudedSurface(sketch, 10);
  OpenSketch() { part.Update(); }
  /// Splits the first line a quarter along, at x = 10.
  void SplitTheFirstLine() {
    ASSERT_FALSE(sketch.Split(first, 0.25).empty());
    part.Update();
  }
};
}  // namespace

TEST(SweptSurfaceNaming, TheEdgesAtBothEndsOfTheSweepAreToldApartAndGiveTheirPiecesAfterASplit) {
  OpenSketch model;
  auto top = model.part.ReferenceOnItsFeature(model.surface.EdgeAt({20, 0, 10}));
  auto bottom = model.part.ReferenceOnItsFeature(model.surface.EdgeAt({20, 0, 0}));
  EXPECT_THAT(top, IsEdgeThrough({20, 0, 10}));
  EXPECT_THAT(bottom, IsEdgeThrough({20, 0, 0}));

  model.SplitTheFirstLine();
  EXPECT_TRUE(GivesThrough(top, {{5, 0, 10}, {30, 0, 10}})) << testing::PrintToString(top);
  EXPECT_TRUE(GivesThrough(bottom, {{5, 0, 0}, {30, 0, 0}})) << testing::PrintToString(bottom);
  EXPECT_THAT(model.part.ReferenceOnItsFeature(model.surface.EdgeAt({30, 0, 10})), IsEdgeThrough({30, 0, 10}))
      << "a piece alone, named after the split";
}

TEST(SweptSurfaceNaming, TheFreeEndOfAnOpenSketchIsNotTheCornerItsLineSharesWithTheNext) {
  OpenSketch model;
  auto start = model.part.ReferenceOnItsFeature(model.sketch.VertexAt({0, 0, 0}));
  auto corner = model.part.ReferenceOnItsFeature(model.sketch.VertexAt({40, 0, 0}));
  auto end = model.part.ReferenceOnItsFeature(model.sketch.VertexAt({40, 30, 0}));
  EXPECT_THAT(start, IsVertexAt({0, 0, 0}));
  EXPECT_THAT(corner, IsVertexAt({40, 0, 0}));
  EXPECT_THAT(end, IsVertexAt({40, 30, 0}));

  model.SplitTheFirstLine();
  EXPECT_THAT(start, IsVertexAt({0, 0, 0})) << "not where the split cut the line";
  EXPECT_THAT(corner, IsVertexAt({40, 0, 0}));
}

TEST(SweptSurfaceNaming, ABoxExtrudedFromASurfaceOnAPlateTellsItsTwoCapsApart) {
  Part part;
  auto plate = part.Pad(Workbench::Rectangle(0, -20, 100, 20), 20);
  part.Update();
  // A wall 10 long and 5 high standing on the plate at y = -3, extruded 6 along y into a box.
  auto sketch = part.NewSketch(plate.FaceAt({8, 0, 20}), Profile().Line(40, -3, 50, -3));
  auto surface = part.ExtrudedSurface(sketch, 5);
  auto extrusion = part.Extrusion(surface, part.Line({0, 0, 0}, {0, 1, 0}), 6);
  part.Update();
  auto nearCap = part.Reference(extrusion.FaceAt({45, -3, 22}));
  auto farCap = part.Reference(extrusion.FaceAt({45, 3, 22}));
  auto farCorner = part.Reference(extrusion.VertexAt({50, 3, 25}));
  EXPECT_THAT(nearCap, IsFaceThrough({45, -3, 22}));
  EXPECT_THAT(farCap, IsFaceThrough({45, 3, 22}));
  EXPECT_THAT(farCorner, IsVertexAt({50, 3, 25}));

  extrusion.SetLength(8);
  part.Update();
  EXPECT_THAT(nearCap, IsFaceThrough({45, -3, 22}));
  EXPECT_THAT(farCap, IsFaceThrough({45, 5, 22}));
  EXPECT_THAT(farCorner, IsVertexAt({50, 5, 25}));
}
