// The notifiers of tools: what appends, removals, status changes and constructions of bodies and sets show,
// and what a move of the part's current feature tells the bodies.

#include <gtest/gtest.h>

#include "Host/Frame/QORSettingRepository.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QOREGeom3DVisProperties.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORMfVisuModes.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORVisuRecorder.h"
#include "Host/Visualization/QORZvrStandardManager.h"
#include "Kivaform/QORZvrPrtCont/QORMechToolNotifier.h"
#include "Kivaform/QORZvrPrtCont/QORMuiNotifier.h"
#include "Kivaform/QORZvrPrtCont/QORZvuCmdServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "NotifierTestSupport.h"
#include "Workbench/Builder/Part.h"

using NotifierTest::Heard;
using Workbench::Part;

namespace {

QORIZVNotifier_var NotifierOf(const QORISpecObject_var& feature) { return As<QORIZVNotifier>(feature); }

// Gives the concrete notifier for calls such as IAppendWithoutBrothers that the tests make on the
// class itself. The result is null when the feature's notifier is of another class.
QORMechToolNotifier* ToolNotifierOf(const QORISpecObject_var& tool) {
  return dynamic_cast<QORMechToolNotifier*>(NotifierOf(tool).Get());
}

// Reads the cached flag. The tests see 0 for an element of an unordered set, 1 after its set
// turned into a linear body and -1 once it belongs to no set.
int LinearFlagOf(const Workbench::Feature& element) {
  return As<QOREGeom3DVisProperties>(element.Spec())->GetBelongsToLinearBody();
}

}  // namespace

TEST(ToolNotifier, AnUnorderedSetShowsTheAppendAndTheRemovalOfAChild) {
  Part part;
  auto set = part.NewGeometricalSet();
  // Listening starts before the point exists, because the append to be heard is sent while the
  // point is being created.
  Heard heard(set.Spec());
  auto point = part.Point({1, 2, 3});

  const auto* append = heard.Last<QORMuiAppend>();
  ASSERT_NE(append, nullptr) << "appending the point to the set is shown";
  // The two ends of the notification must not be swapped: GetObject() is the set that receives,
  // Who() the child that arrives.
  EXPECT_EQ(append->GetObject()->Identity(), set.Spec()->Identity());
  EXPECT_EQ(append->Who()->Identity(), point.Spec()->Identity());
  EXPECT_EQ(LinearFlagOf(point), 0) << "the point lies in an unordered set";

  // Forgets the append, so the list of names below can be compared as a whole and shows that the
  // removal sends one notification.
  heard.Clear();
  EXPECT_EQ(NotifierOf(set.Spec())->IRemove(point.Spec().Get()), S_OK);
  EXPECT_EQ(heard.Names(), (std::vector<std::string>{"QORMuiRemove"}));
  EXPECT_EQ(LinearFlagOf(point), -1) << "the point leaves its set";
  // A null child is refused in both directions.
  EXPECT_EQ(NotifierOf(set.Spec())->IAppend(nullptr), E_FAIL);
  EXPECT_EQ(NotifierOf(set.Spec())->IRemove(nullptr), E_FAIL);
}

TEST(ToolNotifier, ASolidAppendedToABodyRecomputesTheBodysSolidWithoutAnAppend) {
  Part part;
  Heard heard(part.MainBody());
  part.Pad(Workbench::Rectangle(100, 50), 20);
  // At least one, since building a pad may recompute the solid more than once; what matters is
  // that no append is shown along with it.
  EXPECT_GE(heard.Count("QORMuiModifySolid"), 1);
  EXPECT_EQ(heard.Count("QORMuiAppend"), 0);
}

TEST(ToolNotifier, AnAppendOutsideTheCurrentBodyIsNotShownWhenOnlyTheCurrentBodyIs) {
  Part part;
  auto set = part.NewGeometricalSet();
  // Created after the first set, so it becomes the current one and the point made next lands in
  // it.
  auto other = part.NewGeometricalSet();
  auto point = part.Point({1, 2, 3});
  // Attached after the creations, so the counts below start from zero.
  Heard heard(set.Spec());
  QORVisuRecorder recorder;
  {
    // In force until the closing brace; the append after the block runs without it, with the same
    // set and point.
    QORScopedSetting bodyOnly("PartInfrastructure", "CurrentBodyOnly", 1);
    // The current feature lies in the other set.
    EXPECT_EQ(NotifierOf(set.Spec())->IAppend(point.Spec().Get()), S_OK);
    EXPECT_EQ(heard.Count("QORMuiAppend"), 0);
    // The option silences the notification but not the drawing, so the two are checked separately.
    EXPECT_EQ(recorder.CountRedraws(set.Spec().Get()), 1) << "the set's node is still redrawn";
    EXPECT_EQ(ToolNotifierOf(other.Spec())->IAppendWithoutBrothers(point.Spec().Get(), QORMechToolNotifier::kDecide),
              S_OK);
  }
  EXPECT_EQ(NotifierOf(set.Spec())->IAppend(point.Spec().Get()), S_OK);
  EXPECT_EQ(heard.Count("QORMuiAppend"), 1) << "without the option the append is shown";
  // The count stays at the 1 reached by the append before, which shows that the mode passed in
  // overrules what the settings would allow.
  EXPECT_EQ(ToolNotifierOf(set.Spec())->IAppendWithoutBrothers(point.Spec().Get(), QORMechToolNotifier::kDoNotNotify),
            S_OK);
  EXPECT_EQ(heard.Count("QORMuiAppend"), 1) << "an append told not to notify sends nothing";
}

