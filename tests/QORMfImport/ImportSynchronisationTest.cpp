// The synchronisation of imports with their source on workbench parts in two documents: an import tells
// when its source moved on, takes the source's new geometry when synchronised, and keeps its geometry when
// its link is gone.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/Bodies/QORIShapeDependent.h"
#include "Host/Modeler/Colors/QORIZviBRepAttributeSynchronize.h"
#include "Host/Modeler/Configuration/QORIAlgorithmConfiguration.h"
#include "Host/Modeler/Configuration/QORISpecVersion.h"
#include "Host/Modeler/ExternalLinks/QORIActivate.h"
#include "Host/Modeler/ExternalLinks/QORIBreak.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIMechanicalImport.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Import/QORISynchronize.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfImport.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORMfImport/QORMfInputExt.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Support/QORTestPaths.h"

namespace {

using QORTestSupport::PathOf;

double AreaOf(const QORISpecObject_var& feature) {
  const auto element = As<QORIGeometricalElement>(feature);
  const QORBody_var body = element ? element->GetBodyResult() : QORBody_var();
  // The value -1 is no possible area, so a feature without a body fails the comparison and is not
  // taken for a very small face.
  return body ? QORDynMassProperties3D(body.Get()).GetWetArea() : -1;
}

/// A file of a folder of this process's own: test programs run side by side, each test in its own process.
std::string TestFile(const char* name) {
  // A static local is set up on the first call, so all files of this process share one folder and
  // the tests must use different names.
  static const std::filesystem::path folder = QORTestSupport::TempDir("ImportSynchronisation");
  return (folder / name).string();
}

/// A pad of 100 by 50 by 20 in a source part, and an empty target part in another document.
struct Synchronisation : ::testing::Test {
  Workbench::Part source, target;
  // Built from the source when the fixture is constructed, so the parts have to be declared above
  // it.
  Workbench::Feature pad = source.Pad(Workbench::Rectangle(100, 50), 20);
  QORIBRepAccessFactoryPriv_var owner;

  void SetUp() override { source.Update(); }
  void TearDown() override {
    if (owner) owner->DeleteBRepAccessFactory();
  }
  /// The front face of the pad (y = 0), 100 long and as high as the pad, imported into the target.
  QORISpecObject_var ImportFrontFace(bool link) {
    owner = As<QORIBRepAccessFactoryPriv>(source.Document()->Container("QORMFBRP"));
    // The point {50, 0, 10} is halfway up the front face of a pad 20 high, and it still lies on
    // that face when the pad is 30 high.
    const QORIBRepAccess_var access = owner->GetBRepAccessFactory()->DecodeInScope(
        QORTopology_var(As<QORTopology>(pad.FaceAt({50, 0, 10}).cell)),
        QORMfGNServices::GetScope(pad.Spec(), nullptr, 0), MfSelectInitReuse);
    // The access ends the path, so the face is imported and not the whole pad.
    const auto path = PathOf({source.PartFeature().Get(), pad.Spec().Get(), access.Get()});
    const auto factory = As<QORIMechanicalImportFactory>(target.Document()->Container("QORPrtCont"));
    const auto targetPath = PathOf({target.PartFeature().Get()});
    return link ? factory->CreateImport(path.Get(), "QORIRSur", targetPath.Get(), nullptr)
                : factory->CreateImportWithoutLink(path.Get(), "QORIRSur", targetPath.Get(), nullptr);
  }
  // For linked imports only: the stamp is kept on the input and not on the import, and an import
  // without link has no input to read it from.
  static long StampOf(const QORISpecObject_var& import) {
    const auto access = As<QORISpecAttrAccess>(import);
    const auto input =
        access->GetSpecObject(QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access));
    const auto inputAccess = As<QORISpecAttrAccess>(input);
    return inputAccess->GetInteger(inputAccess->GetAttrKey("_RefUpdateStamp"));
  }
  // The front face goes from 100 * 20 = 2000 to 100 * 30 = 3000. Only the source is updated, so a
  // change in the target must come from a synchronisation.
  void GrowThePad() {
    pad.SetLength(30);
    source.Update();
  }
};

