// The features a cell access on a real pad is designated relative to: the refusals of the initial-feature
// query, the supports of a featurization given or chosen by the support mode, and the scope that created
// the access's nodes.

#include <gtest/gtest.h>

#include <tuple>

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"

namespace {

constexpr const char* kInitialText = "QORBRepAccessImpl::PrivateGetInitialFeature";

class PadFeatures : public ::testing::Test {
 protected:
  void SetUp() override {
    pad.Open();
    top = pad.Decode(2, 50, 25, 20);
    edge = pad.Decode(1, 50, 0, 20);
    ASSERT_TRUE(top && edge);
  }
  void TearDown() override {
    top = {};
    edge = {};
    pad.Close();
  }
  static QORBRepAccessImpl* Impl(const QORIBRepAccess_var& access) {
    return dynamic_cast<QORBRepAccessImpl*>(access->GetImpl(1));
  }

  PadDocument pad;
  QORIBRepAccess_var top;
  QORIBRepAccess_var edge;
};

TEST_F(PadFeatures, TheInitialFeatureQueryRefusesAnInvalidAccessWithItsBreadcrumb) {
  // The quick kind only reads the valid flag; the normal kind checks validity again.
  const QORIBRepAccessPriv_var priv = As<QORIBRepAccessPriv>(edge);
  priv->SwapValidity(false);
  QORISpecObject_var feature = pad.padFeature;
  {
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(priv->PrivateGetInitialFeature(6, 0, 17, feature, 0), E_FAIL);
    EXPECT_FALSE(feature);
    EXPECT_TRUE(crumbs.Has(9853, kInitialText));
  }
  ASSERT_EQ(pad.part.graph->DeleteScope(pad.pad), S_OK);
  for (const QORIBRepAccess_var& access : {top, edge}) {
    QORBreadcrumbRecorder crumbs;
    feature = pad.padFeature;
    EXPECT_EQ(As<QORIBRepAccessPriv>(access)->PrivateGetInitialFeature(5, 0, 17, feature, 0), E_FAIL);
    EXPECT_FALSE(feature);
    EXPECT_TRUE(crumbs.Has(9852, kInitialText));
    EXPECT_FALSE(access->GetBRepInitialFeature());
    QORISpecObject_var better;
    EXPECT_EQ(As<QORIBRepAccessPriv>(access)->GetBetterInitialFeature(better), E_FAIL);
    EXPECT_FALSE(better);
  }
}

TEST_F(PadFeatures, AGivenFeatureIsTheSupportWhateverTheMode) {
  for (const std::uint32_t mode : {0u, MfInitialFeatureSupport, MfLastFeatureSupport, MfNoFeatureSupport}) {
    const QORIBRepAccessPriv_var priv = As<QORIBRepAccessPriv>(top);
    EXPECT_EQ(priv->GetInitialFeature(pad.padFeature, mode).Get(), pad.padFeature.Get()) << mode;
    // A plain feature is its own result.
    EXPECT_EQ(priv->GetRelimitedSupport(pad.padFeature, mode).Get(), pad.padFeature.Get()) << mode;
    EXPECT_EQ(priv->GetSupportSpec(MfRelimitedBRepType, pad.padFeature, mode).Get(), pad.padFeature.Get()) << mode;
    EXPECT_EQ(priv->GetSupportSpec(MfFunctionalBRepType, pad.padFeature, mode).Get(), pad.padFeature.Get()) << mode;
  }
}

TEST_F(PadFeatures, ABorderOrWireTypeSupportsOnlyItsOwnElements) {
  // A face and a plain edge are neither border nor wire elements, and type 4 supports nothing.
  for (const QORIBRepAccess_var& access : {top, edge})
    for (const QORMfBRepType type : {MfBorderBRepType, MfWireBRepType, MfNoBRepType})
      EXPECT_FALSE(Impl(access)->GetSupportForBRepType(type, pad.padFeature, 0)) << type;
}

TEST_F(PadFeatures, NoFeatureSupportWithoutAFeatureSupportsNothing) {
  const QORIBRepAccessPriv_var priv = As<QORIBRepAccessPriv>(top);
  EXPECT_FALSE(priv->GetInitialFeature(QORISpecObject_var(), MfNoFeatureSupport));
  EXPECT_FALSE(priv->GetRelimitedSupport(QORISpecObject_var(), MfNoFeatureSupport));
  EXPECT_FALSE(priv->GetSupportSpec(MfRelimitedBRepType, QORISpecObject_var(), MfNoFeatureSupport));
}

TEST_F(PadFeatures, TheNodesOfAnEdgeWereCreatedInThePad) {
  EXPECT_EQ(As<QORIBRepAccessPriv>(edge)->GetCreatingScope(), pad.pad);
  ASSERT_EQ(pad.part.graph->DeleteScope(pad.pad), S_OK);
  EXPECT_FALSE(edge->CheckValidity());
  EXPECT_EQ(As<QORIBRepAccessPriv>(edge)->GetCreatingScope(), nullptr) << "an invalid access drops its nodes";
}

}  // namespace
