// The synchronisation failure report of a part: one entry per import and text, read by position from 1,
// removed by import, and the isolation of a part that has nothing contextual.

#include <gtest/gtest.h>

#include "Host/Modeler/QORISynchronize.h"
#include "Host/Product/QORIPrdCtxShape.h"
#include "Kivaform/QORMfImport/QORMfPartSyncFailureReportExt.h"
#include "Workbench/Builder/Part.h"

namespace {

struct SynchroFailureReport : ::testing::Test {
  Workbench::Part part;
  QORISpecObject_var first = part.Point({0, 0, 0}).Spec(), second = part.Point({1, 0, 0}).Spec();
  QORIMfSynchroFailureReport_var report = As<QORIMfSynchroFailureReport>(part.PartFeature());
  QORIMfSynchroFailureReportMng_var manager = As<QORIMfSynchroFailureReportMng>(part.PartFeature());

  int Count() {
    int count = -1;
    report->GetFailureCount(count);
    return count;
  }
  QORUnicodeString TextAt(int index) {
    QORISpecObject_var import;
    QORUnicodeString text;
    report->GetFailure(index, import, text);
    return text;
  }
};

TEST_F(SynchroFailureReport, KeepsOneEntryPerImportAndText) {
  ASSERT_TRUE(report && manager) << "the part answers both faces of its report";
  const QORUnicodeString lost(L"source lost"), moved(L"source moved");
  manager->RecordFailure(first, lost);
  manager->RecordFailure(first, lost);
  EXPECT_EQ(Count(), 1) << "the same pair is recorded once";
  manager->RecordFailure(first, moved);
  manager->RecordFailure(second, lost);
  EXPECT_EQ(Count(), 3);

  int index = 3;
  QORISpecObject_var import;
  QORUnicodeString text;
  ASSERT_EQ(report->GetFailure(index, import, text), S_OK);
  EXPECT_EQ(import, second);
  EXPECT_EQ(text, lost);

  EXPECT_EQ(manager->RemoveFailure(first), S_OK);
  EXPECT_EQ(Count(), 2) << "only the import's first entry goes";
  EXPECT_EQ(TextAt(1), moved);
  EXPECT_EQ(TextAt(2), lost) << "the other import's entry keeps its own text";
  int failed = -1;
  report->IsFailed(first, failed);
  EXPECT_EQ(failed, 1);

  EXPECT_EQ(manager->ClearFailures(), S_OK);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(report->IsFailed(first, failed), S_OK);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(manager->RemoveFailure(first), E_FAIL) << "an import without entry cannot be removed";
}

TEST_F(SynchroFailureReport, AnIndexOutsideTheEntriesLeavesTheOutputs) {
  manager->RecordFailure(first, QORUnicodeString(L"lost"));
  for (int index : {0, -1, 2}) {
    QORISpecObject_var import = second;
    QORUnicodeString text(L"kept");
    EXPECT_EQ(report->GetFailure(index, import, text), E_FAIL) << index;
    EXPECT_EQ(import, second);
    EXPECT_EQ(text, QORUnicodeString(L"kept"));
  }
}

TEST_F(SynchroFailureReport, IsRecordedComparesTheImportsFirstEntry) {
  auto* extension = dynamic_cast<QORMfPartSyncFailureReportExt*>(report.Get());
  ASSERT_NE(extension, nullptr);
  manager->RecordFailure(first, QORUnicodeString(L"a"));
  manager->RecordFailure(first, QORUnicodeString(L"b"));
  EXPECT_EQ(extension->IsRecorded(first, QORUnicodeString(L"a")), 1);
  EXPECT_EQ(extension->IsRecorded(first, QORUnicodeString(L"b")), 0) << "only the first entry is compared";
  EXPECT_EQ(extension->IsRecorded(second, QORUnicodeString(L"a")), 0);
}

TEST_F(SynchroFailureReport, IsolatingAPartWithNothingContextualChangesNothing) {
  part.Update();
  const auto shape = As<QORIPrdCtxShape>(part.PartFeature());
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->IsolateFromContext(), S_OK);
  EXPECT_EQ(first->IsUpToDate(QORBaseUnknown_var()), 1);
}

}  // namespace
