// The ordered operation of bodies on real parts: the check of a group, the places a group may take, the
// insertion of features, and the move of features with the re-plug of the inputs around them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/TreeEditing/QORIOrderedOperation.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Workbench/Features/WbNames.h"
#include "tests/Reorder/ReorderParts.h"

using ReorderParts::Texts;
using ReorderParts::Translations;
using List = QORListValQORBaseUnknown_var;

namespace {

// Child positions run from 1 up to and including the count. The names come back in tree order, so
// comparing the result with an expected vector checks the order of the members as well as which
// ones are there.
std::vector<std::string> Names(const QORISpecObject_var& father) {
  std::vector<std::string> names;
  const auto children = As<QORIDescendants>(father);
  for (int position = 1; position <= children->GetNumberOfChildren(); ++position)
    names.push_back(children->GetChildAtPosition(position)->GetName().ConvertToChar());
  return names;
}

// Used where a list comparison fails, to print feature names in place of bare object handles.
std::vector<std::string> NamesOf(const List& objects) {
  std::vector<std::string> names;
  for (const auto& object : objects) names.push_back(As<QORISpecObject>(object)->GetName().ConvertToChar());
  return names;
}

// Reads the attribute anew on each call, so a call after a move returns the input as re-plugged
// and not the one the feature was built with. The key has to be fetched from the same object whose
// attribute is read.
QORBaseUnknown_var InputOf(const Workbench::Feature& feature) {
  const auto access = As<QORISpecAttrAccess>(feature.Spec());
  return access->GetSpecObject(access->GetAttrKey(Workbench::kInput));
}

// The sketch of a pad or pocket is a separate member of the body. A test that wants the two to
// travel together has to name it in the group itself, ahead of the feature.
QORISpecObject_var ProfileOf(const Workbench::Feature& feature) {
  const auto access = As<QORISpecAttrAccess>(feature.Spec());
  return access->GetSpecObject(access->GetAttrKey(Workbench::kProfile));
}

// Measures the shape at the end of the body's chain, not a sum over its features. A pad that is
// not plugged after the shape before it therefore gives its own volume alone, which the insertion
// test below relies on.
double VolumeOf(const Workbench::Feature& body) {
  return Workbench::Feature(As<QORIMechanicalTool>(body.Spec())->GetLastShapeFeature()).Volume();
}

QORIOrderedOperation_var OperationOf(const Workbench::Feature& body) { return As<QORIOrderedOperation>(body.Spec()); }

}  // namespace

TEST(OrderedOperation, CheckObjectsRefusesAScatteredGroupAndLeavesAConsecutiveOneToTheCaller) {
  ReorderParts::BossAndPocket model;
  const auto operation = OperationOf(model.body);
  ASSERT_TRUE(operation);
  // Init answers E_NOTIMPL and is no precondition: the other tests call Move, Insert and
  // GetAuthorizedTargets without it.
  EXPECT_EQ(operation->Init(), E_NOTIMPL);
  QORListValQORUnicodeString messages;
  // For a group that is consecutive, E_NOTIMPL with an empty message list means no objection. A
  // caller that took every failing code as a refusal would turn down valid groups.
  EXPECT_EQ(operation->CheckObjects({ProfileOf(model.pocket), model.pocket.Spec()}, {}, messages), E_NOTIMPL);
  EXPECT_TRUE(messages.IsEmpty());
  // A real refusal is E_FAIL together with a text. The same message list is passed again and was
  // empty until now, so the one message found afterwards comes from this call.
  EXPECT_EQ(operation->CheckObjects({model.pocket.Spec(), model.boss.Spec()}, {}, messages), E_FAIL)
      << "the boss's sketch lies between them";
  EXPECT_EQ(Texts(messages), std::vector<std::wstring>{L"The selected features are not consecutive."});
}

