// What a part and its references give after an update that stopped at a feature, and once its cause is
// mended: a round that no longer fits beside a pocket moved into its band, with or without a shape after
// it, and a round whose edge a chamfer inserted upstream consumed. The part holds one result, and every
// reference either gives cells of it or carries its error, before and after save and open; the mend brings
// everything back, with no error left.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;
using Workbench::Part;
using Workbench::Rectangle;

namespace {

const double kHalfRoot = std::sqrt(0.5);
/// What a round of that radius takes from a straight edge of that length between two faces at right angles.
double RoundedAway(double radius, double length) { return (1 - M_PI / 4) * radius * radius * length; }

std::string Diagnostic(const QORMfErrUpdate_var& error) { return error ? error->GetDiagnostic().ConvertToChar() : ""; }

/// The references a fillet or a chamfer holds for its edges, in order.
std::vector<Workbench::Reference> EdgesOf(const Workbench::Feature& dressing) {
  const auto access = Workbench::WbFeatureServices::Access(dressing.Spec());
  const QORISpecAttrKey_var key = access->GetAttrKey(Workbench::kEdges);
  std::vector<Workbench::Reference> edges;
  for (int position = 1; key && position <= access->GetListSize(key); ++position)
    edges.emplace_back(access->GetSpecObject(key, position));
  return edges;
}

/// The references a feature holds for what it takes in: a fillet's or a chamfer's edges, a sketch's face.
std::vector<Workbench::Reference> TakenIn(const Workbench::Feature& feature) {
  std::vector<Workbench::Reference> taken = EdgesOf(feature);
  const auto access = Workbench::WbFeatureServices::Access(feature.Spec());
  const QORISpecAttrKey_var face = access->GetAttrKey(Workbench::kFaceReference);
  if (const QORISpecObject_var reference = face ? access->GetSpecObject(face) : nullptr) taken.emplace_back(reference);
  return taken;
}

/// Whether the reference carries its update error and gives no cell, or gives cells of the part's current
/// result only.
::testing::AssertionResult InThePartsResult(const Part& part, const Workbench::Reference& reference) {
  if (reference.Error()) {
    try {
      const auto cells = reference.Cells();
      return ::testing::AssertionFailure()
             << "carries \"" << Diagnostic(reference.Error()) << "\" yet gives " << cells.Size() << " cells";
    } catch (const QORThrown& thrown) {
      thrown.Flush();
      return ::testing::AssertionSuccess();
    }
  }
  const QORBody_var result = part.Result();
  if (!result) return ::testing::AssertionFailure() << "the part holds no result";
  QORListValQORBaseUnknown_var cells;
  try {
    cells = reference.Cells();
  } catch (const QORThrown& thrown) {
    const std::string text = thrown->GetMessageText().ConvertToChar();
    thrown.Flush();
    return ::testing::AssertionFailure() << "carries no error and gives no cell: " << text;
  }
  if (cells.IsEmpty()) return ::testing::AssertionFailure() << "carries no error and gives no cell";
  for (const auto& cell : cells)
    if (!result->ContainsCell(CellOf(cell))) {
      const QORMathPoint centre = CellOf(cell)->EstimateCenter();
      return ::testing::AssertionFailure() << "gives a cell about (" << centre.GetX() << ", " << centre.GetY() << ", "
                                           << centre.GetZ() << ") outside the part's current result";
    }
  return ::testing::AssertionSuccess();
}

/// The names of the features of the part that carry an update error.
std::vector<std::string> FeaturesInError(const Part& part) {
  std::vector<std::string> found;
  const QORContainer_var container = part.Document()->Container("QORPrtCont");
  for (const auto& member : As<QORIContainer>(container)->ListMembers(QORISpecObject::InterfaceName())) {
    const auto feature = As<QORISpecObject>(member);
    const auto errors = As<QORIUpdateError>(member);
    if (feature && !feature->IsStartUp() && errors && errors->TestExistingUpdateError() != 0)
      found.push_back(feature->GetName().ConvertToChar());
  }
  return found;
}

/// A part, the references made on it by name, and the dressing whose update fails.
struct Case {
  Part part;
  std::vector<std::string> references;
  std::string dressing;
  /// The features after the dressing in its body, whose own references are judged with the dressing's.
  std::vector<std::string> following;

