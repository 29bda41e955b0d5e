// The B-rep mode container of a part document: its records computed from a part with a pad and a pocket in
// a solid body, its answers by number, and its stream saved, reopened and checked.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORILoadMode.h"
#include "Host/Documents/QORIStream.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/Delegation/QORIBRepModeCont.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Part/QORIMfLoadMode.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Host/Runtime/QORSession.h"
#include "Host/Runtime/QORWindowsFormat.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepMAccess/QORIZvrBRepModeContData.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrComputeLevelServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrBrepMAccess/PadAndPocket.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Support/QORTestTraceLog.h"

using QORTestSupport::Number;
using QORTestSupport::PadAndPocket;
using QORTestSupport::Stamp;

namespace {

// Copies the list into a standard vector, so that whole lists can be compared in one expectation
// and are printed in full when they differ.
std::vector<int> Values(const QORRawCollint& list) { return std::vector<int>(list.begin(), list.end()); }

// Lays the integers end to end, four bytes each: the integer at index 2 starts at byte 8. It is
// the inverse of Integers for a stream of whole integers, which lets a test take a written stream
// apart, change one integer and feed it back.
std::vector<std::uint8_t> Bytes(const std::vector<std::int32_t>& integers) {
  std::vector<std::uint8_t> bytes(4 * integers.size());
  for (std::size_t index = 0; index < integers.size(); ++index)
    QORStoreInt32(bytes.data() + 4 * index, integers[index]);
  return bytes;
}

std::vector<std::int32_t> Integers(const QORStreamArea& area) {
  std::vector<std::int32_t> integers;
  // The bound leaves out an incomplete last integer: an area of 101 bytes gives 25 integers, and
  // an area of one byte gives none.
  for (std::uint32_t offset = 0; offset + 4 <= area.GetLength(); offset += 4)
    integers.push_back(QORLoadInt32(area.GetBuffer() + offset));
  return integers;
}

// Counts the session's reports that carry the invalid-stream message with error type 3. Reports
// pile up in the session, so a test has to call ClearReports before the Read it wants to judge;
// otherwise earlier readings are counted too.
int WarningsOfInvalidStreams() {
  int count = 0;
  for (const QORError_var& report : QORSession::GetPtrSession()->GetReports())
    if (std::strcmp(report->GetMsgId(), "MfWarningInvalidBRepModeCont") == 0 &&
        report->GetInformationOnErrorType() == 3)
      ++count;
  return count;
}

}  // namespace

TEST(BRepModeContainer, RecordsTheBodyTheShapesAndTheirSolidsOfThePart) {
  PadAndPocket fixture;
  const QORIBRepModeCont_var records = fixture.Records();
  ASSERT_TRUE(records);
  // The records are a snapshot filled by this call. The queries below are compared with the
  // numbers and stamps that the live part gives for the same objects.
  ASSERT_EQ(records->ComputeFromPart(0), S_OK);
  const int part = Number(fixture.part.PartFeature());
  const int body = Number(fixture.body);

  QORRawCollint infos;
  ASSERT_EQ(records->GetContainerInfos(infos), S_OK);
  EXPECT_EQ(Values(infos), (std::vector<int>{2, part, 0, Number(fixture.part.MainBody())}))
      << "version 2, the part, not sheet metal, its main body";
  QORRawCollint tools;
  records->ListTools(tools);
  EXPECT_EQ(Values(tools), (std::vector<int>{Number(fixture.part.MainBody()), body}));

  int tool = 0;
  EXPECT_EQ(records->GetFeatureTool(Number(fixture.pad), tool), S_OK);
  EXPECT_EQ(tool, body);
  // FindTool takes a selector besides the number: 1 asks for the main result and 2 for the
  // unfolded one, which a part outside sheet metal lacks. GetFeatureTool needs no selector.
  EXPECT_EQ(records->FindTool(Number(fixture.pocket), 1, tool), S_OK);
  EXPECT_EQ(tool, body) << "the body of a shape that has a result";
  EXPECT_EQ(records->FindTool(Number(fixture.pocket), 2, tool), E_FAIL) << "no unfolded result";
  const int padSolid = fixture.SolidOf(fixture.pad);
  const int pocketSolid = fixture.SolidOf(fixture.pocket);
  // A positive number shows that the pad has a recorded solid at all; without this check two
  // missing solids could make the comparisons below meaningless.
  ASSERT_GT(padSolid, 0);
  EXPECT_NE(padSolid, pocketSolid);
  int shape = 0;
  // The way back from a solid to the shape that made it. Here the pocket's solid gives the pocket,
  // although the body's result is that same solid.
  EXPECT_EQ(records->GetShapeOfFeature(pocketSolid, shape), S_OK);
  EXPECT_EQ(shape, Number(fixture.pocket));
  int resultOut = 0, lastChild = 0;
  EXPECT_EQ(records->GetToolResultOut(body, 1, resultOut), S_OK);
  EXPECT_EQ(resultOut, pocketSolid) << "the body's result is the pocket's solid";
  EXPECT_EQ(records->GetToolLastChild(body, 1, lastChild), S_OK);
  EXPECT_EQ(lastChild, pocketSolid);

  int stamp = 0;
  EXPECT_EQ(records->GetUpdateStamp(Number(fixture.pad), stamp), S_OK);
  EXPECT_EQ(stamp, Stamp(fixture.pad));
  EXPECT_EQ(records->GetToolStamp(body, stamp), S_OK);
  EXPECT_EQ(stamp, Stamp(fixture.body));
  EXPECT_EQ(records->GetPartStamp(stamp), S_OK);
  EXPECT_EQ(stamp, static_cast<int>(fixture.part.PartFeature()->GetUpdateStamp()));

  QORRawCollint features;
  records->ListFeatures(features);
  // A group is a solid, a separator, its shape and another separator, as in 14, -1, 13, -1 of the
  // version-4 records below. The position in the group carries meaning, so a list whose size is no
  // multiple of four could not be paired again on reading.
  EXPECT_EQ(features.Size() % 4, 0) << "groups of four in a solid body";
  EXPECT_NE(features.Locate(-1), 0) << "the separators are listed";
  const auto data = fixture.Data();
  // The separators share the number -1, so an index entry for it could name no particular record.
  EXPECT_FALSE(data->LocateFeature(-1)) << "separators are never indexed";
}

