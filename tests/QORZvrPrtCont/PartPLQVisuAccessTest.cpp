// The tessellated representation of a part document: computed from the part, stored in the document,
// adapted to the display settings, written to a file and read back as a scene graph.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILoadMode.h"
#include "Host/Documents/QORIStream.h"
#include "Host/Runtime/QORComponentState.h"
#include "Host/Visualization/QORIPLQVisuAccess.h"
#include "Host/Visualization/QORIZviExportVisu.h"
#include "Host/Visualization/QORTessellation.h"
#include "Kivaform/QORZvrPrtCont/QORPartPLQVisuAccess.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class PartPLQVisuAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    Bind();
  }
  // The display settings are static, so a test that changes them would pass them on to the next
  // one in its process. Removing the file does no harm where a test saved nothing: remove answers
  // false for a missing file.
  void TearDown() override {
    std::filesystem::remove(path);
    QORPlqDisplaySettings::SetLevelOfDetail(0);
    QORPlqDisplaySettings::SetGlobalSag(0);
  }
  // The access belongs to one document. Reopening the part gives it another document, so the
  // access must be taken again afterwards, or a test would go on asking the old one.
  void Bind() {
    access = As<QORIPLQVisuAccess>(part.Document().Get());
    ASSERT_TRUE(access);
  }
  /// The document keeps its representation in a container of its own, saved and read back.
  void StoreAndReopen() {
    ASSERT_EQ(part.Document()->AddContainer(QORMake<QORContainer>("QORPLQCont")), S_OK);
    part.Reopen(path);
    Bind();
  }
  // Takes mode before retry, the reverse of GetPLQ. The bytes are copied, so a test can keep them
  // after FreeBuffer or a further call. A failing call that leaves the buffer null and the length
  // 0 gives an empty vector.
  HRESULT Get(int mode, Bytes& bytes, int retry = 0) {
    const std::uint8_t* buffer = nullptr;
    std::uint32_t length = 0;
    const HRESULT status = access->GetPLQ(retry, buffer, length, mode);
    bytes.assign(buffer, buffer + length);
    return status;
  }
  std::uint32_t SettingsOf(const Bytes& bytes) {
    QORRep_var root;
    std::uint32_t settings = 0;
    EXPECT_EQ(QORReadPlq(bytes, root, &settings), S_OK);
    return settings;
  }

  Workbench::Part part;
  QORIPLQVisuAccess_var access;
  // A folder of each test's own: the tests of this fixture run side by side.
  const std::string path =
      (QORTestSupport::TempDir(::testing::UnitTest::GetInstance()->current_test_info()->name()) / "plq-access.kvf")
          .string();
};

TEST_F(PartPLQVisuAccess, AFreshComputationShowsThePartWithTheDisplaySettings) {
  Bytes bytes;
  ASSERT_EQ(Get(1, bytes), S_OK);
  QORRep_var root;
  std::uint32_t settings = 0;
  ASSERT_EQ(QORReadPlq(bytes, root, &settings), S_OK);
  EXPECT_EQ(settings, 54u);
  EXPECT_EQ(root->GetKind(), QORRepKind::Feature);
  EXPECT_EQ(root->GetRZLId(), static_cast<std::uint32_t>(part.PartFeature()->GetUniqueIdentifier()));
  QORPlqDisplaySettings::SetLevelOfDetail(1);
  // Mode 1 computes anew even though the access still holds the bytes of the first call: the
  // settings change from 54 to 55 without a FreeBuffer between.
  ASSERT_EQ(Get(1, bytes), S_OK);
  EXPECT_EQ(SettingsOf(bytes), 55u);
  EXPECT_EQ(QORPlqDisplaySettings::GetEdgeMode(), 0) << "the edge mode is put back";
  EXPECT_EQ(QORPlqDisplaySettings::GetPlqAdhesion(), 1) << "the adhesion switch is put back";
  int state = -1;
  EXPECT_EQ(As<QORIZviPartPLQInfos>(part.Document().Get())->GetPLQState(state), 0);
  EXPECT_EQ(state, 0);
}

