// Linear visualization trees on workbench parts: a hybrid body whose translation hides the surface it
// moves, the branches of its features, the table of features not to draw and the updates of a linear
// branch after a modification or a removal.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeLinear.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Builder/Sketch.h"

namespace {

// Turns each element into its #id and keeps the list's order, so a comparison of two results
// checks the sequence as well as the members, and a failed one prints numbers instead of handles.
std::vector<std::uint32_t> Ids(const QORListValQORBaseUnknown_var& list) {
  std::vector<std::uint32_t> ids;
  for (const auto& element : list) ids.push_back(QORZvlGNServices::GetDiezele(element));
  return ids;
}
std::vector<std::uint32_t> Ids(std::initializer_list<QORBaseUnknown_var> list) {
  return Ids(QORListValQORBaseUnknown_var(list));
}

class LinearTrees : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so the tests can use the features without
  // checking them again.
  void SetUp() override {
    sketch = part.NewSketch(Workbench::Rectangle(0, 0, 100, 50));
    pad = part.Pad(sketch, 20);
    const auto factory = As<QORIMechanicalRootFactoryPriv>(part.Document()->Container("QORPrtCont"));
    ASSERT_TRUE(factory);
    QORISpecObject_var body;
    // The third argument, true, makes the body ordered, the kind of root that the linear tree
    // builds.
    ASSERT_EQ(factory->CreateBodyAfterDestination(L"", part.MainBody(), true, body), S_OK);
    hybrid = Workbench::Feature(body);
    // What is built next goes into the body being worked in. Without this call the profile, the
    // surface, its translation and the point would join the sketch and the pad, outside the root
    // that the trees are built on.
    part.WorkIn(hybrid);
    profile = part.NewSketch(Workbench::Rectangle(0, 0, 10, 10));
    surface = part.ExtrudedSurface(profile, 5);
    moved = part.Translate(surface, {0, 0, 10});
    point = part.Point({1, 2, 3});
  }

  // Returns a tree that is configured but not built, so that a test can also watch the build fail
  // or read the options without one. The checks are EXPECT because gtest's fatal assertions need a
  // function returning void; a wrong result is reported and the tree still comes back.
  QORMfVisuTreeLinear_var MakeTree(const QORBaseUnknown_var& root, const QORBaseUnknown_var& current,
                                   QORZvrBuildRepMode option) {
    auto tree = QORMfVisuTreeLinear_var(new QORMfVisuTreeLinear);
    EXPECT_EQ(tree->SetRootFeature(root), S_OK);
    EXPECT_EQ(tree->SetCurrentFeature(current), S_OK);
    EXPECT_EQ(tree->SetMainBranch(root), S_OK);
    EXPECT_EQ(tree->SetBuildOption(option), S_OK);
    return tree;
  }

  // Gives a borrowed pointer, to be used while the tree lives and never deleted by the caller. It
  // is null when the main branch is not a linear one, so callers assert it first.
  QORMfVisuTreeBranchLinear* Main(const QORMfVisuTreeLinear_var& tree) {
    QORMfVisuTreeBranch* branch = nullptr;
    EXPECT_EQ(tree->GetMainBranch(branch), S_OK);
    return dynamic_cast<QORMfVisuTreeBranchLinear*>(branch);
  }

  // Declared first and so destroyed last, after the handles to the features made from it.
  Workbench::Part part;
  Workbench::Sketch sketch, profile;
  Workbench::Feature pad, hybrid, surface, moved, point;
};

}  // namespace

// The host keeps no geometry values on features, so no feature here has geometry to draw: a feature that
// modifies its main input is drawn through that input, back to the feature that created the result.
TEST_F(LinearTrees, AFeatureThatCannotDrawIsDrawnThroughItsMainInput) {
  // The point is the last feature of the body, so with it as the current feature nothing in the
  // body comes after the current one.
  auto tree = MakeTree(hybrid.Spec(), point.Spec(), 0);
  ASSERT_EQ(tree->BuildVisuTree(), S_OK);
  auto* main = Main(tree);
  ASSERT_TRUE(main);
  QORBaseUnknown_var drawn;
  EXPECT_EQ(main->GetFeatureToBeDrawn(moved.Spec(), drawn), S_OK);
  EXPECT_EQ(Ids({drawn}), Ids({surface.Spec()}));
  EXPECT_EQ(main->GetFeatureToBeDrawn(surface.Spec(), drawn), S_OK) << "a creation is drawn through itself";
  EXPECT_EQ(Ids({drawn}), Ids({surface.Spec()}));
  EXPECT_EQ(main->GetFeatureToBeDrawn(profile.Spec(), drawn), S_OK) << "a sketch is its own drawing";
  EXPECT_EQ(Ids({drawn}), Ids({profile.Spec()}));

  // After the build the drawing feature is not in the table, and the feature drawn through it is.
  QORZvrOptimizedList* table = nullptr;
  ASSERT_EQ(tree->GetTableOfFeatureToRemoveFromVisualization(table), S_OK);
  EXPECT_GE(table->Locate(moved.Spec()), 0);
  EXPECT_LT(table->Locate(surface.Spec()), 0);
  // Visible and visualized are two different answers: the translation sits in the table of
  // features not to draw and still counts as a visible child of its branch.
  EXPECT_EQ(tree->IsChildVisible(moved.Spec()), S_OK);
  QORListValQORBaseUnknown_var visualized;
  EXPECT_EQ(tree->GetVisualizedChildren(hybrid.Spec(), visualized), S_OK);
  // The two Locate calls count differently. This list is 1-based, so anything below 1 means
  // absent, while the table above is 0-based and answers -1 for an absent feature. Mixing them up
  // would take the table's first entry for a missing one.
  EXPECT_LT(visualized.Locate(moved.Spec()), 1) << "what is in the table is not visualized";
  EXPECT_GE(visualized.Locate(surface.Spec()), 1);
  EXPECT_EQ(tree->RemoveFromTableOfFeatureToRemoveFromVisualization(QORZvlGNServices::GetDiezele(moved.Spec())), S_OK);
  // Emptied so that the next check rests on the second reading alone. There is no rebuild in
  // between: taking the #id out of the table is enough to have the translation visualized.
  visualized.RemoveAll();
  tree->GetVisualizedChildren(hybrid.Spec(), visualized);
  EXPECT_GE(visualized.Locate(moved.Spec()), 1);
}

