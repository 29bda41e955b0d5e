// Where a part keeps its graphic properties, how it shows its bodies, and its switch to colours on nodes.

#include <gtest/gtest.h>

#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORVisuRecorder.h"
#include "PartAlgoConfigsFixture.h"
#include "Workbench/Builder/Part.h"

namespace {

using Construction = QORZvlSoftModifVISU_3D_ZVD_CONSTRUCTION_ALGO;
// The name recorded with 300 when a migration finds no scope to browse. Its absence has two
// readings: no migration ran on a second activation, or the scopes were found, as with the pads in
// the last test.
constexpr const char* kMigration = "QOREZvi3DShapeGPAndVisuFBDIMigrationPriv::MigratePart";

// Adds short reads of the part's state to the configuration fixture. The private interface is
// asked for on each call and also answers the public GetGPBehavior.
class Behaviours : public PartConfigs {
 protected:
  QORIZvi3DShapeGPAndVisuBehaviorsPriv_var Priv() { return As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part_); }
  int GPGNLevel() {
    const auto colours = QORZvlGPAlgoConfig::RetrieveConfigOnPart(part_);
    // A part without a colour configuration gives -2, which keeps it apart from -1, the level of a
    // configuration that lacks GP_GN.
    return colours ? QORZvlSoftModifGP_GN::GetZvrSoftModifValueInConfig(*colours) : -2;
  }
  int GPBehaviour() {
    int behaviour = 0;
    EXPECT_EQ(Priv()->GetGPBehavior(behaviour), S_OK);
    return behaviour;
  }
};

// The behaviour needs both a stored bag value and a current construction level. It goes from 1 to
// 2 with the bag, back to 1 at level 50, and to 2 again after the upgrade, without the bag being
// set a second time.
TEST_F(Behaviours, AnOldVisualizationLevelKeepsTheClassicRepresentation) {
  int behaviour = -1;
  ASSERT_EQ(Priv()->GetVisuBehavior(behaviour), S_OK);
  EXPECT_EQ(behaviour, 1);

  // The value is passed by address, and null is refused. It can be stored once; a second call
  // fails even with the same value.
  const unsigned char bag = 1;
  ASSERT_EQ(Priv()->SetBagRepForOGS(&bag), S_OK);
  ASSERT_EQ(Priv()->GetVisuBehavior(behaviour), S_OK);
  EXPECT_EQ(behaviour, 2);
  EXPECT_EQ(Priv()->SetBagRepForOGS(&bag), E_FAIL) << "the value is already stored";
  EXPECT_EQ(Priv()->SetBagRepForOGS(nullptr), E_FAIL);
  ASSERT_EQ(Priv()->ComputeVisuBehavior(), S_OK);
  ASSERT_EQ(Priv()->GetVisuBehavior(behaviour), S_OK);
  EXPECT_EQ(behaviour, 2);

  ASSERT_EQ(configs_->ReplaceConfig(&IID_VISU_3D_SOFT_CONFIGURATION, WithLevel(Construction::Id, 50).Get()), S_OK);
  // The failing computation still has an effect: it puts the behaviour back to 1. Storing another
  // configuration is followed by this call before the behaviour is read.
  EXPECT_EQ(Priv()->ComputeVisuBehavior(), E_FAIL);
  ASSERT_EQ(Priv()->GetVisuBehavior(behaviour), S_OK);
  EXPECT_EQ(behaviour, 1);

  EXPECT_EQ(Priv()->UpgradeVisu3DConfig(), S_OK);
  // S_FALSE means that nothing was left to upgrade, so a caller that tests only for failure sees
  // both calls as successes.
  EXPECT_EQ(Priv()->UpgradeVisu3DConfig(), S_FALSE);
  EXPECT_EQ(Priv()->ComputeVisuBehavior(), S_OK);
  ASSERT_EQ(Priv()->GetVisuBehavior(behaviour), S_OK);
  EXPECT_EQ(behaviour, 2);
}

