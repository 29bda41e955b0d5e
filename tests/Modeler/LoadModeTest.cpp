// The load mode of part documents, the listeners that hear of their load events, and the completion of a
// geometry read light.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORILoadMode.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORRZLExtensionsForPart.h"
#include "Host/Modeler/Part/QORIMfLoadMode.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "tests/Support/QORTestFiles.h"

TEST(LoadMode, APartDocumentIsFullyLoadedUntilMarkedOtherwise) {
  QORDocument_var document, other;
  ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
  ASSERT_EQ(QORDocumentServices::New("QORPart", other), S_OK);
  const auto mode = As<QORIMfLoadMode>(document);
  ASSERT_TRUE(mode);
  EXPECT_EQ(mode->GetLoadMode(), QORIMfLoadMode::Design);
  mode->SetLoadMode(QORIMfLoadMode::Visualization);
  EXPECT_EQ(As<QORIMfLoadMode>(document)->GetLoadMode(), QORIMfLoadMode::Visualization);
  EXPECT_EQ(As<QORIMfLoadMode>(other)->GetLoadMode(), QORIMfLoadMode::Design);
}

namespace {

/// Writes down what a document tells its load-mode listeners.
class LoadEventLog : public QORLoadModeListenerAdapter {
  QOR_CLASS(LoadEventLog);

 public:
  static std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
  }
  HRESULT ModeChanged(QORDocument*, const QORUnicodeString& from, const QORUnicodeString& to) override {
    Events().push_back("mode " + from.ConvertToChar() + " " + to.ConvertToChar());
    return S_OK;
  }
  HRESULT DocumentRemoved(QORDocument*) override {
    Events().push_back("removed");
    return S_OK;
  }
  HRESULT SpecificChange(QORDocument*, QORIContainer* container, const char* change) override {
    Events().push_back(std::string(change) + " " + container->GetContainerName().Str());
    return S_OK;
  }
};

/// The naming container of every part document listens to its own document's containers.
class NamingContainerEar : public QORLoadModeListenerAdapter {
  QOR_CLASS(NamingContainerEar);

 public:
  static std::vector<std::string>& Loaded() {
    static std::vector<std::string> loaded;
    return loaded;
  }
  HRESULT ContainerLoaded(QORDocument*, QORIContainer* container) override {
    Loaded().push_back(container->GetContainerName().Str());
    return S_OK;
  }
};

}  // namespace

QOR_REGISTER(LoadEventLog).Answers<QORILoadModeListener>();
QOR_REGISTER(NamingContainerEar).Kind(3).Extends("QORMFBRP").Answers<QORILoadModeListener>();

TEST(LoadMode, RegisteredListenersHearTheModesByNameUntilTheyLeaveOrTheDocumentCloses) {
  QORDocument_var document;
  ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
  const auto mode = As<QORILoadMode>(document);
  const auto log = QORMake<LoadEventLog>();
  LoadEventLog::Events().clear();
  EXPECT_EQ(mode->AddLoadModeListener(log.Get()), S_OK);
  EXPECT_EQ(mode->AddLoadModeListener(log.Get()), S_FALSE) << "a listener is registered once";
  As<QORIMfLoadMode>(document)->SetLoadMode(QORIMfLoadMode::Visualization);
  As<QORIMfLoadMode>(document)->SetLoadMode(QORIMfLoadMode::Visualization);
  As<QORIMfLoadMode>(document)->SetLoadMode(QORIMfLoadMode::Design);
  EXPECT_EQ(LoadEventLog::Events(),
            (std::vector<std::string>{"mode EditMode VisualizationMode", "mode VisualizationMode EditMode"}))
      << "a mode set again is no change";

  EXPECT_EQ(mode->RemoveLoadModeListener(log.Get()), S_OK);
  EXPECT_EQ(mode->RemoveLoadModeListener(log.Get()), S_FALSE);
  mode->AddLoadModeListener(log.Get());
  LoadEventLog::Events().clear();
  QORDocumentServices::Close(document);
  EXPECT_EQ(LoadEventLog::Events(), (std::vector<std::string>{"removed"}));
  EXPECT_EQ(QORLoadModeEvents::CountListeners(document.Get()), 0) << "a closed document forgets its listeners";
}

TEST(LoadMode, AListenerThatIsGoneIsNotCalled) {
  QORDocument_var document;
  ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
  {
    const auto log = QORMake<LoadEventLog>();
    As<QORILoadMode>(document)->AddLoadModeListener(log.Get());
    EXPECT_EQ(QORLoadModeEvents::CountListeners(document.Get()), 1);
  }
  LoadEventLog::Events().clear();
  As<QORIMfLoadMode>(document)->SetLoadMode(QORIMfLoadMode::Geometry);
  EXPECT_TRUE(LoadEventLog::Events().empty());
  EXPECT_EQ(QORLoadModeEvents::CountListeners(document.Get()), 0);
}

TEST(LoadMode, OpeningTellsTheContainersThatListenOfEveryContainerRead) {
  QORDocument_var document;
  ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
  const std::string path = (QORTestSupport::TempDir("LoadEvents") / "LoadEvents.QORPart").string();
  QORDocumentServices::SaveAs(document, QORUnicodeString(path.c_str()));
  QORDocumentServices::Close(document);
  NamingContainerEar::Loaded().clear();
  const QORDocument_var opened = QORDocumentServices::Open(QORUnicodeString(path.c_str()));
  std::vector<std::string> expected;
  for (const QORContainer_var& container : opened->Containers())
    expected.push_back(container->GetContainerName().Str());
  EXPECT_EQ(NamingContainerEar::Loaded(), expected) << "the naming container hears of each container, itself included";
  QORDocumentServices::Close(opened);
}

TEST(LoadMode, ALightGeometryIsCompletedOnceAndTheCompletionAnnounced) {
  QORDocument_var document;
  ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
  As<QORIBrpGraphAccess>(document->Container("QORMFBRP"))->GetGeoFactory();
  const QORContainer_var geometry = document->Container("RZLGeom");
  const auto factory = As<QORGeoFactory>(geometry);
  ASSERT_TRUE(factory) << "the geometric container gives the factory of its results";
  EXPECT_EQ(QORRZLExtensionsForPart::IsFullLoaded(factory.Get()), 1);
  geometry->SetLoadState(QORLoadedLight);
  EXPECT_EQ(QORRZLExtensionsForPart::IsFullLoaded(factory.Get()), 0);

  QORRZLExtensionsForPart* gateway = QORRZLExtensionsForPart::FindRZLImplement();
  ASSERT_NE(gateway, nullptr);
  EXPECT_EQ(QORRZLExtensionsForPart::_Gateway, gateway);
  EXPECT_EQ(QORRZLExtensionsForPart::_alreadyInitialised, 1);
  const auto log = QORMake<LoadEventLog>();
  As<QORILoadMode>(document)->AddLoadModeListener(log.Get());
  LoadEventLog::Events().clear();
  EXPECT_EQ(gateway->CompleteLoading(factory.Get()), 1);
  EXPECT_EQ(QORRZLExtensionsForPart::IsFullLoaded(factory.Get()), 1);
  EXPECT_EQ(gateway->CompleteLoading(factory.Get()), 1);
  EXPECT_EQ(LoadEventLog::Events(), (std::vector<std::string>{"RZLDualLoadingJustOccured RZLGeom"}))
      << "only the completion that changed something is announced";
  QORDocumentServices::Close(document);
}