TEST(BRepModeContainer, AnswersForToolsByTheirNestingAndRefusesThePartAsATool) {
  PadAndPocket fixture;
  const QORIBRepModeCont_var records = fixture.Records();
  records->ComputeFromPart(0);
  const int part = Number(fixture.part.PartFeature());
  const int body = Number(fixture.body);
  int out = 0;
  // The call succeeds and gives -1 when the tool has no father, so a caller has to look at the
  // value and not just at the status. GetRootTool gives such a tool itself as its root.
  EXPECT_EQ(records->GetFatherTool(body, out), S_OK);
  EXPECT_EQ(out, -1) << "directly under the part";
  EXPECT_EQ(records->GetRootTool(body, out), S_OK);
  EXPECT_EQ(out, body);
  EXPECT_EQ(records->GetRootTool(Number(fixture.pad), out), E_FAIL) << "a feature is no tool";
  // The unary plus turns each lambda into a plain function pointer. Without it the lambdas would
  // have different types and the braced list could not be iterated. Selector 1 is one that a body
  // accepts, so the failures come from the part's number and not from the selector.
  for (const auto& query : {+[](QORIBRepModeCont&r, int n, int&o) { return r.GetToolStamp(n, o); },
                            +[](QORIBRepModeCont&r, int n, int&o) { return r.GetFatherTool(n, o); },
                            +[](QORIBRepModeCont&r, int n, int&o) { return r.GetRootTool(n, o); },
                            +[](QORIBRepModeCont&r, int n, int&o) { return r.GetToolResult(n, 1, o); },
                            +[](QORIBRepModeCont&r, int n, int&o) { return r.GetToolResultOut(n, 1, o); },
                            +[](QORIBRepModeCont&r, int n, int&o) { return r.GetToolLastChild(n, 1, o); }})
    EXPECT_EQ(query(*records, part, out), E_FAIL);
  EXPECT_EQ(records->GetPartNumber(out), S_OK);
  EXPECT_EQ(out, part);
  EXPECT_EQ(records->GetPartKind(out), S_OK);
  EXPECT_EQ(out, 2) << "a part that is not sheet metal";
  // This differs from GetToolResult, which accepts selector 2 and succeeds with -1 when there is
  // no unfolded result.
  EXPECT_EQ(records->GetToolResultOut(body, 2, out), E_FAIL) << "selector 2 has no result-out";
}

TEST(BRepModeContainer, ASavedPartReopensWithTheSameRecordsAndAnswersShownFromItsBRepData) {
  PadAndPocket fixture;
  const auto path = QORTestSupport::TempDir("BRepModeContainer") / "padAndPocket.prt";
  QORRawCollint toolsBefore, featuresBefore;
  fixture.Records()->ComputeFromPart(0);
  fixture.Records()->ListTools(toolsBefore);
  fixture.Records()->ListFeatures(featuresBefore);
  // The solid's number and the pad's stamp are taken before the part is reopened, because they are
  // the values that the saved records have to reproduce.
  const int padSolid = fixture.SolidOf(fixture.pad);
  const int padStamp = Stamp(fixture.pad);
  fixture.part.Reopen(path.string());

  // The mark makes the container answer from what was read from the stream. ComputeFromPart is not
  // called again after the reopening, since recomputed records would hide an error in the saved
  // ones.
  fixture.MarkShownFromBRepData();
  const QORIBRepModeCont_var records = fixture.Records();
  QORRawCollint tools, features;
  ASSERT_EQ(records->ListTools(tools), S_OK);
  records->ListFeatures(features);
  EXPECT_EQ(Values(tools), Values(toolsBefore));
  EXPECT_EQ(Values(features), Values(featuresBefore));
  int stamp = 0, shape = 0;
  // The pad is looked up by name in the reopened part, and its number there has to lead to the
  // stamp recorded before the save.
  EXPECT_EQ(records->GetUpdateStamp(Number(fixture.part.Find("Pad.1").Spec()), stamp), S_OK);
  EXPECT_EQ(stamp, padStamp);
  EXPECT_EQ(records->GetShapeOfFeature(padSolid, shape), S_OK) << "the pairing is rebuilt from the order";
  EXPECT_EQ(shape, Number(fixture.part.Find("Pad.1").Spec()));
}

TEST(BRepModeContainerStream, APartRecordAloneIsTwentyFiveIntegersAndReadsBackEqual) {
  PadAndPocket fixture;
  fixture.MarkShownFromBRepData();  // the features are not at hand: the writer keeps the records as they are
  const auto data = fixture.Data();
  // Clear also takes the version away, so the version has to be set after it; data left without a
  // version is not written as a readable stream.
  data->Clear();
  data->GetHead()->SetVersionOnce(2);
  QORRawCollint infos;
  for (const int info : {1, 0, 2}) infos.Append(info);
  data->GetHead()->SetInfos(&infos);
  auto tool = QORMake<QORZvrBRepModeContTool>();
  tool->toolNumber = 1;
  tool->updateStamp = 57;
  // The father is the tool's own number on purpose. It is written as it stands, the 1 at index 12
  // of the expected integers, and becomes -1 when the stream is read.
  tool->fatherBody = 1;
  data->GetToolList()->Append(tool);
  const auto stream = As<QORIStream>(fixture.Container());
  std::unique_ptr<QORStreamArea> area;
  ASSERT_EQ(stream->Write(area), S_OK);
  // The stream reads as blocks that begin with their count. The head is 4 followed by version 2
  // and the three infos; five tool blocks follow, each a count of 1 and one value, ending with the
  // stamp 57. Two empty blocks come next, then 7 and seven empty blocks: 5 + 10 + 2 + 8 = 25
  // integers.
  EXPECT_EQ(Integers(*area),
            (std::vector<std::int32_t>{4, 2, 1, 0, 2, 1, 1, 1, -1, 1, -1, 1, 1, 1, 57, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0}));
  // The stream is read back into the data it was written from. One tool afterwards, and not two,
  // shows that reading replaces the list and does not append to it.
  ASSERT_EQ(stream->Read(area.get()), S_OK);
  ASSERT_EQ(data->GetToolList()->Size(), 1);
  EXPECT_EQ((*data->GetToolList())[1]->fatherBody, -1) << "a tool that is its own father has none";
  EXPECT_EQ((*data->GetToolList())[1]->updateStamp, 57);
  EXPECT_EQ(data->GetHeadVersion(), 2);
  EXPECT_EQ(Values(*data->GetHeadInfos()), (std::vector<int>{1, 0, 2}));
}

