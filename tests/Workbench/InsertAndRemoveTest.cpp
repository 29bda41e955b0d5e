// Features inserted into a body and removed from it through the library's insertion and remove operations:
// where they land, and the solid the body gives afterwards.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/Services/QORZviServicesAccess.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

using Workbench::Part;
using Workbench::Rectangle;
using Workbench::WbFeatureServices;

namespace {

// The sketches lie clear of each other, so volumes simply add up: block 100000, pocket 500 (a
// square from 10 to 20 on both axes, 5 deep), boss about 3141.59.
constexpr double kBlock = 100.0 * 50.0 * 20.0;
constexpr double kPocket = 10.0 * 10.0 * 5.0;
const double kBoss = std::numbers::pi * 10.0 * 10.0 * 10.0;

/// A block with a round boss on its top, in the main body.
struct BlockWithBoss {
  // The part is declared first because the initializers of pad and body use it, and members are
  // built in the order of declaration.
  Part part;
  Workbench::Feature pad = part.Pad(Rectangle(100, 50), 20);
  Workbench::Feature boss;
  QORIDescendants_var body = As<QORIDescendants>(part.MainBody());
  BlockWithBoss() {
    part.Update();
    // The boss is built after an update because its sketch picks a face of the computed block. The
    // pick at x = 5 stays clear of the circle, which spans x 60 to 80, and of the pocket the tests
    // cut at x 10 to 20, so the same point finds the top face in later picks too.
    boss = part.Pad(part.NewSketch(pad.FaceAt({5, 25, 20}), Workbench::Circle(70, 25, 10)), 10);
    part.Update();
  }
};

}  // namespace

TEST(Insertion, APocketInsertedBeforeTheBossIsValidatedAndCutsTheBlockUnderIt) {
  BlockWithBoss block;
  block.part.Update();
  const double before = block.part.Volume();
  // New features now land right after the pad instead of at the end, so the sketch and the pocket
  // come between the pad and the boss.
  block.part.InsertAfter(block.pad);
  const auto pocket =
      block.part.Pocket(block.part.NewSketch(block.pad.FaceAt({5, 25, 20}), Rectangle(10, 10, 20, 20)), 5);

  EXPECT_EQ(QORKivaServices::ValidateInsertInShapeBody(pocket.Spec(), QORBaseUnknown_var(), nullptr), S_OK);
  EXPECT_GT(block.body->GetPosition(pocket.Spec()), block.body->GetPosition(block.pad.Spec()));
  EXPECT_LT(block.body->GetPosition(pocket.Spec()), block.body->GetPosition(block.boss.Spec()));
  block.part.Update();
  EXPECT_EQ(block.part.LastShape().Name(), block.boss.Name());
  EXPECT_NEAR(block.part.Volume(), before - kPocket, 1e-6) << "the pocket cuts the block and the boss stays";

  // The face the boss is sketched on now rests on the pocket's result: its reference is re-pointed, not cut.
  const auto sketch = WbFeatureServices::GetObject(block.boss.Spec(), Workbench::kProfile);
  const auto face = As<QORIMfBRep>(WbFeatureServices::GetObject(sketch, Workbench::kSupport));
  ASSERT_TRUE(face);
  EXPECT_TRUE(face->GetSupport() == As<QORIShapeFeatureBody>(pocket.Spec())->GetResultOUT());
}

