// The visualization tree base and its branches on workbench parts: the list and table of visible children,
// the branch that shows a feature, sub-branches of ordered and unordered sets, and the tests that decide
// whether a feature's geometry can be drawn, and what the leak tracker hears of a tree.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORLeakTracker.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTree.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeBranch.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Builder/Sketch.h"

namespace {

// Turns a list into its numbers in list order, so a comparison checks order and repeats as well as
// content, and a mismatch prints plain numbers instead of handles.
std::vector<std::uint32_t> Ids(const QORListValQORBaseUnknown_var& list) {
  std::vector<std::uint32_t> ids;
  for (const auto& element : list) ids.push_back(QORZvlGNServices::GetDiezele(element));
  return ids;
}
// Lets the expected side be written in braces at the call. It goes through the overload above, so
// both sides of a comparison get their numbers the same way.
std::vector<std::uint32_t> Ids(std::initializer_list<QORBaseUnknown_var> list) {
  return Ids(QORListValQORBaseUnknown_var(list));
}

/// A branch that shows its visible children and stands for its body by its last main solid.
class ShowingBranch : public QORMfVisuTreeBranch {
 public:
  using QORMfVisuTreeBranch::QORMfVisuTreeBranch;
  // The flag and the position are ignored, so the flag keeps whatever value the caller gave it.
  HRESULT AddChild(const QORBaseUnknown_var& child, unsigned char&, int) override {
    return AddToVisibleChildren(child);
  }
  HRESULT RemoveChild(const QORBaseUnknown_var& child) override { return RemoveFromVisibleChildren(child); }
  HRESULT GetVisualizedChildren(QORListValQORBaseUnknown_var& children) override {
    return GetVisibleChildren(children);
  }
  // Positions count from 0 here: with one main solid, Size() is 1 and element 0 is taken. At least
  // one main solid must be set before the drawn solid is asked for, or the index would be -1.
  HRESULT ComputeDrawnSolid() override {
    // Counted so that a test can tell a remembered answer from a fresh computation.
    ++computed;
    drawnSolid_ = QORBaseUnknown_WR(mainSolidChildren_.Object(mainSolidChildren_.Size() - 1));
    return S_OK;
  }
  int computed = 0;
};

/// The least kind of tree: a showing main branch, and a build that places every visible child of the root
/// in it.
class FlatTree : public QORMfVisuTree {
 public:
  // Puts a new branch in place of an earlier one. The branch gets a plain pointer back to this
  // tree, which is how its own methods reach the tree's view and tables.
  HRESULT SetMainBranch(const QORBaseUnknown_var& root) override {
    mainBranch_ = std::make_unique<ShowingBranch>(root);
    mainBranch_->SetVisuTreeIBelongTo(this);
    return S_OK;
  }
  // The second argument has no name because this tree makes no use of a sub-set: the children come
  // from the root alone.
  HRESULT GetAllVisualizedObjectUnderRootAndSubSet(const QORBaseUnknown_var& root, const QORBaseUnknown_var&,
                                                   QORMfVisuTreeBranch* branch) override {
    QORListValQORBaseUnknown_var children;
    // The branch is tested first, so a null one is refused before any child is computed.
    if (!branch || FAILED(ComputeVisibleChildren(root, children))) return E_FAIL;
    for (const auto& child : children) {
      unsigned char isSet = 0;
      // A child goes into the tree-wide list first and then into the branch, since the two are
      // asked separately. The first failure ends the build, and the children placed before it stay
      // in both.
      if (FAILED(AddInAllVisibleChildren(child, -1)) || FAILED(branch->AddChild(child, isSet, -1))) return E_FAIL;
    }
    return S_OK;
  }
  using QORMfVisuTree::ComputeVisibleChildren;
};
using FlatTree_var = QORHandle<FlatTree>;

// The part is rebuilt for each test, so a test may change its trees and views without touching the
// next one.
class VisuTrees : public ::testing::Test {
 protected:
  void SetUp() override {
    sketch = part.NewSketch(Workbench::Rectangle(0, 0, 100, 50));
    pad = part.Pad(sketch, 20);
    set = part.NewGeometricalSet();
    // Both points are made after the geometrical set and land in it, not in the main body. The
    // tests of the build and of a feature's branch depend on this order.
    point = part.Point({5, 5, 5});
    other = part.Point({6, 6, 6});
    const auto factory = As<QORIMechanicalRootFactoryPriv>(part.Document()->Container("QORPrtCont"));
    // A fatal failure here ends SetUp, and googletest then skips the test body, so no test runs
    // with a null factory.
    ASSERT_TRUE(factory);
    QORISpecObject_var body;
    ASSERT_EQ(factory->CreateBodyAfterDestination(L"", part.MainBody(), true, body), S_OK);
    hybrid = Workbench::Feature(body);
  }