TEST_F(PartPLQVisuAccess, WithoutStoredBytesOnlyTheModesThatMayComputeSucceed) {
  Bytes bytes;
  EXPECT_EQ(Get(0, bytes), E_FAIL);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(Get(16, bytes), S_OK);
  EXPECT_FALSE(bytes.empty());
  // Frees the bytes that mode 16 computed. Otherwise the access would still hold them, and the
  // next call would not show what mode 8 does with nothing at hand.
  access->FreeBuffer();
  EXPECT_EQ(Get(8, bytes), E_FAIL) << "without retry nothing is computed";
  EXPECT_EQ(Get(8, bytes, 1), S_OK);
  EXPECT_EQ(SettingsOf(bytes), 22u) << "the retry computes the lines only";
  access->FreeBuffer();
  access->SetNoStoredPLQ();
  EXPECT_EQ(Get(4, bytes), E_FAIL);
}

TEST_F(PartPLQVisuAccess, StoredBytesAreReadBackAsTheDocumentKeptThem) {
  Bytes fresh;
  ASSERT_EQ(Get(1, fresh), S_OK);
  access->FreeBuffer();
  StoreAndReopen();
  Bytes stored;
  for (int mode : {0, 4, 16, 32}) {
    EXPECT_EQ(Get(mode, stored), S_OK) << mode;
    EXPECT_EQ(stored, fresh) << mode;
  }
  // For other settings the stored bytes are written again with them.
  QORPlqDisplaySettings::SetLevelOfDetail(1);
  // The stored bytes carry 54. Mode 8 follows the current settings and hands out 55, while the
  // modes in the loop above return what is stored as it is.
  ASSERT_EQ(Get(8, stored), S_OK);
  EXPECT_EQ(SettingsOf(stored), 55u);
  const auto* held = dynamic_cast<QORPartPLQVisuAccess*>(access.Get());
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->GetStoredContainer()) << "the container that delivered them is recorded";
}

TEST_F(PartPLQVisuAccess, AGlobalSagComputesTheLinesOnlyInPlaceOfTheStoredBytes) {
  StoreAndReopen();
  Bytes bytes;
  ASSERT_EQ(Get(0, bytes), S_OK);
  EXPECT_EQ(SettingsOf(bytes), 54u) << "what is stored";
  QORPlqDisplaySettings::SetGlobalSag(1);
  // With the sag at 0, mode 8 hands out the stored representation for the settings. With a global
  // sag the stored bytes are passed over and the lines are computed, so the settings drop from 54
  // to 22.
  ASSERT_EQ(Get(8, bytes), S_OK) << "without retry too";
  EXPECT_EQ(SettingsOf(bytes), 22u);
}

TEST_F(PartPLQVisuAccess, WithoutAContainerTheDocumentsOwnStreamIsRead) {
  Bytes fresh;
  ASSERT_EQ(Get(1, fresh), S_OK);
  access->FreeBuffer();
  // No container is added here, so the stream is the one place the bytes can come from after
  // reopening. It must be set before Reopen, which saves it with the document.
  part.Document()->SetStoredPlqStream(fresh);
  part.Reopen(path);
  Bind();
  Bytes stored;
  EXPECT_EQ(Get(0, stored), S_OK) << "the stream is saved and read back with its document";
  EXPECT_EQ(stored, fresh);
  access->FreeBuffer();
  part.Document()->SetStoredPlqStream({});
  EXPECT_EQ(Get(0, stored), E_FAIL) << "an empty stream holds nothing to show";
  EXPECT_TRUE(stored.empty());
}

