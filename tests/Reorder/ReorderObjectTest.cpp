// A reorder object on real parts: the checks of the objects and of the destination, the move of shape
// features inside a solid body, and the re-plug of a chain of modifications in an ordered set.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Frame/QORApplication.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Kivaform/Reorder/QORZvrReorderObject.h"
#include "Workbench/Features/WbNames.h"
#include "tests/Reorder/ReorderParts.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Workbench/ReferenceMatchers.h"

using ReorderParts::Texts;
using ReorderParts::Translations;

namespace {

using ReorderParts::BossAndPocket;

// Builds a reorder object and takes it through its first phase. The result is checked with EXPECT,
// so an object that was refused is still returned and the caller can read its diagnoses or try the
// later phases on it. Tests that want a refusal pass E_FAIL as the expected code.
QORZvrReorderObject_var NewReorder(std::initializer_list<QORBaseUnknown_var> objects, HRESULT expected = S_OK) {
  auto reorder = QORMake<QORZvrReorderObject>();
  EXPECT_EQ(reorder->SetObjectsToMove(QORListValQORBaseUnknown_var(objects)), expected)
      << ::testing::PrintToString(Texts(reorder->GetFailureDiagnoses()));
  return reorder;
}

// Gives the names in tree order, counting positions from 1 as the descendants interface does. This
// is the order of the children under their father, which is a separate matter from what each
// feature takes as input; InputOf reads that.
std::vector<std::string> Names(const QORISpecObject_var& father) {
  std::vector<std::string> names;
  const auto children = As<QORIDescendants>(father);
  for (int position = 1; position <= children->GetNumberOfChildren(); ++position)
    names.push_back(children->GetChildAtPosition(position)->GetName().ConvertToChar());
  return names;
}

// Reads the sketch through the feature's profile attribute, so a test can move a sketch together
// with the pad or pocket drawn from it without keeping a handle on the sketch.
QORISpecObject_var ProfileOf(const Workbench::Feature& feature) {
  const auto access = As<QORISpecAttrAccess>(feature.Spec());
  return access->GetSpecObject(access->GetAttrKey(Workbench::kProfile));
}

// The feature this one modifies, read live from its attribute. Calling it after a move therefore
// shows how the chain was plugged again.
QORBaseUnknown_var InputOf(const Workbench::Feature& feature) {
  const auto access = As<QORISpecAttrAccess>(feature.Spec());
  return access->GetSpecObject(access->GetAttrKey(Workbench::kInput));
}

}  // namespace

// The three lists are an empty one, the part itself, and a good pocket followed by an object that
// is no feature. The last shows that one bad entry refuses the whole list. Such input gives
// E_INVALIDARG and no text, unlike the E_FAIL refusals, which come with diagnoses.
TEST(ReorderObject, ObjectsThatAreNoFeaturesOfAPartAreRefusedWithoutDiagnosis) {
  BossAndPocket model;
  for (const QORListValQORBaseUnknown_var& objects :
       {QORListValQORBaseUnknown_var{}, QORListValQORBaseUnknown_var{model.part.PartFeature()},
        QORListValQORBaseUnknown_var{model.pocket.Spec(), QORMake<QORBaseUnknown>()}}) {
    auto reorder = QORMake<QORZvrReorderObject>();
    EXPECT_EQ(reorder->SetObjectsToMove(objects), E_INVALIDARG);
    EXPECT_TRUE(reorder->GetFailureDiagnoses().IsEmpty());
  }
}

