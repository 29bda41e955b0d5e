// Features of real parts sorted in procedural order, the shapes that follow a feature, the feature that made
// an edge between two features' faces, and the order of bodies read again after the part's structure changes.

#include <gtest/gtest.h>

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Workbench/Builder/Part.h"

namespace {

using Procedural = QORMfProceduralServices;

// Keeps the given order and any duplicates, which the tests on sorting and on repeated features
// need.
QORListValQORISpecObject_var ListOf(std::initializer_list<QORISpecObject_var> features) {
  QORListValQORISpecObject_var list;
  for (const auto& feature : features) list.Append(feature);
  return list;
}

/// A plate pocketed and then rounded: three shape features of one body, in that order.
class SortedFeatures : public ::testing::Test {
 protected:
  // The features are made in the order pad, pocket, fillet, and that is the order the tests expect
  // back. The part is updated before the fillet because its edge is picked on the built pad.
  void SetUp() override {
    const auto pad = part_.Pad(Workbench::Rectangle(100, 50), 20);
    pad_ = pad.Spec();
    pocket_ = part_.Pocket(part_.NewSketch(Workbench::Rectangle(40, 20, 60, 30)), 5).Spec();
    part_.Update();
    fillet_ = part_.Fillet({pad.EdgeAt({50, 0, 20})}, 2).Spec();
    part_.Update();
  }

