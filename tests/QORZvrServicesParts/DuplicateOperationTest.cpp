// The duplicate operation on workbench parts, its group instantiated by the host as a user-defined feature
// template: a pad and the fillet on one of its edges, copied after another pad with a sketch on that pad's
// top face as the new profile.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/TreeEditing/QORIZviDuplicateOperation.h"
#include "Host/Product/QORIUdfTemplate.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"

namespace {

/// The material a fillet of radius r takes off along an edge of length l between two square faces.
double FilletLoss(double radius, double length) { return (1 - std::numbers::pi / 4) * radius * radius * length; }

// Reads the sketch through the pad's own attribute, so the tests see what the copy is really
// linked to.
QORISpecObject_var ProfileOf(const QORISpecObject_var& pad) {
  const auto access = As<QORISpecAttrAccess>(pad);
  return access->GetSpecObject(access->GetAttrKey(Workbench::kProfile));
}

/// A block 100 x 50 x 20 rounded along its front top edge, a plate 60 x 40 x 10 beside it, and a sketch of
/// 40 x 20 on the plate's top face.
struct FilletedBlock {
  // Members are built in this order, which is also the order of the features in the body: the
  // block, its fillet, the plate. The fillet and the last sketch pick geometry on results built
  // before them, so the members cannot be reordered freely.
  Workbench::Part part;
  Workbench::Sketch blockSketch = part.NewSketch(Workbench::Rectangle(0, 0, 100, 50));
  Workbench::Feature block = part.Pad(blockSketch, 20);
  Workbench::Feature fillet = Round(block);
  Workbench::Feature plate = part.Pad(Workbench::Rectangle(200, 0, 260, 40), 10);
  Workbench::Sketch onPlate = SketchOnTop(plate);
  QORIZviDuplicateOperation_var operation = QORCreateInstance<QORIZviDuplicateOperation>("QOREZviDuplicateOperation");

  // The volume of the body up to the plate: 100000 for the block, less about 536.5 for a fillet of
  // radius 5 along 100, plus 24000 for the plate, which makes about 123463.5.
  const double plateResult = 100 * 50 * 20 - FilletLoss(5, 100) + 60 * 40 * 10;

  // The update comes first because the edge is looked up by a point on the built shape. That point
  // is fixed at the middle of the block's front top edge, so this helper fits the block and not a
  // pad of another size.
  Workbench::Feature Round(const Workbench::Feature& pad) {
    part.Update();
    return part.Fillet({pad.EdgeAt({50, 0, 20})}, 5);
  }
  Workbench::Sketch SketchOnTop(const Workbench::Feature& pad) {
    part.Update();
    // The point is the centre of the plate's top face, which spans 200 to 260 in x and 0 to 40 in
    // y at height 10. The rectangle from 210 to 250 and 10 to 30 lies well within it.
    Workbench::Sketch sketch = part.NewSketch(pad.FaceAt({230, 20, 10}), Workbench::Rectangle(210, 10, 250, 30));
    part.Update();
    return sketch;
  }
  // Reads what the operation has gathered so far; the texts add up from call to call until the
  // operation is ended.
  QORListValQORUnicodeString Diagnoses() {
    QORListValQORUnicodeString diagnoses;
    operation->GetDiagnosis(diagnoses);
    return diagnoses;
  }
  int FeaturesInBody() { return As<QORIDescendants>(part.MainBody())->GetNumberOfChildren(); }
  /// Begin, the block and its fillet, a destination (after the plate unless told), and the inputs found.
  QORListValQORBaseUnknown_var Prepare(const QORZviDestination& destination = {}) {
    QORListValQORBaseUnknown_var inputs;
    EXPECT_EQ(operation->Begin(), S_OK);
    EXPECT_EQ(operation->SetObjectsToDuplicate({block.Spec(), fillet.Spec()}), S_OK);
    QORBaseUnknown_var object;
    QORZviPositioning positioning = QORZviNoPositioning;
    // A destination without an object means the caller gave none, and the group then goes after
    // the plate. The steps run in the order the operation demands, and a failing one is reported
    // without stopping the test.
    destination.GetDestination(object, positioning);
    EXPECT_EQ(operation->SetDestination(object ? destination : QORZviDestination(plate.Spec(), QORZviAfter)), S_OK);
    EXPECT_EQ(operation->GetOldInputs(inputs), S_OK);
    return inputs;
  }
  // This expects success, so it fits after a copy that worked. Tests of a failed copy call
  // GetNewObjects themselves and expect E_FAIL.
  QORListValQORBaseUnknown_var Duplicated() {
    QORListValQORBaseUnknown_var created;
    EXPECT_EQ(operation->GetNewObjects(created), S_OK);
    return created;
  }
};

}  // namespace

