// The synchronisation failure report of a part: one entry per import and text, read by position from 1,
// removed by import, and the isolation of a part that has nothing contextual.

#include <gtest/gtest.h>

#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Knowledge/QORKnqRelation.h"
#include "Host/Knowledge/QORKweServices.h"
#include "Host/Modeler/ExternalLinks/QORIBreak.h"
#include "Host/Modeler/Import/QORISynchronize.h"
#include "Host/Product/QORIPrdCtxShape.h"
#include "Kivaform/QORMfImport/QORMfPartSyncFailureReportExt.h"
#include "Workbench/Builder/Part.h"

namespace {

// Entries are written through the manager and read back through the report. Both handles are asked
// of the same part feature, so what one records the other must see.
struct SynchroFailureReport : ::testing::Test {
  Workbench::Part part;
  // An entry is keyed by a feature and its text, so two plain points can stand in for imports.
  QORISpecObject_var first = part.Point({0, 0, 0}).Spec(), second = part.Point({1, 0, 0}).Spec();
  QORIMfSynchroFailureReport_var report = As<QORIMfSynchroFailureReport>(part.PartFeature());
  QORIMfSynchroFailureReportMng_var manager = As<QORIMfSynchroFailureReportMng>(part.PartFeature());

  // The count starts at -1, which tells a call that left its output alone from a report that is
  // really empty.
  int Count() {
    int count = -1;
    report->GetFailureCount(count);
    return count;
  }
  // The return code is dropped, so this serves only for positions known to hold an entry;
  // elsewhere GetFailure leaves the text as it was constructed.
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
  // A new text for a known import makes a new entry. The report now holds, in order, first with
  // lost, first with moved, and second with lost.
  manager->RecordFailure(first, moved);
  manager->RecordFailure(second, lost);
  EXPECT_EQ(Count(), 3);

  int index = 3;
  QORISpecObject_var import;
  QORUnicodeString text;
  ASSERT_EQ(report->GetFailure(index, import, text), S_OK);
  EXPECT_EQ(import, second);
  EXPECT_EQ(text, lost);

  // One call takes away one entry, here first with lost. The two behind it move up to positions 1
  // and 2, and first still counts as failed because of its entry with moved.
  EXPECT_EQ(manager->RemoveFailure(first), S_OK);
  EXPECT_EQ(Count(), 2) << "only the import's first entry goes";
  EXPECT_EQ(TextAt(1), moved);
  EXPECT_EQ(TextAt(2), lost) << "the other import's entry keeps its own text";
  int failed = -1;
  report->IsFailed(first, failed);
  EXPECT_EQ(failed, 1);

  EXPECT_EQ(manager->ClearFailures(), S_OK);
  EXPECT_EQ(Count(), 0);
  // The return code tells that the question was answered, and the output holds the answer: S_OK
  // together with 0 means the import has no entry.
  EXPECT_EQ(report->IsFailed(first, failed), S_OK);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(manager->RemoveFailure(first), E_FAIL) << "an import without entry cannot be removed";
}

TEST_F(SynchroFailureReport, AnIndexOutsideTheEntriesLeavesTheOutputs) {
  manager->RecordFailure(first, QORUnicodeString(L"lost"));
  // With one entry, 1 is the only valid position; these values lie just below it, further below
  // and just above it.
  for (int index : {0, -1, 2}) {
    // Preset anew for each index, and to a feature other than the recorded one, so that an output
    // overwritten in spite of E_FAIL would show.
    QORISpecObject_var import = second;
    QORUnicodeString text(L"kept");
    EXPECT_EQ(report->GetFailure(index, import, text), E_FAIL) << index;
    EXPECT_EQ(import, second);
    EXPECT_EQ(text, QORUnicodeString(L"kept"));
  }
}

TEST_F(SynchroFailureReport, AnImportThatFailsAgainWithItsLatestErrorGainsNoEntry) {
  // IsRecorded is called on the implementing class, so the handle's raw pointer is cast. The
  // handle in the fixture goes on owning the object.
  auto* extension = dynamic_cast<QORMfPartSyncFailureReportExt*>(report.Get());
  ASSERT_NE(extension, nullptr);
  manager->RecordFailure(first, QORUnicodeString(L"a"));
  manager->RecordFailure(first, QORUnicodeString(L"b"));
  EXPECT_EQ(extension->IsRecorded(first, QORUnicodeString(L"a")), 1);
  EXPECT_EQ(extension->IsRecorded(first, QORUnicodeString(L"b")), 1) << "every entry of the import is compared";
  EXPECT_EQ(extension->IsRecorded(second, QORUnicodeString(L"a")), 0);
  // Three more failures with the latest text, as repeated updates would report them, leave the two
  // entries for a and b.
  for (int update = 0; update < 3; ++update) manager->RecordFailure(first, QORUnicodeString(L"b"));
  EXPECT_EQ(Count(), 2);
}

TEST_F(SynchroFailureReport, IsolatingAPartWithNothingContextualChangesNothing) {
  part.Update();
  const auto shape = As<QORIPrdCtxShape>(part.PartFeature());
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->IsolateFromContext(), S_OK);
  EXPECT_EQ(first->IsUpToDate(QORBaseUnknown_var()), 1);
}

