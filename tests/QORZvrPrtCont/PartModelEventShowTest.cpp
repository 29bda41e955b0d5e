// The part's model events beyond storing: where a change of look that climbs to the part is shown, what
// a show transaction stamps, the object a command works on, and how the part leaves the application.

#include <gtest/gtest.h>

#include "Host/Features/QORSpecServices.h"
#include "Host/Frame/QORApplication.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORMuiModify.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/MF0ROOT/QORMfPartGraphicTimeStamp.h"
#include "Kivaform/MF0ROOT/QORZvrGraphicPersistentServices.h"
#include "Kivaform/MF0STARTUP/QORIZviLinearVisuTreesManager.h"
#include "Kivaform/QORZvrPrtCont/QORMechPartModelEvent.h"
#include "NotifierTestSupport.h"
#include "Workbench/Builder/Part.h"

using NotifierTest::Heard;
using Workbench::Part;

namespace {

// Gives a reference, as the model events of a part feature are of this class. It belongs to the
// part and must not be used after it.
QORMechPartModelEvent& EventsOf(const Part& part) {
  return *dynamic_cast<QORMechPartModelEvent*>(As<QORIModelEvents>(part.PartFeature()).Get());
}

QORBaseUnknown* ObjectOf(const Workbench::Feature& feature) { return feature.Spec()->Identity(); }

/// A path from a feature down to one of its elements.
QORPathElement_var PathBelow(const Workbench::Feature& feature, QORBaseUnknown* element) {
  // The path starts with the feature, so the element below it has a father. That makes two
  // elements, where a path of the feature alone would have one.
  auto path = QORMake<QORPathElement>(ObjectOf(feature));
  path->AddChildElement(element);
  return path;
}

/// A part with a solid in a body of its own and a point in a geometrical set, sending at once.
class PartReceive : public ::testing::Test {
 protected:
  PartReceive() {
    // The order places the features: the pad goes into the body made current here, and the
    // geometrical set made after it takes the point.
    part_.WorkIn(body_);
    pad_ = part_.Pad(Workbench::Rectangle(10, 10), 5);
    part_.NewGeometricalSet();
    point_ = part_.Point({1, 2, 3});
  }

  // Members are built in the order they are declared, so the level holds before part_ and body_
  // exist, and body_ exists when the constructor works in it. Moving the level down would build
  // the body without it. On the way out the level goes last.
  QORScopedLevel solidBodies_{"IRD_FULLHYBRIDBODY", 0};
  Part part_;
  Workbench::Feature body_ = part_.NewBody();
  Workbench::Feature pad_;
  Workbench::Feature point_;
  QORHandle<NotifierTestListener> face_ = QORMake<NotifierTestListener>();
};

}  // namespace

TEST_F(PartReceive, AChangeOfLookOfASolidIsDispatchedOnceForItsBody) {
  Heard heard(part_.PartFeature());
  QORVisPropertiesValues values;
  QORModifyVisProperties onFace(ObjectOf(pad_), PathBelow(pad_, face_.Get()).Get(), 1, QORVPColor, values);
  // The part receives the change directly, as if it had climbed there. The notification names the
  // pad, but what the part dispatches names the body, while the type of the property is carried
  // over.
  EventsOf(part_).Receive(onFace);
  ASSERT_EQ(heard.Count("QORModifyVisProperties"), 1);
  EXPECT_EQ(heard.Last<QORModifyVisProperties>()->GetObject(), ObjectOf(body_)) << "the body carries the colour";
  EXPECT_EQ(heard.Last<QORModifyVisProperties>()->GetPropertyType(), QORVPColor);

  heard.Clear();
  // The values 3 and 2 are there to be found again: they must survive when the notification is
  // made for the body.
  QORModifyAttribut attribute(ObjectOf(pad_), 3, QORBaseUnknown::IID(), 2, PathBelow(pad_, face_.Get()).Get());
  EventsOf(part_).Receive(attribute);
  ASSERT_EQ(heard.Count("QORModifyAttribut"), 1);
  EXPECT_EQ(heard.Last<QORModifyAttribut>()->GetObject(), ObjectOf(body_));
  EXPECT_EQ(heard.Last<QORModifyAttribut>()->GetAttribut(), 3);
  EXPECT_EQ(heard.Last<QORModifyAttribut>()->GetAttributKind(), 2);

  heard.Clear();
  QORModifySubElementsVisProperties faces(ObjectOf(pad_), PathBelow(pad_, face_.Get()).Get(), 1, QORVPColor, values);
  EventsOf(part_).Receive(faces);
  ASSERT_EQ(heard.Count("QORModifySubElementsVisProperties"), 1) << "the notification itself goes, for the body";
  EXPECT_EQ(heard.Last<QORModifySubElementsVisProperties>()->GetObject(), ObjectOf(body_));
}