  std::vector<Workbench::Reference> All() const {
    std::vector<Workbench::Reference> all;
    for (const std::string& name : references) all.push_back(part.FindReference(name));
    for (const std::string& name : following)
      for (const Workbench::Reference& taken : TakenIn(part.Find(name))) all.push_back(taken);
    for (const Workbench::Reference& edge : EdgesOf(part.Find(dressing))) all.push_back(edge);
    return all;
  }
  /// After the failed update: the dressing carries its error, and every reference of the part, the
  /// dressing's own and those of the shapes after it included, gives cells of the part's current result or
  /// carries its error.
  void ExpectOneResult(const char* when, double volume) const {
    SCOPED_TRACE(when);
    EXPECT_TRUE(part.Find(dressing).Error()) << "the dressing carries its error";
    EXPECT_NEAR(part.Volume(), volume, 1e-3) << "the part holds the result of the last shape that built";
    for (const Workbench::Reference& reference : All())
      EXPECT_TRUE(InThePartsResult(part, reference)) << reference.Name();
  }
  /// Once mended: no feature carries an error, and each reference of the part gives cells of its result.
  /// The dressing's own references give the edges it took in, which its result rounded away.
  void ExpectMended(const char* when, double volume) const {
    SCOPED_TRACE(when);
    EXPECT_EQ(FeaturesInError(part), std::vector<std::string>()) << "no update error is left behind";
    EXPECT_NEAR(part.Volume(), volume, 1e-3);
    for (const std::string& name : references) EXPECT_TRUE(InThePartsResult(part, part.FindReference(name))) << name;
  }
};

/// The pocket's sketch, which moves it, and the round of a block 100 x 50 x 20 with a pocket 40 x 30 x 8
/// into its top and both top edges along y rounded at 6.
std::pair<Workbench::Sketch, Workbench::Feature> PocketAndRound(Part& part) {
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  auto sketch = part.NewSketch(pad.FaceAt({50, 25, 20}), Rectangle(20, 10, 60, 40));
  auto pocket = part.Pocket(sketch, 8);
  part.Update();
  auto round = part.Fillet({pocket.EdgeAt({100, 25, 20}), pocket.EdgeAt({0, 25, 20})}, 6);
  part.Update();
  return {sketch, round};
}

/// The pad and the round of a block 100 x 50 x 20 whose front top edge is rounded at 3.
std::pair<Workbench::Feature, Workbench::Feature> RoundedBlock(Part& part) {
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  auto round = part.Fillet({pad.EdgeAt({50, 0, 20})}, 3);
  part.Update();
  return {pad, round};
}

/// A chamfer of 4 on the front top edge inserted right after the block's pad, which bevels the rounded edge
/// away; its name.
std::string ChamferUnderTheRound(Part& part, const Workbench::Feature& pad) {
  part.InsertAfter(pad);
  const std::string chamfer = part.Chamfer({pad.EdgeAt({50, 0, 20})}, 4).Name();
  part.InsertAfter({});
  return chamfer;
}

}  // namespace

