// The members of a user-defined feature: the features it aggregates, at any depth.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Product/QORIUserFeatureSpec.h"
#include "Host/Product/QORZviUdfServices.h"

// Checks that membership in a user feature follows aggregation through nested features and stops
// at the feature itself. The fixture makes features in a container of its own, and Aggregate hangs
// one under another. The test then asks the top one about each of them.
QOR_DECLARE_STARTUPS(UserFeatureTests, {"UserFeatureTestMember", "", "", "", {}});

namespace {

class UserFeatureSpec : public ::testing::Test {
 protected:
  void SetUp() override { container_ = QORMake<QORFeatCont>("QORFeatCont"); }
  void TearDown() override { container_->Close(); }
  QORISpecObject_var Make(const char* type, const char* name) {
    const QORIContainer_var container = As<QORIContainer>(container_);
    QORISpecObject_var startUp = FindStartUp("QORISpecObject", type, type, container);
    return startUp ? startUp->Instanciate(QORUnicodeString(name), container, 0) : QORISpecObject_var();
  }
  // Adds the list attribute to the father and appends the child at position 0, the end. The list
  // is of kind Component, which is what makes the child an aggregated part of its father and not
  // something it merely refers to.
  static void Aggregate(const QORISpecObject_var& father, const QORISpecObject_var& child) {
    father->AddAttribute("Members", QORAttr::List, QORAttr::Component, QORAttr::Neutral);
    const auto access = As<QORISpecAttrAccess>(father);
    access->SetSpecObject(access->GetAttrKey("Members"), child.Get(), 0);
  }
  QORFeatCont_var container_;
};

TEST_F(UserFeatureSpec, ItsMembersAreTheFeaturesItAggregatesAtAnyDepth) {
  const auto udf = Make("UserFeatureSpec", "UserFeature.1");
  const auto set = Make("UserFeatureTestMember", "Set.1");
  const auto inner = Make("UserFeatureTestMember", "Inner.1");
  const auto outside = Make("UserFeatureTestMember", "Outside.1");
  // This gives udf, then set, then inner, one under the other, with outside under none of them.
  // inner is thus a member at the second level.
  Aggregate(udf, set);
  Aggregate(set, inner);
  const auto membership = As<QORIUserFeatureSpec>(udf);
  ASSERT_TRUE(membership);
  // The value -1 is neither answer, so a call that left it untouched would show.
  int member = -1;
  EXPECT_EQ(membership->IsAMember(inner, member), S_OK);
  EXPECT_EQ(member, 1);
  EXPECT_EQ(membership->IsAMember(set, member), S_OK);
  EXPECT_EQ(member, 1);
  EXPECT_EQ(membership->IsAMember(outside, member), S_OK);
  EXPECT_EQ(member, 0);
  EXPECT_EQ(membership->IsAMember(udf, member), S_OK);
  EXPECT_EQ(member, 0) << "a user feature is not its own member";
  EXPECT_EQ(membership->IsAMember(QORISpecObject_var(), member), E_INVALIDARG);
  EXPECT_FALSE(As<QORIUserFeatureSpec>(outside));
  EXPECT_EQ(QORZviUdfServices::IsAUserFeature(udf), S_OK);
  // Three answers are kept apart: S_OK for a user feature, S_FALSE for another feature and E_FAIL
  // for no object. S_FALSE counts as success under SUCCEEDED, so callers need to compare with
  // S_OK.
  EXPECT_EQ(QORZviUdfServices::IsAUserFeature(outside), S_FALSE);
  EXPECT_EQ(QORZviUdfServices::IsAUserFeature(QORBaseUnknown_var()), E_FAIL);
}

}  // namespace
