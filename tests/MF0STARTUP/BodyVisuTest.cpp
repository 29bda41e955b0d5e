// How bodies and geometrical elements are shown: a body that a boolean operation consumes is operated, a
// hidden body is not shown and stays hidden in its saved part, and the visualization services read both.

#include <gtest/gtest.h>

#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Host/Modeler/Visualization/QORIZvuShowManage.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/MF0STARTUP/QORZVServicesForVisu.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Builder/Sketch.h"
#include "tests/Support/QORTestFiles.h"

namespace {

// Queries the spec again on each call, so a check made after an update or a reopen never relies on
// an interface pointer kept from before.
QORIMechanicalVisu_var Visu(const Workbench::Feature& feature) { return As<QORIMechanicalVisu>(feature.Spec()); }

/// A part of solid bodies: the main body, and a tool body with a boss that a boolean of the main body
/// joins to it.
class OperatedBody : public ::testing::Test {
 protected:
  // The order matters: each pad goes into the body being worked in, so the plate is made before
  // the tool body exists and the boss right after it. Going back to the main body before the
  // boolean makes the main body the one that consumes the tool.
  void SetUp() override {
    plate = part.Pad(Workbench::Rectangle(100, 50), 10);
    tool = part.NewBody();
    boss = part.Pad(Workbench::Rectangle(10, 10, 20, 20), 40);
    part.WorkIn(main);
    boolean = part.Boolean(tool, Workbench::Part::Operation::Union);
    part.Update();
  }

  // Declared ahead of the part so that the level is set before the part is built and restored only
  // after the part is destroyed.
  QORScopedLevel solidBodies{"IRD_FULLHYBRIDBODY", 0};
  Workbench::Part part;
  // The main body is read from the part during construction, so it must stay declared after it;
  // the other handles are empty until SetUp fills them.
  Workbench::Feature main{part.MainBody()}, plate, tool, boss, boolean;
};

}  // namespace

TEST_F(OperatedBody, ABodyIsOperatedWhileABooleanOperationConsumesIt) {
  ASSERT_TRUE(Visu(tool));
  // The two answers run in opposite directions: an operated body has visualization status 0 but
  // gives 1 from IsAnOperatedTool.
  EXPECT_EQ(Visu(tool)->GetVisuStatus(), 0);
  EXPECT_EQ(Visu(main)->GetVisuStatus(), 1);
  ASSERT_TRUE(Visu(boss)) << "a shape feature answers too";
  EXPECT_EQ(Visu(boss)->GetVisuStatus(), 1);
  EXPECT_EQ(QORZVServicesForVisu::IsAnOperatedTool(tool.Spec()), 1);
  EXPECT_EQ(QORZVServicesForVisu::IsAnOperatedTool(main.Spec()), 0);

  part.Remove(boolean);
  part.Update();
  EXPECT_EQ(Visu(tool)->GetVisuStatus(), 1) << "nothing consumes it any more";
  EXPECT_EQ(QORZVServicesForVisu::IsAnOperatedTool(tool.Spec()), 0);
}

TEST_F(OperatedBody, TheServicesFindTheOperationThatConsumesABodyAndKeepOnlyItHidden) {
  EXPECT_EQ(QORZVServicesForVisu::GetBooleanOperation(tool.Spec()), boolean.Spec());
  EXPECT_EQ(QORZVServicesForVisu::GetBooleanOperationWithReferencedBody(tool.Spec()), boolean.Spec());
  EXPECT_FALSE(QORZVServicesForVisu::GetBooleanOperation(main.Spec()));
  EXPECT_FALSE(QORZVServicesForVisu::GetBooleanOperationWithReferencedBody(main.Spec()));
  EXPECT_FALSE(QORZVServicesForVisu::GetBooleanOperationWithReferencedBody({}));
  const auto set = part.NewGeometricalSet();
  EXPECT_EQ(QORZVServicesForVisu::IsAnOperatedTool(set.Spec()), 0) << "not a solid set";
  EXPECT_FALSE(QORZVServicesForVisu::GetBooleanOperationWithReferencedBody(set.Spec()));

  // A 0 here does not by itself mean a boolean operation, since an empty spec gives 0 as well; the
  // boss, an ordinary shape feature, gives 1.
  EXPECT_EQ(QORZVServicesForVisu::VisualizeDeactivatedBooleanOperation(boolean.Spec()), 0);
  EXPECT_EQ(QORZVServicesForVisu::VisualizeDeactivatedBooleanOperation(boss.Spec()), 1);
  EXPECT_EQ(QORZVServicesForVisu::VisualizeDeactivatedBooleanOperation({}), 0);
}

