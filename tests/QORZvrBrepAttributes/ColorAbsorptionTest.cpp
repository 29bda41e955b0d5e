// The colour absorption statuses that the scopes of a real pad and the pocket on it keep, how they read, and
// the owners of a scope's colour and opacity.

#include <gtest/gtest.h>

#include "Host/Modeler/QORIPrtPart.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnScopeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

using Scopes = QORZvrColorOnScopeServices;
using Attribute = QORBrpVisuAttributeOnScope;

class PocketedPad : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(40, 20, 60, 30)), 5);
    part.Update();
  }
  int StatusOf(const Workbench::Feature& feature) {
    int status = -7;
    EXPECT_EQ(Scopes::GetFeatureAbsorptionStatus(feature.Spec(), status), S_OK);
    return status;
  }
  QORBrpScope* ScopeOf(const Workbench::Feature& feature) {
    return QORMfGNServices::GetScope(feature.Spec(), nullptr, 0);
  }
  void Write(const Workbench::Feature& feature, Attribute::QORBrpVisPropertyInt index, int value) {
    auto attribute = ScopeOf(feature)->GetVisuAttribute();
    ASSERT_EQ(attribute->SetIntValue(index, value), S_OK);
    ScopeOf(feature)->SetVisuAttribute(*attribute);
  }

  Workbench::Part part;
  Workbench::Feature pad, pocket;
};

}  // namespace

TEST_F(PocketedPad, AStatusNeverSetCountsAsAbsorbed) {
  EXPECT_EQ(StatusOf(pad), 0);
  Write(pad, Attribute::AbsorptionStatus, 0);
  EXPECT_EQ(StatusOf(pad), 1);
  Write(pad, Attribute::AbsorptionStatus, 1);
  EXPECT_EQ(StatusOf(pad), 0);
  int status = 5;
  EXPECT_EQ(Scopes::GetFeatureAbsorptionStatus(QORISpecObject_var(), status), E_INVALIDARG);
}

TEST_F(PocketedPad, OnlyAGeometricalElementGetsAStatusWritten) {
  for (const QORISpecObject_var& feature : {pad.Spec(), part.MainBody(), QORISpecObject_var()})
    EXPECT_EQ(Scopes::InitializeAbsorptionStatus(nullptr, feature, 0), E_INVALIDARG);
  EXPECT_EQ(StatusOf(pad), 0) << "nothing was written";
  EXPECT_EQ(Scopes::InitializeAbsorptionStatusOnMigration(ScopeOf(pad), pad.Spec()), E_INVALIDARG);
  EXPECT_EQ(Scopes::InitializeAllAbsorptionAttributes(nullptr), E_INVALIDARG);
}

TEST_F(PocketedPad, TheVisualizedFeaturesAreThoseNotAbsorbedAndShownWhenAsked) {
  Write(pad, Attribute::AbsorptionStatus, 1);
  Write(pocket, Attribute::AbsorptionStatus, 0);
  QORListValQORISpecObject_var visible;
  ASSERT_EQ(Scopes::GetListOfVisualizedFeatures(nullptr, pad.Spec(), 0, 0, &visible), S_OK);
  EXPECT_EQ(visible, QORListValQORISpecObject_var{pocket.Spec()});

  Write(pocket, Attribute::Show, 0);
  ASSERT_EQ(Scopes::GetListOfVisualizedFeatures(ScopeOf(pad), QORISpecObject_var(), 1, 0, &visible), S_OK);
  EXPECT_TRUE(visible.IsEmpty()) << "a hidden scope fails the show test";
  ASSERT_EQ(Scopes::GetListOfVisualizedFeatures(nullptr, pad.Spec(), 0, 0, &visible), S_OK);
  EXPECT_EQ(visible.Size(), 1);
  EXPECT_EQ(Scopes::GetListOfVisualizedFeatures(nullptr, pad.Spec(), 0, 0, nullptr), E_INVALIDARG);
  EXPECT_EQ(Scopes::GetListOfVisualizedFeatures(nullptr, QORISpecObject_var(), 0, 0, &visible), E_FAIL);
}

TEST_F(PocketedPad, TheCurrentFeatureIsAddedAndWhatFollowsItDropped) {
  Write(pad, Attribute::AbsorptionStatus, 0);
  Write(pocket, Attribute::AbsorptionStatus, 0);
  const auto prtPart = As<QORIPrtPart>(part.PartFeature());
  ASSERT_TRUE(prtPart);
  prtPart->SetCurrentFeature(pad.Spec());
  QORListValQORISpecObject_var visible;
  ASSERT_EQ(Scopes::GetListOfVisualizedFeatures(nullptr, pad.Spec(), 0, 1, &visible), S_OK);
  EXPECT_EQ(visible, QORListValQORISpecObject_var{pad.Spec()}) << "the pocket comes after the current pad";
}

TEST_F(PocketedPad, AScopeNamesTheOwnersOfItsColourAndOpacity) {
  QORBrpScope* scope = ScopeOf(pad);
  auto attribute = scope->GetVisuAttribute();
  attribute->SetUIntValue(Attribute::OpacityOwner, 12);
  attribute->SetUIntValue(Attribute::PackedColor, 0x10203040);
  scope->SetVisuAttribute(*attribute);

  unsigned int owner = 99;
  QORVisPropertiesValues values;
  ASSERT_EQ(Scopes::GetScopePropertyOwner(scope, QORBrpVisuAttributeOnNodeComputer::ColorAttribute, owner, values),
            S_OK);
  EXPECT_EQ(owner, 0u);
  EXPECT_FALSE(values.IsValuated(QORVPColor));
  ASSERT_EQ(Scopes::GetScopePropertyOwner(scope, QORBrpVisuAttributeOnNodeComputer::OpacityAttribute, owner, values),
            S_OK);
  EXPECT_EQ(owner, 12u);
  unsigned int opacity = 0;
  ASSERT_EQ(values.GetOpacity(opacity), 0);
  EXPECT_EQ(opacity, 0x40u);
  EXPECT_EQ(Scopes::GetScopePropertyOwner(nullptr, QORBrpVisuAttributeOnNodeComputer::ColorAttribute, owner, values),
            E_INVALIDARG);
}
