// Non-linear branches on a workbench part: geometrical sets, the children each branch added, the refusal of
// an ordered body under an unordered set, the need-to-apply-GA flags, the removal and erasure of children
// and sub-branches, the walk held before a current sketch that its body hides, and the children that the
// body's visualization skips.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Host/Modeler/Visualization/QORIZvuSkippedInBodyVisu.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTree.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeBranch.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeBranchNonLinearHelper.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Builder/Sketch.h"
#include "Workbench/Features/WbNames.h"
#include "tests/Support/QORTestNamedTraceLog.h"

namespace {

/// A tree whose main branch is non-linear; its build is left to each test.
class SetTree : public QORMfVisuTree {
 public:
  // The tree owns the branch, and a second call destroys the first one along with any pointer
  // borrowed from it. The link back to the tree is set at once because what is added to the branch
  // must also be found through the tree, as AllVisible and GetBranchOfFeature do in the tests.
  HRESULT SetMainBranch(const QORBaseUnknown_var& root) override {
    mainBranch_ = std::make_unique<QORMfVisuTreeBranchNonLinear>(root);
    mainBranch_->SetVisuTreeIBelongTo(this);
    return S_OK;
  }
  // Collects nothing and reports success: in these tests the children are put into the branches by
  // AddChild.
  HRESULT GetAllVisualizedObjectUnderRootAndSubSet(const QORBaseUnknown_var&, const QORBaseUnknown_var&,
                                                   QORMfVisuTreeBranch*) override {
    return S_OK;
  }
};
using SetTree_var = QORHandle<SetTree>;

class NonLinearBranches : public ::testing::Test {
 protected:
  // SetMainBranch has to come before GetMainBranch, as it creates the branch. That branch starts
  // empty, since no build runs: each test adds the children it needs.
  void SetUp() override {
    set = part.NewGeometricalSet();
    point = part.Point({5, 5, 5});
    inner = part.NewGeometricalSet();
    innerPoint = part.Point({1, 1, 1});
    second = part.NewGeometricalSet();
    const auto factory = As<QORIMechanicalRootFactoryPriv>(part.Document()->Container("QORPrtCont"));
    ASSERT_TRUE(factory);
    QORISpecObject_var body;
    // With true as third argument the body is ordered, which makes it the child that an unordered
    // set must refuse.
    ASSERT_EQ(factory->CreateBodyAfterDestination(L"", part.MainBody(), true, body), S_OK);
    hybrid = Workbench::Feature(body);

    tree = SetTree_var(new SetTree);
    ASSERT_EQ(tree->SetRootFeature(set.Spec()), S_OK);
    ASSERT_EQ(tree->SetCurrentFeature(set.Spec()), S_OK);
    ASSERT_EQ(tree->SetMainBranch(set.Spec()), S_OK);
    QORMfVisuTreeBranch* branch = nullptr;
    ASSERT_EQ(tree->GetMainBranch(branch), S_OK);
    main = dynamic_cast<QORMfVisuTreeBranchNonLinear*>(branch);
    ASSERT_TRUE(main);
  }

  // Gathers the visible children of all branches of the tree, those of the sub-branches included,
  // into a new list.
  QORListValQORBaseUnknown_var AllVisible() const {
    QORListValQORBaseUnknown_var all;
    tree->GetVisibleChildrenInAllBranch(all);
    return all;
  }

  Workbench::Part part;
  Workbench::Feature set, point, inner, innerPoint, second, hybrid;
  SetTree_var tree;
  // Borrowed from the tree, which owns the branch; it is valid as long as the tree keeps this main
  // branch.
  QORMfVisuTreeBranchNonLinear* main = nullptr;
};

}  // namespace

