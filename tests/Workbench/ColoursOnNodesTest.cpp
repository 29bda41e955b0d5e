// A part whose colours live on naming nodes through its edits: it updates, a colour recorded for a pad's top
// face reaches the face's new node once the pad has grown and shows there in the pad's context, and the
// pocket that modifies that face takes the colour at its own update.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <memory>

#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORVisuRecorder.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPSingleton.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPackedColor.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfGeomGPReportDataOnProcReport.h"
#include "Workbench/Builder/Part.h"

namespace {

// Follows a colour from node to node while a pad grows from 20 to 30. The colour is recorded on
// the node of the old top face through a report, handed to the node of the new face, and read back
// in the pad's context. A later update of the pocket must then bring it to the pocket's own node
// for that face. A recorder catches the scene graph refreshes of the pad's update, and a second
// test checks that a switch silences them.
const QORMathPoint kTop{10, 10, 20};
const QORMathPoint kGrownTop{10, 10, 30};

QORBrpScope* ScopeOf(const Workbench::Feature& feature) {
  return QORMfGNServices::GetScope(feature.Spec(), nullptr, 0);
}

// Gives the first node tied to the cell, or null when the scope knows none; callers assert the
// result.
QORBrpObject* NodeOf(QORBrpScope* scope, const QORBaseUnknown_var& cell) {
  QORListPtrQORBrpObject nodes;
  scope->FindNodesAssociatedToObject(cell, nodes);
  return nodes.IsEmpty() ? nullptr : nodes[1];
}

struct Colour {
  unsigned int red = 0, green = 0, blue = 0;
  bool operator==(const Colour&) const = default;
};

// A node without a colour attribute gives 0, 0, 0, which cannot be taken for the 200, 30, 40 the
// test looks for.
Colour ShownBy(QORBrpObject* node) {
  QORBrpVisuAttributeOnNode_var attribute;
  Colour shown;
  if (GetVisuAttributeOnNodeForColor(node, attribute) == S_OK) attribute->GetColor(shown.red, shown.green, shown.blue);
  return shown;
}

}  // namespace

TEST(ColoursOnNodes, APadGrowsOnNodesAndTheColourOfItsTopFaceFollowsTheFace) {
  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  auto pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(40, 20, 60, 30)), 5);
  part.Update();
  ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part.PartFeature())->ActivateGPOnNodes(), S_OK);
  // kTop lies outside the pocket, which covers 40 to 60 in x and 20 to 30 in y, so the point picks
  // the top face. The reference is taken before the pad grows and has to find the face again
  // afterwards.
  const auto top = part.Reference(pad.FaceAt(kTop));
  QORBrpObject* oldTop = NodeOf(ScopeOf(pad), pad.FaceAt(kTop).cell);
  ASSERT_TRUE(oldTop);
  // The colour of the face, as a report records the colours of its operands' nodes.
  const QORHandle<QORMfGeomGPReportDataOnProcReport> report(
      new QORMfGeomGPReportDataOnProcReport(QORBaseUnknown_var(pad.Spec())));
  ASSERT_EQ(
      report->StoreVisuAndEffect(oldTop->GetKey(), QORZvrPackedColor(200, 30, 40, 128).Packed(), nullptr, 0, 0, 1),
      S_OK);

  // Created after the first updates, so the refreshes checked below come from the growth alone.
  QORVisuRecorder drawn;
  pad.SetLength(30);
  ASSERT_NO_THROW(part.Update()) << "a part whose colours live on nodes updates";
  // Each refresh of the whole pad overwrites the flag, so the last one decides.
  bool padRefreshed = false;
  for (const QORSceneGraphRefreshRecord& refresh : drawn.SceneGraphRefreshes())
    if (refresh.wholeFeature && refresh.feature.GetRaw() &&
        refresh.feature.GetRaw()->Identity() == pad.Spec()->Identity())
      padRefreshed = refresh.type == QORVPAllPropertyType && refresh.mode == 2;
  EXPECT_TRUE(padRefreshed) << "the scene graph redraws the pad's nodes after its update";

  QORBrpScope* padScope = ScopeOf(pad);
  QORBrpObject* newTop = NodeOf(padScope, pad.FaceAt(kGrownTop).cell);
  ASSERT_TRUE(newTop);
  // The grown face must have a node of its own; with the same node there would be nothing to
  // transfer.
  ASSERT_NE(newTop, oldTop);
  // The receiving node comes first and the giving node second. The context read below depends on
  // this transfer.
  ASSERT_EQ(report->TransferGPs(newTop, oldTop, padScope->GetGraph(), padScope), S_OK);

  const auto component = QORCreateInstance<QORIZvrColorOnContextServices>("ZvrColorOnContextServices");
  ASSERT_TRUE(component);
  std::unique_ptr<QORZvrColorOnContextGPSingleton> record;
  ASSERT_EQ(component->GetGPOnContext(padScope, newTop, record), S_OK);
  QORVisPropertiesValues values;
  // Starts at 1, so the 0 expected below shows that the call wrote it.
  unsigned char flag = 1;
  record->GetStoredValue(QORVPColor, values, flag);
  Colour stored;
  values.GetColor(stored.red, stored.green, stored.blue);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(stored, (Colour{200, 30, 40}));
  EXPECT_EQ(record->GetOwner(QORVPColor), newTop->GetKey()) << "the node owns the colour it was handed";
  EXPECT_EQ(record->GetPriority(QORVPColor), 60);

  // The pocket modifies the grown top face: at its next update its node takes the face's colour.
  pocket.SetLength(6);
  ASSERT_NO_THROW(part.Update());
  // After both updates the reference still stands for one face, now looked up in the pocket's
  // scope.
  ASSERT_EQ(top.Cells().Size(), 1);
  QORBrpObject* pocketTop = NodeOf(ScopeOf(pocket), top.Cells()[1]);
  ASSERT_TRUE(pocketTop);
  ASSERT_EQ(pocketTop->GetFathers().size(), 1u);
  // The pocket's node descends from the pad's new top node alone, which is where its colour has to
  // come from.
  EXPECT_EQ(pocketTop->GetFathers()[0], newTop);
  EXPECT_EQ(ShownBy(pocketTop), (Colour{200, 30, 40}));
}

TEST(ColoursOnNodes, UnderTheResultOutSwitchAFeatureThatIsNotItsOwnResultOutTellsTheSceneGraphNothing) {
  // An environment variable holds for the whole process, so this test runs in its own and leaves
  // the others untouched.
  QOR_TEST_IN_OWN_PROCESS();
  // Set before the part is made, so that it is in force for each of its updates.
  QORSetEnv("ZVR_SEND_EVENT_ON_UPDATE_FOR_RO_ONLY", "1");
  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part.PartFeature())->ActivateGPOnNodes(), S_OK);
  QORVisuRecorder drawn;
  pad.SetLength(30);
  ASSERT_NO_THROW(part.Update());
  EXPECT_TRUE(drawn.SceneGraphRefreshes().empty()) << "the pad's result is a feature of its own";
  QORSetEnv("ZVR_SEND_EVENT_ON_UPDATE_FOR_RO_ONLY", nullptr);
}