TEST(ReorderObject, APhaseRecordsEveryRefusalAndTheFirstRefusalClosesTheObject) {
  BossAndPocket model;
  BossAndPocket other;
  // The first object sets the part the others are measured against. Both features of the second
  // model are reported, so the check goes on past its first refusal.
  const auto reorder = NewReorder({model.pocket.Spec(), other.boss.Spec(), other.pocket.Spec()}, E_FAIL);
  EXPECT_EQ(Texts(reorder->GetFailureDiagnoses()),
            (std::vector<std::wstring>{L"Pad.2 does not belong to the part of the other elements to move.",
                                       L"Pocket.1 does not belong to the part of the other elements to move."}));
  // The same pocket and boss are accepted as a move in other tests, so the E_FAIL here comes from
  // the refusal already recorded and not from this destination.
  EXPECT_EQ(reorder->SetDestination(model.boss.Spec(), QORZviReorderBefore, 0, 1), E_FAIL);
  EXPECT_EQ(reorder->Move(1), E_FAIL);
  EXPECT_EQ(reorder->GetFailureDiagnoses().Size(), 2) << "the later steps add nothing";

  const QORListValQORISpecObject_var planes = As<QORIPrtPart>(model.part.PartFeature())->GetReferencePlanes();
  const Workbench::Feature hybridPad = [&] {
    // Makes the main body the current one, so that the new pad lands there and not in the solid
    // body that holds the pocket.
    model.part.WorkIn(model.part.MainBody());
    return model.part.Pad(Workbench::Rectangle(10, 10), 5);
  }();
  // The list is counted from 1, so planes[1] is the xy plane. One diagnosis for three objects
  // means that the pad and the pocket passed the type check although they stand in different
  // bodies.
  const auto types = NewReorder({planes[1], hybridPad.Spec(), model.pocket.Spec()}, E_FAIL);
  EXPECT_EQ(Texts(types->GetFailureDiagnoses()),
            std::vector<std::wstring>{L"xy plane cannot be reordered: its type or its place does not allow it."})
      << "a reference plane stands under the part; the pad's hybrid body is a solid set, where solids move";
}

TEST(ReorderObject, TheReferencePlanesTakeNothingButAfterTheLastOfThem) {
  BossAndPocket model;
  const QORListValQORISpecObject_var planes = As<QORIPrtPart>(model.part.PartFeature())->GetReferencePlanes();
  ASSERT_EQ(planes.Size(), 3);
  struct Case {
    int plane;
    QORZviReorderPosition position;
    HRESULT expected;
  };
  // One row is accepted, after plane 3, the last of the three. Before or inside that same plane
  // fails, and so does after plane 1 or 2, which would put a feature between the planes.
  for (const Case& c :
       {Case{3, QORZviReorderAfter, S_OK}, Case{3, QORZviReorderBefore, E_FAIL}, Case{3, QORZviReorderInside, E_FAIL},
        Case{1, QORZviReorderAfter, E_FAIL}, Case{2, QORZviReorderAfter, E_FAIL}}) {
    // Each row needs a new object, because a refused destination closes the one it was given to.
    const auto reorder = NewReorder({model.pocket.Spec()});
    EXPECT_EQ(reorder->SetDestination(planes[c.plane], c.position, 0, 0), c.expected)
        << "plane " << c.plane << ", position " << c.position;
    if (c.expected == S_OK) {
      EXPECT_TRUE(reorder->GetFailureDiagnoses().IsEmpty());
      EXPECT_EQ(reorder->GetMoveDirection(), 0) << "the plane is not in the body the pocket moves in";
    } else {
      EXPECT_EQ(Texts(reorder->GetFailureDiagnoses()), std::vector<std::wstring>{L"The destination is not valid."});
    }
  }
  // A null destination is bad input and not a refused place, hence E_INVALIDARG in place of
  // E_FAIL.
  EXPECT_EQ(NewReorder({model.pocket.Spec()})->SetDestination(QORISpecObject_var(), QORZviReorderAfter, 0, 0),
            E_INVALIDARG);
  // Both models use the same feature names, so the Pad.2 in the message is the boss of this second
  // part. A destination from another part gets the same text as an object to move would.
  BossAndPocket other;
  const auto elsewhere = NewReorder({model.pocket.Spec()});
  EXPECT_EQ(elsewhere->SetDestination(other.boss.Spec(), QORZviReorderAfter, 0, 0), E_FAIL);
  EXPECT_EQ(Texts(elsewhere->GetFailureDiagnoses()),
            std::vector<std::wstring>{L"Pad.2 does not belong to the part of the other elements to move."});
}

