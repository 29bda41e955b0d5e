// Updates of an ordered body's visualization tree on a workbench part: the body's branch keeps what the
// display is to show and hide, and a feature already left out of the drawing changes nothing.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeLinear.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Builder/Sketch.h"

namespace {

// The #ids stay in the list's order, so the expectations below also fix the order in which
// features are shown and hidden.
std::vector<std::uint32_t> Ids(const QORListValQORBaseUnknown_var& list) {
  std::vector<std::uint32_t> ids;
  for (const auto& element : list) ids.push_back(QORZvlGNServices::GetDiezele(element));
  return ids;
}

}  // namespace

/// An ordered body holding a sketch, a surface extruded from it, the surface's translation and a point.
class LinearTreeUpdates : public ::testing::Test {
 protected:
  // Runs from a member initializer while the fixture is still being constructed, hence static,
  // with the part passed in. It also leaves the part working in the new body, which the
  // initializers after it rely on. A missing factory is reported as a failed expectation and not
  // called, because && stops there.
  static Workbench::Feature NewOrderedBody(Workbench::Part& part) {
    const auto factory = As<QORIMechanicalRootFactoryPriv>(part.Document()->Container("QORPrtCont"));
    QORISpecObject_var made;
    EXPECT_TRUE(factory && factory->CreateBodyAfterDestination(L"", part.MainBody(), true, made) == S_OK);
    part.WorkIn(Workbench::Feature(made));
    return Workbench::Feature(made);
  }
  /// A tree of the body, built with the given current feature and build option.
  QORMfVisuTreeLinear_var BuiltTree(const Workbench::Feature& current, int option = -1) {
    // Root, current feature, main branch and option are all set before the build, which works from
    // them.
    QORMfVisuTreeLinear_var tree(new QORMfVisuTreeLinear);
    EXPECT_EQ(tree->SetRootFeature(body.Spec()), S_OK);
    EXPECT_EQ(tree->SetCurrentFeature(current.Spec()), S_OK);
    EXPECT_EQ(tree->SetMainBranch(body.Spec()), S_OK);
    // The default of -1 means that SetBuildOption is not called and the tree keeps the option it
    // was created with; 0 is a real option and is passed on.
    if (option >= 0) {
      EXPECT_EQ(tree->SetBuildOption(option), S_OK);
    }
    EXPECT_EQ(tree->BuildVisuTree(), S_OK);
    return tree;
  }

  // Members are initialized in the order of their declaration, and here that order builds the
  // model: the part, then the body, which becomes the one worked in, then the features inside it,
  // each after the one it uses. Moving a line would use a member before it exists or put a feature
  // in the wrong body.
  Workbench::Part part;
  const Workbench::Feature body = NewOrderedBody(part);
  const Workbench::Sketch profile = part.NewSketch(Workbench::Rectangle(0, 0, 10, 10));
  const Workbench::Feature surface = part.ExtrudedSurface(profile, 5);
  const Workbench::Feature moved = part.Translate(surface, {0, 0, 10});
  const Workbench::Feature point = part.Point({1, 2, 3});
};

