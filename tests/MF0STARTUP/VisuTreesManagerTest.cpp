// The part's visu-trees manager on workbench parts: one tree per root set found from any feature of it,
// trees created, refused, rebuilt when their root set changed, and the questions answered by the right
// tree.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Frame/QORSettingRepository.h"
#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/MF0STARTUP/QORIZviLinearVisuTreesManager.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeLinear.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeNonLinear.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Builder/Sketch.h"

namespace {

// Gives the numbers in list order, so comparing two results checks order and repeats too.
std::vector<std::uint32_t> Ids(const QORListValQORBaseUnknown_var& list) {
  std::vector<std::uint32_t> ids;
  for (const auto& element : list) ids.push_back(QORZvlGNServices::GetDiezele(element));
  return ids;
}

// Holds one feature of each kind the manager must tell apart: members of the ordered main body, an
// unordered set, and a point inside that set.
class VisuTreesManager : public ::testing::Test {
 protected:
  void SetUp() override {
    sketch = part.NewSketch(Workbench::Rectangle(0, 0, 100, 50));
    pad = part.Pad(sketch, 20);
    point = part.Point({1, 2, 3});
    set = part.NewGeometricalSet();
    // The set being worked in decides where the next feature goes: the first point belongs to the
    // main body, this one to the set. Work then returns to the main body so that later features
    // land there.
    part.WorkIn(set);
    inSet = part.Point({4, 5, 6});
    part.WorkIn(part.MainBody());
    part.Update();
    // The manager is an interface of the part feature, so each part answers for its own trees.
    manager = As<QORIZviLinearVisuTreesManager>(part.PartFeature());
    ASSERT_TRUE(manager);
    // Building the part made trees as its features were shown: each test starts without any.
    ASSERT_EQ(manager->RemoveAllLinearVisuTrees(), S_OK);
  }

  // Returns an empty handle when the call fails, since EXPECT does not stop the test. Callers that
  // go on to use the tree check it first.
  QORMfVisuTree_var Tree(const QORBaseUnknown_var& body) {
    QORMfVisuTree_var tree;
    EXPECT_EQ(manager->GetOrCreateLinearVisuTree(body, MfDefault3DView, tree), S_OK);
    return tree;
  }

  // Declared first and so destroyed last, after the features and the manager taken from it.
  Workbench::Part part;
  Workbench::Sketch sketch;
  Workbench::Feature pad, point, set, inSet;
  QORIZviLinearVisuTreesManager_var manager;
};

}  // namespace

TEST_F(VisuTreesManager, EachRootSetGetsOneTreeOfItsKindFoundFromAnyOfItsFeatures) {
  const auto body = Tree(part.MainBody());
  ASSERT_TRUE(body);
  EXPECT_TRUE(dynamic_cast<QORMfVisuTreeLinear*>(body.Get())) << "the main body is ordered";
  const auto unordered = Tree(set.Spec());
  ASSERT_TRUE(unordered);
  EXPECT_TRUE(dynamic_cast<QORMfVisuTreeNonLinear*>(unordered.Get()));

  QORMfVisuTree_var found;
  EXPECT_EQ(manager->RetrieveLinearVisuTree(pad.Spec(), found), S_OK);
  EXPECT_EQ(found.Get(), body.Get()) << "a feature of a body finds the tree of its root set";
  EXPECT_EQ(manager->RetrieveLinearVisuTree(inSet.Spec(), found), S_OK);
  EXPECT_EQ(found.Get(), unordered.Get());
  // The handle still holds the set's tree from the call before, so finding it empty shows that the
  // manager resets it.
  EXPECT_EQ(manager->RetrieveLinearVisuTree(part.PartFeature(), found), S_FALSE) << "the part has no root set";
  EXPECT_FALSE(found);

  QORMfVisuTree_var created;
  // The point's root set is the main body, which already has a tree, so this creates nothing new.
  EXPECT_EQ(manager->CreateVisuTree(point.Spec(), MfDefault3DView, created), S_OK);
  EXPECT_EQ(created.Get(), body.Get()) << "a feature that is no root set gets its root set's tree";

  // Built by hand with the same root as the kept tree, to bring about the clash that the manager
  // must refuse.
  auto second = QORMfVisuTree_var(new QORMfVisuTreeLinear);
  ASSERT_EQ(second->SetRootFeature(part.MainBody()), S_OK);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(manager->AddLinearVisuTree(second), E_FAIL) << "a second tree for a root set is refused";
  EXPECT_EQ(manager->AddLinearVisuTree(QORMfVisuTree_var()), E_INVALIDARG);
  EXPECT_EQ(manager->RetrieveLinearVisuTree(pad.Spec(), found), S_OK);
  EXPECT_EQ(found.Get(), body.Get()) << "the first stays";

  EXPECT_EQ(manager->RemoveLinearVisuTree(part.MainBody()), S_OK);
  // Finding no tree is S_OK with an empty handle, so callers must test the handle and not the
  // status alone.
  EXPECT_EQ(manager->RetrieveLinearVisuTree(pad.Spec(), found), S_OK);
  EXPECT_FALSE(found);
  EXPECT_EQ(manager->RemoveLinearVisuTree(part.MainBody()), S_OK) << "nothing kept is no failure";
  // The typed zero selects the overload that takes a number. Zero is refused, while a real root
  // set without a tree is accepted, as the line above shows.
  EXPECT_EQ(manager->RemoveLinearVisuTree(std::uint32_t{0}), E_FAIL);
  EXPECT_EQ(manager->RetrieveLinearVisuTree(std::uint32_t{0}, found), E_FAIL);
  EXPECT_EQ(manager->RemoveAllLinearVisuTrees(), S_OK);
  // Asked through the set's point, because the main body's tree was already removed on its own and
  // would prove nothing here.
  EXPECT_EQ(manager->RetrieveLinearVisuTree(inSet.Spec(), found), S_OK);
  EXPECT_FALSE(found);
}