// The steps form a chain: Begin, SetObjectsToDuplicate, SetDestination, GetOldInputs,
// ReplaceInput, Duplicate, GetNewObjects. A step called too early fails and adds a diagnosis that
// names the step just before it.
TEST(DuplicateOperation, StepsOutOfOrderFailWithTheirDiagnosis) {
  FilletedBlock fixture;
  auto& operation = *fixture.operation;
  QORListValQORBaseUnknown_var list{fixture.block.Spec()};
  EXPECT_EQ(operation.SetObjectsToDuplicate(list), E_FAIL);
  operation.Begin();
  EXPECT_EQ(operation.SetDestination(QORZviDestination(fixture.plate.Spec(), QORZviAfter)), E_FAIL);
  EXPECT_EQ(operation.GetOldInputs(list), E_FAIL);
  // The list went in holding the block, so a failed call still empties its output.
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(operation.ReplaceInput(fixture.block.Spec(), fixture.block.Spec()), E_FAIL);
  EXPECT_EQ(operation.Duplicate(), E_FAIL);
  EXPECT_EQ(operation.GetNewObjects(list), E_FAIL);
  // There are five texts for the five failures since Begin, in the order of the calls. The failure
  // before Begin is not among them.
  EXPECT_EQ(fixture.Diagnoses(),
            (QORListValQORUnicodeString{
                L"SetObjectsToDuplicate function was not first called", L"SetDestination function was not first called",
                L"GetOldInputs function was not first called", L"ReplaceInput function was not first called",
                L"Duplicate function was not first called"}));
  operation.End();
  EXPECT_EQ(operation.SetObjectsToDuplicate(list), E_FAIL);
  EXPECT_EQ(fixture.Diagnoses(), (QORListValQORUnicodeString{L"Begin function was not first called"}))
      << "End forgets the earlier diagnoses";
}

TEST(DuplicateOperation, AGroupThatIsNotConsecutiveIsRefused) {
  FilletedBlock fixture;
  fixture.operation->Begin();
  EXPECT_EQ(fixture.operation->SetObjectsToDuplicate({}), E_FAIL);
  EXPECT_TRUE(fixture.Diagnoses().IsEmpty());
  // The fillet lies between the block and the plate, so these two are not neighbours in the body.
  // The test accepts any failure code here, since the diagnosis carries the reason.
  EXPECT_TRUE(FAILED(fixture.operation->SetObjectsToDuplicate({fixture.block.Spec(), fixture.plate.Spec()})));
  const auto message = QORMsgCatalog::BuildMessage("KivoError", "MfErrNonConsecutive", nullptr, 0, QORUnicodeString());
  // Without this check, a missing catalog entry could make the comparison below match on two empty
  // texts.
  EXPECT_FALSE(message.IsEmpty());
  EXPECT_EQ(fixture.Diagnoses(), (QORListValQORUnicodeString{message}));
  EXPECT_EQ(fixture.operation->SetDestination(QORZviDestination(fixture.plate.Spec(), QORZviAfter)), E_FAIL)
      << "nothing was stored";
}

