// The automatic sort of a workbench geometrical set: its nodes, shared through the registry and freed after
// the sort, and the orders that dependencies and #ids give.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "Host/Features/QORINewDescendants.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORIGraphicProperties.h"
#include "Host/Visualization/QORViewer.h"
#include "Kivaform/MF0ROOT/QORMfAutoSortFeature.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestPartDocument.h"

using Workbench::Part;

namespace {

// The set holds three features in the order they were made: point, surface, moved. Moved is a
// translation of surface and so depends on it, surface is extruded from a sketch made before the
// set, and point has no tie to the others. Nodes find each other through two static lists of
// QORMfAutoSortFeature, which outlive a test unless they are emptied; that is why the tests check
// that both are null again.
class AutoSort : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_THROW(sketch = part.NewSketch(Workbench::Rectangle(0, 0, 10, 10)).Spec());
    ASSERT_NO_THROW(set = part.NewGeometricalSet().Spec());
    ASSERT_NO_THROW(point = part.Point({50, 50, 50}).Spec());
    ASSERT_NO_THROW(surface = part.ExtrudedSurface(Workbench::Sketch(sketch), 5).Spec());
    ASSERT_NO_THROW(moved = part.Translate(Workbench::Feature(surface), QORMathVector(0, 0, 20)).Spec());
    // The expected lists name exactly these three as the set's children, so a feature that landed
    // elsewhere has to stop the test here.
    ASSERT_TRUE(point->GetFather() == set && surface->GetFather() == set && moved->GetFather() == set);
  }
  QORListValQORISpecObject_var Features() {
    QORListValQORISpecObject_var features;
    As<QORINewDescendants>(set)->ListChildren(QORISpecObject::InterfaceName(), features, "_FtrList");
    return features;
  }
  // Positions count from 1. From point, surface, moved the first call gives moved, point, surface
  // and the second moved, surface, point. Calling it on a set that is already reversed changes
  // nothing, so a test may call it before each sort.
  void Reverse() {
    const auto descendants = As<QORINewDescendants>(set);
    descendants->SetPosition(moved, 1);
    descendants->SetPosition(surface, 2);
    ASSERT_EQ(Features(), (QORListValQORISpecObject_var{moved, surface, point}));
  }

  Part part;
  QORISpecObject_var sketch, set, point, surface, moved;
};

TEST_F(AutoSort, NodesAreSharedThroughTheRegistryAndFreedAfterTheSort) {
  // The registry is null, not an empty list, while no node exists; the first node creates it.
  ASSERT_EQ(QORMfAutoSortFeature::_ListAutoSortFeature, nullptr);
  auto node = std::make_unique<QORMfAutoSortFeature>(moved);
  ASSERT_NE(QORMfAutoSortFeature::_ListAutoSortFeature, nullptr);
  EXPECT_EQ(node->GetDiezele() > 0, true);
  // Building the node already built those of its parents, so they can be read at once. The list
  // counts from 1.
  const auto parents = node->GiveMyParents();
  ASSERT_FALSE(parents.IsEmpty());
  EXPECT_TRUE(parents[1]->GiveMyFeature() == surface);
  EXPECT_EQ(node->RetrieveAutoSortFeatureFor(surface), parents[1]) << "a parent's node is registered";
  // Ownership is split: the caller owns the nodes it makes, while nodes made on the way for
  // parents go on _ListToDelete and are freed by CleanListToDelete.
  ASSERT_NE(QORMfAutoSortFeature::_ListToDelete, nullptr) << "the parents' nodes are the sort's own";

  const int registered = QORMfAutoSortFeature::_ListAutoSortFeature->Size();
  // A second node for a registered feature takes over the id and parents of the first and is not
  // registered. Destroying it must therefore leave the first one's entry alone.
  auto copy = std::make_unique<QORMfAutoSortFeature>(moved);
  EXPECT_EQ(QORMfAutoSortFeature::_ListAutoSortFeature->Size(), registered) << "a second node is a copy";
  EXPECT_EQ(copy->GetDiezele(), node->GetDiezele());
  EXPECT_EQ(copy->GiveMyParents(), parents);
  copy.reset();
  EXPECT_EQ(QORMfAutoSortFeature::_ListAutoSortFeature->Size(), registered);

  node.reset();
  EXPECT_EQ(QORMfAutoSortFeature::_ListAutoSortFeature->Size(), QORMfAutoSortFeature::_ListToDelete->Size())
      << "what stays registered is what the sort made";
  // Cleaning frees the parents' nodes and sets both lists back to null. The second call below
  // shows that it may be repeated when nothing is left.
  QORMfAutoSortFeature::CleanListToDelete();
  EXPECT_EQ(QORMfAutoSortFeature::_ListAutoSortFeature, nullptr);
  EXPECT_EQ(QORMfAutoSortFeature::_ListToDelete, nullptr);
  QORMfAutoSortFeature::CleanListToDelete();
}

