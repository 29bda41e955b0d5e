// The notifiers of features: which notifier each feature of a workbench part gets, and what the base and
// geometry notifiers send for each message.

#include <gtest/gtest.h>

#include "Host/Frame/QORSettingRepository.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QOREGeom3DVisProperties.h"
#include "Host/Visualization/QORMfVisuModes.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORVisuRecorder.h"
#include "Kivaform/QORZvrPrtCont/QORMechGeomNotifier.h"
#include "Kivaform/QORZvrPrtCont/QORMechToolNotifier.h"
#include "Kivaform/QORZvrPrtCont/QORMfLateTypeNotifiers.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"
#include "NotifierTestSupport.h"
#include "Workbench/Builder/Part.h"

using NotifierTest::Heard;
using Workbench::Part;

namespace {

// Null means that the object has no notifier or one of an unrelated class. A notifier derived from
// the class asked for passes too, so this tests for a kind and not for the exact class. The
// pointer outlives the handle it came from, and the tests here only compare it with null.
template <class Notifier, class T>
Notifier* NotifierOf(const QORHandle<T>& object) {
  return dynamic_cast<Notifier*>(As<QORIZVNotifier>(object.Get()).Get());
}

QORIZVNotifier_var Notifier(const Workbench::Feature& feature) { return As<QORIZVNotifier>(feature.Spec()); }

/// Sets the visu events mode for a scope.
class EventsMode {
 public:
  // The old mode is saved in the initialiser, before the body sets the new one. The destructor
  // puts it back even when an assertion ends the test early, so the mode does not leak into other
  // tests.
  explicit EventsMode(int mode) : saved_(QORMfVisuModes::GetVisuEventsMode()) {
    QORMfVisuModes::SetVisuEventsMode(mode);
  }
  ~EventsMode() { QORMfVisuModes::SetVisuEventsMode(saved_); }

 private:
  int saved_;
};

}  // namespace

TEST(FeatureNotifiers, EachFeatureOfAPartGetsTheNotifierOfItsKind) {
  Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  auto set = part.NewGeometricalSet();
  auto point = part.Point({1, 2, 3});

  EXPECT_NE(NotifierOf<QORMechToolNotifier>(part.PartFeature()), nullptr) << "the part is a tool";
  EXPECT_NE(NotifierOf<QORMechToolNotifier>(part.MainBody()), nullptr);
  EXPECT_NE(NotifierOf<QORMechToolNotifier>(set.Spec()), nullptr);
  EXPECT_NE(NotifierOf<QORMechGeomNotifier>(point.Spec()), nullptr);
  EXPECT_NE(NotifierOf<QORMechFeatAdhesionNotifier>(pad.Spec()), nullptr);
  // Only the geometrical element offers this second interface; the pad, which is a solid feature,
  // does not.
  EXPECT_TRUE(As<QORIZVNotifierPriv>(point.Spec())) << "a geometrical element tells its construction state";
  EXPECT_FALSE(As<QORIZVNotifierPriv>(pad.Spec()));
}

TEST(FeatureNotifiers, HideActivityAndNowModificationsReachTheFeatureAndRedrawItsNode) {
  Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  // Listener and recorder are set up before the first call so that nothing is missed. They watch
  // different things: the messages sent by the feature, and the redraws of its node.
  Heard heard(pad.Spec());
  QORVisuRecorder recorder;

  EXPECT_EQ(Notifier(pad)->IChangeHideStatus(1), S_OK);
  const auto* show = heard.Last<QORModifyShowAttribut>();
  ASSERT_NE(show, nullptr);
  // Status 1 means hide, so the message carries the "no show" value.
  EXPECT_EQ(show->GetShowAttribut(), QORNoShowAttr);
  EXPECT_EQ(show->IsWrittingForced(), 1u);
  EXPECT_EQ(show->IsUndo(), 0u);

  int active = 0;
  EXPECT_EQ(Notifier(pad)->IChangeActivity(&active), S_OK);
  EXPECT_EQ(Notifier(pad)->IAmModified(QORMechFeatNotifier::kShowNow), S_OK);
  EXPECT_EQ(Notifier(pad)->IAmModified(QORMechFeatNotifier::kNodeOnly), S_OK);
  // Four calls give three messages: hiding, the activity change and the "show now" modification
  // send one each, while the node-only modification sends none. The redraws are three as well but
  // not the same three, since "show now" sends its message without redrawing the node.
  EXPECT_EQ(heard.Names(), (std::vector<std::string>{"QORModifyShowAttribut", "QORModify", "QORMuiModifyNow"}));
  EXPECT_EQ(recorder.CountRedraws(pad.Spec().Get()), 3) << "hide, activity and node-only redraw the node";
}

