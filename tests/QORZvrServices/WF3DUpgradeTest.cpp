// The upgrade extension of 3D wireframe features rebuilds them.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecUpdate.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrServices/QORIWF3DUpgrade.h"

namespace {

// Counts the calls at file scope, because the test reaches the build only through the upgrade
// interface and has no handle to the build object.
int builds = 0;

class UpgradeTestBuild : public QORIBuild {
  QOR_CLASS(UpgradeTestBuild);

 public:
  HRESULT Build() override {
    ++builds;
    // Fails on purpose: the S_OK expected from Upgrade() then shows that it does not pass the
    // build's result on.
    return E_FAIL;
  }
};

}  // namespace

QOR_DECLARE_LATE_TYPES(WF3DUpgradeTest, {"Geometrical3DWireFrame", "QORSpecObject"},
                       {"UpgradeTestWire", "Geometrical3DWireFrame"}, {"UpgradeTestOther", "QORSpecObject"});
// Both types get the build, so the missing upgrade interface on "UpgradeTestOther" comes from its
// type and not from the lack of a build.
QOR_REGISTER(UpgradeTestBuild).Kind(2).Extends("UpgradeTestWire", "UpgradeTestOther").Answers<QORIBuild>();

TEST(WF3DUpgrade, RebuildsAWireframeFeatureAndAnswersSOkEvenWhenTheBuildFails) {
  auto container = QORMake<QORFeatCont>("QORFeatCont");
  QORSpecObject_var wire = container->CreateFeature(QORLateType::Intern("UpgradeTestWire"));
  QORSpecObject_var other = container->CreateFeature(QORLateType::Intern("UpgradeTestOther"));
  ASSERT_TRUE(wire);
  EXPECT_FALSE(As<QORIWF3DUpgrade>(other));
  QORIWF3DUpgrade_var upgrade = As<QORIWF3DUpgrade>(wire);
  ASSERT_TRUE(upgrade);
  builds = 0;
  EXPECT_EQ(upgrade->Upgrade(), S_OK);
  EXPECT_EQ(builds, 1);
  container->Close();
}
