// Containers that a container makes: they belong to it and to its document, find their siblings among its
// members, and are saved and opened again with it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Host/Documents/QORContainerOfContainers.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORInit.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Host/Runtime/QORCallbackManager.h"

namespace {

// The initialiser runs during static initialisation, before the tests. The kind must be known by
// then, because opening a saved document has to rebuild the holder as this class and not as a
// plain container.
const bool holderKind = [] {
  QORDocumentServices::RegisterContainerKind(
      "Holder", [](const char* name) { return QORContainer_var(QORMake<QORContainerOfContainers>(name, "Holder")); });
  return true;
}();

// Each test gets a new part document with an empty holder in it. The document has containers of
// its own, some with the same type names as the members made here, which lets the tests tell the
// two scopes apart.
class ContainerOfContainers : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK);
    holder_ = QORMake<QORContainerOfContainers>("Holder", "Holder");
    EXPECT_TRUE(As<QORIFactoryOfContainers>(holder_)) << "its kind answers as a factory";
    // The holder joins the document before members are made, so they can find the document through
    // their owner. A fatal failure here skips the test body.
    ASSERT_EQ(document_->AddContainer(QORContainer_var(holder_.Get())), S_OK);
  }
  void TearDown() override {
    // Closes whatever the test left open, including a document it opened itself, so the next test
    // does not find it in the list.
    for (const auto& document : QORDocumentServices::ListOpenDocuments()) QORDocumentServices::Close(document);
  }
  QORIContainer_var Create(const char* type, const char* interfaceName = "QORIContainer", const char* name = "") {
    QORBaseUnknown_var made;
    // A refusal becomes an empty handle. Tests that need the exact result code call
    // CreateContainer directly.
    if (holder_->CreateContainer(type, interfaceName, name, made) != S_OK) return {};
    return As<QORIContainer>(made);
  }

  QORDocument_var document_;
  QORContainerOfContainers_var holder_;
};

TEST_F(ContainerOfContainers, AMemberBelongsToItsOwnerAndItsOwnersDocument) {
  const auto brep = Create("QORMFBRP");
  ASSERT_TRUE(brep);
  // The interface handle hides the class, so the implementation is fetched and cast to reach Owner
  // and Sibling.
  auto* member = dynamic_cast<QORContainer*>(brep->GetImpl(0));
  EXPECT_EQ(member->Owner(), holder_.Get());
  EXPECT_EQ(member->GetDocument().Get(), document_.Get());
  EXPECT_EQ(brep->GetContainerName(), QORString("QORMFBRP")) << "named after its type when no name is given";
  // The document does have a QORPrtCont, so the empty result shows that the search stops at the
  // owner and does not go on to the document.
  EXPECT_FALSE(member->Sibling("QORPrtCont")) << "a member's siblings are its owner's members";
  EXPECT_EQ(member->Sibling("QORMFBRP").Get(), member);
  ASSERT_EQ(holder_->ListMembers("QORIContainer").Size(), 1);
  EXPECT_EQ(holder_->ListMembers("QORIProjectFlag").Size(), 0);
}

TEST_F(ContainerOfContainers, RefusesANameTakenOrAnInterfaceTheNewContainerDoesNotAnswer) {
  ASSERT_TRUE(Create("QORMFBRP"));
  QORBaseUnknown_var made;
  // With no name given, the type serves as the name, and the first call has already taken it.
  EXPECT_EQ(holder_->CreateContainer("QORMFBRP", "QORIContainer", "", made), E_FAIL);
  EXPECT_EQ(holder_->CreateContainer("RZLGeom", "QORINoSuchInterface", "", made), E_FAIL);
  EXPECT_FALSE(made);
  EXPECT_EQ(holder_->CreateContainer("", "QORIContainer", "", made), E_INVALIDARG);
  // Only the first QORMFBRP counts. The container refused for its interface must not remain as a
  // member.
  EXPECT_EQ(holder_->ListMembers("QORBaseUnknown").Size(), 1) << "nothing refused is kept";
}