TEST(DuplicateOperation, APadAndItsFilletCopiedOntoAnotherPadBuildFromTheNewSketch) {
  FilletedBlock fixture;
  const int before = fixture.FeaturesInBody();
  const auto inputs = fixture.Prepare();
  // The block needs its sketch and the fillet needs an edge of the block. The block is in the
  // group, so the edge is resolved within the copy and the sketch is the one input left to
  // replace.
  ASSERT_EQ(inputs, (QORListValQORBaseUnknown_var{fixture.blockSketch.Spec()}))
      << "the fillet's edge rests on the block, which is copied";
  ASSERT_EQ(fixture.operation->ReplaceInput(inputs[1], fixture.onPlate.Spec()), S_OK);
  ASSERT_EQ(fixture.operation->Duplicate(), S_OK) << fixture.Diagnoses().Size();
  const auto created = fixture.Duplicated();
  // The copies come back in the order of the group, the pad first and its fillet second.
  ASSERT_EQ(created.Size(), 2);
  const auto pad = As<QORISpecObject>(created[1]);
  const auto fillet = As<QORISpecObject>(created[2]);
  EXPECT_EQ(ProfileOf(pad), fixture.onPlate.Spec());
  EXPECT_EQ(ProfileOf(fixture.block.Spec()), fixture.blockSketch.Spec()) << "the original keeps its sketch";
  const auto body = As<QORIDescendants>(fixture.part.MainBody());
  EXPECT_EQ(fixture.FeaturesInBody(), before + 2);
  // The pad goes right after the plate and the fillet right after the pad, so the group keeps its
  // inner order at its new place.
  EXPECT_EQ(body->GetPosition(pad), body->GetPosition(fixture.plate.Spec()) + 1);
  EXPECT_EQ(body->GetPosition(fillet), body->GetPosition(pad) + 1);

  fixture.part.Update();
  // The copied pad takes in the plate's result and adds 40 x 20 x 20 on top of it; the copied fillet rounds
  // the copy's edge that stands where the block's rounded edge stood, 40 long.
  EXPECT_NEAR(fixture.plate.Volume(), fixture.plateResult, 1e-3);
  EXPECT_NEAR(Workbench::Feature(pad).Volume(), fixture.plateResult + 40 * 20 * 20, 1e-3);
  // About 123463.5, plus 16000 for the copied pad, less about 214.6 for a fillet of radius 5 along
  // 40. The wider tolerance applies to volumes that end in a fillet.
  EXPECT_NEAR(Workbench::Feature(fillet).Volume(), fixture.plateResult + 40 * 20 * 20 - FilletLoss(5, 40), 1e-2);
  EXPECT_FALSE(Workbench::Feature(fillet).Error());
  EXPECT_NEAR(fixture.fillet.Volume(), 100 * 50 * 20 - FilletLoss(5, 100), 1e-2) << "the original fillet";

  // The copy follows its sketch, not the block's.
  fixture.onPlate.Spec()->MarkForRebuild();
  // The copy is lengthened from 20 to 30 and should then add 24000 in place of 16000. The fillet
  // has to move up with the new top edge and still takes off the same 214.6.
  Workbench::Feature(pad).SetLength(30);
  fixture.part.Update();
  EXPECT_NEAR(Workbench::Feature(fillet).Volume(), fixture.plateResult + 40 * 20 * 30 - FilletLoss(5, 40), 1e-2);
  fixture.operation->End();
}

// ReplaceInput can fail in two ways: a new input from another document is refused silently, and an
// old input that is not in the list gets a diagnosis. Duplicate then insists that no input is left
// without a replacement.
TEST(DuplicateOperation, InputsAreReplacedByIndexFromTheDestinationDocumentOnly) {
  FilletedBlock fixture;
  Workbench::Part other;
  const QORISpecObject_var plateSketch = ProfileOf(fixture.plate.Spec());
  fixture.operation->Begin();
  // The plate's sketch stands between the fillet and the plate in the body, so it has to be listed
  // too for the group to be consecutive.
  ASSERT_EQ(fixture.operation->SetObjectsToDuplicate(
                {fixture.block.Spec(), fixture.fillet.Spec(), plateSketch, fixture.plate.Spec()}),
            S_OK);
  ASSERT_EQ(fixture.operation->SetDestination(QORZviDestination(fixture.plate.Spec(), QORZviAfter)), S_OK);
  QORListValQORBaseUnknown_var inputs;
  ASSERT_EQ(fixture.operation->GetOldInputs(inputs), S_OK);
  ASSERT_EQ(inputs.Size(), 2) << "the block's sketch and the plane the plate's sketch lies on";
  // The order of the two inputs is not assumed. Locate counts from 1 and gives 0 for an object it
  // does not find.
  const int sketchAt = inputs.Locate(fixture.blockSketch.Spec());
  ASSERT_NE(sketchAt, 0);
  const int before = fixture.FeaturesInBody();

  const auto foreign = other.NewSketch(Workbench::Rectangle(0, 0, 5, 5));
  EXPECT_EQ(fixture.operation->ReplaceInput(inputs[sketchAt], foreign.Spec()), E_FAIL);
  EXPECT_TRUE(fixture.Diagnoses().IsEmpty()) << "another document is refused without diagnosis";
  // The block is a member of the group and therefore not an input that can be replaced.
  EXPECT_EQ(fixture.operation->ReplaceInput(fixture.block.Spec(), fixture.onPlate.Spec()), E_FAIL);
  EXPECT_EQ(fixture.Diagnoses(), (QORListValQORUnicodeString{L"Input was not found"}));
  ASSERT_EQ(fixture.operation->ReplaceInput(inputs[sketchAt], fixture.onPlate.Spec()), S_OK);
  // One of two inputs has its replacement, so the step order is respected and the failure comes
  // from the missing value. It is caught before anything is pasted, as the unchanged feature count
  // shows.
  EXPECT_EQ(fixture.operation->Duplicate(), E_FAIL) << "the plane has no replacement";
  EXPECT_EQ(fixture.Diagnoses().Size(), 2);
  EXPECT_EQ(fixture.Diagnoses()[2], QORUnicodeString("One input is not valuated"));
  EXPECT_EQ(fixture.FeaturesInBody(), before) << "nothing was copied";
}