TEST_F(Behaviours, ActivatingColoursOnNodesStoresGPGNAndMigratesOnce) {
  ASSERT_EQ(GPBehaviour(), 1);
  {
    // This recorder ends with the block; a new one watches the second activation, so records of
    // the first cannot be mistaken for it.
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(Priv()->ActivateGPOnNodes(), S_OK);
    EXPECT_TRUE(recorder.Has(300, kMigration)) << "the new part's graph has no scope to migrate";
    EXPECT_TRUE(recorder.Has(3000, "QOREZvi3DShapeGPAndVisuFBDIMigrationPriv::BrowseElements erreur"));
  }
  EXPECT_EQ(GPGNLevel(), QORZvlSoftModifGP_GN::CurrentLevel);
  EXPECT_EQ(GPBehaviour(), 2);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Priv()->ActivateGPOnNodes(), S_FALSE);
  EXPECT_FALSE(recorder.Has(300, kMigration));
}

// Activation does not need a stored colour configuration: it stores one and gives it the current
// GP_GN level.
TEST_F(Behaviours, ActivatingColoursOnNodesStoresAMissingColourConfiguration) {
  ASSERT_EQ(configs_->RemoveConfig(&IID_COLOR_SOFT_CONFIGURATION), S_OK);
  EXPECT_EQ(Priv()->ActivateGPOnNodes(), S_OK);
  EXPECT_EQ(configs_->IsConfigStored(&IID_COLOR_SOFT_CONFIGURATION), S_OK);
  EXPECT_EQ(GPGNLevel(), QORZvlSoftModifGP_GN::CurrentLevel);
}

// Everything is removed first, so the S_OK at the end can come only from UpgradeAllConfigs storing
// each kind again.
TEST_F(Behaviours, RemovesAndUpgradesEveryKind) {
  ASSERT_EQ(Priv()->RemoveAllConfigs(), S_OK);
  for (const GUID* kind :
       {&IID_VISU_3D_SOFT_CONFIGURATION, &IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION, &IID_COLOR_SOFT_CONFIGURATION})
    EXPECT_EQ(configs_->IsConfigStored(kind), S_FALSE);
  EXPECT_EQ(Priv()->RemoveAllConfigs(), S_OK) << "nothing left to remove is no failure";
  ASSERT_EQ(Priv()->UpgradeAllConfigs(), S_OK);
  for (const GUID* kind :
       {&IID_VISU_3D_SOFT_CONFIGURATION, &IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION, &IID_COLOR_SOFT_CONFIGURATION})
    EXPECT_EQ(configs_->IsConfigStored(kind), S_OK);
}

// Uses a built part instead of the fixture's: two pads give the graph scopes to browse, which a
// new part lacks.
TEST(GPMigration, CollectsTheFeaturesOfAPartAndRecomputesTheirColoursBeforeOneRedraw) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Pad(Workbench::Rectangle(10, 10, 30, 30), 40);
  part.Update();
  const auto migration = As<QORIZvi3DShapeGPAndVisuFBDIMigrationPriv>(part.PartFeature());
  ASSERT_TRUE(migration);
  QORBreadcrumbRecorder recorder;
  // Both recorders start after Update, so redraws from building the pads do not count towards the
  // single one expected.
  QORVisuRecorder drawn;
  migration->MigratePart();
  EXPECT_FALSE(recorder.Has(100, "QOREZvi3DShapeGPAndVisuFBDIMigrationPriv::RecomputeGP")) << "the component is there";
  EXPECT_FALSE(recorder.Has(300, kMigration)) << "the scopes of the pads were browsed";
  EXPECT_EQ(drawn.CountRedraws(part.PartFeature().Get(), QORRedrawKind::NodeAndChildren), 1)
      << "the part is drawn again once its colours were recomputed";
}

}  // namespace
