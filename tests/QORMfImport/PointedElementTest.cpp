// What an import hands out of the element it points at: only to a caller that presents the applicative
// identifier the import was marked with, or a client identifier that the element carries; and the light
// access that a publication of its connector gives.

#include <gtest/gtest.h>

#include "Host/Features/QOROsmClientIds.h"
#include "Host/Features/QORProxyLight.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Modeler/Import/QORIMechanicalImport.h"
#include "Host/Modeler/Import/QORIZviMechanicalImportApplicative.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Product/QORPrdPublications.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORMfImport/QORMfGeometricalElementImport.h"
#include "Kivaform/QORMfImport/QORMfImportApplicativeServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORMfImport/FrontFaceImport.h"

namespace {

constexpr GUID kCallerIdentifier = {0x1A2B3C4Du, 0x5E6Fu, 0x7081u, {1, 2, 3, 4, 5, 6, 7, 8}};
// It has to differ from the identifier above, as the tests present it to be refused.
constexpr GUID kOtherIdentifier = {0x0BADF00Du, 0x1u, 0x2u, {8, 7, 6, 5, 4, 3, 2, 1}};

/// A point of a geometrical set imported with link into another part.
struct PointedElement : ::testing::Test {
  Workbench::Part source, target;
  Workbench::Feature set = source.NewGeometricalSet();
  // Its value is not read. It runs WorkIn between the making of the set and that of the point,
  // which puts the point into the set; moved below the point, it would come too late.
  bool inSet = (source.WorkIn(set), true);
  Workbench::Feature point = source.Point({1, 2, 3});
  QORISpecObject_var copy;
  // A raw pointer to the implementation behind the copy, which keeps nothing alive; the handle
  // above is what holds the copy during a test.
  QORMfGeometricalElementImport* import = nullptr;

