// What a build keeps of its resolution for a caller that reads the feature's cells right after: handed over
// once, and only where resolving the selector in the scope again would find the same cells; never what a
// build found after recovering its element by geometry.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepFeatures/QORIMfPropagFactManager.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbReferenceServices.h"
#include "tests/Support/QORTestRaised.h"

namespace {

/// What resolving the feature's selector in its resolution scope gives now.
QORListValQORBaseUnknown_var ResolvedAgain(QORMfBRep& feature) {
  int storeFlag = 0;
  const QORSoftwareConfiguration_var configuration = feature.GetConfiguration(storeFlag);
  QORListValQORBaseUnknown_var cells;
  QORRawCollint flags;
  feature.GNResolveCells(feature.GetResolutionScope(QORBaseUnknown_var()), configuration.Get(), cells, flags, 0);
  return cells;
}

/// Builds the feature keeping what it resolves, runs `between`, and takes what was kept in its resolution
/// scope.
bool KeptAfter(QORMfBRep& feature, const std::function<void()>& between, QORListValQORBaseUnknown_var& cells) {
  feature.KeepBuiltCells(true);
  feature.Build();
  between();
  const bool taken = feature.TakeBuiltCells(feature.GetResolutionScope(QORBaseUnknown_var()), cells);
  feature.KeepBuiltCells(false);
  return taken;
}

/// A block of 100 x 50 x 20 with a pocket 5 deep over x 10..20, y 10..20 of its top face, and a reference
/// to the block's top front edge.
class BuiltCells : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(10, 10, 20, 20)), 5);
    part.Update();
    edge = part.Reference(pocket.EdgeAt({50, 0, 20}));
    brep = BRepOf(edge.Spec());
    ASSERT_NE(brep, nullptr);
  }

  static QORMfBRep* BRepOf(const QORISpecObject_var& feature) {
    return dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(feature).Get());
  }

  Workbench::Part part;
  Workbench::Feature pad, pocket;
  Workbench::Reference edge;
  QORMfBRep* brep = nullptr;
};

}  // namespace

TEST_F(BuiltCells, AreWhatTheSelectorFindsAgainAndAreHandedOverOnce) {
  QORListValQORBaseUnknown_var kept;
  QORListValQORBaseUnknown_var again;
  ASSERT_TRUE(KeptAfter(
      *brep, [&] { again = ResolvedAgain(*brep); }, kept));
  ASSERT_EQ(kept.Size(), 1);
  EXPECT_EQ(kept, again);
  EXPECT_EQ(kept, ResolvedAgain(*brep));
  QORListValQORBaseUnknown_var twice;
  EXPECT_FALSE(brep->TakeBuiltCells(brep->GetResolutionScope(QORBaseUnknown_var()), twice));
  EXPECT_EQ(twice.Size(), 0);
}

TEST_F(BuiltCells, AreNotHandedOverWhereResolvingAgainMayFindOthers) {
  const struct {
    std::string what;
    std::function<void()> between;
  } cases[] = {
      {"the history of the graph changed",
       [&] { brep->GetResolutionScope(QORBaseUnknown_var())->GetGraph()->NoteHistoryChange(); }},
      {"the cache let go of the selector", [&] { brep->ReleaseSelectorCache(); }},
      {"a build that was not asked to keep came after",
       [&] {
         brep->KeepBuiltCells(false);
         brep->Build();
       }},
  };
  for (const auto& c : cases) {
    QORListValQORBaseUnknown_var kept;
    EXPECT_FALSE(KeptAfter(*brep, c.between, kept)) << c.what;
    EXPECT_EQ(kept.Size(), 0) << c.what;
    EXPECT_EQ(ResolvedAgain(*brep).Size(), 1) << c.what;
  }
}

