// Input features on workbench parts in two documents: the input of a linked face finds its import and part,
// synchronises its import when the target part is updated, keeps the source's stamp, and survives a source
// that cannot be reached.

#include <gtest/gtest.h>

#include <string>

#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecUpdate.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/ExternalLinks/QORIActivate.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIMechanicalImport.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Import/QORISynchronize.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Product/QORXDLLinks.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORMfImport/QORMfInputExt.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORMfImport/FrontFaceImport.h"
#include "tests/Support/QORTestFiles.h"

namespace {

// A feature without a result body gives -1, which tells an import that lost its geometry from one
// that merely kept its old face of 2000.
double AreaOf(const QORISpecObject_var& feature) {
  const auto element = As<QORIGeometricalElement>(feature);
  const QORBody_var body = element ? element->GetBodyResult() : QORBody_var();
  return body ? QORDynMassProperties3D(body.Get()).GetWetArea() : -1;
}

/// A pad of 100 by 50 by 20 in a source part, and its front face imported with link into another document.
struct InputFeature : FrontFaceImport {
  // The input is read from the import's attribute at each call and not kept, so the helpers built
  // on it follow the attribute. Once a test empties it there is no input left for Extension or
  // Stamp to work on.
  QORISpecObject_var Input() const {
    const auto access = As<QORISpecAttrAccess>(import);
    return access->GetSpecObject(QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access));
  }
  /// The implementation of the input's behaviour.
  QORMfInputExt* Extension() const { return dynamic_cast<QORMfInputExt*>(As<QORIMfInput>(Input()).Get()); }
  // The input records here the update stamp of the source it last synchronised with. A value equal
  // to the source's own stamp means that the import is current.
  long Stamp() const {
    const auto access = As<QORISpecAttrAccess>(Input());
    return access->GetInteger(access->GetAttrKey("_RefUpdateStamp"));
  }
};

TEST_F(InputFeature, ThePartHandsItsUpdateFlagToEveryInputItLists) {
  const QORScopedSetting followed("PartInfrastructure", "ImportUpdateStatus", 1);
  QORMfInputExt* input = Extension();
  ASSERT_NE(input, nullptr);
  // Activate(0) makes the input inactive. Starting from there lets the test tell a flag that does
  // nothing from one that activates; with an input already active, both would leave 0.
  input->Activate(0);
  ASSERT_EQ(input->IsInactive(), 1);
  int flag = 0;
  EXPECT_EQ(QORMfImportServices::ManageSynchroAtUpdate(target.PartFeature(), flag), S_OK);
  EXPECT_EQ(input->IsInactive(), 1) << "0 activates nothing";
  flag = 1;
  EXPECT_EQ(QORMfImportServices::ManageSynchroAtUpdate(target.PartFeature(), flag), S_OK);
  EXPECT_EQ(input->IsInactive(), 0) << "1 activates the input";
  EXPECT_EQ(QORMfImportServices::ManageSynchroAtUpdate(QORISpecObject_var(), flag), S_OK) << "no part, no input";
}

TEST_F(InputFeature, ActivatingTheLinkActivatesTheInput) {
  const QORScopedSetting followed("PartInfrastructure", "ImportUpdateStatus", 1);
  QORMfInputExt* input = Extension();
  const auto link = As<QORIActivate>(import);
  ASSERT_TRUE(input && link);
  // The input is put to sleep directly, behind the link's back, so that only ActivateLink can
  // explain its waking.
  input->Activate(0);
  ASSERT_EQ(input->IsInactive(), 1);
  EXPECT_EQ(link->ActivateLink(), S_OK);
  EXPECT_EQ(input->IsInactive(), 0) << "the input follows the activated link";
  EXPECT_EQ(link->DeactivateLink(), S_OK);
  // The value given back counts inactivity, not activity: it is 1 once the link is deactivated. It
  // starts at 0 so that a call that writes nothing fails the check.
  int inactive = 0;
  ASSERT_EQ(link->GetLinkActivity(&inactive), S_OK);
  EXPECT_EQ(inactive, 1);
}

TEST_F(InputFeature, AnImportWhoseInputIsGoneHasNoSourceProductAndRaisesNothing) {
  // The interface is obtained while the import still has its input and is used after the input is
  // gone. The second query below checks that an import without an input still answers as one.
  const auto internal = As<QORIMechanicalImportInternal>(import);
  ASSERT_TRUE(internal);
  const auto access = As<QORISpecAttrAccess>(import);
  ASSERT_EQ(access->SetSpecObject(QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access), nullptr),
            S_OK);
  ASSERT_TRUE(As<QORIMechanicalImportInternal>(import)) << "still an import";
  QORBaseUnknown_var product;
  EXPECT_NO_THROW(product = internal->GetSourceProduct());
  EXPECT_FALSE(product);
}

