// An import of a face of a closed document, pasted as a datum onto a target in another part: the update
// of the copy loads the import's source before it looks for its relay.

#include <gtest/gtest.h>

#include <string>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/MF0CCP/QORMf3DGeometricalElementCCP.h"
#include "tests/QORMfImport/FrontFaceImport.h"
#include "tests/Support/QORTestFiles.h"

namespace {

/// The front face import, the same face imported into a third part as the copy of a paste would be, and
/// the source part saved and closed.
struct PastedImport : FrontFaceImport {
  std::string sourceId;
  Workbench::Part other;
  QORISpecObject_var copy;

  void SetUp() override {
    FrontFaceImport::SetUp();
    ASSERT_TRUE(import);
    const QORIBRepAccess_var access = owner->GetBRepAccessFactory()->DecodeInScope(
        QORTopology_var(As<QORTopology>(pad.FaceAt({50, 0, 10}).cell)),
        QORMfGNServices::GetScope(pad.Spec(), nullptr, 0), MfSelectInitReuse);
    const auto factory =
        As<QORIMechanicalImportFactory>(QORBaseUnknown_var(other.Document()->Container("QORPrtCont").Get()));
    copy = factory->CreateImport(Path({source.PartFeature().Get(), pad.Spec().Get(), access.Get()}).Get(), "QORIRSur",
                                 Path({other.PartFeature().Get()}).Get(), nullptr);
    ASSERT_TRUE(copy);
    sourceId = source.Document()->GetDocId();
    source.Save((QORTestSupport::TempDir("PastedImport") / "PastedImport.QORPart").string());
    owner->DeleteBRepAccessFactory();
    owner = {};
    { const Workbench::Part closed = std::move(source); }
    ASSERT_FALSE(QORDocumentServices::FindDocument(sourceId));
  }
  void TearDown() override {
    if (const QORDocument_var opened = QORDocumentServices::FindDocument(sourceId)) QORDocumentServices::Close(opened);
    FrontFaceImport::TearDown();
  }
};

TEST_F(PastedImport, ADatumImportPastedOntoATargetLoadsItsSourceFirst) {
  const QORScopedLevel importsFollow{"IRD_CCPIMPORT", 1};
  As<QORIProperty>(import)->SetProperty("datum_property_to_be_deleted", std::int64_t{1});
  const QORIContainer_var container = other.PartFeature()->GetFeatContainer();
  const auto context = As<QORIIdentifyContext>(container);
  ASSERT_TRUE(context);
  std::int32_t ontoTarget = 2;
  ASSERT_EQ(context->SetFirstValue(ontoTarget), S_OK);
  QORBaseUnknown_Associations associations;
  associations.Associate(QORBaseUnknown_var(import.Get()), QORBaseUnknown_var(copy.Get()));
  const auto pasted = As<QORMf3DGeometricalElementCCP>(As<QORICutAndPastable>(copy));
  ASSERT_TRUE(pasted);
  // The update loads the source, so that the copy is sourced again on the relay found there; that relay has
  // no result before its part is updated, and the import factory says so once the update is done.
  EXPECT_THROW(pasted->Update(associations, QORFormat::GetRegisteredFormat("QORPrtCont"), {}), QORThrown);
  EXPECT_TRUE(QORDocumentServices::FindDocument(sourceId));
}

}  // namespace
