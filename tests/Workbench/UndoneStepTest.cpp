// Steps undone and redone through the frame's undoable transaction. A step that made features: what it made
// leaves the part, so that neither the document nor its file keeps it, and a redo brings it back where it was.
// A removal: the removed feature comes back where it was, with its links and the references held on what it
// made, and a redo removes it again. Steps undone in turn are redone in turn, a feature made in one and removed
// in the next among them; a feature moved into a set that the step made goes back to its first set; a new step
// leaves nothing to redo; a step whose update failed is undone to a part that updates; and what an undo took
// out of the part answers with its state, or is refused, wherever the part would need it. The steps of a part
// that was closed are neither undone nor redone once it is opened again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Frame/QORApplication.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Frame/QORUndoRequest.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Kivaform/MF0STARTUP/QORZvrRenamingServices.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Kivaform/Reorder/QORZvrReorderObject.h"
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
  // Lets a call read EditedBlock model(EditedBlock::kDressed) in place of a bare true.
  static constexpr bool kDressed = true;
  // Declaration order is the start order: the application, then the part, then the block padded in
  // it. The editor handle stays empty until the constructor has finished building.
  QORApplication_var application = QORApplication::Start("Undo");
  Part part;
  Workbench::Feature block = part.Pad(Rectangle(100, 50), 20);
  Workbench::Feature pocket, hole, boss, fillet;
  QOREditor_var editor;

  // Without dressing, pocket, hole, boss and fillet stay default-made handles and only block may
  // be used. With it, each Update must come before the next pick, since LastShape is asked for a
  // face or edge of the result so far.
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
  // The editor is closed before the application stops, and both happen while the part is still
  // alive, as members are destroyed after this body. A test that closes the editor itself must put
  // an open one back in the member.
  ~EditedBlock() {
    editor->Close();
    QORApplication::Stop();
  }
  // Counts what the container holds, sketches and references included, whereas Names sees only the
  // direct children of the main body. A sketch left behind by an undo therefore shows in the count
  // even when the names agree.
  std::size_t FeatureCount() const { return Features(part).size(); }
  std::vector<std::string> Names() const { return ChildrenOf(part.MainBody()); }
  /// The bodies, sets and properties of the part, in its order.
  std::vector<std::string> Roots() const { return ChildrenOf(part.PartFeature()); }
  // Answers the container's own map, not a copy, so it follows later changes. A caller that wants
  // a state to compare with must copy it, as `const auto before = ...` does. The keys are the
  // feature numbers, which also fix the order of iteration.
  static const std::map<std::int32_t, QORSpecObject_var>& Features(const Part& part) {
    return dynamic_cast<QORFeatCont*>(part.PartFeature()->GetFeatContainer().Get())->Features();
  }
  // Reads the direct children in their order, from position 1. Comparing two such lists therefore
  // checks the place of each feature as well as its presence; members of a set below the father
  // are not listed.
  static std::vector<std::string> ChildrenOf(const QORISpecObject_var& father) {
    std::vector<std::string> names;
    const auto children = As<QORIDescendants>(father);
    for (int position = 1; position <= children->GetNumberOfChildren(); ++position)
      names.push_back(children->GetChildAtPosition(position)->GetName().ConvertToChar());
    return names;
  }
  /// The features of the part that were not there when `before` was counted.
  std::vector<QORSpecObject_var> MadeSince(const std::map<std::int32_t, QORSpecObject_var>& before) const {
    // Compares by feature number, not by name, so a feature that takes over a freed name still
    // counts as new. The handles collected here can still be asked for their container after an
    // undo has taken the features out.
    std::vector<QORSpecObject_var> made;
    for (const auto& [number, feature] : Features(part))
      if (!before.contains(number)) made.push_back(feature);
    return made;
  }
  /// Whether a feature of the part other than the block is shown under the name.
  bool NameTaken(const std::string& name) const { return TakenBesides(block, name); }
  // Proposes the name for the given feature and takes an answer other than S_OK to mean that
  // another feature has it. The proposal written to `proposed` is not used, and nothing is
  // renamed.
  static bool TakenBesides(const Workbench::Feature& feature, const std::string& name) {
    QORUnicodeString proposed;
    return QORZvrRenamingServices::CheckNameProposalForFeature(feature.Spec(), QORUnicodeString(name.c_str()),
                                                               proposed) != S_OK;
  }
  // The step is chosen by its transaction number; the titles are the same for every call. This way
  // of undoing can name a step, while RequestUndo on the application takes no number.
  HRESULT Undo(std::int64_t transaction) {
    QORUndoRequest request("Step", "Step", 0, 1);
    request.SetTransaction(transaction);
    return QORAfrExecuteUndo(request);
  }
  // Cuts 10 by 10 by 5 with its floor at z = 15, which removes kPocket = 500. The top is picked at
  // z = 20, so the block must still be 20 high when this is called.
  Workbench::Feature NewPocket() {
    return part.Pocket(part.NewSketch(block.FaceAt({50, 25, 20}), Rectangle(10, 10, 20, 20)), 5);
  }
};

constexpr double kBlock = 100.0 * 50.0 * 20.0;
constexpr double kPocket = 10.0 * 10.0 * 5.0;
constexpr double kHole = std::numbers::pi * 5.0 * 5.0 * 8.0;
constexpr double kBoss = std::numbers::pi * 10.0 * 10.0 * 10.0;
constexpr double kFillet = (1.0 - std::numbers::pi / 4.0) * 5.0 * 5.0 * 100.0;
// The volumes may simply be added because no two features overlap: the pocket spans x 10 to 20,
// the boss 40 to 60, the hole 65 to 75, and the fillet stays within y 0 to 5. The sum is 100000 -
// 500 - 628.3 + 3141.6 - 536.5, about 101476.8.
constexpr double kWhole = kBlock - kPocket - kHole + kBoss - kFillet;

/// The names of the features of the part that carry an update error.
std::vector<std::string> FeaturesInError(const Part& part) {
  // Start-ups are left out, and so are features that do not offer the error interface. The names
  // come in the order of the feature numbers, which the callers rely on when they compare whole
  // lists.
  std::vector<std::string> found;
  for (const auto& [number, feature] : EditedBlock::Features(part)) {
    const auto errors = As<QORIUpdateError>(feature);
    if (!feature->IsStartUp() && errors && errors->TestExistingUpdateError() != 0)
      found.push_back(feature->GetName().ConvertToChar());
  }
  return found;
}

}  // namespace

TEST(UndoneMaking, TakesThePocketItMadeAndItsSketchOutOfThePartAndARedoBringsThemBack) {
  EditedBlock model;
  const std::size_t count = model.FeatureCount();
  const std::vector<std::string> names = model.Names();
  // The transaction number is kept because the undo below names the step by it. The step is not
  // ended first: the undo is asked for while it is still open.
  const std::int64_t transaction = QORAfrNewTransaction("Pocket", 1);
  const Workbench::Feature pocket = model.NewPocket();
  model.part.Update();
  const std::vector<std::string> made = model.Names();
  ASSERT_NEAR(model.part.Volume(), kBlock - kPocket, 1e-6);

  QORUndoRequest request("Pocket", "Pocket", 0, 1);
  request.SetTransaction(transaction);
  ASSERT_EQ(QORAfrExecuteUndo(request), S_OK);
  // Names, container and count are read before the next Update, so they show what the undo itself
  // did to the part rather than what an update made of it.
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

  // Undone a second time, now without a number, so that the file written by Reopen comes from a
  // step that has been through undo, redo and undo.
  ASSERT_EQ(model.application->RequestUndo(), S_OK);
  model.part.Reopen((QORTestSupport::TempDir("UndoneMaking") / "Undone.QORPart").string());
  EXPECT_EQ(model.FeatureCount(), count) << "the file keeps nothing of the step undone";
  // The new pocket is made on the reopened part. It could not be called Pocket.1 if the file had
  // kept the undone one.
  const Workbench::Feature again = model.NewPocket();
  EXPECT_EQ(again.Name(), "Pocket.1") << "the name of the pocket undone is free again";
  ASSERT_NO_THROW(model.part.Update());
  EXPECT_NEAR(model.part.Volume(), kBlock - kPocket, 1e-6);
}

