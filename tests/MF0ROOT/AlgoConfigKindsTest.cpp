// The three kinds of part configuration: made with the part, up to date or not, upgraded.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include "Host/Documents/QORDwcProperty.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Configuration/QORIZviAlgoConfigs.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QOREnvironment.h"
#include "PartAlgoConfigsFixture.h"

namespace {

using Construction = QORZvlSoftModifVISU_3D_ZVD_CONSTRUCTION_ALGO;

// Every accessor asks part_ anew for one of the three kinds: GP() for the colours, Visu() for the
// 3D visualization, Attributes() for the applicative attributes. The three interfaces share
// QORIZviAlgoConfigKind, so UpToDate and the table of the upgrade test can treat them alike.
class ConfigKinds : public PartConfigs {
 protected:
  // GetConfig succeeds even for a kind that was just removed: it then hands out a configuration
  // that is not stored. A successful Read therefore says nothing about storage; only
  // IsConfigStored tells the two apart.
  QORSoftwareConfiguration_var Read(const GUID& kind) {
    QORSoftwareConfiguration_var handed;
    EXPECT_EQ(configs_->GetConfig(&kind, handed), S_OK);
    return handed;
  }
  bool UpToDate(QORIZviAlgoConfigKind& kind) {
    bool upToDate = false;
    EXPECT_EQ(kind.IsUpToDate(upToDate), S_OK);
    return upToDate;
  }
  QORIZviAlgoConfigForGP_var GP() { return As<QORIZviAlgoConfigForGP>(part_); }
  QORIZviAlgoConfigForVisu3D_var Visu() { return As<QORIZviAlgoConfigForVisu3D>(part_); }
  QORIZviAlgoConfigForApplicativeAttributes_var Attributes() {
    return As<QORIZviAlgoConfigForApplicativeAttributes>(part_);
  }
};

TEST_F(ConfigKinds, ANewPartStoresEveryKindAtTheCurrentLevels) {
  for (const GUID* kind :
       {&IID_VISU_3D_SOFT_CONFIGURATION, &IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION, &IID_COLOR_SOFT_CONFIGURATION})
    EXPECT_EQ(configs_->IsConfigStored(kind), S_OK);
  // One configuration holds the levels of several modifications, each under its own Id, so a kind
  // is checked here by more than one level.
  const auto visu = Read(IID_VISU_3D_SOFT_CONFIGURATION);
  EXPECT_EQ(visu->GetLevel(Construction::Id), Construction::CurrentLevel);
  EXPECT_EQ(visu->GetLevel(QORZvlSoftModifGP_3D::Id), QORZvlSoftModifGP_3D::CurrentLevel);
  const auto attributes = Read(IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION);
  EXPECT_EQ(attributes->GetLevel(QORZvlSoftModifAPPLICATIVE_ATTRIBUTES_RETRIEVING::Id), 1);
  EXPECT_EQ(attributes->GetLevel(QORZvlSoftModifGPAndAttrInfra::Id), QORZvlSoftModifGPAndAttrInfra::CurrentLevel);
  const auto colours = Read(IID_COLOR_SOFT_CONFIGURATION);
  EXPECT_EQ(colours->GetLevel(QORZvlSoftModifGP_EXPORT::Id), 1);
  // A level of -1 is what GetLevel answers for a modification the configuration does not hold.
  EXPECT_EQ(colours->GetLevel(QORZvlSoftModifGP_GN::Id), -1) << "colours stay legacy without the setting";

  EXPECT_TRUE(UpToDate(*GP()));
  EXPECT_TRUE(UpToDate(*Visu()));
  EXPECT_TRUE(UpToDate(*Attributes()));
  // Behaviour 1 goes with colours that have no GP_GN level; with that level the part answers 2.
  int behaviour = 0;
  EXPECT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviors>(part_)->GetGPBehavior(behaviour), S_OK);
  EXPECT_EQ(behaviour, 1);

  // The value from before InitConfig is the reference, so the check does not depend on what
  // creating the part left stored.
  const int stored = Stored();
  EXPECT_EQ(Visu()->InitConfig(), S_OK);
  EXPECT_EQ(Stored(), stored) << "a stored kind is not written again";
}

TEST_F(ConfigKinds, WithoutAStoredConfigurationEveryKindIsUpToDate) {
  // Level 50 first makes the kind out of date. The later true can then come only from the missing
  // configuration, not from a level that was current all along.
  ASSERT_EQ(configs_->ReplaceConfig(&IID_VISU_3D_SOFT_CONFIGURATION, WithLevel(Construction::Id, 50).Get()), S_OK);
  EXPECT_FALSE(UpToDate(*Visu()));
  ASSERT_EQ(configs_->RemoveConfig(&IID_VISU_3D_SOFT_CONFIGURATION), S_OK);
  EXPECT_TRUE(UpToDate(*Visu()));
}

// The stored colours stay the same up to Upgrade; what changes is the behaviour computed for the
// part. Without GP_GN they are current while the behaviour is 1 and out of date once it is 2.
TEST_F(ConfigKinds, ColoursWithoutGPGNAreCurrentOnlyForALegacyPart) {
  EXPECT_TRUE(UpToDate(*GP()));
  const auto document = As<QORILinkableObject>(part_)->GetDocument();
  QORDwcProperty::Declare(document->GetDocId(), 1, "TekaLumoAsSpec");
  // The declared property takes effect on the behaviour through this computation, so it has to
  // come between Declare and the checks.
  ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part_)->ComputeGPBehavior(), S_OK);
  int behaviour = 0;
  As<QORIZvi3DShapeGPAndVisuBehaviors>(part_)->GetGPBehavior(behaviour);
  EXPECT_EQ(behaviour, 2);
  EXPECT_FALSE(UpToDate(*GP()));

  ASSERT_EQ(GP()->Upgrade(), S_OK);
  EXPECT_EQ(Read(IID_COLOR_SOFT_CONFIGURATION)->GetLevel(QORZvlSoftModifGP_GN::Id), QORZvlSoftModifGP_GN::CurrentLevel);
  EXPECT_TRUE(UpToDate(*GP()));
  // The property is declared under the document's id and not on the part, so the test takes it
  // back itself.
  QORDwcProperty::Declare(document->GetDocId(), 0, "");
}