TEST(FeatureNotifiers, OnlyDeletionsGoInTheDeletionsOnlyMode) {
  Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Heard heard(pad.Spec());
  // Created after the pad, so the part is built in the usual mode, and in force until the test
  // ends.
  EventsMode deletionsOnly(QORMfVisuModes::kDeletionsOnly);

  int active = 1;
  EXPECT_EQ(Notifier(pad)->IChangeActivity(&active), S_OK);
  EXPECT_EQ(Notifier(pad)->IChangeHideStatus(0), S_OK);
  EXPECT_EQ(Notifier(pad)->IChangeErrorStatus(1), S_OK);
  EXPECT_EQ(Notifier(pad)->IAmModified(QORMechFeatNotifier::kShowNow), S_OK);
  // All four calls return S_OK: a message held back by the mode is not an error to the caller.
  EXPECT_TRUE(heard.Names().empty());

  auto body = QORMake<NotifierTestListener>();
  EXPECT_EQ(Notifier(pad)->IHaveADestroyedTopologicalBody(body.Get()), S_OK);
  // A null body is accepted but sends nothing, which is why two calls leave a single deletion, the
  // one for the real body.
  EXPECT_EQ(Notifier(pad)->IHaveADestroyedTopologicalBody(nullptr), S_OK);
  EXPECT_EQ(heard.Names(), (std::vector<std::string>{"QORDelete"}));
  EXPECT_EQ(heard.Last<QORDelete>()->GetObject(), body.Get());
}

TEST(FeatureNotifiers, ADeletedFeatureTellsItsListenersOnce) {
  Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Heard heard(pad.Spec());
  EXPECT_EQ(Notifier(pad)->IAmDeleted(), S_OK);
  EXPECT_EQ(heard.Names(), (std::vector<std::string>{"QORDelete"}));
  // Compared through Identity, because pointers to one object obtained through different
  // interfaces need not be equal.
  EXPECT_EQ(heard.Last<QORDelete>()->GetObject()->Identity(), pad.Spec()->Identity());
}

TEST(FeatureNotifiers, AnEndOfDisplayIsSkippedOnlyWhenTheOptionSaysSo) {
  Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  auto shown = QORMake<NotifierTestListener>();
  Heard heard(pad.Spec());

  // A null object is refused here, whereas the call for a destroyed body accepts it.
  EXPECT_EQ(Notifier(pad)->IChangeDisplayStatus(nullptr, 0), E_FAIL);
  EXPECT_EQ(Notifier(pad)->IChangeDisplayStatus(shown.Get(), 0), S_OK);
  ASSERT_NE(heard.Last<QORMuiDisplayParameter>(), nullptr);
  // Status 0 is announced as the normal display mode; the end of a display, further down, is
  // announced as the other mode.
  EXPECT_EQ(heard.Last<QORMuiDisplayParameter>()->GetDisplayMode(), QORMuiDisplayNormal);
  EXPECT_EQ(heard.Last<QORMuiDisplayParameter>()->GetParameter(), shown.Get());
  {
    // The option holds only inside these braces. The same call sends nothing within them and one
    // message after them, and since the list is cleared inside, the count of 1 at the end belongs
    // to the last call alone.
    QORScopedSetting skip("PartInfrastructure", "SkipEndDisplay", 1);
    heard.Clear();
    EXPECT_EQ(Notifier(pad)->IChangeDisplayStatus(shown.Get(), QORMechFeatNotifier::kDisplayEnd), S_OK);
    EXPECT_TRUE(heard.Names().empty());
  }
  EXPECT_EQ(Notifier(pad)->IChangeDisplayStatus(shown.Get(), QORMechFeatNotifier::kDisplayEnd), S_OK);
  ASSERT_EQ(heard.Count("QORMuiDisplayParameter"), 1);
  EXPECT_EQ(heard.Last<QORMuiDisplayParameter>()->GetDisplayMode(), QORMuiDisplayOther);
}

