// The extraction of the part of a body inside a box, on a sheet whose end faces lie 100 mm apart and on a pad,
// and the journal services that bring a copy's journal back to what the naming follows.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdlib>

#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Modeler/Errors/QORMfErrorKeys.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrServices/QORZvrSubBodyExtraction.h"
#include "Workbench/Builder/Part.h"

namespace {

/// A sheet 5 high of three faces: x 0..10 at y = 0, the wall x = 10 from y 0 to 100, and x 10..20 at y = 100.
struct Sheet {
  // The members depend on their order: the sheet is described, then updated, and after that its
  // scope and result body are read.
  Workbench::Part part;
  Workbench::Feature sheet = part.ExtrudedSurface(
      part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0).Line(10, 0, 10, 100).Line(10, 100, 20, 100)), 5);
  // The comma expression exists to run the update at this point of the construction; the value
  // true merely gives the member something to hold. Placed after scope or body, it would let them
  // be read before there is a result.
  bool updated = (part.Update(), true);
  QORBrpScope* scope = QORMfGNServices::GetScope(sheet.Spec(), nullptr, 0);
  QORBody_var body = sheet.Result();
};

// The limits come in pairs for x, y and z. The box ends at x = 5, so it covers half of the first
// face and reaches neither the wall at x = 10 nor the face at y = 100.
const QORMathBox kAroundFirstFace(-1, 5, -1, 1, -1, 6);
// The y range crosses that of the wall, but x starts at 40 while the sheet ends at 20, so no face
// is met.
const QORMathBox kNowhere(40, 60, 40, 60, -1, 6);

// Gathers the status and both outputs of one call, so that a test can compare several extractions
// side by side.
struct Extraction {
  HRESULT status = S_OK;
  QORBody_var body;
  QORListPtrQORBrpObject nodes;
};

Extraction Extract(const QORBody_var& body, QORBrpScope* scope, const QORMathBox& box, int mode) {
  Extraction extraction;
  extraction.status = QORZvrSubBodyExtraction::ServiceSubBodyExtraction(body, scope, box, extraction.body,
                                                                        extraction.nodes, nullptr, mode);
  return extraction;
}

// Returns an empty string when there is no last error or it carries no text, so a comparison with
// an expected sentence fails instead of reading a missing entry.
QORUnicodeString LastErrorSentence() {
  const auto error = QORError::QORGetLastError();
  if (!error || error->GetNLSParameters().texts.empty()) return {};
  return error->GetNLSParameters().texts.front();
}

// The expected text comes from the same message catalog by its key, so the tests do not depend on
// the wording of the message.
QORUnicodeString Sentence(const char* key) { return QORMsgCatalog::BuildMessage(nlsMfErrCatalog, key, nullptr, 0, {}); }

}  // namespace

TEST(SubBodyExtraction, ABoxAroundOneFaceOfTheSheetGivesABodyOfThatFaceAndItsNodes) {
  Sheet sheet;
  ASSERT_TRUE(sheet.body);
  ASSERT_EQ(sheet.body->GetNbCells(2), 3);
  const auto extraction = Extract(sheet.body, sheet.scope, kAroundFirstFace, QORZvrExtractionMode::Body);
  ASSERT_EQ(extraction.status, S_OK);
  ASSERT_TRUE(extraction.body);
  ASSERT_EQ(extraction.body->GetNbCells(2), 1);
  const QORMathBox extent = extraction.body->GetBoundingBox();
  EXPECT_NEAR(extent.GetLow().GetX(), 0, 1e-6);
  // The face is taken whole and not cut at the box: its extent runs to x = 10 although the box
  // ends at 5.
  EXPECT_NEAR(extent.GetHigh().GetX(), 10, 1e-6);
  const auto face = extraction.body->GetAllCells(2)[1];
  QORListPtrQORBrpObject faceNodes;
  // Checked first, because with no nodes found the loop below would pass without testing anything.
  ASSERT_GT(sheet.scope->FindNodesAssociatedToObject(QORBaseUnknown_var(face), faceNodes), 0);
  for (auto* node : faceNodes) EXPECT_GT(extraction.nodes.Locate(node), 0) << "the face's nodes are reported";
  EXPECT_GT(extraction.nodes.Size(), faceNodes.Size()) << "so are those of the face's border edges";
}

TEST(SubBodyExtraction, ABoxThatMeetsNothingFailsWithTheOutOfBoxError) {
  Sheet sheet;
  // The recorder has to exist before the call, as it is there to catch the breadcrumbs left during
  // it.
  QORBreadcrumbRecorder recorder;
  const auto extraction = Extract(sheet.body, sheet.scope, kNowhere, QORZvrExtractionMode::Body);
  EXPECT_TRUE(FAILED(extraction.status));
  EXPECT_FALSE(extraction.body);
  // One failure leaves two breadcrumbs, one from the inner step that found no cell and one from
  // the service that passes the failure on.
  EXPECT_TRUE(recorder.Has(8041, "QORZvrSubBodyExtraction::ComputeExtractedCells"));
  EXPECT_TRUE(recorder.Has(9104, "QORZvrSubBodyExtraction::ServiceSubBodyExtraction"));
  EXPECT_EQ(LastErrorSentence(), Sentence("MfErrGeometryIsOutOfBoundingBox"));
}

