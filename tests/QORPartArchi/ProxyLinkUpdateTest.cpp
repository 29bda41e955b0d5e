// The proxy container's external links, solved again on the document framework's request.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORIOmbContainerLinksUpdate.h"
#include "Host/Runtime/QORMetaClass.h"

namespace {

/// A proxy container that records the documents its links are solved against.
class RecordingProxyContainer : public QORContainer {
  QOR_CLASS(RecordingProxyContainer);

 public:
  RecordingProxyContainer() : QORContainer("QORCtorProxyCont", "QORCtorProxyCont") {}
  // Keeps plain pointers in the order of the calls; they are only compared, while both documents
  // are still open.
  void DocumentOpened(QORDocument* opened) override { solvedAgainst.push_back(opened); }
  std::vector<QORDocument*> solvedAgainst;
};

TEST(ProxyLinkUpdate, SolvesTheProxyContainersLinksAgainstEveryOpenDocument) {
  QORDocument_var part, other;
  ASSERT_EQ(QORDocumentServices::New("QORPart", part), S_OK);
  ASSERT_EQ(QORDocumentServices::New("QORPart", other), S_OK);
  const auto proxy = QORMake<RecordingProxyContainer>();
  ASSERT_EQ(part->AddContainer(QORContainer_var(proxy.Get())), S_OK);
  // The cast names the interface through which the container is turned into a handle, before the
  // update interface is asked for.
  const auto update = As<QORIOmbContainerLinksUpdate>(QORBaseUnknown_var(static_cast<QORIContainer*>(proxy.Get())));
  ASSERT_TRUE(update);
  EXPECT_EQ(update->UpdateLinks(), S_OK);
  // The document that holds the proxy container is expected too, ahead of the one made after it,
  // and each exactly once.
  EXPECT_EQ(proxy->solvedAgainst, (std::vector<QORDocument*>{part.Get(), other.Get()}));
  EXPECT_FALSE(As<QORIOmbContainerLinksUpdate>(part->Container("QORPrtCont"))) << "only the proxy container";
  QORDocumentServices::Close(other);
  QORDocumentServices::Close(part);
}

}  // namespace

// Registering QORContainer as the base lets the recording class answer what an ordinary container
// answers.
QOR_REGISTER(RecordingProxyContainer).Base("QORContainer");