TEST_F(NonLinearBranches, AChildIsAddedOnceAndAnOrderedBodyIsRefused) {
  // AddChild writes 0 or 1, so the 9 would betray an output left untouched.
  unsigned char isSet = 9;
  EXPECT_EQ(main->AddChild(point.Spec(), isSet, -1), S_OK);
  EXPECT_EQ(isSet, 0);
  // Adding the same child again succeeds without effect. The sizes of 1 below show that neither
  // the branch nor the tree lists it twice.
  EXPECT_EQ(main->AddChild(point.Spec(), isSet, -1), S_OK);
  QORListValQORBaseUnknown_var added;
  main->GetChildrenAddedByThisBranch(added);
  EXPECT_EQ(added.Size(), 1);
  EXPECT_EQ(AllVisible().Size(), 1);
  QORMfVisuTreeBranch* shows = nullptr;
  EXPECT_EQ(tree->GetBranchOfFeature(point.Spec(), shows), S_OK);
  EXPECT_EQ(shows, main) << "the set's own branch shows the point";

  // The flag tells what kind of child was given, not whether it was taken: the refused body sets
  // it to 1 just as the accepted inner set does below. The refusal is in S_FALSE, which SUCCEEDED
  // would count as a success.
  EXPECT_EQ(main->AddChild(hybrid.Spec(), isSet, -1), S_FALSE) << "an ordered body under an unordered set";
  EXPECT_EQ(isSet, 1);
  added.RemoveAll();
  main->GetChildrenAddedByThisBranch(added);
  EXPECT_EQ(added.Size(), 1);
  EXPECT_EQ(tree->IsChildVisible(hybrid.Spec()), E_FAIL);

  // An accepted set gets a non-linear branch of its own, with this one as its father.
  EXPECT_EQ(main->AddChild(inner.Spec(), isSet, -1), S_OK);
  EXPECT_EQ(isSet, 1);
  QORMfVisuTreeBranch* sub = nullptr;
  EXPECT_EQ(tree->GetBranch(inner.Spec(), sub), S_OK);
  ASSERT_TRUE(dynamic_cast<QORMfVisuTreeBranchNonLinear*>(sub));
  EXPECT_EQ(sub->GetFatherBranch(), main);
}

TEST_F(NonLinearBranches, NeedToApplyGAKeepsTheFirstValue) {
  unsigned char value = 0;
  QORBreadcrumbRecorder recorder;
  // Without an entry the call fails but still writes 1 over the 0 given, so a caller that ignores
  // the status reads the flag as set.
  EXPECT_EQ(main->GetNeedToApplyGA(point.Spec(), value), E_FAIL);
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(recorder.Has(300, "QORMfVisuTreeBranchNonLinear::GetNeedToApplyGA"));
  EXPECT_EQ(main->InsertNeedToApplyGA(point.Spec(), 0), S_OK);
  // The second insertion also returns S_OK although it changes nothing: the 0 stored first is what
  // is read back. To replace a value the flags must be reset, which drops the entries, as the last
  // check shows.
  EXPECT_EQ(main->InsertNeedToApplyGA(point.Spec(), 1), S_OK);
  EXPECT_EQ(main->GetNeedToApplyGA(point.Spec(), value), S_OK);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(main->InsertNeedToApplyGA(QORBaseUnknown_var(), 1), E_FAIL);
  EXPECT_EQ(main->ResetNeedToApplyGA(), S_OK);
  EXPECT_EQ(main->GetNeedToApplyGA(point.Spec(), value), E_FAIL);
}

TEST_F(NonLinearBranches, RemovingASetRenumbersTheLaterSubBranches) {
  unsigned char isSet = 0;
  ASSERT_EQ(main->AddChild(inner.Spec(), isSet, -1), S_OK);
  ASSERT_EQ(main->AddChild(second.Spec(), isSet, -1), S_OK);
  QORMfVisuTreeBranch* secondBranch = nullptr;
  // Sub-branches are numbered from 1, so inner has 1 and second has 2. Once inner is removed,
  // second moves to 1; a stored position still at 2 would point past the single branch left.
  ASSERT_EQ(main->GetSubBranch(2, secondBranch), S_OK);
  ASSERT_EQ(main->RemoveChild(inner.Spec()), S_OK);
  int count = 0;
  EXPECT_EQ(main->GetNbSubBranch(count), S_OK);
  EXPECT_EQ(count, 1);
  QORMfVisuTreeBranch* found = nullptr;
  EXPECT_EQ(main->GetSubBranch(second.Spec(), found), S_OK);
  EXPECT_EQ(found, secondBranch) << "the stored position follows the removal";
  EXPECT_EQ(tree->IsChildVisible(inner.Spec()), E_FAIL);
  EXPECT_EQ(tree->IsChildVisible(second.Spec()), S_OK);
}

