// What the host's visualization gives every feature: model events, redraws, graphic properties and an
// exported visualization numbered with the feature's number.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Visualization/QORIRedrawEvent.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORIZviExportVisu.h"
#include "Host/Visualization/QORMfVisuModes.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORViewer.h"
#include "Host/Visualization/QORVisuRecorder.h"

// Asks features made from one start-up, in a container without a document, for the host's
// visualization interfaces, and checks what an observer gets. For properties, a father is
// connected to its child and a viewer watches the father, so that a write on the child has to
// travel up to be counted. Redraws are counted by a recorder, and an export is read between
// PrepareExport and EndExport.
QOR_DECLARE_STARTUPS(VisualizationTests, {"VisualizationTestFeature", "", "", "", {}});

namespace {

class FeatureVisualization : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both handles are for the same container: container_ is kept for Close, container is the
    // interface that FindStartUp and Instanciate take.
    container_ = QORMake<QORFeatCont>("QORFeatCont");
    container = As<QORIContainer>(container_);
  }
  void TearDown() override { container_->Close(); }
  // Returns a null feature when the start-up is not found, so that a test can assert on the
  // result.
  QORISpecObject_var Make(const char* name) {
    QORISpecObject_var startUp =
        FindStartUp("QORISpecObject", "VisualizationTestFeature", "VisualizationTestFeature", container);
    return startUp ? startUp->Instanciate(QORUnicodeString(name), container, 0) : QORISpecObject_var();
  }
  QORFeatCont_var container_;
  QORIContainer_var container;
};

TEST_F(FeatureVisualization, AFeaturesNotificationsReachTheViewerThroughItsFather) {
  QORISpecObject_var body = Make("Body.1");
  QORISpecObject_var pad = Make("Pad.1");
  ASSERT_TRUE(body && pad);
  auto bodyEvents = As<QORIModelEvents>(body);
  ASSERT_TRUE(bodyEvents);
  // The viewer watches only the body, so the pad's notification reaches it through this
  // connection.
  bodyEvents->ConnectTo(pad.Get());
  auto viewer = QORMake<QORViewer>();
  ASSERT_EQ(viewer->Watch(body.Get()), S_OK);

  QORVisPropertiesValues red;
  red.SetColor(255, 0, 0);
  auto properties = As<QORIVisProperties>(pad);
  ASSERT_TRUE(properties);
  ASSERT_EQ(properties->SetPropertiesAtt(red, QORVPColor, QORVPMesh), S_OK);
  EXPECT_EQ(viewer->Count("QORModifyVisProperties", pad.Get()), 1);
  EXPECT_EQ(viewer->Find(pad.Get())->properties, red);
}

TEST_F(FeatureVisualization, AWriteOfTheHeldValueIsADuplicateUnlessTheCheckIsOff) {
  QORISpecObject_var body = Make("Body.1");
  QORISpecObject_var pad = Make("Pad.1");
  As<QORIModelEvents>(body)->ConnectTo(pad.Get());
  auto viewer = QORMake<QORViewer>();
  ASSERT_EQ(viewer->Watch(body.Get()), S_OK);
  QORVisPropertiesValues red;
  red.SetColor(255, 0, 0);
  const auto properties = As<QORIVisProperties>(pad);
  ASSERT_EQ(properties->SetPropertiesAtt(red, QORVPColor, QORVPMesh), S_OK);
  // The check is a static setting that outlives the test, so its starting value is asserted here
  // and 1 is put back below for the tests that follow.
  ASSERT_EQ(QORMfVisuModes::GetCheckForDuplicates(), 1);
  EXPECT_EQ(properties->SetPropertiesAtt(red, QORVPColor, QORVPMesh), S_OK);
  EXPECT_EQ(viewer->Count("QORModifyVisProperties", pad.Get()), 1) << "the second write changes nothing";

  QORMfVisuModes::SetCheckForDuplicates(0);
  EXPECT_EQ(properties->SetPropertiesAtt(red, QORVPColor, QORVPMesh), S_OK);
  QORMfVisuModes::SetCheckForDuplicates(1);
  // The first write counts 1, the duplicate 0 and the write with the check off 1, which makes 2.
  EXPECT_EQ(viewer->Count("QORModifyVisProperties", pad.Get()), 2);
}

TEST_F(FeatureVisualization, RedrawsAreRecorded) {
  QORISpecObject_var pad = Make("Pad.1");
  QORVisuRecorder recorder;
  auto redraw = As<QORIRedrawEvent>(pad);
  ASSERT_TRUE(redraw);
  redraw->Redraw();
  redraw->RedrawChildren();
  redraw->Redraw();
  // Three calls were made, but a count without a kind leaves out RedrawChildren, which is counted
  // under NodeAndChildren.
  EXPECT_EQ(recorder.CountRedraws(pad.Get()), 2);
  EXPECT_EQ(recorder.CountRedraws(pad.Get(), QORRedrawKind::NodeAndChildren), 1);
}

TEST_F(FeatureVisualization, TheExportedTreeIsNumberedWithTheFeaturesNumber) {
  QORISpecObject_var part = Make("Part1");
  auto exporter = As<QORIZviExportVisu>(part);
  ASSERT_TRUE(exporter);
  ASSERT_EQ(exporter->PrepareExport(2), S_OK);
  QORRep_var root = exporter->GetRootRep();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GetKind(), QORRepKind::Feature);
  // Excludes zero first, since the equality below would also hold if both numbers were zero.
  EXPECT_NE(root->GetRZLId(), 0u);
  EXPECT_EQ(root->GetRZLId(), static_cast<std::uint32_t>(part->GetUniqueIdentifier()));
  exporter->EndExport();
}

}  // namespace
