// The views of a workbench part as its bodies record them on the main body: added, current, active and
// deleted views, the warnings of a change of current view, and a deletion that a geometry refuses.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/Update/QORIZviGlobalDispatcher.h"
#include "Host/Modeler/Visualization/QORIMfViewManager.h"
#include "Host/Modeler/Visualization/QORIZviDeleteGeom.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORViews.h"
#include "Support/QORTestFiles.h"
#include "Workbench/Builder/Part.h"

using Workbench::Part;

namespace {

// Checks that the view managers of a part's bodies, and of the part itself, share one set of
// records kept on the current main body. The fixture takes one manager from the main body and one
// from a second body; tests write through one and read through the other, so a manager with
// records of its own would fail. Later tests replace or remove the main body and expect managers
// obtained earlier to follow. The listener and the deletable geometry below note which warnings
// and deletions the managers cause.
class ViewListener : public QORIZviGlobalListener {
  QOR_CLASS(ViewListener);

 public:
  HRESULT Warn(QORZvrWarning* warning) override {
    QORZvrWarningType type = 0;
    warning->GetWarningType(type);
    heard.push_back(type);
    return S_OK;
  }
  std::vector<QORZvrWarningType> heard;
};

/// A geometry of the main body that may refuse its deletion, and counts the deletions it was asked.
class DeletableGeometry : public QORIZviDeleteGeom {
  QOR_CLASS(DeletableGeometry);

 public:
  HRESULT CanDeleteGeom() override { return refuse ? E_FAIL : S_OK; }
  HRESULT DeleteGeom() override {
    ++deleted;
    return S_OK;
  }
  // Static because the tests hold no instance: the runtime attaches the class through its
  // registration. The values therefore outlive a test, so a test that counts sets deleted to 0
  // first, and the one that refuses sets refuse back to false.
  static inline bool refuse = false;
  static inline int deleted = 0;
};

}  // namespace

QOR_REGISTER(ViewListener).Answers<QORIZviGlobalListener>();
// Every WbPoint answers QORIZviDeleteGeom through this class, which is why the deletion tests
// build a point in the main body before they delete a view.
QOR_REGISTER(DeletableGeometry).Kind(2).Extends("WbPoint").Answers<QORIZviDeleteGeom>();

namespace {

// Sets a level for the length of a block and puts the former value back at its end, so a test
// leaves no changed level to the next one. Only the pointer to the name is kept, so the name must
// outlive the scope, as a string literal does.
class LevelScope {
 public:
  // The former value is read in the initializer list, before the body of the constructor
  // overwrites it.
  LevelScope(const char* name, int value) : name_(name), old_(QORLevels::Get(name)) { QORLevels::Set(name, value); }
  ~LevelScope() { QORLevels::Set(name_, old_); }

 private:
  const char* name_;
  int old_;
};

const QORUnicodeString kSimulation = MfViewForSimulation;

class ToolViewManager : public ::testing::Test {
 protected:
  void SetUp() override {
    // The second body is not the main body. Its manager shows whether an answer comes from the
    // part's records or from the body that was asked.
    other = part.NewBody().Spec();
    views = As<QORIMfViewManager>(part.MainBody());
    ASSERT_TRUE(views);
    otherViews = As<QORIMfViewManager>(other);
    ASSERT_TRUE(otherViews);
  }