TEST(UndoneMaking, AStepThatRemovesAPocketAndMakesAnotherGivesBackTheFirstAloneAtEachUndoAndTheSecondAtEachRedo) {
  EditedBlock model;
  const Workbench::Feature first = model.NewPocket();
  model.part.Update();
  // Made before the count is taken and before the step begins, so this reference belongs to the
  // state that every undo must return to.
  const Workbench::Reference firstFloor = model.part.Reference(first.FaceAt({15, 15, 15}));
  const std::size_t count = model.FeatureCount();
  const std::vector<std::string> names = model.Names();
  const std::int64_t transaction = QORAfrNewTransaction("Replace the pocket", 1);
  // Removing the first pocket before making the second frees its name, so both are called
  // Pocket.1. They also have the same volume, so neither name nor volume can tell them apart; the
  // checks below compare the specs and the faces instead.
  model.part.Remove(first);
  const Workbench::Feature second =
      model.part.Pocket(model.part.NewSketch(model.block.FaceAt({50, 25, 20}), Rectangle(60, 20, 70, 30)), 5);
  model.part.Update();
  // This reference is made inside the step and before madeCount is taken, so it leaves with each
  // undo and returns with each redo.
  const Workbench::Reference secondFloor = model.part.Reference(second.FaceAt({65, 25, 15}));
  const std::size_t madeCount = model.FeatureCount();
  const std::vector<std::string> made = model.Names();
  ASSERT_EQ(second.Name(), "Pocket.1");

  const std::string file = (QORTestSupport::TempDir("UndoneMaking") / "Replaced.QORPart").string();
  QORUndoRequest request("Replace the pocket", "Replace the pocket", 0, 1);
  request.SetTransaction(transaction);
  // The first round undoes the step by its number, the second through RequestUndo after a redo.
  // Going round twice shows that undo and redo leave a state from which they work again.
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
    // Saved while the step is undone, to the path that Reopen uses at the end. The counts expected
    // there are those of the redone part, so they hold only if Reopen writes the present state
    // over this file.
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
  // Half the diagonal offset used to reach the middle of the fillet's arc: from its axis at y = 5,
  // z = 15, a radius of 5 at 45 degrees gives y = 1.46 and z = 18.54.
  const double round = 5.0 * std::numbers::sqrt2 / 2.0;
  const struct {
    // The member is applied to the model built in each round, so that every removal starts from an
    // untouched dressed block.
    Workbench::Feature EditedBlock::*removed;
    QORMathPoint face;  // on a face that the feature makes
    // Removing a feature that cuts adds its volume back, while removing the boss takes its volume
    // away, hence the different signs in the rows.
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
    // The bottom is a face that none of the four removals touches. It checks that undo and redo
    // also leave references on other features working.
    const Workbench::Reference bottom = model.part.Reference(model.block.FaceAt({50, 25, 0}));
    const std::vector<std::string> names = model.Names();
    const std::int64_t transaction = QORAfrNewTransaction("Remove", 1);
    ASSERT_NE(transaction, 0);
    model.block.SetLength(30);
    model.part.Remove(removed);
    const std::vector<std::string> left = model.Names();
    // Guards the redo check further down: if the removal left the names unchanged, comparing with
    // `left` would prove nothing.
    ASSERT_NE(left, names);

    QORUndoRequest request("Remove", "Remove", 0, 1);
    request.SetTransaction(transaction);
    ASSERT_EQ(QORAfrExecuteUndo(request), S_OK);
    // The length is read before Update, so the undo itself must have put the value 20 back.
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
    // For the pocket this expects kWhole + 500 + 50000: the redo has to repeat the removal and the
    // change of length from 20 to 30 together.
    EXPECT_NEAR(model.part.Volume(), removal.without + kBlock / 2, 1e-6) << "the block is half as high again";
    EXPECT_THAT(bottom, IsFaceThrough({50, 25, 0}));
  }
}

