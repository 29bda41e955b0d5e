// The colour absorption statuses that the scopes of a real pad and the pocket on it keep, how they read, and
// the graphic properties and absorption data of a scope's visual attribute.

#include <gtest/gtest.h>

#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnScopeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

using Scopes = QORZvrColorOnScopeServices;
using Attribute = QORBrpVisuAttributeOnScope;

// A pad with a pocket on its top, and helpers that read a feature's status through the services
// but write it directly into the visual attribute of its scope. Writing past the services lets a
// test set up states that they would refuse to write.
class PocketedPad : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    // The sketch lies on the top face found after the first update, which is why the part is
    // updated before the pocket is made. The second update then builds the pocket.
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(40, 20, 60, 30)), 5);
    part.Update();
  }
  // The status starts at -7, which is no valid answer, so a call that left it unwritten would be
  // noticed.
  int StatusOf(const Workbench::Feature& feature) {
    int status = -7;
    EXPECT_EQ(Scopes::GetFeatureAbsorptionStatus(feature.Spec(), status), S_OK);
    return status;
  }
  QORBrpScope* ScopeOf(const Workbench::Feature& feature) {
    return QORMfGNServices::GetScope(feature.Spec(), nullptr, 0);
  }
  // Reads the attribute, changes one value and gives it back to the scope. The change counts for
  // the scope once it has been set there again.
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
  // The answer is the reverse of the stored number: a stored 0 reads as 1, not absorbed, and a
  // stored 1 as 0, absorbed. A status that was not stored gives 0 as well.
  EXPECT_EQ(StatusOf(pad), 0);
  Write(pad, Attribute::AbsorptionStatus, 0);
  EXPECT_EQ(StatusOf(pad), 1);
  Write(pad, Attribute::AbsorptionStatus, 1);
  EXPECT_EQ(StatusOf(pad), 0);
  int status = 5;
  EXPECT_EQ(Scopes::GetFeatureAbsorptionStatus(QORISpecObject_var(), status), E_INVALIDARG);
}

TEST_F(PocketedPad, OnlyAGeometricalElementGetsAStatusWritten) {
  // A shape feature, a body and a null feature are all refused in the same way, with the scope
  // argument left null.
  for (const QORISpecObject_var& feature : {pad.Spec(), part.MainBody(), QORISpecObject_var()})
    EXPECT_EQ(Scopes::InitializeAbsorptionStatus(nullptr, feature, 0), E_INVALIDARG);
  // A stored 0 would make this read 1, so the answer 0 shows that the refusals left the pad's
  // attribute alone.
  EXPECT_EQ(StatusOf(pad), 0) << "nothing was written";
  EXPECT_EQ(Scopes::InitializeAbsorptionStatusOnMigration(ScopeOf(pad), pad.Spec()), E_INVALIDARG);
  EXPECT_EQ(Scopes::InitializeAllAbsorptionAttributes(nullptr), E_INVALIDARG);
}

TEST_F(PocketedPad, TheVisualizedFeaturesAreThoseNotAbsorbedAndShownWhenAsked) {
  // The pad is stored as absorbed and the pocket as not, so the list holds the pocket alone
  // although the question is asked through the pad.
  Write(pad, Attribute::AbsorptionStatus, 1);
  Write(pocket, Attribute::AbsorptionStatus, 0);
  QORListValQORISpecObject_var visible;
  ASSERT_EQ(Scopes::GetListOfVisualizedFeatures(nullptr, pad.Spec(), 0, 0, &visible), S_OK);
  EXPECT_EQ(visible, QORListValQORISpecObject_var{pocket.Spec()});

  Write(pocket, Attribute::Show, 0);
  // The part can be given by a scope or by a feature, with the other left null. The third argument
  // turns on the show test, which the pocket now fails. The list still held the pocket from the
  // call before, so its being empty shows that old entries are dropped.
  ASSERT_EQ(Scopes::GetListOfVisualizedFeatures(ScopeOf(pad), QORISpecObject_var(), 1, 0, &visible), S_OK);
  EXPECT_TRUE(visible.IsEmpty()) << "a hidden scope fails the show test";
  // Without the show test the hidden pocket counts again.
  ASSERT_EQ(Scopes::GetListOfVisualizedFeatures(nullptr, pad.Spec(), 0, 0, &visible), S_OK);
  EXPECT_EQ(visible.Size(), 1);
  // A missing output list is an invalid argument, while a call with neither scope nor feature
  // fails for want of a part to search.
  EXPECT_EQ(Scopes::GetListOfVisualizedFeatures(nullptr, pad.Spec(), 0, 0, nullptr), E_INVALIDARG);
  EXPECT_EQ(Scopes::GetListOfVisualizedFeatures(nullptr, QORISpecObject_var(), 0, 0, &visible), E_FAIL);
}

