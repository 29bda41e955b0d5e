// The public reorder operation: its calling order, its own check that the destination is an authorized
// target, and the diagnoses it hands on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Services/QORZviServicesAccess.h"
#include "Kivaform/Reorder/QORIZviReorderOperationPrivate.h"
#include "Workbench/Features/WbNames.h"
#include "tests/Reorder/ReorderParts.h"
#include "tests/Support/QORTestFiles.h"

using ReorderParts::Texts;

namespace {

using ReorderParts::BossAndPocket;

// Gets the operation through the services access, as a client would, and not by making the class
// directly. It is returned before Initialize, since some tests check that state.
QORIZviReorderOperation_var NewOperation() {
  QORIZviReorderOperation_var operation;
  EXPECT_EQ(QORZviServicesAccess::CreateZviReorderOperation(operation), S_OK);
  return operation;
}

// Reading the diagnoses must succeed in every state the tests use, including before Initialize and
// after a refusal, so the helper checks the code itself.
std::vector<std::wstring> Diagnoses(const QORIZviReorderOperation_var& operation) {
  QORListValQORUnicodeString lines;
  EXPECT_EQ(operation->GetDiagnoses(lines), S_OK);
  return Texts(lines);
}

/// A pad and a pocket on its top in a solid body.
struct PadAndPocket {
  // Members are initialised in the order they are declared, and that order matters: the body and
  // the pad both need the part, and the body must come before the pad so that the pad is created
  // in it.
  Workbench::Part part;
  Workbench::Feature body = ReorderParts::SolidBody(part);
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  // Filled in the constructor and not here, because its sketch needs a face of the pad, which is
  // picked after the first update.
  Workbench::Feature pocket;
  PadAndPocket() {
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({5, 25, 20}), Workbench::Rectangle(10, 10, 30, 40)), 5);
    part.Update();
  }
};

}  // namespace

TEST(ReorderOperation, NothingRunsBeforeInitialize) {
  PadAndPocket model;
  const auto operation = NewOperation();
  // Asks the same object for its second interface, so the modes set through it belong to this
  // operation.
  const auto modes = As<QORIZviReorderOperationPrivate>(operation);
  ASSERT_TRUE(modes);
  EXPECT_EQ(operation->SetObjectToMove(model.pocket.Spec()), E_FAIL);
  EXPECT_EQ(operation->SetDestination(model.pad.Spec(), 1), E_FAIL);
  EXPECT_EQ(operation->Move(), E_FAIL);
  EXPECT_EQ(modes->SetForceUpdate(0), E_FAIL);
  EXPECT_EQ(modes->SetReorderInterbranch(1), E_FAIL);
  // Calls made too early are refused without a text, and they do not close the operation:
  // Initialize still works on it afterwards.
  EXPECT_TRUE(Diagnoses(operation).empty());

  ASSERT_EQ(operation->Initialize(), S_OK);
  EXPECT_EQ(modes->SetForceUpdate(0), S_OK);
  EXPECT_EQ(modes->SetReorderInterbranch(1), S_OK);
}

TEST(ReorderOperation, ADestinationThatIsNoAuthorizedTargetIsRefusedOnce) {
  PadAndPocket model;
  const auto operation = NewOperation();
  operation->Initialize();
  ASSERT_EQ(operation->SetObjectToMove(model.pocket.Spec()), S_OK);
  // The position is a plain number here: 1 means before the target and 0 means after it. A pocket
  // before the pad would precede the face its sketch lies on.
  EXPECT_EQ(operation->SetDestination(model.pad.Spec(), 1), E_FAIL) << "the pocket rests on the pad's top";
  EXPECT_EQ(Diagnoses(operation), std::vector<std::wstring>{L"The destination is not one where the elements may go."});
  EXPECT_EQ(operation->SetDestination(model.pad.Spec(), 0), E_FAIL) << "a failure closes the operation";
  EXPECT_EQ(operation->Move(), E_FAIL);
  EXPECT_EQ(Diagnoses(operation).size(), 1u);

  // Reset is the way out of a refusal. It clears the diagnoses and also the reorder in progress,
  // so Initialize and the objects have to be given again.
  EXPECT_EQ(operation->Reset(), S_OK);
  EXPECT_TRUE(Diagnoses(operation).empty());
  EXPECT_EQ(operation->Move(), E_FAIL) << "Reset drops the reorder: a new one starts with Initialize";
  EXPECT_EQ(operation->Initialize(), S_OK);
  EXPECT_EQ(operation->SetObjectToMove(model.pocket.Spec()), S_OK);
}