TEST(UndoneMaking, AStepThatMadeSeveralFeaturesLeavesNoneOfThemInThePartOrItsFileAndARedoBringsThemAllBack) {
  // Each row is one step with the volume before and after it. The name of the feature that `make`
  // answers is later checked to be free after the undo and taken after the redo.
  const struct {
    const char* step;
    bool dressed;
    /// Makes the step's features; answers one of them, whose name the step takes.
    std::function<Workbench::Feature(EditedBlock&)> make;
    double before, made;  // the part's volume
  } steps[] = {
      {"two holes", false,
       [](EditedBlock& model) {
         // The holes are centred at x = 20 and x = 80 with a radius of 5, so they do not meet and
         // take off exactly 2 * kHole.
         model.part.Hole(model.block.FaceAt({50, 25, 20}), 20, 25, 10, 8);
         return model.part.Hole(model.block.FaceAt({50, 25, 20}), 80, 25, 10, 8);
       },
       kBlock, kBlock - 2 * kHole},
      {"a boss and a fillet on an edge of the boss's result", false,
       [](EditedBlock& model) {
         const auto boss =
             model.part.Pad(model.part.NewSketch(model.block.FaceAt({50, 25, 20}), Workbench::Circle(50, 25, 10)), 10);
         // The fillet picks its edge on the boss's result, which has to be computed first. The
         // edge at y = 0 stays clear of the boss, which spans y 15 to 35, so kFillet applies
         // unchanged.
         model.part.Update();
         return model.part.Fillet({boss.EdgeAt({50, 0, 20})}, 5);
       },
       kBlock, kBlock + kBoss - kFillet},
      {"a pocket inserted under the features that stand on the block", true,
       [](EditedBlock& model) {
         // Puts the pocket directly after the block, below the four features already standing on
         // it. The empty feature passed afterwards ends this, so that later features do not go to
         // the same place.
         model.part.InsertAfter(model.block);
         const auto pocket =
             model.part.Pocket(model.part.NewSketch(model.block.FaceAt({50, 25, 20}), Rectangle(80, 35, 90, 45)), 5);
         model.part.InsertAfter({});
         // The features after it are re-pointed at what it gives out.
         EXPECT_EQ(QORKivaServices::ValidateInsertInShapeBody(pocket.Spec(), QORBaseUnknown_var(), nullptr), S_OK);
         return pocket;
       },
       kWhole, kWhole - kPocket},
      {"a geometrical set of a point and a line", false,
       [](EditedBlock& model) {
         model.part.NewGeometricalSet();
         const auto point = model.part.Point({0, 0, 50});
         model.part.Line({0, 0, 50}, {10, 0, 50});
         // Work goes back to the main body once the set is filled. The set holds no solid, so the
         // volume is the same before and after; Roots and the feature count show the change.
         model.part.WorkIn(model.part.MainBody());
         return point;
       },
       kBlock, kBlock},
      {"a user feature", false,
       [](EditedBlock& model) {
         return model.part.PadUserFeature(model.part.NewSketch(Rectangle(200, 0, 220, 20)), 30);
       },
       kBlock, kBlock + 20.0 * 20.0 * 30.0},
      {"a body joined to the main one", false,
       [](EditedBlock& model) {
         const auto body = model.part.NewBody();
         model.part.Pad(model.part.NewSketch(Rectangle(200, 0, 210, 10)), 10);
         model.part.WorkIn(model.part.MainBody());
         // The second body is computed before it is joined. It stands at x = 200, apart from the
         // block, so the union adds its full 10 * 10 * 10.
         model.part.Update();
         return model.part.Boolean(body, Part::Operation::Union);
       },
       kBlock, kBlock + 10.0 * 10.0 * 10.0},
      {"the part's first reference", false,
       [](EditedBlock& model) {
         // The only thing asked for is a reference, but the first one in a part also makes the set
         // that holds it, which is why at least two made features can be demanded below.
         return Workbench::Feature(model.part.Reference(model.block.FaceAt({50, 25, 20})).Spec());
       },
       kBlock, kBlock},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    const auto folder = QORTestSupport::TempDir("UndoneMakingSeveral");
    // These outlive the inner scope that follows. The model is destroyed at the end of that scope,
    // which closes the editor and stops the application before the saved files are opened and
    // compared with these values.
    std::size_t count = 0, madeCount = 0;
    std::vector<std::string> names, roots, madeNames, madeRoots;
    std::string name;
    {
      EditedBlock model(step.dressed);
      ASSERT_NEAR(model.part.Volume(), step.before, 1e-6);
      // A copy, because `auto` drops the reference that Features answers. With a reference,
      // `before` would grow with the step and MadeSince would find nothing.
      const auto before = EditedBlock::Features(model.part);
      count = before.size();
      names = model.Names();
      roots = model.Roots();
      const std::int64_t transaction = QORAfrNewTransaction(step.step, 1);
      name = step.make(model).Name();
      model.part.Update();
      ASSERT_NEAR(model.part.Volume(), step.made, 1e-6);
      const std::vector<QORSpecObject_var> made = model.MadeSince(before);
      // Every row makes something besides the feature it answers, such as a sketch, a set or a
      // second hole. Fewer than two would mean that the step did not test what was made along with
      // it.
      ASSERT_GE(made.size(), 2u);
      madeCount = model.FeatureCount();
      madeNames = model.Names();
      madeRoots = model.Roots();
      // Establishes that the name check can see the name at all, so that "free again" after the
      // undo means something.
      ASSERT_TRUE(model.NameTaken(name));

      // The part as the undo or the redo leaves it, with or without what the step made, then saved.
      const auto expectPart = [&](bool withMade, std::size_t features, const std::vector<std::string>& bodyNames,
                                  const std::vector<std::string>& rootNames, double volume, const char* file) {
        // The structure is compared before Update runs, so that what is seen comes from the undo
        // or redo alone.
        EXPECT_EQ(model.FeatureCount(), features);
        for (const QORSpecObject_var& feature : made)
          EXPECT_EQ(static_cast<bool>(feature->GetFeatContainer()), withMade)
              << feature->GetName().ConvertToChar() << (withMade ? " is not brought back" : " is left in the part");
        EXPECT_EQ(model.Names(), bodyNames);
        EXPECT_EQ(model.Roots(), rootNames);
        EXPECT_EQ(model.NameTaken(name), withMade)
            << "the name " << name << (withMade ? " is taken again" : " is free again");
        // An ASSERT inside the lambda leaves only the lambda: the file is then not saved, but the
        // test goes on to its next call.
        ASSERT_NO_THROW(model.part.Update());
        EXPECT_NEAR(model.part.Volume(), volume, 1e-6);
        model.part.Save((folder / file).string());
      };
      ASSERT_EQ(model.Undo(transaction), S_OK);
      expectPart(false, count, names, roots, step.before, "undone.QORPart");
      ASSERT_EQ(model.application->RequestRedo(), S_OK);
      expectPart(true, madeCount, madeNames, madeRoots, step.made, "redone.QORPart");
    }
    // The lists are held by reference to the variables declared outside the scope above, so those
    // must stay unchanged until the files have been checked.
    const struct {
      const char* file;
      std::size_t count;
      const std::vector<std::string>& names;
      const std::vector<std::string>& roots;
      double volume;
      bool taken;  // the name of the step's feature
    } files[] = {{"undone.QORPart", count, names, roots, step.before, false},
                 {"redone.QORPart", madeCount, madeNames, madeRoots, step.made, true}};
    for (const auto& file : files) {
      SCOPED_TRACE(file.file);
      Part opened = Part::Open((folder / file.file).string());
      EXPECT_EQ(EditedBlock::Features(opened).size(), file.count);
      EXPECT_EQ(EditedBlock::ChildrenOf(opened.MainBody()), file.names);
      EXPECT_EQ(EditedBlock::ChildrenOf(opened.PartFeature()), file.roots);
      // The opened part has no EditedBlock around it, so the block is found by its name Pad.1 and
      // serves as the feature for which the name is proposed.
      EXPECT_EQ(EditedBlock::TakenBesides(opened.Find("Pad.1"), name), file.taken) << name;
      ASSERT_NO_THROW(opened.Update());
      EXPECT_NEAR(opened.Volume(), file.volume, 1e-6);
    }
  }
}

TEST(UndoneMaking, StepsUndoneInTurnAreRedoneInTurnWithTheReferencesOnWhatEachMade) {
  EditedBlock model;
  const std::size_t count = model.FeatureCount();
  // A pocket 30 by 30 and 5 deep, 4500 in all. It is wide enough for the hole of radius 5 at (25,
  // 25) to lie in its floor, and the hole goes from z = 15 down to z = 7, inside the block, so its
  // full kHole is removed.
  constexpr double kWide = 30.0 * 30.0 * 5.0;
  const std::int64_t pocketing = QORAfrNewTransaction("Pocket", 1);
  const Workbench::Feature pocket =
      model.part.Pocket(model.part.NewSketch(model.block.FaceAt({50, 25, 20}), Rectangle(10, 10, 40, 40)), 5);
  model.part.Update();
  // Made before the next transaction begins, so this reference belongs to the pocket's step
  // although it lies on the block. Undoing only the hole must leave it in the part, and undoing
  // the pocket must take it out.
  const Workbench::Reference top = model.part.Reference(model.block.FaceAt({80, 25, 20}));
  // Starting a transaction while another is open begins a separate step: the two numbers are
  // undone one by one below.
  const std::int64_t drilling = QORAfrNewTransaction("Hole in the pocket", 1);
  model.part.Hole(pocket.FaceAt({25, 25, 15}), 25, 25, 10, 8);
  // Made in the hole's step, though it lies on the floor of the pocket. It therefore comes back
  // only with the second redo, not with the pocket.
  const Workbench::Reference floor = model.part.Reference(pocket.FaceAt({15, 15, 15}));
  model.part.Update();
  model.application->EndTransaction();
  const std::vector<std::string> pocketed = model.Names();
  ASSERT_NEAR(model.part.Volume(), kBlock - kWide - kHole, 1e-6);

  ASSERT_EQ(model.Undo(drilling), S_OK);
  EXPECT_FALSE(floor.Spec()->GetFeatContainer());
  ASSERT_NO_THROW(model.part.Update());
  EXPECT_NEAR(model.part.Volume(), kBlock - kWide, 1e-6);
  EXPECT_THAT(top, IsFaceThrough({80, 25, 20}));
  // A transaction number is good for one undo at a time. The refusal must also leave the pocket's
  // step in place, as the next line undoes that one.
  EXPECT_EQ(model.Undo(drilling), E_FAIL) << "undone already";
  ASSERT_EQ(model.Undo(pocketing), S_OK);
  EXPECT_EQ(model.FeatureCount(), count);
  EXPECT_FALSE(top.Spec()->GetFeatContainer());
  ASSERT_NO_THROW(model.part.Update());
  EXPECT_NEAR(model.part.Volume(), kBlock, 1e-6);

  // Redo runs in the reverse order of the undos: the step undone last, the pocket, comes first,
  // since the hole needs the pocket's floor.
  ASSERT_EQ(model.application->RequestRedo(), S_OK) << "the pocket first";
  ASSERT_NO_THROW(model.part.Update());
  EXPECT_NEAR(model.part.Volume(), kBlock - kWide, 1e-6);
  EXPECT_THAT(top, IsFaceThrough({80, 25, 20}));
  EXPECT_FALSE(floor.Spec()->GetFeatContainer());
  ASSERT_EQ(model.application->RequestRedo(), S_OK) << "then the hole in it";
  EXPECT_EQ(model.Names(), pocketed);
  ASSERT_NO_THROW(model.part.Update());
  EXPECT_NEAR(model.part.Volume(), kBlock - kWide - kHole, 1e-6);
  EXPECT_THAT(floor, IsFaceThrough({15, 15, 15}));
  EXPECT_THAT(top, IsFaceThrough({80, 25, 20}));
  EXPECT_EQ(model.application->RequestRedo(), E_FAIL) << "nothing is left to redo";

  ASSERT_EQ(model.application->RequestUndo(), S_OK);
  ASSERT_EQ(model.application->RequestUndo(), S_OK);
  model.part.Reopen((QORTestSupport::TempDir("UndoneMakingInTurn") / "Undone.QORPart").string());
  EXPECT_EQ(model.FeatureCount(), count) << "the file keeps nothing of either step";
  ASSERT_NO_THROW(model.part.Update());
  EXPECT_NEAR(model.part.Volume(), kBlock, 1e-6);
}