TEST_F(BuiltCells, ComeWithTheScopeTheBuildResolvedInOnlyWhileTheFeatureRestsOnItStill) {
  // Resting on the pocket's result, as a feature that reads the reference puts it.
  Workbench::WbReferenceServices::RestOn(edge.Spec(), pocket.Spec());
  QORBrpScope* pocketScope = QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0);
  ASSERT_NE(pocketScope, nullptr);
  const struct {
    std::string what;
    std::function<void()> between;
    bool same;
  } cases[] = {
      {"nothing", [] {}, true},
      {"moved onto the pad's result", [&] { Workbench::WbReferenceServices::RestOn(edge.Spec(), pad.Spec()); }, false},
      {"deactivated, moved onto the pad's result and let up to date without a build",
       [&] {
         edge.Spec()->Activate(0);
         Workbench::WbReferenceServices::RestOn(edge.Spec(), pad.Spec());
         edge.Spec()->Update(QORBaseUnknown_var());
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    edge.Spec()->Activate(1);
    Workbench::WbReferenceServices::RestOn(edge.Spec(), pocket.Spec());
    brep->KeepBuiltCells(true);
    edge.Spec()->MarkForRebuild();
    edge.Spec()->Update(QORBaseUnknown_var());
    ASSERT_EQ(brep->GetResolutionScope(QORBaseUnknown_var()), pocketScope);
    c.between();
    QORListValQORBaseUnknown_var kept;
    QORBrpScope* scope = nullptr;
    const bool taken = brep->TakeBuiltCells(kept, scope);
    QORBrpScope* resting = brep->GetResolutionScope(QORBaseUnknown_var());
    EXPECT_EQ(resting == pocketScope, c.same);
    if (c.same) {
      ASSERT_TRUE(taken);
      EXPECT_EQ(scope, resting);
      EXPECT_EQ(kept, ResolvedAgain(*brep));
    } else {
      EXPECT_FALSE(taken);
      EXPECT_EQ(scope, nullptr) << "the scope the reference rested on when it was built";
      EXPECT_EQ(kept.Size(), 0);
    }
    brep->KeepBuiltCells(false);
  }
}

TEST_F(BuiltCells, DoNotComeWithTheScopeOfAFeatureThatTheFailedUpdateOfItsSupportLeftOutOfDate) {
  // Built on the pocket's result, which a depth of -5 then fails: the reference's update fails with it and
  // leaves it out of date, resting on the pocket's result still, whose scope stays; it resolves in the pad's.
  Workbench::WbReferenceServices::RestOn(edge.Spec(), pocket.Spec());
  brep->KeepBuiltCells(true);
  edge.Spec()->MarkForRebuild();
  edge.Spec()->Update(QORBaseUnknown_var());
  QORBrpScope* pocketScope = QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0);
  ASSERT_EQ(brep->GetResolutionScope(QORBaseUnknown_var()), pocketScope);
  pocket.SetLength(-5);
  QORTestSupport::RaisedBy([&] { edge.Spec()->Update(QORBaseUnknown_var()); });
  ASSERT_FALSE(edge.Spec()->IsUpToDate(QORBaseUnknown_var()));
  ASSERT_FALSE(edge.Spec()->IsInactive());
  ASSERT_FALSE(pocketScope->IsDeleted());
  EXPECT_EQ(brep->GetResolutionScope(QORBaseUnknown_var()), QORMfGNServices::GetScope(pad.Spec(), nullptr, 0));
  QORListValQORBaseUnknown_var kept;
  QORBrpScope* scope = nullptr;
  EXPECT_FALSE(brep->TakeBuiltCells(kept, scope));
  EXPECT_EQ(scope, nullptr);
  EXPECT_EQ(kept.Size(), 0);
  brep->KeepBuiltCells(false);
}

TEST_F(BuiltCells, AreKeptForTheScopeTheBuildResolvedInAlone) {
  brep->KeepBuiltCells(true);
  brep->Build();
  QORListValQORBaseUnknown_var kept;
  QORBrpScope* padScope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
  ASSERT_NE(padScope, nullptr);
  ASSERT_NE(padScope, brep->GetResolutionScope(QORBaseUnknown_var()));
  EXPECT_FALSE(brep->TakeBuiltCells(padScope, kept));
  EXPECT_FALSE(brep->TakeBuiltCells(brep->GetResolutionScope(QORBaseUnknown_var()), kept))
      << "asked once, for another scope";
  brep->KeepBuiltCells(false);
}

TEST_F(BuiltCells, AreNotKeptForASuperBRepWhoseSelectorsAreItsSuperBRepFeaturesOwn) {
  const auto manager = As<QORIMfPropagFactManager>(edge.Spec()->GetFeatContainer());
  const QORISpecObject_var tangency = As<QORISpecObject>(manager->CreatePropagation(L"MfTangencyPropagation"));
  As<QORIMfBRep>(edge.Spec())->SetSuperBRep(tangency, MfSBWithMonoBody | MfSBWithoutSecoursInit);
  ASSERT_TRUE(brep->IsSuperBRepMode(MfSuperBRep));
  QORListValQORBaseUnknown_var kept;
  EXPECT_FALSE(KeptAfter(
      *brep, [] {}, kept));
  EXPECT_GE(ResolvedAgain(*brep).Size(), 1);
}