// The chain starts as surface, up, aside, further, each taking the one before. Moving up behind
// aside must give surface, aside, up, further, so three inputs change although only one feature
// moves. Leaving any of them as it was would make a feature depend on one that now stands after
// it, or would drop a translation from the chain.
TEST(OrderedOperation, AModificationMovedDownIsChainedAroundTheFeaturesItJumps) {
  Translations model;
  QORListValQORUnicodeString messages;
  int position = QORIOrderedOperation::AfterTarget;
  EXPECT_EQ(OperationOf(model.set)->Move({model.up.Spec()}, model.aside.Spec(), messages, &position, 0), S_OK);
  EXPECT_EQ(Names(model.set.Spec()),
            (std::vector<std::string>{"Sketch.1", "Extrude.1", "Translate.2", "Translate.1", "Translate.3"}));
  EXPECT_EQ(InputOf(model.aside), model.surface.Spec()) << "the feature jumped over takes the old input";
  EXPECT_EQ(InputOf(model.up), model.aside.Spec()) << "the moved feature takes the last modifier before it";
  EXPECT_EQ(InputOf(model.further), model.up.Spec()) << "what used that modifier now uses the moved feature";
  // Needed before the loop, which would pass without checking anything on an empty list. The
  // number of messages is left open here; only their text is fixed.
  EXPECT_FALSE(messages.IsEmpty());
  for (const auto& text : Texts(messages)) EXPECT_EQ(text, L"GeometryModified");
  EXPECT_NO_THROW(model.part.Update());
}

// Swaps the same two neighbours as the test above, but from the other side: aside goes up behind
// the surface instead of up going down. Both ways must end in the same order and the same three
// inputs.
TEST(OrderedOperation, AModificationMovedUpTakesTheInputOfTheOneItJumps) {
  Translations model;
  QORListValQORUnicodeString messages;
  int position = QORIOrderedOperation::AfterTarget;
  EXPECT_EQ(OperationOf(model.set)->Move({model.aside.Spec()}, model.surface.Spec(), messages, &position, 1), S_OK);
  EXPECT_EQ(Names(model.set.Spec()),
            (std::vector<std::string>{"Sketch.1", "Extrude.1", "Translate.2", "Translate.1", "Translate.3"}));
  EXPECT_EQ(InputOf(model.aside), model.surface.Spec());
  EXPECT_EQ(InputOf(model.up), model.aside.Spec());
  EXPECT_EQ(InputOf(model.further), model.up.Spec());
  // The part works where it would after being asked to work at the target.
  const auto part = As<QORIPrtPart>(model.part.PartFeature());
  // Read before SetCurrentFeature below, which may change it. Read later, the comparison would
  // hold whatever the move had left behind.
  const QORISpecObject_var current = part->GetCurrentFeature();
  QORISpecObject_var standing;
  // When the surface can be set in work it is taken itself; otherwise standing keeps what the
  // service put into it. The test thus follows the service's answer instead of fixing one feature.
  if (QORMfGraphServices::CanBeSetInWork(model.surface.Spec(), standing) == S_OK) standing = model.surface.Spec();
  // Asks for the place the move should already have chosen. If the move had left the part working
  // elsewhere, this call would shift it and the next line would fail.
  As<QORIPrtManagement>(model.part.PartFeature())->SetCurrentFeature(standing);
  EXPECT_EQ(part->GetCurrentFeature(), current);
  EXPECT_NO_THROW(model.part.Update());
}

