// Steps undone and redone through the frame's undoable transaction. A step that made features: what it made
// leaves the part, so that neither the document nor its file keeps it, and a redo brings it back where it was.
// A removal: the removed feature comes back where it was, with its links and the references held on what it
// made, and a redo removes it again.

#include <gtest/gtest.h>

#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Frame/QORApplication.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Frame/QORUndoRequest.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;
using Workbench::Part;
using Workbench::Rectangle;

namespace {

/// A block in an edited document; dressed, with a pocket, a hole and a round boss on its top and a fillet on
/// the front edge of its top, made before the document is edited.
struct EditedBlock {
  static constexpr bool kDressed = true;
  QORApplication_var application = QORApplication::Start("Undo");
  Part part;
  Workbench::Feature block = part.Pad(Rectangle(100, 50), 20);
  Workbench::Feature pocket, hole, boss, fillet;
  QOREditor_var editor;

  explicit EditedBlock(bool dressed = false) {
    part.Update();
    if (dressed) {
      pocket = NewPocket();
      part.Update();
      hole = part.Hole(part.LastShape().FaceAt({50, 25, 20}), 70, 25, 10, 8);
      part.Update();
      boss = part.Pad(part.NewSketch(part.LastShape().FaceAt({50, 25, 20}), Workbench::Circle(50, 25, 10)), 10);
      part.Update();
      fillet = part.Fillet({part.LastShape().EdgeAt({50, 0, 20})}, 5);
      part.Update();
    }
    editor = QOREditor::Open(part.Document().Get());
  }
  ~EditedBlock() {
    editor->Close();
    QORApplication::Stop();
  }
  std::size_t FeatureCount() const {
    return dynamic_cast<QORFeatCont*>(part.PartFeature()->GetFeatContainer().Get())->Features().size();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    const auto body = As<QORIDescendants>(part.MainBody());
    for (int position = 1; position <= body->GetNumberOfChildren(); ++position)
      names.push_back(body->GetChildAtPosition(position)->GetName().ConvertToChar());
    return names;
  }
  Workbench::Feature NewPocket() {
    return part.Pocket(part.NewSketch(block.FaceAt({50, 25, 20}), Rectangle(10, 10, 20, 20)), 5);
  }
};

constexpr double kBlock = 100.0 * 50.0 * 20.0;
constexpr double kPocket = 10.0 * 10.0 * 5.0;
constexpr double kHole = std::numbers::pi * 5.0 * 5.0 * 8.0;
constexpr double kBoss = std::numbers::pi * 10.0 * 10.0 * 10.0;
constexpr double kFillet = (1.0 - std::numbers::pi / 4.0) * 5.0 * 5.0 * 100.0;
constexpr double kWhole = kBlock - kPocket - kHole + kBoss - kFillet;

}  // namespace

TEST(UndoneMaking, TakesThePocketItMadeAndItsSketchOutOfThePartAndARedoBringsThemBack) {
  EditedBlock model;
  const std::size_t count = model.FeatureCount();
  const std::vector<std::string> names = model.Names();
  const std::int64_t transaction = QORAfrNewTransaction("Pocket", 1);
  const Workbench::Feature pocket = model.NewPocket();
  model.part.Update();
  const std::vector<std::string> made = model.Names();
  ASSERT_NEAR(model.part.Volume(), kBlock - kPocket, 1e-6);

  QORUndoRequest request("Pocket", "Pocket", 0, 1);
  request.SetTransaction(transaction);
  ASSERT_EQ(QORAfrExecuteUndo(request), S_OK);
  EXPECT_EQ(model.Names(), names);
  EXPECT_FALSE(pocket.Spec()->GetFeatContainer()) << "the pocket made in the step is not left in the document";
  EXPECT_EQ(model.FeatureCount(), count) << "nor is its sketch, or anything made with it";
  EXPECT_FALSE(model.part.Find("Pocket.1"));
  ASSERT_NO_THROW(model.part.Update());
  EXPECT_NEAR(model.part.Volume(), kBlock, 1e-6);

  ASSERT_EQ(model.application->RequestRedo(), S_OK);
  EXPECT_TRUE(pocket.Spec()->GetFeatContainer());
  EXPECT_EQ(model.Names(), made);
  ASSERT_NO_THROW(model.part.Update());
  EXPECT_NEAR(model.part.Volume(), kBlock - kPocket, 1e-6);

  ASSERT_EQ(model.application->RequestUndo(), S_OK);
  model.part.Reopen((QORTestSupport::TempDir("UndoneMaking") / "Undone.QORPart").string());
  EXPECT_EQ(model.FeatureCount(), count) << "the file keeps nothing of the step undone";
  const Workbench::Feature again = model.NewPocket();
  EXPECT_EQ(again.Name(), "Pocket.1") << "the name of the pocket undone is free again";
  ASSERT_NO_THROW(model.part.Update());
  EXPECT_NEAR(model.part.Volume(), kBlock - kPocket, 1e-6);
}