TEST(BRepModeContainer, ANewToolListReplacesTheToolsItsIndexFinds) {
  PadAndPocket fixture;
  const auto data = fixture.Data();
  data->Clear();
  auto first = QORMake<QORZvrBRepModeContTool>();
  first->toolNumber = 1;
  data->GetToolList()->Append(first);
  // Appending to the list does not make a record findable, so it is indexed by hand here.
  // SetToolList does both for the replacement: tool 2 is found below without a call to IndexTool.
  data->IndexTool(first.Get(), 1);
  QORZvrBRepModeContTools replacement;
  auto second = QORMake<QORZvrBRepModeContTool>();
  second->toolNumber = 2;
  replacement.Append(second);
  ASSERT_EQ(data->SetToolList(&replacement), S_OK);
  EXPECT_EQ(data->LocateTool(1), nullptr) << "the released record is no longer found";
  // The very record that was appended is found, not a copy of it, so a later change through the
  // test's own pointer would show in the container's data.
  EXPECT_EQ(data->LocateTool(2), second.Get());
  // A null list is refused; to empty the data a caller uses Clear.
  EXPECT_EQ(data->SetToolList(nullptr), E_FAIL);
}

TEST(BRepModeContainer, ANewFeatureListReplacesTheFeaturesItsIndexFinds) {
  PadAndPocket fixture;
  ASSERT_EQ(fixture.Records()->ComputeFromPart(0), S_OK);
  const auto data = fixture.Data();
  const int pad = Number(fixture.pad);
  // The pad has to be found first, or its absence after the replacement would prove nothing.
  ASSERT_TRUE(data->LocateFeature(pad));
  QORZvrBRepModeContFeatures replacement;
  auto fresh = QORMake<QORZvrBRepModeContFeature>();
  // A number far from those the part has given out, so that finding it can only come from the
  // replacement.
  fresh->featureNumber = 987654;
  replacement.Append(fresh);
  auto separator = QORMake<QORZvrBRepModeContFeature>();
  separator->featureNumber = -1;
  replacement.Append(separator);
  ASSERT_EQ(data->SetFeatureList(&replacement), S_OK);
  EXPECT_EQ(data->LocateFeature(pad), nullptr) << "the released record is no longer found";
  EXPECT_EQ(data->LocateFeature(987654), fresh.Get());
  EXPECT_EQ(data->LocateFeature(-1), nullptr) << "separators stay unindexed";
  // The separator counts as a record of the list although the index leaves it out, so the size of
  // the list and the number of findable features differ.
  EXPECT_EQ(data->GetFeatureList()->Size(), 2);
  EXPECT_EQ(data->SetFeatureList(nullptr), E_FAIL);
}

TEST(BRepModeContainerStream, AnInconsistentStreamIsReportedAndReadsNoRecords) {
  PadAndPocket fixture;
  fixture.MarkShownFromBRepData();
  const auto stream = As<QORIStream>(fixture.Container());
  // The same 25 integers as a part record alone. Indexes 0 to 4 are the head, 5 to 14 the five
  // tool blocks as pairs of count and value, 15 and 16 two empty blocks, and 17 to 24 the count 7
  // with its seven empty blocks. The variants below are made by these positions.
  const std::vector<std::int32_t> valid{4, 2, 1, 0, 2, 1, 1, 1, -1, 1, -1, 1, 1, 1, 57, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0};
  std::vector<std::int32_t> oneMore = valid, oneLess = valid, countsDisagree = valid, noStamps = valid;
  noStamps[13] = 0;  // a stamp block shorter than the tool columns
  // With the count at index 13 set to 0, its value 57 goes too. The blocks then still fill the
  // stream exactly, so the fault shows only when the stamp column is compared with the tool
  // numbers.
  noStamps.erase(noStamps.begin() + 14);
  oneMore.push_back(0);
  oneLess.pop_back();
  countsDisagree[7] = 2;  // a MainResult block longer than the ToolNumber block
  // The second value that the raised count announces. As with the missing stamps, the total length
  // stays right and just the columns disagree: one tool number against two results.
  countsDisagree.insert(countsDisagree.begin() + 9, -1);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {{"one byte", {0}},
                        {"one integer too many", Bytes(oneMore)},
                        {"one integer too few", Bytes(oneLess)},
                        {"columns of different lengths", Bytes(countsDisagree)},
                        {"tools without stamps", Bytes(noStamps)}};
  for (const Case& each : cases) {
    // Without clearing, the count of warnings would grow from case to case, and the expected 1
    // would hold for the first case alone.
    QORSession::GetPtrSession()->ClearReports();
    const QORStreamArea area(each.bytes);
    // Read succeeds on a stream it rejects. The rejection shows in the session's warning and in
    // the empty tool list, so a caller can't tell it from the status.
    EXPECT_EQ(stream->Read(&area), S_OK) << each.what;
    EXPECT_EQ(WarningsOfInvalidStreams(), 1) << each.what;
    EXPECT_EQ(fixture.Data()->GetToolList()->Size(), 0) << each.what;
  }
  QORSession::GetPtrSession()->ClearReports();
  std::vector<std::uint8_t> withTail = Bytes(valid);
  // 25 integers and one stray byte make 101 bytes. The remainder is dropped before the blocks are
  // checked, whereas a whole integer too many, as in oneMore, makes the stream inconsistent.
  withTail.push_back(9);  // a stray byte: the stream is read on its whole integers
  const QORStreamArea area(withTail);
  EXPECT_EQ(stream->Read(&area), S_OK);
  EXPECT_EQ(WarningsOfInvalidStreams(), 0);
  EXPECT_EQ(fixture.Data()->GetToolList()->Size(), 1);
  // A missing area is a failure of the call itself, unlike bad contents, which are reported and
  // answered with success.
  EXPECT_EQ(stream->Read(nullptr), E_FAIL);
}