TEST_F(NonLinearBranches, ErasingEmptiesEveryListThatHeldTheChildren) {
  unsigned char isSet = 0;
  ASSERT_EQ(main->AddChild(point.Spec(), isSet, -1), S_OK);
  ASSERT_EQ(main->AddChild(inner.Spec(), isSet, -1), S_OK);
  QORMfVisuTreeBranch* sub = nullptr;
  ASSERT_EQ(tree->GetBranch(inner.Spec(), sub), S_OK);
  ASSERT_TRUE(sub);
  ASSERT_EQ(sub->AddChild(innerPoint.Spec(), isSet, -1), S_OK);
  EXPECT_EQ(AllVisible().Size(), 3);
  // Nothing has been computed, so the point is put among the visualized children by hand.
  // Otherwise that list would be empty before the erasure and checking it would prove nothing.
  EXPECT_EQ(main->AddToVisualizedChildren(point.Spec()), S_OK);

  // The erasure also takes the sub-branches away, so the pointer to the inner set's branch is not
  // used after this call.
  EXPECT_EQ(main->EraseBranch(), S_OK);
  EXPECT_TRUE(AllVisible().IsEmpty());
  // Starts at -1 so that the 0 expected below must have been written by the call.
  int count = -1;
  EXPECT_EQ(main->GetNbSubBranch(count), S_OK);
  EXPECT_EQ(count, 0);
  QORListValQORBaseUnknown_var visible, visualized, added;
  main->GetVisibleChildren(visible);
  main->GetVisualizedChildren(visualized);
  main->GetChildrenAddedByThisBranch(added);
  EXPECT_TRUE(visible.IsEmpty());
  EXPECT_TRUE(visualized.IsEmpty());
  EXPECT_TRUE(added.IsEmpty());
}

TEST_F(NonLinearBranches, ASurfaceSetHasNoDrawnSolid) {
  ASSERT_EQ(main->AddToMainSolidFeatures(point.Spec()), S_OK);
  QORBaseUnknown_var drawn;
  // Even with a feature recorded among the main solids, the answer for a geometrical set is S_OK
  // with a null handle. Callers have to test the handle and not the status alone.
  EXPECT_EQ(main->GetDrawnSolid(drawn), S_OK);
  EXPECT_FALSE(drawn);
  EXPECT_EQ(main->AddToAllSolidFeatures(point.Spec()), S_OK);
  // The list starts with the set and must end with one element, the point. Had the call appended,
  // there would be two.
  QORListValQORBaseUnknown_var solids{set.Spec()};
  EXPECT_EQ(main->GetAllSolidFeatures(solids), S_OK);
  EXPECT_EQ(solids.Size(), 1) << "the list replaces the caller's";
  EXPECT_EQ(main->RemoveFromAllSolidFeatures(point.Spec()), S_OK);
  main->GetAllSolidFeatures(solids);
  EXPECT_TRUE(solids.IsEmpty());
  EXPECT_EQ(main->RemoveFromVisualizedChildren(point.Spec()), S_OK) << "an absent child is no failure";
}

TEST_F(NonLinearBranches, SolidsPointingTheCurrentSketchAreAppendedToTheCallersList) {
  EXPECT_EQ(main->InsertSolidsPointingCurrentSketch(QORBaseUnknown_var()), E_FAIL);
  ASSERT_EQ(main->InsertSolidsPointingCurrentSketch(point.Spec()), S_OK);
  QORListValQORBaseUnknown_var solids{set.Spec()};
  EXPECT_EQ(main->GetSolidsPointingCurrentSketch(solids), S_OK);
  EXPECT_EQ(solids.Size(), 2) << "unlike all solid features, this reading keeps the caller's list";
  EXPECT_EQ(main->RemoveFromSolidsPointingCurrentSketch(point.Spec()), S_OK);
  EXPECT_EQ(main->RemoveFromSolidsPointingCurrentSketch(QORBaseUnknown_var()), E_FAIL);
  // A new list is needed because this reading appends: the earlier one would still show its two
  // elements after the removal.
  QORListValQORBaseUnknown_var after;
  main->GetSolidsPointingCurrentSketch(after);
  EXPECT_TRUE(after.IsEmpty());
}

