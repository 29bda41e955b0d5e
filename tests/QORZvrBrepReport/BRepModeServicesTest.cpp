// The lookup of a document's B-rep mode container, by the load state of its part container.

#include <gtest/gtest.h>

#include <memory>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QOROmbAutoSaveManager.h"
#include "Host/Documents/QOROmbWarmStartServices.h"
#include "Host/Frame/QORShowWarning.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORRZLTransaction.h"
#include "Host/Modeler/Naming/QORIMfBrepContainer.h"
#include "Host/Modeler/Part/QORIMfLoadMode.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORRuntimeLevels.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepReport/QORBRepModeServices.h"
#include "Workbench/Builder/Part.h"

namespace {

// The check is an EXPECT because gtest's ASSERT macros return without a value and cannot stand in
// a function that returns one. After a failure the test therefore goes on with whatever document
// holds.
QORDocument_var NewDocument(const char* type) {
  QORDocument_var document;
  EXPECT_EQ(QORDocumentServices::New(type, document), S_OK);
  return document;
}

/// Whether the container found is the document's own "QORBRepModeContainer".
bool IsModeContainerOf(const QORDocument_var& document, const QORIBRepModeCont_var& container) {
  // The two handles are of different interface types, so their identities are compared and not the
  // handles. An empty container answers false before anything is read from it.
  return container && container->Identity() == document->Container("QORBRepModeContainer")->Identity();
}

}  // namespace

TEST(BRepModeServices, ALoadedPartDocumentGivesItsModeContainerInEveryForm) {
  const QORDocument_var document = NewDocument("QORPart");
  QORIBRepModeCont_var container;
  EXPECT_EQ(QORBRepModeServices::GetQORIBRepModeCont(document.Get(), container), S_OK);
  ASSERT_TRUE(container);
  EXPECT_TRUE(IsModeContainerOf(document, container));

  // The same lookup can answer through the base interface, from which the mode container interface
  // must still be obtainable.
  QORBaseUnknown_var object;
  EXPECT_EQ(QORBRepModeServices::GetQORIBRepModeCont(document.Get(), object), S_OK);
  EXPECT_TRUE(As<QORIBRepModeCont>(object));

  // Starting at -1 shows that the lookup itself writes the 0. The container is emptied as well, or
  // the result of the first call would satisfy the check below.
  int missing = -1;
  container = {};
  EXPECT_EQ(QORBRepModeServices::GetQORIBRepModeCont(document.Get(), container, 1, missing), S_OK);
  EXPECT_TRUE(container);
  EXPECT_EQ(missing, 0);
}

TEST(BRepModeServices, WithoutThePartContainerOnlyALookupThatDoesNotRequireItGoesOn) {
  // Both ways of lacking the part container, unloading it or loading the document for
  // visualization only, must give the same answers.
  for (const bool unloadContainer : {false, true}) {
    SCOPED_TRACE(unloadContainer ? "part container unloaded" : "document loaded for visualization");
    const QORDocument_var document = NewDocument("QORPart");
    if (unloadContainer)
      document->Container("QORPrtCont")->SetLoadState(0);
    else
      As<QORIMfLoadMode>(document)->SetLoadMode(QORIMfLoadMode::Visualization);

    // The short forms have no flag to relax the requirement, so they fail just as the long form
    // does with 1.
    QORIBRepModeCont_var container;
    EXPECT_EQ(QORBRepModeServices::GetQORIBRepModeCont(document.Get(), container), E_FAIL);
    EXPECT_FALSE(container);
    QORBaseUnknown_var object;
    EXPECT_EQ(QORBRepModeServices::GetQORIBRepModeCont(document.Get(), object), E_FAIL);
    EXPECT_FALSE(object);

    // The flag starts at the opposite of the expected value, here and before the next lookup, so
    // that an untouched variable fails the test.
    int missing = 0;
    EXPECT_EQ(QORBRepModeServices::GetQORIBRepModeCont(document.Get(), container, 1, missing), E_FAIL);
    EXPECT_FALSE(container);
    EXPECT_EQ(missing, 1);

    missing = 0;
    // With 0 the lookup succeeds and still reports the part container as missing, so a caller has
    // to read both the return code and the flag.
    EXPECT_EQ(QORBRepModeServices::GetQORIBRepModeCont(document.Get(), container, 0, missing), S_OK);
    ASSERT_TRUE(container);
    EXPECT_TRUE(IsModeContainerOf(document, container));
    EXPECT_EQ(missing, 1);
  }
}