TEST(ReorderObject, AMoveWithoutTheTargetsComputedIsRefusedAndOpensNoTransaction) {
  const auto application = QORApplication::Start("Reorder");
  BossAndPocket model;
  // An editor has to be open for a transaction to be possible at all. Without it, the later check
  // that none is open would hold whatever Move did.
  const auto editor = QOREditor::Open(model.part.Document().Get());
  const auto reorder = NewReorder({model.pocket.Spec()});
  // The last argument is 0 here, and that is what makes Move stop; the moves that succeed in this
  // file pass 1. SetDestination itself still succeeds and already knows the direction.
  ASSERT_EQ(reorder->SetDestination(model.boss.Spec(), QORZviReorderBefore, 1, 0), S_OK);
  EXPECT_EQ(reorder->GetMoveDirection(), 1) << "the boss lies before the pocket";
  EXPECT_EQ(reorder->Move(1), E_FAIL);
  EXPECT_EQ(Texts(reorder->GetFailureDiagnoses()),
            std::vector<std::wstring>{L"no control has been done on authorized targets"});
  // The pocket was the last child of its body and still is, so the refusal came before any change
  // to the tree.
  EXPECT_EQ(Names(model.body.Spec()).back(), "Pocket.1");
  EXPECT_EQ(application->IsInTransaction(), 0);
  editor->Close();
  QORApplication::Stop();
}

// The same refused move is run twice, first without an editor and then with one. In both runs the
// tree and the input of the copy must end as they began, but a transaction to undo exists in the
// second run alone.
TEST(ReorderObject, AMoveWhoseChangeOfFatherIsRefusedFailsRewiresNothingAndIsUndone) {
  const auto application = QORApplication::Start("Reorder");
  ReorderParts::PocketAndCopy model;
  const auto before = Names(model.part.MainBody());
  const double volume = model.part.Volume();
  const auto reorder = NewReorder({model.pocket.Spec()});
  // With 0 as the third argument the new father is not asked whether it can hold the pocket, so
  // the refusal comes later, from Move. With 1 it would come from SetDestination.
  ASSERT_EQ(reorder->SetDestination(model.point.Spec(), QORZviReorderAfter, 0, 1), S_OK) << "the father is not asked";
  EXPECT_EQ(reorder->Move(0), E_FAIL) << "a geometrical set holds no pocket";
  EXPECT_EQ(Names(model.part.MainBody()), before);
  EXPECT_EQ(InputOf(model.copy), model.pocket.Spec()) << "nothing is re-plugged for a move that did not happen";
  // The body keeps its own record of its last shape feature beside the list of children, so it is
  // checked apart from the names.
  EXPECT_EQ(As<QORIMechanicalTool>(model.part.MainBody())->GetLastShapeFeature(), model.pocket.Spec());
  EXPECT_NO_THROW(model.part.Update()) << "the pocket stays in its body's chain";
  EXPECT_NEAR(model.part.Volume(), volume, 1e-6) << "and still cuts the block";
  EXPECT_TRUE(application->UndoRequests().empty()) << "without an editor there is no transaction";

  const auto editor = QOREditor::Open(model.part.Document().Get());
  // A second reorder object is needed since the failed Move closed the first. The pocket can be
  // given again because the first attempt left it in place.
  const auto undone = NewReorder({model.pocket.Spec()});
  ASSERT_EQ(undone->SetDestination(model.point.Spec(), QORZviReorderAfter, 0, 1), S_OK);
  EXPECT_EQ(undone->Move(0), E_FAIL);
  // Exactly one undo is asked for, under the name of the transaction that the move opened.
  EXPECT_EQ(application->UndoRequests(), std::vector<std::string>{"QORZvrReorderObject::MoveBegin"});
  EXPECT_EQ(Names(model.part.MainBody()), before);
  EXPECT_EQ(InputOf(model.copy), model.pocket.Spec());
  editor->Close();
  QORApplication::Stop();
}