TEST_F(LinearTrees, ModificationAndRemovalTellWhatToShowAndHide) {
  auto tree = MakeTree(hybrid.Spec(), point.Spec(), 0);
  ASSERT_EQ(tree->BuildVisuTree(), S_OK);
  QORMfVisuTreeBranch* shows = nullptr;
  ASSERT_EQ(tree->GetBranchOfFeature(moved.Spec(), shows), S_OK);
  auto* branch = dynamic_cast<QORMfVisuTreeBranchLinear*>(shows);
  ASSERT_TRUE(branch);
  QORListValQORBaseUnknown_var toAdd, toRemove;
  EXPECT_EQ(branch->ModifyGeomInLinearBody(moved.Spec(), toAdd, toRemove), S_OK);
  EXPECT_EQ(Ids(toAdd), Ids({surface.Spec()})) << "the feature that draws the modified one is shown";
  EXPECT_TRUE(toRemove.IsEmpty());
  // The lists are passed on uncleared, and toAdd still holds the surface from the call before.
  // Finding it empty afterwards shows that earlier entries do not survive the call.
  EXPECT_EQ(branch->RemoveInLinearBody(moved.Spec(), toAdd, toRemove), S_OK);
  EXPECT_EQ(Ids(toRemove), Ids({moved.Spec()}));
  EXPECT_TRUE(toAdd.IsEmpty());
  QORListValQORBaseUnknown_var none, some{point.Spec()};
  // Two empty lists mean there is nothing to change, told by S_FALSE; one feature in either
  // argument would be work to do, and the next line shows it for the first, with S_OK.
  EXPECT_EQ(branch->ModifyOneChildInLinearBody(none, none), S_FALSE);
  EXPECT_EQ(branch->ModifyOneChildInLinearBody(some, none), S_OK);
  // The recorder is created just before the call that must fail. The number and the method name
  // together tell which exit was taken, which E_FAIL alone does not.
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(branch->ModifyGeomInLinearBody(QORBaseUnknown_var(), toAdd, toRemove), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORMfVisuTreeBranchLinear::ModifyGeomInLinearBody"));
}

TEST_F(LinearTrees, OnlyOrderedBodiesBuildAndTheOptionsAreReported) {
  // SetUp leaves the part working in the hybrid body, so the part goes back to the main body
  // before the set is made.
  part.WorkIn(part.MainBody());
  const auto set = part.NewGeometricalSet();
  auto tree = MakeTree(set.Spec(), set.Spec(), 0);
  QORBreadcrumbRecorder recorder;
  // The setters in MakeTree accept the unordered set; the refusal comes with the build. The empty
  // list read below shows that the refused build left no visible child behind.
  EXPECT_EQ(tree->BuildVisuTree(), E_FAIL);
  EXPECT_TRUE(recorder.Has(200, "QORMfVisuTreeLinear::BuildVisuTree"));
  QORListValQORBaseUnknown_var all;
  tree->GetVisibleChildrenInAllBranch(all);
  EXPECT_TRUE(all.IsEmpty());

  struct Case {
    QORZvrBuildRepMode option;
    std::vector<unsigned char> expected;
  };
  // Outputs counted from 0: 0x02 sets output 0; 0x08 with 0x10 sets 2 and 3 and leaves 0 clear;
  // 0x20 with 0x40 sets 4, 5 and 6, and output 0 as well although 0x02 is absent.
  for (const Case& test : {Case{0x02, {1, 0, 0, 0, 0, 0, 0}}, Case{0x08 | 0x10, {0, 0, 1, 1, 0, 0, 0}},
                           Case{0x20 | 0x40, {1, 0, 0, 0, 1, 1, 1}}}) {
    auto options = MakeTree(hybrid.Spec(), point.Spec(), test.option);
    // The 9 is neither of the expected values 0 and 1, so an output that ComputeOptions left
    // unwritten would make the comparison fail.
    std::vector<unsigned char> o(7, 9);
    EXPECT_EQ(options->ComputeOptions(o[0], o[1], o[2], o[3], o[4], o[5], o[6]), S_OK);
    EXPECT_EQ(o, test.expected) << test.option;
  }
}

// The list's lookup by object and by #id gives every feature's current place, through insertions, refused
// duplicates, removals from the middle and the ends, re-insertions, copies and emptying.
TEST_F(LinearTrees, AnOptimizedListLocatesEachFeatureWhereItNowStands) {
  const std::vector<QORBaseUnknown_var> features{sketch.Spec(),  pad.Spec(),   hybrid.Spec(), profile.Spec(),
                                                 surface.Spec(), moved.Spec(), point.Spec()};
  QORZvrOptimizedList list;
  std::vector<std::uint32_t> expected;  // the order the list must keep
  // Compares a list with the model held in expected, which is captured by reference and so is read
  // as it stands at each call. All seven features are looked up, not just those in the model, so a
  // removed feature must answer -1 both by object and by #id. The way back from position to
  // feature is tried for present features alone, since -1 is no index.
  auto check = [&](const QORZvrOptimizedList& checked, const char* step) {
    ASSERT_EQ(checked.Size(), static_cast<int>(expected.size())) << step;
    for (const auto& feature : features) {
      const std::uint32_t id = QORZvlGNServices::GetDiezele(feature);
      const auto at = std::find(expected.begin(), expected.end(), id);
      const int position = at == expected.end() ? -1 : static_cast<int>(at - expected.begin());
      EXPECT_EQ(checked.Locate(feature), position) << step << ", #" << id;
      EXPECT_EQ(checked.Locate(id), position) << step << ", #" << id;
      if (position >= 0) {
        EXPECT_EQ(checked.Diezele(position), id) << step;
        EXPECT_EQ(QORZvlGNServices::GetDiezele(checked.Object(position)), id) << step;
      }
    }
  };
  for (const auto& feature : features) {
    ASSERT_EQ(list.Insert(feature), 1);
    expected.push_back(QORZvlGNServices::GetDiezele(feature));
  }
  check(list, "inserted");
  EXPECT_EQ(list.Insert(features[3]), 0) << "a feature is there once";
  EXPECT_EQ(list.Insert(QORBaseUnknown_var(new QORBaseUnknown)), 0) << "an object without #id is refused";
  EXPECT_EQ(list.Locate(QORBaseUnknown_var()), -1);
  check(list, "duplicate refused");

  const auto removeExpected = [&](std::uint32_t id) { std::erase(expected, id); };
  // Removing the hybrid body from place 2 moves the profile from 3 to 2 and each later feature
  // down by one. An index not renumbered would still answer 3 for the profile.
  ASSERT_EQ(list.Remove(features[2]), 1);
  removeExpected(QORZvlGNServices::GetDiezele(features[2]));
  check(list, "middle removed");
  EXPECT_EQ(list.Remove(features[2]), 0) << "already removed";
  // This end goes by #id and the other by object, so both forms of Remove are used. Taking the
  // first shifts all the others, taking the last shifts none; pad, profile, surface and
  // translation remain.
  ASSERT_EQ(list.Remove(QORZvlGNServices::GetDiezele(features[0])), 1);
  removeExpected(QORZvlGNServices::GetDiezele(features[0]));
  ASSERT_EQ(list.Remove(features[6]), 1);
  removeExpected(QORZvlGNServices::GetDiezele(features[6]));
  check(list, "ends removed");

  // A feature inserted again goes to the end and does not get its old place back: the order is now
  // pad, profile, surface, translation, hybrid body, sketch.
  ASSERT_EQ(list.Insert(features[2]), 1);
  expected.push_back(QORZvlGNServices::GetDiezele(features[2]));
  ASSERT_EQ(list.Insert(features[0]), 1);
  expected.push_back(QORZvlGNServices::GetDiezele(features[0]));
  check(list, "inserted again at the end");
  const QORZvrOptimizedList copy = list;
  ASSERT_EQ(list.Remove(features[1]), 1);
  removeExpected(QORZvlGNServices::GetDiezele(features[1]));
  check(list, "removed after a copy");
  // The pad stood at place 0 when the copy was made, so putting it back at the front of the model
  // gives the order the copy must still have.
  expected.insert(expected.begin(), QORZvlGNServices::GetDiezele(features[1]));
  check(copy, "the copy keeps its own places");

  list.RemoveAll();
  expected.clear();
  check(list, "emptied");
  // The translation must now be found at 0. An index entry left from before the emptying would
  // give another place or refuse the insertion as a duplicate.
  ASSERT_EQ(list.Insert(features[5]), 1);
  expected.push_back(QORZvlGNServices::GetDiezele(features[5]));
  check(list, "inserted after emptying");
}