TEST_F(BuiltCells, AreNotKeptForAnIntersectionEdgeWhoseScopeRefusesItASelector) {
  const auto container = part.PartFeature()->GetFeatContainer();
  const auto startUp = FindStartUp("QORISpecObject", MfIntersectionEdge, MfIntersectionEdge, container);
  const QORISpecObject_var intersection = startUp->Instanciate(QORUnicodeString(L"Edge.1"), container, 0);
  const Workbench::Reference rim = part.Reference(pocket.EdgeAt({10, 15, 20}));
  const auto access = As<QORISpecAttrAccess>(intersection);
  access->SetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeResolution(access),
                     QORIMfIntersectionEdge::SngEdge * 10000 + QORIMfIntersectionEdge::GeneratedEdges);
  access->SetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeNumerobis(access), MfIE_Current);
  access->SetSpecObject(QORKeySetKivo::GetKeyFeatureIntersectionEdgeFirstOperand(access), pocket.Spec().Get(), 0);
  access->SetSpecObject(QORKeySetKivo::GetKeyFeatureIntersectionEdgeSecondOperand(access), pad.Spec().Get(), 0);
  access->SetSpecObject(QORKeySetKivo::GetKeyFeatureIntersectionEdgeAreteInit(access), rim.Spec().Get());
  QORMfBRep* semantic = BRepOf(intersection);
  ASSERT_NE(semantic, nullptr);
  Workbench::WbReferenceServices::RestOn(intersection, pocket.Spec());
  QORListValQORBaseUnknown_var kept;
  EXPECT_FALSE(KeptAfter(
      *semantic, [] {}, kept));
  EXPECT_EQ(kept.Size(), 0);
  // Its build found its edge all the same.
  EXPECT_EQ(semantic->HasUpdateError(), 0);
  QORListValQORBaseUnknown_var found;
  EXPECT_EQ(semantic->Resolve(semantic->GetResolutionScope(QORBaseUnknown_var()), found, 0), 1);
}

namespace {

bool Near(const QORMathPoint& a, const QORMathPoint& b) { return a.DistanceTo(b) < 1e-6; }

/// A reference to the front top edge of a 100 x 50 x 20 pad, resolved in the pad's result, after the pad's
/// sketch lost its lines to those of the same rectangle moved 1 along y: the edge's naming holds no longer,
/// and only a reroute by geometry finds the edge that now stands at y 1.
class RenamedRim : public ::testing::Test {
 protected:
  void SetUp() override {
    sketch = part.NewSketch(Workbench::Rectangle(100, 50));
    pad = part.Pad(sketch, 20);
    part.Update();
    rim = part.ReferenceOnItsFeature(pad.EdgeAt({50, 0, 20}));
    brep = dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(rim.Spec()).Get());
    ASSERT_NE(brep, nullptr);
    for (const std::string& name : sketch.Names()) sketch.Remove(name);
    sketch.Add(Workbench::Rectangle(0, 1, 100, 51));
    // The pad alone: the reference is left for the test to build.
    pad.Spec()->Update(QORBaseUnknown_var());
  }

  Workbench::Part part;
  Workbench::Sketch sketch;
  Workbench::Feature pad;
  Workbench::Reference rim;
  QORMfBRep* brep = nullptr;
};

}  // namespace

TEST_F(RenamedRim, ARecoveredResolutionGivesTheEdgeWhereItStandsButIsNotHandedOver) {
  brep->AuthorizeGeomReroute();
  QORBreadcrumbRecorder crumbs;
  QORListValQORBaseUnknown_var kept;
  EXPECT_FALSE(KeptAfter(
      *brep, [] {}, kept))
      << "the cells came from the resolution after the recovery re-pointed it";
  EXPECT_EQ(kept.Size(), 0);
  const int diezele = -static_cast<int>(QORMfBRepServices::GetDiezele(rim.Spec()));
  ASSERT_TRUE(crumbs.Has(diezele, "QORMfBRep::RecoverBRepDuringUpdateErrorGeomReroute - TalentInAction"));
  EXPECT_EQ(brep->HasUpdateError(), 0);
  const QORListValQORBaseUnknown_var cells = ResolvedAgain(*brep);
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_TRUE(Near(As<QORCell>(cells[1])->EstimateCenter(), {50, 1, 20}));

  // Re-pointed, the reference resolves without recovery from the next build on, which hands its cells over.
  QORListValQORBaseUnknown_var next;
  ASSERT_TRUE(KeptAfter(
      *brep, [] {}, next));
  EXPECT_EQ(next, cells);
}

TEST_F(RenamedRim, WithoutLeaveToRerouteTheBuildRecordsTheLossAndKeepsNothing) {
  QORListValQORBaseUnknown_var kept;
  bool taken = true;
  QORTestSupport::RaisedBy([&] {
    taken = KeptAfter(
        *brep, [] {}, kept);
  });
  EXPECT_FALSE(taken);
  EXPECT_EQ(brep->HasUpdateError(), 1);
  EXPECT_EQ(kept.Size(), 0);
}
