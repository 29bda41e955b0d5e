// The activity of generic features and of their secondary results, on features of a part document.

#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeatureSecondaryResult.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORModify.h"
#include "MechanicalFeatureFixture.h"

namespace {

// Makes generic features and linked secondary results through the base fixture's Make, counts the
// modifications of one feature, and reads the activity parameter straight from its attribute, so
// that a test can set the answer of IsInactive against what is really stored.
class GenericFeatureActivation : public MechanicalFeatureFixture {
 protected:
  /// A secondary result linked to its generic feature.
  QORISpecObject_var SecondaryResultOf(const QORISpecObject_var& generic, const wchar_t* name) {
    auto result = Make("GenericFeatureSecondaryResult", name);
    const auto link = As<QORIZviGenericFeatureSecondaryResult>(result);
    EXPECT_TRUE(link);
    // EXPECT is used above because ASSERT cannot return from a function that gives a value; this
    // guard then keeps a null link from being used.
    if (link) {
      EXPECT_EQ(link->SetGeometricalElement3DWithASet(As<QORI3DGeometricalElement>(generic)), S_OK);
    }
    return result;
  }
  /// Counts the modifications the feature notifies, as the visualization receives them.
  void Listen(const QORISpecObject_var& feature) {
    // The callback is registered under this object, and the member keeps a handle on it after
    // Listen returns.
    listener_ = Make("GenericFeature", L"Listener");
    As<QORIModelEvents>(feature)->GetDispatcher()->AddCallback(
        listener_.Get(), [this](const char*, QORNotificationDispatcher*, QORNotification& notification) {
          // The cast on a pointer gives null for other notifications, so only a QORModify or a
          // type derived from it is counted.
          if (dynamic_cast<QORModify*>(&notification)) ++modifications_;
        });
  }
  // Goes past QORIMechanicalProperties on purpose: a null result shows that no parameter is held,
  // and looking for it makes none.
  static QORIKnqParm_var ActivityOf(const QORISpecObject_var& feature) {
    const auto access = As<QORISpecAttrAccess>(feature);
    return As<QORIKnqParm>(access->GetExternalObject(access->GetAttrKey("Activity"), 0));
  }

  QORISpecObject_var listener_;
  int modifications_ = 0;
};

}  // namespace

TEST_F(GenericFeatureActivation, TheActivityParameterIsMadeOnTheFirstWriteAndValuatedAfter) {
  const auto generic = Make("GenericFeature", L"Generic");
  const auto properties = As<QORIMechanicalProperties>(generic);
  ASSERT_TRUE(properties);
  Listen(generic);
  EXPECT_EQ(properties->IsInactive(), 0);
  EXPECT_FALSE(ActivityOf(generic));

  properties->InActivate();
  const auto parameter = ActivityOf(generic);
  ASSERT_TRUE(parameter);
  EXPECT_EQ(parameter->GetName(), QORUnicodeString("Activity"));
  // The parameter holds the activity, not the inactivity: false goes with IsInactive giving 1.
  EXPECT_EQ(parameter->Value(), QORKnqValue::Boolean(false));
  EXPECT_EQ(properties->IsInactive(), 1);
  // Making the parameter and giving it its value are notified as one modification, not two.
  EXPECT_EQ(modifications_, 1);

  properties->Activate();
  // The same object is valuated again, so the handle taken after the first write shows the new
  // value below.
  EXPECT_EQ(ActivityOf(generic).Get(), parameter.Get());
  EXPECT_EQ(parameter->Value(), QORKnqValue::Boolean(true));
  EXPECT_EQ(properties->IsInactive(), 0);
  EXPECT_EQ(modifications_, 2);
}

TEST_F(GenericFeatureActivation, AnActivityAttributeHoldingNoParameterIsActiveAndNotWritten) {
  const auto generic = Make("GenericFeature", L"Generic");
  const auto other = Make("GenericFeature", L"Other");
  const auto access = As<QORISpecAttrAccess>(generic);
  // The attribute is filled with a feature, which is no parameter. This differs from the empty
  // attribute above, where a write makes the parameter.
  ASSERT_EQ(access->SetExternalObject(access->GetAttrKey("Activity"), other.Get(), 0), S_OK);
  Listen(generic);
  const auto properties = As<QORIMechanicalProperties>(generic);
  EXPECT_EQ(properties->IsInactive(), 0);
  properties->InActivate();
  EXPECT_EQ(properties->IsInactive(), 0);
  EXPECT_EQ(modifications_, 0);
}

TEST_F(GenericFeatureActivation, SecondaryResultsFollowTheirGenericFeature) {
  const auto generic = Make("GenericFeature", L"Generic");
  const auto first = As<QORIMechanicalProperties>(SecondaryResultOf(generic, L"First"));
  const auto second = As<QORIMechanicalProperties>(SecondaryResultOf(generic, L"Second"));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->IsInactive(), 0);

  As<QORIMechanicalProperties>(generic)->InActivate();
  EXPECT_EQ(first->IsInactive(), 1);
  EXPECT_EQ(second->IsInactive(), 1);

  // The call changes neither the result, which still answers with its owner's state, nor the owner
  // itself.
  first->Activate();  // no activity of its own
  EXPECT_EQ(first->IsInactive(), 1);
  EXPECT_EQ(As<QORIMechanicalProperties>(generic)->IsInactive(), 1);
  As<QORIMechanicalProperties>(generic)->Activate();
  // The owner is active again by now, so a result that kept a state of its own would show here as
  // inactive.
  second->InActivate();
  EXPECT_EQ(second->IsInactive(), 0);

  // Without its owner a secondary result is active.
  const auto orphan = As<QORIMechanicalProperties>(Make("GenericFeatureSecondaryResult", L"Orphan"));
  EXPECT_EQ(orphan->IsInactive(), 0);
}