TEST(BRepModeServices, ADocumentWithoutModeContainerOrLoadModeFails) {
  QORIBRepModeCont_var container;
  int missing = -1;
  // Even a lookup that does not require the part container fails on a null document. The flag is 0
  // then, so a failure does not imply that the part container was reported missing.
  EXPECT_EQ(QORBRepModeServices::GetQORIBRepModeCont(nullptr, container, 0, missing), E_FAIL);
  EXPECT_FALSE(container);
  EXPECT_EQ(missing, 0);

  // A features document has neither a load mode nor a B-rep mode container.
  const QORDocument_var features = NewDocument("QORfct");
  EXPECT_EQ(QORBRepModeServices::GetQORIBRepModeCont(features.Get(), container, 0, missing), E_FAIL);
  EXPECT_FALSE(container);
}

// The marking of the scopes whose bodies the light design mode keeps.
class LightDesignMarking : public ::testing::Test {
 protected:
  // The part is updated before the pad's body is read. The added visualization container stays
  // empty until a test calls Refresh, which the test of the empty container relies on.
  void SetUp() override {
    const auto made = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    padBody = made.Result();
    visuContainer = QORMake<QORContainer>("QORSeeBodyCont");
    ASSERT_EQ(part.Document()->AddContainer(visuContainer), S_OK);
    bodies = As<QORIVisuBodyContainer>(visuContainer);
    brep = QORMfBRepUtils::GetBRepContainer(QORBaseUnknown_var(part.PartFeature()));
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use PadScope()
    // without checking it first.
    ASSERT_TRUE(bodies && brep && padBody && Graph() && PadScope());
  }
  QORBrpGraph* Graph() { return As<QORIMfBrepContainer>(brep)->GetNamingGraph(); }
  // The scope is searched by the pad's body on each call, so the answer follows the graph: once
  // the scope is deleted, this no longer leads to it.
  QORBrpScope* PadScope() { return Graph()->FindScopeAssociatedTo(padBody.Get()); }

  Workbench::Part part;
  QORBody_var padBody;
  QORContainer_var visuContainer;
  QORIVisuBodyContainer_var bodies;
  QORIContainer_var brep;
};

TEST_F(LightDesignMarking, TheScopeOfEachShownBodyKeepsItsBody) {
  // Refresh brings the shown bodies into the container but marks no scope; the next check pins
  // that down, so that the mark seen later comes from the service.
  ASSERT_EQ(bodies->Refresh(1), S_OK);
  EXPECT_FALSE(PadScope()->KeepsSmartBody());
  // The bodies are counted first because marking an empty container also returns S_OK, and the
  // test would then say nothing about the marking.
  std::unique_ptr<QORVisuBodyIteratorBase> shown;
  ASSERT_EQ(bodies->GetIterator(shown, 0), S_OK);
  int count = 0;
  while (shown->Next()) ++count;
  ASSERT_GT(count, 0);
  EXPECT_EQ(QORBRepModeServices::MarkOutFeaturesForLightDesignMode(bodies, brep), S_OK);
  EXPECT_TRUE(PadScope()->KeepsSmartBody());
  // Whatever the marking does with transactions, none may still be in use when it returns.
  EXPECT_EQ(QORRZLTransaction::IsInUse(), 0);
}

TEST_F(LightDesignMarking, AnEmptyContainerMarksNothingAndMissingContainersFail) {
  // Without a Refresh there is no body to walk through. That is a success, whereas an empty handle
  // for either container is a failure.
  EXPECT_EQ(QORBRepModeServices::MarkOutFeaturesForLightDesignMode(bodies, brep), S_OK);
  EXPECT_FALSE(PadScope()->KeepsSmartBody());
  EXPECT_EQ(QORBRepModeServices::MarkOutFeaturesForLightDesignMode(QORIVisuBodyContainer_var(), brep), E_FAIL);
  EXPECT_EQ(QORBRepModeServices::MarkOutFeaturesForLightDesignMode(bodies, QORIContainer_var()), E_FAIL);
  EXPECT_FALSE(PadScope()->KeepsSmartBody());
}