TEST(SubBodyExtraction, AnEmptyBoxTakesEveryFaceAndTheModesStopWhereTheySay) {
  Sheet sheet;
  // A box built without limits holds no space, and the service takes it as no restriction instead
  // of as a box that misses everything.
  const QORMathBox empty;
  const auto whole = Extract(sheet.body, sheet.scope, empty, QORZvrExtractionMode::Body);
  ASSERT_EQ(whole.status, S_OK);
  EXPECT_EQ(whole.body->GetNbCells(2), 3);

  const auto cellsOnly = Extract(sheet.body, sheet.scope, empty, 1);
  EXPECT_EQ(cellsOnly.status, S_OK);
  EXPECT_FALSE(cellsOnly.body) << "mode 1 builds no body";
  // Leaving out the body does not change the nodes: both modes report the same number for the same
  // box.
  EXPECT_EQ(cellsOnly.nodes.Size(), whole.nodes.Size());

  QORBreadcrumbRecorder recorder;
  // The empty box selects all three faces, which is too many for this mode. The call after it
  // succeeds because its box meets just one.
  EXPECT_TRUE(FAILED(Extract(sheet.body, sheet.scope, empty, QORZvrExtractionMode::SingleCell).status));
  EXPECT_TRUE(recorder.Has(9018));
  EXPECT_EQ(Extract(sheet.body, sheet.scope, kAroundFirstFace, QORZvrExtractionMode::SingleCell).status, S_OK);

  const auto noScope = Extract(sheet.body, nullptr, empty, 1);
  EXPECT_EQ(noScope.status, S_OK);
  EXPECT_TRUE(noScope.nodes.IsEmpty()) << "without scope no node is reported";
}

TEST(SubBodyExtraction, AVolumeIsRefused) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(10, 10), 10);
  part.Update();
  QORBreadcrumbRecorder recorder;
  // The box surrounds the cube of 10 with a margin of 1 on every side, so the refusal is due to
  // the volume and not to a box that misses it.
  const auto extraction = Extract(pad.Result(), nullptr, QORMathBox(-1, 11, -1, 11, -1, 11), 1);
  EXPECT_TRUE(FAILED(extraction.status));
  EXPECT_TRUE(recorder.Has(8015));
  EXPECT_EQ(LastErrorSentence(), Sentence("MfErrSolidVolumeNotAllowedWithBoundingBox"));
}

TEST(SubBodyExtraction, AVolumeGivesItsFacesWhenTheSwitchAllowsIt) {
  // The switch is an environment variable and would stay set for the tests that follow in the same
  // process, where a volume is expected to be refused.
  QOR_TEST_IN_OWN_PROCESS();
  setenv("DEBUG_ZVR_ALLOW_SOLIDE_VOLUME_IMPORT_RELIMITE", "1", 1);
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(10, 10), 10);
  part.Update();
  QORBreadcrumbRecorder recorder;
  // The box spans z from 9 to 11. It reaches the top at 10 and the upper millimetre of the four
  // sides but not the bottom at 0, which makes five faces.
  const auto extraction = Extract(pad.Result(), nullptr, QORMathBox(-1, 11, -1, 11, 9, 11), 0);
  ASSERT_EQ(extraction.status, S_OK);
  EXPECT_TRUE(recorder.Has(-1515));
  ASSERT_TRUE(extraction.body);
  EXPECT_EQ(extraction.body->GetNbCells(3), 0);
  EXPECT_EQ(extraction.body->GetNbCells(2), 5) << "the top and the four sides that reach it";
}

TEST(SubBodyExtraction, NoBodyFails) {
  QORBreadcrumbRecorder recorder;
  EXPECT_TRUE(FAILED(Extract(QORBody_var(), nullptr, QORMathBox(), 0).status));
  EXPECT_TRUE(recorder.Has(9001));
}

TEST(SubBodyJournal, ExtractedNodesComeFromTheCreationsOfOneTopology) {
  Sheet sheet;
  const auto faces = sheet.body->GetAllCells(2);
  QORRZLJournalList journal(nullptr);
  QORListPtrQORBrpObject nodes;
  QORBreadcrumbRecorder recorder;
  // The journal is still empty here, and that counts as a failure and not as an empty success.
  EXPECT_EQ(QORZvrSubBodyExtraction::GetExtractedNodesFromJournal(sheet.scope, &journal, nodes), E_FAIL);
  EXPECT_TRUE(recorder.Has(9304)) << "nothing extracted";

  // The first list of an order holds what the creation starts from, the second what it makes. The
  // nodes found are those of the face made.
  journal.Report(QORRZLCreation, {faces[1]}, {faces[1]});
  ASSERT_EQ(QORZvrSubBodyExtraction::GetExtractedNodesFromJournal(sheet.scope, &journal, nodes), S_OK);
  QORListPtrQORBrpObject faceNodes;
  sheet.scope->FindNodesAssociatedToObject(QORBaseUnknown_var(faces[1]), faceNodes);
  EXPECT_EQ(nodes, faceNodes);

  // The earlier order stays in the journal, so two different faces are now made and there is no
  // longer one topology to name.
  journal.Report(QORRZLCreation, {faces[1], faces[2]}, {faces[2]});
  EXPECT_EQ(QORZvrSubBodyExtraction::GetExtractedNodesFromJournal(sheet.scope, &journal, nodes), E_FAIL);
  EXPECT_TRUE(recorder.Has(9303));
  EXPECT_EQ(QORZvrSubBodyExtraction::GetExtractedNodesFromJournal(nullptr, &journal, nodes), E_FAIL);
  EXPECT_TRUE(recorder.Has(9301));
}

