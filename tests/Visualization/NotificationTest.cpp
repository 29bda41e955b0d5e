// Notifications, their kinds and copies; model events, their connections and the viewer that listens.

#include <gtest/gtest.h>

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QORModelEvents.h"
#include "Host/Visualization/QORMuiModify.h"
#include "Host/Visualization/QORViewer.h"

namespace {

/// A model object with the host's model events, as a product or a host feature has them.
class TestModelObject : public QORModelEvents {
  QOR_CLASS(TestModelObject);
};
// Answers makes As find both interfaces: QORIModelEvents to connect and dispatch, QORIModelFather
// to read the fathers.
QOR_REGISTER(TestModelObject).Base("QORModelEvents").Answers<QORIModelEvents, QORIModelFather>();

// An object without model events. It can be the subject of a notification, a path element or a
// subscriber, but a viewer refuses to watch it.
class TestPlainObject : public QORBaseUnknown {
  QOR_CLASS(TestPlainObject);
};
QOR_REGISTER(TestPlainObject);

TEST(Notification, ModellingKindsAreKindsOfModify) {
  auto object = QORMake<TestPlainObject>();
  // Each row gives a notification and whether it is a kind of QORModify and of QORMuiModify. The
  // class name is no guide: QORMuiModifyInLinearBody is a QORModify but not a QORMuiModify, and
  // QORMuiAppend is neither.
  const struct {
    QORNotification_var notification;
    bool modify;
    bool muiModify;
  } cases[] = {
      {QORMake<QORMuiModifySolid>(object.Get(), 1), true, true},
      {QORMake<QORMuiModifyGeom>(object.Get()), true, true},
      {QORMake<QORMuiModifyNow>(object.Get()), true, true},
      {QORMake<QORMuiChangeCurrent>(object.Get()), true, true},
      {QORMake<QORMuiModifyTemporaryColor>(object.Get()), true, true},
      {QORMake<QORMuiModifyInLinearBody>(object.Get(), nullptr, QORZvuModifyAppend, nullptr, nullptr), true, false},
      {QORMake<QORMuiModifyVisProperties>(object.Get(), nullptr, 1, QORVPColor, QORVisPropertiesValues()), true, false},
      {QORMake<QORModifyVisProperties>(object.Get(), nullptr, 1, QORVPColor, QORVisPropertiesValues()), true, false},
      {QORMake<QORModifyShowAttribut>(object.Get(), QORNoShowAttr, 1, 0), true, false},
      {QORMake<QORMuiAppend>(object.Get(), object.Get()), false, false},
      {QORMake<QORDelete>(object.Get()), false, false},
      {QORMake<QORCreate>(object.Get(), nullptr, 0), false, false},
      {QORMake<QORMuiDeleteSic>(object.Get()), false, false},
      {QORMake<QORAppendConstraint>(object.Get(), object.Get(), 5), false, false},
      {QORMake<QORCreateConstraint>(object.Get(), object.Get()), false, false},
  };
  for (const auto& item : cases) {
    const char* name = item.notification->GetMetaObject()->GetName();
    EXPECT_EQ(item.notification->IsAKindOf("QORModify") != 0, item.modify) << name;
    EXPECT_EQ(item.notification->IsAKindOf("QORMuiModify") != 0, item.muiModify) << name;
    EXPECT_TRUE(item.notification->IsAKindOf("QORModelEntityNotification")) << name;
    // The name is taken from the notification's own meta object, so this holds for the class
    // itself, while IsAKindOf also accepts its bases.
    EXPECT_TRUE(item.notification->IsExactly(name));
  }
  EXPECT_TRUE(QORMake<QORMuiModifyTemporaryColor>(object.Get())->IsAKindOf("QORMuiModifyAttribute"));
  EXPECT_FALSE(QORMake<QORMuiModifySolid>(object.Get(), 1)->IsExactly("QORModify"));
  EXPECT_TRUE(QORMake<QORMuiDeleteSic>(object.Get())->IsAKindOf("QORDelete"));
}

TEST(Notification, CloneKeepsClassAndData) {
  auto body = QORMake<TestPlainObject>();
  auto child = QORMake<TestPlainObject>();
  QORMuiModifyInLinearBody original(body.Get(), child.Get(), QORZvuModifyRemove, nullptr, child.Get());
  // Set after construction, so the clone has to carry the current state and not just the
  // constructor's arguments.
  original.SetRebuildVisuMode(1);
  QORNotification_var copy = original.Clone();
  ASSERT_TRUE(copy->IsExactly("QORMuiModifyInLinearBody"));
  // Clone returns the general handle, so a cast is needed to read the data. The exact class
  // asserted just before makes the cast succeed.
  auto* linear = dynamic_cast<QORMuiModifyInLinearBody*>(copy.Get());
  EXPECT_EQ(linear->GetObject(), body.Get());
  EXPECT_EQ(linear->GetModifiedChild(), child.Get());
  EXPECT_EQ(linear->GetModifyMode(), QORZvuModifyRemove);
  EXPECT_EQ(linear->GetNewInput(), child.Get());
  EXPECT_EQ(linear->GetRebuildVisuMode(), 1);

  QORVisPropertiesValues red;
  red.SetColor(255, 0, 0);
  auto path = QORMake<QORPathElement>(child.Get());
  // The notification cloned here is a temporary that ends with this statement, so the values read
  // below come from the copy alone.
  QORNotification_var properties = QORModifyVisProperties(body.Get(), path.Get(), 1, QORVPColor, red).Clone();
  auto* copied = dynamic_cast<QORModifyVisProperties*>(properties.Get());
  EXPECT_EQ(copied->GetPathElement(), path.Get());
  EXPECT_EQ(copied->GetValues(), red);
  EXPECT_EQ(copied->GetArgument(), 1);
}

TEST(Notification, AStoredNotificationDoesNotKeepItsObjectAlive) {
  QORNotification_var stored;
  {
    auto object = QORMake<TestPlainObject>();
    // The clone outlives the block, while the object loses its last owner at the end of it.
    stored = QORMuiModifyGeom(object.Get()).Clone();
    EXPECT_EQ(dynamic_cast<QORModelEntityNotification*>(stored.Get())->GetObject(), object.Get());
  }
  // The notification refers to its object weakly: GetObject gives null once the object is gone, so
  // whoever keeps a notification has to expect that.
  EXPECT_EQ(dynamic_cast<QORModelEntityNotification*>(stored.Get())->GetObject(), nullptr);
}

TEST(Notification, SameModificationsCompareByClassObjectAndData) {
  auto object = QORMake<TestPlainObject>();
  auto other = QORMake<TestPlainObject>();
  // The first pair is equal, and each later one differs from it in one respect: the data (1
  // against 0), the object, and last the class, with the same object and the same 1.
  EXPECT_TRUE(QORMuiModifySolid(object.Get(), 1).IsSame(QORMuiModifySolid(object.Get(), 1)));
  EXPECT_FALSE(QORMuiModifySolid(object.Get(), 1).IsSame(QORMuiModifySolid(object.Get(), 0)));
  EXPECT_FALSE(QORMuiModifySolid(object.Get(), 1).IsSame(QORMuiModifySolid(other.Get(), 1)));
  EXPECT_FALSE(QORMuiModifySolid(object.Get(), 1).IsSame(QORMuiModifyAttribute(object.Get(), 1)));
}

TEST(ModelEvents, AChildsNotificationReachesTheViewerOfItsAncestors) {
  auto root = QORMake<TestModelObject>();
  auto body = QORMake<TestModelObject>();
  auto feature = QORMake<TestModelObject>();
  // Connections run from father to child, root to body to feature, while notifications travel the
  // other way.
  As<QORIModelEvents>(root)->ConnectTo(body.Get());
  As<QORIModelEvents>(body)->ConnectTo(feature.Get());
  As<QORIModelEvents>(body)->ConnectTo(feature.Get());  // a second connection changes nothing
  auto viewer = QORMake<QORViewer>();
  ASSERT_EQ(viewer->Watch(root.Get()), S_OK);

  QORCreate created(feature.Get(), body.Get(), 0);
  As<QORIModelEvents>(feature)->Dispatch(created);
  QORModifyShowAttribut hidden(feature.Get(), QORNoShowAttr, 1, 0);
  As<QORIModelEvents>(feature)->Dispatch(hidden);

  // One arrival for each dispatch. If the repeated connection counted, each would arrive twice and
  // the size would be 4.
  ASSERT_EQ(viewer->Received().size(), 2u);
  EXPECT_TRUE(viewer->Received()[0]->IsExactly("QORCreate"));
  const QORViewerRepresentation* shown = viewer->Find(feature.Get());
  ASSERT_NE(shown, nullptr);
  // The viewer builds its picture from the notifications: the father comes from the second
  // argument of QORCreate, the show state from the QORModifyShowAttribut after it.
  EXPECT_EQ(shown->father.GetRaw(), body.Get());
  EXPECT_EQ(shown->show, QORNoShowAttr);
  EXPECT_FALSE(viewer->IsShown(feature.Get()));
  ASSERT_EQ(As<QORIModelFather>(feature)->GetFathers().Size(), 1);

  // One call undoes both ConnectTo calls, as the empty list of fathers shows. It has to come
  // before the dispatch, so that the deletion no longer finds a way up to the root's viewer.
  As<QORIModelEvents>(body)->DeconnectFrom(feature.Get());
  QORDelete deleted(feature.Get());
  As<QORIModelEvents>(feature)->Dispatch(deleted);
  EXPECT_EQ(viewer->Count("QORDelete"), 0);
  EXPECT_TRUE(As<QORIModelFather>(feature)->GetFathers().IsEmpty());
}

TEST(ModelEvents, AListenerMayLeaveWhileItIsCalled) {
  auto object = QORMake<TestModelObject>();
  const QORNotificationDispatcher_var dispatcher = As<QORIModelEvents>(object)->GetDispatcher();
  auto first = QORMake<TestPlainObject>();
  auto second = QORMake<TestPlainObject>();
  int secondCalls = 0;
  // Removes the second subscriber while the dispatch is under way. The dispatcher has to notice
  // this before it goes on, so calling from a list fixed at the start would break the test.
  dispatcher->AddCallback(first.Get(), [&](const char*, QORNotificationDispatcher* publisher, QORNotification&) {
    publisher->RemoveSubscriberCallbacks(second.Get());
  });
  dispatcher->AddCallback(second.Get(),
                          [&](const char*, QORNotificationDispatcher*, QORNotification&) { ++secondCalls; });
  QORMuiModifyNow now(object.Get());
  // Dispatch returns the number of callbacks called: the first ran, the second was removed before
  // its turn.
  EXPECT_EQ(dispatcher->Dispatch(now), 1);
  EXPECT_EQ(secondCalls, 0);

  // A listener that is gone is not called and no longer counts.
  first.Reset();
  // The second subscriber was removed above and the first has just been destroyed, so the count
  // falls to 0 without an explicit removal of the first.
  EXPECT_EQ(dispatcher->GetClientCount(), 0);
  EXPECT_EQ(dispatcher->Dispatch(now), 0);
}

TEST(ModelEvents, AViewerRecordsModificationsAndPropertiesPerElement) {
  auto part = QORMake<TestModelObject>();
  auto face = QORMake<TestPlainObject>();
  auto viewer = QORMake<QORViewer>();
  viewer->Watch(part.Get());
  auto events = As<QORIModelEvents>(part);
  QORMuiModifySolid solid(part.Get(), 1);
  events->Dispatch(solid);
  events->Dispatch(solid);
  QORVisPropertiesValues blue;
  blue.SetColor(0, 0, 255);
  auto path = QORMake<QORPathElement>(part.Get());
  path->AddChildElement(face.Get());
  // The notification's object is the part, but its path ends at the face. The viewer therefore
  // records the colour on the face, while Count files the notification under the part.
  QORModifyVisProperties coloured(part.Get(), path.Get(), 1, QORVPColor, blue);
  events->Dispatch(coloured);

  // Count goes by kind, so the two solid modifications and the property change make 3. The part's
  // modifications stay at 2, because the property change is not counted there.
  EXPECT_EQ(viewer->Count("QORModify", part.Get()), 3);
  EXPECT_EQ(viewer->Count("QORMuiModifySolid"), 2);
  EXPECT_EQ(viewer->Find(part.Get())->modifications, 2);
  // Starts from values that differ from the expected blue, so 255 can only come from GetColor.
  unsigned int red = 9, green = 9, blueValue = 9;
  ASSERT_NE(viewer->Find(face.Get()), nullptr);
  EXPECT_EQ(viewer->Find(face.Get())->properties.GetColor(red, green, blueValue), 0);
  EXPECT_EQ(blueValue, 255u);
  // Watching the same object again gives S_FALSE, still a success code, so a caller that tests
  // only for failure does not notice the repetition. The face has no model events and is refused.
  EXPECT_EQ(viewer->Watch(part.Get()), S_FALSE);
  EXPECT_EQ(viewer->Watch(face.Get()), E_NOINTERFACE);
}

}  // namespace