TEST(ReorderObject, APocketMovedBeforeABossItDoesNotTouchKeepsThePartAndItsReferences) {
  BossAndPocket model;
  const double volume = model.part.Volume();
  // Both references are taken before the move, one on the pocket's floor at z 15 and one on the
  // boss's top at z 30. They must find the same faces once the two features have changed places.
  auto floor = model.part.ReferenceOnItsFeature(model.pocket.FaceAt({20, 25, 15}));
  auto bossTop = model.part.ReferenceOnItsFeature(model.boss.FaceAt({70, 25, 30}));

  const auto reorder = NewReorder({model.pocket.Spec()});
  ASSERT_EQ(reorder->SetDestination(model.boss.Spec(), QORZviReorderBefore, 1, 1), S_OK);
  EXPECT_EQ(reorder->GetMoveDirection(), 1);
  EXPECT_EQ(reorder->Move(1), S_OK) << ::testing::PrintToString(Texts(reorder->GetFailureDiagnoses()));
  EXPECT_TRUE(reorder->IsGeometryModifiedAfterMove()) << "the plugs of the shapes around the pocket were joined again";
  model.part.Update();
  // Only the pocket was given, so its sketch, Sketch.3, stays at the end of the body, behind the
  // feature drawn from it. To keep the two together a caller must list both, as the group test
  // below does.
  const std::vector<std::string> moved{"Sketch.1", "Pad.1", "Sketch.2", "Pocket.1", "Pad.2", "Sketch.3"};
  EXPECT_EQ(Names(model.body.Spec()), moved);
  EXPECT_NEAR(model.part.Volume(), volume, 1e-6);
  // Before the move the pocket closed the body's chain of shapes. Now Pad.2 comes after it, so the
  // boss must be the last shape feature.
  EXPECT_EQ(As<QORIMechanicalTool>(model.body.Spec())->GetLastShapeFeature(), model.boss.Spec());
  EXPECT_THAT(floor, WorkbenchMatchers::IsFaceThrough({20, 25, 15}));
  EXPECT_THAT(bossTop, WorkbenchMatchers::IsFaceThrough({70, 25, 30}));

  // After reopening, the body is reached by finding Pad.1 by name and asking for its father, not
  // through the handles the model took before.
  model.part.Reopen((QORTestSupport::TempDir("ReorderObject") / "moved.kiva").string());
  model.part.Update();
  EXPECT_EQ(Names(model.part.Find("Pad.1").Spec()->GetFather()), moved);
  EXPECT_NEAR(model.part.Volume(), volume, 1e-6);
}

// In the main body, an ordered hybrid body, a feature may not pass one that modified what a later feature
// stands on; a boss drawn on a reference plane stands on nothing and may go to the front.
TEST(ReorderObject, APadOfTheMainBodyMovedBeforeAHoleAndAPocketGivesTheSameSolid) {
  Workbench::Part part;
  const auto block = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  // The hole stands on the block's top face, and the pocket's sketch on that face as the hole left
  // it, so block, hole and pocket depend on each other in that order. The boss is drawn from a
  // circle on no face and is free of all three.
  const auto hole = part.Hole(block.FaceAt({5, 25, 20}), 50, 25, 6, 10);
  part.Update();
  const auto pocket = part.Pocket(part.NewSketch(hole.FaceAt({5, 25, 20}), Workbench::Rectangle(10, 10, 30, 40)), 5);
  const auto boss = part.Pad(Workbench::Circle(70, 25, 10), 30);
  part.Update();
  const double pi = 3.14159265358979;
  // The boss is 30 high but 20 of that lies inside the block, so it adds a height of 10. The sum
  // is 100000 - 90 pi - 3000 + 1000 pi, about 99858.85. Along x the pocket spans 10 to 30, the
  // hole 47 to 53 and the boss 60 to 80; as they do not meet, the order of the features cannot
  // change the volume.
  const double volume = 100 * 50 * 20 - pi * 3 * 3 * 10 - 20 * 30 * 5 + pi * 10 * 10 * 10;
  ASSERT_NEAR(part.Volume(), volume, 1e-3) << "a block with a hole, a pocket and a boss";
  auto bossTop = part.ReferenceOnItsFeature(boss.FaceAt({70, 25, 30}));
  auto floor = part.ReferenceOnItsFeature(pocket.FaceAt({20, 25, 15}));

  // The sketch goes with its pad, and the target is the block's own sketch, so the pair ends in
  // front of everything in the main body.
  const auto reorder = NewReorder({ProfileOf(boss), boss.Spec()});
  ASSERT_EQ(reorder->SetDestination(ProfileOf(block), QORZviReorderBefore, 1, 1), S_OK);
  EXPECT_EQ(reorder->GetMoveDirection(), 1);
  EXPECT_EQ(reorder->Move(1), S_OK) << ::testing::PrintToString(Texts(reorder->GetFailureDiagnoses()));
  part.Update();
  EXPECT_EQ(Names(part.MainBody()),
            (std::vector<std::string>{"Sketch.3", "Pad.2", "Sketch.1", "Pad.1", "Hole.1", "Sketch.2", "Pocket.1"}));
  // The boss was created last and has left the end of the chain, so the pocket takes over as the
  // last shape feature.
  EXPECT_EQ(As<QORIMechanicalTool>(part.MainBody())->GetLastShapeFeature(), pocket.Spec());
  EXPECT_NEAR(part.Volume(), volume, 1e-3) << "the boss meets neither the hole nor the pocket";
  EXPECT_THAT(bossTop, WorkbenchMatchers::IsFaceThrough({70, 25, 30}));
  EXPECT_THAT(floor, WorkbenchMatchers::IsFaceThrough({20, 25, 15}));
}

