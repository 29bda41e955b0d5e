// Software configurations: reading, comparing and forcing modification levels, their dumps, and the
// configuration that governs a feature.

#include <gtest/gtest.h>

#include <sstream>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/Configuration/QORIAlgorithmConfiguration.h"
#include "Host/Naming/QORGNVersionning.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "tests/QORZvrDbgTools/DumpCapture.h"

using DumpTesting::Capture;
using Dump = QORZvrBrepDump;

namespace {

// No modification level is recorded at the start; the first dump test counts on that when it
// expects "Modifs Level (0) ".
QORSoftwareConfiguration_var Empty() { return QORMake<QORSoftwareConfiguration>(nullptr, 0, 0); }

// Records the level that the dumps show as Topo and leaves GN unrecorded, so the same object
// serves both the cases that succeed for kTopo and those that fail for kGN.
QORSoftwareConfiguration_var WithKernelLevel(int level) {
  QORSoftwareConfiguration_var configuration = Empty();
  ForceRZLLevelInSoftwareConfiguration(configuration.Get(), level);
  return configuration;
}

constexpr auto kTopo = Dump::MF_SoftwareModification_Topo;
constexpr auto kGN = Dump::MF_SoftwareModification_GN;
// A kind the dump functions do not handle: reading and forcing it give E_FAIL, and comparing it
// gives 0.
const auto kUnlisted = static_cast<Dump::MF_SoftwareModification_type>(7);

}  // namespace

TEST(ModificationLevels, TheDumpListsTheRecordedKindsInOrder) {
  const QORSoftwareConfiguration_var configuration = Empty();
  EXPECT_EQ(Dump::DumpSoftwareModificationLevel(configuration.Get(), 1), QORUnicodeString("Modifs Level (0) "));
  ASSERT_EQ(ForceGNLevelInSoftwareConfiguration(configuration.Get(), 3), S_OK);
  EXPECT_EQ(Dump::DumpSoftwareModificationLevel(configuration.Get(), 0), QORUnicodeString(" [GN: 3] "));
  ForceRZLLevelInSoftwareConfiguration(configuration.Get(), 10);
  // GN was recorded before Topo, yet Topo comes first, so the order does not follow the recording.
  // Levels are padded to two characters: 3 prints with a leading blank and 10 fills the field.
  // Each entry carries a blank on both sides, hence two blanks between entries.
  EXPECT_EQ(Dump::DumpSoftwareModificationLevel(configuration.Get(), 1),
            QORUnicodeString("Modifs Level (2)  [Topo:10]  [GN: 3] "));
  EXPECT_EQ(Dump::DumpSoftwareModificationLevel(nullptr, 1), QORUnicodeString("*** Config NULL ***"));
}

TEST(ModificationLevels, ReadAndCompareOnlyRecordedLevels) {
  const QORSoftwareConfiguration_var first = WithKernelLevel(8), second = WithKernelLevel(8);
  int level = -1;
  EXPECT_EQ(Dump::GetSoftwareModificationLevel(first.Get(), kTopo, level), S_OK);
  EXPECT_EQ(level, 8);
  EXPECT_EQ(Dump::GetSoftwareModificationLevel(first.Get(), kGN, level), E_FAIL);
  // The variable still held 8 from the read above, so this shows that a failing read resets its
  // output to 0.
  EXPECT_EQ(level, 0);
  EXPECT_EQ(Dump::GetSoftwareModificationLevel(first.Get(), kUnlisted, level), E_FAIL);
  EXPECT_EQ(Dump::GetMaxSoftwareModificationLevel(kTopo, level), S_OK);
  EXPECT_EQ(level, GetTNQRZLLevel());
  EXPECT_EQ(Dump::GetMaxSoftwareModificationLevel(kGN, level), S_OK);
  EXPECT_EQ(level, GetBestGNVersionningLevel());
  EXPECT_EQ(Dump::SameSoftwareModificationLevel(first.Get(), second.Get(), kTopo), 1);
  // Neither configuration has a GN level, and two absent levels do not count as the same level.
  EXPECT_EQ(Dump::SameSoftwareModificationLevel(first.Get(), second.Get(), kGN), 0);
  // The temporary configuration lives until the end of the full expression, so its raw pointer
  // stays valid during the call.
  EXPECT_EQ(Dump::SameSoftwareModificationLevel(first.Get(), WithKernelLevel(9).Get(), kTopo), 0);
  EXPECT_EQ(Dump::SameSoftwareModificationLevel(first.Get(), second.Get(), kUnlisted), 0);
}