  void SetUp() override {
    source.Update();
    // The factory is that of the target's container while the source path leads into the other
    // part, which makes this an import across parts.
    const auto factory = As<QORIMfInternalImportFactory>(target.Document()->Container("QORPrtCont"));
    copy = factory->CreateImportFromGeometricalElement(
        FrontFaceImport::Path({source.PartFeature().Get(), point.Spec().Get()}).Get(), 1, 1,
        FrontFaceImport::Path({target.PartFeature().Get()}).Get(), 1);
    ASSERT_TRUE(copy);
    import = dynamic_cast<QORMfGeometricalElementImport*>(As<QORIMechanicalImportInternal>(copy).Get());
    ASSERT_TRUE(import);
  }
  HRESULT Pointed(QORBaseUnknown_var& element) { return import->GetPointedElement(element); }
};

TEST_F(PointedElement, IsRefusedUntilTheImportsApplicativeIdentifierIsPresented) {
  // Marks the import with the identifier that a caller has to present from now on.
  QORMfImportApplicativeServices::StoreApplId(copy, kCallerIdentifier);
  QORBaseUnknown_var element;
  EXPECT_EQ(Pointed(element), E_FAIL);
  // A refused identifier does not block the import: the right one presented later still opens it.
  EXPECT_EQ(import->SetApplicativeId(kOtherIdentifier), E_FAIL);
  EXPECT_EQ(Pointed(element), E_FAIL) << "the refused identifier is kept and refused again";
  // Loading needs no identifier and gives the caller no element. S_OK means that it was loaded by
  // this call, S_FALSE that nothing was left to do. Both are success codes, so the exact values
  // are compared.
  EXPECT_EQ(import->LoadPointedElement(), S_OK) << "refused, the element is loaded through the link";
  ASSERT_EQ(import->SetApplicativeId(kCallerIdentifier), S_OK);
  ASSERT_EQ(Pointed(element), S_OK);
  EXPECT_EQ(element, point.Spec());
  EXPECT_EQ(import->LoadPointedElement(), S_FALSE) << "it is at hand already";
}

TEST_F(PointedElement, IsGivenToAClientThatTheElementCarries) {
  QORBaseUnknown_var element;
  // No identifier was stored by the test, yet the element is refused, so an import is closed from
  // the start.
  EXPECT_EQ(Pointed(element), E_FAIL) << "the modeler marked the import as its own";
  EXPECT_EQ(import->SetPointedElementClientId(QORUnicodeString(L"Robot")), E_FAIL) << "the point carries no client";
  // The client is set on the source point and not on the import. The same call with the same name
  // failed before this and succeeds after it, so the point itself is asked.
  ASSERT_EQ(QOROsmSetClientId(point.Spec().Get(), QORUnicodeString(L"Robot")), S_OK);
  // An empty name and a name the point does not carry are both refused, and the element stays
  // closed after them.
  EXPECT_EQ(import->SetPointedElementClientId(QORUnicodeString()), E_FAIL);
  EXPECT_EQ(import->SetPointedElementClientId(QORUnicodeString(L"Other")), E_FAIL);
  EXPECT_EQ(Pointed(element), E_FAIL);
  ASSERT_EQ(import->SetPointedElementClientId(QORUnicodeString(L"Robot")), S_OK);
  ASSERT_EQ(Pointed(element), S_OK);
  EXPECT_EQ(element, point.Spec());
}

TEST_F(PointedElement, AnApplicationReachesTheElementAndBreaksTheLinkOnlyWithTheIdentifierTheImportWasMarkedWith) {
  // The same rules as in the tests above, now through the interface for applications and not
  // through the class.
  const auto applicative = As<QORIZviMechanicalImportApplicative>(copy);
  ASSERT_TRUE(applicative) << "an import of another part's element answers the applications";
  QORMfImportApplicativeServices::StoreApplId(copy, kCallerIdentifier);
  QORBaseUnknown_var element;
  EXPECT_EQ(applicative->GetPointedElement(element), E_FAIL);
  // The break takes its identifier as an argument and compares it itself. It is refused here
  // before any identifier was presented.
  EXPECT_EQ(applicative->BreakImportLink(kOtherIdentifier), E_FAIL);
  EXPECT_TRUE(As<QORIMechanicalImport>(copy)) << "a refused break leaves the link";
  ASSERT_EQ(applicative->SetApplicativeId(kCallerIdentifier), S_OK);
  ASSERT_EQ(applicative->GetPointedElement(element), S_OK);
  EXPECT_EQ(element, point.Spec());
  // Starts as false, so that the true below must have been written by the call.
  bool loaded = false;
  EXPECT_EQ(applicative->IsPointedElementLoaded(loaded), S_OK);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(applicative->LoadPointedElement(), S_FALSE);
  EXPECT_EQ(applicative->BreakImportLink(kCallerIdentifier), S_OK);
  // The handle still holds the feature after the break; it is the import interface that the
  // feature no longer answers.
  EXPECT_FALSE(As<QORIMechanicalImport>(copy)) << "the import became an element without link";
}

TEST_F(PointedElement, AnImportOfAnElementOfItsOwnPartAnswersNoApplication) {
  const auto factory = As<QORIMfInternalImportFactory>(source.Document()->Container("QORPrtCont"));
  // Both paths start at the source part, so element and copy share one part. The result is still
  // an import but has no side for applications.
  const QORISpecObject_var own = factory->CreateImportFromGeometricalElement(
      FrontFaceImport::Path({source.PartFeature().Get(), point.Spec().Get()}).Get(), 1, 1,
      FrontFaceImport::Path({source.PartFeature().Get()}).Get(), 1);
  ASSERT_TRUE(own);
  EXPECT_TRUE(As<QORIMechanicalImport>(own));
  EXPECT_FALSE(As<QORIZviMechanicalImportApplicative>(own));
}

/// The front face import, whose relay is the connector of the face in the source part.
struct ConnectorAccess : FrontFaceImport {
  QORMfGeometricalElementImport* Import() const {
    return dynamic_cast<QORMfGeometricalElementImport*>(As<QORIMechanicalImportInternal>(import).Get());
  }
  QORIPrdPublications_var TargetPublications() const {
    // The publications are those of the product that belongs to the target part, where the tests
    // publish the connector.
    return As<QORIPrdPublications>(QORZvrGetProductsFromPart(As<QORIPrtPart>(target.PartFeature())));
  }
  /// A light proxy of the connector, kept in the target part.
  QORBaseUnknown_var ProxyOf(const QORBaseUnknown_var& connector) const {
    // Stands for the connector without being the loaded object itself. That difference decides
    // whether its publication gives a light access.
    return QORBaseUnknown_var(
        QORMake<QORProxyLight>(target.Document()->Container("QORPrtCont").Get(), connector.Get(), 7, 1));
  }
};

TEST_F(ConnectorAccess, IsTheLightAccessOfTheLastPublicationOfTheConnector) {
  const QORBaseUnknown_var relay = Import()->GetRelayFeature();
  ASSERT_TRUE(As<QORIConnector>(relay));
  EXPECT_FALSE(Import()->GetZviAccessFromConnector()) << "nothing publishes the connector";
  const QORIPrdPublications_var publications = TargetPublications();
  // Publishing the loaded connector comes first, so that the null answer can be seen with one
  // publication present. The next one then shows that the proxy makes the difference.
  publications->Publish(L"Loaded", relay);
  EXPECT_FALSE(Import()->GetZviAccessFromConnector()) << "a publication of the loaded connector gives no light access";
  publications->Publish(L"Light", ProxyOf(relay));
  const QORIZviAccess_var access = Import()->GetZviAccessFromConnector();
  ASSERT_TRUE(access);
  // Two publications exist by now, and the name tells which of them the access was taken from.
  EXPECT_EQ(access->GetPublication()->GetName(), QORUnicodeString(L"Light"));
}

}  // namespace