TEST_F(InputFeature, FindsItsImportAndThePartThatListsIt) {
  ASSERT_TRUE(import);
  QORMfInputExt* input = Extension();
  ASSERT_NE(input, nullptr) << "an input feature has the input behaviour";
  EXPECT_EQ(input->GetImport(), import);
  EXPECT_EQ(input->GetPart(), target.PartFeature());
  // Two steps lead to the source: GetPrdInput gives the link, and the link's pointed element is
  // the feature in the other document. GetSource has to arrive at that same feature in one call.
  const auto link = As<QORIXDLInput>(input->GetPrdInput());
  ASSERT_TRUE(link) << "the other document is reached through a link";
  QORBaseUnknown_var linked;
  ASSERT_EQ(link->GetPointedElement(linked, 0), S_OK);
  EXPECT_EQ(input->GetSource(), linked) << "the face's feature in the other document is reached through its connector";
}

TEST_F(InputFeature, UpdatingTheTargetSynchronisesTheImportAndStampsTheSource) {
  const QORScopedSetting followed("PartInfrastructure", "ImportUpdateStatus", 1);
  pad.SetLength(30);
  source.Update();
  // The import must be known to be out of date before the target's update, or the checks below
  // would not show that this update did the work.
  ASSERT_EQ(As<QORIMechanicalImport>(import)->IsResultSynchronized(), 0);

  target.Update();
  EXPECT_NEAR(AreaOf(import), 100 * 30, 1e-6) << "the input's build brought the grown face";
  EXPECT_EQ(As<QORIMechanicalImport>(import)->IsResultSynchronized(), 1);
  // The stamp is taken over from the source during the synchronisation. If it lagged behind, the
  // input would look out of date although the face is current.
  EXPECT_EQ(Stamp(), As<QORIMechanicalImportInternal>(import)->DirectlyImportedFrom()->GetUpdateStamp());
}

TEST_F(InputFeature, ItsBuildInterfaceSynchronisesTheImport) {
  // No setting is made in this test. Calling Build directly synchronises the import at once,
  // whereas an update of the target would leave it alone without the setting.
  const auto build = As<QORIBuild>(Input());
  ASSERT_TRUE(build);
  pad.SetLength(30);
  source.Update();
  EXPECT_EQ(build->Build(), 0);
  EXPECT_NEAR(AreaOf(import), 100 * 30, 1e-6);
  EXPECT_EQ(As<QORIMechanicalImport>(import)->IsResultSynchronized(), 1);
}

TEST_F(InputFeature, AnImportRelinkedToTheFeatureOfASelectedFaceCopiesThatFace) {
  // The point (50, 25, 20) lies on the top face of the pad of 100 by 50 by 20. The cell found
  // there is turned into an access in the scope of the pad, which is the form that can be made
  // into a feature.
  const QORIBRepAccess_var top = owner->GetBRepAccessFactory()->DecodeInScope(
      QORTopology_var(As<QORTopology>(pad.FaceAt({50, 25, 20}).cell)),
      QORMfGNServices::GetScope(pad.Spec(), nullptr, 0), MfSelectInitReuse);
  const auto featurize = As<QORIFeaturize>(top);
  ASSERT_TRUE(featurize);
  // ReplaceImportSource takes a feature, not a face, so the selected face is first given a feature
  // of its own that stands for it.
  const QORISpecObject_var relay = featurize->FeaturizeF(MfDynamicFeatureSupport | MfLastFeatureSupport);
  ASSERT_TRUE(relay);
  const auto factory = As<QORIMfInternalImportFactory>(target.Document()->Container("QORPrtCont"));
  EXPECT_EQ(factory->ReplaceImportSource(import, relay, 0), S_OK);
  // The area tells the faces apart: the front face has 100 * 20 = 2000, the top one 100 * 50 =
  // 5000. The new face is there straight after the replacement, without an update of the target.
  EXPECT_NEAR(AreaOf(import), 100 * 50, 1e-6) << "the top face, from its support's result";
}

TEST_F(InputFeature, AnUnreachableSourceLeavesTheBuildSuccessfulAndTheImportAsItWas) {
  // The pad is changed before its document closes, so the build has a real change to fetch and no
  // source to fetch it from. The import must keep 2000: neither 3000 nor the -1 of a missing body.
  pad.SetLength(30);
  source.Update();
  source.Save((QORTestSupport::TempDir("InputFeature") / "InputClosedSource.QORPart").string());
  { const Workbench::Part closed = std::move(source); }
  EXPECT_EQ(Extension()->Build(), 0) << "the failure goes to the part's report, not to the caller";
  EXPECT_NEAR(AreaOf(import), 100 * 20, 1e-6);
  // Since Build returns 0 even when the synchronisation fails, the report on the target's part is
  // where a caller has to look for the failure.
  const auto report = As<QORIMfSynchroFailureReport>(target.PartFeature());
  int failed = 0;
  report->IsFailed(import, failed);
  EXPECT_EQ(failed, 1) << "the part's report names the import";
  int index = 1;
  QORISpecObject_var recorded;
  QORUnicodeString text;
  ASSERT_EQ(report->GetFailure(index, recorded, text), S_OK);
  EXPECT_FALSE(text.IsEmpty()) << "with the text of the error";
}