TEST(ReorderObject, AGroupMovedBeforeATargetKeepsItsOrderAndALinkedGroupMustBeConsecutive) {
  BossAndPocket model;
  const double volume = model.part.Volume();
  // The group is Sketch.3 and Pocket.1, and the target is Sketch.2. Both land in front of the
  // target in the order they had, not reversed as they would be if each were put in directly after
  // the same neighbour.
  const auto reorder = NewReorder({ProfileOf(model.pocket), model.pocket.Spec()});
  ASSERT_EQ(reorder->SetDestination(ProfileOf(model.boss), QORZviReorderBefore, 1, 1), S_OK);
  EXPECT_EQ(reorder->Move(1), S_OK);
  model.part.Update();
  EXPECT_EQ(Names(model.body.Spec()),
            (std::vector<std::string>{"Sketch.1", "Pad.1", "Sketch.3", "Pocket.1", "Sketch.2", "Pad.2"}));
  EXPECT_NEAR(model.part.Volume(), volume, 1e-6);

  // After the first move the body ends with Pocket.1, Sketch.2, Pad.2. Sketch.2 stands between the
  // two objects given here, so they are not consecutive and are refused in the first phase, before
  // any destination is named.
  const auto scattered = NewReorder({model.pocket.Spec(), model.boss.Spec()}, E_FAIL);
  EXPECT_EQ(Texts(scattered->GetFailureDiagnoses()),
            std::vector<std::wstring>{L"The elements to move are linked to other features and do not follow each "
                                      L"other in their body."});
}

// The chain starts as surface, up, aside, further, each feature modifying the one before it.
// Moving up behind aside must turn it into surface, aside, up, further, which takes three new
// plugs: one each for aside, up and further.
TEST(ReorderObject, AModificationMovedDownPastTheOneThatModifiesItIsChainedAroundIt) {
  for (const int secondBranch : {0, 1}) {
    // The outcome must be the same with the level at 0 and at 1. The model is built anew in each
    // pass, because a pass leaves its chain plugged in the new order.
    QORScopedLevel level("ZVR_REORDER_SECBRANCH", secondBranch);
    Translations model;
    const auto reorder = NewReorder({model.up.Spec()});
    ASSERT_EQ(reorder->SetDestination(model.aside.Spec(), QORZviReorderAfter, 0, 1), S_OK);
    // The direction is 2 for a move down the body and 1 for a move up. It is 0 when the
    // destination lies outside the body the objects move in.
    EXPECT_EQ(reorder->GetMoveDirection(), 2);
    EXPECT_EQ(reorder->Move(1), S_OK) << ::testing::PrintToString(Texts(reorder->GetFailureDiagnoses()));
    EXPECT_EQ(InputOf(model.aside), model.surface.Spec()) << "the feature jumped over takes the old input";
    EXPECT_EQ(InputOf(model.up), model.aside.Spec()) << "the moved feature takes the last modifier before it";
    EXPECT_EQ(InputOf(model.further), model.up.Spec()) << "what used that modifier now uses the moved feature";
    EXPECT_TRUE(reorder->IsGeometryModifiedAfterMove());
    EXPECT_NO_THROW(model.part.Update());
    EXPECT_EQ(Names(model.set.Spec()),
              (std::vector<std::string>{"Sketch.1", "Extrude.1", "Translate.2", "Translate.1", "Translate.3"}));
  }
}