TEST(BRepModeContainerStream, AVersionOneStreamCarriesSevenEmptyBlocksAndReadsBackValid) {
  PadAndPocket fixture;
  fixture.MarkShownFromBRepData();
  const auto data = fixture.Data();
  data->Clear();
  data->GetHead()->SetVersionOnce(1);
  QORRawCollint infos;
  // The head has one info where version 2 has three, so the kind of part can't be told from it,
  // and GetPartKind below succeeds with 0.
  infos.Append(1);
  data->GetHead()->SetInfos(&infos);
  const auto stream = As<QORIStream>(fixture.Container());
  std::unique_ptr<QORStreamArea> area;
  stream->Write(area);
  const std::vector<std::int32_t> written = Integers(*area);
  // Guards the iterator arithmetic below, which would be undefined on a stream of fewer than eight
  // integers.
  ASSERT_GE(written.size(), 8u);
  EXPECT_EQ(std::vector<std::int32_t>(written.end() - 8, written.end()),
            (std::vector<std::int32_t>{7, 0, 0, 0, 0, 0, 0, 0}));
  QORSession::GetPtrSession()->ClearReports();
  ASSERT_EQ(stream->Read(area.get()), S_OK);
  EXPECT_EQ(WarningsOfInvalidStreams(), 0);
  int kind = -1;
  EXPECT_EQ(fixture.Records()->GetPartKind(kind), S_OK);
  EXPECT_EQ(kind, 0) << "a head with a single info";
}

namespace {

/// Records of a body (11) with one shape (13) and its solid (14), the shape a sketch with one sub-element,
/// as a version-4 stream carries them.
void FillVersionFour(QORIZvrBRepModeContData& data) {
  // Starts from empty data, then just appends: nothing here is indexed. A test that looks records
  // up by number has to pass them through the stream, as ReadVersionFour does, or index them
  // itself.
  data.Clear();
  data.GetHead()->SetVersionOnce(4);
  QORRawCollint infos;
  // The infos are the part's number 1, 0 for a part that is not sheet metal, and the main body 11,
  // the order that GetContainerInfos gives after the version.
  for (const int info : {1, 0, 11}) infos.Append(info);
  data.GetHead()->SetInfos(&infos);
  const auto tool = [&](int number, int lastChild, int stamp) {
    auto record = QORMake<QORZvrBRepModeContTool>();
    record->toolNumber = number;
    record->lastChild = lastChild;
    record->updateStamp = stamp;
    data.GetToolList()->Append(record);
  };
  tool(1, -1, 5);
  // The body's last child is 14, the solid of its one shape. This is the second record of the
  // list, which counts from 1.
  tool(11, 14, 6);
  const auto feature = [&](int number, int associated, int stamp, int sorting) {
    auto record = QORMake<QORZvrBRepModeContFeature>();
    record->featureNumber = number;
    record->associatedTool = associated;
    record->updateStamp = stamp;
    record->sortingNumber = sorting;
    data.GetFeatureList()->Append(record);
    return record;
  };
  // The order of these four calls is the pairing. The solid 14 is stored without a tool; on
  // reading, its place before shape 13 makes 13 its shape, and through 13 the body 11 its tool.
  // Swapping or dropping a record would change those answers.
  feature(14, -1, 7, 2);
  feature(-1, -1, -1, 0);
  auto shape = feature(13, 11, 8, 1);
  feature(-1, 11, -1, 0);
  auto axis = QORMake<QORZvrBRepModeContAxis>();
  // The axis stamp 100 and the sub-element stamp 9 are far enough apart to tell the answers from
  // each other: 100 for the axis, 9 for the sub-element alone and 109 for their sum.
  axis->axisStamp = 100;
  axis->axisNumber = 20;
  axis->subElements = std::make_unique<QORZvrBRepModeContSubElements>();
  auto subElement = QORMake<QORZvrBRepModeContSubElement>();
  subElement->name = 3;
  subElement->diezele = 21;
  subElement->stamp = 9;
  axis->subElements->Append(subElement);
  shape->axis = axis;
}

/// The version-4 records, written and read back through the container's stream, which indexes them.
void ReadVersionFour(QORTestSupport::PadAndPocket& fixture) {
  // The fixture has to be marked as shown from B-rep data before this helper is called; otherwise
  // the writer need not keep these invented records as they are.
  FillVersionFour(*fixture.Data());
  const auto stream = As<QORIStream>(fixture.Container());
  std::unique_ptr<QORStreamArea> area;
  // A failed ASSERT returns from this helper only, so the calling test would run on with records
  // that were not read.
  ASSERT_EQ(stream->Write(area), S_OK);
  ASSERT_EQ(stream->Read(area.get()), S_OK);
  ASSERT_TRUE(fixture.Data()->LocateFeature(13));
}

}  // namespace