TEST_F(Synchronisation, ALinkedFaceIsOutOfDateWhenThePadGrowsAndFollowsItOnceSynchronised) {
  const QORISpecObject_var import = ImportFrontFace(true);
  // Asked for once and kept: the same interface then answers before the pad grows, after it and
  // after the synchronisation.
  const auto link = As<QORIMechanicalImport>(import);
  ASSERT_TRUE(link) << "a linked import offers its link";
  EXPECT_NEAR(AreaOf(import), 100 * 20, 1e-6);
  EXPECT_EQ(link->IsResultSynchronized(), 1) << "made from the pad as it stands";

  GrowThePad();
  EXPECT_EQ(link->IsResultSynchronized(), 0) << "the pad moved on";
  EXPECT_NEAR(AreaOf(import), 100 * 20, 1e-6) << "nothing follows before the synchronisation";

  link->SynchronizeResult(0);
  EXPECT_EQ(link->IsResultSynchronized(), 1);
  EXPECT_NEAR(AreaOf(import), 100 * 30, 1e-6) << "the face stands as high as the grown pad";
  // The import reaches its source directly through the internal interface. Comparing the two
  // stamps shows that the synchronisation also brought the record on the input up to date, not
  // just the geometry.
  EXPECT_EQ(StampOf(import), As<QORIMechanicalImportInternal>(import)->DirectlyImportedFrom()->GetUpdateStamp())
      << "the input keeps the stamp of the source it was synchronised on";
}

TEST_F(Synchronisation, AnImportInStepIsLeftAsItIs) {
  const QORISpecObject_var import = ImportFrontFace(true);
  const auto internal = As<QORIMechanicalImportInternal>(import);
  ASSERT_TRUE(internal);
  const QORBody_var before = As<QORIGeometricalElement>(import)->GetBodyResult();
  internal->SynchronizeResult(0);
  // Compares the body object itself and not its shape, so even an identical new copy would fail
  // here.
  EXPECT_EQ(As<QORIGeometricalElement>(import)->GetBodyResult(), before) << "no new copy";
}

TEST_F(Synchronisation, WithoutLinkNothingFollowsAndNoImportInterfaceIsOffered) {
  // The feature has the geometry of an import, yet the five interfaces asked for below are
  // refused: they depend on the link and not on how the feature was made.
  const QORISpecObject_var copy = ImportFrontFace(false);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(As<QORIMechanicalImport>(copy));
  EXPECT_FALSE(As<QORIMechanicalImportInternal>(copy));
  EXPECT_FALSE(As<QORIMfImport>(copy));
  EXPECT_FALSE(As<QORIShapeDependent>(copy));
  EXPECT_FALSE(As<QORIZviBRepAttributeSynchronize>(copy));
  GrowThePad();
  EXPECT_NEAR(AreaOf(copy), 100 * 20, 1e-6);
}

TEST_F(Synchronisation, AFeatureOfAnotherPartIsNoReferenceShape) {
  const auto dependent = As<QORIShapeDependent>(ImportFrontFace(true));
  ASSERT_TRUE(dependent);
  // The interface is offered because the import is linked, but its source lies in another part, so
  // the question for a reference shape fails.
  QORBaseUnknown_var reference;
  EXPECT_EQ(dependent->GetReferenceShape(reference), E_FAIL);
}

TEST_F(Synchronisation, SavedAndReopenedTheImportStillTellsAndFollows) {
  // The name is kept in place of a handle, because the import has to be looked up again in the
  // reopened document.
  const std::string name = Workbench::Feature(ImportFrontFace(true)).Name();
  source.Reopen(TestFile("SynchroSource.QORPart"));
  target.Reopen(TestFile("SynchroTarget.QORPart"));
  // GrowThePad works on this member, so it must refer to the pad of the reopened source before the
  // pad is grown.
  pad = source.Find(pad.Name());
  const QORISpecObject_var import = target.Find(name).Spec();
  const auto link = As<QORIMechanicalImport>(import);
  ASSERT_TRUE(link);
  EXPECT_EQ(link->IsResultSynchronized(), 1) << "the stamp is read back with the link";

  GrowThePad();
  EXPECT_EQ(link->IsResultSynchronized(), 0);
  link->SynchronizeResult(0);
  EXPECT_NEAR(AreaOf(import), 100 * 30, 1e-6);
}

TEST_F(Synchronisation, ABrokenLinkLeavesTheGeometryAndMakesTheSetOfIsolatedReferences) {
  const QORISpecObject_var import = ImportFrontFace(true);
  const auto part = As<QORIPrtPart>(target.PartFeature());
  ASSERT_EQ(import->GetFather(), part->GetBodyForExternalReferences());
  const auto link = As<QORIBreak>(import);
  ASSERT_TRUE(link);
  // The kind is 1 for a linked import; a feature that is no import answers 2, as a later test
  // shows.
  int kind = 0;
  EXPECT_EQ(link->GetBreakKind(kind), S_OK);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(link->BreakExternalLink(), S_OK);
  // The interface was there before the break, so whether it is offered is decided by the link as
  // it stands now. The handle to the feature itself remains valid for the checks that follow.
  EXPECT_FALSE(As<QORIMechanicalImport>(import)) << "an element without link";
  EXPECT_TRUE(part->GetBodyForIsolatedExternalReferences()) << "made on the first break";
  EXPECT_NEAR(AreaOf(import), 100 * 20, 1e-6);
  GrowThePad();
  EXPECT_NEAR(AreaOf(import), 100 * 20, 1e-6);
}