  Workbench::Part part_;
  QORISpecObject_var pad_, pocket_, fillet_;
};

TEST_F(SortedFeatures, ModesGiveLatestOrEarliestFirstAndDropDuplicatesBelowTen) {
  struct Case {
    int mode;
    bool twice;
    std::vector<int> order;  // 0 pad, 1 pocket, 2 fillet
  };
  // The last digit of the mode gives the direction, 0 for latest first and 1 for earliest first,
  // and adding 10 keeps duplicates. With the pad given twice, mode 0 gives three entries while
  // mode 11 gives pad, pad, pocket, fillet.
  const std::vector<Case> cases = {{0, false, {2, 1, 0}},
                                   {1, false, {0, 1, 2}},
                                   {0, true, {2, 1, 0}},
                                   {10, true, {2, 1, 0, 0}},
                                   {11, true, {0, 0, 1, 2}}};
  const QORISpecObject_var features[] = {pad_, pocket_, fillet_};
  for (const auto& c : cases) {
    // The input is in neither of the two sorted orders, so a list passed through unchanged would
    // fail in every case.
    auto input = ListOf({pocket_, pad_, fillet_});
    if (c.twice) input.Append(pad_);
    QORListValQORISpecObject_var sorted;
    EXPECT_EQ(Procedural::QuickSortFeature(input, sorted, c.mode), static_cast<int>(c.order.size())) << c.mode;
    ASSERT_EQ(sorted.Size(), static_cast<int>(c.order.size())) << c.mode;
    for (std::size_t i = 0; i < c.order.size(); ++i)
      EXPECT_TRUE(sorted[static_cast<int>(i) + 1] == features[c.order[i]]) << "mode " << c.mode << " entry " << i;
  }
}

TEST_F(SortedFeatures, AShortListIsAppendedAsItStands) {
  // The output starts with an entry to show that short lists are added behind it. An empty list
  // adds nothing and gives 0, and a single feature lands at position 2.
  QORListValQORISpecObject_var sorted = ListOf({fillet_});
  EXPECT_EQ(Procedural::QuickSortFeature(QORListValQORISpecObject_var(), sorted, 0), 0);
  EXPECT_EQ(Procedural::QuickSortFeature(ListOf({pad_}), sorted, 0), 1);
  ASSERT_EQ(sorted.Size(), 2);
  EXPECT_TRUE(sorted[2] == pad_);
}

TEST_F(SortedFeatures, LastAndAncestorFeatures) {
  // The answer is the result feature of the latest entry and not the entry itself, so it is
  // compared through GetFeatResultOut.
  EXPECT_TRUE(Procedural::GetLastFeature(ListOf({pocket_, fillet_, pad_})) == Procedural::GetFeatResultOut(fillet_, 0));
  EXPECT_TRUE(Procedural::GetLastFeature(ListOf({pocket_, pocket_})) == Procedural::GetFeatResultOut(pocket_, 0));
  QORISpecObject_var ancestor;
  // The value is the place of the ancestor in the list, counted from 1: the pad is second among
  // fillet, pad and pocket.
  EXPECT_EQ(Procedural::GetAncestorFeature(ListOf({fillet_, pad_, pocket_}), ancestor), 2);
  EXPECT_TRUE(ancestor == pad_);
  // An empty list has no answer to give, and both functions throw, so callers must check for it
  // first.
  EXPECT_THROW(Procedural::GetLastFeature(QORListValQORISpecObject_var()), QORThrown);
  EXPECT_THROW(Procedural::GetInitialFeature(QORListValQORISpecObject_var()), QORThrown);
}

TEST_F(SortedFeatures, PublicFeaturesSortThroughTheirSpecifications) {
  QORListValQORIZviMechanicalFeature_var input, sorted;
  for (const auto& feature : {fillet_, pad_, pocket_}) {
    auto mechanical = As<QORIZviMechanicalFeature>(feature);
    ASSERT_TRUE(mechanical);
    input.Append(mechanical);
  }
  // The fillet is already in the output before the call. The result still has three entries in
  // full order, so the earlier entry is neither kept in front nor doubled.
  sorted.Append(input[1]);
  // Unlike the form for specifications, which returns the number of entries, this one returns a
  // result code.
  EXPECT_EQ(Procedural::QuickSortFeature(input, sorted, 1), S_OK);
  ASSERT_EQ(sorted.Size(), 3);
  EXPECT_TRUE(sorted[1] == input[2]);
  EXPECT_TRUE(sorted[3] == input[1]);
}

TEST_F(SortedFeatures, NextShapesFollowTheBodysChain) {
  // The list is added to without a look at what it holds: the fillet stays at position 1 and
  // appears again at 3 as the last shape after the pad.
  QORListValQORISpecObject_var nexts = ListOf({fillet_});
  Procedural::GetAllNextShapes(pad_, nexts);
  ASSERT_EQ(nexts.Size(), 3);
  EXPECT_TRUE(nexts[2] == pocket_);
  EXPECT_TRUE(nexts[3] == fillet_);
  QORListValQORISpecObject_var none;
  // The last feature of the body has nothing after it, so the list stays empty.
  Procedural::GetAllNextShapes(fillet_, none);
  EXPECT_EQ(none.Size(), 0);
  EXPECT_FALSE(Procedural::GetNextProcedural(QORISpecObject_var()));
}

TEST_F(SortedFeatures, TheInitialFeatureOfAnEdge) {
  EXPECT_TRUE(Procedural::GetInitialFeature(pocket_, pocket_) == pocket_);
  // The fillet is last: the pad's next shapes reach it.
  EXPECT_TRUE(Procedural::GetInitialFeature(pad_, fillet_) == Procedural::GetFeatResultOut(fillet_, 0));
  EXPECT_TRUE(Procedural::GetInitialFeature(fillet_, pad_) == Procedural::GetFeatResultOut(fillet_, 0));

  QORBreadcrumbRecorder recorder;
  // The same feature twice is answered directly, without the breadcrumb that the list of three
  // leaves below.
  EXPECT_TRUE(Procedural::GetInitialFeature(ListOf({pocket_, pocket_})) == pocket_);
  EXPECT_FALSE(recorder.Has(99999));
  // Only the fillet has no next shape, and the others' chains each reach it once.
  EXPECT_TRUE(Procedural::GetInitialFeature(ListOf({pad_, fillet_, pocket_})) == fillet_);
  EXPECT_TRUE(recorder.Has(99999, "QORMfProceduralServices::GetInitialFeature"));
}

TEST_F(SortedFeatures, BehaviourAndValidity) {
  EXPECT_EQ(Procedural::HasResultInOutBehavior(pad_), 1);
  EXPECT_EQ(Procedural::HasResultInOutBehavior(QORISpecObject_var()), 0);
  EXPECT_EQ(Procedural::ValidFeature(pad_, 0), 1);
  // The mask sets every bit except the one for visible features only, and under it even a null
  // feature counts as valid.
  EXPECT_EQ(Procedural::ValidFeature(QORISpecObject_var(), ~MfFathersOrSons_VisibleOnly), 1);
}

TEST(SortedBodies, FeaturesOfTwoBodiesFollowTheBodiesOrderAsItChanges) {
  Workbench::Part part;
  const auto first = part.Pad(Workbench::Rectangle(10, 10), 10).Spec();
  // The second pad has to go into this body, so it becomes the working body before that pad is
  // made.
  const auto body = part.NewBody();
  part.WorkIn(body);
  const auto second = part.Pad(Workbench::Rectangle(10, 10), 5).Spec();
  part.Update();

  QORListValQORISpecObject_var sorted;
  // The features are given in reverse, so the sort has to compare across bodies. Their order then
  // follows from the order of the bodies in the part.
  EXPECT_EQ(Procedural::QuickSortFeature(ListOf({second, first}), sorted, 1), 2);
  ASSERT_EQ(sorted.Size(), 2);
  EXPECT_TRUE(sorted[1] == first);
  EXPECT_GT(Procedural::CompareFeature(first, second), 0);
  // Each pad is the last of its body: nothing leads from one to the other.
  EXPECT_THROW(Procedural::GetInitialFeature(first, second), QORThrown);

  // The new body moved before the main one: a comparison reads the bodies' order again.
  const auto children = As<QORIDescendants>(part.PartFeature());
  ASSERT_TRUE(children);
  ASSERT_GT(children->GetPosition(part.MainBody()), 0);
  // The new body takes the main body's position and so moves in front of it. The same comparison
  // that was positive above must now be negative, which would fail if the first order had been
  // kept.
  ASSERT_EQ(children->SetPosition(body.Spec(), children->GetPosition(part.MainBody())), S_OK);
  EXPECT_LT(Procedural::CompareFeature(first, second), 0);
  // The list still holds the first result, and it is emptied so that the checks below read only
  // the second sort.
  sorted.RemoveAll();
  Procedural::QuickSortFeature(ListOf({first, second}), sorted, 1);
  ASSERT_EQ(sorted.Size(), 2);
  EXPECT_TRUE(sorted[1] == second);
}

}  // namespace
