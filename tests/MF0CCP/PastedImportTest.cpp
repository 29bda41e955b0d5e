// An import of a face of a closed document, pasted as a datum onto a target in another part: the update
// of the copy loads the import's source, then makes the copy again from the face that the source's relay
// designates there.

#include <gtest/gtest.h>

#include <string>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Kivaform/MF0CCP/QORMf3DGeometricalElementCCP.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "tests/QORMfImport/FrontFaceImport.h"
#include "tests/Support/QORTestFiles.h"

namespace {

QORDynMassProperties3D MassOf(const QORISpecObject_var& feature) {
  const QORBody_var body = As<QORIGeometricalElement>(feature)->GetBodyResult();
  return QORDynMassProperties3D(body.Get());
}

/// The front face import, the same face imported into a third part as the copy of a paste would be, then
/// the pad grown to 30 and the source part saved and closed: the imports still hold the face of the pad of
/// 20.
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
    const auto factory = As<QORIMechanicalImportFactory>(other.Document()->Container("QORPrtCont"));
    copy = factory->CreateImport(Path({source.PartFeature().Get(), pad.Spec().Get(), access.Get()}).Get(), "QORIRSur",
                                 Path({other.PartFeature().Get()}).Get(), nullptr);
    ASSERT_TRUE(copy);
    pad.SetLength(30);
    source.Update();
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

TEST_F(PastedImport, ADatumImportPastedOntoATargetFollowsItsSourceOnceLoaded) {
  const QORScopedLevel importsFollow{"IRD_CCPIMPORT", 1};
  As<QORIProperty>(import)->SetProperty("datum_property_to_be_deleted", std::int64_t{1});
  const QORIContainer_var container = other.PartFeature()->GetFeatContainer();
  const auto context = As<QORIIdentifyContext>(container);
  ASSERT_TRUE(context);
  std::int32_t ontoTarget = 2;
  ASSERT_EQ(context->SetFirstValue(ontoTarget), S_OK);
  QORBaseUnknown_Associations associations;
  associations.Associate(import, copy);
  const auto pasted = As<QORMf3DGeometricalElementCCP>(As<QORICutAndPastable>(copy));
  ASSERT_TRUE(pasted);
  ASSERT_NEAR(MassOf(copy).GetWetArea(), 100 * 20, 1e-6);

  EXPECT_EQ(pasted->Update(associations, QORFormat::GetRegisteredFormat("QORPrtCont"), {}), 1);
  EXPECT_TRUE(QORDocumentServices::FindDocument(sourceId)) << "the update loaded the source";
  const QORBaseUnknown_var relay = As<QORIMechanicalImportInternal>(import)->GetRelayFeature();
  ASSERT_TRUE(relay);
  EXPECT_EQ(As<QORIMechanicalImportInternal>(copy)->GetRelayFeature(), relay) << "sourced on the import's relay";
  const QORDynMassProperties3D face = MassOf(copy);
  EXPECT_NEAR(face.GetWetArea(), 100 * 30, 1e-6) << "the front face of the grown pad";
  EXPECT_NEAR(face.GetCenterOfGravity().GetY(), 0, 1e-6);
  EXPECT_NEAR(face.GetCenterOfGravity().GetZ(), 15, 1e-6);
}

}  // namespace
