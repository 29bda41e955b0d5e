// The features a cell access on a real pad is designated relative to: the refusals of the initial-feature
// query, the feature found from the selector's spec levels, the cache that only the normal query fills, the
// supports of a featurization given or chosen by the support mode, and the scope that created the access's
// nodes.

#include <gtest/gtest.h>

#include <tuple>

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"
#include "tests/Support/QORTestHoledPad.h"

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

TEST_F(PadFeatures, ASelectorNamingANumberWithoutFeatureHasNoInitialSpecLevel) {
  // The edge's selector names the sketch's scope too, whose number no feature has; nothing falls back.
  QORBreadcrumbRecorder crumbs;
  QORISpecObject_var feature = pad.padFeature;
  EXPECT_EQ(As<QORIBRepAccessPriv>(edge)->PrivateGetInitialFeature(5, 2, 17, feature, 0), E_FAIL);
  EXPECT_FALSE(feature);
  EXPECT_TRUE(crumbs.Has(9811, kInitialText));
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

/// A pad of 100 x 50 x 20 with a hole in its top face, and the factory of its B-rep accesses.
class HoledPadFeatures : public ::testing::Test {
 protected:
  void SetUp() override {
    QORTestSupport::DrillHoledPad(part, pad, hole);
    owner = QORTestSupport::AccessFactoryOwnerOf(part);
    factory = owner->GetBRepAccessFactory();
    ASSERT_NE(factory, nullptr);
  }
  void TearDown() override { owner->DeleteBRepAccessFactory(); }
  QORIBRepAccess_var Decode(const Workbench::Element& element, const Workbench::Feature& in) {
    return factory->DecodeInScope(QORTopology_var(As<QORTopology>(element.cell)),
                                  QORMfGNServices::GetScope(in.Spec(), nullptr, 0), MfSelectInitNew);
  }

  Workbench::Part part;
  Workbench::Feature pad, hole;
  QORIBRepAccessFactoryPriv_var owner;
  QORBRepAccessFactory* factory = nullptr;
};

TEST_F(HoledPadFeatures, TheSpecLevelModeFindsTheFeatureThatFirstMadeTheElement) {
  // An edge has no node of its own: its selector is asked.
  const QORIBRepAccess_var edge = Decode(hole.EdgeAt({50, 0, 20}), hole);
  ASSERT_TRUE(edge);
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(pad.Spec(), 1);
  for (const int kind : {5, 6}) {
    for (const int level : {17, 18}) {
      QORBreadcrumbRecorder crumbs;
      QORISpecObject_var feature;
      EXPECT_EQ(As<QORIBRepAccessPriv>(edge)->PrivateGetInitialFeature(kind, 2, level, feature, 0), S_OK)
          << kind << " " << level;
      EXPECT_EQ(feature.Get(), level == 17 ? pad.Spec().Get() : master.Get()) << kind << " " << level;
      EXPECT_TRUE(feature) << kind << " " << level;
      EXPECT_FALSE(crumbs.Has(9811, kInitialText));
    }
  }
}

TEST_F(HoledPadFeatures, TheQuickQueryLeavesTheCacheToTheNormalOne) {
  // The pad's top face, which the hole drilled: the pad made it, the hole generated its new boundary.
  const QORIBRepAccess_var top = Decode(hole.FaceAt({50, 25, 20}), hole);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->GetBRepInitialFeature(MfNodeGeneration).Get(), hole.Spec().Get());
  EXPECT_EQ(top->GetBRepInitialFeature().Get(), pad.Spec().Get());
  EXPECT_EQ(top->GetBRepInitialFeature(MfNodeGeneration).Get(), hole.Spec().Get()) << "nor does it read the cache";
}

}  // namespace