TEST(DuplicateOperation, ACopyThatThePartRefusesLeavesNothingBehind) {
  FilletedBlock fixture;
  const auto point = fixture.part.Point({1, 2, 3});
  // Counted after the point is made, so the comparison at the end holds wherever the point was
  // put.
  const int before = fixture.FeaturesInBody();
  fixture.operation->Begin();
  ASSERT_EQ(fixture.operation->SetObjectsToDuplicate({point.Spec()}), S_OK);
  // A place after the block lies in the main body, which is what turns the paste down.
  ASSERT_EQ(fixture.operation->SetDestination(QORZviDestination(fixture.block.Spec(), QORZviAfter)), S_OK);
  QORListValQORBaseUnknown_var inputs;
  ASSERT_EQ(fixture.operation->GetOldInputs(inputs), S_OK);
  EXPECT_EQ(fixture.operation->Duplicate(), E_FAIL) << "the part takes no point pasted into a body";
  QORListValQORBaseUnknown_var created;
  EXPECT_EQ(fixture.operation->GetNewObjects(created), E_FAIL);
  EXPECT_TRUE(created.IsEmpty());
  EXPECT_EQ(fixture.FeaturesInBody(), before);
}

TEST(DuplicateOperation, AGroupWithoutInputsIsDuplicatedAtOnce) {
  FilletedBlock fixture;
  // The set is made before the point so that the point is built into it; a copy placed after the
  // point then stays in a set that takes points.
  const auto set = fixture.part.NewGeometricalSet();
  const auto point = fixture.part.Point({1, 2, 3});
  fixture.operation->Begin();
  ASSERT_EQ(fixture.operation->SetObjectsToDuplicate({point.Spec()}), S_OK);
  ASSERT_EQ(fixture.operation->SetDestination(QORZviDestination(point.Spec(), QORZviAfter)), S_OK);
  // The list starts with an unrelated entry, so finding it empty shows that GetOldInputs replaces
  // the content and does not append to it.
  QORListValQORBaseUnknown_var inputs{fixture.block.Spec()};
  ASSERT_EQ(fixture.operation->GetOldInputs(inputs), S_OK);
  EXPECT_TRUE(inputs.IsEmpty());
  // Duplicate normally needs ReplaceInput first, but with an empty input list there is nothing to
  // replace and the step may be left out.
  ASSERT_EQ(fixture.operation->Duplicate(), S_OK) << "no input waits for a replacement";
  const auto created = fixture.Duplicated();
  ASSERT_EQ(created.Size(), 1);
  const auto copy = As<QORISpecObject>(created[1]);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, point.Spec());
  const auto body = As<QORIDescendants>(set.Spec());
  EXPECT_EQ(body->GetPosition(copy), body->GetPosition(point.Spec()) + 1);
}

// The test never calls Update itself. The volume of the copied fillet can be right only if
// Duplicate updated the part, and the editor has to be open by then.
TEST(DuplicateOperation, WhileAnEditorShowsThePartIsUpdatedAfterTheCopy) {
  FilletedBlock fixture;
  const auto editor = QOREditor::Open(fixture.part.Document().Get());
  const auto inputs = fixture.Prepare();
  ASSERT_EQ(fixture.operation->ReplaceInput(inputs[1], fixture.onPlate.Spec()), S_OK);
  ASSERT_EQ(fixture.operation->Duplicate(), S_OK);
  const auto created = fixture.Duplicated();
  ASSERT_EQ(created.Size(), 2);
  EXPECT_NEAR(Workbench::Feature(As<QORISpecObject>(created[2])).Volume(),
              fixture.plateResult + 40 * 20 * 20 - FilletLoss(5, 40), 1e-2)
      << "built without the caller's update";
  editor->Close();
}