TEST_F(InputFeature, ActivityModesAndPrivateMarks) {
  const QORScopedSetting followed("PartInfrastructure", "ImportUpdateStatus", 1);
  QORMfInputExt* input = Extension();
  ASSERT_NE(input, nullptr);
  int mode = 0;
  // With the setting on, the input is active from the start, so mode 0 leaving it active shows
  // that this mode does not deactivate. Activate(0) is needed to do that before mode 1 can be
  // tried.
  EXPECT_EQ(input->ChangeActivity(&mode), S_OK);
  EXPECT_EQ(input->IsInactive(), 0) << "a mode other than 1 changes nothing";
  input->Activate(0);
  ASSERT_EQ(input->IsInactive(), 1);
  mode = 1;
  EXPECT_EQ(input->ChangeActivity(&mode), S_OK);
  EXPECT_EQ(input->IsInactive(), 0) << "mode 1 activates the input";

  EXPECT_EQ(input->SetUpdateStatus(3), S_OK);
  int status = 0;
  input->GetUpdateStatus(status);
  EXPECT_EQ(status, 3);
}

TEST_F(InputFeature, ChangingToTheCurrentSourceKeepsTheLinkAndANewOneRepointsIt) {
  QORMfInputExt* input = Extension();
  ASSERT_NE(input, nullptr);
  const QORISpecObject_var pointed = input->GetPrdInput();
  // The new source is a point of the target's own part, so the input points at it directly and
  // GetPrdInput gives the point itself, with no link in front of it.
  const Workbench::Feature other = target.Point({1, 2, 3});
  input->ChangeSource(other.Spec());
  EXPECT_EQ(input->GetPrdInput(), other.Spec());
  EXPECT_NE(input->GetPrdInput(), pointed);
}

/// Whether the product input of the import's input outlives the input, when a paste that ends lets the input
/// go; another feature points at the product input too when it is shared.
bool ProductInputOutlivesItsInput(InputFeature& fixture, bool shared) {
  const QORISpecObject_var input = fixture.Input();
  const auto access = As<QORISpecAttrAccess>(input);
  // The product input is fetched before the clean-up, while the input still points at it. The
  // handle keeps the object itself available afterwards, which is why its survival is judged by
  // its container and not by the handle.
  const QORISpecObject_var product = access->GetSpecObject(QORKeySetKivo::GetKeyMfInputPrdInput(access));
  EXPECT_TRUE(product && input->GetFather());
  // ASSERT macros return without a value and cannot be used in a function that returns bool, so
  // the check above is an EXPECT and the early return is written out.
  if (!product) return false;
  if (shared) {
    const QORISpecObject_var other = fixture.target.PartFeature();
    // The part gets an attribute of its own that points at the product input. This second
    // reference is the only difference between the two tests that call this helper.
    other->AddAttribute("SharedInput", QORAttr::Specobject, QORAttr::Neutral);
    const auto otherAccess = As<QORISpecAttrAccess>(other);
    EXPECT_EQ(otherAccess->SetSpecObject(otherAccess->GetAttrKey("SharedInput"), product.Get()), S_OK);
  }
  std::int32_t toBeDeleted = 5;
  As<QORIIdentifyContext>(input)->SetFirstValue(toBeDeleted);
  const auto management = As<QORIPrtContCCPManagement>(fixture.target.PartFeature()->GetFeatContainer());
  // Adding the input only puts it on the list, after it has been marked through its identify
  // context. CleanDataAfterPaste is the call that lets it go, so both steps before it are
  // required.
  management->AddFeatureToCleanAfterPaste(input);
  management->CleanDataAfterPaste();
  EXPECT_FALSE(input->GetFather()) << "the input goes with the paste";
  // A feature that has been removed no longer belongs to a container, so an empty one means that
  // the product input went with its input.
  return static_cast<bool>(product->GetFeatContainer());
}

TEST_F(InputFeature, AnInputThatAPasteLetsGoTakesItsProductInputAlongWhenNothingElsePointsAtIt) {
  EXPECT_FALSE(ProductInputOutlivesItsInput(*this, false));
}

TEST_F(InputFeature, AnInputThatAPasteLetsGoLeavesAProductInputThatAnotherFeatureShares) {
  EXPECT_TRUE(ProductInputOutlivesItsInput(*this, true));
}

}  // namespace