TEST_F(AutoSort, TheVariantPutsEachFeatureAfterWhatItDependsOnWhateverTheOrderHandedOver) {
  QORListValQORISpecObject_var features{moved, surface}, none, sorted, datums;
  QORRawCollint keys, datumKeys;
  {
    // The run owns the nodes added to it and cleans both static lists when it ends. The checks on
    // the registry therefore stand after this block.
    QORMfAutoSortRun run;
    for (const auto& feature : features) run.Add(std::make_unique<QORMfAutoSortFeature>(feature));
    // Moved is handed over first, yet surface must land before it, so the order of the calls does
    // not decide the result. Each key in keys belongs to the feature at the same place in sorted.
    for (QORMfAutoSortFeature* node : run.List())
      ASSERT_EQ(node->NewSortParents(features, none, run.List(), 2, sorted, keys, datums, datumKeys), S_OK);
  }
  EXPECT_EQ(sorted, (QORListValQORISpecObject_var{surface, moved}));
  EXPECT_EQ(keys.Size(), sorted.Size());
  EXPECT_EQ(QORMfAutoSortFeature::_ListAutoSortFeature, nullptr);
}

// Sorting starts from a list that is already filled, but wrongly: moved, point, surface. Sorting
// the node of moved finds its parent surface behind it, so moved goes after surface, and point,
// which lay between them, follows moved: surface, moved, point. SortAllParents with mode 0 and
// NewSortParents with mode 2 must agree.
TEST_F(AutoSort, AFeatureSortedBeforeItsParentMovesAfterItAndWhatLayBetweenFollows) {
  for (const int mode : {0, 2}) {
    QORListValQORISpecObject_var features{moved, surface, point}, none, datums;
    QORListValQORISpecObject_var sorted{moved, point, surface};
    QORRawCollint keys, datumKeys;
    // The status lives outside the run so that it can be checked after the clean-up, and it starts
    // as a failure so that only a call that really succeeded passes.
    long status = E_FAIL;
    {
      QORMfAutoSortRun run;
      for (const auto& feature : features) run.Add(std::make_unique<QORMfAutoSortFeature>(feature));
      QORListPtrQORMfAutoSortFeature& nodes = run.List();
      // Nodes were added in the order of features, so a feature's place there is also its node's
      // index. The keys must follow sorted instead: those of moved, point and surface, in that
      // order.
      for (const auto& feature : sorted) keys.Append(nodes[features.Locate(feature)]->GetDiezele());
      status = mode == 0 ? nodes[1]->SortAllParents(features, none, nodes, mode, sorted, keys, datums, datumKeys)
                         : nodes[1]->NewSortParents(features, none, nodes, mode, sorted, keys, datums, datumKeys);
    }
    EXPECT_EQ(QORMfAutoSortFeature::_ListAutoSortFeature, nullptr) << mode;
    EXPECT_EQ(QORMfAutoSortFeature::_ListToDelete, nullptr) << mode;
    EXPECT_EQ(status, S_OK) << mode;
    EXPECT_EQ(sorted, (QORListValQORISpecObject_var{surface, moved, point})) << mode;
    EXPECT_EQ(keys.Size(), sorted.Size()) << mode;
  }
}

// A node can be built on a null feature; the refusal comes from the calls, each of which returns
// E_FAIL.
TEST_F(AutoSort, ANodeWithoutFeatureRefusesToSort) {
  QORMfAutoSortFeature empty{QORISpecObject_var()};
  QORListValQORISpecObject_var features, none, sorted, datums;
  QORRawCollint keys, datumKeys;
  QORListPtrQORMfAutoSortFeature nodes;
  EXPECT_EQ(empty.UpdateInfo(), E_FAIL);
  EXPECT_EQ(empty.SortAllParents(features, none, nodes, 0, sorted, keys, datums, datumKeys), E_FAIL);
  EXPECT_EQ(empty.NewSortParents(features, none, nodes, 0, sorted, keys, datums, datumKeys), E_FAIL);
}

