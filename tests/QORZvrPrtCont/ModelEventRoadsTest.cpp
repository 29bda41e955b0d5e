// How the notifications of features travel to their fathers: which model events each kind of feature has,
// the implicit and explicit roads, and what bodies, sets and geometric elements make of what their
// children tell them.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORObject.h"
#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QORGraphicPropertiesManager.h"
#include "Host/Visualization/QORIGraphicProperties.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORMuiModify.h"
#include "Kivaform/QORZvrPrtCont/QORMechGeomModelEvent.h"
#include "Kivaform/QORZvrPrtCont/QORMechPartModelEvent.h"
#include "Kivaform/QORZvrPrtCont/QORMechToolModelEvent.h"
#include "NotifierTestSupport.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Builder/Sketch.h"

using NotifierTest::Heard;
using Workbench::Feature;
using Workbench::Part;

namespace {

// Goes down to the object itself, since connecting and comparing work on object pointers and not
// on interface handles. The second overload serves sets that come from the factory as plain spec
// objects.
QORBaseUnknown* ObjectOf(const Feature& feature) { return feature.Spec()->Identity(); }
QORBaseUnknown* ObjectOf(const QORISpecObject_var& feature) { return feature->Identity(); }

QORIModelEvents_var EventsOf(const QORISpecObject_var& feature) { return As<QORIModelEvents>(feature); }
QORIModelEvents_var EventsOf(const Feature& feature) { return EventsOf(feature.Spec()); }

// Looks behind the interface at the implementing class, through which IsImplicitFather and
// SetUndoDelete are reached. The result is null when the feature's model events are of another
// class.
QORMechFeatModelEvent* FeatureEventsOf(const Feature& feature) {
  return dynamic_cast<QORMechFeatModelEvent*>(EventsOf(feature).Get());
}

/// Records, in one list for several objects, which object heard which notification.
class Log {
 public:
  // Each call makes a listener of its own and keeps it in listeners_, so several objects can be
  // followed at once. The callback holds this and the who pointer, so the log must stay in place
  // while notifications are sent and the text must outlive it; the tests pass literals.
  void Listen(const char* who, QORBaseUnknown* object) {
    auto listener = QORMake<NotifierTestListener>();
    As<QORIModelEvents>(object)->GetDispatcher()->AddCallback(
        listener.Get(), [this, who](const char*, QORNotificationDispatcher*, QORNotification& notification) {
          entries_.push_back(std::string(who) + ":" + notification.GetMetaObject()->GetName());
        });
    listeners_.push_back(listener);
  }
  const std::vector<std::string>& Entries() const { return entries_; }
  void Clear() { entries_.clear(); }

 private:
  std::vector<QORHandle<NotifierTestListener>> listeners_;
  std::vector<std::string> entries_;
};

class ModelEventRoads : public ::testing::Test {
 protected:
  QORIMechanicalRootFactory_var Factory() {
    return As<QORIMechanicalRootFactory>(part_.Document()->Container("QORPrtCont"));
  }
  QORISpecObject_var OrderedSetIn(const QORISpecObject_var& destination) {
    QORISpecObject_var set;
    // An EXPECT, because an ASSERT cannot be used in a function that returns a value. On failure
    // the handle may come back empty, and callers check it.
    EXPECT_EQ(Factory()->CreateOrderedGeometricalSet(L"", destination, set, 0), S_OK);
    return set;
  }
  /// A feature of a start-up of the part's container, aggregated nowhere.
  QORISpecObject_var Loose(const char* startUp) {
    const auto container = As<QORIContainer>(part_.Document()->Container("QORPrtCont"));
    const auto found = FindStartUp(QORISpecObject::InterfaceName(), startUp, startUp, container);
    return found ? found->Instanciate(L"", container, 0) : QORISpecObject_var();
  }

  Part part_;
};

}  // namespace