TEST_F(Synchronisation, ASynchronisationAskedByTheInputsUpdateIsRecordedAndConsumesTheMark) {
  const QORISpecObject_var import = ImportFrontFace(true);
  const auto link = As<QORIMechanicalImport>(import);
  const auto access = As<QORISpecAttrAccess>(import);
  const auto marks = As<QORIMfInputPriv>(
      access->GetSpecObject(QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access)));
  ASSERT_TRUE(link && marks);
  // The import has to be out of step first, since one in step is left as it is by a
  // synchronisation.
  GrowThePad();
  // The mark on the input goes in as 3 and comes out as 1 after the synchronisation. It must be
  // set beforehand, because the synchronisation acts on it and records the fact in the import's
  // configuration.
  ASSERT_EQ(marks->SetUpdateStatus(3), S_OK);
  link->SynchronizeResult(0);
  int status = 0;
  ASSERT_EQ(marks->GetUpdateStatus(status), S_OK);
  EXPECT_EQ(status, 1);
  QORSoftwareConfiguration_var configuration;
  int toStore = 0;
  QORMfAlgoConfigServices::GetConfiguration(import, configuration, toStore);
  ASSERT_TRUE(configuration);
  EXPECT_EQ(QORMfImportServices::GetImportLevelUpdateWithSynchroSettingModif(configuration.Get()), 1);
}

TEST_F(Synchronisation, TheSynchronisationAskedByTheInputsUpdateIsWrittenIntoTheImportsStoredConfiguration) {
  const QORISpecObject_var import = ImportFrontFace(true);
  const auto access = As<QORISpecAttrAccess>(import);
  const auto marks = As<QORIMfInputPriv>(
      access->GetSpecObject(QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access)));
  const auto algorithm = As<QORIAlgorithmConfiguration>(import);
  ASSERT_TRUE(marks && algorithm);
  GrowThePad();
  ASSERT_EQ(marks->SetUpdateStatus(3), S_OK);
  As<QORIMechanicalImport>(import)->SynchronizeResult(0);
  // What the attribute holds, past any configuration a build still keeps in hand.
  QORSoftwareConfiguration_var stored;
  int toStore = 0;
  QORMfConfigStatus status = QORMfConfigInvalid;
  // Reads the attribute through the import's own interface, where the test before asks the
  // configuration services. A record held in memory alone would satisfy that test but not this
  // one.
  ASSERT_EQ(algorithm->ReadConfigurationInfos(stored, toStore, status), S_OK);
  ASSERT_TRUE(stored);
  EXPECT_EQ(QORMfImportServices::GetImportLevelUpdateWithSynchroSettingModif(stored.Get()), 1);
  EXPECT_EQ(toStore, 0) << "a configuration of its own, not one still to be stored";
}

TEST_F(Synchronisation, ADeactivatedLinkIsNotSynchronisedUntilItIsActivatedAgain) {
  const QORISpecObject_var import = ImportFrontFace(true);
  const auto activity = As<QORIActivate>(import);
  const auto synchronize = As<QORISynchronize>(import);
  ASSERT_TRUE(activity && synchronize);
  int inactive = -1;
  activity->DeactivateLink();
  // The output tells whether the link is off: 1 once it is deactivated and 0 when it is active
  // again.
  ASSERT_EQ(activity->GetLinkActivity(&inactive), S_OK);
  EXPECT_EQ(inactive, 1);

  GrowThePad();
  int status = -1;
  synchronize->GetSynchronizationStatus(status);
  EXPECT_EQ(status, 0);
  // A link switched off still answers S_OK, so this return value does not show that anything was
  // copied; the area and the synchronisation status do.
  EXPECT_EQ(synchronize->SynchronizeLink(), S_OK);
  EXPECT_NEAR(AreaOf(import), 100 * 20, 1e-6) << "a link switched off keeps its element";

  activity->ActivateLink();
  activity->GetLinkActivity(&inactive);
  EXPECT_EQ(inactive, 0);
  // The pad grew while the link was off. The change is not lost: the first synchronisation after
  // the activation brings the import to 100 * 30.
  EXPECT_EQ(synchronize->SynchronizeLink(), S_OK);
  EXPECT_NEAR(AreaOf(import), 100 * 30, 1e-6);
  synchronize->GetSynchronizationStatus(status);
  EXPECT_EQ(status, 1);
}

