// The back-up start-up check on a feature whose type's library was gone when its document was opened, and
// on a workbench part whose types are all known.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORLevels.h"
#include "Kivaform/QORZvrChecks/QORZvrBackupStartupCheck.h"
#include "Workbench/Builder/Part.h"

namespace {

QORFeatCont* Features(const QORDocument_var& document) {
  return dynamic_cast<QORFeatCont*>(document->Container("QORPrtCont").Get());
}

QORISpecObject_var Make(const QORDocument_var& document, const char* startUp, const char* name) {
  auto container = As<QORIContainer>(Features(document));
  return FindStartUp("QORISpecObject", startUp, startUp, container)->Instanciate(QORUnicodeString(name), container, 0);
}

QORISpecObject_var ByName(const QORDocument_var& document, const char* name) {
  for (const auto& member : Features(document)->ListMembers("QORISpecObject")) {
    auto feature = As<QORISpecObject>(member);
    if (feature->GetName() == QORUnicodeString(name)) return feature;
  }
  return {};
}

/// A part document holding "missing", of a type whose library is gone when it is opened again, and "known".
class BackedUpDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* root = std::getenv("QOR_TEST_TMP");
    const std::filesystem::path directory(root ? root : "/tmp");
    std::filesystem::create_directories(directory);
    path_ = directory / ("backup-check-" + std::to_string(::getpid()) + ".part");
    auto catalog = std::make_unique<QORStartUpCatalog>(std::initializer_list<QORStartUpDeclaration>{
        {"ChkMissingPoint", "", "", "GeometricalElement3D", {}}, {"ChkKnown", "", "", "MechanicalFeature", {}}});
    QORDocument_var written;
    ASSERT_EQ(QORDocumentServices::New("QORPart", written), S_OK);
    const auto part = Make(written, "MechanicalPart", "part");
    const QORScopedLevel rulesOff("ZVR_AggRules_BEHAVIOUR", 0);
    ASSERT_EQ(As<QORIDescendants>(part)->Append(Make(written, "ChkMissingPoint", "missing")), S_OK);
    Make(written, "ChkKnown", "known");
    QORDocumentServices::SaveAs(written, QORUnicodeString(path_.string().c_str()));
    QORDocumentServices::Close(written);
    catalog.reset();
    catalog_ = std::make_unique<QORStartUpCatalog>(
        std::initializer_list<QORStartUpDeclaration>{{"ChkKnown", "", "", "MechanicalFeature", {}}});
    document_ = QORDocumentServices::Open(QORUnicodeString(path_.string().c_str()));
    ASSERT_TRUE(document_);
  }
  void TearDown() override {
    if (document_) QORDocumentServices::Close(document_);
    std::filesystem::remove(path_);
  }
  HRESULT Run(QORListValQORZvrCheckInvalidity& findings, QORZvrCheckInvalidity::Level level = 0) {
    QORListValQORBaseUnknown_var objects;
    objects.Append(ByName(document_, "missing"));
    objects.Append(ByName(document_, "known"));
    QORZvrBackupStartupCheck check;
    check.SetObjectsToCheck(objects);
    check.SetInvalidityLevel(level);
    const HRESULT result = check.Run();
    check.GetInvalidities(findings);
    return result;
  }

  std::filesystem::path path_;
  std::unique_ptr<QORStartUpCatalog> catalog_;
  QORDocument_var document_;
};

TEST_F(BackedUpDocument, AFeatureUnderAGeometricalBackUpThatIsNoGeometricalElementIsAnError) {
  const auto missing = ByName(document_, "missing");
  ASSERT_TRUE(missing);
  ASSERT_STREQ(missing->GetType().c_str(), "FeatureBackUpGeoElem3D");
  QORListValQORZvrCheckInvalidity findings;
  EXPECT_EQ(Run(findings), 1);
  ASSERT_EQ(findings.Size(), 1) << "the known feature passes";
  EXPECT_EQ(findings[1].GetLevel(), 2u);
  EXPECT_EQ(findings[1].GetAssociatedElement(), missing);
  const std::string message = findings[1].GetMessage().ConvertToChar();
  EXPECT_NE(message.find("back-up start-up of 3D geometrical element"), std::string::npos) << message;
}

TEST_F(BackedUpDocument, ThePartAloneStandsForTheMechanicalFeaturesBelowIt) {
  QORZvrBackupStartupCheck check;
  check.SetObjectToCheck(ByName(document_, "part"));
  EXPECT_EQ(check.Run(), 1);
  QORListValQORZvrCheckInvalidity findings;
  ASSERT_EQ(check.GetInvalidities(findings), S_OK);
  ASSERT_EQ(findings.Size(), 1);
  EXPECT_EQ(findings[1].GetAssociatedElement(), ByName(document_, "missing"));
}

TEST_F(BackedUpDocument, AWarningFilterKeepsNothingAndAnswersZero) {
  QORListValQORZvrCheckInvalidity findings;
  EXPECT_EQ(Run(findings, 0xFF00), S_OK);
  EXPECT_EQ(findings.Size(), 0);
}

TEST(BackupStartupCheck, ASoundWorkbenchPartPasses) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  QORZvrBackupStartupCheck check;
  check.SetObjectToCheck(part.PartFeature());
  EXPECT_EQ(check.Run(), S_OK);
  QORListValQORZvrCheckInvalidity findings;
  EXPECT_EQ(check.GetInvalidities(findings), 1);
}

}  // namespace

namespace {

TEST(BackupStartupCheck, AnInstanceOfAFeatureCatalogsStartUpWithoutBackUpIsAnError) {
  QORDocument_var catalog;
  ASSERT_EQ(QORDocumentServices::New("QORfct", catalog), S_OK);
  const auto catalogContainer = As<QORIContainer>(catalog->Container("QORFeatCont"));
  const auto startUp =
      CreateStartUp("ChkCatalogued", "ChkCatalogued", "QORISpecObject", catalogContainer, "MechanicalFeature", {});
  ASSERT_TRUE(startUp);
  Workbench::Part part;
  const auto instance =
      startUp->Instanciate(QORUnicodeString(L"Catalogued.1"), part.PartFeature()->GetFeatContainer(), 0);
  ASSERT_TRUE(instance);

  QORZvrBackupStartupCheck check;
  check.SetObjectToCheck(instance);
  EXPECT_EQ(check.Run(), 1);
  QORListValQORZvrCheckInvalidity findings;
  check.GetInvalidities(findings);
  ASSERT_EQ(findings.Size(), 1);
  EXPECT_EQ(findings[1].GetLevel(), 2u);
  EXPECT_EQ(findings[1].GetAssociatedElement(), instance);
  const std::string message = findings[1].GetMessage().ConvertToChar();
  EXPECT_EQ(message.rfind("Catalogued.1 comes from a start-up of a functional document", 0), 0u) << message;
  QORDocumentServices::Close(catalog);
}

}  // namespace