TEST(FailedUpdate, ARoundThatNoLongerFitsBesideAMovedPocketLeavesThePartAtThePocketUntilItIsMadeSmaller) {
  Case block;
  Part& part = block.part;
  auto [sketch, round] = PocketAndRound(part);
  block.dressing = round.Name();
  const Workbench::Element picked[] = {
      round.FaceAt({10, 25, 20}), round.EdgeAt({50, 0, 20}), round.VertexAt({100, 50, 0}),
      round.FaceAt({94 + 6 * kHalfRoot, 25, 14 + 6 * kHalfRoot}), round.FaceAt({40, 25, 12})};
  for (const Workbench::Element& element : picked) block.references.push_back(part.Reference(element).Name());
  const double block_ = 100 * 50 * 20.0, pocketed = 40 * 30 * 8.0;
  ASSERT_NEAR(part.Volume(), block_ - pocketed - 2 * RoundedAway(6, 50), 1e-3);

  // The pocket moves to x 56 to 96: 4 of the top are left beside the right edge, too few for the round.
  for (const std::string& line : sketch.Names()) sketch.Move(line, 36, 0);
  EXPECT_THROW(part.Update(), QORThrown);
  block.ExpectOneResult("failed", block_ - pocketed);
  EXPECT_THAT(part.FindReference(block.references[0]), IsFaceThrough({10, 25, 20}));
  EXPECT_THAT(part.FindReference(block.references[4]), IsFaceThrough({76, 25, 12})) << "the pocket's floor, moved";
  EXPECT_TRUE(part.FindReference(block.references[3]).Error()) << "the round is not in the result";
  const auto edges = EdgesOf(round);
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_THAT(edges[1], IsEdgeThrough({0, 25, 20})) << "the round's other edge, in the pocketed block";

  const auto folder = QORTestSupport::TempDir("FailedUpdateRound");
  part.Reopen((folder / "failed.part").string());
  block.ExpectOneResult("failed, saved and opened", block_ - pocketed);

  part.Find(block.dressing).SetSize(3);
  part.Update();
  const double mended = block_ - pocketed - 2 * RoundedAway(3, 50);
  block.ExpectMended("mended", mended);
  EXPECT_THAT(part.FindReference(block.references[0]), IsFaceThrough({10, 25, 20}));
  EXPECT_THAT(part.FindReference(block.references[1]), IsEdgeThrough({50, 0, 20}));
  EXPECT_THAT(part.FindReference(block.references[2]), IsVertexAt({100, 50, 0}));
  EXPECT_THAT(part.FindReference(block.references[3]), IsFaceThrough({97 + 3 * kHalfRoot, 25, 17 + 3 * kHalfRoot}));
  EXPECT_THAT(part.FindReference(block.references[4]), IsFaceThrough({76, 25, 12}));
  part.Reopen((folder / "mended.part").string());
  block.ExpectMended("mended, saved and opened", mended);
  EXPECT_THAT(part.FindReference(block.references[3]), IsFaceThrough({97 + 3 * kHalfRoot, 25, 17 + 3 * kHalfRoot}));
}