TEST(UndoneMaking, AStepMadeAfterAnUndoLeavesNothingToRedoAndIsItselfUndoneAndRedone) {
  const struct {
    const char* step;
    std::function<void(EditedBlock&)> make;
    double volume;  // once the step is made on the undone part
  } later[] = {
      {"a pocket elsewhere on a higher block",
       [](EditedBlock& model) {
         model.block.SetLength(30);
         // The block is updated to its new height first, as the sketch below picks the top at z =
         // 30. The earlier features keep their volumes on the raised block, giving kWhole + 50000
         // - 500.
         model.part.Update();
         model.part.Pocket(model.part.NewSketch(model.block.FaceAt({50, 25, 30}), Rectangle(80, 30, 90, 40)), 5);
       },
       kWhole + kBlock / 2 - kPocket},
      {"the hole removed", [](EditedBlock& model) { model.part.Remove(model.hole); }, kWhole + kHole},
  };
  for (const auto& step : later) {
    SCOPED_TRACE(step.step);
    EditedBlock model(EditedBlock::kDressed);
    const std::vector<std::string> names = model.Names();
    const std::int64_t first = QORAfrNewTransaction("Pocket", 1);
    const Workbench::Feature pocket =
        model.part.Pocket(model.part.NewSketch(model.block.FaceAt({50, 25, 20}), Rectangle(80, 35, 90, 45)), 5);
    model.part.Update();
    ASSERT_NEAR(model.part.Volume(), kWhole - kPocket, 1e-6);
    // This leaves one step that could be redone. The step started next must drop it.
    ASSERT_EQ(model.Undo(first), S_OK);
    ASSERT_NO_THROW(model.part.Update());

    const std::int64_t second = QORAfrNewTransaction(step.step, 1);
    step.make(model);
    model.part.Update();
    model.application->EndTransaction();
    const std::vector<std::string> made = model.Names();
    const std::size_t count = model.FeatureCount();
    ASSERT_NEAR(model.part.Volume(), step.volume, 1e-6);
    // The refusal is followed by the same checks as the step itself, since a refused redo must not
    // change names, count or volume.
    EXPECT_EQ(model.application->RequestRedo(), E_FAIL);
    EXPECT_FALSE(pocket.Spec()->GetFeatContainer()) << "the first step stays undone";
    EXPECT_EQ(model.Names(), made);
    EXPECT_EQ(model.FeatureCount(), count);
    ASSERT_NO_THROW(model.part.Update());
    EXPECT_NEAR(model.part.Volume(), step.volume, 1e-6);

    // Names were taken before the first step, and the part must match them here: undoing the
    // second step leads back to the dressed block, without the first pocket.
    ASSERT_EQ(model.Undo(second), S_OK);
    EXPECT_EQ(model.Names(), names);
    ASSERT_NO_THROW(model.part.Update());
    EXPECT_NEAR(model.part.Volume(), kWhole, 1e-6);
    ASSERT_EQ(model.application->RequestRedo(), S_OK);
    EXPECT_FALSE(pocket.Spec()->GetFeatContainer()) << "the redo makes the later step again, not the first";
    EXPECT_EQ(model.Names(), made);
    ASSERT_NO_THROW(model.part.Update());
    EXPECT_NEAR(model.part.Volume(), step.volume, 1e-6);
  }
}

TEST(UndoneMaking, WhatTheUndoTookOutAnswersWithItsStateAndIsRefusedWhereThePartWouldNeedIt) {
  EditedBlock model;
  const Workbench::Reference top = model.part.Reference(model.block.FaceAt({80, 25, 20}));
  const std::int64_t transaction = QORAfrNewTransaction("Pocket", 1);
  const Workbench::Feature pocket = model.NewPocket();
  model.part.Update();
  const Workbench::Reference floor = model.part.Reference(pocket.FaceAt({15, 15, 15}));
  // A point on the side of the pocket at x = 10, with z = 17 between the floor at 15 and the top
  // at 20.
  const Workbench::Reference wall = model.part.Reference(pocket.FaceAt({10, 15, 17}));
  ASSERT_EQ(model.Undo(transaction), S_OK);
  ASSERT_NO_THROW(model.part.Update());

  // Both references were made within the step, so the undo took them out too. Their handles still
  // give a name but no longer any cells.
  for (const Workbench::Reference& taken : {floor, wall}) {
    SCOPED_TRACE(taken.Name());
    EXPECT_FALSE(taken.Spec()->GetFeatContainer());
    EXPECT_THROW(taken.Cells(), Workbench::HostError) << "its support is out of the part";
  }
  EXPECT_THROW(pocket.FaceAt({15, 15, 15}), std::invalid_argument) << "nothing is picked on it";
  EXPECT_THROW(model.part.Remove(pocket), std::invalid_argument);
  // The kind of refusal differs: picking on the pocket or removing it throws
  // std::invalid_argument, while the reorder throws HostError.
  EXPECT_THROW(model.part.Reorder(pocket, model.block), Workbench::HostError);
  // The refused calls must leave no trace: the part still updates, keeps its volume and its
  // reference, and carries no error.
  ASSERT_NO_THROW(model.part.Update());
  EXPECT_NEAR(model.part.Volume(), kBlock, 1e-6);
  EXPECT_THAT(top, IsFaceThrough({80, 25, 20}));
  EXPECT_EQ(FeaturesInError(model.part), std::vector<std::string>());

  // The refused calls have not used up the redo either. It brings the pocket back with both
  // references resolving on its faces.
  ASSERT_EQ(model.application->RequestRedo(), S_OK);
  ASSERT_NO_THROW(model.part.Update());
  EXPECT_NEAR(model.part.Volume(), kBlock - kPocket, 1e-6);
  EXPECT_THAT(floor, IsFaceThrough({15, 15, 15}));
  EXPECT_THAT(wall, IsFaceThrough({10, 15, 17}));
  EXPECT_THAT(top, IsFaceThrough({80, 25, 20}));
}

