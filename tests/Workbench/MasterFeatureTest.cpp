// The master and the visible feature of what a part holds: the solid a shape gives out, the shapes and the
// sketch, a body that a boolean consumes, a reference held inside a hole and a datum plane.

#include <gtest/gtest.h>

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Sketch.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace {

using Workbench::Feature;
using Workbench::Part;
using Workbench::Rectangle;

QORISpecObject_var Master(const QORISpecObject_var& feature, int type) {
  return QORZvlGNServices::GetMasterFeature(feature, type);
}
QORISpecObject_var Visible(const QORISpecObject_var& feature, int type) {
  return QORZvlGNServices::GetVisibleFeature(feature, type);
}
// Reads the object the shape holds under kSolid; the result can be null, so a caller that goes on
// to use it asserts on it first.
QORISpecObject_var SolidOf(const Feature& shape) {
  return Workbench::WbFeatureServices::GetObject(shape.Spec(), Workbench::kSolid);
}

/// A block with a pocket and a hole in its main body, a plane, and a second body joined to the first.
class Masters : public ::testing::Test {
 protected:
  // The order matters here: a face can be picked only on a feature that has a result, so the pad
  // is updated before the pocket's sketch is placed on it, and the pocket before the hole is.
  void SetUp() override {
    sketch = part.NewSketch(Rectangle(100, 50));
    pad = part.Pad(sketch, 20);
    part.Update();
    // The pocket covers x 10..30, y 10..30 of the top, so both (50, 25, 20) and the hole's (70,
    // 25, 20) lie on top face that it leaves standing.
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Rectangle(10, 10, 30, 30)), 5);
    part.Update();
    // The last shape is the pocket at this point, so the hole's face is picked on the pocket's
    // result and not on the pad's. The hole is 6 across and 8 deep, which ends inside the 20 high
    // block.
    hole = part.Hole(part.LastShape().FaceAt({70, 25, 20}), 70, 25, 6, 8);
    plane = part.Plane({0, 0, 50}, {0, 0, 1});
    // The new body becomes the one that features are added to, so the next pad goes into it.
    // Without the switch back to the main body below, the boolean would not be added to the body
    // it is meant to join the tool to.
    tool = part.NewBody();
    // Spans x 50..150 against the block's 0..100, so the two bodies overlap over x 50..100 when
    // they are joined.
    toolPad = part.Pad(Rectangle(50, 0, 150, 50), 10);
    part.WorkIn(part.MainBody());
    boolean = part.Boolean(tool, Part::Operation::Union);
    part.Update();
  }

  Part part;
  Workbench::Sketch sketch;
  Feature pad, pocket, hole, plane, tool, toolPad, boolean;
};

}  // namespace

TEST_F(Masters, TheSolidOfAShapeHasTheShapeForMasterAndIsSeenAsIt) {
  // The list covers a shape of the consumed body and the boolean that consumes it, so the rule is
  // checked on both sides of the union.
  for (const Feature* shape : {&pad, &pocket, &hole, &toolPad, &boolean}) {
    const QORISpecObject_var solid = SolidOf(*shape);
    ASSERT_TRUE(solid) << shape->Name();
    for (int type : {MfProceduralMaster, MfVisibleMaster}) {
      EXPECT_EQ(Master(solid, type), shape->Spec()) << shape->Name() << " type " << type;
      EXPECT_EQ(Visible(solid, type), shape->Spec()) << shape->Name() << " type " << type;
    }
    // Here the shape itself is asked about instead of its solid: it is its own master for either
    // type.
    for (int type : {MfProceduralMaster, MfVisibleMaster})
      EXPECT_EQ(Master(shape->Spec(), type), shape->Spec()) << "a shape absorbs its own result: " << shape->Name();
    EXPECT_EQ(Visible(shape->Spec(), MfProceduralMaster), shape->Spec()) << shape->Name();
  }
}