TEST_F(VisuTreesManager, AnswersWhatTheTreeOfABodyShowsAndDraws) {
  const auto tree = Tree(part.MainBody());
  ASSERT_TRUE(tree);
  QORListValQORBaseUnknown_var visible, expected;
  EXPECT_EQ(manager->GetAllVisibleChildren(part.MainBody(), visible), S_OK);
  // Read from the tree itself, so the manager's answer is compared with its source and not with a
  // fixed list.
  tree->GetVisibleChildrenInAllBranch(expected);
  EXPECT_EQ(Ids(visible), Ids(expected));
  // Locate counts from 1, so any value of 1 or more means the point is in the list.
  EXPECT_GE(visible.Locate(point.Spec()), 1);

  QORListValQORBaseUnknown_var branchVisible, visualized;
  EXPECT_EQ(manager->GetVisibleChildren(part.MainBody(), branchVisible), S_OK);
  EXPECT_GE(branchVisible.Locate(point.Spec()), 1);
  EXPECT_EQ(manager->GetVisualizedChildren(part.MainBody(), visualized), S_OK);
  QORListValQORBaseUnknown_var all;
  EXPECT_EQ(manager->GetAllVisualizedChildren(part.MainBody(), all), S_OK);
  EXPECT_EQ(Ids(all), Ids(visualized));

  QORBreadcrumbRecorder recorder;
  QORListValQORBaseUnknown_var none;
  // The kind of set is an invalid argument here, while the next call fails for lack of a tree:
  // SetUp removed them and this test made the main body's alone.
  EXPECT_EQ(manager->GetAllVisualizedChildren(set.Spec(), none), E_INVALIDARG) << "an unordered set";
  EXPECT_EQ(manager->GetAllVisibleChildren(set.Spec(), none), E_FAIL) << "its tree was never made";
  EXPECT_EQ(manager->GetVisualizedChildren(part.PartFeature(), none), E_FAIL);

  // Holds the pad beforehand, so a manager that added to the list would give one entry too many.
  QORListValQORBaseUnknown_var solids{pad.Spec()};
  EXPECT_EQ(manager->GetPartDrawnSolids(solids), S_OK);
  QORListValQORBaseUnknown_var own;
  tree->GetDrawnSolidsInAllBranch(own);
  EXPECT_EQ(Ids(solids), Ids(own)) << "the list is emptied first";
  QORBaseUnknown_var solid;
  EXPECT_EQ(manager->GetDrawnSolid(part.PartFeature(), solid), S_OK) << "no root set: nothing drawn";
  EXPECT_FALSE(solid);
}