TEST_F(LinearTreeUpdates, TheBodysBranchKeepsWhatToAddAndRemove) {
  const QORMfVisuTreeLinear_var tree = BuiltTree(point);

  // The translated surface is drawn through its input, so it sits in the table: nothing changes.
  QORListValQORBaseUnknown_var toAdd{point.Spec()}, toRemove{point.Spec()};
  // Both lists start with the point, so finding it there afterwards shows that the call neither
  // added anything nor emptied them. The same request made directly to the branch answers with the
  // surface instead; it is the tree that first looks in the table.
  EXPECT_EQ(tree->ModifyGeomInLinearBody(body.Spec(), moved.Spec(), toAdd, toRemove), S_OK);
  EXPECT_EQ(Ids(toAdd), Ids({point.Spec()}));
  EXPECT_EQ(Ids(toRemove), Ids({point.Spec()}));

  toAdd.RemoveAll();
  toRemove.RemoveAll();
  EXPECT_EQ(tree->RemoveInLinearBody(body.Spec(), moved.Spec(), toAdd, toRemove), S_OK);
  EXPECT_EQ(Ids(toRemove), Ids({moved.Spec()}));
  // The tree hands back what the last update left on the body's branch. The list kept starts with
  // the point on purpose: if the stored answer were appended to it, it could not equal toAdd.
  QORListValQORBaseUnknown_var kept{point.Spec()}, dropped;
  EXPECT_EQ(tree->GetFeaturesToAddAndRemove(body.Spec(), kept, dropped), S_OK);
  EXPECT_EQ(Ids(kept), Ids(toAdd));
  EXPECT_EQ(Ids(dropped), Ids({moved.Spec()}));

  QORBreadcrumbRecorder recorder;
  // The failures are told apart by their breadcrumbs: 300 for a feature that has no branch, 100
  // for a null one. A null body given to ModifyGeomInLinearBody is answered differently again, by
  // E_INVALIDARG.
  EXPECT_EQ(tree->GetFeaturesToAddAndRemove(point.Spec(), kept, dropped), E_FAIL) << "a point has no branch";
  EXPECT_TRUE(recorder.Has(300, "QORMfVisuTreeLinear::GetFeaturesToAddAndRemove"));
  EXPECT_EQ(tree->GetFeaturesToAddAndRemove(QORBaseUnknown_var(), kept, dropped), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORMfVisuTreeLinear::GetFeaturesToAddAndRemove"));
  EXPECT_EQ(tree->ModifyGeomInLinearBody(QORBaseUnknown_var(), moved.Spec(), toAdd, toRemove), E_INVALIDARG);
  EXPECT_EQ(tree->RemoveInLinearBody(point.Spec(), moved.Spec(), toAdd, toRemove), E_FAIL);
  EXPECT_TRUE(recorder.Has(400, "QORMfVisuTreeLinear::RemoveInLinearBody"));
}

TEST_F(LinearTreeUpdates, MovingTheCurrentFeatureShowsAndHidesWhatItPasses) {
  // The positions used below count from 1 in this list: profile 1, surface 2, translation 3, point
  // 4.
  const QORListValQORBaseUnknown_var children{profile.Spec(), surface.Spec(), moved.Spec(), point.Spec()};

  // The surface, at position 2, is the current feature, so the build leaves the translation and
  // the point undrawn.
  const QORMfVisuTreeLinear_var tree = BuiltTree(surface, 0x02);
  QORListValQORBaseUnknown_var before;
  ASSERT_EQ(tree->GetVisualizedChildrenInAllBranch(before), S_OK);

  // Going from 2 to 4 passes positions 3 and 4. The last argument is the display as it was before
  // the move, read just above; it still holds the profile and the surface afterwards.
  ASSERT_EQ(tree->ChangeCurrentFeatureForward(&children, 2, 4, before), S_OK);
  QORListValQORBaseUnknown_var toAdd, toRemove;
  ASSERT_EQ(tree->GetFeaturesToAddAndRemove(body.Spec(), toAdd, toRemove), S_OK);
  // Passing the translation hides the surface it moves and shows it and the point.
  EXPECT_EQ(Ids(before), Ids({profile.Spec(), surface.Spec()}));
  EXPECT_EQ(Ids(toAdd), Ids({moved.Spec(), point.Spec()}));
  EXPECT_EQ(Ids(toRemove), Ids({surface.Spec()}));
  // The pointer is fetched once and read again after the move back, so it also shows that the tree
  // goes on updating the same table.
  QORZvrOptimizedList* table = nullptr;
  ASSERT_EQ(tree->GetTableOfFeatureToRemoveFromVisualization(table), S_OK);
  EXPECT_GE(table->Locate(surface.Spec()), 0);
  EXPECT_LT(table->Locate(moved.Spec()), 0);

  QORListValQORBaseUnknown_var after;
  // The backward move needs the display as it is now, after the forward one, so it is read again
  // and the older list is not reused.
  tree->GetVisualizedChildrenInAllBranch(after);
  ASSERT_EQ(tree->ChangeCurrentFeatureBackward(&children, 4, 2, after), S_OK);
  toAdd.RemoveAll();
  toRemove.RemoveAll();
  tree->GetFeaturesToAddAndRemove(body.Spec(), toAdd, toRemove);
  // Going back brings the surface back and takes away what followed it.
  EXPECT_EQ(Ids(toAdd), Ids({surface.Spec()}));
  EXPECT_EQ(Ids(toRemove), Ids({moved.Spec(), point.Spec()}));
  EXPECT_LT(table->Locate(surface.Spec()), 0);
  EXPECT_GE(table->Locate(moved.Spec()), 0);

  QORBreadcrumbRecorder recorder;
  // Position 9 lies beyond the four children and is refused with breadcrumb 200, while a missing
  // list of children gives 100.
  EXPECT_EQ(tree->ChangeCurrentFeatureForward(&children, 2, 9, after), E_FAIL);
  EXPECT_TRUE(recorder.Has(200, "QORMfVisuTreeLinear::ChangeCurrentFeatureForward"));
  EXPECT_EQ(tree->ChangeCurrentFeatureBackward(nullptr, 4, 2, after), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORMfVisuTreeLinear::ChangeCurrentFeatureBackward"));
}

TEST_F(LinearTreeUpdates, ChangedInputsAreSortedIntoWhatToShowAndHide) {
  const QORMfVisuTreeLinear_var tree = BuiltTree(point);

  // The translation hides the surface; the point it was said to use is no longer hidden.
  QORListValQORBaseUnknown_var modified{point.Spec(), surface.Spec()}, toAdd, toRemove;
  // The list passed in names what the translation was said to hide and comes back as what it hides
  // now. The point leaves it and goes to toAdd; the surface was already in it, so toRemove gets
  // nothing.
  EXPECT_EQ(tree->ModifyOneChildInLinearBody(moved.Spec(), &modified, toAdd, toRemove), S_OK);
  EXPECT_EQ(Ids(toAdd), Ids({point.Spec()}));
  EXPECT_TRUE(toRemove.IsEmpty());
  EXPECT_EQ(Ids(modified), Ids({surface.Spec()}));

  QORListValQORBaseUnknown_var empty;
  toAdd.RemoveAll();
  // With nothing said to be hidden before, the surface counts as newly hidden: it goes both to
  // toRemove and into the caller's list. Clearing toAdd was enough beforehand, as toRemove had
  // just been found empty.
  EXPECT_EQ(tree->ModifyOneChildInLinearBody(moved.Spec(), &empty, toAdd, toRemove), S_OK);
  EXPECT_EQ(Ids(toRemove), Ids({surface.Spec()}));
  EXPECT_EQ(Ids(empty), Ids({surface.Spec()})) << "an empty list given receives what is hidden";
  EXPECT_EQ(tree->ModifyOneChildInLinearBody(QORBaseUnknown_var(), nullptr, toAdd, toRemove), E_INVALIDARG);

  int position = 0;
  // Positions count from 1: the translation stands at 3, so the point gets 4.
  ASSERT_EQ(tree->GetPositionInVisuChildren(point.Spec(), position), S_OK);
  EXPECT_EQ(position, 4) << "after the translation, its previous sibling";
  ASSERT_EQ(tree->GetPositionInVisuChildren(profile.Spec(), position), S_OK);
  EXPECT_EQ(position, 1) << "the first child of a body that is not listed";
  EXPECT_EQ(tree->ComputeAddedFeature(QORBaseUnknown_var(), 1), E_INVALIDARG);
}