// The mirror of the move above: aside goes up in front of up instead of up going down behind
// aside. Both must end with the same tree and the same three inputs, so a change to one direction
// has to keep the other in step.
TEST(ReorderObject, AModificationMovedUpBeforeTheOneItModifiesTakesItsInput) {
  for (const int secondBranch : {0, 1}) {
    QORScopedLevel level("ZVR_REORDER_SECBRANCH", secondBranch);
    Translations model;
    const auto reorder = NewReorder({model.aside.Spec()});
    ASSERT_EQ(reorder->SetDestination(model.up.Spec(), QORZviReorderBefore, 0, 1), S_OK);
    EXPECT_EQ(reorder->GetMoveDirection(), 1);
    EXPECT_EQ(reorder->Move(1), S_OK) << ::testing::PrintToString(Texts(reorder->GetFailureDiagnoses()));
    EXPECT_EQ(InputOf(model.aside), model.surface.Spec());
    EXPECT_EQ(InputOf(model.up), model.aside.Spec());
    EXPECT_EQ(InputOf(model.further), model.up.Spec());
    EXPECT_NO_THROW(model.part.Update());
    EXPECT_EQ(Names(model.set.Spec()),
              (std::vector<std::string>{"Sketch.1", "Extrude.1", "Translate.2", "Translate.1", "Translate.3"}));
  }
}

TEST(ReorderObject, AMoveThatBreaksTheOrderingRulesIsReportedAndItsTransactionUndone) {
  const auto application = QORApplication::Start("Reorder");
  Workbench::Part part;
  const auto editor = QOREditor::Open(part.Document().Get());
  const auto set = ReorderParts::OrderedSet(part);
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  const auto up = part.Translate(surface, {0, 0, 10});
  part.Update();
  const std::vector<std::string> before = Names(set.Spec());

  const auto reorder = NewReorder({up.Spec()});
  ASSERT_EQ(reorder->SetDestination(surface.Spec(), QORZviReorderBefore, 0, 1), S_OK);
  // The result is 1, neither S_OK nor a failure: by the HRESULT convention FAILED(1) is false. A
  // caller must compare with S_OK to notice that the move was undone.
  EXPECT_EQ(reorder->Move(1), 1);
  const auto lines = Texts(reorder->GetFailureDiagnoses());
  // The first line is a heading and at least one more must say what is broken. ASSERT stops the
  // test here, since lines[0] may not be read from an empty list.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], L"The ordering rules are broken:");
  EXPECT_EQ(application->UndoRequests(), std::vector<std::string>{"QORZvrReorderObject::MoveBegin"});
  EXPECT_EQ(Names(set.Spec()), before) << "the undo puts the set back in its order";
  EXPECT_EQ(InputOf(up), surface.Spec());
  EXPECT_NO_THROW(part.Update());
  EXPECT_TRUE(As<QORIGeometricalElement>(up.Spec())->GetBodyResult());

  // Asks for the same order from the other side: the surface behind its translation instead of the
  // translation in front of its surface. Move(0) leaves out the check of the ordering rules, so it
  // succeeds and the count of undo requests stays at 1.
  const auto unchecked = NewReorder({surface.Spec()});
  ASSERT_EQ(unchecked->SetDestination(up.Spec(), QORZviReorderAfter, 0, 1), S_OK);
  EXPECT_EQ(unchecked->Move(0), S_OK) << "without the check the rules are not asked";
  EXPECT_EQ(application->UndoRequests().size(), 1u);
  editor->Close();
  QORApplication::Stop();
}

TEST(ReorderObject, FeaturesOfUnorderedSetsChangeFatherOnlyAndGoInsideATargetAfterItsLastMember) {
  Workbench::Part part;
  // Each new set becomes the place where the next features are created. Point.1 and Point.2
  // therefore stand in the first set, Point.3 in the second, and the third stays empty.
  const auto from = part.NewGeometricalSet();
  const auto first = part.Point({0, 0, 0});
  const auto second = part.Point({0, 0, 10});
  const auto full = part.NewGeometricalSet();
  const auto member = part.Point({0, 0, 20});
  const auto empty = part.NewGeometricalSet();
  const auto ordered = ReorderParts::OrderedSet(part);
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  part.Update();

  const auto reorder = NewReorder({surface.Spec()});
  // A second call replaces the list and does not add to it, so the surface given first is dropped.
  // This works as long as nothing has been refused.
  ASSERT_EQ(reorder->SetObjectsToMove({second.Spec()}), S_OK) << "no refusal yet: the objects may be given again";
  ASSERT_EQ(reorder->SetDestination(empty.Spec(), QORZviReorderInside, 1, 1), S_OK);
  EXPECT_EQ(reorder->Move(1), S_OK) << ::testing::PrintToString(Texts(reorder->GetFailureDiagnoses()));
  EXPECT_EQ(Names(empty.Spec()), std::vector<std::string>{"Point.2"});
  EXPECT_EQ(Names(from.Spec()), std::vector<std::string>{"Point.1"});
  EXPECT_EQ(surface.Spec()->GetFather(), ordered.Spec()) << "only the objects given last moved";

  const auto inside = NewReorder({first.Spec()});
  ASSERT_EQ(inside->SetDestination(full.Spec(), QORZviReorderInside, 1, 1), S_OK);
  EXPECT_EQ(inside->Move(1), S_OK);
  // Inside puts the moved point after the members already there, so Point.1 follows Point.3
  // whatever their numbers.
  EXPECT_EQ(Names(full.Spec()), (std::vector<std::string>{"Point.3", "Point.1"}));
  EXPECT_TRUE(Names(from.Spec()).empty());
  EXPECT_EQ(member.Spec()->GetFather(), full.Spec());
  EXPECT_NO_THROW(part.Update());
}