TEST(FailedUpdate, ARoundThatFailsBeforeTheBodysLastShapesLeavesThePartAtTheirLastBuildUntilItIsMadeSmaller) {
  // The block, pocket and rounds as above, then a recess 6 x 10 x 4 into the rounded top, and a chamfer of the
  // bottom front edge, the body's last shape.
  Case block;
  Part& part = block.part;
  auto [sketch, round] = PocketAndRound(part);
  auto outline = part.NewSketch(round.FaceAt({10, 25, 20}), Rectangle(8, 20, 14, 30));
  auto recess = part.Pocket(outline, 4);
  part.Update();
  auto bevel = part.Chamfer({recess.EdgeAt({50, 0, 0})}, 2);
  part.Update();
  block.dressing = round.Name();
  block.following = {outline.Name(), bevel.Name()};
  const Workbench::Element picked[] = {bevel.FaceAt({50, 45, 20}), bevel.FaceAt({40, 25, 12}), bevel.FaceAt({50, 1, 1}),
                                       bevel.EdgeAt({50, 50, 0}), bevel.FaceAt({11, 25, 16})};
  for (const Workbench::Element& element : picked) block.references.push_back(part.Reference(element).Name());
  block.references.push_back(part.ReferenceOnItsFeature(bevel.FaceAt({50, 1, 1})).Name());
  const double block_ = 100 * 50 * 20.0, pocketed = 40 * 30 * 8.0, recessed = 6 * 10 * 4.0;
  const double bevelled = 2 * 2 / 2.0 * 100;
  const double before = block_ - pocketed - 2 * RoundedAway(6, 50) - recessed - bevelled;
  ASSERT_NEAR(part.Volume(), before, 1e-3);

  // The round fails as above. The recess and the chamfer after it carry no error and keep their naming: the
  // chamfer is the body's last updated solid, and the part holds its result as the build before the edit
  // left it. What the round, the recess and the chamfer take in rests on results the part does not hold.
  for (const std::string& line : sketch.Names()) sketch.Move(line, 36, 0);
  EXPECT_THROW(part.Update(), QORThrown);
  const auto folder = QORTestSupport::TempDir("FailedUpdateBeforeTheLast");
  for (const bool reopened : {false, true}) {
    if (reopened) part.Reopen((folder / "failed.part").string());
    const char* when = reopened ? "failed, saved and opened" : "failed";
    block.ExpectOneResult(when, before);
    SCOPED_TRACE(when);
    EXPECT_THAT(part.FindReference(block.references[0]), IsFaceThrough({50, 45, 20}));
    EXPECT_THAT(part.FindReference(block.references[1]), IsFaceThrough({40, 25, 12})) << "the pocket's floor, unmoved";
    EXPECT_THAT(part.FindReference(block.references[2]), IsFaceThrough({50, 1, 1})) << "the bevel";
    EXPECT_THAT(part.FindReference(block.references[3]), IsEdgeThrough({50, 50, 0}));
    EXPECT_THAT(part.FindReference(block.references[4]), IsFaceThrough({11, 25, 16})) << "the recess's floor";
    EXPECT_THAT(part.FindReference(block.references[5]), IsFaceThrough({50, 1, 1})) << "the bevel, on the chamfer";
    for (const std::string& name : {block.dressing, outline.Name(), bevel.Name()})
      for (const Workbench::Reference& taken : TakenIn(part.Find(name)))
        EXPECT_NE(Diagnostic(taken.Error()).find("stopped at " + block.dressing), std::string::npos)
            << name << "'s " << taken.Name() << ": \"" << Diagnostic(taken.Error()) << "\"";
  }

  part.Find(block.dressing).SetSize(3);
  part.Update();
  const double mended = block_ - pocketed - 2 * RoundedAway(3, 50) - recessed - bevelled;
  for (const bool reopened : {false, true}) {
    if (reopened) part.Reopen((folder / "mended.part").string());
    const char* when = reopened ? "mended, saved and opened" : "mended";
    block.ExpectMended(when, mended);
    SCOPED_TRACE(when);
    EXPECT_THAT(part.FindReference(block.references[1]), IsFaceThrough({76, 25, 12})) << "the pocket's floor, moved";
    EXPECT_THAT(part.FindReference(block.references[2]), IsFaceThrough({50, 1, 1}));
    EXPECT_THAT(part.FindReference(block.references[4]), IsFaceThrough({11, 25, 16}));
    EXPECT_THAT(part.FindReference(block.references[5]), IsFaceThrough({50, 1, 1}));
    EXPECT_THAT(TakenIn(part.Find(block.dressing))[0], IsEdgeThrough({100, 25, 20}));
    EXPECT_THAT(TakenIn(part.Find(outline.Name()))[0], IsFaceThrough({10, 25, 20}));
    EXPECT_THAT(TakenIn(part.Find(bevel.Name()))[0], IsEdgeThrough({50, 0, 0}));
  }
}