TEST_F(LightDesignMarking, ABodyWithoutScopeGivesOne) {
  ASSERT_EQ(bodies->Refresh(1), S_OK);
  // The pad's scope goes: its body is still shown, but no live scope is associated with it any more.
  QORBrpScope* scope = PadScope();
  ASSERT_EQ(Graph()->DeleteScope(scope), S_OK);
  // A shown body without a scope gives 1, which is neither S_OK nor E_FAIL. Callers that compare
  // with S_OK alone will treat it as a failure.
  EXPECT_EQ(QORBRepModeServices::MarkOutFeaturesForLightDesignMode(bodies, brep), 1);
  EXPECT_FALSE(scope->KeepsSmartBody());
}

// The kernel's buffering of the bodies that scopes let go, and what its end does to the automatic save.
class BodyBuffering : public ::testing::Test {
 protected:
  // The tests work on a scope of their own, so giving it bodies and taking them away leaves the
  // pad's scope alone.
  void SetUp() override {
    part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    const QORIContainer_var brep = QORMfBRepUtils::GetBRepContainer(QORBaseUnknown_var(part.PartFeature()));
    graph = As<QORIMfBrepContainer>(brep)->GetNamingGraph();
    ASSERT_TRUE(graph);
    scope = graph->CreateScope(900001u);
    ASSERT_TRUE(scope);
  }
  // Buffering, warm start, automatic save, development stage and shown warnings are all global
  // state that outlives the fixture. One stop ends only one level of buffering, hence the loop,
  // which also covers a test that left early between a start and its stop.
  void TearDown() override {
    while (QORBrpScope::IsRZLBuffering()) QORBrpScope::StopRZLBuffer();
    QOROmbWarmStartServices::SetAvailable(false);
    QOROmbAutoSaveManager::ActivateAutoSave();
    QORSetDevelopmentStage(0);
    QORClearShownWarnings();
  }
  /// Gives the scope a body that nothing else holds, and answers a weak reference to it.
  QORWeakRef<QORBody> GiveScopeAFreshBody() {
    // The local handle ends with the function, which leaves the scope as the only holder. The weak
    // reference therefore turns empty as soon as the scope lets the body go, unless the buffer
    // holds it.
    QORBody_var body = factory->CreateBody();
    QORWeakRef<QORBody> weak(body);
    // If the scope already has a body, this replaces it, and the former body counts as let go.
    scope->SetAssociatedObject(body);
    return weak;
  }
  // The warm start is made available before it is switched on. A failed ASSERT leaves only this
  // helper, not the test that calls it.
  void SwitchWarmStartOn() {
    QOROmbWarmStartServices::SetAvailable(true);
    ASSERT_EQ(QOROmbWarmStartServices::SetActive(true), S_OK);
  }

  Workbench::Part part;
  QORGeoFactory_var factory = QORCreateGeoFactory();
  QORBrpGraph* graph = nullptr;
  QORBrpScope* scope = nullptr;
};

TEST_F(BodyBuffering, BodiesLetGoWhileBufferingLiveUntilTheOutermostStop) {
  // Outside the buffer a body that the scope lets go is gone at once.
  QORWeakRef<QORBody> unbuffered = GiveScopeAFreshBody();
  scope->RemoveAssociatedObject();
  EXPECT_FALSE(unbuffered.Get());

  // Two starts need two stops: the first stop below takes the depth from 2 to 1 and must release
  // nothing.
  QORBRepModeServices::StartRZLBuffer();
  QORBRepModeServices::StartRZLBuffer();
  QORWeakRef<QORBody> replaced = GiveScopeAFreshBody();
  // This second body pushes out the first one, which from here on lives only through the buffer.
  QORWeakRef<QORBody> removed = GiveScopeAFreshBody();
  EXPECT_TRUE(replaced.Get());
  scope->SetAssociatedObject(scope->GetAssociatedObject(1));  // the same body again is not let go
  scope->RemoveAssociatedObject();
  // One body was let go by replacement and one by removal. Setting the same body again adds
  // nothing, so the count is 2 and not 3.
  EXPECT_EQ(QORBrpScope::GetNbRZLBufferedBodies(), 2);
  EXPECT_TRUE(replaced.Get() && removed.Get());

  QORBRepModeServices::StopRZLBuffer();
  EXPECT_TRUE(QORBrpScope::IsRZLBuffering());
  EXPECT_TRUE(replaced.Get() && removed.Get());
  // The depth reaches 0 here, and only now do both bodies go.
  QORBRepModeServices::StopRZLBuffer();
  EXPECT_FALSE(QORBrpScope::IsRZLBuffering());
  EXPECT_EQ(QORBrpScope::GetNbRZLBufferedBodies(), 0);
  EXPECT_FALSE(replaced.Get());
  EXPECT_FALSE(removed.Get());

  // A stop without a start releases nothing and leaves no buffer running.
  QORBRepModeServices::StopRZLBuffer();
  EXPECT_FALSE(QORBrpScope::IsRZLBuffering());
}