TEST_F(ModelEventRoads, EachKindOfFeatureHasItsOwnModelEvents) {
  auto set = part_.NewGeometricalSet();
  auto point = part_.Point({1, 2, 3});
  EXPECT_TRUE(dynamic_cast<QORMechPartModelEvent*>(EventsOf(part_.PartFeature()).Get()));
  EXPECT_TRUE(dynamic_cast<QORMechToolModelEvent*>(EventsOf(set).Get()));
  EXPECT_TRUE(dynamic_cast<QORMechToolModelEvent*>(EventsOf(part_.MainBody()).Get()));
  EXPECT_TRUE(dynamic_cast<QORMechGeomModelEvent*>(EventsOf(point).Get()));
  const auto constraint = Loose("Constraint");
  ASSERT_TRUE(constraint);
  // A cast that succeeds does not tell the exact class, so the two casts below must fail as well
  // before the constraint counts as having the plain model events.
  const auto* plain = dynamic_cast<QORMechFeatModelEvent*>(EventsOf(constraint).Get());
  ASSERT_TRUE(plain);
  EXPECT_FALSE(dynamic_cast<const QORMechToolModelEvent*>(plain));
  EXPECT_FALSE(dynamic_cast<const QORMechGeomModelEvent*>(plain));
}

TEST_F(ModelEventRoads, AChildOfItsVisuParentGoesUpByTheImplicitRoadOtherFathersListen) {
  auto first = part_.NewGeometricalSet();
  auto point = part_.Point({1, 2, 3});
  // Made after the point, so the point stays in the first set and this one is a stranger to it.
  auto second = part_.NewGeometricalSet();
  ASSERT_TRUE(FeatureEventsOf(point));
  EXPECT_TRUE(FeatureEventsOf(point)->IsImplicitFather());
  EXPECT_FALSE(EventsOf(point)->GetDispatcher()->HasClients()) << "the set listens to nothing of its point";

  // A set that is not the father can only be told by listening, so the connection adds a client
  // and takes the point off the implicit road. Connecting the real father further down puts it
  // back.
  EventsOf(second)->ConnectTo(ObjectOf(point));
  EXPECT_FALSE(FeatureEventsOf(point)->IsImplicitFather()) << "another set is no father of the point";
  EXPECT_TRUE(EventsOf(point)->GetDispatcher()->HasClients()) << "it listens instead";

  EventsOf(first)->ConnectTo(ObjectOf(point));
  EXPECT_TRUE(FeatureEventsOf(point)->IsImplicitFather());

  auto listener = QORMake<NotifierTestListener>();
  EventsOf(first)->ConnectTo(listener.Get());  // nothing to connect to
  EXPECT_TRUE(FeatureEventsOf(point)->IsImplicitFather());
}

TEST_F(ModelEventRoads, AChildsListenersHearFirstThenItsAncestorAndAboveIt) {
  auto set = part_.NewGeometricalSet();
  auto point = part_.Point({1, 2, 3});
  // One log for all three objects keeps a single sequence, which separate recorders could not
  // show: who heard first is part of the expectation.
  Log log;
  log.Listen("part", ObjectOf(part_.PartFeature()));
  log.Listen("set", ObjectOf(set));
  log.Listen("point", ObjectOf(point));
  QORModify modification(ObjectOf(point), QORBaseUnknown::IID(), 1);
  EventsOf(point)->Dispatch(modification);
  const std::vector<std::string> expected{"point:QORModify", "set:QORModify", "part:QORModify"};
  EXPECT_EQ(log.Entries(), expected);

  log.Clear();
  // While this flag is set even the point's own listener hears no QORModify. A QORDelete is let
  // through and climbs all three levels, in the same order as before.
  FeatureEventsOf(point)->SetUndoDelete(1);
  EventsOf(point)->Dispatch(modification);
  EXPECT_TRUE(log.Entries().empty()) << "while a deletion is undone a modification reaches nobody";
  QORDelete deletion(ObjectOf(point));
  EventsOf(point)->Dispatch(deletion);
  const std::vector<std::string> deleted{"point:QORDelete", "set:QORDelete", "part:QORDelete"};
  EXPECT_EQ(log.Entries(), deleted);
  FeatureEventsOf(point)->SetUndoDelete(0);
}