TEST(ReorderOperation, TheReorderObjectsDiagnosesComeFirstAndInitializeKeepsThem) {
  PadAndPocket model;
  PadAndPocket other;
  const auto operation = NewOperation();
  operation->Initialize();
  // Both pockets are called Pocket.1; the one reported is from the second part, since the first
  // object given decides which part counts. The later calls fail too but add no line of their own.
  EXPECT_EQ(operation->SetObjectsToMove({model.pocket.Spec(), other.pocket.Spec()}), E_FAIL);
  EXPECT_EQ(operation->SetDestination(model.pad.Spec(), 0), E_FAIL);
  EXPECT_EQ(operation->Move(), E_FAIL);
  const std::vector<std::wstring> refused{L"Pocket.1 does not belong to the part of the other elements to move."};
  EXPECT_EQ(Diagnoses(operation), refused);

  // Initialize on an operation that already has a reorder object does not start afresh. Only Reset
  // before it would drop the refusal, as the test above shows.
  EXPECT_EQ(operation->Initialize(), S_OK);
  EXPECT_EQ(Diagnoses(operation), refused) << "the reorder object is kept, with its refusal";
  EXPECT_EQ(operation->SetDestination(model.pad.Spec(), 0), E_FAIL);
}

namespace {

// Used to build groups of a sketch and its feature, the sketch first, as they follow each other in
// the body.
QORISpecObject_var SketchOf(const Workbench::Feature& feature) {
  const auto access = As<QORISpecAttrAccess>(feature.Spec());
  return access->GetSpecObject(access->GetAttrKey(Workbench::kProfile));
}

std::vector<std::string> Names(const QORISpecObject_var& father) {
  std::vector<std::string> names;
  const auto children = As<QORIDescendants>(father);
  for (int position = 1; position <= children->GetNumberOfChildren(); ++position)
    names.push_back(children->GetChildAtPosition(position)->GetName().ConvertToChar());
  return names;
}

/// Starts a reorder of the objects; the operation refuses before the move when the destination is refused.
HRESULT MoveTo(const QORIZviReorderOperation_var& operation, const QORListValQORBaseUnknown_var& objects,
               const QORISpecObject_var& target, int position) {
  // Initialize keeps an earlier refusal, so a caller that uses the same operation again after a
  // failure must call Reset first.
  operation->Initialize();
  EXPECT_EQ(operation->SetObjectsToMove(objects), S_OK) << ::testing::PrintToString(Diagnoses(operation));
  // Move is not called after a refused destination. An E_FAIL from here can come from either step,
  // so the tests read the diagnoses to tell which.
  const HRESULT destination = operation->SetDestination(target, position);
  return FAILED(destination) ? destination : operation->Move();
}

}  // namespace

TEST(ReorderOperation, APocketMovesWithItsSketchBeforeABossItDoesNotDependOnAndTheFileKeepsTheOrder) {
  BossAndPocket model;
  const double volume = model.part.Volume();
  const auto operation = NewOperation();
  ASSERT_EQ(MoveTo(operation, {SketchOf(model.pocket), model.pocket.Spec()}, model.boss.Spec(), 1), S_OK)
      << ::testing::PrintToString(Diagnoses(operation));
  model.part.Update();
  // The target is Pad.2 itself and not its sketch, so the group comes between Sketch.2 and Pad.2.
  // A sketch and its pad need not stay neighbours.
  const std::vector<std::string> moved{"Sketch.1", "Pad.1", "Sketch.2", "Sketch.3", "Pocket.1", "Pad.2"};
  EXPECT_EQ(Names(model.body.Spec()), moved);
  EXPECT_NEAR(model.part.Volume(), volume, 1e-6) << "the boss and the pocket do not meet";

  model.part.Reopen((QORTestSupport::TempDir("ReorderOperation") / "moved.kiva").string());
  model.part.Update();
  EXPECT_EQ(Names(model.part.Find("Pad.1").Spec()->GetFather()), moved);
  EXPECT_NEAR(model.part.Volume(), volume, 1e-6);
}