TEST_F(PocketedPad, TheCurrentFeatureIsAddedAndWhatFollowsItDropped) {
  // Both features are stored as not absorbed, so by status alone both would be listed.
  Write(pad, Attribute::AbsorptionStatus, 0);
  Write(pocket, Attribute::AbsorptionStatus, 0);
  const auto prtPart = As<QORIPrtPart>(part.PartFeature());
  ASSERT_TRUE(prtPart);
  // Making the pad current puts the pocket behind the current position. With the fourth argument
  // at 1 that position limits the list, and the pad, which qualifies twice, appears just once.
  prtPart->SetCurrentFeature(pad.Spec());
  QORListValQORISpecObject_var visible;
  ASSERT_EQ(Scopes::GetListOfVisualizedFeatures(nullptr, pad.Spec(), 0, 1, &visible), S_OK);
  EXPECT_EQ(visible, QORListValQORISpecObject_var{pad.Spec()}) << "the pocket comes after the current pad";
}

TEST_F(PocketedPad, AScopeNamesTheOwnersOfItsColourAndOpacity) {
  QORBrpScope* scope = ScopeOf(pad);
  auto attribute = scope->GetVisuAttribute();
  // Only the opacity gets an owner. The packed number holds a colour too, 0x10, 0x20 and 0x30,
  // with the opacity 0x40 in its lowest byte.
  attribute->SetUIntValue(Attribute::OpacityOwner, 12);
  attribute->SetUIntValue(Attribute::PackedColor, 0x10203040);
  scope->SetVisuAttribute(*attribute);

  // The 99 must become 0, because no owner is stored for the colour. The values stay without a
  // colour although the packed number has one: a value counts only with an owner.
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
  // Success is a plain 0 here; the opacity is the lowest byte of 0x10203040.
  ASSERT_EQ(values.GetOpacity(opacity), 0);
  EXPECT_EQ(opacity, 0x40u);
  EXPECT_EQ(Scopes::GetScopePropertyOwner(nullptr, QORBrpVisuAttributeOnNodeComputer::ColorAttribute, owner, values),
            E_INVALIDARG);
}