TEST(DuplicateOperation, AFilletCopiedAloneRoundsTheEdgeGivenForItsOwn) {
  FilletedBlock fixture;
  fixture.operation->Begin();
  ASSERT_EQ(fixture.operation->SetObjectsToDuplicate({fixture.fillet.Spec()}), S_OK);
  ASSERT_EQ(fixture.operation->SetDestination(QORZviDestination(fixture.plate.Spec(), QORZviAfter)), S_OK);
  QORListValQORBaseUnknown_var inputs;
  ASSERT_EQ(fixture.operation->GetOldInputs(inputs), S_OK);
  // Here the block is not in the group, so the edge it carries becomes an input of the copy. In
  // the tests that copy both, the edge is not listed.
  ASSERT_EQ(inputs.Size(), 1) << "the edge rests on the block, which stays";
  ASSERT_TRUE(As<QORIBRepAccess>(inputs[1])) << "handed out as the element it designates";
  // The replacement must be of the same kind as the input, an element and not a feature. A
  // reference to the plate's front top edge is made for this, and its single element is taken out.
  const auto plateEdge = fixture.part.Reference(fixture.plate.EdgeAt({230, 0, 10}));
  const QORListValQORBaseUnknown_var elements = As<QORIMfBRep>(plateEdge.Spec())->GetBRep(QORBaseUnknown_var());
  ASSERT_EQ(elements.Size(), 1);
  ASSERT_EQ(fixture.operation->ReplaceInput(inputs[1], elements[1]), S_OK);
  ASSERT_EQ(fixture.operation->Duplicate(), S_OK);
  const auto created = fixture.Duplicated();
  ASSERT_EQ(created.Size(), 1);
  fixture.part.Update();
  // The plate's edge is 60 long, so the copy takes off about 321.9 from the 123463.5 the body had
  // up to the plate.
  EXPECT_NEAR(Workbench::Feature(As<QORISpecObject>(created[1])).Volume(), fixture.plateResult - FilletLoss(5, 60),
              1e-2);
}

TEST(DuplicateOperation, AGroupCopiedInsideAnotherBodyEndsItsFeatures) {
  FilletedBlock fixture;
  const auto body = fixture.part.NewBody();
  // The boss gives the new body a shape of 10 x 10 x 5 before the copy arrives, so the test can
  // tell whether the copied pad adds to it.
  const auto boss = fixture.part.Pad(Workbench::Rectangle(300, 0, 310, 10), 5);
  // The positioning "inside" means at the end of the body. The group follows the boss, and the
  // copied fillet becomes the last child.
  const auto inputs = fixture.Prepare(QORZviDestination(body.Spec(), QORZviInside));
  ASSERT_EQ(fixture.operation->ReplaceInput(inputs[1], fixture.onPlate.Spec()), S_OK);
  ASSERT_EQ(fixture.operation->Duplicate(), S_OK);
  const auto created = fixture.Duplicated();
  ASSERT_EQ(created.Size(), 2);
  const auto children = As<QORIDescendants>(body.Spec());
  EXPECT_EQ(children->GetPosition(As<QORISpecObject>(created[1])), children->GetPosition(boss.Spec()) + 1);
  EXPECT_EQ(children->GetPosition(As<QORISpecObject>(created[2])), children->GetNumberOfChildren());
  fixture.part.Update();
  // The copied pad takes in the boss, the last shape of the body before it.
  EXPECT_NEAR(Workbench::Feature(As<QORISpecObject>(created[2])).Volume(),
              10 * 10 * 5 + 40 * 20 * 20 - FilletLoss(5, 40), 1e-2);
}

TEST(DuplicateOperation, AnEdgeReplacedByAFeatureFailsTheCopyAndTheCopiesMadeGo) {
  FilletedBlock fixture;
  const int before = fixture.FeaturesInBody();
  fixture.operation->Begin();
  ASSERT_EQ(fixture.operation->SetObjectsToDuplicate({fixture.fillet.Spec()}), S_OK);
  ASSERT_EQ(fixture.operation->SetDestination(QORZviDestination(fixture.plate.Spec(), QORZviAfter)), S_OK);
  QORListValQORBaseUnknown_var inputs;
  ASSERT_EQ(fixture.operation->GetOldInputs(inputs), S_OK);
  // ReplaceInput takes the plate although the old input is an edge; the mismatch comes out only
  // when Duplicate connects the copy.
  ASSERT_EQ(fixture.operation->ReplaceInput(inputs[1], fixture.plate.Spec()), S_OK);
  EXPECT_EQ(fixture.operation->Duplicate(), E_FAIL);
  QORListValQORBaseUnknown_var created;
  EXPECT_EQ(fixture.operation->GetNewObjects(created), E_FAIL);
  EXPECT_EQ(fixture.FeaturesInBody(), before) << "the fillet's copy was pasted, then removed";
  fixture.part.Update();
  // The model must also still build as before: the volume after an update is the plate's result,
  // with no trace of the removed fillet.
  EXPECT_NEAR(fixture.part.Volume(), fixture.plateResult, 1e-2);
}