namespace {

/// A block with a pocket in its top, then a pad drawn on the base plane that fills the pocket again.
struct RefilledPocket {
  // Members are initialised in the order they are declared, so the part must come first and the
  // body before the block that goes into it. Pocket and fill stay unset until the constructor has
  // updated the part.
  Workbench::Part part;
  Workbench::Feature body = ReorderParts::SolidBody(part);
  Workbench::Feature block = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature pocket;
  Workbench::Feature fill;
  RefilledPocket() {
    part.Update();
    // The point (5, 25, 20) picks the top face at height 20, to the left of the pocket's
    // rectangle, which starts at x = 10. The pocket removes 20 x 30 x 5 = 3000.
    pocket = part.Pocket(part.NewSketch(block.FaceAt({5, 25, 20}), Workbench::Rectangle(10, 10, 30, 40)), 5);
    // Uses the pocket's rectangle and the block's height of 20, so the pad ends level with the top
    // face and restores the full block without adding to it.
    fill = part.Pad(Workbench::Rectangle(10, 10, 30, 40), 20);
    part.Update();
  }
};

}  // namespace

TEST(OrderedOperation, APocketMovedAfterThePadThatFilledItCutsThePartAgain) {
  RefilledPocket model;
  // Makes sure the pocket is really filled at the start. If the volume were already 97000 here,
  // the last check of this test would prove nothing about the move.
  ASSERT_NEAR(VolumeOf(model.body), 100.0 * 50 * 20, 1e-6);
  QORListValQORUnicodeString messages;
  int position = QORIOrderedOperation::AfterTarget;
  EXPECT_EQ(OperationOf(model.body)
                ->Move({ProfileOf(model.pocket), model.pocket.Spec()}, model.fill.Spec(), messages, &position, 0),
            S_OK);
  EXPECT_EQ(Names(model.body.Spec()),
            (std::vector<std::string>{"Sketch.1", "Pad.1", "Sketch.3", "Pad.2", "Sketch.2", "Pocket.1"}));
  EXPECT_EQ(Texts(messages), std::vector<std::wstring>{L"GeometryModified"})
      << "a solid body re-plugs its shapes only through their plugs";
  model.part.Update();
  // The block holds 100000, and the pocket, now last in the chain, takes 3000 from it, which
  // leaves 97000. Were only the tree order changed and the shapes not re-plugged, the pad would
  // still fill the pocket.
  EXPECT_NEAR(VolumeOf(model.body), 100.0 * 50 * 20 - 20.0 * 30 * 5, 1e-6) << "the pocket now cuts the filled block";
}

TEST(OrderedOperation, RefusedMovesSayWhyAndMoveNothing) {
  ReorderParts::BossAndPocket model;
  Workbench::Part other;
  // A valid target in every respect except its part, so that case can only be refused for lying
  // outside the part of the moved pocket.
  const auto elsewhere = other.Pad(Workbench::Rectangle(10, 10), 5);
  const auto operation = OperationOf(model.body);
  const auto before = Names(model.body.Spec());
  int position = QORIOrderedOperation::AfterTarget;
  // An empty group or a null target is a bad argument and gives E_INVALIDARG, while a well-formed
  // request that cannot be carried out gives E_FAIL. The expected messages are the whole list, so
  // an empty one demands that no text is added.
  const struct {
    const char* what;
    List objects;
    QORBaseUnknown_var target;
    HRESULT expected;
    std::vector<std::wstring> messages;
  } cases[] = {
      {"nothing to move", {}, model.block.Spec(), E_INVALIDARG, {}},
      {"no target", {model.pocket.Spec()}, {}, E_INVALIDARG, {}},
      {"a target in another part", {model.pocket.Spec()}, elsewhere.Spec(), E_FAIL, {}},
      {"a linked group that does not follow itself",
       {model.pocket.Spec(), model.boss.Spec()},
       model.block.Spec(),
       E_FAIL,
       {L"The selected features are not consecutive."}},
  };
  for (const auto& refused : cases) {
    // A new list in each round, since texts from an earlier case would otherwise be counted in the
    // exact comparison below.
    QORListValQORUnicodeString messages;
    EXPECT_EQ(operation->Move(refused.objects, refused.target, messages, &position, 0), refused.expected)
        << refused.what;
    EXPECT_EQ(Texts(messages), refused.messages) << refused.what;
    // The order was read once before all the cases, so a refused move that shifted a member would
    // show in its own round.
    EXPECT_EQ(Names(model.body.Spec()), before) << refused.what;
  }
}