TEST_F(AutoSort, TheSetSortsItsFeaturesOrOnlyComputesTheOrder) {
  Reverse();
  const auto tool = As<QORIWFSTool>(set);
  // A result of 0 or more counts as success here, so the order of the children is what tells the
  // modes apart.
  EXPECT_GE(tool->Sort(3), 0);
  EXPECT_EQ(Features(), (QORListValQORISpecObject_var{moved, surface, point})) << "mode 3 moves nothing";
  for (const int mode : {0, 2}) {
    // Each mode starts from the reversed order again, since the one before it left the set sorted.
    // Point comes first by its lower id, and moved must stay behind surface.
    Reverse();
    EXPECT_GE(tool->Sort(mode), 0) << mode;
    EXPECT_EQ(Features(), (QORListValQORISpecObject_var{point, surface, moved})) << mode << ": by #id and dependencies";
  }
  EXPECT_EQ(QORMfAutoSortFeature::_ListAutoSortFeature, nullptr);
  EXPECT_EQ(QORMfAutoSortFeature::_ListToDelete, nullptr);
}

// Moved is hidden and modifies surface, which makes surface the feature to show. One viewer counts
// through the whole test, so modes 0 and 3 run first and must leave the count at 0; the single
// change seen afterwards can then come only from mode 2.
TEST_F(AutoSort, TheSortThatMovesInTheListShowsWhatAHiddenModificationModifies) {
  ASSERT_EQ(As<QORIGraphicProperties>(moved)->SetShowAttr(QORNoShowAttr), S_OK);
  auto viewer = QORMake<QORViewer>();
  ASSERT_EQ(viewer->Watch(surface.Get()), S_OK);
  const auto tool = As<QORIWFSTool>(set);
  for (const int mode : {0, 3}) {
    Reverse();
    EXPECT_GE(tool->Sort(mode), 0) << mode;
  }
  EXPECT_EQ(viewer->Count("QORModifyShowAttribut", surface.Get()), 0) << "only the sort that moves in the list shows";
  Reverse();
  EXPECT_GE(tool->Sort(2), 0);
  EXPECT_EQ(viewer->Count("QORModifyShowAttribut", surface.Get()), 1);
  ASSERT_NE(viewer->Find(surface.Get()), nullptr);
  EXPECT_EQ(viewer->Find(surface.Get())->show, QORShowAttr);
  EXPECT_EQ(viewer->Count("QORModifyShowAttribut", point.Get()), 0) << "a feature nothing hides stays as it is";
}

TEST_F(AutoSort, AnEmptySetSortsNothing) {
  const auto empty = part.NewGeometricalSet().Spec();
  EXPECT_EQ(As<QORIWFSTool>(empty)->Sort(0), 1);
}

}  // namespace

namespace {

// Without parents only the ids decide. The features are handed over as third, first, second; each
// is put in its place by id, which gives first, second, third with rising keys.
TEST(AutoSortWithoutParents, FeaturesWithoutParentsLandInTheOrderOfTheirIds) {
  Part part;
  const auto set = part.NewGeometricalSet().Spec();
  const auto first = part.Point({0, 0, 0}).Spec();
  const auto second = part.Point({10, 0, 0}).Spec();
  const auto third = part.Point({20, 0, 0}).Spec();
  QORMfAutoSortFeature node(first);
  // Both checks are conditions of the test: a datum or a parent would bring in another rule than
  // the order of ids. The empty list of datums is checked again after the sort.
  ASSERT_EQ(node.IsDatum(), 0);
  ASSERT_TRUE(node.GiveMyParents().IsEmpty());

  QORListValQORISpecObject_var features{third, first, second}, none, sorted, datums;
  QORRawCollint keys, datumKeys;
  {
    QORMfAutoSortRun run;
    for (const auto& feature : features) run.Add(std::make_unique<QORMfAutoSortFeature>(feature));
    for (QORMfAutoSortFeature* each : run.List())
      ASSERT_EQ(each->SortAllParents(features, none, run.List(), 0, sorted, keys, datums, datumKeys), S_OK);
  }
  EXPECT_TRUE(datums.IsEmpty());
  EXPECT_EQ(sorted, (QORListValQORISpecObject_var{first, second, third}));
  ASSERT_EQ(keys.Size(), 3);
  EXPECT_LT(keys[1], keys[2]);
  EXPECT_LT(keys[2], keys[3]);

  const auto descendants = As<QORINewDescendants>(set);
  // The set gets the same order as the list above, third, first, second, so its own sort is tried
  // on the same case.
  descendants->SetPosition(third, 1);
  ASSERT_GE(As<QORIWFSTool>(set)->Sort(0), 0);
  QORListValQORISpecObject_var listed;
  descendants->ListChildren(QORISpecObject::InterfaceName(), listed, "_FtrList");
  EXPECT_EQ(listed, (QORListValQORISpecObject_var{first, second, third}));
}

}  // namespace