TEST(ReorderOperation, AMoveBeforeTheFeatureASketchRestsOnIsRefusedAndNothingMoves) {
  BossAndPocket model;
  const std::vector<std::string> order = Names(model.body.Spec());
  const QORListValQORBaseUnknown_var group{SketchOf(model.pocket), model.pocket.Spec()};
  const auto operation = NewOperation();
  EXPECT_EQ(MoveTo(operation, group, model.block.Spec(), 1), E_FAIL);
  EXPECT_EQ(Diagnoses(operation), std::vector<std::wstring>{L"The destination is not one where the elements may go."});
  EXPECT_EQ(Names(model.body.Spec()), order);

  // The refusal has closed the operation, and MoveTo's own Initialize would not open it again.
  operation->Reset();
  // After Pad.1 is the earliest place for the group, as its sketch then still follows the face it
  // lies on. Only the position differs from the refused call.
  EXPECT_EQ(MoveTo(operation, group, model.block.Spec(), 0), S_OK) << "right after the block is allowed";
  model.part.Update();
  EXPECT_EQ(Names(model.body.Spec()),
            (std::vector<std::string>{"Sketch.1", "Pad.1", "Sketch.3", "Pocket.1", "Sketch.2", "Pad.2"}));
}

TEST(ReorderOperation, ABlockMovedAfterASketchDrawnOnItsFaceIsRefusedAndNothingMoves) {
  BossAndPocket model;
  const std::vector<std::string> order = Names(model.body.Spec());
  const double volume = model.part.Volume();
  // Here the moved group is what others rest on. Behind Pad.2 or Pocket.1, the block would come
  // after at least one sketch that needs its top face, so the check must look at the features that
  // use the group as well as at those it uses.
  const QORListValQORBaseUnknown_var group{SketchOf(model.block), model.block.Spec()};
  for (const auto& target : {model.boss, model.pocket}) {
    const auto operation = NewOperation();
    EXPECT_EQ(MoveTo(operation, group, target.Spec(), 0), E_FAIL) << "both sketches lie on the block's top face";
    EXPECT_EQ(Diagnoses(operation),
              std::vector<std::wstring>{L"The destination is not one where the elements may go."});
    EXPECT_EQ(Names(model.body.Spec()), order);
  }
  model.part.Update();
  EXPECT_NEAR(model.part.Volume(), volume, 1e-6);
}

TEST(ReorderOperation, APadMovesWithItsSketchIntoAnotherBody) {
  Workbench::Part part;
  const Workbench::Feature first = part.Pad(Workbench::Rectangle(100, 50), 20);
  // The new body becomes the current one, so the second pad and its sketch are created there while
  // the first pad stays in the main body.
  const Workbench::Feature body = ReorderParts::SolidBody(part);
  const Workbench::Feature second = part.Pad(Workbench::Rectangle(200, 0, 230, 30), 10);
  part.Update();
  // Taken while the second pad is still in its own body, so it counts the first block alone: 100 *
  // 50 * 20 = 100000. After the move the block of 30 * 30 * 10 = 9000 joins the main body and the
  // volume becomes 109000.
  const double volume = part.Volume();

  const auto operation = NewOperation();
  ASSERT_EQ(MoveTo(operation, {SketchOf(second), second.Spec()}, first.Spec(), 0), S_OK)
      << ::testing::PrintToString(Diagnoses(operation));
  part.Update();
  EXPECT_EQ(second.Spec()->GetFather(), part.MainBody());
  EXPECT_EQ(Names(part.MainBody()), (std::vector<std::string>{"Sketch.1", "Pad.1", "Sketch.2", "Pad.2"}));
  // The body that gave up its features stays in the part as an empty one.
  EXPECT_TRUE(Names(body.Spec()).empty());
  EXPECT_NEAR(part.Volume(), volume + 30 * 30 * 10, 1e-6) << "the main body now gives out both blocks";
}
