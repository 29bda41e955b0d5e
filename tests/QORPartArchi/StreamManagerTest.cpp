// Batch operations on part documents: new, open, save, name and close, each answering a status.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "Host/Documents/QORDocumentServices.h"
#include "Kivaform/QORPartArchi/QORZvrStreamManager.h"

namespace {

// Runs the stream manager's batch operations on real files in a temporary directory and checks
// both the status returned and the documents that QORDocumentServices lists as open. That list is
// shared by the whole process, so the fixture makes one new part before each test and closes
// everything still open afterwards. The handle in document_ stays usable after a close, which the
// tests use to compare identifiers.
bool IsOpen(const QORDocument_var& document) {
  const auto open = QORDocumentServices::ListOpenDocuments();
  return std::find(open.begin(), open.end(), document) != open.end();
}

class StreamManager : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's files.
    directory_ = std::filesystem::temp_directory_path() / ("stream-manager-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory_);
    ASSERT_EQ(QORZvrStreamManager::NewPart(document_), S_OK);
  }
  void TearDown() override {
    // Closes what a test opened as well as document_; a document left over would break the test
    // that expects an empty list.
    for (const auto& document : QORDocumentServices::ListOpenDocuments()) QORDocumentServices::Close(document);
    std::filesystem::remove_all(directory_);
  }
  QORUnicodeString Path(const char* name) const { return QORUnicodeString((directory_ / name).string().c_str()); }

  std::filesystem::path directory_;
  QORDocument_var document_;
};

TEST_F(StreamManager, ANewPartIsSavedUnderItsNameAndOpenedAgain) {
  EXPECT_STREQ(document_->GetType(), "QORPart");
  ASSERT_EQ(QORZvrStreamManager::SavePartAs(document_, Path("a.kvf")), S_OK);
  QORUnicodeString name;
  ASSERT_EQ(QORZvrStreamManager::GetName(document_, name), S_OK);
  EXPECT_EQ(name, Path("a.kvf"));

  QORDocument_var same;
  // Opening by path and opening by identifier are separate overloads; both have to find the
  // document that is already open.
  EXPECT_EQ(QORZvrStreamManager::OpenPart(Path("a.kvf"), same, 1), S_OK);
  EXPECT_EQ(same, document_) << "the open document is given again";
  ASSERT_EQ(QORZvrStreamManager::OpenPart(document_->GetDocId(), same), S_OK);
  EXPECT_EQ(same, document_);

  ASSERT_EQ(QORZvrStreamManager::ClosePart(document_), S_OK);
  EXPECT_FALSE(IsOpen(document_));
  QORDocument_var opened;
  ASSERT_EQ(QORZvrStreamManager::OpenPart(Path("a.kvf"), opened, "QORPart", 0), S_OK);
  // After the close this is a document read from the file, so the equal identifier shows that it
  // was saved with the part.
  EXPECT_EQ(opened->GetDocId(), document_->GetDocId());
}

TEST_F(StreamManager, WhatCannotBeDoneIsAFailureThatLeavesNothingOpen) {
  // The file has to exist, so that the first failure below is due to the requested type and not to
  // a missing file.
  ASSERT_EQ(QORZvrStreamManager::SavePartAs(document_, Path("a.kvf")), S_OK);
  ASSERT_EQ(QORZvrStreamManager::ClosePart(document_), S_OK);
  // Starts with a document in the handle, so finding it empty afterwards shows that a failed open
  // clears it.
  QORDocument_var document = document_;
  EXPECT_EQ(QORZvrStreamManager::OpenPart(Path("a.kvf"), document, "QORShape", 0), E_FAIL) << "not a shape";
  EXPECT_FALSE(document);
  EXPECT_EQ(QORZvrStreamManager::OpenPart(Path("missing.kvf"), document, 0), E_FAIL);
  EXPECT_EQ(QORZvrStreamManager::OpenPart(std::string(), document), E_FAIL);
  EXPECT_EQ(QORZvrStreamManager::OpenPart(document_->GetDocId(), document), E_FAIL) << "closed";
  EXPECT_TRUE(QORDocumentServices::ListOpenDocuments().empty());

  const QORDocument_var none;
  QORUnicodeString name;
  EXPECT_EQ(QORZvrStreamManager::SavePartAs(none, Path("b.kvf")), E_FAIL);
  EXPECT_EQ(QORZvrStreamManager::SavePartAsNew(none, Path("b.kvf")), E_FAIL);
  EXPECT_EQ(QORZvrStreamManager::SetDocumentToSave(none, none), E_FAIL);
  EXPECT_EQ(QORZvrStreamManager::SetName(none, Path("b.kvf")), E_FAIL);
  EXPECT_EQ(QORZvrStreamManager::GetName(none, name), E_FAIL);
  EXPECT_EQ(QORZvrStreamManager::ClosePart(none), E_FAIL);
  QORDocument_var made;
  ASSERT_EQ(QORZvrStreamManager::NewPart(made), S_OK);
  // The folder was never created, so the file cannot be written.
  EXPECT_EQ(QORZvrStreamManager::SavePartAs(made, Path("no-such-folder/b.kvf")), E_FAIL);
}

TEST_F(StreamManager, SavingAsNewGivesTheDocumentANewIdentifier) {
  const std::string before = document_->GetDocId();
  ASSERT_EQ(QORZvrStreamManager::SavePartAsNew(document_, Path("new.kvf")), S_OK);
  EXPECT_NE(document_->GetDocId(), before);
  QORDocument_var found;
  // The old identifier no longer finds the document, although it is still open under the new one.
  EXPECT_EQ(QORZvrStreamManager::OpenPart(before, found), E_FAIL);
  EXPECT_EQ(QORZvrStreamManager::SavePartAsNew(document_, Path("no-such-folder/new.kvf")), E_FAIL);
  EXPECT_EQ(QORZvrStreamManager::OpenPart(document_->GetDocId(), found), S_OK) << "a failed save keeps the identifier";
}

TEST_F(StreamManager, ANamedDocumentIsSavedAlongWithTheOneThatAsksForIt) {
  QORDocument_var other;
  ASSERT_EQ(QORZvrStreamManager::NewPart(other), S_OK);
  // The other part gets a name but is never saved directly, so its file can only come from saving
  // document_.
  ASSERT_EQ(QORZvrStreamManager::SetName(other, Path("other.kvf")), S_OK);
  ASSERT_EQ(QORZvrStreamManager::SetDocumentToSave(document_, other), S_OK);
  ASSERT_EQ(QORZvrStreamManager::SavePartAs(document_, Path("main.kvf")), S_OK);
  EXPECT_TRUE(std::filesystem::exists(directory_ / "other.kvf"));
}

}  // namespace