TEST_F(PocketedPad, AScopeGivesOnlyTheValuesThatAFeatureOwns) {
  QORBrpScope* scope = ScopeOf(pad);
  QORVisPropertiesValues values;
  // The two flags tell whether the colour and the opacity are still the defaults. They start at 0,
  // so the expected 1 and 1 must have been written by the call.
  unsigned char colourDefault = 0, opacityDefault = 0;
  ASSERT_EQ(QORZvrColorOnNodeServices::GetScopeProperties(scope, values, colourDefault, opacityDefault), S_OK);
  EXPECT_TRUE(values.IsEmpty());
  EXPECT_EQ(std::tie(colourDefault, opacityDefault), std::make_tuple(1, 1));

  auto attribute = scope->GetVisuAttribute();
  // After the selector come red, green, blue, opacity, the owner of the colour and the owner of
  // the opacity. Here the opacity 4 goes to owner 12 and the colour gets owner 0, so afterwards
  // only the opacity counts as owned.
  ASSERT_EQ(
      QORZvrColorOnNodeServices::ModifyVisuAttributeColorAndOpacityValueAndOwner(attribute.get(), 2, 1, 2, 3, 4, 0, 12),
      S_OK);
  EXPECT_EQ(attribute->AreGraphicPropertiesValuated(), S_OK);
  // The attribute was changed on its own; the scope answers with the new owner after it has been
  // set again.
  scope->SetVisuAttribute(*attribute);
  ASSERT_EQ(QORZvrColorOnNodeServices::GetScopeProperties(scope, values, colourDefault, opacityDefault), S_OK);
  EXPECT_EQ(std::tie(colourDefault, opacityDefault), std::make_tuple(1, 0));
  EXPECT_FALSE(values.IsValuated(QORVPColor));
  unsigned int opacity = 0;
  ASSERT_EQ(values.GetOpacity(opacity), 0);
  EXPECT_EQ(opacity, 4u);

  // Only the colour: the opacity and its owner stay.
  ASSERT_EQ(QORZvrColorOnNodeServices::ModifyVisuAttributeColorAndOpacityValueAndOwner(attribute.get(), 1, 9, 8, 7, 99,
                                                                                       30, 0),
            S_OK);
  // The new colour 9, 8, 7 fills the upper three bytes and the old opacity 04 stays in the lowest.
  // The 99 and the owner 0 passed for the opacity are left out, because selector 1 covers the
  // colour alone.
  std::uint32_t packed = 0, opacityOwner = 0;
  attribute->GetUIntValue(Attribute::PackedColor, packed);
  attribute->GetUIntValue(Attribute::OpacityOwner, opacityOwner);
  EXPECT_EQ(packed, 0x09080704u);
  EXPECT_EQ(opacityOwner, 12u);
  EXPECT_EQ(QORZvrColorOnNodeServices::ModifyVisuAttributeColorAndOpacityValueAndOwner(nullptr, 2, 0, 0, 0, 0, 0, 0),
            E_FAIL);

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(QORZvrColorOnNodeServices::GetScopeProperties(nullptr, values, colourDefault, opacityDefault), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORZvrColorOnNodeServices::GetScopeProperties"));
}

TEST_F(PocketedPad, TheAbsorptionDataFollowsTheShapeAbsorbingState) {
  QORBrpScope* scope = ScopeOf(pocket);
  // Fetches the attribute again on each call, since the function under test writes into the
  // scope's attribute. Both numbers start at 9, so that 0, 1 and -1 are all seen to be written.
  const auto absorption = [&] {
    const auto attribute = scope->GetVisuAttribute();
    std::int32_t flag = 9;
    std::uint32_t number = 9;
    attribute->GetIntValue(Attribute::AbsorbingFlag, flag);
    attribute->GetUIntValue(Attribute::AbsorbedNumber, number);
    return std::make_pair(flag, number);
  };
  // The scope's state does not reach the attribute by itself; this call copies it, so each change
  // of state below is followed by another call.
  ASSERT_EQ(QORZvrColorOnNodeServices::ValuateScopeAbsorption(scope), S_OK);
  EXPECT_EQ(absorption(), std::make_pair(-1, 0u)) << "never set";
  scope->SetShapeAbsorbingUnderOrderedSet(5);
  ASSERT_EQ(QORZvrColorOnNodeServices::ValuateScopeAbsorption(scope), S_OK);
  EXPECT_EQ(absorption(), std::make_pair(1, 5u));
  // Flag 1 with number 0 means that the state was set to not absorbing, whereas -1 with 0 means
  // that it was not set at all. Both numbers are needed to tell the two apart.
  scope->SetNotShapeAbsorbingUnderOrderedSet();
  ASSERT_EQ(QORZvrColorOnNodeServices::ValuateScopeAbsorption(scope), S_OK);
  EXPECT_EQ(absorption(), std::make_pair(1, 0u));
  EXPECT_EQ(QORZvrColorOnNodeServices::ValuateScopeAbsorption(nullptr), E_FAIL);

  EXPECT_EQ(QORZvrColorOnNodeServices::InitializeScopeAbsorbingProperties(pocket.Spec(), scope, 1), S_OK)
      << "a shape feature is no geometrical element: nothing changes";
  EXPECT_EQ(absorption(), std::make_pair(1, 0u));
  QORBreadcrumbRecorder recorder;
  // The null scope is refused, even for a feature that would otherwise be passed over with S_OK.
  EXPECT_EQ(QORZvrColorOnNodeServices::InitializeScopeAbsorbingProperties(pocket.Spec(), nullptr, 1), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORZvrColorOnNodeServices::InitializeScopeAbsorbingProperties"));
}