TEST(BRepModeContainerStream, AStreamReadIntoFilledDataReplacesItsRecordsAndTheirIndex) {
  PadAndPocket fixture;
  // The records are computed from the part before the mark is set. From then on both writes take
  // the data as it stands, which gives two streams with different feature numbers.
  ASSERT_EQ(fixture.Records()->ComputeFromPart(0), S_OK);
  fixture.MarkShownFromBRepData();
  const auto data = fixture.Data();
  const auto stream = As<QORIStream>(fixture.Container());
  std::unique_ptr<QORStreamArea> ofThePart, ofOtherRecords;
  ASSERT_EQ(stream->Write(ofThePart), S_OK);
  FillVersionFour(*data);
  ASSERT_EQ(stream->Write(ofOtherRecords), S_OK);

  // The data holds the invented records at this point. Reading the first stream brings the part's
  // records back, so that the second Read has something to replace.
  ASSERT_EQ(stream->Read(ofThePart.get()), S_OK);
  int onlyInThePart = -1;
  // Looks for a number that the second stream does not carry. Separators fail the test for a
  // positive number, and 13 and 14 are left out because both streams could record them.
  for (const QORZvrBRepModeContFeature_var& record : *data->GetFeatureList())
    if (record->featureNumber > 0 && record->featureNumber != 13 && record->featureNumber != 14)
      onlyInThePart = record->featureNumber;
  ASSERT_GT(onlyInThePart, 0);
  ASSERT_TRUE(data->LocateFeature(onlyInThePart));
  ASSERT_EQ(stream->Read(ofOtherRecords.get()), S_OK);
  EXPECT_EQ(data->LocateFeature(onlyInThePart), nullptr) << "the records read before are gone from the index";
  ASSERT_TRUE(data->LocateFeature(13));
  // Checks the record behind the entry as well: an index entry that outlived its list could still
  // answer for 13 with the wrong record.
  EXPECT_EQ(data->LocateFeature(13)->featureNumber, 13);
}

TEST(BRepModeContainerStream, AVersionFourStreamGivesBackThePairingTheSortingAndTheSketch) {
  PadAndPocket fixture;
  fixture.MarkShownFromBRepData();
  const auto data = fixture.Data();
  FillVersionFour(*data);
  const auto stream = As<QORIStream>(fixture.Container());
  std::unique_ptr<QORStreamArea> area;
  ASSERT_EQ(stream->Write(area), S_OK);
  // (k + 2) + (nT + 1) * 7 + nF + (nF + 1) * 3 + 8 + 4 nA + 3 nS
  EXPECT_EQ(area->GetLength(), 4u * (5 + 21 + 4 + 15 + 8 + 4 + 3));
  // Emptied so that the answers below can come from the stream alone and not from the records it
  // was written from.
  data->Clear();
  QORSession::GetPtrSession()->ClearReports();
  ASSERT_EQ(stream->Read(area.get()), S_OK);
  EXPECT_EQ(WarningsOfInvalidStreams(), 0);

  const QORIBRepModeCont_var records = fixture.Records();
  int out = 0, axis = 0;
  EXPECT_EQ(records->GetShapeOfFeature(14, out), S_OK);
  EXPECT_EQ(out, 13) << "the group's solid names its shape again";
  EXPECT_EQ(records->GetResultOutOfShape(13, out), S_OK);
  EXPECT_EQ(out, 14);
  EXPECT_EQ(records->GetFeatureTool(14, out), S_OK);
  EXPECT_EQ(out, 11) << "the solid's tool is its shape's";
  // The stamp is 9 + 100 = 109, so a change of either the sub-element or its axis changes it.
  // GetUpdateStamp for the same number 21 gives the plain 9.
  EXPECT_EQ(records->GetSketchSubElementStamp(13, 21, out), S_OK);
  EXPECT_EQ(out, 109) << "the sub-element's stamp and the axis's";
  // The name is stored as the integer 3 and asked for as text. The answer is the number 21 of the
  // sub-element together with 20, the number of its axis.
  EXPECT_EQ(records->GetSketchSubElement(13, QORUnicodeString(L"3"), out, axis), S_OK);
  EXPECT_EQ(out, 21);
  EXPECT_EQ(axis, 20);
  EXPECT_EQ(records->GetUpdateStamp(20, out), S_OK);
  EXPECT_EQ(out, 100) << "an axis number gives the axis's stamp";
  EXPECT_EQ(records->GetUpdateStamp(21, out), S_OK);
  EXPECT_EQ(out, 9);
  EXPECT_EQ(records->GetUpdateStamp(99, out), E_FAIL);

  QORRawCollint numbers;
  numbers.Append(13);
  numbers.Append(14);
  int oldest = 0;
  // Feature 13 has sorting number 1 and solid 14 has 2, so 14 is given.
  EXPECT_EQ(QORZvrComputeLevelServices::GetOldestFeatureFromBRepModeCont(&numbers, fixture.Container(), oldest), S_OK);
  EXPECT_EQ(oldest, 14) << "the greatest sorting number";
  numbers.RemoveAll();
  numbers.Append(99);
  EXPECT_EQ(QORZvrComputeLevelServices::GetOldestFeatureFromBRepModeCont(&numbers, fixture.Container(), oldest),
            E_FAIL);
  // The out value is overwritten on failure: the 14 of the call before does not remain.
  EXPECT_EQ(oldest, -1);
  int version = 0;
  EXPECT_EQ(QORZvrComputeLevelServices::GetBRepModeContVersion(fixture.Container(), version), S_OK);
  EXPECT_EQ(version, 4);
}

TEST(BRepModeContainerStream, ASketchSectionThatDoesNotAddUpGivesNoAxesAndNoWarning) {
  PadAndPocket fixture;
  fixture.MarkShownFromBRepData();
  const auto data = fixture.Data();
  FillVersionFour(*data);
  const auto stream = As<QORIStream>(fixture.Container());
  std::unique_ptr<QORStreamArea> area;
  stream->Write(area);
  // Of the version-4 stream's 60 integers the last 14 are seven sketch blocks, each a count of 1
  // and one value. The fourth block holds the sub-element count of the axis, and its value lies
  // just before the last three blocks, hence seventh from the end.
  std::vector<std::int32_t> integers = Integers(*area);
  // The count of sub-elements of the one axis is the seventh integer from the end: make it 2.
  integers[integers.size() - 7] = 2;
  const QORStreamArea changed(Bytes(integers));
  QORSession::GetPtrSession()->ClearReports();
  ASSERT_EQ(stream->Read(&changed), S_OK);
  // A bad sketch section costs just the axes. Disagreeing tool columns, in contrast, raise a
  // warning and leave no records.
  EXPECT_EQ(WarningsOfInvalidStreams(), 0);
  ASSERT_TRUE(data->LocateFeature(13));
  EXPECT_FALSE(data->LocateFeature(13)->axis);
  EXPECT_EQ(data->GetToolList()->Size(), 2) << "the rest of the stream is read";
}