TEST_F(VisuTreesManager, OperationsOfLinearTreesRefuseAnUnorderedOne) {
  // The set's tree is made first, so the refusals below come from its kind and not from a missing
  // tree.
  ASSERT_TRUE(Tree(set.Spec()));
  QORBreadcrumbRecorder recorder;
  QORListValQORBaseUnknown_var toAdd, toRemove;
  EXPECT_EQ(manager->ModifyGeomInLinearBody(set.Spec(), inSet.Spec(), toAdd, toRemove), E_FAIL);
  EXPECT_EQ(manager->ModifyOneChildInLinearBody(set.Spec(), inSet.Spec(), nullptr, toAdd, toRemove), E_FAIL);
  EXPECT_EQ(manager->RemoveInLinearBody(set.Spec(), inSet.Spec(), toAdd, toRemove), E_FAIL);
  EXPECT_EQ(manager->GetFeaturesToAddOrToRemove(set.Spec(), toAdd, toRemove), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QOREZvrLinearVisuTreesManager::RemoveInLinearBody"));
  EXPECT_EQ(manager->LightChangeVisuTree(set.Spec(), MfDefault3DView), E_FAIL);

  ASSERT_TRUE(Tree(part.MainBody()));
  // The same call that failed for the set succeeds for the ordered body, so the refusal is not a
  // general one.
  EXPECT_EQ(manager->GetFeaturesToAddOrToRemove(part.MainBody(), toAdd, toRemove), S_OK);
}

TEST_F(VisuTreesManager, UpdateOutdatedRebuildsOnlyTheTreesWhoseRootSetChanged) {
  // These handles keep the old trees alive throughout, so a rebuilt tree cannot reuse an old
  // address and comparing pointers is reliable.
  const auto body = Tree(part.MainBody());
  const auto unordered = Tree(set.Spec());
  ASSERT_TRUE(body && unordered);
  EXPECT_EQ(manager->UpdateOutdatedVisuTrees(), S_OK);
  QORMfVisuTree_var found;
  manager->RetrieveLinearVisuTree(part.MainBody(), found);
  EXPECT_EQ(found.Get(), body.Get()) << "nothing changed, nothing rebuilt";

  // The length goes from 20 to 30 inside the main body. The set is not touched, so its tree has to
  // remain the same object.
  pad.SetLength(30);
  part.Update();
  EXPECT_EQ(manager->UpdateOutdatedVisuTrees(), S_OK);
  manager->RetrieveLinearVisuTree(part.MainBody(), found);
  EXPECT_NE(found.Get(), body.Get()) << "the body was updated";
  manager->RetrieveLinearVisuTree(set.Spec(), found);
  EXPECT_EQ(found.Get(), unordered.Get());

  // Unlike the outdated check, this does not ask what changed: the set's tree is replaced although
  // the set is as before.
  EXPECT_EQ(manager->RecomputeAllVisuTrees(), S_OK);
  manager->RetrieveLinearVisuTree(set.Spec(), found);
  EXPECT_NE(found.Get(), unordered.Get()) << "a recompute of all rebuilds every root set";
}

TEST_F(VisuTreesManager, NewTreesAreBuiltWithTheOptionsOfThePartInfrastructureSettings) {
  // The trees are dropped first because the options are taken when a tree is made; a kept tree
  // would answer with its old ones.
  const auto built = [&] {
    manager->RemoveAllLinearVisuTrees();
    QORZvrBuildRepMode option = 0;
    Tree(part.MainBody())->GetBuildOption(option);
    // Bit 128 is masked out, so the sums below hold whether or not it is set.
    return option & ~QORZvrBuildRepMode{128};
  };
  EXPECT_EQ(built(), 2u);
  {
    // The scoped settings last until the closing brace, and the check after the block expects the
    // plain 2 again.
    QORScopedSetting solid("PartInfrastructure", "CurrentSolidOnly", 1);
    QORScopedSetting feature("PartInfrastructure", "CurrentFeatureVisualized", 1);
    // The solid setting adds 4 and the feature setting 16, giving 22.
    EXPECT_EQ(built(), 2u + 4u + 16u);
    QORScopedSetting body("PartInfrastructure", "CurrentBodyOnly", 1);
    QORScopedSetting end("PartInfrastructure", "SkipEndDisplay", 1);
    // The solid setting is still on, yet its 4 is absent: the body's 8 replaces it, and 16 and 32
    // are added for a total of 58.
    EXPECT_EQ(built(), 2u + 8u + 16u + 32u) << "the current body only takes the place of the current solid only";
  }
  EXPECT_EQ(built(), 2u);
}

TEST_F(VisuTreesManager, AMoveOfTheCurrentFeatureIsFollowedWithoutARebuildUnlessTheCurrentFeatureIsDrawn) {
  const auto current = As<QORIPrtPart>(part.PartFeature());
  // Set before the tree is made, so the tree starts with the point as its current feature and the
  // move to the pad is a real change.
  current->SetCurrentFeature(point.Spec());
  const auto tree = Tree(part.MainBody());
  current->SetCurrentFeature(pad.Spec());
  EXPECT_EQ(manager->LightChangeVisuTree(part.MainBody(), MfDefault3DView), S_OK);
  QORMfVisuTree_var found;
  manager->RetrieveLinearVisuTree(part.MainBody(), found);
  EXPECT_EQ(found.Get(), tree.Get());
  QORBaseUnknown_var moved;
  // The kept tree was changed in place: its current feature went from the point to the pad.
  tree->GetCurrentFeature(moved);
  EXPECT_EQ(moved, pad.Spec());

  QORScopedSetting drawn("PartInfrastructure", "CurrentFeatureVisualized", 1);
  // The tree above was made without the setting, so a new one is needed for the setting to count.
  manager->RemoveAllLinearVisuTrees();
  const auto drawing = Tree(part.MainBody());
  // The reverse move, from the pad back to the point, now leads to a new tree instead of a change
  // in place.
  current->SetCurrentFeature(point.Spec());
  EXPECT_EQ(manager->LightChangeVisuTree(part.MainBody(), MfDefault3DView), S_OK);
  manager->RetrieveLinearVisuTree(part.MainBody(), found);
  EXPECT_NE(found.Get(), drawing.Get()) << "rebuilt";
}

TEST_F(VisuTreesManager, RecomputeAllFollowsTheConstructionAlgorithmLevel) {
  const auto body = Tree(part.MainBody());
  const auto unordered = Tree(set.Spec());
  // The part hands out its configuration from a cache: the level set here is the one read after.
  auto configuration = QORZvlVisu3DAlgoConfig::RetrieveConfigOnPart(part.PartFeature());
  ASSERT_TRUE(configuration);
  QORMfVisuTree_var found;
  // The level is read at each recompute, so one test can try several levels on the same part.
  configuration->ForceModification(QORZvlSoftModifVISU_3D_ZVD_CONSTRUCTION_ALGO::Id, 50);
  EXPECT_EQ(manager->RecomputeAllVisuTrees(), S_OK);
  manager->RetrieveLinearVisuTree(part.MainBody(), found);
  EXPECT_EQ(found.Get(), body.Get()) << "below 100 nothing is recomputed";

  // Lies between the two limits: 150 is enough to rebuild the ordered body but stays under the 200
  // that unordered sets need.
  configuration->ForceModification(QORZvlSoftModifVISU_3D_ZVD_CONSTRUCTION_ALGO::Id, 150);
  EXPECT_EQ(manager->RecomputeAllVisuTrees(), S_OK);
  manager->RetrieveLinearVisuTree(part.MainBody(), found);
  EXPECT_NE(found.Get(), body.Get());
  manager->RetrieveLinearVisuTree(set.Spec(), found);
  EXPECT_EQ(found.Get(), unordered.Get()) << "below 200 unordered sets keep their trees";
}

TEST_F(VisuTreesManager, ChildrenAppendedOrRemovedGoToTheTreeOfTheirFather) {
  const auto unordered = Tree(set.Spec());
  ASSERT_TRUE(unordered);
  // The new point is made inside the set so that the set is its father, and work returns to the
  // main body afterwards.
  part.WorkIn(set);
  const auto added = part.Point({9, 9, 9});
  part.WorkIn(part.MainBody());
  // The second argument picks the tree, and the change shows in the handle taken earlier, so the
  // tree is updated and not replaced.
  EXPECT_EQ(manager->AppendChild(added.Spec(), set.Spec()), S_OK);
  EXPECT_EQ(unordered->IsChildVisible(added.Spec()), S_OK);
  EXPECT_EQ(manager->RemoveChild(added.Spec(), set.Spec()), S_OK);
  EXPECT_NE(unordered->IsChildVisible(added.Spec()), S_OK);

  QORListValQORBaseUnknown_var visible, sketches;
  // The visible list is passed as a pointer to a pointer, hence this extra variable; the sketches
  // take a plain pointer, and null leaves a list out.
  QORListValQORBaseUnknown_var* visibleOut = &visible;
  EXPECT_EQ(manager->GetAllVisuChildren(set.Spec(), &visibleOut, nullptr, nullptr, &sketches, nullptr), S_OK);
  EXPECT_GE(visible.Locate(inSet.Spec()), 1);

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(manager->AppendChild(added.Spec(), part.PartFeature()), E_FAIL) << "the part has no tree";
  EXPECT_EQ(manager->AppendChild(QORBaseUnknown_var(), set.Spec()), E_FAIL);
  // The pad leads to the main body, whose tree SetUp removed. The question fails and does not make
  // the tree.
  EXPECT_EQ(manager->GetAllVisuChildren(pad.Spec(), &visibleOut, nullptr, nullptr, nullptr, nullptr), E_FAIL)
      << "the main body's tree is not made";
  EXPECT_TRUE(recorder.Has(100, "QOREZvrLinearVisuTreesManager::GetAllVisuChildren"));
  // A recompute for the part, which has no root set, counts as nothing to do, whereas appending a
  // child to it above is a failure.
  EXPECT_EQ(manager->RecomputeBranch(part.PartFeature(), MfDefault3DView), S_OK) << "no root set";
  EXPECT_EQ(manager->RecomputeBranch(set.Spec(), MfDefault3DView), S_OK);
}