namespace {

std::vector<std::uint32_t> Ids(const QORListValQORBaseUnknown_var& list) {
  std::vector<std::uint32_t> ids;
  for (const auto& element : list) ids.push_back(QORZvlGNServices::GetDiezele(element));
  return ids;
}

/// A non-linear tree of one body, its branch filled with the body's features as a build would.
struct BodyTree {
  // The tree is fully configured before the first child is added, and all of that comes before
  // Compute. AddChild must return S_OK for each child, so an ordered body under an unordered root
  // would be reported here as a failure.
  BodyTree(const QORBaseUnknown_var& root, const QORBaseUnknown_var& current, QORZvrBuildRepMode option,
           std::initializer_list<QORBaseUnknown_var> children)
      : tree(new SetTree) {
    tree->SetRootFeature(root);
    tree->SetCurrentFeature(current);
    tree->SetMainBranch(root);
    tree->SetBuildOption(option);
    QORMfVisuTreeBranch* branch = nullptr;
    tree->GetMainBranch(branch);
    main = dynamic_cast<QORMfVisuTreeBranchNonLinear*>(branch);
    for (const auto& child : children) {
      unsigned char isSet = 0;
      EXPECT_EQ(main->AddChild(child, isSet, -1), S_OK);
    }
  }
  // Runs the computation on a helper made for this one call. Its results stay on the branch, where
  // the tests read them.
  HRESULT Compute() { return QORMfVisuTreeBranchNonLinearHelper(main).ComputeVisualizedChildrenInNonLinearBody(); }
  // Drops the status, so 1 can mean a stored 1 or no entry at all, while 0 proves that an entry
  // exists. A test that must tell the two apart calls GetNeedToApplyGA itself.
  unsigned char GA(const QORBaseUnknown_var& child) {
    unsigned char value = 9;
    main->GetNeedToApplyGA(child, value);
    return value;
  }
  // Keeps the branch behind main alive, so the pointer is good for as long as the BodyTree exists.
  SetTree_var tree;
  QORMfVisuTreeBranchNonLinear* main = nullptr;
};

}  // namespace

TEST_F(NonLinearBranches, ASetShowsItsPlainChildrenOnlyWhenTheyAreToBeAppended) {
  part.WorkIn(set);
  const auto other = part.Point({7, 7, 7});
  BodyTree plain(set.Spec(), set.Spec(), 0, {point.Spec(), other.Spec()});
  ASSERT_EQ(plain.Compute(), S_OK);
  QORListValQORBaseUnknown_var shown;
  plain.main->GetVisualizedChildren(shown);
  EXPECT_EQ(Ids(shown), Ids({point.Spec(), other.Spec()}));
  EXPECT_EQ(plain.GA(point.Spec()), 0);

  // In main-solid mode a set whose current feature lies elsewhere looks at none of its plain children.
  BodyTree elsewhere(set.Spec(), innerPoint.Spec(), 0x08, {point.Spec(), other.Spec()});
  ASSERT_EQ(elsewhere.Compute(), S_OK);
  shown.RemoveAll();
  elsewhere.main->GetVisualizedChildren(shown);
  EXPECT_TRUE(shown.IsEmpty());
  EXPECT_EQ(elsewhere.GA(point.Spec()), 1) << "a skipped child gets no entry";
}