TEST(FailedUpdate, ARoundWhoseEdgeAChamferUpstreamConsumedLeavesThePartAtTheChamferUntilTheChamferGoes) {
  const struct {
    const char* name;
    std::function<void(Part&, const std::string&)> mend;
    bool reopened;
  } mends[] = {
      {"chamfer removed", [](Part& part, const std::string& chamfer) { part.Remove(part.Find(chamfer)); }, true},
      {"chamfer deactivated", [](Part& part, const std::string& chamfer) { part.Deactivate(part.Find(chamfer)); },
       true},
      {"chamfer removed at once", [](Part& part, const std::string& chamfer) { part.Remove(part.Find(chamfer)); },
       false},
      {"chamfer deactivated at once",
       [](Part& part, const std::string& chamfer) { part.Deactivate(part.Find(chamfer)); }, false}};
  for (const auto& mend : mends) {
    SCOPED_TRACE(mend.name);
    Case block;
    Part& part = block.part;
    const auto [pad, round] = RoundedBlock(part);
    block.dressing = round.Name();
    const Workbench::Element picked[] = {round.FaceAt({50, 25, 20}), round.EdgeAt({50, 50, 20}),
                                         round.VertexAt({100, 50, 20}),
                                         round.FaceAt({50, 3 - 3 * kHalfRoot, 17 + 3 * kHalfRoot})};
    for (const Workbench::Element& element : picked) block.references.push_back(part.Reference(element).Name());
    const double rounded = 100 * 50 * 20 - RoundedAway(3, 100), chamfered = 100 * 50 * 20 - 4 * 4 / 2.0 * 100;
    ASSERT_NEAR(part.Volume(), rounded, 1e-3);

    // A chamfer inserted right after the pad bevels the rounded edge away.
    const std::string chamfer = ChamferUnderTheRound(part, pad);
    EXPECT_THROW(part.Update(), QORThrown);
    EXPECT_NE(Diagnostic(round.Error()).find("is gone"), std::string::npos) << Diagnostic(round.Error());
    block.ExpectOneResult("failed", chamfered);
    EXPECT_THAT(part.FindReference(block.references[0]), IsFaceThrough({50, 25, 20}));
    EXPECT_THAT(part.FindReference(block.references[2]), IsVertexAt({100, 50, 20}));

    const auto folder = QORTestSupport::TempDir("FailedUpdateChamfer");
    if (mend.reopened) {
      part.Reopen((folder / "failed.part").string());
      block.ExpectOneResult("failed, saved and opened", chamfered);
    }

    mend.mend(part, chamfer);
    part.Update();
    block.ExpectMended("mended", rounded);
    EXPECT_THAT(part.FindReference(block.references[0]), IsFaceThrough({50, 25, 20}));
    EXPECT_THAT(part.FindReference(block.references[1]), IsEdgeThrough({50, 50, 20}));
    EXPECT_THAT(part.FindReference(block.references[3]), IsFaceThrough({50, 3 - 3 * kHalfRoot, 17 + 3 * kHalfRoot}));
    EXPECT_THAT(EdgesOf(part.Find(block.dressing))[0], IsEdgeThrough({50, 0, 20}));
    part.Reopen((folder / "mended.part").string());
    block.ExpectMended("mended, saved and opened", rounded);
    EXPECT_THAT(part.FindReference(block.references[3]), IsFaceThrough({50, 3 - 3 * kHalfRoot, 17 + 3 * kHalfRoot}));
  }
}

TEST(FailedUpdate, TheFaceThatASketchTakenInThroughAShapesInputsAfterTheFailedRoundRestsOnCarriesAnErrorUntilTheMend) {
  // A block 100 x 50 x 20 with its front top edge rounded at 3, then on its top, as the body's last shape, a
  // shape that takes its sketch in through another feature: a user feature that pads a square of 20 by 5
  // through the pad it is made of, or a box 20 x 10 x 5 extruded along y from the surface swept up from a line.
  const struct {
    const char* name;
    std::function<std::string(Part&, const Workbench::Element&)> make;
    double volume;
  } shapes[] = {{"a user feature's pad",
                 [](Part& part, const Workbench::Element& top) {
                   auto outline = part.NewSketch(top, Rectangle(40, 15, 60, 35));
                   part.PadUserFeature(outline, 5);
                   return outline.Name();
                 },
                 20 * 20 * 5.0},
                {"an extrusion of a swept surface",
                 [](Part& part, const Workbench::Element& top) {
                   auto outline = part.NewSketch(top, Workbench::Profile().Line(40, 20, 60, 20));
                   const auto surface = part.ExtrudedSurface(outline, 5);
                   part.Extrusion(surface, part.Line({0, 0, 0}, {0, 1, 0}), 10);
                   return outline.Name();
                 },
                 20 * 10 * 5.0}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    Case block;
    Part& part = block.part;
    const auto [pad, round] = RoundedBlock(part);
    const std::string outline = shape.make(part, round.FaceAt({50, 25, 20}));
    part.Update();
    block.dressing = round.Name();
    block.following = {outline};
    block.references = {part.Reference(part.LastShape().FaceAt({10, 25, 20})).Name()};
    const double dressed = 100 * 50 * 20 - RoundedAway(3, 100) + shape.volume;
    ASSERT_NEAR(part.Volume(), dressed, 1e-3);

    // A chamfer inserted right after the pad bevels the rounded edge away: the round fails, and the part holds
    // the last shape's result as its last build left it, which the top face of the chamfered block is not in.
    const std::string chamfer = ChamferUnderTheRound(part, pad);
    EXPECT_THROW(part.Update(), QORThrown);
    block.ExpectOneResult("failed", dressed);
    const Workbench::Reference support = TakenIn(part.Find(outline))[0];
    EXPECT_NE(Diagnostic(support.Error()).find("stopped at " + block.dressing), std::string::npos)
        << Diagnostic(support.Error());

    part.Remove(part.Find(chamfer));
    part.Update();
    block.ExpectMended("mended", dressed);
    EXPECT_THAT(TakenIn(part.Find(outline))[0], IsFaceThrough({50, 25, 20}));
  }
}