TEST(PartPLQVisuAccessOldStream, TheOlderFunctionsReadTheDocumentsStreamThroughItsHandle) {
  QOR_TEST_IN_OWN_PROCESS();
  // The switch is read once a process, at the first read of stored bytes.
  ::setenv("ZVUI_OLD_PLQ", "1", 1);
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const auto access = As<QORIPLQVisuAccess>(part.Document().Get());
  ASSERT_TRUE(access);
  const std::uint8_t* buffer = nullptr;
  std::uint32_t length = 0;
  EXPECT_EQ(access->GetPLQ(0, buffer, length, 0), E_FAIL) << "no stream";
  ASSERT_EQ(access->GetPLQ(0, buffer, length, 1), S_OK);
  const Bytes fresh(buffer, buffer + length);
  access->FreeBuffer();
  // The empty stream comes first and gives E_FAIL with no bytes; the full one then gives back the
  // same bytes. The access is freed after each read, so the next one has to go to the document.
  for (const Bytes& stream : {Bytes(), fresh}) {
    part.Document()->SetStoredPlqStream(stream);
    const HRESULT status = access->GetPLQ(0, buffer, length, 0);
    EXPECT_EQ(status, stream.empty() ? E_FAIL : S_OK);
    EXPECT_EQ(Bytes(buffer, buffer + length), stream);
    access->FreeBuffer();
  }
  ::unsetenv("ZVUI_OLD_PLQ");
}

TEST_F(PartPLQVisuAccess, AnOldDocumentRefusesItsStoredBytesUntilForcedRecent) {
  StoreAndReopen();
  // The version is set on the reopened document and before the first read, because an access looks
  // it up once. Release 5 with service pack 6 comes just before the limit of 5 and 7.
  part.Document()->SetLastSaveVersion("<Release>5/<Release><ServicePack>6/<ServicePack>");
  Bytes bytes;
  EXPECT_EQ(Get(4, bytes), E_FAIL);
  EXPECT_EQ(Get(32, bytes), E_FAIL);
  EXPECT_EQ(Get(0, bytes), S_OK) << "other modes do not look at the version";
  access->ForceRecentDocument();
  EXPECT_EQ(Get(32, bytes), S_OK);
}

TEST_F(PartPLQVisuAccess, ADocumentIsOldOnlyWhenItsVersionComesBeforeFiveSeven) {
  StoreAndReopen();
  struct Saved {
    const char* version;
    bool recent;
  };
  // The release decides first, and the service pack only within release 5: 4 with pack 9 is old
  // although 9 is above 7, and 6 with pack 0 is recent although 0 is below it.
  for (const Saved saved : {Saved{"<Release>4/<Release><ServicePack>9/<ServicePack>", false},
                            Saved{"<Release>5/<Release><ServicePack>6/<ServicePack>", false},
                            Saved{"<Release>5/<Release><ServicePack>7/<ServicePack>", true},
                            Saved{"<Release>6/<Release><ServicePack>0/<ServicePack>", true},
                            Saved{"<Release>7/<Release><ServicePack>3/<ServicePack>", true}}) {
    // The version is read once an access: each version is asked of the part opened anew.
    part.Reopen(path);
    Bind();
    part.Document()->SetLastSaveVersion(saved.version);
    Bytes bytes;
    EXPECT_EQ(Get(32, bytes), saved.recent ? S_OK : E_FAIL) << saved.version;
  }
}

TEST_F(PartPLQVisuAccess, SavingToAFileWritesTheBytesForTheCurrentSettings) {
  const std::string file = path + ".plq";
  ASSERT_EQ(access->SaveToFile(QORUnicodeString(file.c_str())), S_OK);
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses round the first argument matter: without them the line would declare a
  // function and not a vector.
  const Bytes written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  EXPECT_EQ(SettingsOf(written), 22u) << "nothing stored: the lines only are computed";
  Bytes left;
  EXPECT_EQ(Get(0, left), E_FAIL) << "the access frees its bytes after saving";
  EXPECT_NE(access->SaveToFile(QORUnicodeString((path + "-missing-folder/x.plq").c_str())), S_OK);
}