TEST_F(ModelEventRoads, AFeatureOutsideTheTreeReachesThePartOfItsContainer) {
  const auto constraint = Loose("Constraint");
  ASSERT_TRUE(constraint);
  // The constraint is aggregated nowhere, so there is no father to find above it; the search ends
  // at the part feature of its container. A null object gives an empty handle.
  const auto father = QORMechFeatModelEvent::GetFatherModelEvents(constraint.Get());
  ASSERT_TRUE(father);
  EXPECT_TRUE(father->Identity() == ObjectOf(part_.PartFeature()));
  EXPECT_FALSE(QORMechFeatModelEvent::GetFatherModelEvents(nullptr));
}

TEST_F(ModelEventRoads, WhatReachesANestedOrderedSetIsReceivedByTheBodyThatDrawsIt) {
  auto body = part_.NewBody();
  const auto nested = OrderedSetIn(body.Spec());
  ASSERT_TRUE(nested);
  Log log;
  log.Listen("body", ObjectOf(body));
  log.Listen("nested", ObjectOf(nested));
  QORModifyReloadVisProperties reload(ObjectOf(nested), 1);
  // Received, not dispatched: the nested set is asked to handle the notification as if it came
  // from below. It hands it to the body, and its own listeners hear nothing, hence the single
  // entry.
  EventsOf(nested)->Receive(reload);
  const std::vector<std::string> expected{"body:QORModifyReloadVisProperties"};
  EXPECT_EQ(log.Entries(), expected);
}

TEST_F(ModelEventRoads, AConstraintOfASolidIsShownForItsSolidBody) {
  // Set before the body is made, so that the body and its pad are built under this level. It holds
  // until the end of the test.
  QORScopedLevel solidBodies("IRD_FULLHYBRIDBODY", 0);
  auto body = part_.NewBody();
  part_.WorkIn(body);
  auto pad = part_.Pad(Workbench::Rectangle(10, 10), 5);
  auto set = part_.NewGeometricalSet();
  Heard heard(set.Spec());
  struct Case {
    // The pad plays the constraint: it is handed in as the object of the notification and must
    // come out of GetConstraint, while GetObject gives the body that holds it.
    QORNotification_var notification;
    int mode;
  } cases[] = {{QORMake<QORMuiAppendConstraint>(ObjectOf(pad)), 5},
               {QORMake<QORMuiRemoveConstraint>(ObjectOf(pad)), 6}};
  for (const auto& test : cases) {
    heard.Clear();
    EventsOf(set)->Receive(*test.notification);
    const auto* shown = heard.Last<QORAppendConstraint>();
    ASSERT_TRUE(shown) << test.mode;
    EXPECT_EQ(shown->GetObject()->Identity(), ObjectOf(body));
    EXPECT_EQ(shown->GetConstraint(), ObjectOf(pad));
    EXPECT_EQ(shown->GetConstraintMode(), test.mode);
    EXPECT_EQ(heard.Names().size(), 1u) << "the constraint change itself is not dispatched";
  }
}

TEST_F(ModelEventRoads, DeletingASolidFromASolidBodyModifiesTheBodyFirst) {
  QORScopedLevel solidBodies("IRD_FULLHYBRIDBODY", 0);
  auto body = part_.NewBody();
  part_.WorkIn(body);
  auto pad = part_.Pad(Workbench::Rectangle(10, 10), 5);
  Heard heard(body.Spec());
  QORDelete deletion(ObjectOf(pad));
  // The body turns one deletion into two notifications. The modification of the body goes out
  // first, and a QORDelete follows it.
  EventsOf(body)->Receive(deletion);
  const std::vector<std::string> expected{"QORMuiModifySolid", "QORDelete"};
  EXPECT_EQ(heard.Names(), expected);
  const auto* solid = heard.Last<QORMuiModifySolid>();
  ASSERT_TRUE(solid);
  EXPECT_EQ(solid->GetObject()->Identity(), ObjectOf(body));
  EXPECT_EQ(solid->GetChildrenType(), 1);
}