TEST(BRepModeContainerStream, ASketchSectionWhoseCountsAddUpOnlyThroughANegativeOneGivesNoAxes) {
  PadAndPocket fixture;
  fixture.MarkShownFromBRepData();
  const auto data = fixture.Data();
  FillVersionFour(*data);
  const auto stream = As<QORIStream>(fixture.Container());
  std::unique_ptr<QORStreamArea> area;
  stream->Write(area);
  std::vector<std::int32_t> integers = Integers(*area);
  // The seven sketch blocks close the stream, each of one integer for the one axis. Give the axis's feature a
  // second axis, and counts of 2 and -1 that add up to the one name.
  ASSERT_GE(integers.size(), 14u);
  // Seven blocks of a count and a value: tail[2 * block] is the count and tail[2 * block + 1] the
  // value of a block. The integers before them stay untouched.
  std::vector<std::int32_t> tail(integers.end() - 14, integers.end());
  integers.resize(integers.size() - 14);
  // The first three blocks, one value per axis, get a second value equal to the first, so that
  // they agree on two axes.
  for (const int block : {0, 1, 2}) integers.insert(integers.end(), {2, tail[2 * block + 1], tail[2 * block + 1]});
  // The counts 2 and -1 add up to 1, the length of the name block, so a check of the sum alone
  // would accept them. Taking two sub-elements for the first axis would then run past the one name
  // into the following block.
  integers.insert(integers.end(), {2, 2, -1});
  // The last three blocks start at offset 8, after four blocks of two integers, and are put back
  // unchanged with their one sub-element.
  integers.insert(integers.end(), tail.begin() + 8, tail.end());
  const QORStreamArea changed(Bytes(integers));
  QORSession::GetPtrSession()->ClearReports();
  ASSERT_EQ(stream->Read(&changed), S_OK);
  EXPECT_EQ(WarningsOfInvalidStreams(), 0);
  ASSERT_TRUE(data->LocateFeature(13));
  EXPECT_FALSE(data->LocateFeature(13)->axis) << "no sub-element is read from the blocks after the names";
}

TEST(BRepModeContainer, AToolChainThatComesBackOnItselfHasNoRoot) {
  PadAndPocket fixture;
  fixture.MarkShownFromBRepData();
  const auto data = fixture.Data();
  // The records are used without a pass through the stream, because reading turns a tool that is
  // its own father into one without a father, and the loop under test would be gone.
  FillVersionFour(*data);
  (*data->GetToolList())[2]->fatherBody = 11;
  // FillVersionFour leaves the index empty, so the changed record has to be indexed before it can
  // be found by its number 11.
  data->IndexTool((*data->GetToolList())[2].Get(), 11);
  int root = 0;
  EXPECT_EQ(fixture.Records()->GetRootTool(11, root), E_FAIL);
  // The out value still holds the tool where the search stopped, so the status has to be checked
  // before the root is used.
  EXPECT_EQ(root, 11);
}

TEST(BRepModeContainer, DumpsEachFeatureRecordWithItsNameAndSketch) {
  PadAndPocket fixture;
  fixture.MarkShownFromBRepData();
  const auto data = fixture.Data();
  FillVersionFour(*data);
  // The log has to exist before Dump runs, since it gathers the lines that are checked below.
  QORTestSupport::TraceLog log;
  int context = 0;
  // Dump does not know names itself: it asks the function for the name of a number and passes the
  // context through. The context is unused here, and just number 13 gets a name, which is what the
  // count of " name=" at the end relies on.
  ASSERT_EQ(
      data->Dump(&context,
                 [](void*, int number) { return number == 13 ? QORUnicodeString(L"Pad.1") : QORUnicodeString(); }),
      S_OK);
  EXPECT_TRUE(log.Holds(" Features:"));
  EXPECT_TRUE(
      log.Holds("  3]: Feature#:13 name=Pad.1 AssociatedTool:11 UpdateStamp:8 IsAShape? 0 Shape:-12 ResultOut:-12 "
                "SortingNumber:1"));
  // The axis record is named by the low 32 bits of its address, in hexadecimal.
  const QORZvrBRepModeContFeature* sketch = (*data->GetFeatureList())[3].Get();
  // The third record is shape 13, after the solid and the first separator. The list counts from 1,
  // as does the number in front of the dumped line.
  ASSERT_TRUE(sketch && sketch->axis);
  char address[32];
  std::snprintf(address, sizeof address, " Infos de sketch: 0x%x\n",
                static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(sketch->axis.Get())));
  EXPECT_TRUE(log.Holds(address)) << log.Text();
  EXPECT_TRUE(log.Holds(" Axis:20 AxisTS:100 Nb de sous-elements:1"));
  EXPECT_TRUE(log.Holds(" SubElement Name:3 SubElement Diezele:21 SubElement TS:9"));
  EXPECT_EQ(log.Count(" name="), 1u) << "only a feature whose name is not empty";
}

