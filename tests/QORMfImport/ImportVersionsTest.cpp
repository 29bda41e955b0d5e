// The import level: which level a process stamps new imports with, how a configuration records, forces
// and keeps it, and the update-with-synchro-setting modification beside it.

#include <gtest/gtest.h>

#include <cstdlib>

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "tests/Support/QORTestRaised.h"

namespace {

using QORTestSupport::RaisedBy;
using Services = QORMfImportServices;

/// A configuration that holds no modification, as one stored before the import existed.
QORSoftwareConfiguration_var Empty() { return QORMake<QORSoftwareConfiguration>(nullptr, 0L, 0); }

// This relies on a process started without the import switches: they are read once, so setting or
// clearing them here would come too late.
TEST(ImportLevel, WithoutSwitchesNewImportsAreStampedWithLevelFour) {
  EXPECT_EQ(Services::GetCurrentImportLevelModif(), 4);
  const auto configuration = Empty();
  // A level of 0 stands for a configuration with no record, so reading it is no error.
  EXPECT_EQ(Services::GetImportLevelModif(configuration.Get()), 0) << "nothing recorded yet";
  Services::PutImportVersion(4, configuration.Get());
  EXPECT_EQ(Services::GetImportLevelModif(configuration.Get()), 4);
}

TEST(ImportLevel, OnlyTheCurrentLevelCanBePut) {
  const auto configuration = Empty();
  // Being lower than the current level 4 does not make 3 acceptable here; an older level has to go
  // through ForceImportLevelModif, as a later test does.
  const auto raised = RaisedBy([&] { Services::PutImportVersion(3, configuration.Get()); });
  EXPECT_EQ(raised.errorClass, "QORMfErrInternalError");
  EXPECT_EQ(raised.text, L"invalid version for Import");
  EXPECT_EQ(configuration->GetModificationNb(), 0) << "the configuration is left as it was";
}

TEST(ImportLevel, EveryServiceRefusesAMissingConfiguration) {
  const std::function<void()> calls[] = {
      [] { Services::GetImportLevelModif(nullptr); },
      [] { Services::PutImportVersion(4, nullptr); },
      [] { Services::ForceImportLevelModif(nullptr, 1); },
      [] { Services::GetImportLevelUpdateWithSynchroSettingModif(nullptr); },
  };
  // These four raise and name the missing argument. The add function is checked outside the loop
  // because it reports the same mistake through its return code.
  for (const auto& call : calls) {
    const auto raised = RaisedBy(call);
    EXPECT_EQ(raised.errorClass, "QORMfErrNullPointerAccess");
    EXPECT_EQ(raised.text, L"iConfig");
  }
  EXPECT_EQ(Services::AddImportUpdateWithSynchroSettingModif(nullptr), E_FAIL);
}

TEST(ImportLevel, AForcedLevelIsWrittenAndTheCurrentLevelComesBack) {
  const auto configuration = Empty();
  // With a current level of 4, forcing 6 records nothing, while forcing 1 below is written.
  Services::ForceImportLevelModif(configuration.Get(), 6);
  EXPECT_EQ(Services::GetImportLevelModif(configuration.Get()), 0) << "no level above the current one";
  Services::ForceImportLevelModif(configuration.Get(), 1);
  EXPECT_EQ(Services::GetImportLevelModif(configuration.Get()), 1);
  // Forcing changes the configuration it is given, not the level the process uses for new imports.
  EXPECT_EQ(Services::GetCurrentImportLevelModif(), 4);
}

TEST(ImportLevel, ARecordedLevelSurvivesTheStreamAndIsSupported) {
  const auto configuration = Empty();
  Services::PutImportVersion(Services::GetCurrentImportLevelModif(), configuration.Get());
  const std::vector<std::uint8_t> bytes = configuration->Stream();
  // The second configuration is built from the bytes alone, so the level it reports must have come
  // through the stream.
  const auto read = QORMake<QORSoftwareConfiguration>(bytes.data(), static_cast<long>(bytes.size()), 0);
  EXPECT_EQ(Services::GetImportLevelModif(read.Get()), 4);
  EXPECT_EQ(read->IsSupported(), 1);
}

TEST(ImportLevel, ANewConfigurationHoldsNeitherImportModification) {
  // Built by the default constructor, unlike Empty(), which passes a null stream of length 0.
  const auto configuration = QORMake<QORSoftwareConfiguration>();
  EXPECT_EQ(Services::GetImportLevelModif(configuration.Get()), 0);
  EXPECT_EQ(Services::GetImportLevelUpdateWithSynchroSettingModif(configuration.Get()), 0);
}

TEST(ImportLevel, TheSynchroSettingIsAddedOnce) {
  const auto configuration = Empty();
  EXPECT_EQ(Services::GetCurrentImportLevelUpdateWithSynchroSettingModif(), 1);
  EXPECT_EQ(Services::AddImportUpdateWithSynchroSettingModif(configuration.Get()), S_OK);
  EXPECT_EQ(Services::GetImportLevelUpdateWithSynchroSettingModif(configuration.Get()), 1);
  // S_FALSE is still a success code, so SUCCEEDED() can't tell a second add from the first;
  // compare with S_OK for that.
  EXPECT_EQ(Services::AddImportUpdateWithSynchroSettingModif(configuration.Get()), S_FALSE);
}

/// The level a fresh process chooses under the switches; the switches are read once, so a child runs it.
void ExpectLevelUnder(std::initializer_list<const char*> switches, int level) {
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  // The switches are set in the parent before the child starts, and the threadsafe style runs the
  // test program afresh, so nothing read earlier in this process carries over.
  for (const char* name : switches) setenv(name, "1", 1);
  // The level travels back as the exit code of the child, which works because the levels are small
  // numbers.
  EXPECT_EXIT(std::exit(QORMfImportServices::GetCurrentImportLevelModif()), ::testing::ExitedWithCode(level), "");
  // Cleared again so that the next call's child doesn't inherit them.
  for (const char* name : switches) unsetenv(name);
}

TEST(ImportLevel, TheSwitchesChooseTheLevelOfTheProcess) {
  ExpectLevelUnder({"INACTIVE_BRIDGE_IMPORT_SUBELEM"}, 2);
  ExpectLevelUnder({"BRIDGE_INTRA_PART"}, 5);
  // With both switches set the result is 5, so BRIDGE_INTRA_PART wins over the other, which alone
  // gives 2.
  ExpectLevelUnder({"BRIDGE_INTRA_PART", "INACTIVE_BRIDGE_IMPORT_SUBELEM"}, 5);
}

}  // namespace