TEST(ModelEventRoadsWithDefaults, ANewSurfaceGetsTheDefaultCreationPropertiesOnce) {
  // A process of its own keeps a reading made by an earlier test from deciding this one, and keeps
  // the variable and the defaults away from later tests.
  QOR_TEST_IN_OWN_PROCESS();
  // The variable is read once a process, before the part is made.
  ::setenv("QORDefaultGraphicalProperties", "1", 1);
  Part part;
  auto set = part.NewGeometricalSet();
  auto sketch = part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0).Line(40, 0, 40, 30));
  auto surface = part.ExtrudedSurface(sketch, 10);
  part.Update();
  const auto properties = As<QORIVisProperties>(surface.Spec());
  ASSERT_TRUE(properties);
  auto lineWidth = [&] {
    QORVisPropertiesValues values;
    unsigned int width = 0;
    if (FAILED(properties->GetPropertiesAtt(values, QORVPWidth, QORVPLine)) || values.GetWidth(width) != 0) return 0u;
    return width;
  };
  const unsigned int before = lineWidth();
  QORVisPropertiesValues defaults;
  // Counted from the width found, so the default differs from it whatever it is: a width of 1
  // would become 4, and the later default of 6 must not show.
  defaults.SetWidth(before + 3);
  QORGraphicPropertiesManager::DefineDefaultCreation(defaults);
  const auto notifier = As<QORIZVNotifierPriv>(surface.Spec());
  // Only an element under construction takes the defaults, so the surface is put into that state
  // before the notifications are tried.
  ASSERT_EQ(As<QORIZVNotifier>(surface.Spec())->IAmUnderConstruction(), S_OK);
  int state = -1;
  notifier->GetConstructionState(state);
  ASSERT_NE(state, 0);

  QORModify plain(ObjectOf(surface), QORBaseUnknown::IID(), 1);
  EventsOf(set)->Receive(plain);
  EXPECT_EQ(lineWidth(), before) << "a plain modification dresses nothing";
  notifier->GetConstructionState(state);
  EXPECT_NE(state, 0);

  // This class is the one that dresses the surface; it also ends the construction, which is why
  // the state drops to 0 and the second sending further down changes nothing.
  QORMuiModifyGeom rebuilt(ObjectOf(surface));
  EventsOf(set)->Receive(rebuilt);
  EXPECT_EQ(lineWidth(), before + 3) << "a surface takes the defaults of lines, edges and meshes";
  notifier->GetConstructionState(state);
  EXPECT_EQ(state, 0);

  defaults.SetWidth(before + 5);
  QORGraphicPropertiesManager::DefineDefaultCreation(defaults);
  EventsOf(set)->Receive(rebuilt);
  EXPECT_EQ(lineWidth(), before + 3) << "only a geometry under construction is dressed";
  QORGraphicPropertiesManager::RemoveDefaultCreation();
}

TEST_F(ModelEventRoads, AGeometricElementShowsAConstraintCreatedOnItUnderItsSet) {
  auto set = part_.NewGeometricalSet();
  auto point = part_.Point({1, 2, 3});
  const auto constraint = Loose("Constraint");
  ASSERT_TRUE(constraint);
  Heard heard(point.Spec());
  // The first argument is the element, the second the constraint. The point answers with a
  // notification that names its set as the object, the constraint as the parameter and itself as
  // the child.
  QORCreateConstraint created(ObjectOf(point), ObjectOf(constraint));
  EventsOf(point)->Receive(created);
  const auto* display = heard.Last<QORMuiDisplayParameter>();
  ASSERT_TRUE(display);
  EXPECT_EQ(display->GetObject()->Identity(), ObjectOf(set));
  EXPECT_EQ(display->GetParameter(), ObjectOf(constraint));
  EXPECT_EQ(display->GetChild(), ObjectOf(point));

  heard.Clear();
  auto other = part_.Point({4, 5, 6});
  QORCreateConstraint onPoint(ObjectOf(point), ObjectOf(other));
  EventsOf(point)->Receive(onPoint);
  const std::vector<std::string> expected{"QORAppendConstraint"};
  EXPECT_EQ(heard.Names(), expected) << "what is no constraint is appended as one";
  EXPECT_EQ(heard.Last<QORAppendConstraint>()->GetConstraintMode(), 1);

  heard.Clear();
  // Now the element named is the other point, so the receiving one has nothing to translate and
  // lets the notification through.
  QORCreateConstraint elsewhere(ObjectOf(other), ObjectOf(constraint));
  EventsOf(point)->Receive(elsewhere);
  const std::vector<std::string> unchanged{"QORCreateConstraint"};
  EXPECT_EQ(heard.Names(), unchanged) << "a constraint on another element passes as it is";
}