  // One feature serves as root, as current feature and as root of the main branch. The checks are
  // EXPECT because googletest's ASSERT macros return without a value and cannot stand in a
  // function that returns a handle.
  FlatTree_var MakeTree(const QORISpecObject_var& root, QORZvrBuildRepMode option) {
    auto tree = FlatTree_var(new FlatTree);
    EXPECT_EQ(tree->SetRootFeature(root), S_OK);
    EXPECT_EQ(tree->SetCurrentFeature(root), S_OK);
    EXPECT_EQ(tree->SetMainBranch(root), S_OK);
    EXPECT_EQ(tree->SetBuildOption(option), S_OK);
    return tree;
  }

  // Declared before the sketch and the features, so it is destroyed after them.
  Workbench::Part part;
  Workbench::Sketch sketch;
  Workbench::Feature pad, set, point, other, hybrid;
};

}  // namespace

TEST_F(VisuTrees, VisibleChildrenKeepOneEntryEachAtItsPlace) {
  auto tree = MakeTree(part.MainBody(), 0);
  EXPECT_EQ(tree->AddInAllVisibleChildren(pad.Spec(), -1), S_OK);
  EXPECT_EQ(tree->AddInAllVisibleChildren(point.Spec(), 7), S_OK) << "a position past the end appends";
  // Positions count from 1. The list goes from pad, to pad and point, and now to sketch, pad,
  // point. Adding the pad again at 1 then leaves it second instead of moving it to the front.
  EXPECT_EQ(tree->AddInAllVisibleChildren(sketch.Spec(), 1), S_OK);
  EXPECT_EQ(tree->AddInAllVisibleChildren(pad.Spec(), 1), S_OK) << "a child already there stays where it is";
  QORListValQORBaseUnknown_var all;
  EXPECT_EQ(tree->GetVisibleChildrenInAllBranch(all), S_OK);
  EXPECT_EQ(Ids(all), Ids({sketch.Spec(), pad.Spec(), point.Spec()}));
  EXPECT_EQ(tree->IsChildVisible(pad.Spec()), S_OK);
  // An unknown child and a null one are told apart by their codes: this feature exists but was
  // never added.
  EXPECT_EQ(tree->IsChildVisible(other.Spec()), E_FAIL);
  EXPECT_EQ(tree->IsChildVisible(QORBaseUnknown_var()), E_INVALIDARG);

  EXPECT_EQ(tree->RemoveInAllVisibleChildren(pad.Spec()), S_OK);
  EXPECT_EQ(tree->IsChildVisible(pad.Spec()), E_FAIL);
  // Made before the failing calls, because it is asked below for the breadcrumbs they leave.
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(tree->RemoveInAllVisibleChildren(pad.Spec()), E_FAIL);
  EXPECT_TRUE(recorder.Has(200, "QORMfVisuTree::RemoveInAllVisibleChildren"));
  EXPECT_EQ(tree->AddInAllVisibleChildren(QORBaseUnknown_var(), -1), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORMfVisuTree::AddInAllVisibleChildren"));
  // Emptied by hand, so the comparison does not depend on whether the getter clears its list or
  // adds to it.
  all.RemoveAll();
  tree->GetVisibleChildrenInAllBranch(all);
  EXPECT_EQ(Ids(all), Ids({sketch.Spec(), point.Spec()}));
}

TEST_F(VisuTrees, SetUpKeepsItsValuesAndRefusesWhatIsMissing) {
  // Trees made elsewhere may still be alive, so the count is compared with this starting value and
  // not with zero.
  const long live = QORLeakTracker::LiveCount("QORMfVisuTree");
  auto tree = FlatTree_var(new FlatTree);
  EXPECT_EQ(QORLeakTracker::LiveCount("QORMfVisuTree"), live + 1);
  QORBaseUnknown_var root;
  EXPECT_EQ(tree->GetRootFeature(root), E_FAIL);
  // Starts at 7 so that the 0 read below proves the getter writes its output even when it fails.
  std::uint32_t diezele = 7;
  EXPECT_EQ(tree->GetRootFeatureDiezele(diezele), E_FAIL);
  EXPECT_EQ(diezele, 0u);
  EXPECT_EQ(tree->SetRootFeature(QORBaseUnknown_var()), E_INVALIDARG);
  // A null current feature gives the general failure, while a null root is reported as an invalid
  // argument.
  EXPECT_EQ(tree->SetCurrentFeature(QORBaseUnknown_var()), E_FAIL);
  QORMfVisuTreeBranch* branch = nullptr;
  // Without a main branch, asking for it is an invalid argument, whereas looking up a feature's
  // branch is a plain failure.
  EXPECT_EQ(tree->GetMainBranch(branch), E_INVALIDARG);
  EXPECT_EQ(tree->GetBranch(pad.Spec(), branch), E_FAIL);
  EXPECT_EQ(tree->GetView(), MfDefault3DView);
  EXPECT_EQ(tree->SetView(L"Other"), S_OK);
  EXPECT_EQ(tree->GetView(), L"Other");
  EXPECT_EQ(tree->SetRootFeature(part.MainBody()), S_OK);
  EXPECT_EQ(tree->GetRootFeatureDiezele(diezele), S_OK);
  EXPECT_EQ(diezele, QORZvlGNServices::GetDiezele(part.MainBody()));
  // The empty handle drops the last reference, so the tree is destroyed on this line and the live
  // count returns to its start.
  tree = FlatTree_var();
  EXPECT_EQ(QORLeakTracker::LiveCount("QORMfVisuTree"), live);
}

TEST_F(VisuTrees, ABuildShowsTheRootsChildrenThroughTheServices) {
  auto tree = MakeTree(part.MainBody(), 0);
  // The counter belongs to the class and not to one tree, so just the difference made by this
  // build is checked.
  const long before = QORMfVisuTree::BuildCount();
  ASSERT_EQ(tree->BuildVisuTree(), S_OK);
  EXPECT_EQ(QORMfVisuTree::BuildCount(), before + 1);
  QORListValQORBaseUnknown_var shown;
  EXPECT_EQ(tree->GetVisualizedChildren(part.MainBody(), shown), S_OK);
  // The set, its points and the hybrid body do not appear: the body's visible children here are
  // the sketch and the pad.
  EXPECT_EQ(Ids(shown), Ids({sketch.Spec(), pad.Spec()}));
  // A stray element is put in first, so an empty list afterwards shows that the call cleared it.
  shown.Append(point.Spec());
  EXPECT_EQ(tree->GetVisualizedChildren(pad.Spec(), shown), S_OK) << "a feature without branch shows nothing";
  EXPECT_TRUE(shown.IsEmpty());
  EXPECT_EQ(tree->GetVisualizedChildren(QORBaseUnknown_var(), shown), E_INVALIDARG);
  EXPECT_EQ(tree->GetVisualizedChildrenInAllBranch(shown), S_OK);
  EXPECT_EQ(Ids(shown), Ids({sketch.Spec(), pad.Spec()}));
}

TEST_F(VisuTrees, TheBranchOfAFeatureIsItsVisuParentsOrTheMainOneWhenAllowed) {
  // The point's visu parent is the geometrical set, which has no branch in a tree of the main body.
  for (const QORZvrBuildRepMode option : {0x00u, 0x04u, 0x08u}) {
    // Names the option in a failure message, as the same checks run once per option.
    SCOPED_TRACE(option);
    auto tree = MakeTree(part.MainBody(), option);
    QORMfVisuTreeBranch* main = nullptr;
    ASSERT_EQ(tree->GetMainBranch(main), S_OK);
    QORMfVisuTreeBranch* branch = nullptr;
    QORBreadcrumbRecorder recorder;
    const HRESULT status = tree->GetBranchOfFeature(point.Spec(), branch);
    // Without bit 4 or 8 there is no falling back to the main branch, so a feature whose parent
    // has no branch gets none. The rest of the loop body needs that fallback and is skipped.
    if (option == 0) {
      EXPECT_EQ(status, E_FAIL);
      EXPECT_TRUE(recorder.Has(600, "QORMfVisuTree::GetBranchOfFeature"));
      continue;
    }
    EXPECT_EQ(status, S_OK);
    EXPECT_EQ(branch, main);
    // The answer is remembered: once the main branch has a sub-branch for the set, it still answers main.
    ASSERT_EQ(main->CreateSubBranchIfNeeded(set.Spec()), S_OK);
    QORMfVisuTreeBranch* setBranch = nullptr;
    ASSERT_EQ(tree->GetBranch(set.Spec(), setBranch), S_OK);
    ASSERT_TRUE(setBranch);
    EXPECT_EQ(tree->GetBranchOfFeature(point.Spec(), branch), S_OK);
    EXPECT_EQ(branch, main);
    // This point sits in the same set but was not asked about before, so nothing is remembered for
    // it and the search reaches the new sub-branch.
    EXPECT_EQ(tree->GetBranchOfFeature(other.Spec(), branch), S_OK) << "a fresh feature finds its parent's";
    EXPECT_EQ(branch, setBranch);
    // Dropping the remembered entry makes the next question search again, and the point moves from
    // the main branch to the set's. Code that adds a branch later has to do the same for features
    // already asked about.
    EXPECT_EQ(tree->RemoveFromQORDiezeleVoidHTableChildrenAndBranch(point.Spec()), S_OK);
    EXPECT_EQ(tree->GetBranchOfFeature(point.Spec(), branch), S_OK);
    EXPECT_EQ(branch, setBranch);
    // The pad was never looked up, so there is no entry to drop.
    EXPECT_EQ(tree->RemoveFromQORDiezeleVoidHTableChildrenAndBranch(pad.Spec()), E_FAIL);
    EXPECT_TRUE(recorder.Has(300, "QORMfVisuTree::RemoveFromQORDiezeleVoidHTableChildrenAndBranch"));
  }
}

TEST_F(VisuTrees, SubBranchesAreFoundByTheirRootAndMadeOfTheRightKind) {
  auto tree = MakeTree(part.MainBody(), 0);
  QORMfVisuTreeBranch* main = nullptr;
  ASSERT_EQ(tree->GetMainBranch(main), S_OK);
  QORMfVisuTreeBranch* found = nullptr;
  EXPECT_EQ(main->GetSubBranch(part.MainBody(), found), S_OK);
  EXPECT_EQ(found, main);
  // Reset because it still holds the main branch. The next call succeeds and leaves null, so S_OK
  // alone does not mean that a branch was found.
  found = nullptr;
  EXPECT_EQ(main->GetSubBranch(pad.Spec(), found), S_OK);
  EXPECT_EQ(found, nullptr);

  ASSERT_EQ(main->CreateSubBranchIfNeeded(hybrid.Spec()), S_OK);
  // Repeated on purpose: the second call has to find the existing branch, which the count of 1
  // below confirms.
  ASSERT_EQ(main->CreateSubBranchIfNeeded(hybrid.Spec()), S_OK);
  int count = 0;
  EXPECT_EQ(main->GetNbSubBranch(count), S_OK);
  EXPECT_EQ(count, 1) << "a body gets one branch";
  // Sub-branches are numbered from 1.
  ASSERT_EQ(main->GetSubBranch(1, found), S_OK);
  EXPECT_TRUE(dynamic_cast<QORMfVisuTreeBranchLinear*>(found)) << "a hybrid body is ordered";
  EXPECT_EQ(found->GetFatherBranch(), main);
  EXPECT_EQ(found->GetVisuTree(), tree.Get());
  // A branch under the sub-branch is found from the main branch, depth first.
  ASSERT_EQ(found->CreateSubBranchIfNeeded(set.Spec()), S_OK);
  QORMfVisuTreeBranch* deep = nullptr;
  EXPECT_EQ(tree->GetBranch(set.Spec(), deep), S_OK);
  ASSERT_TRUE(deep);
  EXPECT_TRUE(dynamic_cast<QORMfVisuTreeBranchNonLinear*>(deep)) << "an unordered set, at the current level";
  EXPECT_EQ(deep->GetFatherBranch(), found);
  // The set's branch hangs under the hybrid body's and is not a direct child of the main branch,
  // so the main branch still has one sub-branch and number 2 is out of range.
  EXPECT_EQ(main->GetSubBranch(2, found), E_FAIL);

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(main->CreateSubBranchIfNeeded(QORBaseUnknown_var()), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORMfVisuTreeBranch::CreateSubBranchIfNeeded"));
}

TEST_F(VisuTrees, BranchListsKeepOneEntryAndResetSparesSecondarySolids) {
  // Stands alone without a tree, which is enough for the lists and the reset tested here.
  ShowingBranch branch(part.MainBody());
  EXPECT_EQ(branch.AddSketchChild(sketch.Spec()), S_OK);
  EXPECT_EQ(branch.AddSketchChild(sketch.Spec()), S_OK);
  QORListValQORBaseUnknown_var sketches, constraints;
  // A null pointer leaves out a list the caller does not want.
  EXPECT_EQ(branch.GetBranchVisuChildren(nullptr, nullptr, nullptr, &sketches, &constraints), S_OK);
  EXPECT_EQ(Ids(sketches), Ids({sketch.Spec()}));
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(branch.RemoveFromMainSolidChildren(pad.Spec()), S_OK) << "a missing main solid is no failure";
  EXPECT_EQ(branch.RemoveFromVisibleChildren(pad.Spec()), E_FAIL) << "a missing visible child is";
  EXPECT_TRUE(recorder.Has(300, "QORMfVisuTreeBranch::RemoveFromVisibleChildren"));

  // The elements are taken in order until the null one: the sketch goes in, the call fails, and
  // the pad behind it is never reached.
  EXPECT_EQ(branch.SetMainSolidChildren({sketch.Spec(), QORBaseUnknown_var(), pad.Spec()}), E_FAIL);
  // Starts with the point in it, so the comparison below also shows that the getter replaces the
  // content.
  QORListValQORBaseUnknown_var solids{point.Spec()};
  branch.GetMainSolidsChildren(solids);
  EXPECT_EQ(Ids(solids), Ids({sketch.Spec()})) << "the elements before a null one stay in";
  // Takes the place of the sketch left by the failed call, so the pad is the last main solid when
  // the drawn solid is computed.
  EXPECT_EQ(branch.SetMainSolidChildren({pad.Spec()}), S_OK);

  QORBaseUnknown_var drawn;
  EXPECT_EQ(branch.GetDrawnSolid(drawn), S_OK);
  EXPECT_EQ(QORZvlGNServices::GetDiezele(drawn), QORZvlGNServices::GetDiezele(pad.Spec()));
  EXPECT_EQ(branch.GetDrawnSolid(drawn), S_OK);
  EXPECT_EQ(branch.computed, 1) << "the drawn solid is computed once";

  // Gives the reset something to clear in each place: the pad as secondary solid and visible
  // child, and a sub-branch for the hybrid body.
  EXPECT_EQ(branch.AddToSecondarySolidFeatures(pad.Spec()), S_OK);
  EXPECT_EQ(branch.AddToVisibleChildren(pad.Spec()), S_OK);
  EXPECT_EQ(branch.CreateSubBranchIfNeeded(hybrid.Spec()), S_OK);
  EXPECT_EQ(branch.InitComputedData(), S_OK);
  // Starts at -1 so that the 0 below must have been written by the call.
  int count = -1;
  EXPECT_EQ(branch.GetNbSubBranch(count), S_OK);
  EXPECT_EQ(count, 0);
  QORListValQORBaseUnknown_var visible, secondary;
  branch.GetVisibleChildren(visible);
  branch.GetSecondarySolidsChildren(secondary);
  EXPECT_TRUE(visible.IsEmpty());
  branch.GetMainSolidsChildren(solids);
  EXPECT_TRUE(solids.IsEmpty());
  EXPECT_EQ(Ids(secondary), Ids({pad.Spec()}));
}

TEST_F(VisuTrees, AFeatureWithoutResultInTheViewCannotBeJudged) {
  auto tree = MakeTree(part.MainBody(), 0);
  QORMfVisuTreeBranch* main = nullptr;
  ASSERT_EQ(tree->GetMainBranch(main), S_OK);
  // Neither 0 nor 1, so the first answer is known to come from the call.
  unsigned char flag = 9;
  EXPECT_EQ(main->SolidGeometryOK(pad.Spec(), flag), S_OK);
  EXPECT_EQ(flag, 1) << "an active solid";
  EXPECT_EQ(main->IsShapeUnresolved(pad.Spec(), flag), S_OK);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(main->CanDrawGeometry(pad.Spec(), flag), S_OK) << "the pad shows its solid in the default 3D view";
  QORBreadcrumbRecorder recorder;
  // The view is the one thing changed between the CanDrawGeometry call that succeeds and the one
  // that fails. The branch reads it from its tree, so no branch has to be told.
  ASSERT_EQ(tree->SetView(MfUnfoldedView), S_OK);
  EXPECT_EQ(main->CanDrawGeometry(pad.Spec(), flag), E_FAIL) << "a solid shows no result in the unfolded view";
  EXPECT_TRUE(recorder.Has(300, "QORMfVisuTreeBranch::HasGeometryToDraw"));
  // Two breadcrumbs for one failure: the inner test reports first, and its caller adds its own
  // when it passes the failure on.
  EXPECT_TRUE(recorder.Has(600, "QORMfVisuTreeBranch::CanDrawGeometry"));
  unsigned char participates = 0;
  // Taking part in the result does not depend on the view: the answer is still 1 in the view where
  // the geometry could not be judged.
  EXPECT_EQ(main->ParticipeToResult(pad.Spec(), participates), S_OK);
  EXPECT_EQ(participates, 1);
  EXPECT_EQ(main->CanDrawGeometry(QORBaseUnknown_var(), flag), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORMfVisuTreeBranch::CanDrawGeometry"));
  // Has a root feature, but SetVisuTreeIBelongTo was never called on it.
  ShowingBranch lonely(pad.Spec());
  EXPECT_EQ(lonely.ParticipeToResult(participates), E_FAIL) << "a branch without a tree";
  EXPECT_TRUE(recorder.Has(200, "QORMfVisuTreeBranch::ParticipeToResult"));
}

namespace {

/// What the leak tracker's listeners heard: each object with the count it was told.
std::vector<std::pair<const QORBaseUnknown*, long>> created;
// Kept at namespace scope because the tracker takes plain functions, which cannot carry state of
// their own. The test empties both lists before it listens.
std::vector<std::pair<const QORBaseUnknown*, std::int32_t>> referenced;
void HearCreation(const QORBaseUnknown* object, long count) { created.emplace_back(object, count); }
void HearReference(const QORBaseUnknown* object, std::int32_t count) { referenced.emplace_back(object, count); }

}  // namespace

// The part is held by pointer so that it can be destroyed in the middle of the test while the tree
// lives on.
TEST(VisuTreeLeaks, ALiveTreeIsDescribedByItsRootFeatureUntilTheRootIsGone) {
  auto part = std::make_unique<Workbench::Part>();
  const std::vector<QORLeakDescription> before = QORLeakTracker::DescribeLive("QORMfVisuTree");
  const long live = QORLeakTracker::LiveCount("QORMfVisuTree");
  created.clear();
  referenced.clear();
  // Set before the tree is made, or its creation and first reference would go unheard.
  QORLeakTracker::SetCreationListener(&HearCreation);
  QORLeakTracker::SetReferenceListener(&HearReference);
  auto tree = FlatTree_var(new FlatTree);
  const QORBaseUnknown* object = tree.Get();
  // The count already includes the new tree. The outer parentheses keep the preprocessor from
  // splitting the braces into macro arguments at their commas.
  EXPECT_EQ(created, (decltype(created){{object, live + 1}}));
  ASSERT_FALSE(referenced.empty());
  EXPECT_EQ(referenced.back(), std::make_pair(object, std::int32_t{0})) << "the count before the handle's reference";
  EXPECT_EQ(QORLeakTracker::ComponentOf("QORMfVisuTree"), "Kivaform");
  EXPECT_EQ(QORLeakTracker::DescribeLive("QORMfVisuTree"), before) << "a tree without a root says nothing";

  ASSERT_EQ(tree->SetRootFeature(part->MainBody()), S_OK);
  std::vector<QORLeakDescription> described = before;
  // Adds one entry, a label with the root's number, behind those of trees that were alive before.
  described.push_back({"Root Feature #", static_cast<long>(QORZvlGNServices::GetDiezele(part->MainBody()))});
  EXPECT_EQ(QORLeakTracker::DescribeLive("QORMfVisuTree"), described);
  // Emptied just before the copy, so the list holds nothing but the copy's two events.
  referenced.clear();
  { const FlatTree_var copy = tree; }
  // The listener hears the count before each change: the copy raises it from 1 to 2 and its end
  // lowers it from 2 to 1, which is heard as 1 and then 2.
  EXPECT_EQ(referenced, (decltype(referenced){{object, 1}, {object, 2}})) << "taken at 1, dropped at 2";

  // The tree does not keep its root alive. Once the part is destroyed the tree has no root to
  // name, though it still counts as live.
  part.reset();
  EXPECT_TRUE(QORLeakTracker::DescribeLive("QORMfVisuTree").empty()) << "the root is gone with its part";
  EXPECT_EQ(QORLeakTracker::LiveCount("QORMfVisuTree"), live + 1) << "while the tree stays";
  // Both listeners are taken off before the last reference goes, so the release is not recorded
  // and later tests are not listened to.
  QORLeakTracker::SetCreationListener(nullptr);
  QORLeakTracker::SetReferenceListener(nullptr);
  tree = FlatTree_var();
  EXPECT_EQ(QORLeakTracker::LiveCount("QORMfVisuTree"), live);
}