TEST(ToolNotifier, ABodyStatusChangeUpdatesTheCachesOfTheSetsElements) {
  Part part;
  auto set = part.NewGeometricalSet();
  auto point = part.Point({1, 2, 3});
  Heard heard(set.Spec());

  // The call reports a failure and has still updated the elements: the flag read next is already
  // 1. A caller must not take E_FAIL to mean that nothing changed.
  EXPECT_EQ(NotifierOf(set.Spec())->IChangeBodyStatus(0), E_FAIL)
      << "a set directly under the part has no top shape body to show it as a linear body";
  EXPECT_EQ(LinearFlagOf(point), 1);
  EXPECT_EQ(NotifierOf(set.Spec())->IChangeBodyStatus(1), S_OK);
  EXPECT_EQ(LinearFlagOf(point), 0);
  // One notification for both calls together, as the listener is not cleared between them.
  EXPECT_EQ(heard.Count("QORModify"), 1);
}

TEST(ToolNotifier, AnUnknownBodyStatusIsRefusedBeforeAnyCacheIsTouched) {
  Part part;
  auto set = part.NewGeometricalSet();
  auto point = part.Point({1, 2, 3});
  // Pins the starting value, without which an unchanged flag after the refused call would prove
  // nothing.
  ASSERT_EQ(LinearFlagOf(point), 0);
  // The status is checked before the elements are visited, in contrast to the failure in the test
  // above, which comes after the caches were updated.
  EXPECT_EQ(NotifierOf(set.Spec())->IChangeBodyStatus(7), E_FAIL);
  EXPECT_EQ(LinearFlagOf(point), 0);
  EXPECT_EQ(NotifierOf(point.Spec())->IChangeBodyStatus(0), E_FAIL) << "an element that is no set has no body status";
}

TEST(ToolNotifier, ANewSetTakesTheGraphicStandard) {
  QORVisPropertiesValues standard;
  standard.SetColor(10, 20, 30);
  // Defined before the part is built, because a set takes the standard when it is constructed.
  QORZvrStandardManager::DefineStandard(standard);
  Part part;
  auto set = part.NewGeometricalSet();
  // Removed before the reading, so the colour found below is stored on the set itself, and later
  // tests do not inherit the standard.
  QORZvrStandardManager::RemoveStandard();

  QORVisPropertiesValues read;
  ASSERT_EQ(As<QORIVisProperties>(set.Spec())->GetPropertiesAtt(read, QORVPColor, QORVPGlobalType), S_OK);
  unsigned int red = 0, green = 0, blue = 0;
  ASSERT_EQ(read.GetColor(red, green, blue), 0) << "0 when the colour is set";
  EXPECT_EQ(red, 10u);
  EXPECT_EQ(blue, 30u);

  QORVisPropertiesValues partValues;
  // The standard was in place when the part was built too, so the missing colour comes from the
  // kind of feature and not from the order of steps.
  EXPECT_EQ(As<QORIVisProperties>(part.PartFeature())->GetPropertiesAtt(partValues, QORVPColor, QORVPGlobalType),
            E_FAIL)
      << "the part itself takes no standard";
}

TEST(ToolNotifier, ATemporaryDisplayOfAToolHasNoEnd) {
  Part part;
  auto set = part.NewGeometricalSet();
  auto shown = QORMake<NotifierTestListener>();
  Heard heard(set.Spec());
  // Status 2 succeeds without sending anything, while status 1 further down sends one display
  // notification.
  EXPECT_EQ(NotifierOf(set.Spec())->IChangeDisplayStatus(shown.Get(), 2), S_OK);
  EXPECT_TRUE(heard.Names().empty());
  EXPECT_EQ(NotifierOf(set.Spec())->IChangeDisplayStatus(shown.Get(), 1), S_OK);
  EXPECT_EQ(heard.Count("QORMuiDisplayParameter"), 1);
  // A tool refuses a change of main input when both arguments are null.
  EXPECT_EQ(NotifierOf(set.Spec())->IChangeMainInput(nullptr, nullptr), E_FAIL);
}