  Part part;
  QORISpecObject_var other;
  QORIMfViewManager_var views, otherViews;
};

TEST_F(ToolViewManager, TheCurrentViewIsTheFirstAddedUntilOneIsSet) {
  QORUnicodeString current = L"untouched";
  EXPECT_EQ(views->GetCurrentView(current), E_FAIL);
  EXPECT_EQ(current, QORUnicodeString(L"untouched"));
  QORListValQORUnicodeString listed{L"kept"};
  views->GetViews(listed);
  EXPECT_EQ(listed, (QORListValQORUnicodeString{L"kept"})) << "no view recorded: the list is left alone";
  EXPECT_EQ(views->GetViewCount(), 0);

  otherViews->AddView(MfDefault3DView);
  otherViews->AddView(MfUnfoldedView);
  // The list still holds "kept" here. Once views are recorded the call replaces the content
  // instead of appending to it.
  views->GetViews(listed);
  EXPECT_EQ(listed, (QORListValQORUnicodeString{MfDefault3DView, MfUnfoldedView})) << "the views are the part's";
  EXPECT_EQ(views->GetCurrentView(current), S_OK);
  EXPECT_EQ(current, MfDefault3DView);

  views->SetCurrentView(MfUnfoldedView);
  EXPECT_EQ(otherViews->GetCurrentView(current), S_OK);
  EXPECT_EQ(current, MfUnfoldedView);
  EXPECT_EQ(otherViews->GetViewToUse(current), S_OK);
  EXPECT_EQ(current, MfUnfoldedView);
  // Making a listed view current adds no second entry: the count stays at the two views added.
  EXPECT_EQ(views->GetViewCount(), 2);
}

TEST_F(ToolViewManager, SettingTheCurrentViewWarnsTheMainBodysListeners) {
  const auto listener = QORMake<ViewListener>();
  QORIZviGlobalListener_var handle = As<QORIZviGlobalListener>(listener);
  ASSERT_EQ(As<QORIZviGlobalDispatcher>(part.MainBody())->AddZvrListener(handle), S_OK);
  // The change goes through the second body while the listener sits on the main body's dispatcher.
  // No view was added, so the warnings do not depend on recorded views. The unfolded view gives 5
  // and the default 3D view 6; the literal "Unfolded" also gives 6, so it is not taken for the
  // unfolded view.
  otherViews->SetCurrentView(MfUnfoldedView);
  otherViews->SetCurrentView(MfDefault3DView);
  otherViews->SetCurrentView(L"Unfolded");
  EXPECT_EQ(listener->heard, (std::vector<QORZvrWarningType>{5, 6, 6}));
}

TEST_F(ToolViewManager, ActivationStoresEachTimeAndDeactivationRemovesEveryOccurrence) {
  EXPECT_EQ(views->IsActiveView(MfUnfoldedView), 0);
  // Nothing is recorded yet; deactivating an unknown view must leave the later activations
  // unaffected.
  views->DeactivateView(MfUnfoldedView);
  views->ActivateView(MfUnfoldedView);
  views->ActivateView(MfUnfoldedView);
  views->ActivateView(kSimulation);
  EXPECT_EQ(otherViews->IsActiveView(MfUnfoldedView), 1);
  otherViews->DeactivateView(MfUnfoldedView);
  EXPECT_EQ(views->IsActiveView(MfUnfoldedView), 0) << "both occurrences went";
  EXPECT_EQ(views->IsActiveView(kSimulation), 1);
}

TEST_F(ToolViewManager, ADeletedViewIsReactivatedOnlyUnderTheViewDeleteLevel) {
  part.WorkIn(part.MainBody());
  part.Point({0, 0, 0});
  DeletableGeometry::deleted = 0;
  views->ActivateView(MfUnfoldedView);
  views->DeleteView(MfUnfoldedView);
  // One deletion does three things: it records the view as deleted, takes it off the active views,
  // and asks the geometry of the single point, hence a count of 1.
  EXPECT_EQ(views->IsDeletedView(MfUnfoldedView), 1);
  EXPECT_EQ(views->IsActiveView(MfUnfoldedView), 0);
  EXPECT_EQ(DeletableGeometry::deleted, 1);
  {
    // At level 0 activation leaves the deleted record in place. The block ends before the next
    // scope begins, so each scope saves and restores the level in turn.
    LevelScope off("IRD_VIEWDELETE", 0);
    views->ActivateView(MfUnfoldedView);
    EXPECT_EQ(views->IsDeletedView(MfUnfoldedView), 1) << "deleted and active at once";
    EXPECT_EQ(views->IsActiveView(MfUnfoldedView), 1);
  }
  LevelScope on("IRD_VIEWDELETE", 1);
  views->ActivateView(MfUnfoldedView);
  EXPECT_EQ(views->IsDeletedView(MfUnfoldedView), 0);
}

TEST_F(ToolViewManager, ARefusedDeletionLeavesTheViewActive) {
  part.WorkIn(part.MainBody());
  part.Point({0, 0, 0});
  DeletableGeometry::deleted = 0;
  DeletableGeometry::refuse = true;
  views->ActivateView(kSimulation);
  views->DeleteView(kSimulation);
  // Reset right after the call, since the flag is shared with whatever test runs next.
  DeletableGeometry::refuse = false;
  EXPECT_EQ(views->IsActiveView(kSimulation), 1);
  EXPECT_EQ(views->IsDeletedView(kSimulation), 0);
  // The refusal comes from CanDeleteGeom, so DeleteGeom is never reached and the view records stay
  // as they were.
  EXPECT_EQ(DeletableGeometry::deleted, 0);
}

TEST_F(ToolViewManager, ANewMainBodyTakesOverTheViewsAndEveryManagerFollowsIt) {
  const auto old = part.MainBody();
  views->AddView(MfDefault3DView);
  views->AddView(MfUnfoldedView);
  views->AddView(kSimulation);
  views->SetCurrentView(MfUnfoldedView);
  views->ActivateView(MfUnfoldedView);
  views->ActivateView(kSimulation);
  // Deletion also deactivates, so simulation ends up listed and deleted but not active. Each kind
  // of record then has its own content, and a mix-up while they are carried over would show.
  views->DeleteView(kSimulation);

  const auto management = As<QORIPrtManagement>(part.PartFeature());
  management->SetMainTool(As<QORIBasicTool>(other));
  ASSERT_TRUE(As<QORISpecAttrAccess>(other)->GetAttrKey("Views")) << "the records are written on the new main body";
  const QORListValQORUnicodeString all{MfDefault3DView, MfUnfoldedView, kSimulation};
  QORListValQORUnicodeString listed;
  otherViews->GetViews(listed);
  EXPECT_EQ(listed, all);
  QORUnicodeString current;
  EXPECT_EQ(otherViews->GetCurrentView(current), S_OK);
  EXPECT_EQ(current, MfUnfoldedView);
  EXPECT_EQ(otherViews->IsActiveView(MfUnfoldedView), 1);
  EXPECT_EQ(otherViews->IsActiveView(kSimulation), 0);
  EXPECT_EQ(otherViews->IsDeletedView(kSimulation), 1);

  // The old main body's manager reads and writes the new main body's records, and leaves its own alone.
  views->AddView(L"Extra");
  otherViews->GetViews(listed);
  EXPECT_EQ(listed.Size(), 4);
  const auto oldAccess = As<QORISpecAttrAccess>(old);
  // The old main body still holds its three views while the new one has four, which proves that
  // "Extra" was not written on both.
  EXPECT_EQ(oldAccess->GetListSize(oldAccess->GetAttrKey("Views")), 3);

  management->SetMainTool(As<QORIBasicTool>(other));
  otherViews->GetViews(listed);
  EXPECT_EQ(listed.Size(), 4) << "the same main body again carries nothing over";
}

TEST_F(ToolViewManager, ThePartAnswersTheViewsOfItsMainBody) {
  const auto partViews = As<QORIMfViewManager>(part.PartFeature());
  ASSERT_TRUE(partViews);
  EXPECT_EQ(partViews->GetViewCount(), 0);
  QORUnicodeString current = L"untouched";
  EXPECT_EQ(partViews->GetViewToUse(current), E_FAIL);
  EXPECT_EQ(current, QORUnicodeString(L"untouched"));

  partViews->AddView(MfDefault3DView);
  partViews->AddView(MfUnfoldedView);
  partViews->SetCurrentView(MfUnfoldedView);
  partViews->ActivateView(MfUnfoldedView);
  QORListValQORUnicodeString listed;
  views->GetViews(listed);
  EXPECT_EQ(listed, (QORListValQORUnicodeString{MfDefault3DView, MfUnfoldedView}));
  EXPECT_EQ(otherViews->IsActiveView(MfUnfoldedView), 1);
  EXPECT_EQ(partViews->GetViewCount(), 2);
  EXPECT_EQ(partViews->GetViewToUse(current), S_OK);
  EXPECT_EQ(current, MfUnfoldedView);
  EXPECT_FALSE(As<QORISpecAttrAccess>(part.PartFeature())->GetAttrKey("Views")) << "the records stay on the main body";

  As<QORIPrtManagement>(part.PartFeature())->SetMainTool(As<QORIBasicTool>(other));
  // The old main body still records the view as active. A part manager that kept reading there
  // would answer 1.
  otherViews->DeactivateView(MfUnfoldedView);
  EXPECT_EQ(partViews->IsActiveView(MfUnfoldedView), 0) << "the part follows its new main body";
}

TEST_F(ToolViewManager, WithoutAMainBodyTheManagerDoesNothing) {
  // Recorded before the main body is removed, so the zeros and failures below also show that no
  // manager falls back on the former main body.
  views->AddView(MfDefault3DView);
  views->ActivateView(MfDefault3DView);
  const auto partAccess = As<QORISpecAttrAccess>(part.PartFeature());
  partAccess->UnsetAttributeValue(QORKeySetKivo::GetKeyMechanicalPartMainTool(partAccess), 0);
  ASSERT_FALSE(As<QORIPrtPart>(part.PartFeature())->GetMainTool());

  // One manager comes from a body and one from the part; both must cope with the missing main body
  // in the same way.
  for (const auto& manager : {otherViews, As<QORIMfViewManager>(part.PartFeature())}) {
    manager->AddView(MfUnfoldedView);
    manager->SetCurrentView(MfUnfoldedView);
    manager->ActivateView(MfUnfoldedView);
    manager->DeleteView(MfDefault3DView);
    QORListValQORUnicodeString listed{L"kept"};
    manager->GetViews(listed);
    EXPECT_EQ(listed, (QORListValQORUnicodeString{L"kept"}));
    QORUnicodeString current = L"untouched";
    EXPECT_EQ(manager->GetCurrentView(current), E_FAIL);
    EXPECT_EQ(current, QORUnicodeString(L"untouched"));
    EXPECT_EQ(manager->IsActiveView(MfDefault3DView), 0);
    EXPECT_EQ(manager->IsDeletedView(MfDefault3DView), 0);
    EXPECT_EQ(manager->GetViewCount(), 0);
  }
  EXPECT_FALSE(As<QORISpecAttrAccess>(other)->GetAttrKey("Views")) << "nothing is written on the body itself";
}

TEST_F(ToolViewManager, TheViewsSurviveSaveAndOpen) {
  views->AddView(MfDefault3DView);
  views->AddView(MfUnfoldedView);
  views->ActivateView(MfUnfoldedView);
  views->SetCurrentView(MfUnfoldedView);
  part.Reopen((QORTestSupport::TempDir("ToolViewManager") / "views.kiva").string());
  // The manager is asked from the part again, so the answers come from the reopened document and
  // not from the fixture's earlier handles.
  const auto reopened = As<QORIMfViewManager>(part.MainBody());
  ASSERT_TRUE(reopened);
  QORListValQORUnicodeString listed;
  reopened->GetViews(listed);
  EXPECT_EQ(listed, (QORListValQORUnicodeString{MfDefault3DView, MfUnfoldedView}));
  EXPECT_EQ(reopened->IsActiveView(MfUnfoldedView), 1);
  QORUnicodeString current;
  EXPECT_EQ(reopened->GetCurrentView(current), S_OK);
  EXPECT_EQ(current, MfUnfoldedView);
}

}  // namespace