TEST(ReorderObject, AFreeGroupOfWhichOnlyPartHasAnOrderedRootMovesWhole) {
  ReorderParts::ScatteredPoints model;
  // The two points come from different fathers, one from the ordered set and one from an unordered
  // set. A group that is linked to nothing else need not be consecutive, so the rule that refuses
  // a scattered pocket and boss does not apply.
  const auto reorder = NewReorder({model.member.Spec(), model.unordered.Spec()});
  ASSERT_EQ(reorder->SetDestination(model.target.Spec(), QORZviReorderAfter, 0, 1), S_OK);
  EXPECT_EQ(reorder->Move(0), S_OK) << ::testing::PrintToString(Texts(reorder->GetFailureDiagnoses()));
  EXPECT_EQ(Names(model.ordered), (std::vector<std::string>{"Point.3", "Point.2", "Point.1"}))
      << "the point of the unordered set moves with the other";
  EXPECT_TRUE(Names(model.loose.Spec()).empty());
}

TEST(ReorderObject, EachObjectTheNewFatherRefusesIsReportedAndTheDirectionIsStillKnown) {
  BossAndPocket model;
  const auto set = model.part.NewGeometricalSet();
  const auto point = model.part.Point({0, 0, 0});
  model.part.Update();
  const auto reorder = NewReorder({ProfileOf(model.pocket), model.pocket.Spec()});
  // With 1 as the third argument the father of the point, a geometrical set, is asked about each
  // object in turn. The sketch and the pocket are both refused and each gets its own line.
  EXPECT_EQ(reorder->SetDestination(point.Spec(), QORZviReorderAfter, 1, 0), E_FAIL);
  const auto lines = Texts(reorder->GetFailureDiagnoses());
  ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
  EXPECT_NE(lines[0].find(L"cannot hold Sketch.3"), std::wstring::npos);
  EXPECT_NE(lines[1].find(L"cannot hold Pocket.1"), std::wstring::npos);
  // The direction is read after the failure on purpose: it must still answer on a closed object,
  // whereas Move may not run.
  EXPECT_EQ(reorder->GetMoveDirection(), 0) << "the point lies outside the body the objects move in";
  EXPECT_EQ(reorder->Move(1), E_FAIL);
}

TEST(ReorderObject, AnOrderedSetUnderThePartMovesBeforeAnotherSetWithItsContent) {
  Workbench::Part part;
  const auto other = part.NewGeometricalSet();
  QORISpecObject_var ordered;
  ASSERT_EQ(ReorderParts::Factory(part)->CreateOrderedGeometricalSet(L"", part.PartFeature(), ordered, 0), S_OK);
  part.WorkIn(ordered);
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  part.Update();
  const auto children = As<QORIDescendants>(part.PartFeature());
  // Makes sure that the ordered set starts behind the other one. Otherwise the check of the
  // positions after the move could hold without anything having moved.
  ASSERT_GT(children->GetPosition(ordered), children->GetPosition(other.Spec()));

  const auto reorder = NewReorder({ordered});
  ASSERT_EQ(reorder->SetDestination(other.Spec(), QORZviReorderBefore, 1, 1), S_OK);
  EXPECT_EQ(reorder->Move(1), S_OK) << ::testing::PrintToString(Texts(reorder->GetFailureDiagnoses()));
  // The set must stand directly in front of its target and not just somewhere before it.
  EXPECT_EQ(children->GetPosition(ordered) + 1, children->GetPosition(other.Spec()));
  EXPECT_EQ(surface.Spec()->GetFather(), ordered);
  EXPECT_NO_THROW(part.Update());
}