TEST(CurrentChange, TheSameCurrentTwiceSendsNothing) {
  Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Heard heard(pad.Spec());
  QORVisuRecorder recorder;
  // Old and new current are the same pad, so the call succeeds early: no notification and no
  // redraw.
  EXPECT_EQ(NotifierOf(part.PartFeature())->IChangeCurrent(pad.Spec().Get(), pad.Spec().Get()), S_OK);
  EXPECT_TRUE(heard.Names().empty());
  EXPECT_TRUE(recorder.Redraws().empty());
}

TEST(CurrentChange, BodiesLeftAndEnteredAreRefreshedAndCommandsTold) {
  Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  // Makes the new set current, so the point goes into it while the pad stays in the main body. The
  // move tested below therefore leaves one body and enters another.
  part.NewGeometricalSet();
  auto point = part.Point({1, 2, 3});
  Heard padHeard(pad.Spec());
  Heard pointHeard(point.Spec());
  Heard bodyHeard(part.MainBody());
  int told = 0;
  // Registered on the part, since the change of current is announced for the part as a whole. The
  // counter shows that commands are told once a move, whichever bodies are refreshed.
  GetDefaultCallbackManager(part.PartFeature().Get())
      ->AddCallback(QORMuiNotifier::CommandAvailability(), nullptr,
                    [&](const char*, QORBaseUnknown*, QORBaseUnknown*) { ++told; });
  QORVisuRecorder recorder;

  EXPECT_EQ(NotifierOf(part.PartFeature())->IChangeCurrent(pad.Spec().Get(), point.Spec().Get()), S_OK);
  // Both ends of the move get a new tree representation and one redraw, the feature left as well
  // as the feature entered.
  EXPECT_EQ(padHeard.Count("QORZVModifyTreeRepresentation"), 1);
  EXPECT_EQ(pointHeard.Count("QORZVModifyTreeRepresentation"), 1);
  EXPECT_EQ(recorder.CountRedraws(pad.Spec().Get()), 1);
  EXPECT_EQ(recorder.CountRedraws(point.Spec().Get()), 1);
  // The main body, a hybrid body and so a solid set, has a representative: it is told that its current changed.
  ASSERT_EQ(QORZvrSetServices::IsASolidSet(QORBaseUnknown_var(part.MainBody()->Identity())), S_OK);
  EXPECT_EQ(bodyHeard.Count("QORMuiChangeCurrent"), 1) << "the body left is refreshed once";
  EXPECT_EQ(bodyHeard.Count("QORMuiModifySolid"), 0);
  EXPECT_EQ(told, 1);

  // Only the body's listener is cleared. The pad's count and the command counter run on, which is
  // why they are expected at 2 after the second move.
  bodyHeard.Clear();
  // The mode is global, so it is put back to 0 right after the one call that needs it, before the
  // expectations are checked.
  QORMfVisuModes::SetVisuEventsMode(QORMfVisuModes::kDeletionsOnly);
  EXPECT_EQ(NotifierOf(part.PartFeature())->IChangeCurrent(point.Spec().Get(), pad.Spec().Get()), S_OK);
  QORMfVisuModes::SetVisuEventsMode(0);
  // The mode holds back the bodies alone; the features' tree representations and the commands are
  // served as before.
  EXPECT_EQ(padHeard.Count("QORZVModifyTreeRepresentation"), 2);
  EXPECT_EQ(bodyHeard.Count("QORMuiChangeCurrent"), 0) << "in the deletions-only mode no body is refreshed";
  EXPECT_EQ(told, 2);
}

TEST(CurrentChange, APartOnUndoReorderIsRegisteredUntilReleased) {
  Part part;
  const auto partObject = As<QORBaseUnknown>(part.PartFeature());
  EXPECT_EQ(QORZvuCmdServices::IsPartOnUndoReorder(partObject), 0);
  QORZvuCmdServices::AddPartBeforeUndoReorder(partObject);
  // An empty handle is accepted and leaves no trace: asking for it below still answers 0, and the
  // part added before stays registered.
  QORZvuCmdServices::AddPartBeforeUndoReorder(QORBaseUnknown_var());
  EXPECT_EQ(QORZvuCmdServices::IsPartOnUndoReorder(partObject), 1);
  EXPECT_EQ(QORZvuCmdServices::IsPartOnUndoReorder(QORBaseUnknown_var()), 0);
  // One release undoes the one registration, so the two calls have to be paired around an undo or
  // reorder.
  QORZvuCmdServices::ReleasePartAfterUndoReorder(partObject);
  EXPECT_EQ(QORZvuCmdServices::IsPartOnUndoReorder(partObject), 0);
}