TEST(FailedUpdate, TheDressingsBuildAgainOnceTheChamferThatConsumedAnEdgeIsRemovedBeforeADeactivatedShape) {
  // The front edge is rounded, the back one chamfered; a chamfer of the front edge inserted after the pad
  // made the round fail, and was deactivated to mend it.
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  auto round = part.Fillet({pad.EdgeAt({50, 0, 20})}, 3);
  auto bevel = part.Chamfer({pad.EdgeAt({50, 50, 20})}, 3);
  part.Update();
  const auto face = part.Reference(round.FaceAt({50, 3 - 3 * kHalfRoot, 17 + 3 * kHalfRoot})).Name();
  const double dressed = 100 * 50 * 20 - RoundedAway(3, 100) - 3 * 3 / 2.0 * 100;
  part.InsertAfter(pad);
  auto front = part.Chamfer({pad.EdgeAt({50, 0, 20})}, 2);
  part.InsertAfter({});
  EXPECT_THROW(part.Update(), QORThrown);
  part.Deactivate(front);
  ASSERT_NO_THROW(part.Update());
  ASSERT_NEAR(part.Volume(), dressed, 1e-3);

  // A chamfer of the back edge inserted after the pad makes the bevel fail; it is removed.
  part.InsertAfter(pad);
  auto back = part.Chamfer({pad.EdgeAt({50, 50, 20})}, 2);
  part.InsertAfter({});
  EXPECT_THROW(part.Update(), QORThrown);
  EXPECT_TRUE(bevel.Error());
  EXPECT_NEAR(part.Volume(), 100 * 50 * 20 - RoundedAway(3, 100) - 2 * 2 / 2.0 * 100, 1e-3)
      << "the part holds the round, built on the back chamfer";
  part.Remove(back);
  EXPECT_NO_THROW(part.Update());
  EXPECT_EQ(FeaturesInError(part), std::vector<std::string>());
  EXPECT_NEAR(part.Volume(), dressed, 1e-3);
  EXPECT_THAT(part.FindReference(face), IsFaceThrough({50, 3 - 3 * kHalfRoot, 17 + 3 * kHalfRoot}));
}