TEST_F(PartPLQVisuAccess, WritingIntoADirectStreamReplacesItsBytesWithAFreshRepresentation) {
  // The stream starts with three bytes of its own, so a write that appended would differ from the
  // fresh representation compared below.
  QORHostStream stream{1, 2, 3};
  ASSERT_EQ(access->WriteIntoStream(&stream), S_OK);
  EXPECT_EQ(SettingsOf(stream), 54u) << "the display settings, not the lines only";
  Bytes held;
  EXPECT_EQ(Get(0, held), E_FAIL) << "the stream's bytes are not held by the access";
  Bytes fresh;
  ASSERT_EQ(Get(1, fresh), S_OK);
  EXPECT_EQ(stream, fresh) << "the stream's former bytes are gone";
  EXPECT_EQ(access->WriteIntoStream(nullptr), E_FAIL);
  int state = -1;
  As<QORIZviPartPLQInfos>(part.Document().Get())->GetPLQState(state);
  EXPECT_EQ(state, 0);
}

TEST_F(PartPLQVisuAccess, TheSceneGraphIsReadOnceAndFindsItsNodes) {
  const auto priv = As<QORIPLQVisuAccessPriv>(part.Document().Get());
  ASSERT_TRUE(priv);
  const auto partNumber = static_cast<std::uint32_t>(part.PartFeature()->GetUniqueIdentifier());
  QOR3DRep_var node;
  // The graph read for this call is not kept: the next GetSceneGraph still answers S_OK, which it
  // does when it reads the graph and not when one is held.
  EXPECT_EQ(priv->FindNode(partNumber, node), S_OK) << "without a held scene graph one is read for the call";
  QOR3DRep_var first, second;
  EXPECT_EQ(priv->GetSceneGraph(first), S_OK);
  ASSERT_TRUE(first);
  // E_FAIL here means that the graph was already held, not that there is none. The handle is
  // filled all the same, so a caller has to look at it and not at the status alone.
  EXPECT_EQ(priv->GetSceneGraph(second), E_FAIL);
  EXPECT_EQ(second, first);
  EXPECT_EQ(priv->FindNode(partNumber, node), S_OK);
  EXPECT_EQ(node, first);
  EXPECT_EQ(priv->FindNode(987654, node), E_FAIL);
  EXPECT_EQ(priv->ReleaseSceneGraph(), S_OK);
  EXPECT_EQ(priv->ReleaseSceneGraph(), E_FAIL);
}

TEST(PLQNodeSearch, ANodeNumberedZeroEndsItsBranch) {
  const QOR3DRep_var root = QORMake<QORRep>(nullptr, QORRepKind::Feature, 0u);
  // The child is numbered 7, yet the search for 7 fails: the 0 of its parent stops the search
  // before the children are looked at.
  root->AddChild(QORMake<QORRep>(nullptr, QORRepKind::Geometry, 7u).Get());
  QOR3DRep_var node;
  EXPECT_EQ(QORPartPLQVisuAccessPriv::FindNodeIn(root.Get(), 7, node), E_FAIL);
  const QOR3DRep_var top = QORMake<QORRep>(nullptr, QORRepKind::Feature, 1u);
  const QOR3DRep_var first = QORMake<QORRep>(nullptr, QORRepKind::Geometry, 7u);
  const QOR3DRep_var last = QORMake<QORRep>(nullptr, QORRepKind::Geometry, 7u);
  top->AddChild(first.Get());
  top->AddChild(last.Get());
  ASSERT_EQ(QORPartPLQVisuAccessPriv::FindNodeIn(top.Get(), 7, node), S_OK);
  EXPECT_EQ(node, last) << "the last child is searched first";
}