TEST(UndoneMaking, AStepThatRemovesAPocketAndMakesAnotherGivesBackTheFirstAloneAtEachUndoAndTheSecondAtEachRedo) {
  EditedBlock model;
  const Workbench::Feature first = model.NewPocket();
  model.part.Update();
  const Workbench::Reference firstFloor = model.part.Reference(first.FaceAt({15, 15, 15}));
  const std::size_t count = model.FeatureCount();
  const std::vector<std::string> names = model.Names();
  const std::int64_t transaction = QORAfrNewTransaction("Replace the pocket", 1);
  model.part.Remove(first);
  const Workbench::Feature second =
      model.part.Pocket(model.part.NewSketch(model.block.FaceAt({50, 25, 20}), Rectangle(60, 20, 70, 30)), 5);
  model.part.Update();
  const Workbench::Reference secondFloor = model.part.Reference(second.FaceAt({65, 25, 15}));
  const std::size_t madeCount = model.FeatureCount();
  const std::vector<std::string> made = model.Names();
  ASSERT_EQ(second.Name(), "Pocket.1");

  const std::string file = (QORTestSupport::TempDir("UndoneMaking") / "Replaced.QORPart").string();
  QORUndoRequest request("Replace the pocket", "Replace the pocket", 0, 1);
  request.SetTransaction(transaction);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(round == 1 ? QORAfrExecuteUndo(request) : model.application->RequestUndo(), S_OK);
    EXPECT_EQ(model.Names(), names);
    EXPECT_EQ(model.FeatureCount(), count);
    EXPECT_TRUE(first.Spec()->GetFeatContainer());
    EXPECT_FALSE(second.Spec()->GetFeatContainer());
    EXPECT_EQ(model.part.Find("Pocket.1").Spec(), first.Spec()) << "one pocket of that name";
    ASSERT_NO_THROW(model.part.Update());
    EXPECT_NEAR(model.part.Volume(), kBlock - kPocket, 1e-6);
    EXPECT_THAT(firstFloor, IsFaceThrough({15, 15, 15}));
    model.part.Save(file);

    ASSERT_EQ(model.application->RequestRedo(), S_OK);
    EXPECT_EQ(model.Names(), made);
    EXPECT_EQ(model.FeatureCount(), madeCount);
    EXPECT_FALSE(first.Spec()->GetFeatContainer());
    EXPECT_EQ(model.part.Find("Pocket.1").Spec(), second.Spec());
    ASSERT_NO_THROW(model.part.Update());
    EXPECT_NEAR(model.part.Volume(), kBlock - kPocket, 1e-6);
    EXPECT_THAT(secondFloor, IsFaceThrough({65, 25, 15}));
  }
  model.part.Reopen(file);
  EXPECT_EQ(model.FeatureCount(), madeCount) << "the file keeps what the redo brought back";
  EXPECT_EQ(model.Names(), made);
  ASSERT_NO_THROW(model.part.Update());
  EXPECT_NEAR(model.part.Volume(), kBlock - kPocket, 1e-6);
  EXPECT_THAT(model.part.Reference(model.part.Find("Pocket.1").FaceAt({65, 25, 15})), IsFaceThrough({65, 25, 15}));
}

TEST(UndoneRemoval, BringsBackEachRemovedFeatureWithItsLinksAndTheReferencesOnItsFacesAndARedoRemovesItAgain) {
  const double round = 5.0 * std::numbers::sqrt2 / 2.0;
  const struct {
    Workbench::Feature EditedBlock::*removed;
    QORMathPoint face;  // on a face that the feature makes
    double without;     // the volume without it
  } removals[] = {
      {&EditedBlock::pocket, {15, 15, 15}, kWhole + kPocket},
      {&EditedBlock::hole, {75, 25, 16}, kWhole + kHole},
      {&EditedBlock::boss, {50, 25, 30}, kWhole - kBoss},
      {&EditedBlock::fillet, {50, 5 - round, 15 + round}, kWhole + kFillet},
  };
  for (const auto& removal : removals) {
    EditedBlock model(EditedBlock::kDressed);
    const Workbench::Feature removed = model.*removal.removed;
    SCOPED_TRACE(removed.Name());
    ASSERT_NEAR(model.part.Volume(), kWhole, 1e-6);
    const Workbench::Reference face = model.part.Reference(removed.FaceAt(removal.face));
    const Workbench::Reference bottom = model.part.Reference(model.block.FaceAt({50, 25, 0}));
    const std::vector<std::string> names = model.Names();
    const std::int64_t transaction = QORAfrNewTransaction("Remove", 1);
    ASSERT_NE(transaction, 0);
    model.block.SetLength(30);
    model.part.Remove(removed);
    const std::vector<std::string> left = model.Names();
    ASSERT_NE(left, names);

    QORUndoRequest request("Remove", "Remove", 0, 1);
    request.SetTransaction(transaction);
    ASSERT_EQ(QORAfrExecuteUndo(request), S_OK);
    EXPECT_EQ(model.block.Length(), 20);
    EXPECT_TRUE(removed.Spec()->GetFeatContainer());
    EXPECT_EQ(model.Names(), names) << "back at its place";
    ASSERT_NO_THROW(model.part.Update());
    EXPECT_NEAR(model.part.Volume(), kWhole, 1e-6);
    EXPECT_THAT(face, IsFaceThrough(removal.face));
    EXPECT_THAT(bottom, IsFaceThrough({50, 25, 0}));

    ASSERT_EQ(model.application->RequestRedo(), S_OK);
    EXPECT_FALSE(removed.Spec()->GetFeatContainer());
    EXPECT_EQ(model.Names(), left);
    EXPECT_EQ(model.block.Length(), 30);
    ASSERT_NO_THROW(model.part.Update());
    EXPECT_NEAR(model.part.Volume(), removal.without + kBlock / 2, 1e-6) << "the block is half as high again";
    EXPECT_THAT(bottom, IsFaceThrough({50, 25, 0}));
  }
}