TEST_F(OperatedBody, AHiddenBodyIsNotShownAndStaysHiddenInItsSavedPart) {
  EXPECT_EQ(Visu(tool)->GetShowStatus(), 0) << "a body is shown until it is hidden";
  // Argument and status have opposite senses: VisuOnOff(0) hides and GetShowStatus then gives 1,
  // while VisuOnOff(1) shows and the status returns to 0.
  ASSERT_EQ(Visu(tool)->VisuOnOff(0), S_OK);
  EXPECT_EQ(Visu(tool)->GetShowStatus(), 1);
  EXPECT_EQ(Visu(tool)->GetVisuStatus(), 0) << "hiding it leaves it operated";
  EXPECT_EQ(Visu(main)->GetShowStatus(), 0);
  QORVisPropertiesValues values;
  ASSERT_EQ(As<QORIVisProperties>(tool.Spec())->GetPropertiesAtt(values, QORVPShow, QORVPGlobalType), S_OK);
  // Starts at the opposite of the expected value, so the check passes only if GetShow really
  // writes the hidden state.
  QORShowAttribut show = QORShowAttr;
  values.GetShow(show);
  EXPECT_EQ(show, QORNoShowAttr) << "kept as the body's show property";

  // The name is what finds the body again after the reopen, so it has to be set before the part is
  // saved.
  ASSERT_EQ(tool.Spec()->SetName(L"Tool.1"), S_OK);
  part.Reopen((QORTestSupport::TempDir("BodyVisu") / "hidden.part").string());
  const auto reopened = part.Find("Tool.1");
  ASSERT_TRUE(reopened);
  EXPECT_EQ(Visu(reopened)->GetShowStatus(), 1);
  ASSERT_EQ(Visu(reopened)->VisuOnOff(1), S_OK);
  EXPECT_EQ(Visu(reopened)->GetShowStatus(), 0);
}

TEST_F(OperatedBody, ABodyShowsItsSketchOnlyWhileNeitherIsHidden) {
  // Makes the tool current so that the new sketch is created in it and not in the main body.
  part.WorkIn(tool);
  const auto sketch = part.NewSketch(Workbench::Rectangle(0, 0, 5, 5));
  const auto show = As<QORIZvuShowManage>(tool.Spec());
  ASSERT_TRUE(show);
  EXPECT_EQ(show->IsToBeShown(sketch.Spec()), 1);
  EXPECT_EQ(show->IsToBeShown(QORBaseUnknown_var()), 0);
  ASSERT_EQ(As<QORIMechanicalVisu>(sketch.Spec())->VisuOnOff(0), S_OK);
  EXPECT_EQ(show->IsToBeShown(sketch.Spec()), 0) << "the sketch hidden";
  // Shown again first, so that the next 0 can come only from the hidden body.
  ASSERT_EQ(As<QORIMechanicalVisu>(sketch.Spec())->VisuOnOff(1), S_OK);
  ASSERT_EQ(Visu(tool)->VisuOnOff(0), S_OK);
  EXPECT_EQ(show->IsToBeShown(sketch.Spec()), 0) << "the body hidden";
  // The same sketch gets 0 from its hidden body and 1 from itself: the answer depends on which
  // object is asked, and hiding the body leaves the sketch's own state alone.
  EXPECT_EQ(As<QORIZvuShowManage>(sketch.Spec())->IsToBeShown(sketch.Spec()), 1) << "the sketch itself is not";
}