TEST_F(ConfigKinds, PuttingColoursOnNodesRemovesTheGraphsBreakOfPropagation) {
  QORBrpGraph* graph = QORZvlGNServices::GetGraph(part_);
  ASSERT_TRUE(graph);
  // Mode 2 is a marker set by hand: the first Upgrade, at behaviour 1, must leave it at 2, and the
  // second, at behaviour 2, must turn it into -1.
  graph->SetHYXToJNWBreakPropagMode(2);
  const auto mode = [&] {
    int value = 0;
    EXPECT_EQ(graph->GetHYXToJNWBreakPropagMode(value), S_OK);
    return value;
  };
  ASSERT_EQ(GP()->Upgrade(), S_OK);
  EXPECT_EQ(mode(), 2) << "a legacy part leaves colours where they are";

  const auto document = As<QORILinkableObject>(part_)->GetDocument();
  QORDwcProperty::Declare(document->GetDocId(), 1, "TekaLumoAsSpec");
  ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part_)->ComputeGPBehavior(), S_OK);
  ASSERT_EQ(GP()->Upgrade(), S_OK);
  EXPECT_EQ(mode(), -1);
  QORDwcProperty::Declare(document->GetDocId(), 0, "");
}

// Each row goes through the same steps: store the kind with its modification at level 0 and a
// foreign modification 9999 at level 3, see it out of date, upgrade it, then read it again. For
// the colours GP_EXPORT goes from 0 to 1, while 9999 goes from 3 to -1 because the stored
// configuration is replaced and not completed.
TEST_F(ConfigKinds, UpgradeReplacesAStoredKindByItsOwnModificationsOnly) {
  const struct {
    const GUID* kind;
    QORIZviAlgoConfigKind* config;
    std::int32_t modification;
    int level;
  } cases[] = {
      {&IID_VISU_3D_SOFT_CONFIGURATION, Visu().Get(), Construction::Id, Construction::CurrentLevel},
      {&IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION, Attributes().Get(),
       QORZvlSoftModifAPPLICATIVE_ATTRIBUTES_RETRIEVING::Id, 1},
      {&IID_COLOR_SOFT_CONFIGURATION, GP().Get(), QORZvlSoftModifGP_EXPORT::Id, 1},
  };
  for (const auto& entry : cases) {
    auto old = WithLevel(entry.modification, 0);
    old->ForceModification(9999, 3);
    ASSERT_EQ(configs_->ReplaceConfig(entry.kind, old.Get()), S_OK);
    EXPECT_FALSE(UpToDate(*entry.config));
    ASSERT_EQ(entry.config->Upgrade(), S_OK);
    const auto upgraded = Read(*entry.kind);
    EXPECT_EQ(upgraded->GetLevel(entry.modification), entry.level);
    EXPECT_EQ(upgraded->GetLevel(9999), -1) << "modifications of other names do not survive";
    EXPECT_TRUE(UpToDate(*entry.config));
  }
}

// The counterpart of the replacement above: here 9999 keeps its level 3, because Upgrade fills in
// the configuration that was handed out instead of starting a new one.
TEST_F(ConfigKinds, UpgradeStoresAKindThatIsNotStored) {
  ASSERT_EQ(configs_->RemoveConfig(&IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION), S_OK);
  {
    // A configuration handed out and not stored is completed and stored.
    const auto cached = Read(IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION);
    // The handle ends with this block, so the marker can reach Upgrade only through the object
    // that the part's configurations keep themselves.
    cached->ForceModification(9999, 3);
  }
  ASSERT_EQ(Attributes()->Upgrade(), S_OK);
  EXPECT_EQ(configs_->IsConfigStored(&IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION), S_OK);
  const auto stored = Read(IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION);
  EXPECT_EQ(stored->GetLevel(QORZvlSoftModifGPAndAttrInfra::Id), QORZvlSoftModifGPAndAttrInfra::CurrentLevel);
  EXPECT_EQ(stored->GetLevel(9999), 3);
}

TEST_F(NewPart, TheEnvironmentPutsTheColoursOfANewPartOnNodes) {
  QOR_TEST_IN_OWN_PROCESS();
  // The variable must be set before CreatePart, since the colour configuration is made with the
  // part. The process of its own keeps the setting away from other tests.
  QORSetEnv("COLORS_ON_NODES", "1");
  const auto part = CreatePart();
  ASSERT_TRUE(part);
  const auto colours = QORZvlGPAlgoConfig::RetrieveConfigOnPart(part);
  ASSERT_TRUE(colours);
  EXPECT_EQ(colours->GetLevel(QORZvlSoftModifGP_GN::Id), QORZvlSoftModifGP_GN::CurrentLevel);
  int behaviour = 0;
  EXPECT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviors>(part)->GetGPBehavior(behaviour), S_OK);
  EXPECT_EQ(behaviour, 2);
  QORSetEnv("COLORS_ON_NODES", nullptr);
}

}  // namespace
