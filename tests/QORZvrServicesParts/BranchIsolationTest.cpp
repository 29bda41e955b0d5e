// Isolating the branches of a group of features before it moves into a body: each branch's last feature
// and the input outside the group it stands on are recorded once.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace {

/// A pad and two pockets, each pocket modifying the feature before it.
struct Chain {
  // Members are built in declaration order and the later ones call into part, so part has to stay
  // first and the pad has to come before the pockets that cut it.
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature first = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  Workbench::Feature second = part.Pocket(part.NewSketch(Workbench::Rectangle(40, 10, 50, 20)), 5);
};

// The two lists run in parallel and count from 1: last[i] is the end of a branch and outside[i] is
// the input that branch stands on. The result starts as a failure code, so a result never filled
// in cannot pass for S_OK.
struct Couples {
  HRESULT result = E_UNEXPECTED;
  QORListValQORBaseUnknown_var last, outside;
};

Couples Isolate(const QORListValQORBaseUnknown_var& group) {
  Couples couples;
  couples.result = QORKivaInternalServices::IsolateBranchesForInsertion(group, couples.last, couples.outside);
  return couples;
}

}  // namespace

// The second pocket builds on the first but is not in the group, so the first pocket still counts
// as the end of its branch. Its input, the pad, lies outside.
TEST(BranchIsolation, AFeatureModifyingAnOutsideFeatureGivesOneCouple) {
  Chain chain;
  const Couples couples = Isolate({chain.first.Spec()});
  EXPECT_EQ(couples.result, S_OK);
  ASSERT_EQ(couples.last.Size(), 1);
  EXPECT_TRUE(couples.last[1] == chain.first.Spec());
  EXPECT_TRUE(couples.outside[1] == chain.pad.Spec());
}

// The walk starts at the second pocket, passes through the first because that is in the group too,
// and stops at the pad. The first pocket gets no couple of its own, since another group feature
// modifies it.
TEST(BranchIsolation, ABranchOfTwoGroupFeaturesIsRecordedOnceFromItsLastFeature) {
  Chain chain;
  const Couples couples = Isolate({chain.first.Spec(), chain.second.Spec()});
  EXPECT_EQ(couples.result, S_OK);
  ASSERT_EQ(couples.last.Size(), 1);
  EXPECT_TRUE(couples.last[1] == chain.second.Spec());
  EXPECT_TRUE(couples.outside[1] == chain.pad.Spec());
}

// Finding nothing to record is a success with empty lists, whereas an empty group is an invalid
// argument.
TEST(BranchIsolation, AGroupWithoutOutsideInputRecordsNothing) {
  Chain chain;
  const auto point = chain.part.Point({0, 0, 0});
  const Couples couples = Isolate({point.Spec()});
  EXPECT_EQ(couples.result, S_OK) << "the point is the last feature of its own branch";
  EXPECT_TRUE(couples.last.IsEmpty());
  EXPECT_EQ(Isolate({}).result, E_INVALIDARG);
}

TEST(BranchIsolation, InputsThatTakeEachOtherInEndTheWalks) {
  Workbench::Part part;
  auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Rectangle(10, 10)), 5);
  auto first = part.Translate(surface, {0, 0, 10});
  auto second = part.Translate(first, {0, 0, 10});
  const auto access = Workbench::WbFeatureServices::Access(first.Spec());
  // This closes a loop: the second translation takes in the first, and now the first takes in the
  // second. A walk from input to input would never reach a feature outside the group, so it has to
  // notice that it comes back.
  access->SetSpecObject(access->GetAttrKey(Workbench::kInput), second.Spec().Get());

  const Couples couples = Isolate({first.Spec(), second.Spec()});
  EXPECT_EQ(couples.result, S_OK);
  EXPECT_TRUE(couples.last.IsEmpty()) << "no input outside the group";
}

TEST(BranchIsolation, ACoupleIsAppendedOnceAndOnlyToListsOfOneLength) {
  Chain chain;
  const QORBaseUnknown_var pad = chain.pad.Spec(), first = chain.first.Spec(), second = chain.second.Spec();
  QORListValQORBaseUnknown_var last, outside;
  EXPECT_EQ(QORKivaInternalServices::AppendCoupleInMemoLists(first, pad, last, outside), S_OK);
  EXPECT_EQ(QORKivaInternalServices::AppendCoupleInMemoLists(first, pad, last, outside), E_FAIL);
  // A couple counts as a repeat only when both halves match; the first pocket is already in the
  // list, but with the pad and not with the second pocket.
  EXPECT_EQ(QORKivaInternalServices::AppendCoupleInMemoLists(first, second, last, outside), S_OK);
  EXPECT_EQ(QORKivaInternalServices::AppendCoupleInMemoLists(QORBaseUnknown_var(), pad, last, outside), E_INVALIDARG);
  // Now last holds 2 entries and outside 3, so the indices no longer pair up and the next append
  // is refused without touching last.
  outside.Append(pad);
  EXPECT_EQ(QORKivaInternalServices::AppendCoupleInMemoLists(second, pad, last, outside), E_INVALIDARG);
  EXPECT_EQ(last.Size(), 2);
}