TEST(SubBodyJournal, OrdersOnCellsThatNoBodyFollowsAreVoided) {
  Sheet sheet;
  Workbench::Part other;
  const auto pad = other.Pad(Workbench::Rectangle(10, 10), 10);
  other.Update();
  const auto face = sheet.body->GetAllCells(2)[1];
  // A cell of dimension 3 from another part, so it is neither a cell of the sheet nor of a kind
  // that a sheet can follow.
  const auto foreign = pad.Result()->GetAllCells(3)[1];
  QORRZLJournalList journal(nullptr);
  // The returned pointers are kept, because the service changes the orders in place and the checks
  // read their types afterwards. A voided order has type 0.
  auto* followed = journal.Report(QORRZLCreation, {face}, {face});
  auto* unfollowed = journal.Report(QORRZLCreation, {foreign}, {face});
  auto* fromNothing = journal.Report(QORRZLCreation, {}, {face});

  ASSERT_EQ(QORZvrSubBodyExtraction::ModifyJournalToAvoidNonFollowedCells(sheet.body, {}, &journal, 0), S_OK);
  EXPECT_EQ(followed->GetType(), QORRZLCreation);
  EXPECT_EQ(unfollowed->GetType(), 0) << "a volume is never followed";
  EXPECT_EQ(fromNothing->GetType(), QORRZLCreation) << "without mode, orders without first objects stay";

  // Runs on the same journal again, so the change from the last argument shows: with 1, orders
  // that start from nothing are voided too, while the followed creation survives both runs.
  ASSERT_EQ(QORZvrSubBodyExtraction::ModifyJournalToAvoidNonFollowedCells(sheet.body, {}, &journal, 1), S_OK);
  EXPECT_EQ(fromNothing->GetType(), 0);
  EXPECT_EQ(followed->GetType(), QORRZLCreation);

  // Both cells belong to the sheet, so this order is voided for how many faces it starts from and
  // not for a foreign cell.
  auto* edgeFromFace = journal.Report(QORRZLCreation, {face}, {sheet.body->GetAllCells(1)[1]});
  ASSERT_EQ(QORZvrSubBodyExtraction::ModifyJournalToAvoidNonFollowedCells(sheet.body, {}, &journal, 1), S_OK);
  EXPECT_EQ(edgeFromFace->GetType(), 0) << "one face cannot make an edge: two are needed";
  EXPECT_EQ(QORZvrSubBodyExtraction::ModifyJournalToAvoidNonFollowedCells({}, {}, &journal, 1), E_FAIL);
}

TEST(SubBodyJournal, CreationsFromWhatTheBodyCannotFollowBecomeCreationsFromNothing) {
  Sheet sheet;
  Workbench::Part other;
  const auto pad = other.Pad(Workbench::Rectangle(10, 10), 10);
  other.Update();
  const auto face = sheet.body->GetAllCells(2)[1];
  // A vertex has dimension 0 and the faces of the sheet have dimension 2, hence the difference of
  // two that the body cannot follow.
  const auto vertex = pad.Result()->GetAllCells(0)[1];
  QORRZLJournalList journal(nullptr);
  auto* fromFace = journal.Report(QORRZLCreation, {face}, {face});
  auto* fromVertex = journal.Report(QORRZLCreation, {vertex}, {face});
  ASSERT_EQ(QORZvrSubBodyExtraction::ModifyJournalByTransformingCreationFromSomethingIntoCreationFromNone(
                &journal, sheet.body, 0),
            S_OK);
  // The order that starts from the sheet's own face keeps its one first object, so the service
  // empties selected orders and not all of them.
  EXPECT_EQ(fromFace->GetFirstObjs().Size(), 1);
  EXPECT_TRUE(fromVertex->GetFirstObjs().IsEmpty()) << "a vertex lies two dimensions below a sheet";

  QORBreadcrumbRecorder recorder;
  // A mode the service does not know is refused with a breadcrumb of its own, although the journal
  // and the body are valid.
  EXPECT_EQ(QORZvrSubBodyExtraction::ModifyJournalByTransformingCreationFromSomethingIntoCreationFromNone(
                &journal, sheet.body, 7),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9003));
  EXPECT_EQ(QORZvrSubBodyExtraction::ModifyJournalByTransformingCreationFromSomethingIntoCreationFromNone(
                nullptr, sheet.body, 0),
            E_FAIL);
}