TEST(Insertion, AShapeTakenOutIsPutBackAfterItsSketchThroughTheInsertionOperation) {
  BlockWithBoss block;
  block.part.InsertAfter(block.pad);
  auto sketch = block.part.NewSketch(block.pad.FaceAt({5, 25, 20}), Rectangle(10, 10, 20, 20));
  const auto pocket = block.part.Pocket(sketch, 5);
  block.part.Update();
  const double volume = block.part.Volume();
  // Taking the pocket out of the body's children is one step and unsetting its input plugs
  // another. With both done, the volume checked at the end can come back only if the insertion
  // connects the pocket again.
  ASSERT_EQ(block.body->RemoveChild(pocket.Spec()), S_OK);
  QORListValQORISpecAttribute_var in;
  As<QORIShapeInOutPlugs>(pocket.Spec())->GetInPlugs(in);
  for (const auto& plug : in) plug->Unset();

  QORIZviInsertionOperation_var operation;
  ASSERT_EQ(QORZviServicesAccess::CreateZviInsertionOperation(operation), S_OK);
  operation->Begin();
  ASSERT_EQ(operation->SetObjectToInsert(pocket.Spec()), S_OK);
  // The destination is the sketch and not the pad, so that the pocket lands behind the profile it
  // is cut from.
  ASSERT_EQ(operation->SetDestination(QORZviDestination(sketch.Spec(), QORZviAfter)), S_OK);
  EXPECT_EQ(operation->Insert(0), S_OK);
  EXPECT_EQ(operation->End(), S_OK);

  EXPECT_EQ(block.body->GetPosition(pocket.Spec()), block.body->GetPosition(sketch.Spec()) + 1);
  block.part.Update();
  EXPECT_NEAR(block.part.Volume(), volume, 1e-6);
  EXPECT_NEAR(block.part.Volume(), kBlock - kPocket + kBoss, 1e-6);
}

TEST(Insertion, AModificationInsertedUpstreamTakesOverTheUsersOfWhatItModifies) {
  Part part;
  part.NewGeometricalSet();
  // The line extruded by 10 gives a strip in the plane y = 0, with x from 0 to 40 and z from 0 to
  // 10. The lift carries its middle (20, 0, 5) to (20, 0, 105).
  auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  auto lifted = part.Translate(surface, {0, 0, 100});
  part.Update();
  ASSERT_TRUE(lifted.FaceAt({20, 0, 105}));

  part.InsertAfter(surface);
  // Both translations are given the same surface, yet inserting this one upstream makes the lift
  // take its result, so the moves add up: (20, 0, 5) goes to (20, 50, 5) and then to (20, 50,
  // 105). A lift still fed by the original surface would keep a face at y = 0.
  auto shifted = part.Translate(surface, {0, 50, 0});
  EXPECT_EQ(QORKivaServices::ValidateInsertInShapeBody(shifted.Spec(), QORBaseUnknown_var(), nullptr), S_OK);
  part.Update();
  EXPECT_TRUE(shifted.FaceAt({20, 50, 5}));
  EXPECT_TRUE(lifted.FaceAt({20, 50, 105})) << "the lift now takes in the shifted surface";
  EXPECT_EQ(lifted.FacesThrough({20, 0, 105}), 0);
}

TEST(Removal, TheLastShapeRemovedLeavesTheBodyWithTheSolidBeforeIt) {
  BlockWithBoss block;
  const int children = block.body->GetNumberOfChildren();
  block.part.Remove(block.boss);
  EXPECT_EQ(block.body->GetNumberOfChildren(), children - 1);
  // The handle still gives its spec after the removal, and having no container shows that the boss
  // is detached.
  EXPECT_FALSE(block.boss.Spec()->GetFeatContainer());
  block.part.Update();
  EXPECT_EQ(block.part.LastShape().Name(), block.pad.Name());
  EXPECT_NEAR(block.part.Volume(), kBlock, 1e-6);
  EXPECT_THROW(block.part.Remove(Workbench::Feature()), std::invalid_argument);
}

TEST(Removal, AShapeRemovedFromTheMiddleHandsItsUsersToTheShapeBeforeIt) {
  BlockWithBoss block;
  block.part.InsertAfter(block.pad);
  const auto pocket =
      block.part.Pocket(block.part.NewSketch(block.pad.FaceAt({5, 25, 20}), Rectangle(10, 10, 20, 20)), 5);
  block.part.Update();
  // The pocket has to be in the solid first, at about 102641.59, or the volume of about 103141.59
  // after its removal would prove nothing.
  ASSERT_NEAR(block.part.Volume(), kBlock - kPocket + kBoss, 1e-6);

  block.part.Remove(pocket);
  EXPECT_FALSE(pocket.Spec()->GetFeatContainer());
  block.part.Update();
  EXPECT_EQ(block.part.LastShape().Name(), block.boss.Name());
  EXPECT_NEAR(block.part.Volume(), kBlock + kBoss, 1e-6) << "the boss takes in the block again";
}