TEST(UndoneMaking, AStepWhoseUpdateFailedIsUndoneToAPartThatUpdatesWithoutAnErrorAndARedoFailsAgain) {
  // The steps fail in two ways. One adds a fillet of radius 30 to a block 20 high, so the new
  // feature fails; the other lowers the block to 2, so the fillet of radius 5 that was there
  // before the step fails.
  const struct {
    const char* step;
    std::function<void(EditedBlock&)> make;
    const char* failing;
  } steps[] = {
      {"a fillet too large for its edge",
       [](EditedBlock& model) {
         model.part.Fillet({model.block.EdgeAt({50, 0, 20})}, 30);
       },
       "EdgeFillet.2"},
      {"a block too low for the fillet on it", [](EditedBlock& model) { model.block.SetLength(2); }, "EdgeFillet.1"},
  };
  const double back = kBlock - kFillet;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    EditedBlock model;
    model.part.Fillet({model.block.EdgeAt({50, 50, 20})}, 5);
    model.part.Update();
    const Workbench::Reference top = model.part.Reference(model.block.FaceAt({50, 25, 20}));
    const std::size_t count = model.FeatureCount();
    const std::int64_t transaction = QORAfrNewTransaction(step.step, 1);
    step.make(model);
    // The throw leaves the step in place with its errors, and the undo below has to clear both.
    EXPECT_THROW(model.part.Update(), Workbench::HostError);
    // The part carries the error of the feature it stopped at.
    const std::vector<std::string> failed{model.part.PartFeature()->GetName().ConvertToChar(), step.failing};
    ASSERT_EQ(FeaturesInError(model.part), failed);

    ASSERT_EQ(model.Undo(transaction), S_OK);
    EXPECT_EQ(model.FeatureCount(), count);
    ASSERT_NO_THROW(model.part.Update());
    EXPECT_EQ(FeaturesInError(model.part), std::vector<std::string>()) << "neither on a feature nor on the part";
    EXPECT_NEAR(model.part.Volume(), back, 1e-6);
    EXPECT_THAT(top, IsFaceThrough({50, 25, 20}));

    // The redo itself succeeds, as it only restores the step. The failure appears again at the
    // next Update, on the same features.
    ASSERT_EQ(model.application->RequestRedo(), S_OK);
    EXPECT_THROW(model.part.Update(), Workbench::HostError);
    EXPECT_EQ(FeaturesInError(model.part), failed);
    // Undone again before the file is written, so that an error left on a feature or on the part
    // would show in the reopened document.
    ASSERT_EQ(model.application->RequestUndo(), S_OK);
    model.part.Reopen((QORTestSupport::TempDir("UndoneFailedStep") / "Undone.QORPart").string());
    ASSERT_NO_THROW(model.part.Update());
    EXPECT_EQ(FeaturesInError(model.part), std::vector<std::string>());
    EXPECT_NEAR(model.part.Volume(), back, 1e-6);
    EXPECT_THAT(top, IsFaceThrough({50, 25, 20}));
  }
}

TEST(UndoneMaking, AFeatureMovedIntoASetTheStepMadeGoesBackToItsFirstSetAndARedoMovesItAgain) {
  EditedBlock model;
  // A new set becomes the place where the next features go, so the point and the line land in it
  // without being told to.
  const Workbench::Feature first = model.part.NewGeometricalSet();
  const Workbench::Feature point = model.part.Point({0, 0, 50});
  model.part.Line({0, 0, 50}, {10, 0, 50});
  model.part.WorkIn(model.part.MainBody());
  model.part.Update();
  const std::vector<std::string> members = EditedBlock::ChildrenOf(first.Spec());
  const std::vector<std::string> roots = model.Roots();
  const std::int64_t transaction = QORAfrNewTransaction("Move the point", 1);
  const Workbench::Feature second = model.part.NewGeometricalSet();
  // Appending the point to the second set moves it: the point then has that set as its father, and
  // the first set's list becomes the one kept in `left`.
  ASSERT_EQ(As<QORIDescendants>(second.Spec())->Append(point.Spec()), S_OK);
  model.part.WorkIn(model.part.MainBody());
  model.part.Update();
  const std::vector<std::string> left = EditedBlock::ChildrenOf(first.Spec());
  const std::vector<std::string> madeRoots = model.Roots();
  ASSERT_EQ(EditedBlock::ChildrenOf(second.Spec()), std::vector<std::string>{point.Name()});

  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(round == 1 ? model.Undo(transaction) : model.application->RequestUndo(), S_OK);
    EXPECT_FALSE(second.Spec()->GetFeatContainer());
    // Father and member list are both checked: the point has to name the first set again, and the
    // set has to list it at its old position before the line.
    EXPECT_EQ(point.Spec()->GetFather(), first.Spec());
    EXPECT_EQ(EditedBlock::ChildrenOf(first.Spec()), members);
    EXPECT_EQ(model.Roots(), roots);
    ASSERT_NO_THROW(model.part.Update());

    ASSERT_EQ(model.application->RequestRedo(), S_OK);
    EXPECT_EQ(point.Spec()->GetFather(), second.Spec());
    EXPECT_EQ(EditedBlock::ChildrenOf(first.Spec()), left);
    EXPECT_EQ(model.Roots(), madeRoots);
    ASSERT_NO_THROW(model.part.Update());
  }
  ASSERT_EQ(model.application->RequestUndo(), S_OK);
  model.part.Reopen((QORTestSupport::TempDir("UndoneMove") / "Undone.QORPart").string());
  // The set is looked up by name in the reopened part, and its members must have been written in
  // their first order.
  EXPECT_EQ(EditedBlock::ChildrenOf(model.part.Find(first.Name()).Spec()), members);
  EXPECT_EQ(model.Roots(), roots);
}

TEST(UndoneMaking, AFeatureMadeInOneStepAndRemovedInTheNextComesAndGoesWithEachUndoAndRedo) {
  EditedBlock model;
  const std::size_t count = model.FeatureCount();
  const std::int64_t making = QORAfrNewTransaction("Pocket", 1);
  const Workbench::Feature pocket = model.NewPocket();
  model.part.Update();
  const Workbench::Reference floor = model.part.Reference(pocket.FaceAt({15, 15, 15}));
  const std::size_t made = model.FeatureCount();
  const std::int64_t removing = QORAfrNewTransaction("Remove the pocket", 1);
  model.part.Remove(pocket);
  model.part.Update();
  model.application->EndTransaction();
  // Counted rather than assumed equal to `count`, because removing the pocket need not take out
  // everything that was made with it.
  const std::size_t removed = model.FeatureCount();

  // Each state: whether the pocket is in the part, the count of features and the volume.
  const auto expect = [&](const char* state, bool in, std::size_t features) {
    SCOPED_TRACE(state);
    EXPECT_EQ(static_cast<bool>(pocket.Spec()->GetFeatContainer()), in);
    EXPECT_EQ(model.FeatureCount(), features);
    // As this is an ASSERT in a lambda, a failure ends only this check and the following undo or
    // redo still runs.
    ASSERT_NO_THROW(model.part.Update());
    EXPECT_NEAR(model.part.Volume(), in ? kBlock - kPocket : kBlock, 1e-6);
    // The reference lies on the pocket's floor and can be resolved only while the pocket is in the
    // part.
    if (in) {
      EXPECT_THAT(floor, IsFaceThrough({15, 15, 15}));
    }
  };
  // From here the states run down through both undos and up through both redos. The pocket is out
  // at either end, before its making and after its removal, and in the part only between them.
  ASSERT_EQ(model.Undo(removing), S_OK);
  expect("removal undone", true, made);
  ASSERT_EQ(model.Undo(making), S_OK);
  expect("making undone", false, count);
  ASSERT_EQ(model.application->RequestRedo(), S_OK);
  expect("making redone", true, made);
  ASSERT_EQ(model.application->RequestRedo(), S_OK);
  expect("removal redone", false, removed);
  ASSERT_EQ(model.application->RequestUndo(), S_OK);
  expect("removal undone again", true, made);
  model.part.Reopen((QORTestSupport::TempDir("UndoneInTurn") / "Undone.QORPart").string());
  EXPECT_EQ(model.FeatureCount(), made);
  ASSERT_NO_THROW(model.part.Update());
  EXPECT_NEAR(model.part.Volume(), kBlock - kPocket, 1e-6);
  EXPECT_THAT(model.part.Reference(model.part.Find("Pocket.1").FaceAt({15, 15, 15})), IsFaceThrough({15, 15, 15}));
}

