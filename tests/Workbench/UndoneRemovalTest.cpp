// A removal undone through the frame's undoable transaction: the removed feature comes back where it was, with
// its links and the references held on what it made, and a redo removes it again.

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Frame/QORApplication.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Frame/QORUndoRequest.h"
#include "Workbench/Builder/Part.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;
using Workbench::Part;
using Workbench::Rectangle;

namespace {

constexpr double kBlock = 100.0 * 50.0 * 20.0;
constexpr double kPocket = 10.0 * 10.0 * 5.0;
const double kHole = std::numbers::pi * 5.0 * 5.0 * 8.0;
const double kBoss = std::numbers::pi * 10.0 * 10.0 * 10.0;
// What a radius 5 fillet takes off a right-angled edge 100 long: the 5 by 5 square less its
// quarter circle, (1 - pi/4) * 25 * 100, about 536.5.
const double kFillet = (1.0 - std::numbers::pi / 4.0) * 5.0 * 5.0 * 100.0;
const double kWhole = kBlock - kPocket - kHole + kBoss - kFillet;

/// A block with a pocket, a hole and a round boss on its top, and a fillet on the front edge of its top, in an
/// edited document.
struct DressedBlock {
  // Members are initialised in this order: the application starts before the part is made, and the
  // part exists before the block is padded in it.
  QORApplication_var application = QORApplication::Start("Undo");
  Part part;
  Workbench::Feature block = part.Pad(Rectangle(100, 50), 20);
  Workbench::Feature pocket, hole, boss, fillet;
  QOREditor_var editor;

  // Each Update gives LastShape the result on which the next feature picks its face or edge, so
  // the order of features and updates matters. The top is picked again at (50, 25, 20) until the
  // boss covers that point.
  DressedBlock() {
    part.Update();
    pocket = part.Pocket(part.NewSketch(block.FaceAt({50, 25, 20}), Rectangle(10, 10, 20, 20)), 5);
    part.Update();
    hole = part.Hole(part.LastShape().FaceAt({50, 25, 20}), 70, 25, 10, 8);
    part.Update();
    boss = part.Pad(part.NewSketch(part.LastShape().FaceAt({50, 25, 20}), Workbench::Circle(50, 25, 10)), 10);
    part.Update();
    fillet = part.Fillet({part.LastShape().EdgeAt({50, 0, 20})}, 5);
    part.Update();
    editor = QOREditor::Open(part.Document().Get());
  }
  ~DressedBlock() {
    editor->Close();
    QORApplication::Stop();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    const auto body = As<QORIDescendants>(part.MainBody());
    // Child positions run from 1 to the count, inclusive.
    for (int position = 1; position <= body->GetNumberOfChildren(); ++position)
      names.push_back(body->GetChildAtPosition(position)->GetName().ConvertToChar());
    return names;
  }
};

}  // namespace

TEST(UndoneRemoval, BringsBackEachRemovedFeatureWithItsLinksAndTheReferencesOnItsFacesAndARedoRemovesItAgain) {
  // The fillet's axis runs at y = 5, z = 15, so the middle of its arc lies 5 * sqrt(2) / 2, about
  // 3.54, from it in each direction: y = 1.46, z = 18.54.
  const double round = 5.0 * std::numbers::sqrt2 / 2.0;
  const struct {
    // A pointer to member, because each round builds a new model and must take the feature from
    // that one.
    Workbench::Feature DressedBlock::*removed;
    QORMathPoint face;  // on a face that the feature makes
    double without;     // the volume without it
  } removals[] = {
      {&DressedBlock::pocket, {15, 15, 15}, kWhole + kPocket},
      {&DressedBlock::hole, {75, 25, 16}, kWhole + kHole},
      {&DressedBlock::boss, {50, 25, 30}, kWhole - kBoss},
      {&DressedBlock::fillet, {50, 5 - round, 15 + round}, kWhole + kFillet},
  };
  for (const auto& removal : removals) {
    DressedBlock model;
    const Workbench::Feature removed = model.*removal.removed;
    SCOPED_TRACE(removed.Name());
    ASSERT_NEAR(model.part.Volume(), kWhole, 1e-6);
    // Both references are made before the transaction, so they are not the step's own work: the
    // undo has to make them resolve again, not bring them back.
    const Workbench::Reference face = model.part.Reference(removed.FaceAt(removal.face));
    const Workbench::Reference bottom = model.part.Reference(model.block.FaceAt({50, 25, 0}));
    const std::vector<std::string> names = model.Names();
    const std::int64_t transaction = QORAfrNewTransaction("Remove", 1);
    ASSERT_NE(transaction, 0);
    // The length is changed in the same step as the removal, so one undo must restore both an
    // attribute and a feature.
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
    // Raising the block from 20 to 30 adds 100 * 50 * 10 = 50000, which is kBlock / 2; the depths
    // and heights of the features on it stay the same.
    EXPECT_NEAR(model.part.Volume(), removal.without + kBlock / 2, 1e-6) << "the block is half as high again";
    EXPECT_THAT(bottom, IsFaceThrough({50, 25, 0}));
  }
}