namespace {

/// Two ordered sets of points in the main body, and an empty one after them.
struct PointSets {
  // Each point lands in the set created last before it, so the order of these declarations decides
  // the content: Point.1 and Point.2 in from, Point.3 in full, nothing in empty. Reordering the
  // members would change what the tests expect.
  Workbench::Part part;
  Workbench::Feature from = ReorderParts::OrderedSet(part);
  Workbench::Feature first = part.Point({0, 0, 0});
  Workbench::Feature second = part.Point({0, 0, 10});
  Workbench::Feature full = ReorderParts::OrderedSet(part);
  Workbench::Feature member = part.Point({0, 0, 20});
  Workbench::Feature empty = ReorderParts::OrderedSet(part);
  PointSets() { part.Update(); }
};

}  // namespace

// The three moves build on each other. The first leaves Point.1 alone in from, the second puts it
// ahead of Point.3 in full, and the third takes both to the head of the set that already holds
// Point.2. A change to one step changes the expected lists of those after it.
TEST(OrderedOperation, AGroupGoesToTheHeadOrTheTailOfAContainerInItsOwnOrder) {
  PointSets model;
  const auto operation = OperationOf(model.from);
  QORListValQORUnicodeString messages;
  int tail = QORIOrderedOperation::TailOfContainer;
  EXPECT_EQ(operation->Move({model.second.Spec()}, model.empty.Spec(), messages, &tail, 0), S_OK);
  EXPECT_EQ(Names(model.empty.Spec()), std::vector<std::string>{"Point.2"}) << "an empty container takes the member in";
  EXPECT_EQ(Names(model.from.Spec()), std::vector<std::string>{"Point.1"});

  int head = QORIOrderedOperation::HeadOfContainer;
  EXPECT_EQ(operation->Move({model.first.Spec()}, model.full.Spec(), messages, &head, 0), S_OK);
  EXPECT_EQ(Names(model.full.Spec()), (std::vector<std::string>{"Point.1", "Point.3"}));

  // The operation is now asked of full, the set that holds both points after the previous move,
  // and no longer of from.
  EXPECT_EQ(
      OperationOf(model.full)->Move({model.first.Spec(), model.member.Spec()}, model.empty.Spec(), messages, &head, 0),
      S_OK);
  EXPECT_EQ(Names(model.empty.Spec()), (std::vector<std::string>{"Point.1", "Point.3", "Point.2"}));
  EXPECT_TRUE(Names(model.full.Spec()).empty());
  EXPECT_NO_THROW(model.part.Update());
}

TEST(OrderedOperation, TheTargetsOfALinkedGroupLieBetweenWhatItRestsOnAndTheEndOfItsSet) {
  Translations model;
  List targets;
  EXPECT_EQ(OperationOf(model.set)->GetAuthorizedTargets({model.aside.Spec()}, targets), S_OK);
  // List equality also checks the order: targets come in tree order with the set itself at the
  // end. The current predecessor of the moved feature is among them, the moved feature is not.
  EXPECT_EQ(targets, (List{model.surface.Spec(), model.up.Spec(), model.further.Spec(), model.set.Spec()}))
      << ::testing::PrintToString(NamesOf(targets))
      << ": the surface its chain of translations rests on comes first, the sketch before it is no target";
}

TEST(OrderedOperation, ABodyUnderThePartMayGoOnlyIntoTheEmptyToolsOfThePartThatTakeIt) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  QORISpecObject_var set;
  ASSERT_EQ(ReorderParts::Factory(part)->CreateOrderedGeometricalSet(L"", part.PartFeature(), set, 0), S_OK);
  // The part now offers three containers: the main body with its pad, the empty ordered set and
  // this new body, which is also the object to be moved. Only the set remains as a target.
  const auto body = part.NewBody();
  part.Update();
  List targets;
  EXPECT_EQ(OperationOf(body)->GetAuthorizedTargets({body.Spec()}, targets), S_OK);
  EXPECT_EQ(targets, List{set}) << "the main body holds the pad, and no body goes into itself";
}

