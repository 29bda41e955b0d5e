// Levels and settings: one table of defaults, values set within a scope and put back after it.

#include <gtest/gtest.h>

#include "Host/Frame/QORIZviPartInfrastructureSettingAtt.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Runtime/QORMetaClass.h"

// Checks the defaults of levels and settings, the scope objects that override one value and put
// the earlier one back when they end, and the answers for unknown names. Levels are read through
// static getters, settings through a repository found by name or an attribute interface. Both are
// shared state, so an override left behind would reach later tests.
TEST(Levels, DefaultsPutTheCurrentBehaviourOn) {
  EXPECT_EQ(QORZvrLevelManagerCommon::ZVR_AggRules_BEHAVIOUR(), 2);
  EXPECT_EQ(QORZvrLevelManagerCommon::ZVR_MOVE_VISUTREE_IN_MODEL(), 1);
  EXPECT_EQ(QORUILevelManager::NewAggregationRules(), 1);
  EXPECT_EQ(QORUILevelManager::IRD_C1BRANCH(), 1);
  EXPECT_EQ(QORUILevelManager::IRD_NEWREFREF(), 2);
  EXPECT_EQ(QORZvrLevelManagerCommon::ZVR_REPLACE_WITHOUT_UPDATE(), 0);
}

TEST(Levels, AScopedLevelIsReadAtEachUseAndPutBack) {
  {
    QORScopedLevel rules("ZVR_AggRules_BEHAVIOUR", 1);
    EXPECT_EQ(QORZvrLevelManagerCommon::ZVR_AggRules_BEHAVIOUR(), 1);
    {
      // Scopes nest, each restoring the value it found and not the default: the level goes 2, 1, 0
      // inwards, then back to 1 and 2.
      QORScopedLevel again("ZVR_AggRules_BEHAVIOUR", 0);
      EXPECT_EQ(QORZvrLevelManagerCommon::ZVR_AggRules_BEHAVIOUR(), 0);
    }
    EXPECT_EQ(QORZvrLevelManagerCommon::ZVR_AggRules_BEHAVIOUR(), 1);
  }
  EXPECT_EQ(QORZvrLevelManagerCommon::ZVR_AggRules_BEHAVIOUR(), 2);
  // An unknown name is not added to the table, so the Get that follows gives 0 and not the 1
  // passed here.
  EXPECT_EQ(QORLevels::Set("NO_SUCH_LEVEL", 1), 0);
  EXPECT_EQ(QORLevels::Get("NO_SUCH_LEVEL"), 0);
}

TEST(Settings, RepositoriesHoldTheirSettingsAndAScopeRestoresThem) {
  ASSERT_TRUE(QORSettingRepository::Find("SelectSettings"));
  EXPECT_FALSE(QORSettingRepository::Find("NoSuchRepository"));
  int value = -1;
  EXPECT_EQ(QORSettingRepository::Find("Knowledge")->ReadSetting("PreviousIncremental", value), S_OK);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(QORSettingRepository::Find("Knowledge")->ReadSetting("NoSuchSetting", value), E_FAIL);

  auto settings = QORCreateInstance<QORIZviPartInfrastructureSettingAtt>("QORZvuPartInfrastructureSettingCtrl");
  ASSERT_TRUE(settings);
  // Starts at a value that is not expected, so that reading 0 proves GetSetting wrote it.
  unsigned char flag = 9;
  EXPECT_EQ(settings->GetSetting("PublishedOnly", flag), S_OK);
  EXPECT_EQ(flag, 0);
  {
    // The scope names the repository while the read goes through an object created earlier, which
    // must therefore fetch the value at each call.
    QORScopedSetting published("PartInfrastructure", "PublishedOnly", 1);
    EXPECT_EQ(settings->GetSetting("PublishedOnly", flag), S_OK);
    EXPECT_EQ(flag, 1);
  }
  EXPECT_EQ(settings->GetSetting("PublishedOnly", flag), S_OK);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(settings->GetSetting("NoSuchSetting", flag), E_FAIL);
}
