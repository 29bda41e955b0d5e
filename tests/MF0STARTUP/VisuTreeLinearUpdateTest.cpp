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

QORBaseUnknown_var Unknown(const Workbench::Feature& feature) { return feature.Spec(); }

std::vector<std::uint32_t> Ids(const QORListValQORBaseUnknown_var& list) {
  std::vector<std::uint32_t> ids;
  for (const auto& element : list) ids.push_back(QORZvlGNServices::GetDiezele(element));
  return ids;
}

}  // namespace

/// An ordered body holding a sketch, a surface extruded from it, the surface's translation and a point.
class LinearTreeUpdates : public ::testing::Test {
 protected:
  static Workbench::Feature NewOrderedBody(Workbench::Part& part) {
    const auto factory = As<QORIMechanicalRootFactoryPriv>(part.Document()->Container("QORPrtCont"));
    QORISpecObject_var made;
    EXPECT_TRUE(factory && factory->CreateBodyAfterDestination(L"", part.MainBody(), true, made) == S_OK);
    part.WorkIn(Workbench::Feature(made));
    return Workbench::Feature(made);
  }
  /// A tree of the body, built with the given current feature and build option.
  QORMfVisuTreeLinear_var BuiltTree(const Workbench::Feature& current, int option = -1) {
    QORMfVisuTreeLinear_var tree(new QORMfVisuTreeLinear);
    EXPECT_EQ(tree->SetRootFeature(Unknown(body)), S_OK);
    EXPECT_EQ(tree->SetCurrentFeature(Unknown(current)), S_OK);
    EXPECT_EQ(tree->SetMainBranch(Unknown(body)), S_OK);
    if (option >= 0) {
      EXPECT_EQ(tree->SetBuildOption(option), S_OK);
    }
    EXPECT_EQ(tree->BuildVisuTree(), S_OK);
    return tree;
  }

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
  QORListValQORBaseUnknown_var toAdd{Unknown(point)}, toRemove{Unknown(point)};
  EXPECT_EQ(tree->ModifyGeomInLinearBody(Unknown(body), Unknown(moved), toAdd, toRemove), S_OK);
  EXPECT_EQ(Ids(toAdd), Ids({Unknown(point)}));
  EXPECT_EQ(Ids(toRemove), Ids({Unknown(point)}));

