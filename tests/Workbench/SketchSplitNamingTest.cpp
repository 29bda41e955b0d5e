// A sketch line split in two: the face a pad swept from it is now two faces, and a reference to it gives
// both, while a reference to either piece, made after the split, gives that piece alone; the corner at the
// far end, where the second piece now meets the next side, is still found.

#include <gtest/gtest.h>

#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;
using Workbench::Part;

TEST(SketchSplitNaming, AReferenceToASweptFaceGivesBothPiecesOfItsSplitLine) {
  Part part;
  auto sketch = part.NewSketch(Workbench::Rectangle(100, 50));
  const std::string front = sketch.Names()[0];
  auto pad = part.Pad(sketch, 20);
  part.Update();
  auto face = part.Reference(pad.FaceAt({50, 0, 10}));
  auto edge = part.Reference(pad.EdgeAt({50, 0, 20}));
  auto corner = part.Reference(pad.EdgeAt({100, 0, 10}));

  ASSERT_FALSE(sketch.Split(front, 0.3).empty());
  part.Update();
  EXPECT_TRUE(GivesThrough(face, {{10, 0, 10}, {60, 0, 10}}));
  EXPECT_TRUE(GivesThrough(edge, {{10, 0, 20}, {60, 0, 20}}));
  EXPECT_THAT(corner, IsEdgeThrough({100, 0, 10})) << "the second piece is still the front side";

  auto firstPiece = part.Reference(pad.FaceAt({10, 0, 10}));
  auto secondPiece = part.Reference(pad.FaceAt({60, 0, 10}));
  const std::string names[] = {pad.Name(), firstPiece.Name(), secondPiece.Name(), face.Name()};
  part.Reopen((QORTestSupport::TempDir("SketchSplitNaming") / "part.kiva").string());
  part.Find(names[0]).SetLength(30);
  part.Update();
  EXPECT_THAT(part.FindReference(names[1]), IsFaceThrough({10, 0, 15}));
  EXPECT_THAT(part.FindReference(names[2]), IsFaceThrough({60, 0, 15}));
  EXPECT_TRUE(GivesThrough(part.FindReference(names[3]), {{10, 0, 15}, {60, 0, 15}}));
}