TEST_F(NonLinearBranches, SolidsBeforeTheCurrentFeatureAreTheBodysMainSolids) {
  const auto factory = As<QORIMechanicalRootFactoryPriv>(part.Document()->Container("QORPrtCont"));
  QORISpecObject_var made;
  // The third argument is false here, unlike for the fixture's hybrid body, and gives an unordered
  // body.
  ASSERT_EQ(factory->CreateBodyAfterDestination(L"", part.MainBody(), false, made), S_OK);
  const Workbench::Feature solidBody(made);
  part.WorkIn(solidBody);
  const auto sketch = part.NewSketch(Workbench::Rectangle(0, 0, 100, 50));
  const auto pad = part.Pad(sketch, 20);
  const QORBaseUnknown_var body = solidBody.Spec();
  // The same two children are computed twice. With the body as current feature, no child comes
  // after it and both are main solids. With the sketch as current feature, the pad follows it and
  // drops out, so its flag reads 1 instead of 0.
  for (const bool currentIsBody : {true, false}) {
    SCOPED_TRACE(currentIsBody);
    BodyTree solid(body, currentIsBody ? body : sketch.Spec(), 0x08, {sketch.Spec(), pad.Spec()});
    ASSERT_EQ(solid.Compute(), S_OK);
    QORListValQORBaseUnknown_var mains;
    solid.main->GetMainSolidsChildren(mains);
    if (currentIsBody) {
      EXPECT_EQ(Ids(mains), Ids({sketch.Spec(), pad.Spec()})) << "a body's sketch counts as solid";
      EXPECT_EQ(solid.GA(pad.Spec()), 0) << "a main solid is handled";
      EXPECT_EQ(solid.main->GetMainSolidsFlag(), 1);
    } else {
      EXPECT_EQ(Ids(mains), Ids({sketch.Spec()})) << "the pad comes after the current sketch";
      EXPECT_EQ(solid.GA(pad.Spec()), 1);
    }
  }
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(QORMfVisuTreeBranchNonLinearHelper(nullptr).ComputeVisualizedChildrenInNonLinearBody(), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORMfVisuTreeBranchNonLinearHelper::ComputeVisualizedChildrenInNonLinearBody"));
}

TEST_F(NonLinearBranches, ACurrentSketchThatItsBodyHidesKeepsTheLaterSolidsMain) {
  QORTestSupport::NamedTraceLog traces;
  // The test tells the two courses of the walk apart by their trace lines, so the trace is
  // switched on before the first computation. It is switched off at the end so that later tests do
  // not run with it.
  ZvrTraceObject::EnableTrace("TRACES_ZVR_VISUTREE");
  const auto factory = As<QORIMechanicalRootFactoryPriv>(part.Document()->Container("QORPrtCont"));
  QORISpecObject_var made;
  ASSERT_EQ(factory->CreateBodyAfterDestination(L"", part.MainBody(), false, made), S_OK);
  const Workbench::Feature solidBody(made);
  part.WorkIn(solidBody);
  const auto sketch = part.NewSketch(Workbench::Rectangle(0, 0, 100, 50));
  const auto pad = part.Pad(sketch, 20);
  const QORBaseUnknown_var body = solidBody.Spec();
  // Shows or hides the body first, then computes on a new tree, so that one run leaves nothing in
  // the next. Clearing the log each time matters too: the line left by the hidden run would
  // otherwise break the last check, which expects it to be absent.
  const auto mainsWhenTheBodyIs = [&](int shown) {
    As<QORIMechanicalVisu>(made)->VisuOnOff(shown);
    traces.Clear();
    BodyTree solid(body, sketch.Spec(), 0x08, {sketch.Spec(), pad.Spec()});
    EXPECT_EQ(solid.Compute(), S_OK);
    QORListValQORBaseUnknown_var mains;
    solid.main->GetMainSolidsChildren(mains);
    return Ids(mains);
  };

  // With the body hidden, the sketch does not end the part before the current feature, and the pad
  // remains a main solid. With the body shown, the pad counts as coming after the sketch and the
  // sketch is left alone.
  EXPECT_EQ(mainsWhenTheBodyIs(0), Ids({sketch.Spec(), pad.Spec()})) << "the walk stays before the hidden sketch";
  EXPECT_TRUE(
      traces.Holds("ComputeVisualizedChildrenInNonLinearBody : On devrait etre apres le current, mais le sketch "
                   "nous en empeche !"));
  EXPECT_FALSE(traces.Holds("We are now after current"));

  EXPECT_EQ(mainsWhenTheBodyIs(1), Ids({sketch.Spec()}));
  EXPECT_TRUE(traces.Holds("ComputeVisualizedChildrenInNonLinearBody : We are now after current"));
  EXPECT_FALSE(traces.Holds("On devrait etre apres le current"));
  ZvrTraceObject::DisableTrace("TRACES_ZVR_VISUTREE");
}

namespace {

/// What a library that keeps its planes out of the sets' visualization would answer on them.
class SkippedPlane : public QORIZvuSkippedInBodyVisu {
  QOR_CLASS(SkippedPlane);
};

}  // namespace

// The answer is attached to the plane type and not to one object, so a plane made by the part's
// builder gives it without further setup. The class needs no methods: answering the interface is
// what marks a feature as skipped.
QOR_REGISTER(SkippedPlane).Kind(2).Extends(Workbench::kPlaneType).Answers<QORIZvuSkippedInBodyVisu>();

TEST_F(NonLinearBranches, AChildThatTheBodysVisualizationSkipsIsNeitherDrawnNorFlagged) {
  part.WorkIn(set);
  const auto plane = part.Plane({0, 0, 0}, {0, 0, 1});
  const auto line = part.Line({0, 0, 0}, {1, 0, 0});
  // Makes sure that the registration took effect. Without it, a later failure would look like an
  // error in the walk.
  ASSERT_TRUE(As<QORIZvuSkippedInBodyVisu>(plane.Spec()));
  // The plane stands between the other two children on purpose: the line after it must still be
  // drawn, which shows that the walk passes over a skipped child and does not stop there.
  BodyTree body(set.Spec(), set.Spec(), 0x08, {point.Spec(), plane.Spec(), line.Spec()});
  ASSERT_EQ(body.Compute(), S_OK);
  QORListValQORBaseUnknown_var shown;
  body.main->GetVisualizedChildren(shown);
  EXPECT_EQ(Ids(shown), Ids({point.Spec(), line.Spec()}));
  unsigned char value = 9;
  // Asked directly because GA would return 1 and hide the difference; E_FAIL is what proves that
  // no entry was made.
  EXPECT_EQ(body.main->GetNeedToApplyGA(plane.Spec(), value), E_FAIL) << "the skipped plane has no entry";
  EXPECT_EQ(body.GA(line.Spec()), 0);
}
