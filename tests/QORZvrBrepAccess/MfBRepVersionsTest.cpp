// The version of a B-rep feature: read from its configuration, from its flag word, written at creation
// and raised to the current level.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrBrepConfigTools.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrBrepAccess/MfBRepFixture.h"
#include "tests/Support/QORTestRaised.h"

using QORTestSupport::RaisedBy;

namespace {

// The feature starts with neither a flag word nor a configuration of its own, so each test decides
// what there is to read a version from.
class MfBRepVersions : public MfBRepFixture {
 protected:
  MfBRepVersions() : MfBRepFixture(L"Edge.1") {}
};

}  // namespace

TEST_F(MfBRepVersions, TheFlagWordDatesAFeatureWithoutConfiguration) {
  double version = 0;
  // With no flag word the call fails but still writes its output: the 0 given in becomes the
  // current version.
  EXPECT_EQ(brep_->GetVersionFromFlagWord(version), E_FAIL);
  EXPECT_EQ(version, MFBRepVersion_CURRENT);
  brep_->SetBRepInfo(13);
  EXPECT_EQ(brep_->GetVersionFromFlagWord(version), S_OK);
  // The same feature is dated twice. The raw word 13 reads as KVL2, while the word that
  // SetBRepFlags writes reads as KVL3_SP2, so writing the flags also moves the date forward.
  EXPECT_EQ(version, MFBRepVersion_KVL2);
  brep_->SetBRepFlags(MfFunctionalBRepType, MfSimpleBRep, 0);
  EXPECT_EQ(brep_->GetVersionFromFlagWord(version), S_OK);
  EXPECT_EQ(version, MFBRepVersion_KVL3_SP2);
}

TEST_F(MfBRepVersions, AStoreWithoutFlagDoesNothingAndANullConfigurationToStoreRaises) {
  // With the flag at 0 the null configuration must not matter; with 1 it is needed, and the
  // error's text is the name of the missing argument.
  EXPECT_NO_THROW(brep_->StoreConfiguration(nullptr, 0));
  const auto raised = RaisedBy([&] { brep_->StoreConfiguration(nullptr, 1); });
  EXPECT_EQ(raised.errorClass, "QORMfErrNullPointerAccess");
  EXPECT_EQ(raised.text, L"iConfig");
}

TEST_F(MfBRepVersions, TheCurrentVersionOnlyCreatesTheConfigurationData) {
  EXPECT_EQ(brep_->ChangeBRepVersion(MFBRepVersion_CURRENT), 0);
  // Starts at -1 so that the 1 expected below must have been written by GetConfiguration.
  int storeFlag = -1;
  // The stored configuration is gone: the next build gets the running software's, to store.
  const QORSoftwareConfiguration_var configuration = brep_->GetConfiguration(storeFlag);
  ASSERT_TRUE(configuration);
  EXPECT_EQ(storeFlag, 1);
  // The configuration handed out must be at the highest level the running software knows, which is
  // what makes the feature current.
  EXPECT_EQ(QORZvrBrepConfigTools::GetBrepLevelModif(configuration.Get()),
            QORZvrBrepConfigTools::GetMaxBrepLevelModif());
}

TEST(BuiltReferenceVersion, AChangedVersionIsTheOneTheReferenceGivesAndKeepsThroughAnUpdate) {
  Workbench::Part part;
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const Workbench::Reference top = part.Reference(pad.FaceAt({50, 25, 20}));
  // The version methods are called on the implementing class, so the handle's pointer is cast down
  // to it; the test stops if another class answers.
  auto* brep = dynamic_cast<QORMfBRep*>(As<QORIMechanicalFeature>(top.Spec()).Get());
  ASSERT_NE(brep, nullptr);
  ASSERT_EQ(brep->GetBRepVersion(), MFBRepVersion_CURRENT);

  // The level-0 versions share one level, which names no version: the reference's flag word dates it.
  const struct {
    double given, read;
  } versions[] = {{MFBRepVersion_KVL11, MFBRepVersion_KVL11},       {MFBRepVersion_KVL9, MFBRepVersion_KVL9},
                  {MFBRepVersion_KVL13_GA, MFBRepVersion_KVL13_GA}, {MFBRepVersion_KVL14, MFBRepVersion_KVL14},
                  {MFBRepVersion_KVL2, MFBRepVersion_KVL3_SP2},     {MFBRepVersion_KVL3, MFBRepVersion_KVL3_SP2}};
  // All rows run on the same reference without an update between them, so each change must replace
  // the one before. The order goes down as well as up, for example from KVL14 to KVL2.
  for (const auto& version : versions) {
    EXPECT_EQ(brep->ChangeBRepVersion(version.given), 0);
    EXPECT_EQ(brep->GetBRepVersion(), version.read) << version.given;
    EXPECT_EQ(QORZvrBrepConfigTools::GetMaxBrepLevelModif(), QORZvrBrepConfigTools::GetBrepMaxModifLevel())
        << "the modification's level is set back";
  }

  // An older version is set on purpose: if the update took the running software's configuration
  // instead, the version read after it would no longer be KVL13.
  EXPECT_EQ(brep->ChangeBRepVersion(MFBRepVersion_KVL13), 0);
  part.Update();
  EXPECT_EQ(brep->GetBRepVersion(), MFBRepVersion_KVL13) << "the build keeps the configuration it was given";
  EXPECT_FALSE(top.Error());
  // The reference must also still resolve under the older version, to the single top face.
  EXPECT_EQ(top.Cells().Size(), 1);
}