TEST(OrderedOperation, AnOrderedSetIsNeverTheTargetOfItselfNorOfWhatItHolds) {
  PointSets model;
  List targets;
  EXPECT_EQ(OperationOf(model.from)->GetAuthorizedTargets({model.full.Spec()}, targets), S_OK);
  // Locate gives a position counted from 1, or 0 when the object is absent, so its result can be
  // used directly as a truth value.
  EXPECT_FALSE(targets.Locate(model.member.Spec()));
  EXPECT_FALSE(targets.Locate(model.full.Spec()));
  EXPECT_TRUE(targets.Locate(model.first.Spec())) << "a group free of its body may go after any feature";
}

TEST(OrderedOperation, InsertedFeaturesGoAfterTheTargetAndThePartUpdatesWithThem) {
  PointSets model;
  const auto operation = OperationOf(model.from);
  QORListValQORUnicodeString messages;
  // The flag works in reverse: 0 re-plugs the inputs and 1 leaves them alone, as the two volumes
  // in the pad insertion test show.
  int replug = 0;
  int position = QORIOrderedOperation::AfterTarget;
  EXPECT_EQ(operation->Insert({model.member.Spec()}, model.first.Spec(), messages, 0, &replug, 1, &position, 0), S_OK)
      << ::testing::PrintToString(Texts(messages));
  EXPECT_EQ(Names(model.from.Spec()), (std::vector<std::string>{"Point.1", "Point.3", "Point.2"}));
  EXPECT_TRUE(Names(model.full.Spec()).empty());
  // An empty group is an argument error for Insert just as it is for Move.
  EXPECT_EQ(operation->Insert({}, model.first.Spec(), messages, 0, &replug, 1, &position, 0), E_INVALIDARG);
  EXPECT_NO_THROW(model.part.Update());
}

TEST(OrderedOperation, AnInsertedFeatureShownThroughAnotherOneIsLeftWhereItIs) {
  PointSets model;
  // The set made last is where new features would go. Without this call the pad would not be built
  // in the main body.
  model.part.WorkIn(model.part.MainBody());
  const auto pad = model.part.Pad(Workbench::Rectangle(100, 50), 20);
  model.part.Update();
  model.part.Fillet({pad.EdgeAt({100, 0, 10})}, 2);
  model.part.Update();
  // The fillet's edge is shown through the fillet.
  const QORISpecObject_var edge = model.part.Find("Reference.1").Spec();
  ASSERT_TRUE(edge);
  // The father is kept from before the insertion, so that the check at the end can tell that the
  // edge did not change place.
  const QORISpecObject_var holder = edge->GetFather();
  QORListValQORUnicodeString messages;
  int noReplug = 1;
  int position = QORIOrderedOperation::AfterTarget;
  // An object that is left in place does not make the call fail: the result is S_OK and the point
  // named after it in the same group still moves.
  EXPECT_EQ(OperationOf(model.from)
                ->Insert({edge, model.member.Spec()}, model.second.Spec(), messages, 0, &noReplug, 1, &position, 0),
            S_OK);
  EXPECT_EQ(Names(model.from.Spec()), (std::vector<std::string>{"Point.1", "Point.2", "Point.3"}));
  EXPECT_EQ(edge->GetFather(), holder);
  EXPECT_NO_THROW(model.part.Update());
}

