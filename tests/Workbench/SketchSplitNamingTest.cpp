// A sketch element split in two: the face a pad swept from it is now two faces, and a reference to it gives
// both, while a reference to either piece, made after the split, gives that piece alone; the corner at the
// far end, where the second piece now meets the next side, is still found. So for a line, an arc and a
// circle, the references to each piece's face, to the edge between it and the top and to the vertex
// between the pieces hold through edits, and go with their piece.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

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

namespace {
/// A sketch element of each kind split in two, as the front of a block or the wall of a hole through it: the
/// sketch's other lines, which a wider sketch moves and stretches, and points of the sketch on each piece and
/// where the pieces meet.
struct SplitCase {
  const char* kind;
  Workbench::Profile profile;
  std::string element;
  double fraction;
  std::string back, right, left;
  std::array<double, 2> onPiece[2];
  std::vector<std::array<double, 2>> between;
};

std::array<double, 2> OnCircle(double cx, double cy, double radius, double degrees) {
  const double angle = degrees * 3.14159265358979323846 / 180;
  return {cx + radius * std::cos(angle), cy + radius * std::sin(angle)};
}

std::vector<SplitCase> SplitCases() {
  // The arc runs from (0, 0) through (50, -25) to (100, 0): centre (50, 37.5), radius 62.5, from about
  // -143.13 degrees to -36.87, cut at -90.
  const double start = std::atan2(-37.5, -50) * 180 / 3.14159265358979323846;
  return {
      {"line",
       Workbench::Rectangle(100, 50),
       "Line.1",
       0.3,
       "Line.3",
       "Line.2",
       "Line.4",
       {{15, 0}, {65, 0}},
       {{30, 0}}},
      {"arc",
       Workbench::Profile().Arc(0, 0, 50, -25, 100, 0).Line(100, 0, 100, 50).Line(100, 50, 0, 50).Line(0, 50, 0, 0),
       "Arc.1",
       0.5,
       "Line.2",
       "Line.1",
       "Line.3",
       {OnCircle(50, 37.5, 62.5, (start - 90) / 2), OnCircle(50, 37.5, 62.5, (-90 - 36.8698976458) / 2)},
       {{50, -25}}},
      {"circle",
       Workbench::Rectangle(100, 50).Circle(50, 25, 10),
       "Circle.1",
       0.5,
       "Line.3",
       "Line.2",
       "Line.4",
       {{50, 35}, {50, 15}},
       {{60, 25}, {40, 25}}},
  };
}

/// The references made on a split element's pieces after the split, by name: each piece's face, the edge
/// between it and the top, and the vertices where the pieces meet on the top.
struct PieceReferences {
  std::string faces[2], edges[2];
  std::vector<std::string> vertices;
};

PieceReferences ReferToPieces(Part& part, const Workbench::Feature& pad, const SplitCase& split, double height) {
  PieceReferences names;
  for (int piece = 0; piece < 2; ++piece) {
    const auto& [x, y] = split.onPiece[piece];
    names.faces[piece] = part.Reference(pad.FaceAt({x, y, height / 2})).Name();
    names.edges[piece] = part.Reference(pad.EdgeAt({x, y, height})).Name();
  }
  for (const auto& [x, y] : split.between)
    names.vertices.push_back(part.Reference(pad.VertexAt({x, y, height})).Name());
  return names;
}

/// A pad 20 high of a case's sketch, whose element was then split, with references to the pieces.
struct SplitPad {
  Part part;
  Workbench::Sketch sketch;
  Workbench::Feature pad;
  std::string second;
  PieceReferences names;
};

SplitPad PadAndSplit(const SplitCase& split) {
  SplitPad made;
  made.sketch = made.part.NewSketch(split.profile);
  made.pad = made.part.Pad(made.sketch, 20);
  made.part.Update();
  made.second = made.sketch.Split(split.element, split.fraction);
  made.part.Update();
  if (!made.second.empty()) made.names = ReferToPieces(made.part, made.pad, split, 20);
  return made;
}

/// Each reference of a piece that `kept` says is still there gives that piece's own cell, through its
/// points on a pad of that height; the others carry their error. A vertex between the pieces gives itself
/// while both are there; once one is gone, it carries its error, or, where a vertex of the result still
/// stands at its point (the end of an element drawn in the deleted piece's place, the start of a circle made
/// whole again), is found there again by geometry. `pad` is the pad the pieces were swept into.
void ExpectOwnPieces(const Part& part, const Workbench::Feature& pad, const PieceReferences& names,
                     const SplitCase& split, double height, const bool kept[2]) {
  for (int piece = 0; piece < 2; ++piece) {
    SCOPED_TRACE(piece == 0 ? "first piece" : "second piece");
    const auto& [x, y] = split.onPiece[piece];
    if (!kept[piece]) {
      EXPECT_THAT(part.FindReference(names.faces[piece]), CarriesABRepUpdateError());
      EXPECT_THAT(part.FindReference(names.edges[piece]), CarriesABRepUpdateError());
      continue;
    }
    EXPECT_THAT(part.FindReference(names.faces[piece]), IsFaceThrough({x, y, height / 2}));
    EXPECT_THAT(part.FindReference(names.edges[piece]), IsEdgeThrough({x, y, height}));
  }
  for (std::size_t vertex = 0; vertex < names.vertices.size(); ++vertex) {
    const auto& [x, y] = split.between[vertex];
    if ((kept[0] && kept[1]) || pad.VerticesThrough({x, y, height}) == 1)
      EXPECT_THAT(part.FindReference(names.vertices[vertex]), IsVertexAt({x, y, height}));
    else
      EXPECT_THAT(part.FindReference(names.vertices[vertex]), CarriesABRepUpdateError());
  }
}
}  // namespace