/// A parameter published by `publisher`, made in its container.
QORIKnqParm_var Publish(const QORISpecObject_var& publisher, const wchar_t* name, double value) {
  // The parameter is made in the publisher's own container, so its document is the publisher's.
  // That is what later tells a value coming from another document from a local one.
  const QORIKnqParm_var parameter = As<QORIKnqParmFactory>(publisher->GetFeatContainer())->CreateLength(name, value);
  As<QORIParmPublisher>(publisher)->Append(QORBaseUnknown_var(parameter));
  return parameter;
}

/// A relation of the part that copies `input` into `output`, evaluated once.
QORKnqRelation_var Copy(const Workbench::Part& part, const QORIKnqParm_var& input, const QORIKnqParm_var& output) {
  // The relation is made in the container of the given part, whichever document the input belongs
  // to. A relation here with an input from elsewhere is what makes its output contextual.
  const auto made = As<QORIKnqParmFactory>(part.PartFeature()->GetFeatContainer())
                        ->CreateRelation(L"Formula", [](const std::vector<QORKnqValue>& inputs) {
                          return std::vector<QORKnqValue>{QORKnqValue::Real(inputs[0].AsReal())};
                        });
  QORKnqRelation_var relation(dynamic_cast<QORKnqRelation*>(made.Get()));
  // The formula reads inputs[0], so the input must be added before the relation is evaluated, and
  // the output before it can receive the value.
  relation->AddInput(input.Get());
  relation->AddOutput(output.Get());
  relation->Evaluate();
  return relation;
}

}  // namespace

TEST_F(SynchroFailureReport, IsolatingAPartBreaksTheParametersValuatedFromAnotherDocument) {
  Workbench::Part other;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  // Width lives in the other document and drives depth on the part and margin on the pad. Offset
  // drives local inside the part. After the first evaluation depth and margin are 30 and local is
  // 5.
  const QORIKnqParm_var width = Publish(other.PartFeature(), L"Width", 30);
  const QORIKnqParm_var offset = Publish(part.PartFeature(), L"Offset", 5);
  const QORIKnqParm_var depth = Publish(part.PartFeature(), L"Depth", 0);
  const QORIKnqParm_var margin = Publish(pad.Spec(), L"Margin", 0);
  const QORIKnqParm_var local = Publish(part.PartFeature(), L"Local", 0);
  const auto fromOther = Copy(part, width, depth), marginFromOther = Copy(part, width, margin),
             fromPart = Copy(part, offset, local);

  QORListValQORBaseUnknown_var contextual;
  ASSERT_EQ(QORKweServices::ListContextualParameters(As<QORIParmPublisher>(part.PartFeature()), contextual), S_OK);
  ASSERT_EQ(contextual.Size(), 2) << "a relation within the part makes nothing contextual";
  EXPECT_EQ(contextual[1], QORBaseUnknown_var(depth));
  EXPECT_EQ(contextual[2], QORBaseUnknown_var(margin)) << "the features' parameters come after the part's own";
  EXPECT_FALSE(As<QORIBreak>(local));
  // No relation is evaluated by hand here: changing the input from 30 to 40 is enough for depth to
  // follow. This shows the link alive before it is broken.
  width->ValuateReal(40);
  EXPECT_EQ(depth->Value().AsReal(), 40) << "the parameter follows the other document";

  EXPECT_EQ(As<QORIPrdCtxShape>(part.PartFeature())->IsolateFromContext(), S_OK);
  // Isolation came while the input was 40, so depth and margin stay at 40 when it goes on to 50.
  width->ValuateReal(50);
  EXPECT_EQ(depth->Value().AsReal(), 40) << "broken: it keeps its value";
  EXPECT_EQ(margin->Value().AsReal(), 40);
  EXPECT_FALSE(depth->GetValuator());
  EXPECT_FALSE(As<QORIBreak>(depth)) << "nothing is left to break";
  offset->ValuateReal(7);
  EXPECT_EQ(local->Value().AsReal(), 7) << "a relation within the part still holds";
  // The list still holds depth and margin from the first call. Emptying it makes sure that what it
  // holds next comes from the new one.
  contextual.RemoveAll();
  QORKweServices::ListContextualParameters(As<QORIParmPublisher>(part.PartFeature()), contextual);
  EXPECT_TRUE(contextual.IsEmpty());
  EXPECT_EQ(As<QORIPrdCtxShape>(part.PartFeature())->IsolateFromContext(), S_OK);
}
