// What a geometrical element's store leaves on the naming data of the feature it reports on: a pad that stores
// its report for a pocket marks the pocket completed and keeps its own mark as it was, by either store.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/Naming/QORIMfProcReport.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

/// The completed mode of a tool's or element's update, which neither store writes.
constexpr int kUpdated = 3;

/// The two stores of a report: the result alone (its operands given at the opening), and the operands built
/// at the store from specs and keys.
enum class StoreKind { ResultAlone, OperandsAtStore };

struct CompletionCase {
  StoreKind kind;
  const char* name;
};
void PrintTo(const CompletionCase& store, std::ostream* out) { *out << store.name; }

class ReportCompletion : public ::testing::TestWithParam<CompletionCase> {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(40, 10, 60, 40)), 10);
    part.Update();
    ASSERT_EQ(QORMfAlgoConfigServices::CreateCurrentConfiguration(configuration), S_OK);
  }

  /// Stores the pad's report as the report of the pocket (boolean operation 2: the given feature), on the
  /// pocket's current body.
  HRESULT StorePadReportForPocket(StoreKind kind) {
    const auto report = As<QORIMfProcReport>(pad.Spec());
    EXPECT_TRUE(report);
    if (!report) return E_FAIL;
    QORISpecObject_var reported = pocket.Spec();
    QORBaseUnknown_var result = QORMfGNServices::GetBody(QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0));
    EXPECT_TRUE(result);
    const QORListValQORBaseUnknown_var specs;
    const QORListValQORUnicodeString keys;
    report->CreateProcReport(configuration.Get(), specs, keys, 2, reported);
    return kind == StoreKind::ResultAlone ? report->StoreProcReport(result, 0, 2, reported)
                                          : report->StoreProcReport(result, specs, keys, 2, reported);
  }

  Workbench::Part part;
  Workbench::Feature pad;
  Workbench::Feature pocket;
  QORSoftwareConfiguration_var configuration;
};

}  // namespace

TEST_P(ReportCompletion, MarksTheReportedFeatureCompletedAndLeavesTheOwnersMarkAlone) {
  QORZvlGNServices::Completed(pad.Spec(), kUpdated);
  QORZvlGNServices::Completed(pocket.Spec(), kUpdated);

  ASSERT_EQ(StorePadReportForPocket(GetParam().kind), S_OK);

  EXPECT_EQ(QORZvlGNServices::GetCompletedMode(pocket.Spec()), 0) << "a scope made from the report";
  EXPECT_EQ(QORZvlGNServices::GetCompletedMode(pad.Spec()), kUpdated) << "the owner only carried the report";
  EXPECT_NE(QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothStores, ReportCompletion,
                         ::testing::Values(CompletionCase{StoreKind::ResultAlone, "ResultAlone"},
                                           CompletionCase{StoreKind::OperandsAtStore, "OperandsAtStore"}),
                         [](const auto& info) { return std::string(info.param.name); });
