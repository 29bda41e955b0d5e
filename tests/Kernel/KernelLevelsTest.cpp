// The kernel level that a configuration records and the one that completed a body.

#include <gtest/gtest.h>

#include "Host/Kernel/QORPGMTopoDebug.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"

TEST(KernelLevels, AConfigurationRecordsItsKernelLevelOrNone) {
  const auto configuration = QORMake<QORSoftwareConfiguration>(nullptr, 0, 0);
  EXPECT_EQ(GetRZLLevel(configuration.Get(), "test"), 0);
  ForceRZLLevelInSoftwareConfiguration(configuration.Get(), 7);
  EXPECT_EQ(GetRZLLevel(configuration.Get(), "test"), 7);
  EXPECT_EQ(GetRZLLevel(nullptr, "test"), 0);
  EXPECT_EQ(GetRZLLevel(QORMake<QORSoftwareConfiguration>().Get(), "test"), GetTNQRZLLevel());
  EXPECT_EQ(QORPGMTopoDebug::GetCompletedLevel(QORBody_var()), -1);
}