TEST(ComputeLevelServices, TheInitialFeatureOfTheTopFaceIsThePadThatMadeIt) {
  PadAndPocket fixture;
  // The point lies on the pad's top face, yet the face is taken from the pocket's result. Its
  // history therefore passes through the pocket before it reaches the pad.
  const Workbench::Element top = fixture.pocket.FaceAt({50, 25, 20});
  QORBrpScope* scope = QORZvlGNServices::GetScopeResultOut(fixture.pocket.Spec(), 1);
  ASSERT_TRUE(scope);
  QORListPtrQORBrpObject nodes;
  // Finding at least one node is what makes nodes[1], the first element of the list, valid below.
  ASSERT_GT(scope->FindNodesAssociatedToObject(top.cell, nodes), 0);
  QORZvrSpecLevel initial;
  ASSERT_EQ(QORZvrComputeLevelServices::GetInitialFeature(nodes[1], fixture.Container(), initial), S_OK);
  QORZvrSpecLevel padSolid;
  QORZvrSpecLevel(fixture.pad.Spec()).GetResultOutSpecLevel(1, padSolid);
  // Both the pad and its solid count as the origin, since either level may stand for what made the
  // face.
  EXPECT_TRUE(initial.Equals(QORZvrSpecLevel(fixture.pad.Spec())) || initial.Equals(padSolid))
      << "made by the pad: " << initial.GetDiezele();
  EXPECT_EQ(QORZvrComputeLevelServices::GetInitialFeature(nullptr, fixture.Container(), initial), E_FAIL);
}

TEST(BRepModeContainerStream, DataWithoutAVersionIsWrittenAsOneByteThatNoReaderAccepts) {
  PadAndPocket fixture;
  fixture.MarkShownFromBRepData();
  fixture.Data()->Clear();
  const auto stream = As<QORIStream>(fixture.Container());
  std::unique_ptr<QORStreamArea> area;
  {
    // The log lives in its own block, so that it covers the write alone and is gone before the
    // stream is read.
    QORTestSupport::TraceLog log;
    // Write succeeds although the streaming failed. The failure shows in the trace and in the area
    // of one byte, which holds no whole integer and is rejected with a warning when read.
    ASSERT_EQ(stream->Write(area), S_OK);
    EXPECT_TRUE(log.Holds("QORZvrBRepModeContStream::Stream FAILED"));
  }
  ASSERT_EQ(area->GetLength(), 1u);
  QORSession::GetPtrSession()->ClearReports();
  EXPECT_EQ(stream->Read(area.get()), S_OK);
  EXPECT_EQ(WarningsOfInvalidStreams(), 1);
}

TEST(BRepModeContainer, LinksAnAttributeOnlyToANumberItRecordsInThePartContainer) {
  PadAndPocket fixture;
  const QORIBRepModeCont_var records = fixture.Records();
  records->ComputeFromPart(0);
  const QORISpecObject_var holder = fixture.pocket.Spec();
  ASSERT_EQ(holder->AddAttribute("LinkedShape", QORAttr::Specobject, QORAttr::Neutral), S_OK);
  const QORISpecAttrKey_var key = As<QORISpecAttrAccess>(holder)->GetAttrKey("LinkedShape");
  const QORBaseUnknown_var partContainer = fixture.part.Document()->Container("QORPrtCont");
  const QORBaseUnknown_var other = fixture.part.Document()->Container("RZLGeom");

  // Two conditions have to hold together: the number is recorded, and the container is the one of
  // the part's features. The two refusals at the end break one condition each and keep the other.
  EXPECT_EQ(records->SetExternalLink(holder, key, 0, partContainer, Number(fixture.pad)), S_OK);
  QORBaseUnknown_var container;
  int number = 0;
  EXPECT_EQ(records->GetExternalLink(holder, key, 0, container, number), S_OK);
  EXPECT_EQ(number, Number(fixture.pad));
  // The containers are compared by identity, because the same object can be reached through
  // different interface pointers.
  EXPECT_EQ(container->Identity(), partContainer->Identity());
  EXPECT_EQ(records->SetExternalLink(holder, key, 0, partContainer, 9999), E_FAIL) << "a number it does not record";
  EXPECT_EQ(records->SetExternalLink(holder, key, 0, other, Number(fixture.pad)), E_FAIL) << "another container";
}

TEST(BRepModeContainer, EveryQueryButTheRebuildFailsWhileThePartsFeaturesAreNotLoaded) {
  PadAndPocket fixture;
  const QORIBRepModeCont_var records = fixture.Records();
  records->ComputeFromPart(0);
  const QORContainer_var features = fixture.part.Document()->Container("QORPrtCont");
  // The state is remembered so that it can be put back before the last queries, which show that
  // the records themselves survived.
  const int loaded = features->GetLoadState();
  features->SetLoadState(QORNotLoaded);
  int out = 0, axis = 0;
  EXPECT_EQ(records->GetPartNumber(out), E_FAIL);
  // The failing query sets the out value to -1, so the part's number is not left over from an
  // earlier call.
  EXPECT_EQ(out, -1);
  EXPECT_EQ(records->GetFeatureTool(Number(fixture.pad), out), E_FAIL);
  EXPECT_EQ(records->GetUpdateStamp(Number(fixture.pad), out), E_FAIL);
  EXPECT_EQ(records->GetToolStamp(Number(fixture.body), out), E_FAIL);
  EXPECT_EQ(records->GetSketchSubElementStamp(Number(fixture.pad), 1, out), E_FAIL);
  EXPECT_EQ(records->GetSketchSubElement(Number(fixture.pad), QORUnicodeString(L"1"), out, axis), E_FAIL);
  QORRawCollint list;
  // A value put in beforehand, so that the empty list below shows that a refused ListTools clears
  // what the caller passed.
  list.Append(5);
  EXPECT_EQ(records->ListTools(list), E_FAIL);
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(records->GetContainerInfos(list), E_FAIL);
  EXPECT_EQ(records->ComputeFromPart(0), S_OK) << "the rebuild is not gated";
  features->SetLoadState(loaded);
  EXPECT_EQ(records->GetPartNumber(out), S_OK);
  EXPECT_EQ(out, Number(fixture.part.PartFeature()));
}