TEST_F(PartReceive, WhatShowsItsOwnLookIsDispatchedUnchanged) {
  Heard heard(part_.PartFeature());
  QORVisPropertiesValues values;
  struct Case {
    const char* what;
    Workbench::Feature feature;
    QORPathElement_var path;
    int argument;
    QORVisPropertyType type;
  } cases[] = {
      {"a point shows its own colour", point_, PathBelow(point_, face_.Get()), 1, QORVPColor},
      {"the part's own show state", pad_, PathBelow(pad_, face_.Get()), 0, QORVPShow},
      {"a path of one element has no father", pad_, QORMake<QORPathElement>(ObjectOf(pad_)), 1, QORVPColor},
  };
  // Each case takes away something the pad's colour change had: the solid, the colour, or the
  // element below the feature. The object named must then stay the one that came in.
  for (const auto& test : cases) {
    heard.Clear();
    QORModifyVisProperties modification(ObjectOf(test.feature), test.path.Get(), test.argument, test.type, values);
    EventsOf(part_).Receive(modification);
    ASSERT_EQ(heard.Names().size(), 1u) << test.what;
    ASSERT_TRUE(heard.Last<QORModifyVisProperties>()) << test.what;
    EXPECT_EQ(heard.Last<QORModifyVisProperties>()->GetObject(), ObjectOf(test.feature)) << test.what;
  }
}

TEST_F(PartReceive, ObjectChangesGoToTheObjectThatShowsThem) {
  Heard heard(part_.PartFeature());
  // These notifications carry no path, so the object alone decides who shows them: the pad gives
  // way to its body, while the point and the body stay themselves. The remaining values, 0 and -1,
  // come through unchanged.
  QORMuiModifyAttribute attribute(ObjectOf(pad_), 0);
  EventsOf(part_).Receive(attribute);
  ASSERT_EQ(heard.Count("QORMuiModifyAttribute"), 1);
  EXPECT_EQ(heard.Last<QORMuiModifyAttribute>()->GetObject(), ObjectOf(body_));
  EXPECT_EQ(heard.Last<QORMuiModifyAttribute>()->GetChildrenType(), 0);

  QORModifyReloadVisProperties reload(ObjectOf(pad_), -1);
  EventsOf(part_).Receive(reload);
  ASSERT_EQ(heard.Count("QORModifyReloadVisProperties"), 1);
  EXPECT_EQ(heard.Last<QORModifyReloadVisProperties>()->GetObject(), ObjectOf(body_));
  EXPECT_EQ(heard.Last<QORModifyReloadVisProperties>()->GetArgument(), -1);

  QORMuiModifyTemporaryColor temporary(ObjectOf(point_));
  EventsOf(part_).Receive(temporary);
  ASSERT_EQ(heard.Count("QORMuiModifyTemporaryColor"), 1);
  EXPECT_EQ(heard.Last<QORMuiModifyTemporaryColor>()->GetObject(), ObjectOf(point_)) << "a point shows itself";

  QORMuiModifySolid solid(ObjectOf(body_), 0);
  EventsOf(part_).Receive(solid);
  ASSERT_EQ(heard.Count("QORMuiModifySolid"), 1);
  EXPECT_EQ(heard.Last<QORMuiModifySolid>()->GetObject(), ObjectOf(body_)) << "no boolean consumes the body";
  EXPECT_EQ(heard.Last<QORMuiModifySolid>()->GetChildrenType(), 0);
}