TEST_F(Synchronisation, ASourceClosedFailsTheSynchronisationAndFollowsOnceOpenAgain) {
  const QORISpecObject_var import = ImportFrontFace(true);
  const std::string file = TestFile("SynchroClosedSource.QORPart"), padName = pad.Name();
  pad.SetLength(30);
  source.Update();
  // Saved with the new length before the part is closed, so the reopened document has geometry
  // that the import has not seen yet. The block below takes over the part, and its end closes the
  // document.
  source.Save(file);
  { const Workbench::Part closed = std::move(source); }
  const auto synchronize = As<QORISynchronize>(import);
  ASSERT_TRUE(synchronize);
  EXPECT_EQ(synchronize->SynchronizeLink(), E_FAIL) << "no source to copy";
  EXPECT_EQ(StampOf(import), 0) << "the missing source is stamped";
  // A failed synchronisation leaves the last geometry in place; the import is not emptied.
  EXPECT_NEAR(AreaOf(import), 100 * 20, 1e-6);

  // The target is not touched in between. Opening the file again is enough for the same call to
  // succeed.
  source = Workbench::Part::Open(file);
  EXPECT_EQ(synchronize->SynchronizeLink(), S_OK);
  EXPECT_NEAR(AreaOf(import), 100 * 30, 1e-6) << "the link is found again in the reopened document";
}

TEST_F(Synchronisation, AFaceImportIsSynchronisedFromTheElementItPointsAt) {
  const QORISpecObject_var import = ImportFrontFace(true);
  // This local hides the fixture's part of the same name; here it is the feature that the import
  // points at.
  const QORISpecObject_var source = As<QORIMechanicalImportInternal>(import)->DirectlyImportedFrom();
  QORListValQORBaseUnknown_var targets, sources;
  EXPECT_EQ(QORMfImportServices::RetrieveSourceAndTargetFeaturesToSynchronize(import, QORBaseUnknown_var(source),
                                                                              targets, sources),
            S_OK);
  ASSERT_EQ(sources.Size(), 1);
  ASSERT_EQ(targets.Size(), 1);
  EXPECT_EQ(sources[1], QORBaseUnknown_var(source));
  EXPECT_EQ(targets[1], QORBaseUnknown_var(import));
  // Without a source the call fails, so its lists are of use only after S_OK.
  EXPECT_EQ(QORMfImportServices::RetrieveSourceAndTargetFeaturesToSynchronize(import, {}, targets, sources), E_FAIL);
}

TEST_F(Synchronisation, ANonImportOffersOnlyTheBreakOfTheLinkInterfaces) {
  const Workbench::Feature point = target.Point({1, 2, 3});
  EXPECT_TRUE(As<QORIBreak>(point.Spec()));
  EXPECT_FALSE(As<QORISynchronize>(point.Spec()));
  EXPECT_FALSE(As<QORIActivate>(point.Spec()));
  int kind = 0;
  As<QORIBreak>(point.Spec())->GetBreakKind(kind);
  EXPECT_EQ(kind, 2);
  QORListValQORUnicodeString modes;
  // The list goes in with one entry, so a size of 2 with "Force" in second place shows that modes
  // are appended and earlier ones kept.
  modes.Append(QORUnicodeString(L"A"));
  As<QORISpecVersion>(ImportFrontFace(true))->ListUpgradeModes(modes);
  ASSERT_EQ(modes.Size(), 2);
  EXPECT_EQ(modes[2], QORUnicodeString(L"Force"));
}

TEST_F(Synchronisation, AnUpgradeHoldsItsModeOnlyWhileItRuns) {
  const QORISpecObject_var import = ImportFrontFace(true);
  // The mode is static and outlives a feature, so the test sets a known value before the upgrade.
  QORMfInputExt::SetUpgradeMode(0);
  EXPECT_EQ(As<QORISpecVersion>(import)->UpgradeSpec(QORBaseUnknown_var(), 1), S_OK);
  EXPECT_EQ(QORMfInputExt::GetUpgradeMode(), 0) << "later builds report a missing bridge again";
}

TEST_F(Synchronisation, AnUpgradeThatFailsGivesBackTheModeItFound) {
  const QORISpecObject_var import = ImportFrontFace(true);
  { const Workbench::Part closed = std::move(source); }
  // The value 2 differs both from 0 and from the 1 passed to the upgrade, so finding it afterwards
  // proves that the earlier mode was given back and not merely cleared.
  QORMfInputExt::SetUpgradeMode(2);
  EXPECT_EQ(As<QORISpecVersion>(import)->UpgradeSpec(QORBaseUnknown_var(), 1), E_FAIL) << "no source to copy";
  EXPECT_EQ(QORMfInputExt::GetUpgradeMode(), 2);
  // Puts the static mode back to 0, so it does not stay at 2 after this test.
  QORMfInputExt::SetUpgradeMode(0);
}

}  // namespace