TEST_F(Masters, AShapeMastersItsResultOnlyWhileItGivesOneOut) {
  EXPECT_EQ(QORMfProceduralServices::GetMechanicalTool(pad.Spec()), part.MainBody()) << "the body of its master";
  // The two arguments need not be of one kind: a shape is compared with another shape's solid. Pad
  // and pocket share the main body, which gives 1; the tool's pad sits in the second body, which
  // gives 0.
  EXPECT_EQ(QORMfProceduralServices::IsSameTools(pad.Spec(), SolidOf(pocket)), 1);
  EXPECT_EQ(QORMfProceduralServices::IsSameTools(pad.Spec(), toolPad.Spec()), 0);

  const auto access = Workbench::WbFeatureServices::Access(pocket.Spec());
  // Clearing the outgoing result is enough to take the master away: the pocket was its own
  // procedural master while it had one. No update runs in between, so the answer comes from the
  // feature as it stands.
  ASSERT_EQ(access->UnsetAttributeValue(QORKeySetKivo::GetKeyMechanicalShapeFeatureResultOUT(access)), S_OK);
  EXPECT_FALSE(Master(pocket.Spec(), MfProceduralMaster)) << "no result to absorb";
}

TEST_F(Masters, GeometricalElementsShownOnTheirOwnAreTheirOwnMasters) {
  // The cast gives both entries the type Feature*, without which the braced list would have no
  // single element type to loop over.
  for (const Feature* element : {static_cast<Feature*>(&sketch), &plane}) {
    for (int type : {MfProceduralMaster, MfVisibleMaster}) {
      EXPECT_EQ(Master(element->Spec(), type), element->Spec()) << element->Name() << " type " << type;
      EXPECT_EQ(Visible(element->Spec(), type), element->Spec()) << element->Name() << " type " << type;
    }
  }
}

TEST_F(Masters, AReferenceHeldInsideAFeatureIsSeenAsThatFeature) {
  // The support is the reference to the drilled face, which the hole holds as its own attribute.
  const QORISpecObject_var support = Workbench::WbFeatureServices::GetObject(hole.Spec(), Workbench::kSupport);
  ASSERT_TRUE(support);
  EXPECT_FALSE(Master(support, MfProceduralMaster)) << "a reference gives no result to absorb";
  EXPECT_EQ(Master(support, MfVisibleMaster), hole.Spec());
  // The two queries differ on the same input: the procedural type finds no master for the support,
  // yet its visible feature is still the hole.
  EXPECT_EQ(Visible(support, MfProceduralMaster), hole.Spec());
  EXPECT_EQ(Visible(support, MfVisibleMaster), hole.Spec());

  // Taken directly on the part, this reference has no feature holding it, so it is its own visible
  // master, where the hole's support led to the hole.
  const auto reference = part.Reference(pad.FaceAt({50, 0, 10}));
  EXPECT_EQ(Master(reference.Spec(), MfVisibleMaster), reference.Spec()) << "a reference of the part is shown";
}

TEST_F(Masters, ABodyThatABooleanConsumesIsShownAndHasNoMaster) {
  // Being the boolean's operand does not make the boolean its master: the procedural type gives
  // null and the visible type gives the body itself.
  EXPECT_FALSE(Master(tool.Spec(), MfProceduralMaster));
  EXPECT_EQ(Master(tool.Spec(), MfVisibleMaster), tool.Spec());
  EXPECT_EQ(Visible(tool.Spec(), MfVisibleMaster), tool.Spec());
}

TEST(MasterFeature, NothingIsTheMasterOfWhatIsNoFeatureOrOfAnUnknownType) {
  Part part;
  const Feature pad = part.Pad(Rectangle(10, 10), 5);
  // A null handle and, below, a document that is no feature are both answered with null, not with
  // an exception.
  EXPECT_FALSE(QORZvlGNServices::GetMasterFeature(QORBaseUnknown_var(), MfProceduralMaster));
  EXPECT_FALSE(QORZvlGNServices::GetVisibleFeature(QORBaseUnknown_var(), MfVisibleMaster));
  EXPECT_FALSE(QORZvlGNServices::GetMasterFeature(part.Document(), MfVisibleMaster));
  // 7 and -1 are neither of the two master types used above; an unknown type gives null and does
  // not fall back to one of them.
  EXPECT_FALSE(Master(SolidOf(pad), 7));
  EXPECT_FALSE(Visible(SolidOf(pad), -1));
}