TEST_F(PartPLQVisuAccess, TheContainerStreamMovesTheBytesBetweenTheAccessAndTheDocument) {
  const QORContainer_var container = QORMake<QORContainer>("QORPLQCont");
  ASSERT_EQ(part.Document()->AddContainer(container), S_OK);
  const auto stream = As<QORIStream>(container);
  ASSERT_TRUE(stream);
  std::unique_ptr<QORStreamArea> area;
  ASSERT_EQ(stream->Write(area), S_OK);
  ASSERT_TRUE(area);
  Bytes fresh;
  Get(1, fresh);
  EXPECT_EQ(area->Bytes(), fresh);
  // An empty stored area clears the access's bytes and still records the container.
  access->FreeBuffer();
  const QORStreamArea stored(fresh);
  ASSERT_EQ(stream->Read(&stored), S_OK);
  Bytes read;
  EXPECT_EQ(Get(0, read), S_OK);
  EXPECT_EQ(read, fresh);
  const QORStreamArea empty;
  EXPECT_EQ(stream->Read(&empty), S_OK);
  EXPECT_EQ(Get(0, read), E_FAIL);
  EXPECT_TRUE(dynamic_cast<QORPartPLQVisuAccess*>(access.Get())->GetStoredContainer());
  // Gives the access bytes again, after the empty area cleared them, so that the closing has
  // something to drop.
  ASSERT_EQ(stream->Read(&stored), S_OK);
  // The state change stands for the closing of the document while the part still holds it, so the
  // access can be asked afterwards what is left.
  ASSERT_EQ(
      QORChangeComponentState(part.Document().Get(), QORComponentState::Live, QORComponentState::Removed, nullptr),
      S_OK);
  EXPECT_FALSE(dynamic_cast<QORPartPLQVisuAccess*>(access.Get())->GetStoredContainer()) << "a closing document";
  EXPECT_EQ(Get(0, read), E_FAIL) << "its bytes go with it";
  EXPECT_EQ(stream->Read(nullptr), E_FAIL);
  const auto direct = As<QORINewStream>(container);
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->ReadFromStream(nullptr), E_NOTIMPL);
  QORHostStream sink;
  // The access lost its bytes at the closing, so the direct write has to compute the
  // representation; the result equals the fresh one.
  EXPECT_EQ(direct->WriteIntoStream(&sink), S_OK) << "the direct write of the access";
  EXPECT_EQ(sink, fresh);
  // A container outside any document reaches no access.
  const QORContainer_var alone = QORMake<QORContainer>("QORPLQCont");
  std::unique_ptr<QORStreamArea> none;
  // Write fails but still hands back an area of length 0, so the status and not the handle tells a
  // caller that nothing was written.
  EXPECT_EQ(As<QORIStream>(alone)->Write(none), E_FAIL);
  EXPECT_TRUE(none && none->GetLength() == 0) << "the area is handed back even so";
  EXPECT_EQ(As<QORIStream>(alone)->Read(&stored), E_FAIL);
}

TEST_F(PartPLQVisuAccess, StoredBytesThatDoNotParseGiveNoSceneGraphAndFail) {
  const QORContainer_var container = QORMake<QORContainer>("QORPLQCont");
  ASSERT_EQ(part.Document()->AddContainer(container), S_OK);
  const QORStreamArea damaged(Bytes{0x51, 0x4f, 0x52, 0x00, 0xff, 0xff, 0xff, 0x7f, 0x01});
  // Read takes the bytes without refusing them. The damage shows when GetRep builds the scene
  // graph, and the 99 put in beforehand proves that the settings were left alone.
  ASSERT_EQ(As<QORIStream>(container)->Read(&damaged), S_OK);
  QOR3DRep_var graph;
  std::uint32_t settings = 99;
  EXPECT_EQ(access->GetRep(0, graph, 0, &settings), E_FAIL);
  EXPECT_FALSE(graph);
  EXPECT_EQ(settings, 99u) << "no header is handed out";
}

TEST_F(PartPLQVisuAccess, StoredBytesTheTransformCannotReadAreKeptUnlessARetryComputesThem) {
  const QORContainer_var container = QORMake<QORContainer>("QORPLQCont");
  ASSERT_EQ(part.Document()->AddContainer(container), S_OK);
  const Bytes damagedBytes{0x51, 0x4f, 0x52, 0x00, 0xff, 0xff, 0xff, 0x7f, 0x01};
  const QORStreamArea damaged(damagedBytes);
  ASSERT_EQ(As<QORIStream>(container)->Read(&damaged), S_OK);
  Bytes bytes;
  EXPECT_EQ(Get(8, bytes), S_OK) << "without retry the read's answer stands";
  EXPECT_EQ(bytes, damagedBytes);
  // The retry computes 54 here, but 22 in a document with nothing stored: bytes that exist but
  // cannot be read lead to the whole representation, missing ones to the lines only.
  EXPECT_EQ(Get(8, bytes, 1), S_OK);
  EXPECT_EQ(SettingsOf(bytes), 54u) << "the retry computes the whole representation for the settings";
}

}  // namespace