TEST(UndoneMaking, ARedoAfterAnEditMadeOutsideAnyStepIsRefusedOrKeepsTheEdit) {
  const struct {
    // Each edit comes with a function that tells whether it is still there, as the two rows have
    // to look at different things. No transaction is started for it, which is what puts it outside
    // any step.
    const char* edit;
    /// Edits the undone part; answers whether the edit is still there.
    std::function<std::function<bool()>(EditedBlock&)> make;
  } edits[] = {
      {"the hole removed through the remove operation",
       [](EditedBlock& model) {
         model.part.Remove(model.hole);
         // The function holds the model by reference, so it must not be used after the model is
         // gone. In the loop it is declared after the model and is destroyed before it.
         return std::function<bool()>([&model] { return !model.hole.Spec()->GetFeatContainer(); });
       }},
      {"another pocket made and the block raised",
       [](EditedBlock& model) {
         const Workbench::Feature other =
             model.part.Pocket(model.part.NewSketch(model.block.FaceAt({50, 25, 20}), Rectangle(80, 30, 90, 40)), 5);
         model.block.SetLength(30);
         // Both parts of the edit must hold: the new pocket lies in the main body and the block is
         // 30 high. A redo that took back only one of them would be noticed.
         return std::function<bool()>([&model, other] {
           return other.Spec()->GetFather() == model.part.MainBody() && model.block.Length() == 30;
         });
       }},
  };
  for (const auto& edit : edits) {
    SCOPED_TRACE(edit.edit);
    EditedBlock model(EditedBlock::kDressed);
    const std::int64_t transaction = QORAfrNewTransaction("Pocket", 1);
    const Workbench::Feature pocket =
        model.part.Pocket(model.part.NewSketch(model.block.FaceAt({50, 25, 20}), Rectangle(80, 35, 90, 45)), 5);
    model.part.Update();
    ASSERT_EQ(model.Undo(transaction), S_OK);
    ASSERT_NO_THROW(model.part.Update());
    const std::function<bool()> kept = edit.make(model);
    ASSERT_NO_THROW(model.part.Update());
    ASSERT_TRUE(kept());

    // Either answer is accepted, but not a mixture: S_OK requires the first pocket in the part,
    // anything else requires it out, and the edit must survive in both cases.
    const HRESULT redo = model.application->RequestRedo();
    SCOPED_TRACE(redo == S_OK ? "redone" : "refused");
    EXPECT_TRUE(kept()) << "the redo takes back what was done since the undo";
    EXPECT_EQ(static_cast<bool>(pocket.Spec()->GetFeatContainer()), redo == S_OK);
    EXPECT_NO_THROW(model.part.Update());
  }
}

TEST(UndoneMove, AMoveThatTheOrderingRulesRefusedAndTookBackIsNotRedone) {
  // This test needs an ordered set in an empty part, so it starts and stops the application
  // itself, in the same order as EditedBlock.
  const QORApplication_var application = QORApplication::Start("Undo");
  Part part;
  const QOREditor_var editor = QOREditor::Open(part.Document().Get());
  QORISpecObject_var set;
  ASSERT_EQ(As<QORIMechanicalRootFactory>(part.Document()->Container("QORPrtCont"))
                ->CreateOrderedGeometricalSet(L"", part.MainBody(), set, 0),
            S_OK);
  part.WorkIn(set);
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  // The translation takes the surface as its input, so it must stand after it in the ordered set.
  // That dependence is what makes the move below break the order.
  const auto lifted = part.Translate(surface, {0, 0, 10});
  part.Update();
  const std::vector<std::string> order = EditedBlock::ChildrenOf(set);

  // The lift moved before the surface it lifts breaks the order of the set: the move is undone.
  const auto reorder = QORMake<QORZvrReorderObject>();
  ASSERT_EQ(reorder->SetObjectsToMove(QORListValQORBaseUnknown_var({lifted.Spec()})), S_OK);
  ASSERT_EQ(reorder->SetDestination(surface.Spec(), QORZviReorderBefore, 0, 1), S_OK);
  // The answer 1 goes with the order of the set being unchanged on the next line: the move was
  // tried and taken back.
  ASSERT_EQ(reorder->Move(1), 1);
  ASSERT_EQ(EditedBlock::ChildrenOf(set), order);

  // Taking back the move must not be recorded like an undo asked for by the user; otherwise a redo
  // would put the lift before its surface.
  EXPECT_EQ(application->RequestRedo(), E_FAIL) << "a refused move is no step to redo";
  EXPECT_EQ(EditedBlock::ChildrenOf(set), order);
  editor->Close();
  QORApplication::Stop();
}

TEST(UndoneClosedDocument, StepsOfAPartClosedAndOpenedAgainAreNeitherUndoneNorRedoneAndItsSnapshotsGo) {
  // The three rows cover the states a step can be in at the close: open, ended and still undoable,
  // or undone and waiting for a redo.
  const struct {
    const char* when;
    bool endedBeforeClose;
    bool undoneBeforeClose;
  } cases[] = {{"the step still open at the close", false, false},
               {"the step ended before the close", true, false},
               {"the step undone before the close", true, true}};
  for (const auto& step : cases) {
    SCOPED_TRACE(step.when);
    EditedBlock model;
    const std::int64_t transaction = QORAfrNewTransaction("Pocket", 1);
    model.NewPocket();
    model.part.Update();
    if (step.endedBeforeClose) model.application->EndTransaction();
    if (step.undoneBeforeClose) {
      ASSERT_EQ(model.Undo(transaction), S_OK) << "an undo before the close works";
      ASSERT_NO_THROW(model.part.Update());
    }
    // The volume to find after reopening depends on the state that was closed: 100000 if the
    // pocket was undone, 99500 if it was still there.
    const double volume = step.undoneBeforeClose ? kBlock : kBlock - kPocket;
    ASSERT_NEAR(model.part.Volume(), volume, 1e-6);
    // A weak reference does not keep the container alive, so it can show whether something else
    // still does once the part has been closed.
    const QORWeakRef<QORFeatCont> closed(
        dynamic_cast<QORFeatCont*>(model.part.PartFeature()->GetFeatContainer().Get()));
    ASSERT_TRUE(closed.IsAlive());

    // The old editor is closed before the part is reopened, and a new one is put in the member
    // afterwards, which the destructor then closes.
    model.editor->Close();
    model.part.Reopen((QORTestSupport::TempDir("UndoneClosed") / "Closed.QORPart").string());
    model.editor = QOREditor::Open(model.part.Document().Get());
    EXPECT_FALSE(closed.IsAlive()) << "the undo keeps the closed document alive";
    // Taken after the reopening, as the state that the three refused calls below must leave
    // untouched.
    const std::vector<std::string> names = model.Names();
    const std::size_t count = model.FeatureCount();

    EXPECT_EQ(model.Undo(transaction), E_FAIL);
    EXPECT_EQ(model.application->RequestUndo(), E_FAIL);
    EXPECT_EQ(model.application->RequestRedo(), E_FAIL);
    EXPECT_EQ(model.Names(), names);
    EXPECT_EQ(model.FeatureCount(), count);
    ASSERT_NO_THROW(model.part.Update());
    EXPECT_NEAR(model.part.Volume(), volume, 1e-6) << "the part opened again is left as it was";
  }
}

