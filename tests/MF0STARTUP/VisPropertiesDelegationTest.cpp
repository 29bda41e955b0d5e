// The graphic-properties delegation of 3D geometrical elements on workbench parts: the scope that resolves
// their colour B-rep features, and their continuity of graphic properties.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Colors/QORIZviVisPropertiesDelegation.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Visualization/QORViews.h"
#include "Workbench/Builder/Part.h"

// Asks the graphic-properties delegation of a point for the scope in which colour features
// resolve, and for the way it breaks the continuity of graphic properties. The first test varies
// the view and the level of a held configuration around its threshold; the second checks that a
// refused question leaves the caller's values alone. In both, the output arguments are given known
// values beforehand, so that a change, or the lack of one, can be seen.
TEST(VisPropertiesDelegation, ColourFeaturesResolveInTheResultOutScopeFromLevel300) {
  Workbench::Part part;
  const auto point = part.Point({1, 2, 3}).Spec();
  part.Update();
  QORBrpScope* own = As<QORIGeometricalElement>(point)->GetScope();
  ASSERT_NE(own, nullptr);
  const auto delegation = As<QORIZviVisPropertiesDelegation>(point);
  ASSERT_TRUE(delegation);

  QORBrpScope* scope = nullptr;
  EXPECT_EQ(delegation->GetScopeForColorBRepFeatureResolution(scope), S_OK) << "no configuration held";
  EXPECT_EQ(scope, own);
  // In the unfolded view the call fails and also clears the scope left by the previous call, so a
  // caller cannot go on with an old one.
  EXPECT_EQ(delegation->GetScopeForColorBRepFeatureResolution(scope, MfUnfoldedView), E_FAIL);
  EXPECT_EQ(scope, nullptr);

  // The two levels sit on either side of the threshold: 299 fails with a null scope, 300 answers
  // the point's own scope.
  for (const int level : {299, 300}) {
    const auto configuration = QORMake<QORSoftwareConfiguration>(nullptr, 0L, 0);
    configuration->AddModification(QORZvlSoftModifGPAndAttrInfra::Id, level);
    ASSERT_EQ(delegation->SetConfiguration(configuration.Get()), S_OK);
    // The scope is filled in again before each call, so the null expected at level 299 must have
    // been written by the call.
    scope = own;
    EXPECT_EQ(delegation->GetScopeForColorBRepFeatureResolution(scope, MfDefault3DView), level < 300 ? E_FAIL : S_OK);
    EXPECT_EQ(scope, level < 300 ? nullptr : own) << level;
  }
}

TEST(VisPropertiesDelegation, WithoutMixedBooleanManagementTheContinuityIsTheCallersDefault) {
  Workbench::Part part;
  const auto point = part.Point({1, 2, 3}).Spec();
  ASSERT_EQ(point->AddAttribute("BreaksGPContinuityBehavior_For_Test", QORAttr::String, QORAttr::Neutral), S_OK);
  const auto access = As<QORISpecAttrAccess>(point);
  // The attribute asks for a break of all graphic properties, which differs from the mode passed
  // in below, so an answer taken from it would show.
  access->SetString(access->GetAttrKey("BreaksGPContinuityBehavior_For_Test"), L"BreaksAllGP");
  const auto delegation = As<QORIZviVisPropertiesDelegation>(point);
  BreaksGPMode mode = BreaksGPForDifferentFeatureType;
  EXPECT_EQ(delegation->BreaksGPContinuity(mode), E_NOTIMPL);
  EXPECT_EQ(mode, BreaksGPForDifferentFeatureType) << "left unchanged";
  // The overload is chosen by the argument's type: the enumeration above, an unsigned char here.
  // The 7 stands for neither yes nor no, so an answer written over it would be noticed.
  unsigned char breaks = 7;
  EXPECT_EQ(delegation->BreaksGPContinuity(breaks), E_NOTIMPL);
  EXPECT_EQ(breaks, 7);
}