namespace {

/// The exported visualization of a specification container, as a part shown from its B-rep data has it: a
/// single node of its own number.
class ContainerExport : public QORIZviExportVisu {
  QOR_CLASS(ContainerExport);

 public:
  // Meant to differ from the part's own identifier, so the root of the bytes tells whether the
  // container's export or the part itself was used.
  static constexpr std::uint32_t kNumber = 4242;
  // The root exists from PrepareExport to EndExport; outside that span GetRootRep gives a null
  // handle and IsExporting answers 0.
  HRESULT PrepareExport(int) override {
    root_ = QORMake<QORRep>(nullptr, QORRepKind::Feature, kNumber);
    return S_OK;
  }
  HRESULT EndExport() override {
    root_ = QORRep_var();
    return S_OK;
  }
  QORRep_var GetRootRep() override { return root_; }
  int IsExporting() override { return root_ ? 1 : 0; }

 private:
  QORRep_var root_;
};

}  // namespace

// The registration holds for the whole test program. Other tests still get the part's own number,
// since they do not set their containers to QORLoadedLight.
QOR_REGISTER(ContainerExport).Kind(2).Extends("QORPrtCont").Answers<QORIZviExportVisu>();

namespace {

TEST_F(PartPLQVisuAccess, AFreshComputationOfAPartShownFromItsBRepDataExportsItsContainer) {
  part.Document()->Container("QORPrtCont")->SetLoadState(QORLoadedLight);
  Bytes bytes;
  ASSERT_EQ(Get(1, bytes), S_OK);
  QORRep_var root;
  ASSERT_EQ(QORReadPlq(bytes, root), S_OK);
  EXPECT_EQ(root->GetRZLId(), ContainerExport::kNumber);
  // Without this, mode 16 could hand back the exported bytes that the access still holds.
  access->FreeBuffer();
  ASSERT_EQ(Get(16, bytes), S_OK) << "nothing stored: computed";
  ASSERT_EQ(QORReadPlq(bytes, root), S_OK);
  EXPECT_EQ(root->GetRZLId(), static_cast<std::uint32_t>(part.PartFeature()->GetUniqueIdentifier()))
      << "other modes export the part";
}

}  // namespace

namespace {

TEST(PLQContainerFlatSwitch, TheDirectStreamLeavesTheWriteToTheClassicOneWhateverItIsGiven) {
  QOR_TEST_IN_OWN_PROCESS();
  // The switch is read once a process, at the first direct write.
  ::setenv("ZVUI_FLAT_PLQ", "1", 1);
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const auto container = QORMake<QORContainer>("QORPLQCont");
  ASSERT_EQ(part.Document()->AddContainer(container), S_OK);
  const auto direct = As<QORINewStream>(container);
  ASSERT_TRUE(direct);
  QORHostStream sink;
  // With the switch set, a valid stream, a null one and a container outside any document get the
  // same answer, which leaves the write to the classic stream.
  EXPECT_EQ(direct->WriteIntoStream(&sink), E_NOTIMPL);
  EXPECT_EQ(direct->WriteIntoStream(nullptr), E_NOTIMPL);
  EXPECT_EQ(As<QORINewStream>(QORMake<QORContainer>("QORPLQCont"))->WriteIntoStream(&sink), E_NOTIMPL)
      << "even outside a document";
  std::unique_ptr<QORStreamArea> area;
  EXPECT_EQ(As<QORIStream>(container)->Write(area), S_OK) << "the classic stream still writes";
  EXPECT_TRUE(area && area->GetLength() > 0);
  ::unsetenv("ZVUI_FLAT_PLQ");
}

}  // namespace