TEST(SketchSplitNaming, EachPieceOfASplitElementKeepsItsOwnFaceEdgeAndVertexThroughEdits) {
  const bool both[2] = {true, true}, first[2] = {true, false};
  for (const SplitCase& split : SplitCases()) {
    SCOPED_TRACE(split.kind);
    SplitPad made = PadAndSplit(split);
    auto& [part, sketch, pad, second, names] = made;
    ASSERT_FALSE(second.empty());
    {
      SCOPED_TRACE("at creation");
      ExpectOwnPieces(part, pad, names, split, 20, both);
    }

    pad.SetLength(30);
    part.Update();
    {
      SCOPED_TRACE("after a taller pad");
      ExpectOwnPieces(part, pad, names, split, 30, both);
    }

    sketch.Move(split.back, 0, 20);
    for (const std::string& side : {split.right, split.left}) {
      sketch.Resize(side, 1.4);
      sketch.Move(side, 0, 10);
    }
    part.Update();
    {
      SCOPED_TRACE("after a wider sketch");
      ExpectOwnPieces(part, pad, names, split, 30, both);
    }

    part.Fillet({pad.EdgeAt({50, 70, 30})}, 3);
    part.Update();
    {
      SCOPED_TRACE("after a round on the back");
      ExpectOwnPieces(part, pad, names, split, 30, both);
    }

    const std::string sketchName = sketch.Name(), padName = pad.Name();
    part.Reopen((QORTestSupport::TempDir("SketchSplitNaming") / (std::string(split.kind) + ".kiva")).string());
    part.Find(padName).SetLength(25);
    part.Update();
    {
      SCOPED_TRACE("after save and open");
      ExpectOwnPieces(part, part.Find(padName), names, split, 25, both);
    }

    Workbench::Sketch reopened(part.Find(sketchName).Spec());
    ASSERT_TRUE(reopened.Merge(second, split.element));
    part.Update();
    SCOPED_TRACE("after the second piece was merged back into the first");
    ExpectOwnPieces(part, part.Find(padName), names, split, 25, first);
    const auto& [x, y] = split.onPiece[1];
    EXPECT_THAT(part.FindReference(names.faces[0]), IsFaceThrough({x, y, 12.5})) << "the first piece is whole again";
  }
}