TEST_F(BodyBuffering, TheBodiesOfAGraphThatGoesAreHeldToo) {
  // The weak reference is declared outside the block so that it can still be asked after the graph
  // is gone.
  QORWeakRef<QORBody> held;
  QORBRepModeServices::StartRZLBuffer();
  {
    // When the block ends, the local body handle and the graph with its scope both go. Nothing but
    // the buffer can then keep the body alive.
    auto own = QORMake<QORBrpGraph>();
    QORBrpScope* ownScope = own->CreateScope(7u);
    QORBody_var body = factory->CreateBody();
    held = QORWeakRef<QORBody>(body);
    ownScope->SetAssociatedObject(body);
  }
  EXPECT_TRUE(held.Get());
  QORBRepModeServices::StopRZLBuffer();
  EXPECT_FALSE(held.Get());
}

TEST_F(BodyBuffering, UnderAnActiveWarmStartTheStopSwitchesTheAutomaticSaveOff) {
  // The stage is set because the warning depends on it; the switching off does not, as the last
  // case of the next test shows.
  QORSetDevelopmentStage(1);
  SwitchWarmStartOn();
  QORBRepModeServices::StartRZLBuffer();
  // A body is really buffered here, so the stop has to release it as well as deal with the
  // automatic save.
  QORWeakRef<QORBody> body = GiveScopeAFreshBody();
  scope->RemoveAssociatedObject();
  QORBRepModeServices::StopRZLBuffer();
  EXPECT_FALSE(body.Get());
  EXPECT_FALSE(QOROmbAutoSaveManager::IsAutoSaveActive());
  ASSERT_EQ(QORShownWarnings().size(), 1u);
  const QORShownWarning& shown = QORShownWarnings().front();
  EXPECT_EQ(shown.title.ConvertToChar(), "Warstart");
  EXPECT_EQ(shown.kind, "Warning");
  EXPECT_EQ(shown.message.ConvertToChar(), "Automatic save is switched off.");

  // Already off: the manager has nothing to say, so nothing is shown.
  QORBRepModeServices::StartRZLBuffer();
  QORBRepModeServices::StopRZLBuffer();
  EXPECT_EQ(QORShownWarnings().size(), 1u);
}

TEST_F(BodyBuffering, TheWarningIsShownInADevelopmentStageOnlyAndTheSaveIsLeftAloneWithoutWarmStart) {
  struct Case {
    const char* name;
    bool available, active;
    int stage;
    bool autoSaveAfter;
  };
  // The first two cases run in stage 1, so it is the missing warm start, not the stage, that keeps
  // the warning away. In the third the save is switched off silently, because the stage is 0.
  const Case cases[] = {
      {"warm start not installed", false, false, 1, true},
      {"warm start installed but off", true, false, 1, true},
      {"warm start on, production stage", true, true, 0, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // The save is switched on again in each pass, so that a case cannot inherit the state left by
    // the one before it.
    QOROmbAutoSaveManager::ActivateAutoSave();
    QOROmbWarmStartServices::SetAvailable(each.available);
    // The active value matters only when the warm start is available; in the first case it is
    // never passed on.
    if (each.available) {
      ASSERT_EQ(QOROmbWarmStartServices::SetActive(each.active), S_OK);
    }
    QORSetDevelopmentStage(each.stage);
    QORBRepModeServices::StartRZLBuffer();
    QORBRepModeServices::StopRZLBuffer();
    EXPECT_EQ(QOROmbAutoSaveManager::IsAutoSaveActive(), each.autoSaveAfter);
    EXPECT_TRUE(QORShownWarnings().empty());
    EXPECT_FALSE(QORBrpScope::IsRZLBuffering());
  }
}