TEST_F(ModelEventRoads, AHiddenSketchThatIsNotShownWithAnElementOnlyLosesItsRepresentation) {
  part_.NewGeometricalSet();
  auto point = part_.Point({1, 2, 3});
  auto sketch = part_.NewSketch(Workbench::Profile().Line(0, 0, 40, 0));
  ASSERT_EQ(As<QORIGraphicProperties>(sketch.Spec())->SetShowAttr(QORNoShowAttr), S_OK);
  Heard heard(point.Spec());
  QORModify modification(ObjectOf(sketch), QORBaseUnknown::IID(), 1);
  EventsOf(point)->Receive(modification);
  EXPECT_TRUE(heard.Names().empty());
  QORDelete deletion(ObjectOf(sketch));
  // A modification of the hidden sketch is swallowed, but a deletion still has to pass, since
  // whatever was drawn for the sketch must disappear.
  EventsOf(point)->Receive(deletion);
  const std::vector<std::string> expected{"QORDelete"};
  EXPECT_EQ(heard.Names(), expected);
}

TEST_F(ModelEventRoads, AShownSketchThatIsNotShownWithAnElementPassesItsModificationsOn) {
  part_.NewGeometricalSet();
  auto point = part_.Point({1, 2, 3});
  // Same arrangement as with the hidden sketch except that the show attribute is left alone, so
  // that attribute decides between silence and QORModify.
  auto sketch = part_.NewSketch(Workbench::Profile().Line(0, 0, 40, 0));
  Heard heard(point.Spec());
  QORModify modification(ObjectOf(sketch), QORBaseUnknown::IID(), 1);
  EventsOf(point)->Receive(modification);
  const std::vector<std::string> expected{"QORModify"};
  EXPECT_EQ(heard.Names(), expected) << "a sketch the user did not hide is shown";
}

TEST(ModelEventRoadsOfViews, AnObjectOfTheExactTypeViewStartsOnTheExplicitRoad) {
  // Views is one letter longer than View and Vie one shorter: a comparison by prefix, in either
  // direction, would send one of them down the wrong road. All three are declared below
  // MechanicalElement, so they differ by name only.
  for (const char* type : {"View", "Views", "Vie"}) QORLateType::Declare(type, "MechanicalElement");
  struct Case {
    const char* type;
    bool implicit;
  } cases[] = {{"View", false}, {"Views", true}, {"Vie", true}};
  for (const auto& test : cases) {
    const auto object = QORMake<QORObject>(test.type);
    auto* events = dynamic_cast<QORMechFeatModelEvent*>(As<QORIModelEvents>(object.Get()).Get());
    ASSERT_TRUE(events) << test.type;
    EXPECT_EQ(events->IsImplicitFather(), test.implicit) << test.type;
  }
}

TEST_F(ModelEventRoads, AnOrderedSetTakesTheImplicitRoadForWhatItsDrawingBodyHolds) {
  auto body = part_.NewBody();
  const auto ordered = OrderedSetIn(body.Spec());
  ASSERT_TRUE(ordered);
  part_.WorkIn(body);
  auto point = part_.Point({1, 2, 3});
  auto unordered = part_.NewGeometricalSet();
  ASSERT_TRUE(FeatureEventsOf(point));
  // Connecting a stranger first puts the point on the explicit road. Without this step the last
  // expectation could already hold before the ordered set is connected and would prove nothing.
  EventsOf(unordered)->ConnectTo(ObjectOf(point));
  EXPECT_FALSE(FeatureEventsOf(point)->IsImplicitFather());
  EventsOf(ordered)->ConnectTo(ObjectOf(point));
  EXPECT_TRUE(FeatureEventsOf(point)->IsImplicitFather()) << "the body that draws the set is the point's father";
}