TEST_F(ContainerOfContainers, AMemberBRepContainerPublishesItsFactoryOnItsSiblingNotOnTheDocuments) {
  // The geometry container is made first, so it is already a member when QORMFBRP is created. The
  // document holds its own pair with these two names, and each pair must share its own factory.
  const auto geometry = Create("RZLGeom");
  const auto brep = Create("QORMFBRP");
  QORGeoFactory* own = As<QORIBrpGraphAccess>(brep)->GetGeoFactory();
  QORGeoFactory* documents = As<QORIBrpGraphAccess>(document_->Container("QORMFBRP"))->GetGeoFactory();
  EXPECT_NE(own, documents);
  EXPECT_EQ(As<QORGeoFactory>(geometry).Get(), own);
  EXPECT_EQ(As<QORGeoFactory>(document_->Container("RZLGeom")).Get(), documents);
}

TEST_F(ContainerOfContainers, AFinishedCreationIsAnnouncedByTheOwner) {
  int announced = 0;
  QORBaseUnknown* announcedContainer = nullptr;
  // The callback is registered on the holder, not on the new container or the document, since the
  // owner makes the announcement.
  GetDefaultCallbackManager(holder_.Get())
      ->AddCallback(kEvtContainerCreated, nullptr, [&](const char*, QORBaseUnknown*, QORBaseUnknown* information) {
        ++announced;
        announcedContainer = information;
      });
  const auto brep = Create("QORMFBRP");
  EXPECT_EQ(announced, 0) << "made, not yet finished";
  // Creation and announcement are two steps: the creator calls this once the container is ready.
  // The information passed on is the implementation object, hence the comparison with GetImpl(0).
  EXPECT_EQ(QOROmbPerformAfterContainerCreation(brep.Get()), S_OK);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(announcedContainer, brep->GetImpl(0));
  EXPECT_EQ(QOROmbPerformAfterContainerCreation(document_->Container("RZLGeom").Get()), E_FAIL)
      << "a container of the document has no owner";
  EXPECT_EQ(QOROmbPerformAfterContainerCreation(nullptr), E_POINTER);
}

TEST_F(ContainerOfContainers, MembersAreSavedAndOpenedAgainWithTheirOwner) {
  Create("RZLGeom");
  // One member is named after its type and one has a name of its own, so the reopened document
  // must bring back name and type separately.
  Create("QORMFBRP", "QORIContainer", "Naming");
  // The process id keeps test runs going on at the same time from sharing a file.
  const auto path = std::filesystem::temp_directory_path() / ("members-" + std::to_string(::getpid()) + ".doc");
  QORDocumentServices::SaveAs(document_, QORUnicodeString(path.string().c_str()));
  // Closed before it is opened again, so that the result is rebuilt from the file and is not the
  // document still in memory.
  QORDocumentServices::Close(document_);
  const QORDocument_var opened = QORDocumentServices::Open(QORUnicodeString(path.string().c_str()));
  // Removed before the assertions, which may leave the test early and would otherwise leave the
  // file behind.
  std::filesystem::remove(path);
  auto* holder = dynamic_cast<QORContainerOfContainers*>(opened->Container("Holder").Get());
  ASSERT_TRUE(holder) << "the owner comes back of its own class";
  ASSERT_EQ(holder->ListMembers("QORIContainer").Size(), 2);
  const QORContainer_var naming = holder->Member("Naming");
  ASSERT_TRUE(naming);
  EXPECT_TRUE(naming->IsAKindOf("QORMFBRP"));
  // The links to owner and document must be set up anew on opening and lead to the reopened
  // objects.
  EXPECT_EQ(naming->Owner(), holder);
  EXPECT_EQ(naming->GetDocument().Get(), opened.Get());
  EXPECT_TRUE(holder->Member("RZLGeom"));
}

TEST_F(ContainerOfContainers, ADocumentsRootContainerIsItsFirstThatAnswers) {
  const auto init = As<QORInit>(document_);
  ASSERT_TRUE(init);
  // Several containers answer QORIContainer, the holder among them; QORPrtCont wins by its place
  // in the document. An interface that none of them answers gives an empty handle.
  EXPECT_EQ(init->GetRootContainer("QORIContainer")->GetImpl(0), document_->Container("QORPrtCont").Get());
  EXPECT_FALSE(init->GetRootContainer("QORINoSuchInterface"));
}

}  // namespace