namespace {
/// Whether the feature lies under the part, through its fathers.
bool UnderThePart(const Part& part, const Workbench::Feature& feature) {
  // The walk starts at the father, so the part itself does not count as lying under itself. It
  // ends at a feature without a father, which gives false.
  for (QORISpecObject_var father = feature.Spec()->GetFather(); father; father = father->GetFather())
    if (father == part.PartFeature()) return true;
  return false;
}
}  // namespace

TEST(OutOfThePart, WhatTheBuilderWouldUseLeavesItsNextFeaturesToGoIntoThePart) {
  const struct {
    const char* left;
    std::function<void(EditedBlock&)> takeOut;
    /// Makes a feature once it is out; answers it.
    std::function<Workbench::Feature(EditedBlock&)> then;
    // The name of the set expected as the father, or null where the feature must go to the end of
    // the main body.
    const char* father;  // the set it goes into; none for the main body
  } cases[] = {
      {"a body worked in, removed",
       [](EditedBlock& model) {
         const Workbench::Feature body = model.part.NewBody();
         model.part.Pad(model.part.NewSketch(Rectangle(200, 0, 210, 10)), 10);
         model.part.Update();
         model.part.Remove(body, true);
       },
       [](EditedBlock& model) { return model.part.Pad(model.part.NewSketch(Rectangle(300, 0, 310, 10)), 10); },
       nullptr},
      {"the references' set, removed",
       [](EditedBlock& model) {
         model.part.Reference(model.block.FaceAt({50, 25, 20}));
         model.part.Update();
         // The set that holds the references is removed, so the next reference needs a new one.
         // The father is compared by name below, and both sets are called References.
         model.part.Remove(model.part.Find("References"), true);
       },
       [](EditedBlock& model) {
         return Workbench::Feature(model.part.Reference(model.block.FaceAt({50, 25, 0})).Spec());
       },
       "References"},
      {"the feature to insert after, undone",
       [](EditedBlock& model) {
         const std::int64_t transaction = QORAfrNewTransaction("Pad after its sketch", 1);
         const Workbench::Sketch sketch = model.part.NewSketch(Rectangle(200, 0, 210, 10));
         // The insertion point is a sketch made in the same step, so the undo takes it out. The
         // next pad must not look for its place after that sketch.
         model.part.InsertAfter(Workbench::Feature(sketch.Spec()));
         model.part.Pad(sketch, 10);
         model.part.Update();
         ASSERT_EQ(model.Undo(transaction), S_OK);
       },
       [](EditedBlock& model) { return model.part.Pad(model.part.NewSketch(Rectangle(0, 0, 100, 50)), 10); }, nullptr},
  };
  for (const auto& out : cases) {
    SCOPED_TRACE(out.left);
    EditedBlock model;
    out.takeOut(model);
    ASSERT_NO_THROW(model.part.Update());

    Workbench::Feature made;
    EXPECT_NO_THROW(made = out.then(model));
    // If making the feature threw, `made` is still empty. The failure is already recorded, and the
    // checks below would call through an empty handle.
    if (!made) continue;
    EXPECT_TRUE(UnderThePart(model.part, made));
    if (out.father) {
      EXPECT_EQ(made.Spec()->GetFather()->GetName().ConvertToChar(), std::string(out.father));
    } else {
      EXPECT_EQ(made.Spec()->GetFather(), model.part.MainBody());
      EXPECT_EQ(model.Names().back(), made.Name()) << "at the end of the main body";
    }
    // Whatever was worked in before, the main body must be the current one again once the removed
    // or undone thing is gone.
    EXPECT_EQ(model.part.CurrentBody(), model.part.MainBody());
    ASSERT_NO_THROW(model.part.Update());
  }
}