TEST(PartShowTransaction, AClosedTransactionStampsThePartAndItsRootSets) {
  Part part;
  auto point = part.Point({0, 0, 0});
  part.Update();
  auto& events = EventsOf(part);
  std::int64_t setStamp = -1;
  // The clock is fixed so that stamps can be compared exactly; -1 below means that the part has no
  // stamp yet.
  QORSpecClock::Set(100);
  EXPECT_EQ(QORMfPartGraphicTimeStamp(part.PartFeature()), -1);
  // Mode 1 opens the transaction and hands in the point, whose root set is remembered. The stamps
  // are written when a later call closes it, here with mode 4 and further down with 2.
  events.ModifyShowAttribute(1, point.Spec());
  EXPECT_EQ(events.ReadShowAttribute(), 1);
  EXPECT_EQ(QORMfPartGraphicTimeStamp(part.PartFeature()), -1) << "nothing is stamped while it is open";
  events.ModifyShowAttribute(4, QORISpecObject_var());
  EXPECT_EQ(events.ReadShowAttribute(), 2) << "mode 4 reads as 2";
  EXPECT_EQ(QORMfPartGraphicTimeStamp(part.PartFeature()), 100);
  EXPECT_EQ(QORZvrGraphicPersistentServices::GetGraphicTimeStamp(point.Spec(), setStamp), S_OK);
  EXPECT_EQ(setStamp, 100) << "the point's root set was touched";

  QORSpecClock::Set(200);
  // Opened with 3, the transaction does not stamp the part when it closes, but the point's root
  // set stays collected. The pair 1 and 2 further down names no feature, so the set's stamp of 200
  // goes back to the point handed in here.
  events.ModifyShowAttribute(3, point.Spec());
  events.ModifyShowAttribute(2, QORISpecObject_var());
  EXPECT_EQ(QORMfPartGraphicTimeStamp(part.PartFeature()), 100) << "a transaction opened with 3 only wakes";
  events.ModifyShowAttribute(2, QORISpecObject_var());
  events.ModifyShowAttribute(1, QORISpecObject_var());
  events.ModifyShowAttribute(2, QORISpecObject_var());
  EXPECT_EQ(QORMfPartGraphicTimeStamp(part.PartFeature()), 200);
  QORZvrGraphicPersistentServices::GetGraphicTimeStamp(point.Spec(), setStamp);
  EXPECT_EQ(setStamp, 200) << "the root set collected by the transaction opened with 3 waited for a stamping one";
  // The clock is set through a static call, so the fixed time must not remain for later tests.
  QORSpecClock::Set(-1);
}

TEST(PartShowTransaction, TheEndOfAnApplicationTransactionClosesIt) {
  const auto application = QORApplication::Start("Show");
  {
    Part part;
    auto& events = EventsOf(part);
    application->BeginTransaction("Hide");
    // No closing call follows: the end of the application's transaction has to close it and stamp
    // the part. The clock is not fixed here, hence the check for any stamp from 0 up.
    events.ModifyShowAttribute(1, QORISpecObject_var());
    application->EndTransaction();
    EXPECT_EQ(events.ReadShowAttribute(), 2);
    EXPECT_GE(QORMfPartGraphicTimeStamp(part.PartFeature()), 0);
  }
  QORApplication::Stop();
}

TEST(PartWorkingObject, ACommandRecordsWhatItWorksOnAndTheInputsItAbsorbs) {
  Part part;
  auto first = part.Point({0, 0, 0});
  auto second = part.Point({1, 0, 0});
  auto& events = EventsOf(part);
  QORBaseUnknown_var working;
  QORListValQORBaseUnknown_var inputs;
  events.WorkOnObject(ObjectOf(first), QORMuiStartWorking);
  EXPECT_EQ(events.GetWorkingObject(working, inputs), S_OK);
  EXPECT_EQ(working.Get(), ObjectOf(first));

  events.SetAbsorbedInputs(QORListValQORBaseUnknown_var{QORBaseUnknown_var(ObjectOf(second))}, 0);
  events.SetAbsorbedInputs(QORListValQORBaseUnknown_var{QORBaseUnknown_var(ObjectOf(first))}, 1);
  events.GetWorkingObject(working, inputs);
  ASSERT_EQ(inputs.Size(), 2) << "mode 1 keeps the earlier inputs";
  EXPECT_EQ(inputs[1].Get(), ObjectOf(second));
  events.SetAbsorbedInputs(QORListValQORBaseUnknown_var{QORBaseUnknown_var(ObjectOf(first))}, 0);
  events.GetWorkingObject(working, inputs);
  EXPECT_EQ(inputs.Size(), 1) << "mode 0 replaces them";

  events.WorkOnObject(ObjectOf(second), QORMuiStartWorkingWithInputs);
  events.GetWorkingObject(working, inputs);
  EXPECT_EQ(working.Get(), ObjectOf(second));
  EXPECT_EQ(inputs.Size(), 0) << "a point takes no input out of the visualization";

  // A null object ends the work. GetWorkingObject still answers S_OK, so an empty handle is the
  // sign that nothing is being worked on.
  events.WorkOnObject(nullptr, QORMuiEndWorkingWithInputs);
  EXPECT_EQ(events.GetWorkingObject(working, inputs), S_OK);
  EXPECT_FALSE(working);
}

