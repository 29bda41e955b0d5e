// The unordered body's visualization tree on a workbench part: its build, the refusal of an ordered root,
// and its patching by appended and removed children and recomputed branches.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeNonLinear.h"
#include "Workbench/Builder/Part.h"

namespace {

// Keeps the order of the list, so the expectations also check in which order the children come.
std::vector<std::uint32_t> Ids(const QORListValQORBaseUnknown_var& list) {
  std::vector<std::uint32_t> ids;
  for (const auto& element : list) ids.push_back(QORZvlGNServices::GetDiezele(element));
  return ids;
}

class NonLinearTree : public ::testing::Test {
 protected:
  // Each point goes into the set being worked in, so the WorkIn calls decide the nesting: point in
  // set, innerPoint in inner. The last WorkIn returns to the outer set, where the tests add their
  // own features. The tree is left unbuilt.
  void SetUp() override {
    set = part.NewGeometricalSet();
    part.WorkIn(set);
    point = part.Point({5, 5, 5});
    const auto factory = As<QORIMechanicalRootFactory>(part.Document()->Container("QORPrtCont"));
    ASSERT_TRUE(factory);
    // The set is created through the factory because its destination can be named there, which
    // puts it directly under the outer set.
    inner = Workbench::Feature(factory->CreateGeometricalSetInDestination(L"", set.Spec(), 0));
    ASSERT_TRUE(inner.Spec());
    part.WorkIn(inner);
    innerPoint = part.Point({1, 1, 1});
    part.WorkIn(set);
    tree = Make(set);
  }

  // The root is also the current feature and the main branch. The setters accept an ordered body
  // too, so a test can bring one as far as the build.
  QORMfVisuTreeNonLinear_var Make(const Workbench::Feature& root) {
    QORMfVisuTreeNonLinear_var made(new QORMfVisuTreeNonLinear);
    EXPECT_EQ(made->SetRootFeature(root.Spec()), S_OK);
    EXPECT_EQ(made->SetCurrentFeature(root.Spec()), S_OK);
    EXPECT_EQ(made->SetMainBranch(root.Spec()), S_OK);
    return made;
  }

  // Starts from a new list at each call, so readings made before and after a change cannot mix.
  QORListValQORBaseUnknown_var Visualized(const Workbench::Feature& feature) const {
    QORListValQORBaseUnknown_var shown;
    tree->GetVisualizedChildren(feature.Spec(), shown);
    return shown;
  }
  QORListValQORBaseUnknown_var AllVisible() const {
    QORListValQORBaseUnknown_var all;
    tree->GetVisibleChildrenInAllBranch(all);
    return all;
  }

  Workbench::Part part;
  Workbench::Feature set, point, inner, innerPoint;
  // Declared after the part, so the tree is released before the part it describes.
  QORMfVisuTreeNonLinear_var tree;
};

}  // namespace

TEST_F(NonLinearTree, BuildsTheSetAndItsSubSet) {
  ASSERT_EQ(tree->BuildVisuTree(), S_OK);
  EXPECT_EQ(Ids(AllVisible()), Ids({point.Spec(), inner.Spec(), innerPoint.Spec()}));
  QORMfVisuTreeBranch* sub = nullptr;
  ASSERT_EQ(tree->GetBranch(inner.Spec(), sub), S_OK);
  ASSERT_TRUE(sub);
  QORMfVisuTreeBranch* main = nullptr;
  tree->GetMainBranch(main);
  // Compares the addresses of the branches: the father must be the very branch that the tree holds
  // as its main one.
  EXPECT_EQ(sub->GetFatherBranch(), main);
  // Each branch visualizes its own children. The inner set is listed here as a child, but its
  // point is listed by its own branch alone.
  EXPECT_EQ(Ids(Visualized(set)), Ids({point.Spec(), inner.Spec()}));
  EXPECT_EQ(Ids(Visualized(inner)), Ids({innerPoint.Spec()}));
}