TEST(OutOfThePart, ARedoBringsBackTheSetOrBodyItTookOutAndTheNextFeaturesGoIntoItAgain) {
  const struct {
    const char* step;
    /// Makes the set or body, with a feature in it; answers it.
    std::function<Workbench::Feature(EditedBlock&)> make;
    /// Makes the next feature; answers it.
    std::function<Workbench::Feature(EditedBlock&)> then;
    bool workedIn;  // whether the builder worked in what the step made
  } steps[] = {
      {"the part's first reference, which made the references' set",
       [](EditedBlock& model) {
         // Answers the father of the reference, which is the set made along with it, because this
         // test follows the set and not the reference.
         return Workbench::Feature(model.part.Reference(model.block.FaceAt({50, 25, 20})).Spec()->GetFather());
       },
       [](EditedBlock& model) {
         return Workbench::Feature(model.part.Reference(model.block.FaceAt({0, 25, 10})).Spec());
       },
       false},
      {"a body, worked in",
       [](EditedBlock& model) {
         const Workbench::Feature body = model.part.NewBody();
         model.part.Pad(model.part.NewSketch(Rectangle(200, 0, 210, 10)), 10);
         return body;
       },
       [](EditedBlock& model) { return model.part.Pad(model.part.NewSketch(Rectangle(300, 0, 310, 10)), 10); }, true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    EditedBlock model;
    const std::int64_t transaction = QORAfrNewTransaction(step.step, 1);
    const Workbench::Feature made = step.make(model);
    model.part.Update();
    // Kept to compare after the redo: the set or body must come back with its content, and Roots
    // must not list it twice.
    const std::vector<std::string> members = EditedBlock::ChildrenOf(made.Spec());
    const std::vector<std::string> roots = model.Roots();
    ASSERT_EQ(model.Undo(transaction), S_OK);
    ASSERT_NO_THROW(model.part.Update());
    EXPECT_EQ(model.part.CurrentBody(), model.part.MainBody()) << "what the step made is out of the part";
    // The undone set or body is refused as a place to work in. The redo that follows must still
    // succeed after this refusal.
    EXPECT_THROW(model.part.WorkIn(made), std::invalid_argument);

    ASSERT_EQ(model.application->RequestRedo(), S_OK);
    ASSERT_NO_THROW(model.part.Update());
    EXPECT_EQ(model.Roots(), roots) << "nothing doubled";
    EXPECT_EQ(EditedBlock::ChildrenOf(made.Spec()), members) << "nothing lost";
    // A body that was being worked in becomes current again with the redo. The references' set was
    // never the place of work, so the main body stays current in that row.
    EXPECT_EQ(model.part.CurrentBody(), step.workedIn ? made.Spec() : model.part.MainBody());
    Workbench::Feature next;
    ASSERT_NO_THROW(next = step.then(model));
    EXPECT_EQ(next.Spec()->GetFather(), made.Spec()) << "into what the redo brought back";
    // The roots must be the same as after the step: a second set or body made for the next feature
    // would appear here as an extra entry.
    EXPECT_EQ(model.Roots(), roots);
    ASSERT_NO_THROW(model.part.Update());
  }
}

TEST(UndoneMaking, WhatTheUndoneStepMadeCurrentLeavesTheNextFeaturesToGoIntoThePart) {
  const struct {
    const char* step;
    std::function<void(EditedBlock&)> make;
    /// Makes a feature after the undo; answers it.
    std::function<Workbench::Feature(EditedBlock&)> then;
  } steps[] = {
      {"the part's first reference, which made the references' set",
       [](EditedBlock& model) {
         model.part.Reference(model.block.FaceAt({50, 25, 20}));
       },
       [](EditedBlock& model) {
         return Workbench::Feature(model.part.Reference(model.block.FaceAt({50, 25, 0})).Spec());
       }},
      {"a body, worked in",
       [](EditedBlock& model) {
         model.part.NewBody();
         model.part.Pad(model.part.NewSketch(Rectangle(200, 0, 210, 10)), 10);
       },
       [](EditedBlock& model) { return model.part.Pad(model.part.NewSketch(Rectangle(300, 0, 310, 10)), 10); }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    EditedBlock model;
    const std::int64_t transaction = QORAfrNewTransaction(step.step, 1);
    step.make(model);
    model.part.Update();
    ASSERT_EQ(model.Undo(transaction), S_OK);
    ASSERT_NO_THROW(model.part.Update());

    Workbench::Feature made;
    EXPECT_NO_THROW(made = step.then(model)) << "a feature made after the undo is not refused";
    if (!made) continue;
    const QORISpecObject_var father = made.Spec()->GetFather();
    ASSERT_TRUE(father);
    // Having a father is not enough, since a set taken out could still be one. The father must
    // itself be held by a container.
    EXPECT_TRUE(father->GetFeatContainer()) << "it goes into a body or set of the part, not one the undo took out";
    EXPECT_NO_THROW(model.part.Update());
  }
}

TEST(OutOfThePart, TheLabelOfAReferenceAndAReorderOfAPocketTakenOutAreRefusedAsNotInThePartAndChangeNothing) {
  const struct {
    const char* how;
    bool made;  // whether the step made the pocket and its reference, rather than removing them
  } ways[] = {{"the step that made them, undone", true}, {"removed in a step", false}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    EditedBlock model;
    // In the second row the pocket is made outside a step and this stays 0. The number is used
    // only in the branch that undoes the making.
    const std::int64_t making = way.made ? QORAfrNewTransaction("Pocket", 1) : 0;
    const Workbench::Feature pocket = model.NewPocket();
    model.part.Update();
    const Workbench::Reference floor = model.part.Reference(pocket.FaceAt({15, 15, 15}));
    model.part.Update();
    // Kept as text while the reference is whole, to compare with the label it gives once it is
    // back.
    const std::string label = floor.Label();
    ASSERT_FALSE(label.empty());
    if (way.made) {
      ASSERT_EQ(model.Undo(making), S_OK);
    } else {
      QORAfrNewTransaction("Remove the pocket", 1);
      // The reference goes out before the pocket whose floor it lies on, both in one step, so that
      // a single RequestUndo brings them back together.
      model.part.Remove(Workbench::Feature(floor.Spec()));
      model.part.Remove(pocket);
      model.application->EndTransaction();
    }
    ASSERT_FALSE(floor.Spec()->GetFeatContainer());
    ASSERT_FALSE(pocket.Spec()->GetFeatContainer());
    const std::vector<std::string> names = model.Names();
    const std::size_t count = model.FeatureCount();

    // The whole message is compared, so the refusal has to name the right feature. An exception of
    // another type is not caught here and fails the test.
    const auto expectNotInPart = [](const std::function<void()>& call, const std::string& name) {
      try {
        call();
        ADD_FAILURE() << "not refused";
      } catch (const Workbench::HostError& refusal) {
        EXPECT_EQ(std::string(refusal.what()), name + " does not belong to a part.");
      }
    };
    expectNotInPart([&] { (void)floor.Label(); }, floor.Name());
    expectNotInPart([&] { model.part.Reorder(pocket, model.block); }, pocket.Name());
    // Here the block is the one to be moved and the pocket is the target, yet the message must
    // still name the pocket, as that is the feature outside the part.
    expectNotInPart([&] { model.part.Reorder(model.block, pocket); }, pocket.Name());
    EXPECT_EQ(model.Names(), names);
    EXPECT_EQ(model.FeatureCount(), count);
    EXPECT_FALSE(pocket.Spec()->GetFeatContainer());
    ASSERT_NO_THROW(model.part.Update());
    EXPECT_NEAR(model.part.Volume(), kBlock, 1e-6);
    EXPECT_EQ(FeaturesInError(model.part), std::vector<std::string>());

    // Brought back, the pocket and its reference are whole and where they were.
    ASSERT_EQ(way.made ? model.application->RequestRedo() : model.application->RequestUndo(), S_OK);
    // A reorder that was refused must not leave its mark on the pocket, since the mark would come
    // back into the part with it.
    EXPECT_FALSE(As<QORIProperty>(pocket.Spec())->HasProperty("ReorderInProgress"));
    ASSERT_NO_THROW(model.part.Update());
    EXPECT_NEAR(model.part.Volume(), kBlock - kPocket, 1e-6);
    EXPECT_EQ(model.Names().back(), pocket.Name());
    EXPECT_THAT(floor, IsFaceThrough({15, 15, 15}));
    EXPECT_EQ(floor.Label(), label);
  }
}

TEST(UndoneMaking, AnEndWithNoStepOpenIsNoStepToUndoAndTakesNoRedoAway) {
  EditedBlock model;
  // No step has been started, so this end closes nothing and must not be recorded as an empty
  // step; the refused undo on the next line shows it.
  model.application->EndTransaction();
  EXPECT_EQ(model.application->RequestUndo(), E_FAIL) << "no step was made";
  const std::int64_t transaction = QORAfrNewTransaction("Pocket", 1);
  const Workbench::Feature pocket = model.NewPocket();
  model.part.Update();
  model.application->EndTransaction();
  // The first end closes the pocket's step and the second finds none open. If the second were
  // recorded, the undo below would take back an empty step and leave the pocket in the part.
  model.application->EndTransaction();

  ASSERT_EQ(model.application->RequestUndo(), S_OK);
  EXPECT_FALSE(pocket.Spec()->GetFeatContainer()) << "the undo takes back the pocket's step";
  ASSERT_NO_THROW(model.part.Update());
  EXPECT_NEAR(model.part.Volume(), kBlock, 1e-6);
  EXPECT_EQ(model.application->RequestUndo(), E_FAIL);

  // An end between an undo and a redo must not act like a new step, which would drop what can be
  // redone.
  model.application->EndTransaction();
  ASSERT_EQ(model.application->RequestRedo(), S_OK);
  EXPECT_TRUE(pocket.Spec()->GetFeatContainer());
  ASSERT_NO_THROW(model.part.Update());
  EXPECT_NEAR(model.part.Volume(), kBlock - kPocket, 1e-6);
  model.application->EndTransaction();
  // The step keeps its transaction number through the undo and the redo, and the extra end before
  // this line has put no other step above it.
  EXPECT_EQ(model.Undo(transaction), S_OK) << "the pocket's step is still the latest";
  EXPECT_FALSE(pocket.Spec()->GetFeatContainer());
}
