// The measure facility: records are timed between their start and their stop and summed by domain and
// name; the facility is set up once, from the environment; entries of loaded libraries are found by name.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cmath>
#include <cstring>

#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORFunctionAddress.h"
#include "Host/Runtime/QORWMVMeasure.h"

namespace {

QORWMVMeasureRecord Record(const char* name) {
  QORWMVMeasureRecord record;
  record.name = name;
  return record;
}

void Measured(QORWMVMeasure* measure, QORWMVMeasureRecord& record) {
  record.state = 1;
  QORWMVMeasure::Gathering(measure, record);
  record.state = -1;
  QORWMVMeasure::Gathering(measure, record);
}

}  // namespace

TEST(Measure, RecordsAreSummedByNameFromTheirStartToTheirStop) {
  QORWMVMeasure measure;
  QORWMVMeasureRecord pad = Record("Pad"), hole = Record("Hole"), unnamed = Record(nullptr);
  Measured(&measure, pad);
  Measured(&measure, hole);
  Measured(&measure, pad);
  Measured(&measure, unnamed);
  // Records nest: each keeps its own start.
  QORWMVMeasureRecord outer = Record("Outer");
  outer.state = 1;
  QORWMVMeasure::Gathering(&measure, outer);
  Measured(&measure, hole);
  outer.state = -1;
  QORWMVMeasure::Gathering(&measure, outer);
  // A state other than a start or a stop, and no measure, take nothing.
  QORWMVMeasureRecord idle = Record("Idle");
  QORWMVMeasure::Gathering(&measure, idle);
  Measured(nullptr, pad);

  EXPECT_EQ(measure.Total(QORWMVMeasureDomain_Feat, "Pad").count, 2);
  EXPECT_EQ(measure.Total(QORWMVMeasureDomain_Feat, "Hole").count, 2);
  EXPECT_EQ(measure.Total(QORWMVMeasureDomain_Feat, "").count, 1);
  EXPECT_GE(measure.Total(QORWMVMeasureDomain_Feat, "Outer").seconds,
            measure.Total(QORWMVMeasureDomain_Feat, "Hole").seconds / 2);
  EXPECT_EQ(measure.Total(QORWMVMeasureDomain_Feat, "Idle").count, 0);
  EXPECT_EQ(measure.Names(QORWMVMeasureDomain_Feat), (std::vector<std::string>{"", "Hole", "Outer", "Pad"}));
}

TEST(Measure, NamesAreWantedOnlyWhileAMeasureIsMonitoredAndNotPaused) {
  EXPECT_EQ(QORWMVMeasure::PrefetchCSI(Record(".")), 0);
  EXPECT_EQ(_QORWMVMeasure_Computed, 1);
  EXPECT_EQ(QORWMVMeasure::_Monitored, nullptr) << "the environment asked for no measure";
  QORWMVMeasure measure;
  QORWMVMeasure::Monitor(&measure);
  EXPECT_EQ(QORWMVMeasure::PrefetchCSI(Record(".")), 1);
  measure.flags |= QORWMVMeasure::Paused;
  EXPECT_EQ(QORWMVMeasure::PrefetchCSI(Record(".")), 0);
  QORWMVMeasure::Monitor(nullptr);
}

TEST(Measure, TheEnvironmentGivesTheProcessAMeasureOfItsOwn) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORWMVMeasure", "1");
  EXPECT_EQ(_QORWMVMeasure_Computed, 0);
  QORWMVMeasure::MakeSureInitDone();
  ASSERT_NE(QORWMVMeasure::_Monitored, nullptr);
  QORWMVMeasure* own = QORWMVMeasure::_Monitored;
  QORWMVMeasure::MakeSureInitDone();
  EXPECT_EQ(QORWMVMeasure::_Monitored, own) << "set up once";
  QORWMVMeasureRecord record = Record("Pad");
  Measured(own, record);
  EXPECT_EQ(own->Total(QORWMVMeasureDomain_Feat, "Pad").count, 1);
}

TEST(LoadedEntries, AreFoundInLoadedLibrariesOnly) {
  // An entry the sanitizers do not stand in for, so that the process and the library agree on its address.
  EXPECT_EQ(QORGetFunctionAddress("m", "cos"), reinterpret_cast<void*>(static_cast<double (*)(double)>(&::cos)));
  EXPECT_EQ(QORGetFunctionAddress("c", "NoSuchEntry"), nullptr);
  EXPECT_EQ(QORGetFunctionAddress("QORNoSuchLibrary", "strlen"), nullptr);
  EXPECT_EQ(QORGetFunctionAddress("", "strlen"), nullptr);
}