namespace {

/// What the stand-in features' analysis answers: each feature's direct parents, and the feature whose
/// direct children cannot be told, whose query fails with an error of the host's.
struct StandInDependencies {
  std::map<const QORISpecObject*, QORISpecObject_var> parentOf;
  const QORISpecObject* failing = nullptr;
};
// The analysis objects are made through the registration below and take no arguments, so they read
// their answers from this shared object. A test fills it before it builds a node.
StandInDependencies dependencies;

class StandInAnalysis : public QORIStructureAnalyse {
  QOR_CLASS(StandInAnalysis);

 public:
  void AnalyseParents(const char*, QORListValQORBaseUnknown_var&) override {}
  // A feature without an entry adds nothing to the list and so counts as having no parents.
  void AnalyseDirectParents(const char*, QORListValQORBaseUnknown_var& parents) override {
    const auto found = dependencies.parentOf.find(Feature());
    if (found != dependencies.parentOf.end()) parents.Append(QORBaseUnknown_var(found->second));
  }
  void AnalyseChildren(const char*, QORListValQORBaseUnknown_var&) override {}
  void AnalyseDirectChildren(const char*, QORListValQORBaseUnknown_var&) override {
    if (Feature() == dependencies.failing)
      QORThrowError<QORInternalError>(__FILE__, __LINE__, 0x20001u, "StandInAnalysis", "");
  }

 private:
  // Leads from the analysis object back to the feature it answers for. The pointer serves for
  // comparison and as the key into parentOf.
  const QORISpecObject* Feature() { return As<QORISpecObject>(QORBaseUnknown_var(Identity())).Get(); }
};

}  // namespace

QOR_DECLARE_STARTUPS(AutoSortTests, {"AutoSortStandIn", "", "", "", {}});
// Ties the analysis to the start-up declared above, so a feature made from AutoSortStandIn answers
// QORIStructureAnalyse with this class and not with an analysis of real geometry.
QOR_REGISTER(StandInAnalysis).Kind(2).Extends("AutoSortStandIn").Answers<QORIStructureAnalyse>();

namespace {

class AutoSortOfFailingAnalysis : public QORTestSupport::PartDocumentTest {
 protected:
  void TearDown() override {
    // The map holds handles on features of the document, so it is emptied before the base class
    // tears down. CleanListToDelete then frees the node that the failed construction left on the
    // list.
    dependencies = {};
    QORMfAutoSortFeature::CleanListToDelete();
    PartDocumentTest::TearDown();
  }
};

TEST_F(AutoSortOfFailingAnalysis, ANodeWhoseAnalysisFailsWithAHostErrorLeavesNothingPointingAtIt) {
  // Two features that depend on each other: the node of the first makes the node of the second, which
  // finds the first registered; then the first's analysis fails with an error that is not the modeler's.
  const auto first = Make("AutoSortStandIn", L"First");
  const auto second = Make("AutoSortStandIn", L"Second");
  ASSERT_TRUE(first && second);
  dependencies.parentOf[first.Get()] = second;
  dependencies.parentOf[second.Get()] = first;
  dependencies.failing = first.Get();
  ASSERT_EQ(QORMfAutoSortFeature::_ListAutoSortFeature, nullptr);

  // The constructor does not finish, so no destructor runs for this node. Its entry in the
  // registry and the link from the second feature's node must both be gone by the time the error
  // arrives here.
  EXPECT_THROW(std::make_unique<QORMfAutoSortFeature>(first), QORThrown);

  ASSERT_NE(QORMfAutoSortFeature::_ListAutoSortFeature, nullptr) << "the second feature's node stays registered";
  ASSERT_EQ(QORMfAutoSortFeature::_ListAutoSortFeature->Size(), 1);
  QORMfAutoSortFeature* survivor = (*QORMfAutoSortFeature::_ListAutoSortFeature)[1];
  // The registry no longer finds the first feature, and the survivor's list of parents, which had
  // held the first node because of the cycle, is empty again.
  EXPECT_EQ(survivor->RetrieveAutoSortFeatureFor(first), nullptr);
  ASSERT_TRUE(survivor->GiveMyFeature() == second);
  EXPECT_TRUE(survivor->GiveMyParents().IsEmpty());

  // A sort started again makes the first feature's node anew.
  dependencies.failing = nullptr;
  // The survivor is still registered, so the new node takes it as its parent instead of making
  // another. Being a local, the new node is gone before TearDown frees the survivor.
  QORMfAutoSortFeature again(first);
  EXPECT_EQ(survivor->RetrieveAutoSortFeatureFor(first), &again);
  ASSERT_EQ(again.GiveMyParents().Size(), 1);
  EXPECT_EQ(again.GiveMyParents()[1], survivor);
}

}  // namespace
