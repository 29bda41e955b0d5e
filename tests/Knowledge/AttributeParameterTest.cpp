// Parameters of feature attributes: they read and write the attribute they stand for.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Knowledge/QORKnqAttributeParm.h"

// The start-up that SetUp looks up by name. The tests add the attributes they need to the feature
// made from it.
QOR_DECLARE_STARTUPS(KnowledgeTests, {"KnowledgeTestFeature", "", "", "", {}});

namespace {

class AttributeParameter : public ::testing::Test {
 protected:
  // A failed assertion here ends the set-up and skips the test's body, so the tests use the
  // feature and its access without checking them again.
  void SetUp() override {
    container_ = QORMake<QORFeatCont>("QORFeatCont");
    const QORIContainer_var container = As<QORIContainer>(container_);
    QORISpecObject_var startUp =
        FindStartUp("QORISpecObject", "KnowledgeTestFeature", "KnowledgeTestFeature", container);
    ASSERT_TRUE(startUp);
    feature_ = startUp->Instanciate(L"Pad.1", container, 0);
    ASSERT_TRUE(feature_);
    access_ = As<QORISpecAttrAccess>(feature_);
  }
  void TearDown() override {
    // The references into the container are let go before it is closed.
    feature_ = nullptr;
    access_ = nullptr;
    container_->Close();
  }
  QORFeatCont_var container_;
  QORISpecObject_var feature_;
  QORISpecAttrAccess_var access_;
};

TEST_F(AttributeParameter, ValuatingTheParameterWritesTheAttributeAndBack) {
  ASSERT_EQ(feature_->AddAttribute("Activity", QORAttr::Boolean, QORAttr::In), S_OK);
  // With 0 as the last argument the call only looks for a parameter; with 1 it makes one when
  // there is none.
  EXPECT_FALSE(QORKnq_GetParm(access_, "Activity", 0));  // none made yet
  QORIKnqParm_var activity = QORKnq_GetParm(access_, "Activity", 1);
  ASSERT_TRUE(activity);
  EXPECT_FALSE(activity->IsSet());
  EXPECT_EQ(activity->GetOwner(), feature_);
  EXPECT_STREQ(activity->GetType()->name, "Boolean");
  EXPECT_EQ(QORKnq_GetParm(access_, "Activity", 0), activity);  // the same parameter each time

  const QORISpecAttrKey_var key = access_->GetAttrKey("Activity");
  ASSERT_EQ(activity->ValuateBoolean(false), S_OK);
  EXPECT_TRUE(access_->TestAttributeValue(key));
  EXPECT_EQ(access_->GetBoolean(key), 0);
  // The other direction: a value written straight to the attribute is what the parameter reads
  // next, so the parameter keeps no stale value of its own.
  access_->SetBoolean(key, 1);
  EXPECT_TRUE(activity->Value().AsBoolean());
  // Unsetting takes the value off the attribute, but the attribute itself stays.
  activity->Unset();
  EXPECT_FALSE(access_->TestAttributeValue(key));
}

TEST_F(AttributeParameter, SubscribersReadTheStoredValue) {
  feature_->AddAttribute("Depth", QORAttr::Double, QORAttr::In);
  QORIKnqParm_var depth = QORKnq_GetParm(access_, "Depth", 1);
  const QORISpecAttrKey_var key = access_->GetAttrKey("Depth");
  std::vector<double> seen;
  // This second container serves only as the object that subscribes.
  auto subscriber = QORMake<QORFeatCont>("QORFeatCont");
  As<QORIParmEvents>(depth)->GetDispatcher()->AddCallback(
      subscriber.Get(),
      [&](const char*, QORNotificationDispatcher*, QORNotification&) { seen.push_back(access_->GetDouble(key)); });
  depth->ValuateReal(12.5);
  // A parameter of a real does not take a string. The refusal must not notify either, or the list
  // would hold a second value.
  depth->ValuateString(L"deep");  // refused
  EXPECT_EQ(seen, (std::vector<double>{12.5}));
  subscriber->Close();
}

// The parameter outlives its attribute here. It then has no value and refuses to be given one, and
// an attribute added later under the same name does not revive it when its kind differs.
TEST_F(AttributeParameter, AnAttributeRemovedTakesItsValueAway) {
  feature_->AddAttribute("Count", QORAttr::Integer, QORAttr::Neutral);
  QORIKnqParm_var count = QORKnq_GetParm(access_, "Count", 1);
  count->ValuateInteger(3);
  feature_->RemoveAttribute("Count");
  EXPECT_FALSE(count->IsSet());
  EXPECT_EQ(count->ValuateInteger(4), E_FAIL);
  feature_->AddAttribute("Count", QORAttr::String, QORAttr::Neutral);
  EXPECT_EQ(count->ValuateInteger(4), E_FAIL);  // the new attribute is of another kind
  // Even when asked to make a parameter, the call gives null for a name the feature has no
  // attribute for.
  EXPECT_FALSE(QORKnq_GetParm(access_, "Missing", 1));
}

// For a link, the parameter is the object that the link holds, not one made to stand for the
// attribute. That is why the call with 1 still gives null while the link is empty, and gives the
// very same object once it is set.
TEST_F(AttributeParameter, AnAttributeThatHoldsAParameterGivesIt) {
  feature_->AddAttribute("Activity", QORAttr::Link, QORAttr::Neutral);
  const QORIKnqParmFactory_var factory = As<QORIKnqParmFactory>(container_);
  ASSERT_TRUE(factory);
  QORIKnqParm_var made = factory->CreateBoolean(L"Activity", true);
  const QORISpecAttrKey_var key = access_->GetAttrKey("Activity");
  EXPECT_FALSE(QORKnq_GetParm(access_, key, 1));  // an empty link holds no parameter
  ASSERT_EQ(access_->GetAttribute(key)->SetObject(made.Get()), S_OK);
  EXPECT_EQ(QORKnq_GetParm(access_, key, 1), made);
}

}  // namespace
