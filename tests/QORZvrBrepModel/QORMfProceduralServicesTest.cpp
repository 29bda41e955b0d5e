// Result-out features and tools of features that lie in no body.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

// Checks the answers for features that are made straight in a container and put in no body:
// result-out lookups hand back the feature itself, and tool lookups hand back null. The late type
// declared here is the one that NewFeature interns by name to make its features.
QOR_DECLARE_LATE_TYPES(ProceduralServicesTest, {"ProceduralTestFeature", "QORSpecObject"});

namespace {

using Procedural = QORMfProceduralServices;

class ProceduralServicesTest : public ::testing::Test {
 protected:
  // Runs after the test body, so the feature handles local to a test are already released when the
  // container closes.
  void TearDown() override { container->Close(); }
  QORISpecObject_var NewFeature() {
    QORSpecObject_var made = container->CreateFeature(QORLateType::Intern("ProceduralTestFeature"));
    return QORISpecObject_var(made.Get());
  }
  QORHandle<QORFeatCont> container = QORMake<QORFeatCont>("QORFeatCont");
};

TEST_F(ProceduralServicesTest, ALooseFeatureStandsForItselfAndHasNoTool) {
  const QORISpecObject_var feature = NewFeature();
  EXPECT_TRUE(Procedural::GetFeatResultOut(feature, 0) == feature);
  EXPECT_TRUE(Procedural::GetFeatResultOutConsideringDeactivatedFeature(feature, 0) == feature);
  EXPECT_FALSE(Procedural::GetMechanicalTool(feature));
  EXPECT_FALSE(Procedural::GetMechanicalTool(QORISpecObject_var()));
  EXPECT_FALSE(Procedural::GetMechanicalToolAttrResultOUT(feature));
}

TEST_F(ProceduralServicesTest, SameToolsOfOneFeatureLeavesTheToolsAlone) {
  const QORISpecObject_var feature = NewFeature(), other = NewFeature();
  // Both outputs start on an unrelated feature, so that a write to them would show.
  QORISpecObject_var firstTool = other, secondTool = other;
  EXPECT_EQ(Procedural::IsSameTools(feature, feature, firstTool, secondTool), 1);
  EXPECT_TRUE(firstTool == other);
  EXPECT_TRUE(secondTool == other);
  EXPECT_EQ(Procedural::IsSameTools(feature, QORISpecObject_var()), 0);
  // Two features that lie in no tool share the absence of one.
  EXPECT_EQ(Procedural::IsSameTools(feature, other, firstTool, secondTool), 1);
  // Two different features do have their tools looked up, so the preset value is overwritten with
  // null although the answer is 1.
  EXPECT_FALSE(firstTool);
}

}  // namespace