TEST(BRepModeContainer, GivesTheMainBodyAndTheResultsOfABodyBySelector) {
  PadAndPocket fixture;
  const QORIBRepModeCont_var records = fixture.Records();
  records->ComputeFromPart(0);
  int out = 0;
  EXPECT_EQ(records->GetMainBody(out), S_OK);
  EXPECT_EQ(out, Number(fixture.part.MainBody()));
  const int body = Number(fixture.body);
  // Follows the result there and back: the body gives the number of its main result, and FindTool
  // with the same selector leads from that number to the body.
  EXPECT_EQ(records->GetToolResult(body, 1, out), S_OK);
  EXPECT_EQ(records->FindTool(out, 1, out), S_OK);
  EXPECT_EQ(out, body) << "the body's main result names the body again";
  // Selector 2 is valid but has nothing to give, so the call succeeds with -1; selector 3 is not
  // valid and fails. A caller has to handle both.
  EXPECT_EQ(records->GetToolResult(body, 2, out), S_OK);
  EXPECT_EQ(out, -1) << "no unfolded result outside sheet metal";
  EXPECT_EQ(records->GetToolResult(body, 3, out), E_FAIL);
  EXPECT_EQ(records->GetToolResult(Number(fixture.pad), 1, out), E_FAIL) << "a feature is no tool";
}

TEST(BRepModeContainerStream, ASketchSubElementStampNeedsItsOwnStampAndTheAxisStamp) {
  PadAndPocket fixture;
  fixture.MarkShownFromBRepData();
  ReadVersionFour(fixture);
  const auto data = fixture.Data();
  const QORIBRepModeCont_var records = fixture.Records();
  int out = 0, axis = 0;
  ASSERT_EQ(records->GetSketchSubElementStamp(13, 21, out), S_OK);
  EXPECT_EQ(records->GetSketchSubElementStamp(13, 22, out), E_FAIL) << "no sub-element of that number";
  EXPECT_EQ(records->GetSketchSubElementStamp(14, 21, out), E_FAIL) << "a feature without axis";
  // Both outs get a value that is no answer of these records, so that a write on failure would be
  // seen.
  out = axis = 7;
  EXPECT_EQ(records->GetSketchSubElement(13, QORUnicodeString(L"4"), out, axis), E_FAIL);
  EXPECT_EQ(out, 7) << "the outs stay as they were";
  EXPECT_EQ(axis, 7);
  // LocateFeature gives the live record, so the change is seen by the next query. A stamp of 0
  // counts as missing: the call fails and does not answer 9 + 0.
  data->LocateFeature(13)->axis->axisStamp = 0;
  EXPECT_EQ(records->GetSketchSubElementStamp(13, 21, out), E_FAIL) << "an axis without stamp";
}

namespace {

/// The sketch sub-elements switched off for the process: the switch is read once.
class BRepModeContainerWithoutSubElements : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The variable is set just in the process that runs this test alone. As the switch is read
    // once, setting it in a shared process could turn sub-elements off for other tests, or come
    // too late to have an effect.
    if (QORTestSupport::RunsAlone()) setenv("NO_SKETCH_SUB_ELEM_TS", "1", 1);
  }
  // Runs in the shared process too, where the variable was not set here; removing a variable that
  // does not exist does nothing.
  static void TearDownTestSuite() { unsetenv("NO_SKETCH_SUB_ELEM_TS"); }
};

}  // namespace

TEST_F(BRepModeContainerWithoutSubElements, FindsNoSubElementByNameButStillGivesItsStamp) {
  // Has to come first, before the fixture or a query could read the switch in this process.
  QOR_TEST_IN_OWN_PROCESS();
  PadAndPocket fixture;
  fixture.MarkShownFromBRepData();
  ReadVersionFour(fixture);
  const QORIBRepModeCont_var records = fixture.Records();
  int out = 0, axis = 0;
  EXPECT_EQ(records->GetSketchSubElement(13, QORUnicodeString(L"3"), out, axis), E_FAIL);
  // The switch closes the search by name but not the stamp by number, which is still 9 + 100.
  EXPECT_EQ(records->GetSketchSubElementStamp(13, 21, out), S_OK);
  EXPECT_EQ(out, 109);
}

/// A document with the naming graph of B-rep data but no part container: its nodes are read in the B-rep mode.
struct BRepDataOnly {
  QORDocument_var document = QORMake<QORDocument>("QORPart", "brep-data-only");
  // A plain pointer to the graph reached through the document's container, so it is to be used
  // while this object, which holds the document, is alive.
  QORBrpGraph* graph = nullptr;
  BRepDataOnly() {
    // The container has to be in the document before its graph can be asked for. EXPECT is used
    // because an ASSERT can't return from a constructor.
    EXPECT_EQ(document->AddContainer(QORDocumentServices::MakeContainer("QORMFBRP", "QORMFBRP")), S_OK);
    graph = As<QORIBrpGraphAccess>(document->Container("QORMFBRP"))->GetGraph();
  }
  /// A node of a scope named by the feature number, with no fathers: it is its own initial node.
  QORBrpObject* NodeOf(int number) const {
    return graph->CreateScope(static_cast<std::uint32_t>(number))->CreateNode();
  }
};

TEST(ComputeLevelServices, InTheBRepModeTheInitialFeatureIsTheRecordedAncestorOrNone) {
  PadAndPocket fixture;
  fixture.MarkShownFromBRepData();
  ReadVersionFour(fixture);
  BRepDataOnly data;
  // Confirms the setting the test depends on: for this graph the features may not be used, so the
  // initial feature has to come from the records.
  ASSERT_FALSE(QORMfBRepServices::SpecContainerAuthorized(data.graph));

  // The level starts at the pocket, a value that neither call below would give, so that an
  // untouched level can be told from a changed one.
  QORZvrSpecLevel initial(fixture.pocket.Spec());
  EXPECT_EQ(QORZvrComputeLevelServices::GetInitialFeature(data.NodeOf(9999), fixture.Container(), initial), E_FAIL)
      << "no recorded feature made the node";
  EXPECT_TRUE(initial.Equals(QORZvrSpecLevel(fixture.pocket.Spec()))) << "the level is left as it was";

  // The node's scope is named 13, a number that the version-4 records hold, whereas 9999 above is
  // not recorded.
  ASSERT_EQ(QORZvrComputeLevelServices::GetInitialFeature(data.NodeOf(13), fixture.Container(), initial), S_OK);
  EXPECT_EQ(initial.GetDiezele(), 13) << "the record of sorting number 1";
}