TEST(SketchSplitNaming, TheReferencesOfADeletedPieceAreGoneAndThoseOfTheOtherStay) {
  const bool first[2] = {true, false};
  for (const SplitCase& split : SplitCases()) {
    SCOPED_TRACE(split.kind);
    SplitPad made = PadAndSplit(split);
    auto& [part, sketch, pad, second, names] = made;
    ASSERT_FALSE(second.empty());

    // The second piece deleted, and an element of a new name drawn where it lay.
    Workbench::WbSketchElement redrawn = *std::find_if(
        split.profile.elements.begin(), split.profile.elements.end(),
        [&](const Workbench::WbSketchElement& element) { return split.element.starts_with(element.NamePrefix()); });
    redrawn = *redrawn.Split(split.fraction);
    ASSERT_TRUE(sketch.Remove(second));
    sketch.Add(Workbench::Profile{{redrawn}});
    part.Update();
    ExpectOwnPieces(part, pad, names, split, 20, first);
    const auto& [x, y] = split.onPiece[1];
    EXPECT_THAT(part.Reference(pad.EdgeAt({x, y, 20})), IsEdgeThrough({x, y, 20})) << "the new element's own edge";
  }
}

TEST(SketchSplitNaming, EachPieceKeepsItsOwnCellsThroughASketchEditMadeAfterSaveAndOpen) {
  const bool both[2] = {true, true};
  for (const SplitCase& split : SplitCases()) {
    SCOPED_TRACE(split.kind);
    SplitPad made = PadAndSplit(split);
    auto& [part, sketch, pad, second, names] = made;
    ASSERT_FALSE(second.empty());
    const std::string sketchName = sketch.Name(), padName = pad.Name();
    part.Reopen((QORTestSupport::TempDir("SketchSplitReopenEdit") / (std::string(split.kind) + ".kiva")).string());

    // The sketch, as opened, widened at the back: its elements are built again from what the file kept.
    Workbench::Sketch reopened(part.Find(sketchName).Spec());
    reopened.Move(split.back, 0, 20);
    for (const std::string& side : {split.right, split.left}) {
      reopened.Resize(side, 1.4);
      reopened.Move(side, 0, 10);
    }
    part.Update();
    ExpectOwnPieces(part, part.Find(padName), names, split, 20, both);
  }
}

namespace {
/// Whether the reference gives cells and each is a cell of the part's current result, not of a body some
/// feature kept from before.
bool GivesCellsOfTheResult(const Part& part, const Workbench::Reference& reference) {
  if (reference.Error()) return false;
  const QORBody_var result = part.Result();
  const QORListValQORBaseUnknown_var cells = reference.Cells();
  return result && cells.Size() > 0 && std::all_of(cells.begin(), cells.end(), [&](const QORBaseUnknown_var& cell) {
           return result->ContainsCell(CellOf(cell));
         });
}
}  // namespace

TEST(SketchSplitNaming, TheVertexBetweenPiecesFoundAgainAfterAPieceMovedOutFollowsThePartThroughADeactivation) {
  Part part;
  auto block = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  auto sketch = part.NewSketch(block.FaceAt({20, 25, 20}), Workbench::Rectangle(40, 15, 60, 35));
  auto pocket = part.Pocket(sketch, 5);
  part.Update();
  const std::string second = sketch.Split(sketch.Names()[1], 0.5);
  ASSERT_FALSE(second.empty());
  part.Update();
  auto between = part.Reference(pocket.VertexAt({60, 25, 20}));

  // The second piece moved out and back along its line, joined to where its ends lay: the first piece's end
  // at (60, 25) now meets a joining line, and the vertex there is found again.
  sketch.Move(second, 1, -0.5);
  sketch.AddLine(60, 25, 61, 24.5);
  sketch.AddLine(60, 35, 61, 34.5);
  part.Update();
  EXPECT_THAT(between, IsVertexAt({60, 25, 20}));
  EXPECT_TRUE(GivesCellsOfTheResult(part, between));

  part.Deactivate(pocket);
  part.Update();
  EXPECT_THAT(between, CarriesABRepUpdateError()) << "the pocket's rim went with the pocket";

  part.Activate(pocket);
  part.Update();
  EXPECT_THAT(between, IsVertexAt({60, 25, 20}));
  EXPECT_TRUE(GivesCellsOfTheResult(part, between));
}