TEST(PartModelEventsLife, AGoingComponentStopsListeningToTheApplication) {
  const auto application = QORApplication::Start("Going");
  {
    Part part;
    auto point = part.Point({0, 0, 0});
    auto& events = EventsOf(part);
    // Nothing may be left over from building the part, or the count of stored events below would
    // exceed the one modification.
    events.CommitNow();
    // Taken before the component goes, as other subscribers may exist; only the difference of one
    // is claimed.
    const int subscribers = application->CountSubscribers(QORApplication::EndTransactionEvent);
    application->BeginTransaction("Move");
    QORModify modification(ObjectOf(point), QORBaseUnknown::IID(), 1);
    events.Dispatch(modification);
    int stored = 0;
    events.GetNumberOfRemainingStoredEvents(stored);
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(events.ChangeComponentState(0, 1, nullptr), S_OK);
    EXPECT_EQ(application->CountSubscribers(QORApplication::EndTransactionEvent), subscribers - 1);
    events.GetNumberOfRemainingStoredEvents(stored);
    EXPECT_EQ(stored, 0) << "the stored events go with the subscription";
    QORMuiCommitMode mode = SynchronousCommit;
    events.GetCommitMode(mode);
    EXPECT_EQ(mode, AsynchronousCommit) << "the mode stays";
    application->EndTransaction();
  }
  QORApplication::Stop();
}

TEST(PartModelEventsLife, AnErrorWhileSendingIsFlushedAndTheNextTransactionSendsAgain) {
  const auto application = QORApplication::Start("Failing");
  {
    Part part;
    auto point = part.Point({0, 0, 0});
    auto& events = EventsOf(part);
    events.CommitNow();
    int heard = 0;
    auto listener = QORMake<NotifierTestListener>();
    events.GetDispatcher()->AddCallback(
        listener.Get(), [&heard](const char*, QORNotificationDispatcher*, QORNotification& notification) {
          if (!notification.IsExactly("QORModify")) return;
          // Only the first modification throws, and it is counted before it does. The total of 2
          // at the end thus shows that the second round was still delivered.
          if (++heard == 1) QORThrowError<QORError>(__FILE__, __LINE__);
        });
    for (int round = 0; round < 2; ++round) {
      application->BeginTransaction("Modify");
      QORModify modification(ObjectOf(point), QORBaseUnknown::IID(), 1);
      events.Dispatch(modification);
      // The error must stay inside the sending and not reach the caller of EndTransaction. The
      // unstacking flag has to be back at 0 too, or the part would still count as sending when the
      // next round starts.
      EXPECT_NO_THROW(application->EndTransaction());
      unsigned char unstacking = 1;
      events.GetPartUnstackingEventsStatus(unstacking);
      EXPECT_EQ(unstacking, 0);
      QORMuiCommitMode mode = SynchronousCommit;
      events.GetCommitMode(mode);
      EXPECT_EQ(mode, AsynchronousCommit);
    }
    EXPECT_EQ(heard, 2);
  }
  QORApplication::Stop();
}

TEST(PartModelEventsVisuTrees, AModificationOfThePartRebuildsTheTreesOfItsBodiesWhileTheModelKeepsThem) {
  Part part;
  part.Point({0, 0, 0});
  part.Update();
  const auto trees = As<QORIZviLinearVisuTreesManager>(part.PartFeature());
  ASSERT_TRUE(trees);
  const QORBaseUnknown_var body(part.MainBody()->Identity());
  // Looks a tree up without asking for one to be made, so a missing tree shows as an empty handle.
  // GetOrCreateLinearVisuTree would hide the gap by making a new one.
  auto treeOfBody = [&] {
    QORMfVisuTree_var tree;
    trees->RetrieveLinearVisuTree(body, tree);
    return tree;
  };
  QORMfVisuTree_var made;
  ASSERT_EQ(trees->GetOrCreateLinearVisuTree(body, MfDefault3DView, made), S_OK);
  QORModify modification(part.PartFeature()->Identity(), QORBaseUnknown::IID(), 1);
  {
    QORScopedLevel outside("ZVR_MOVE_VISUTREE_IN_MODEL", 0);
    EventsOf(part).Dispatch(modification);
    EXPECT_EQ(treeOfBody().Get(), made.Get()) << "the visualization keeps the trees itself";
  }
  EventsOf(part).Dispatch(modification);
  // The handle made still holds the old tree, so a new one cannot reuse its address and the
  // pointers can be compared. The next line rules out that the old tree was merely dropped.
  EXPECT_NE(treeOfBody().Get(), made.Get());
  EXPECT_TRUE(treeOfBody());
}
