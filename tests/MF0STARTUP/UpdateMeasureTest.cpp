// The measure of feature updates: each update is timed in the monitored measure under the kernel's name of
// its feature, when the kernel's library is loaded, and unnamed otherwise; a host error still ends its
// measure, a foreign failure does not, and a paused measure takes nothing.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <stdexcept>

#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORFunctionAddress.h"
#include "Host/Runtime/QORWMVMeasure.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "MF0STARTUP/MechanicalFeatureFixture.h"
#include "MF0STARTUP/TestBehaviours.h"

namespace {

class UpdateMeasure : public MechanicalFeatureFixture {
 protected:
  void SetUp() override {
    MechanicalFeatureFixture::SetUp();
    buildOrders = {};
    QORWMVMeasure::Monitor(&measure_);
  }
  void TearDown() override {
    QORWMVMeasure::Monitor(nullptr);
    buildOrders = {};
    MechanicalFeatureFixture::TearDown();
  }
  static void LoadKernelNames() { ASSERT_NE(dlopen(QOR_KERNEL_NAMES_LIBRARY, RTLD_NOW), nullptr) << dlerror(); }
  /// Updates the feature, letting a host error go.
  static void UpdateOf(const QORISpecObject_var& feature) {
    try {
      feature->Update(nullptr);
    } catch (const QORThrown& thrown) {
      thrown.Flush();
    }
  }
  std::int64_t Count(const std::string& name) const { return measure_.Total(QORWMVMeasureDomain_Feat, name).count; }

  QORWMVMeasure measure_;
};

}  // namespace

TEST_F(UpdateMeasure, EachUpdateIsTimedUnderTheKernelsNameOfItsFeature) {
  LoadKernelNames();
  const auto pad = Pad(L"Pad"), nameless = Pad(L"Nameless"), broken = Pad(L"Broken");
  UpdateOf(pad);
  // The second update of a rerouted pad is part of the same measure.
  buildOrders.feature = "Pad";
  buildOrders.reroute = true;
  pad->SetUpToDate(0);
  UpdateOf(pad);
  EXPECT_EQ(QORMfRerouteUtils::GetUpdateRequest(), 0);
  UpdateOf(nameless);
  buildOrders = {};
  buildOrders.feature = "Broken";
  buildOrders.failure = TestFailure::HostError;
  UpdateOf(broken);

  EXPECT_EQ(Count("Feature Pad"), 2);
  EXPECT_GE(measure_.Total(QORWMVMeasureDomain_Feat, "Feature Pad").seconds, 0.0);
  EXPECT_EQ(Count(""), 1) << "the kernel failed to name it";
  EXPECT_EQ(Count("Feature Broken"), 1) << "a host error ends the measure";
  EXPECT_EQ(measure_.Names(QORWMVMeasureDomain_Feat), (std::vector<std::string>{"", "Feature Broken", "Feature Pad"}));

  buildOrders.failure = TestFailure::Foreign;
  broken->SetUpToDate(0);
  EXPECT_THROW(broken->Update(nullptr), std::runtime_error);
  EXPECT_EQ(Count("Feature Broken"), 1) << "a foreign failure leaves the measure open";
}

TEST_F(UpdateMeasure, WithoutTheKernelsLibraryUpdatesAreTimedUnnamedAndAPausedMeasureTakesNothing) {
  QOR_TEST_IN_OWN_PROCESS();
  EXPECT_EQ(QORGetFunctionAddress("QORRZLLumoSpecsQuery", "QORRZLItfNameAutoFeature"), nullptr);
  const auto pad = Pad(L"Pad");
  UpdateOf(pad);
  EXPECT_EQ(Count(""), 1);
  EXPECT_EQ(Count("Feature Pad"), 0);

  measure_.flags |= QORWMVMeasure::Paused;
  pad->SetUpToDate(0);
  UpdateOf(pad);
  EXPECT_EQ(Count(""), 1);
  EXPECT_EQ(Count("."), 0);
}

TEST_F(UpdateMeasure, TheKernelMonitorModeTakesNoMeasure) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("Zvr_RZLFeatureMonitor", "1");
  LoadKernelNames();
  UpdateOf(Pad(L"Pad"));
  EXPECT_TRUE(measure_.Names(QORWMVMeasureDomain_Feat).empty());
}

TEST(LoadedEntries, AreFoundByTheLibrarysNameAndTheirOwn) {
  // The library is linked into this program, so loaded.
  EXPECT_NE(QORGetFunctionAddress("QORKivaform", "QORMfSolidGeomSlaveGeometryPreCond"), nullptr);
  EXPECT_EQ(QORGetFunctionAddress("QORKivaform", "NoSuchEntry"), nullptr);
  EXPECT_EQ(QORGetFunctionAddress("QORKivaformNot", "QORMfSolidGeomSlaveGeometryPreCond"), nullptr);
  EXPECT_EQ(QORGetFunctionAddress(nullptr, "QORMfSolidGeomSlaveGeometryPreCond"), nullptr);
}
