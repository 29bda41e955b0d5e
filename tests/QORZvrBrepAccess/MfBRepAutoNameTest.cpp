// The automatic naming of B-rep features after their part: which features the switch lets the part name,
// and whether a later naming father reaches the host. The switch is read once a process.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdlib>

#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"

namespace {

class AutoNamedFaces : public ::testing::Test {
 protected:
  AutoNamedFaces() {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
  }

  /// A face feature of the pad's top, with a permanent body or not.
  QORISpecObject_var Top(bool permanent) {
    const Workbench::Element top = pad.FaceAt({50, 25, 20});
    QORBrpScope* scope = Workbench::WbFeatureServices::ScopeOf(top.feature);
    QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(scope);
    const QORIBRepAccess_var access =
        factory->DecodeInScope(QORTopology_var(dynamic_cast<QORTopology*>(top.cell.Get())), scope, MfSelectInitNew);
    const QORUnicodeString label = access->GetExtendedLabel(top.feature, MfRelimitedBRepType);
    std::uint32_t mode = 0;
    if (permanent) QORMfBRepUtils::SetBuildTypeFeaturizeMode(MfPermanentBodyType, mode);
    const auto container = part.Document()->Container("QORPrtCont");
    QORIMfBRepFeature_var created;
    As<QORIMfBRepFactory>(container)->CreateMfRsurFromLabel(created, label, pad.Spec(), As<QORIContainer>(container),
                                                            mode);
    EXPECT_TRUE(created);
    return As<QORISpecObject>(created);
  }

  Workbench::Part part;
  Workbench::Feature pad;
};

}  // namespace

TEST_F(AutoNamedFaces, UnsetTheSwitchLetsThePartNameAPermanentFeatureOnce) {
  const QORISpecObject_var permanent = Top(true);
  ASSERT_TRUE(permanent);
  EXPECT_EQ(permanent->GetAutoNameFather(), part.PartFeature());
  EXPECT_FALSE(permanent->GetName().IsEmpty()) << "named automatically in the part";
  // The tens digit lets no second father through.
  permanent->SetAutoNameFather(pad.Spec());
  EXPECT_EQ(permanent->GetAutoNameFather(), part.PartFeature());

  const QORISpecObject_var temporary = Top(false);
  ASSERT_TRUE(temporary);
  EXPECT_FALSE(temporary->GetAutoNameFather());
  EXPECT_TRUE(temporary->GetName().IsEmpty());
  EXPECT_NE(temporary->GetDisplayName(), permanent->GetName());
}

namespace {

/// Last digit 2: every feature is named after its part; tens digit 0: every father reaches the host.
class AutoNamedAlways : public AutoNamedFaces {
 protected:
  static void SetUpTestSuite() {
    if (QORTestSupport::RunsAlone()) setenv("ZVR_ACTIVE_SETAUTONAMEFATHER_FBREP", "2", 1);
  }
  static void TearDownTestSuite() { unsetenv("ZVR_ACTIVE_SETAUTONAMEFATHER_FBREP"); }
};

}  // namespace

TEST_F(AutoNamedAlways, EveryFeatureIsNamedInItsPartAndEveryFatherPasses) {
  QOR_TEST_IN_OWN_PROCESS();
  const QORISpecObject_var first = Top(false);
  const QORISpecObject_var second = Top(false);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->GetAutoNameFather(), part.PartFeature());
  EXPECT_EQ(second->GetAutoNameFather(), part.PartFeature());
  EXPECT_NE(first->GetName(), second->GetName()) << "two automatic names in one part";
  first->SetAutoNameFather(pad.Spec());
  EXPECT_EQ(first->GetAutoNameFather(), pad.Spec());
}