namespace {

// Keeps the order of the list, so a comparison with expected names also checks the order in which
// the targets are given out.
std::vector<std::string> TargetNames(const QORListValQORBaseUnknown_var& targets) {
  std::vector<std::string> names;
  for (const auto& target : targets) names.push_back(As<QORISpecObject>(target)->GetName().ConvertToChar());
  return names;
}

}  // namespace

TEST(ReorderObject, ALinkedGroupMayGoBetweenWhatItRestsOnAndTheEndOfItsBody) {
  BossAndPocket model;
  // The two bodies get known names so that the expected lists can tell them apart.
  model.part.MainBody()->SetName(QORUnicodeString("Body.1"));
  model.body.Spec()->SetName(QORUnicodeString("Body.2"));
  // The body holds Sketch.1, Pad.1, Sketch.2, Pad.2, Sketch.3, Pocket.1, and the group is the last
  // two. Its sketch lies on a face of Pad.1, so before Pad.1 or earlier is missing, while after
  // Pad.1 is the first place allowed. After Pad.2 is where the group already stands, and it is
  // listed all the same.
  const struct {
    QORZviReorderPosition position;
    std::vector<std::string> targets;
  } cases[] = {
      {QORZviReorderBefore, {"Sketch.2", "Pad.2"}},
      {QORZviReorderAfter, {"Pad.1", "Sketch.2", "Pad.2"}},
      // Inside: its own body, then the empty main body, which the solids may open.
      {QORZviReorderInside, {"Body.2", "Body.1"}},
  };
  for (const auto& expected : cases) {
    const auto reorder = NewReorder({ProfileOf(model.pocket), model.pocket.Spec()});
    QORListValQORBaseUnknown_var targets;
    EXPECT_EQ(reorder->ComputeAuthorizedTargets(expected.position, targets), S_OK);
    EXPECT_EQ(TargetNames(targets), expected.targets) << "position " << expected.position;
  }
}

TEST(ReorderObject, TheTargetsOfAGroupRefusedBeforeAreNotComputed) {
  BossAndPocket model;
  const auto scattered = NewReorder({model.pocket.Spec(), model.boss.Spec()}, E_FAIL);
  // The list is filled beforehand so that a call that cleared it or added to it would show in the
  // size.
  QORListValQORBaseUnknown_var targets{model.block.Spec()};
  EXPECT_EQ(scattered->ComputeAuthorizedTargets(QORZviReorderBefore, targets), E_FAIL);
  EXPECT_EQ(targets.Size(), 1) << "the caller's list is left as it was";
  EXPECT_EQ(scattered->Move(1), E_FAIL);
}

TEST(ReorderObject, AMovedOrderedSetIsNeverItsOwnTargetNorIsAnythingBelowIt) {
  Workbench::Part part;
  const auto other = part.NewGeometricalSet();
  QORISpecObject_var ordered;
  ASSERT_EQ(ReorderParts::Factory(part)->CreateOrderedGeometricalSet(L"", part.PartFeature(), ordered, 0), S_OK);
  part.WorkIn(ordered);
  const auto sketch = part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0));
  const auto surface = part.ExtrudedSurface(sketch, 5);
  part.Update();

  for (const QORZviReorderPosition position : {QORZviReorderAfter, QORZviReorderBefore, QORZviReorderInside}) {
    const auto reorder = NewReorder({ordered});
    QORListValQORBaseUnknown_var targets;
    // The returned code is not looked at; what counts is that neither the set nor its content is
    // offered. A set put inside or beside its own members would become its own ancestor.
    reorder->ComputeAuthorizedTargets(position, targets);
    EXPECT_FALSE(targets.Locate(ordered)) << "position " << position;
    EXPECT_FALSE(targets.Locate(surface.Spec())) << "position " << position;
    EXPECT_FALSE(targets.Locate(sketch.Spec())) << "position " << position;
    // One target that must be present, so that an empty list cannot satisfy the whole test.
    if (position == QORZviReorderBefore) {
      EXPECT_TRUE(targets.Locate(other.Spec())) << "an empty set of the part";
    }
  }
}
