// Moving a shape feature after another: the body's list and chain follow, the part's shape is the same when
// the two do not meet, and references to their faces hold.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Workbench/Builder/Part.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;
using Workbench::Part;
using Workbench::Rectangle;

namespace {
// Returns the names in child order, so comparing two calls shows both a changed order and a child
// gained or lost.
std::vector<std::string> ChildNames(const QORISpecObject_var& father) {
  std::vector<std::string> names;
  const auto children = As<QORIDescendants>(father);
  // Child positions count from 1, so the last one equals the number of children.
  for (int position = 1; position <= children->GetNumberOfChildren(); ++position)
    names.push_back(children->GetChildAtPosition(position)->GetName().ConvertToChar());
  return names;
}
}  // namespace

TEST(Reorder, AFeatureMovedAfterAnotherChangesTheChainButNotAShapeTheyDoNotShare) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  const Workbench::Element top = pad.FaceAt({5, 25, 20});
  // The pocket covers x 10 to 30 and the boss x 60 to 80, so neither cuts into the other and the
  // volume comes out the same in either order.
  auto pocket = part.Pocket(part.NewSketch(top, Rectangle(10, 10, 30, 40)), 5);
  auto boss = part.Pad(part.NewSketch(top, Workbench::Circle(70, 25, 10)), 10);
  part.Update();
  const double volume = part.Volume();
  // One reference on each shape, made before the move: the pocket's floor at 20 - 5 = 15, the
  // boss's top at 20 + 10 = 30, and the block's top at x = 5, outside both footprints.
  auto floor = part.Reference(pocket.FaceAt({20, 25, 15}));
  auto bossTop = part.Reference(boss.FaceAt({70, 25, 30}));
  auto topFace = part.Reference(pad.FaceAt({5, 25, 20}));

  part.Reorder(pocket, boss);
  part.Update();
  const auto children = As<QORIDescendants>(part.MainBody());
  EXPECT_TRUE(children->GetPosition(pocket.Spec()) > children->GetPosition(boss.Spec()));
  // The chain must follow the list: the pocket, now behind the boss, is the feature that gives the
  // body's final shape.
  EXPECT_EQ(part.LastShape().Name(), pocket.Name());
  EXPECT_NEAR(part.Volume(), volume, 1e-6);
  EXPECT_THAT(floor, IsFaceThrough({20, 25, 15}));
  EXPECT_THAT(bossTop, IsFaceThrough({70, 25, 30}));
  EXPECT_THAT(topFace, IsFaceThrough({5, 25, 20}));

  // A body wrapped as a feature is no valid target, and the move is refused with an exception.
  EXPECT_THROW(part.Reorder(pocket, Workbench::Feature(part.MainBody())), std::invalid_argument);
}

TEST(Reorder, AFeatureMovedAfterAFilletLeavesNoCycleThroughTheFilletsEdge) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  auto boss = part.Pad(part.NewSketch(pad.FaceAt({5, 25, 20}), Workbench::Circle(50, 25, 8)), 10);
  // This is the block's upright corner edge. A round of 5 there stays clear of the boss, which
  // ends at x = 58, so swapping the two leaves the volume alone.
  auto fillet = part.Fillet({pad.EdgeAt({100, 0, 10})}, 5);
  part.Update();
  const double volume = part.Volume();

  // The order goes from block, boss, fillet to block, fillet, boss. If the fillet still looked for
  // its edge in the boss's result, each of the two would need the other built first.
  part.Reorder(boss, fillet);
  EXPECT_NO_THROW(part.Update()) << "the fillet's edge rests on the block now, not on the boss after it";
  EXPECT_EQ(part.LastShape().Name(), boss.Name());
  EXPECT_NEAR(part.Volume(), volume, 1e-6);
  EXPECT_FALSE(fillet.Error());
}