  toAdd.RemoveAll();
  toRemove.RemoveAll();
  EXPECT_EQ(tree->RemoveInLinearBody(Unknown(body), Unknown(moved), toAdd, toRemove), S_OK);
  EXPECT_EQ(Ids(toRemove), Ids({Unknown(moved)}));
  QORListValQORBaseUnknown_var kept{Unknown(point)}, dropped;
  EXPECT_EQ(tree->GetFeaturesToAddAndRemove(Unknown(body), kept, dropped), S_OK);
  EXPECT_EQ(Ids(kept), Ids(toAdd));
  EXPECT_EQ(Ids(dropped), Ids({Unknown(moved)}));

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(tree->GetFeaturesToAddAndRemove(Unknown(point), kept, dropped), E_FAIL) << "a point has no branch";
  EXPECT_TRUE(recorder.Has(300, "QORMfVisuTreeLinear::GetFeaturesToAddAndRemove"));
  EXPECT_EQ(tree->GetFeaturesToAddAndRemove(QORBaseUnknown_var(), kept, dropped), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORMfVisuTreeLinear::GetFeaturesToAddAndRemove"));
  EXPECT_EQ(tree->ModifyGeomInLinearBody(QORBaseUnknown_var(), Unknown(moved), toAdd, toRemove), E_INVALIDARG);
  EXPECT_EQ(tree->RemoveInLinearBody(Unknown(point), Unknown(moved), toAdd, toRemove), E_FAIL);
  EXPECT_TRUE(recorder.Has(400, "QORMfVisuTreeLinear::RemoveInLinearBody"));
}

TEST_F(LinearTreeUpdates, MovingTheCurrentFeatureShowsAndHidesWhatItPasses) {
  const QORListValQORBaseUnknown_var children{profile.Spec(), Unknown(surface), Unknown(moved), Unknown(point)};

  const QORMfVisuTreeLinear_var tree = BuiltTree(surface, 0x02);
  QORListValQORBaseUnknown_var before;
  ASSERT_EQ(tree->GetVisualizedChildrenInAllBranch(before), S_OK);

  ASSERT_EQ(tree->ChangeCurrentFeatureForward(&children, 2, 4, before), S_OK);
  QORListValQORBaseUnknown_var toAdd, toRemove;
  ASSERT_EQ(tree->GetFeaturesToAddAndRemove(Unknown(body), toAdd, toRemove), S_OK);
  // Passing the translation hides the surface it moves and shows it and the point.
  EXPECT_EQ(Ids(before), Ids({profile.Spec(), Unknown(surface)}));
  EXPECT_EQ(Ids(toAdd), Ids({Unknown(moved), Unknown(point)}));
  EXPECT_EQ(Ids(toRemove), Ids({Unknown(surface)}));
  QORZvrOptimizedList* table = nullptr;
  ASSERT_EQ(tree->GetTableOfFeatureToRemoveFromVisualization(table), S_OK);
  EXPECT_GE(table->Locate(Unknown(surface)), 0);
  EXPECT_LT(table->Locate(Unknown(moved)), 0);

  QORListValQORBaseUnknown_var after;
  tree->GetVisualizedChildrenInAllBranch(after);
  ASSERT_EQ(tree->ChangeCurrentFeatureBackward(&children, 4, 2, after), S_OK);
  toAdd.RemoveAll();
  toRemove.RemoveAll();
  tree->GetFeaturesToAddAndRemove(Unknown(body), toAdd, toRemove);
  // Going back brings the surface back and takes away what followed it.
  EXPECT_EQ(Ids(toAdd), Ids({Unknown(surface)}));
  EXPECT_EQ(Ids(toRemove), Ids({Unknown(moved), Unknown(point)}));
  EXPECT_LT(table->Locate(Unknown(surface)), 0);
  EXPECT_GE(table->Locate(Unknown(moved)), 0);

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(tree->ChangeCurrentFeatureForward(&children, 2, 9, after), E_FAIL);
  EXPECT_TRUE(recorder.Has(200, "QORMfVisuTreeLinear::ChangeCurrentFeatureForward"));
  EXPECT_EQ(tree->ChangeCurrentFeatureBackward(nullptr, 4, 2, after), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORMfVisuTreeLinear::ChangeCurrentFeatureBackward"));
}

TEST_F(LinearTreeUpdates, ChangedInputsAreSortedIntoWhatToShowAndHide) {
  const QORMfVisuTreeLinear_var tree = BuiltTree(point);

  // The translation hides the surface; the point it was said to use is no longer hidden.
  QORListValQORBaseUnknown_var modified{Unknown(point), Unknown(surface)}, toAdd, toRemove;
  EXPECT_EQ(tree->ModifyOneChildInLinearBody(Unknown(moved), &modified, toAdd, toRemove), S_OK);
  EXPECT_EQ(Ids(toAdd), Ids({Unknown(point)}));
  EXPECT_TRUE(toRemove.IsEmpty());
  EXPECT_EQ(Ids(modified), Ids({Unknown(surface)}));

  QORListValQORBaseUnknown_var empty;
  toAdd.RemoveAll();
  EXPECT_EQ(tree->ModifyOneChildInLinearBody(Unknown(moved), &empty, toAdd, toRemove), S_OK);
  EXPECT_EQ(Ids(toRemove), Ids({Unknown(surface)}));
  EXPECT_EQ(Ids(empty), Ids({Unknown(surface)})) << "an empty list given receives what is hidden";
  EXPECT_EQ(tree->ModifyOneChildInLinearBody(QORBaseUnknown_var(), nullptr, toAdd, toRemove), E_INVALIDARG);

  int position = 0;
  ASSERT_EQ(tree->GetPositionInVisuChildren(Unknown(point), position), S_OK);
  EXPECT_EQ(position, 4) << "after the translation, its previous sibling";
  ASSERT_EQ(tree->GetPositionInVisuChildren(profile.Spec(), position), S_OK);
  EXPECT_EQ(position, 1) << "the first child of a body that is not listed";
  EXPECT_EQ(tree->ComputeAddedFeature(QORBaseUnknown_var(), 1), E_INVALIDARG);
}