TEST_F(NonLinearTree, AnOrderedRootIsRefused) {
  const auto factory = As<QORIMechanicalRootFactoryPriv>(part.Document()->Container("QORPrtCont"));
  ASSERT_TRUE(factory);
  QORISpecObject_var body;
  ASSERT_EQ(factory->CreateBodyAfterDestination(L"", part.MainBody(), true, body), S_OK);
  const auto ordered = Make(Workbench::Feature(body));
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(ordered->BuildVisuTree(), E_FAIL);
  EXPECT_TRUE(recorder.Has(200, "QORMfVisuTreeNonLinear::BuildVisuTree"));

  // Appended after the build, the ordered body is refused by the set's branch and is not shown there.
  ASSERT_EQ(tree->BuildVisuTree(), S_OK);
  // S_OK does not mean that the child was taken: the refusal by the branch is not passed on. It
  // has to be read from the children shown and from IsChildVisible.
  EXPECT_EQ(tree->AppendChild(Workbench::Feature(body).Spec(), set.Spec()), S_OK);
  EXPECT_EQ(Ids(Visualized(set)), Ids({point.Spec(), inner.Spec()}));
  EXPECT_EQ(tree->IsChildVisible(Workbench::Feature(body).Spec()), E_FAIL);
}

TEST_F(NonLinearTree, AppendsAndRemovesChildren) {
  ASSERT_EQ(tree->BuildVisuTree(), S_OK);
  // Made after the build, so the tree does not know it until AppendChild is called.
  const auto added = part.Point({9, 9, 9});
  ASSERT_EQ(tree->AppendChild(added.Spec(), set.Spec()), S_OK);
  EXPECT_EQ(Ids(Visualized(set)), Ids({point.Spec(), inner.Spec(), added.Spec()}));
  QORMfVisuTreeBranch* main = nullptr;
  tree->GetMainBranch(main);
  unsigned char ga = 0;
  // The status matters as much as the value, because a child without an entry also reads as 1, but
  // with E_FAIL. S_OK shows that appending really stored the flag.
  EXPECT_EQ(dynamic_cast<QORMfVisuTreeBranchNonLinear*>(main)->GetNeedToApplyGA(added.Spec(), ga), S_OK);
  EXPECT_EQ(ga, 1);

  // A father without a branch changes nothing.
  const auto before = AllVisible().Size();
  // A point has no branch, which AppendChild passes over with S_OK. RemoveChild given the same
  // father fails with breadcrumb 500, so the two must not be assumed to answer alike.
  EXPECT_EQ(tree->AppendChild(added.Spec(), point.Spec()), S_OK);
  EXPECT_EQ(AllVisible().Size(), before);

  EXPECT_EQ(tree->RemoveChild(added.Spec(), set.Spec()), S_OK);
  EXPECT_EQ(tree->IsChildVisible(added.Spec()), E_FAIL);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(tree->RemoveChild(added.Spec(), point.Spec()), E_FAIL);
  EXPECT_TRUE(recorder.Has(500, "QORMfVisuTreeNonLinear::RemoveChild"));
  EXPECT_EQ(tree->AppendChild(QORBaseUnknown_var(), set.Spec()), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORMfVisuTreeNonLinear::AppendChild"));
}

TEST_F(NonLinearTree, RecomputesAndRemovesABranch) {
  ASSERT_EQ(tree->BuildVisuTree(), S_OK);
  part.WorkIn(inner);
  const auto later = part.Point({2, 2, 2});
  // The counter is static and shared by all trees, so the test looks at its increase and not at
  // its value.
  const long count = QORMfVisuTreeNonLinear::RecomputeCount();
  ASSERT_EQ(tree->RecomputeBranch(inner.Spec()), S_OK);
  EXPECT_EQ(QORMfVisuTreeNonLinear::RecomputeCount(), count + 1);
  EXPECT_EQ(Ids(Visualized(inner)), Ids({innerPoint.Spec(), later.Spec()}));
  // The four are point, inner, innerPoint and later. Had the recomputation kept the old entries,
  // innerPoint would be there twice and the size would be 5.
  EXPECT_EQ(AllVisible().Size(), 4) << "the erased children are not listed twice";

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(tree->RecomputeBranch(point.Spec()), E_FAIL);
  EXPECT_TRUE(recorder.Has(500, "QORMfVisuTreeNonLinear::RecomputeBranch"));

  ASSERT_EQ(tree->RemoveBranch(inner.Spec()), S_OK);
  QORMfVisuTreeBranch* sub = nullptr;
  // For a feature without a branch GetBranch succeeds and gives null, so the pointer has to be
  // tested, not the status.
  EXPECT_EQ(tree->GetBranch(inner.Spec(), sub), S_OK);
  EXPECT_FALSE(sub);
  EXPECT_EQ(tree->IsChildVisible(innerPoint.Spec()), E_FAIL);
  EXPECT_EQ(tree->RemoveBranch(set.Spec()), E_FAIL) << "the main branch has no father";
  EXPECT_TRUE(recorder.Has(400, "QORMfVisuTreeNonLinear::RemoveBranch"));
}