TEST(FailedUpdate, ADeactivatedDressingWhoseEdgeAChamferUpstreamConsumedIsLeftOutUntilItIsActivatedAgain) {
  // A block 100 x 50 x 20 whose front top edge, or front and back top edges, are rounded at 3; the round is
  // deactivated, then a chamfer of 4 inserted after the pad bevels the front edge away.
  const struct {
    const char* name;
    bool back;
  } rounds[] = {{"round of the front edge", false}, {"round of the front and back edges", true}};
  for (const auto& made : rounds) {
    SCOPED_TRACE(made.name);
    Case block;
    Part& part = block.part;
    auto pad = part.Pad(Rectangle(100, 50), 20);
    part.Update();
    auto round = made.back ? part.Fillet({pad.EdgeAt({50, 0, 20}), pad.EdgeAt({50, 50, 20})}, 3)
                           : part.Fillet({pad.EdgeAt({50, 0, 20})}, 3);
    part.Update();
    block.dressing = round.Name();
    for (const Workbench::Element& element : {pad.FaceAt({50, 25, 20}), pad.EdgeAt({0, 25, 20})})
      block.references.push_back(part.Reference(element).Name());
    part.Deactivate(round);
    part.Update();
    const double chamfered = 100 * 50 * 20 - 4 * 4 / 2.0 * 100;

    part.InsertAfter(pad);
    part.Chamfer({pad.EdgeAt({50, 0, 20})}, 4);
    part.InsertAfter({});
    EXPECT_NO_THROW(part.Update()) << "the deactivated round is not built";
    EXPECT_FALSE(round.Error()) << Diagnostic(round.Error());
    EXPECT_NEAR(part.Volume(), chamfered, 1e-3) << "the part holds the chamfered block";
    for (const std::string& name : block.references)
      EXPECT_TRUE(InThePartsResult(part, part.FindReference(name))) << name;
    EXPECT_THAT(part.FindReference(block.references[0]), IsFaceThrough({50, 27, 20}));
    EXPECT_THAT(part.FindReference(block.references[1]), IsEdgeThrough({0, 27, 20}));

    // Activated again, the round of the front edge alone has nothing left to round and fails with the loss;
    // the round of both edges rounds the back one and warns of the front one.
    part.Activate(round);
    if (made.back) {
      EXPECT_NO_THROW(part.Update());
      EXPECT_NE(round.Warning().find("is gone"), std::string::npos) << round.Warning();
      EXPECT_NEAR(part.Volume(), chamfered - RoundedAway(3, 100), 1e-3);
      EXPECT_FALSE(round.Error()) << Diagnostic(round.Error());
    } else {
      EXPECT_THROW(part.Update(), QORThrown);
      EXPECT_NE(Diagnostic(round.Error()).find("is gone"), std::string::npos) << Diagnostic(round.Error());
      EXPECT_NEAR(part.Volume(), chamfered, 1e-3) << "the part holds the chamfered block";
    }
    for (const std::string& name : block.references)
      EXPECT_TRUE(InThePartsResult(part, part.FindReference(name))) << name;
    EXPECT_THAT(part.FindReference(block.references[0]), IsFaceThrough({50, 27, 20}));
  }
}

TEST(FailedUpdate, AVertexFoundAgainWhereARoundMovedItStaysInThePartsResultWhenADressingAfterItFails) {
  // A block 120 x 40 x 20 with a boss of radius 4 and height 7 at (60, 0), cut across by a strip from x = 58.5
  // to 61.5 down to z = 19. The strip's wall at x = 61.5 meets the boss's side in a line whose foot, on the
  // block's top, is a vertex; rounding the line makes that vertex anew, and its reference finds it again by
  // its place. Then the left front edge is chamfered and a hole drilled, and a chamfer inserted after the
  // pad consumes the chamfered edge.
  Case block;
  Part& part = block.part;
  auto pad = part.Pad(Rectangle(0, -20, 120, 20), 20);
  part.Update();
  auto boss = part.Pad(part.NewSketch(pad.FaceAt({60, 10, 20}), Workbench::Circle(60, 0, 4)), 7);
  part.Update();
  auto strip = part.Pocket(part.NewSketch(boss.FaceAt({60, 0, 27}), Rectangle(58.5, -7, 61.5, 7)), 8);
  part.Update();
  const double side = std::sqrt(4 * 4 - 1.5 * 1.5);
  const QORMathPoint foot{61.5, side, 20};
  block.references.push_back(part.Reference(strip.VertexAt(foot)).Name());
  part.Fillet({strip.EdgeAt({61.5, side, 23.5})}, 0.5);
  part.Update();
  ASSERT_THAT(part.FindReference(block.references[0]), IsVertexAt(foot));
  auto bevel = part.Chamfer({pad.EdgeAt({0, -20, 10})}, 3.6);
  part.Pocket(part.NewSketch(pad.FaceAt({10, 10, 20}), Workbench::Circle(100, 0, 2.2)), 20);
  part.Update();
  block.dressing = bevel.Name();
  ASSERT_THAT(part.FindReference(block.references[0]), IsVertexAt(foot));

  part.InsertAfter(pad);
  auto consuming = part.Chamfer({pad.EdgeAt({0, -20, 10})}, 1.2);
  part.InsertAfter({});
  EXPECT_THROW(part.Update(), QORThrown);
  EXPECT_TRUE(bevel.Error());
  EXPECT_TRUE(InThePartsResult(part, part.FindReference(block.references[0])));

  part.Remove(consuming);
  EXPECT_NO_THROW(part.Update());
  EXPECT_TRUE(InThePartsResult(part, part.FindReference(block.references[0])));
  EXPECT_THAT(part.FindReference(block.references[0]), IsVertexAt(foot));
}