TEST(ModificationLevels, ForcingRefusesNoOpsAndLevelsOutOfRange) {
  const QORSoftwareConfiguration_var configuration = WithKernelLevel(8);
  const int highest = GetTNQRZLLevel();
  // 8 is the level already recorded, 0 lies below the accepted range and highest + 1 lies just
  // above it.
  for (const int refused : {8, 0, highest + 1})
    EXPECT_EQ(Dump::ForceSoftwareModificationLevel(configuration.Get(), kTopo, refused), E_FAIL) << refused;
  // No GN level is recorded here and this call fails, whereas ForceGNLevelInSoftwareConfiguration
  // accepts a configuration in that same state in the first test.
  EXPECT_EQ(Dump::ForceSoftwareModificationLevel(configuration.Get(), kGN, 2), E_FAIL);
  EXPECT_EQ(Dump::ForceSoftwareModificationLevel(configuration.Get(), kUnlisted, 2), E_FAIL);
  // Starting from 0 makes the 8 read next prove that the refused calls left the recorded level
  // alone.
  int level = 0;
  Dump::GetSoftwareModificationLevel(configuration.Get(), kTopo, level);
  EXPECT_EQ(level, 8);
  // 9 has to lie within the range, so this step needs GetTNQRZLLevel() to be at least 9.
  EXPECT_EQ(Dump::ForceSoftwareModificationLevel(configuration.Get(), kTopo, 9), S_OK);
  Dump::GetSoftwareModificationLevel(configuration.Get(), kTopo, level);
  EXPECT_EQ(level, 9);
}

TEST(ConfigurationDumps, NullConfigurationsAreEmptyAndOthersListTheirLevels) {
  EXPECT_EQ(Capture([] { Dump::DumpConfig(nullptr, 1); }), " Dump Config : *** Empty ***\n");
  // The second argument selects the overload: with a name first, the name gets a line of its own
  // and the short form of the dump follows.
  EXPECT_EQ(Capture([] { Dump::DumpConfig("cfg", nullptr); }), ". cfg\n Dump Config : *** Empty ***\n");
  const QORSoftwareConfiguration_var configuration = WithKernelLevel(8);
  EXPECT_EQ(Capture([&] { Dump::DumpConfig(configuration.Get(), 1); }), "Modifs Level (1)  [Topo: 8] \n");
  EXPECT_EQ(Capture([&] { Dump::DumpConfig("cfg", configuration.Get()); }), ". cfg\nModifs Level (1)  [Topo: 8] \n");
  std::ostringstream full;
  configuration->Dump(full);
  // With 0 the dump is a banner followed by the configuration's own Dump, so the expected text is
  // built from that method and follows its format.
  EXPECT_EQ(Capture([&] { Dump::DumpConfig(configuration.Get(), 0); }),
            "\n------------ DumpConfig -------------\n" + full.str());
}

TEST(ConfigurationOfFeatures, AnEmptyFeatureClearsEveryOutput) {
  QORBody_var body;
  // The configuration starts non-null and the status starts as valuated, so the checks below prove
  // that the call resets both rather than leaving them untouched.
  QORSoftwareConfiguration_var configuration = Empty();
  QORISpecObject_var holder;
  QORMfConfigStatus status = QORMfConfigValuated;
  EXPECT_EQ(Dump::GetConfigInfos(QORISpecObject_var(), body, configuration, holder, status), S_OK);
  EXPECT_FALSE(body);
  EXPECT_FALSE(configuration);
  EXPECT_FALSE(holder);
  EXPECT_EQ(status, QORMfConfigInvalid);
  QORUnicodeString text;
  EXPECT_EQ(Dump::GetConfigInfos(QORISpecObject_var(), body, configuration, holder, text), S_OK);
  EXPECT_EQ(text, QORUnicodeString("Invalid"));
}

TEST(ConfigurationOfFeatures, TheKernelLevelOfABodyIsTheOneThatCompletedIt) {
  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  int level = 0;
  EXPECT_EQ(Dump::GetRZLConfigLevelFromBody(pad.Result(), level), S_OK);
  EXPECT_EQ(level, GetTNQRZLLevel());
  // The level held the kernel level until here; the failing call sets it back to 0.
  EXPECT_EQ(Dump::GetRZLConfigLevelFromBody(QORBody_var(), level), E_FAIL);
  EXPECT_EQ(level, 0);

  const std::string text = Capture([&] { Dump::DumpFeatureConfig(pad.Spec(), 0); });
  // Searching backwards from position 0 can match only at the start, so this is a test for a
  // prefix.
  EXPECT_EQ(text.rfind(" feature : " + pad.Spec()->GetName().ConvertToChar(), 0), 0u) << text;
  EXPECT_NE(text.find("\n------------ ConfigStatus -----------\n"), std::string::npos) << text;
  EXPECT_EQ(Capture([] { Dump::DumpFeatureConfig(QORISpecObject_var(), 0); }), "");
}