TEST(OrderedOperation, AnInsertedPadIsPluggedAfterTheShapeItFollowsUnlessTheReplugIsLeftOut) {
  const struct {
    int replug;
    // The block has 100 x 50 x 20 = 100000 and the pad 10 x 10 x 5 = 500. Re-plugged, the last
    // shape holds 100500; without the re-plug it holds the pad's 500 alone. The pad lies at x =
    // 200 to 210, clear of the block, so no overlap lowers the sum.
    double volume;
  } cases[] = {{0, 100.0 * 50 * 20 + 10.0 * 10 * 5}, {1, 10.0 * 10 * 5}};
  for (const auto& expected : cases) {
    // Each mode needs a part of its own, because the insertion empties the second body and changes
    // the first.
    Workbench::Part part;
    const auto body = ReorderParts::SolidBody(part);
    const auto block = part.Pad(Workbench::Rectangle(100, 50), 20);
    const auto other = ReorderParts::SolidBody(part);
    const auto extra = part.Pad(Workbench::Rectangle(200, 0, 210, 10), 5);
    part.Update();
    ASSERT_NEAR(VolumeOf(body), 100.0 * 50 * 20, 1e-6);

    QORListValQORUnicodeString messages;
    int replug = expected.replug;
    int position = QORIOrderedOperation::AfterTarget;
    EXPECT_EQ(OperationOf(body)->Insert({ProfileOf(extra), extra.Spec()}, block.Spec(), messages, 0, &replug, 1,
                                        &position, 0),
              S_OK)
        << ::testing::PrintToString(Texts(messages));
    EXPECT_EQ(Names(body.Spec()), (std::vector<std::string>{"Sketch.1", "Pad.1", "Sketch.2", "Pad.2"}));
    EXPECT_TRUE(Names(other.Spec()).empty());
    part.Update();
    EXPECT_NEAR(VolumeOf(body), expected.volume, 1e-6)
        << "re-plug mode " << expected.replug << ": plugged after the block, the pad adds to it";
  }
}

TEST(OrderedOperation, AModificationThatCannotBePlacedLeavesTheInputsOfWhatFollowsIt) {
  ReorderParts::PocketAndCopy model;
  const Workbench::Feature body(model.part.MainBody());
  const auto before = Names(body.Spec());
  // Order, input, last shape feature and volume are all compared with the state before the refused
  // move. A move that unplugged the pocket first and only then found the place impossible would
  // leave the names right but the shapes wrong.
  const double volume = model.part.Volume();
  QORListValQORUnicodeString messages;
  int position = QORIOrderedOperation::AfterTarget;
  EXPECT_EQ(OperationOf(body)->Move({model.pocket.Spec()}, model.point.Spec(), messages, &position, 0), E_FAIL)
      << "a geometrical set holds no pocket";
  EXPECT_EQ(Names(body.Spec()), before);
  EXPECT_EQ(InputOf(model.copy), model.pocket.Spec()) << "nothing is re-plugged for a move that did not happen";
  EXPECT_EQ(As<QORIMechanicalTool>(body.Spec())->GetLastShapeFeature(), model.pocket.Spec());
  EXPECT_NO_THROW(model.part.Update()) << "the pocket stays in its body's chain";
  EXPECT_NEAR(model.part.Volume(), volume, 1e-6) << "and still cuts the block";
}

// One point belongs to an ordered set and the other to an unordered one, so no single ordered root
// covers the group. The operation must still move both, behind the target that heads the expected
// list, and leave the loose set empty.
TEST(OrderedOperation, AFreeGroupOfWhichOnlyPartHasAnOrderedRootMovesWhole) {
  ReorderParts::ScatteredPoints model;
  QORListValQORUnicodeString messages;
  int position = QORIOrderedOperation::AfterTarget;
  EXPECT_EQ(As<QORIOrderedOperation>(model.ordered)
                ->Move({model.member.Spec(), model.unordered.Spec()}, model.target.Spec(), messages, &position, 0),
            S_OK);
  EXPECT_EQ(Names(model.ordered), (std::vector<std::string>{"Point.3", "Point.2", "Point.1"}))
      << "the point of the unordered set moves with the other";
  EXPECT_TRUE(Names(model.loose.Spec()).empty());
}