TEST(Reorder, AMoveBeforeWhatTheFeatureIsBuiltOnIsRefusedByTheOrderingRulesAndChangesNothing) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  auto boss = part.Pad(part.NewSketch(pad.FaceAt({5, 25, 20}), Rectangle(10, 10, 60, 40)), 10);
  part.Update();
  // The pocket's sketch lies on the boss's top face: above the boss, the pocket would come before it.
  auto pocket = part.Pocket(part.NewSketch(boss.FaceAt({30, 25, 30}), Rectangle(20, 20, 30, 30)), 5);
  part.Update();
  const double volume = part.Volume();
  // Taken once before both attempts, so each refusal is compared with the untouched order.
  const std::vector<std::string> order = ChildNames(part.MainBody());

  // Up, the pocket would come before the boss its sketch lies on; down, the block would come after the boss
  // whose sketch lies on the block.
  const struct {
    // `broken` is the part of the refusal's message that names the two features whose order the
    // move would violate.
    Workbench::Feature moved, after;
    std::string broken;
  } moves[] = {{pocket, pad, pocket.Name() + " lies before " + boss.Name()},
               {pad, pocket, boss.Name() + " lies before " + pad.Name()}};
  // Both moves are tried on the same part, so the second also relies on the first having left
  // nothing behind.
  for (const auto& move : moves) {
    SCOPED_TRACE(move.moved.Name() + " after " + move.after.Name());
    // Stays empty when Reorder does not throw. The search below then finds nothing, so a move
    // wrongly accepted fails the test too.
    std::string refusal;
    try {
      part.Reorder(move.moved, move.after);
    } catch (const std::invalid_argument& refused) {
      refusal = refused.what();
    }
    EXPECT_NE(refusal.find(move.broken), std::string::npos) << "refusal: " << refusal;
    EXPECT_EQ(ChildNames(part.MainBody()), order);
    EXPECT_EQ(part.LastShape().Name(), pocket.Name());
    // The list alone could look right while the links between features were half changed; building
    // again and measuring the volume covers those.
    EXPECT_NO_THROW(part.Update());
    EXPECT_NEAR(part.Volume(), volume, 1e-6);
    EXPECT_FALSE(pocket.Error());
  }
}

TEST(Reorder, AFeatureMovedForwardIntoTheMiddleOfItsBodyStandsRightAfterItsTarget) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  const Workbench::Element top = pad.FaceAt({5, 25, 20});
  auto pocket = part.Pocket(part.NewSketch(top, Rectangle(10, 10, 30, 40)), 5);
  auto boss = part.Pad(part.NewSketch(top, Workbench::Circle(70, 25, 10)), 10);
  // A third feature behind the target makes "right after the boss" differ from "at the end". It
  // covers x 40 to 50, clear of the other two, so the volume again does not depend on the order.
  auto last = part.Pocket(part.NewSketch(top, Rectangle(40, 10, 50, 20)), 5);
  part.Update();
  const double volume = part.Volume();

  part.Reorder(pocket, boss);
  part.Update();
  const auto children = As<QORIDescendants>(part.MainBody());
  // Exactly one further on: nothing, not even a sketch, may stand between the boss and the moved
  // pocket.
  EXPECT_EQ(children->GetPosition(pocket.Spec()), children->GetPosition(boss.Spec()) + 1);
  EXPECT_TRUE(children->GetPosition(last.Spec()) > children->GetPosition(pocket.Spec()));
  EXPECT_EQ(part.LastShape().Name(), last.Name());
  EXPECT_NEAR(part.Volume(), volume, 1e-6);
}

TEST(Reorder, AChildOfABodyOrOfASetMovesToTheVeryPositionAsked) {
  Part part;
  for (const bool set : {false, true}) {
    const auto father = set ? part.NewGeometricalSet() : part.NewBody();
    // The points created below go into this father, so they become the children that are moved.
    part.WorkIn(father);
    std::vector<Workbench::Feature> points;
    for (int point = 0; point < 4; ++point) points.push_back(part.Point({10.0 * point, 0, 0}));
    const auto children = As<QORIDescendants>(father.Spec());
    // Gives the points' indexes in child order, comparing objects rather than names. A child that
    // is none of the four points is left out.
    const auto order = [&] {
      std::vector<std::string> names;
      for (int position = 1; position <= children->GetNumberOfChildren(); ++position)
        for (int point = 0; point < 4; ++point)
          if (children->GetChildAtPosition(position) == points[point].Spec()) names.push_back(std::to_string(point));
      return names;
    };
    ASSERT_EQ(order(), (std::vector<std::string>{"0", "1", "2", "3"}));
    // The moves build on one another, so each expected order starts from the one above it. The
    // position is the one held after the move: point 0 sent to 3 gives 1, 2, 0, 3. Past the end,
    // 99 means last, and 0 means first.
    const struct {
      int point, position;
      std::vector<std::string> order;
    } moves[] = {{0, 3, {"1", "2", "0", "3"}},  // forward
                 {3, 1, {"3", "1", "2", "0"}},  // backward
                 {1, 99, {"3", "2", "0", "1"}},
                 {1, 0, {"1", "3", "2", "0"}}};
    for (const auto& move : moves) {
      // Positions out of range must succeed as well; they are brought to the nearest end, not
      // refused.
      ASSERT_EQ(children->SetPosition(points[move.point].Spec(), move.position), S_OK);
      EXPECT_EQ(order(), move.order) << (set ? "set, " : "body, ") << move.point << " to " << move.position;
    }
  }
}