TEST(FeatureNotifiers, ABodyMadeVisibleIsAppendedToItsFatherAndRecomputesItsSolid) {
  Part part;
  auto body = part.NewBody();
  Heard heard(body.Spec());
  EXPECT_EQ(Notifier(body)->IChangeVisuStatus(1), S_OK);
  EXPECT_EQ(Notifier(body)->IChangeVisuStatus(0), S_OK);
  // Showing sends an append and hiding a remove, and each is followed by the message that
  // recomputes the solid, so the tree change is heard first.
  EXPECT_EQ(heard.Names(),
            (std::vector<std::string>{"QORMuiAppend", "QORMuiModifySolid", "QORMuiRemove", "QORMuiModifySolid"}));
  // The message names the father as its object and the body as the one leaving it.
  EXPECT_EQ(heard.Last<QORMuiRemove>()->GetObject()->Identity(), part.PartFeature()->Identity());
  EXPECT_EQ(heard.Last<QORMuiRemove>()->Who()->Identity(), body.Spec()->Identity());

  auto pad = part.Pad(Workbench::Rectangle(10, 10), 5);
  Heard padHeard(pad.Spec());
  // For a feature that is not a body the call succeeds without sending anything.
  EXPECT_EQ(Notifier(pad)->IChangeVisuStatus(1), S_OK);
  EXPECT_TRUE(padHeard.Names().empty()) << "only bodies are concerned";
}

TEST(FeatureNotifiers, TheFirstModificationAfterTheConstructionKeepsTheVisualType) {
  Part part;
  part.NewGeometricalSet();
  auto point = part.Point({1, 2, 3});
  const auto properties = As<QOREGeom3DVisProperties>(point.Spec());
  ASSERT_TRUE(properties);
  Heard heard(point.Spec());
  int state = -1;

  EXPECT_EQ(Notifier(point)->IAmUnderConstruction(), S_OK);
  EXPECT_EQ(As<QORIZVNotifierPriv>(point.Spec())->GetConstructionState(state), QORExtIGeomNotifier::kUnderConstruction);
  EXPECT_EQ(QORZVUIVisuInternalServices::IsShapeUnderConstruction(point.Spec().Get()), 1);
  // Read after the construction was announced, so that only recomputations caused by the
  // modifications are counted.
  const int before = properties->GetGeomEltTypeRecomputes();

  // The first geometry modification ends the construction state and leaves the visual type alone;
  // the second, with the state back at 0, recomputes it. The counter goes from n to n and then to
  // n + 1, while the geometry message is sent both times.
  EXPECT_EQ(Notifier(point)->IAmModified(QORMechFeatNotifier::kGeometry), S_OK);
  EXPECT_EQ(properties->GetGeomEltTypeRecomputes(), before);
  EXPECT_EQ(As<QORIZVNotifierPriv>(point.Spec())->GetConstructionState(state), 0)
      << "the set's model events dress the new geometry once it is made";
  EXPECT_EQ(QORZVUIVisuInternalServices::IsShapeUnderConstruction(point.Spec().Get()), 0);

  EXPECT_EQ(Notifier(point)->IAmModified(QORMechFeatNotifier::kGeometry), S_OK);
  EXPECT_EQ(properties->GetGeomEltTypeRecomputes(), before + 1);
  EXPECT_EQ(heard.Count("QORMuiModifyGeom"), 2) << "each modification of the geometry is shown";
}

TEST(FeatureNotifiers, AGeometricalElementRefusesANullChildAndOnlyRedrawsForOthers) {
  Part part;
  part.NewGeometricalSet();
  auto point = part.Point({1, 2, 3});
  auto other = part.Point({4, 5, 6});
  QORVisuRecorder recorder;
  EXPECT_EQ(Notifier(point)->IAppend(nullptr), E_FAIL);
  EXPECT_EQ(Notifier(point)->IRemove(nullptr), E_FAIL);
  EXPECT_EQ(Notifier(point)->IAppend(other.Spec().Get()), S_OK);
  EXPECT_EQ(Notifier(point)->IRemove(other.Spec().Get()), S_OK);
  // One redraw each for the accepted append and remove; the two refused null calls add none.
  EXPECT_EQ(recorder.CountRedraws(point.Spec().Get()), 2);
}

TEST(FeatureNotifiers, AnErrorStatusIsShownOnTheFeatureItself) {
  Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Heard heard(pad.Spec());
  // In the deletions-only mode this same call sends nothing.
  EXPECT_EQ(Notifier(pad)->IChangeErrorStatus(1), S_OK);
  EXPECT_EQ(heard.Names(), (std::vector<std::string>{"QORModify"}));
}
