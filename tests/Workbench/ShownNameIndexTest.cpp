// The index of shown names that the part's renaming rules read: each input of a shown name frees the old
// name and takes the new one, and after any edit the index holds what asking every feature gives.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/Part/QORIZviRenamingCheckServices.h"
#include "Host/Modeler/Part/QORShownNameIndex.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"

using Workbench::Part;

namespace {

// The fixture holds four points in a geometrical set and one more point that proposes names. As
// the proposer is a different feature from those being renamed, its answer tells whether one of
// the others shows the name.
class ShownNames : public ::testing::Test {
 protected:
  void SetUp() override {
    // New points land in the set just made; the test that takes children out of `set_` relies on
    // this.
    set_ = part_.NewGeometricalSet().Spec();
    for (int point = 0; point < 4; ++point) points_.push_back(part_.Point({point * 1.0, 0, 0}).Spec());
    asker_ = part_.Point({9, 9, 0}).Spec();
  }
  /// S_OK when the rules let the asking point take the name, S_FALSE when another feature holds it.
  HRESULT Check(const wchar_t* proposal) {
    QORUnicodeString name;
    // Only the return code is used; `name` is there because the call needs it.
    return As<QORIZviRenamingCheckServices>(part_.PartFeature())->CheckNameProposalForFeature(asker_, proposal, name);
  }
  // Both halves are needed: an index that only added names would keep the old one taken, and one
  // that only dropped names would miss the new one.
  void ExpectFreedAndTaken(const wchar_t* freed, const wchar_t* taken, const char* input) {
    EXPECT_EQ(Check(freed), S_OK) << input << ": " << QORUnicodeString(freed).ConvertToChar() << " is free";
    EXPECT_EQ(Check(taken), S_FALSE) << input << ": " << QORUnicodeString(taken).ConvertToChar() << " is taken";
  }
  static void SetString(const QORISpecObject_var& feature, const char* name, const wchar_t* value) {
    const auto access = As<QORISpecAttrAccess>(feature);
    // A failed assertion here returns from this helper only, before the write; the calling test
    // goes on.
    ASSERT_TRUE(access->GetAttrKey(name)) << name;
    access->SetString(access->GetAttrKey(name), QORUnicodeString(value));
  }

  Part part_;
  QORISpecObject_var set_, asker_;
  std::vector<QORISpecObject_var> points_;
};

}  // namespace

TEST_F(ShownNames, EachInputOfAShownNameFreesTheOldNameAndTakesTheNew) {
  // The name is read from the part, not spelled out, so the test does not depend on how new points
  // are named.
  const std::wstring first = QORShownNameIndex::ShownName(points_[0]);
  // Without this, finding the name free after the change would prove nothing, since it might never
  // have been taken.
  ASSERT_EQ(Check(first.c_str()), S_FALSE) << "taken before any change";

  As<QORIAlias>(points_[0])->SetAlias(L"Flange");
  ExpectFreedAndTaken(first.c_str(), L"Flange", "the alias");

  const std::wstring second = QORShownNameIndex::ShownName(points_[1]);
  points_[1]->SetName(L"Bolt");
  ExpectFreedAndTaken(second.c_str(), L"Bolt", "the feature's name");

  // A stored alias decorated as a pasted copy.
  SetString(points_[2], "ZVAlias", L"Stored");
  ExpectFreedAndTaken(L"Flange.9", L"Stored", "the stored alias attribute");
  // The decorated name is made from the base and the list of integers together, so both are
  // written before it is read.
  SetString(points_[2], "_ZVCopyAlias", L"Base");
  const auto access = As<QORISpecAttrAccess>(points_[2]);
  QORRawCollint steps;
  steps.Append(0);
  steps.Append(1);
  access->SetListOfIntegers(access->GetAttrKey("_ZVListOfInt"), steps);
  const std::wstring copy = QORShownNameIndex::ShownName(points_[2]);
  // If the decoration had no effect, the next check would ask for one and the same name to be both
  // free and taken.
  ASSERT_NE(copy, L"Stored");
  ExpectFreedAndTaken(L"Stored", copy.c_str(), "the copy decoration");

  const std::wstring fourth = QORShownNameIndex::ShownName(points_[3]);
  // The property overrides the shown name without touching the feature's own, which is why
  // removing it must bring the earlier name back.
  As<QORIProperty>(points_[3])->SetProperty("ZV_NameFromSynchro", QORUnicodeString(L"Synced"));
  ExpectFreedAndTaken(fourth.c_str(), L"Synced", "the synchronised name");
  As<QORIProperty>(points_[3])->RemoveProperty("ZV_NameFromSynchro");
  ExpectFreedAndTaken(L"Synced", fourth.c_str(), "the synchronised name removed");

  // A geometrical set is relabelled as the level says.
  set_->SetName(L"Open_body.4");
  const std::wstring relabelled = QORShownNameIndex::ShownName(set_);
  // Makes sure the relabelling is at work; otherwise switching the level below would change
  // nothing.
  ASSERT_NE(relabelled, L"Open_body.4");
  ExpectFreedAndTaken(L"Open_body.4", relabelled.c_str(), "the set's name");
  {
    // No feature is edited here, only the level, so the index has to notice that change by itself.
    // The old level returns at the closing brace, and the check after it covers the way back.
    QORScopedLevel plain("GEOMETRICAL_SET_RENAME", 0);
    ExpectFreedAndTaken(relabelled.c_str(), L"Open_body.4", "the relabelling level");
  }
  ExpectFreedAndTaken(L"Open_body.4", relabelled.c_str(), "the relabelling level put back");
}

TEST_F(ShownNames, FeaturesThatLeaveOrJoinThePartTakeTheirNamesWithThem) {
  const std::wstring point = QORShownNameIndex::ShownName(points_[0]);
  // `points_` still refers to the removed point, so the very same object can be appended again.
  ASSERT_EQ(As<QORIDescendants>(set_)->RemoveChild(points_[0]), S_OK);
  EXPECT_EQ(Check(point.c_str()), S_OK) << "a point out of the part";
  ASSERT_EQ(As<QORIDescendants>(set_)->Append(points_[0]), S_OK);
  EXPECT_EQ(Check(point.c_str()), S_FALSE) << "back in the part";

  // The set leaves with its points, and comes back with them.
  const std::wstring inside = QORShownNameIndex::ShownName(points_[1]);
  // Fetched while the set is still attached, because it is needed to put the set back.
  const QORISpecObject_var father = set_->GetFather();
  // Only the set is detached and the point itself is not edited, so the index must account for
  // everything below a child that leaves.
  ASSERT_EQ(As<QORIDescendants>(father)->RemoveChild(set_), S_OK);
  EXPECT_EQ(Check(inside.c_str()), S_OK) << "a point of a set out of the part";
  ASSERT_EQ(As<QORIDescendants>(father)->Append(set_), S_OK);
  EXPECT_EQ(Check(inside.c_str()), S_FALSE);
}

// One index is refreshed through 400 random edits and compared after each with a count made afresh
// from all features.
TEST(ShownNameIndex, HoldsWhatEveryFeatureAnswersAfterRandomEdits) {
  const auto path = (QORTestSupport::TempDir("ShownNameIndex") / "points.part").string();
  Part part;
  // A reference to a face, whose B-rep feature is asked for its name at every refresh.
  auto pad = part.Pad(Workbench::Rectangle(10, 10), 5);
  part.Update();
  const auto top = part.Reference(pad.FaceAt({5, 5, 5}));
  std::vector<QORISpecObject_var> sets{part.NewGeometricalSet().Spec()}, points;
  // The same index lives through the whole test, since what is tested is a refresh starting from
  // an earlier state.
  QORShownNameIndex index;
  ASSERT_TRUE(index.Refresh(part.PartFeature()));
  ASSERT_EQ(index.Counts(), QORShownNameIndex::CountsByScan(part.PartFeature()));
  ASSERT_TRUE(As<QORIMfBRepPriv>(top.Spec()));
  // Were the reference missing from the counts, the comparisons below could agree without ever
  // covering a B-rep feature.
  ASSERT_TRUE(index.Counts().count(QORShownNameIndex::ShownName(top.Spec()))) << "the reference is in the part";
  // The fixed seed repeats the same edits on each run, so the edit number in a failure message
  // leads back to the same step.
  std::mt19937 random(14);
  // The list must not be empty, or `size() - 1` would wrap round. `sets` starts with one entry,
  // points are picked only once there are four, and neither list shrinks.
  auto pick = [&random](const std::vector<QORISpecObject_var>& among) {
    return among[std::uniform_int_distribution<std::size_t>(0, among.size() - 1)(random)];
  };
  // With only six names, several features soon share one. The index must then count holders, and
  // keep a name until the last of them gives it up.
  auto someName = [&random] { return L"Name." + std::to_wstring(random() % 6); };
  for (int edit = 0; edit < 400; ++edit) {
    // The first four edits each add a point; after that all nine kinds can come up.
    const unsigned kind = points.size() < 4 ? 0 : random() % 9;
    switch (kind) {
      case 0:
        points.push_back(part.Point({edit * 1.0, 0, 0}).Spec());
        break;
      case 1:
        As<QORIAlias>(pick(points))->SetAlias(someName().c_str());
        break;
      case 2:
        pick(points)->SetName(someName().c_str());
        break;
      case 3:
        As<QORIProperty>(pick(points))->SetProperty("ZV_NameFromSynchro", QORUnicodeString(someName().c_str()));
        break;
      case 4: {  // to another set, or out of the part
        const auto point = pick(points);
        As<QORIDescendants>(point->GetFather())->RemoveChild(point);
        // About one time in four the point stays out of the part. It remains in `points`, so later
        // edits may rename it while its name must not be counted.
        if (random() % 4) As<QORIDescendants>(pick(sets))->Append(point);
        break;
      }
      case 5:
        // Once there are four sets, the edit renames one instead, to one of two names that are
        // subject to relabelling and can clash.
        if (sets.size() < 4)
          sets.push_back(part.NewGeometricalSet().Spec());
        else
          pick(sets)->SetName(random() % 2 ? L"Open_body.1" : L"Open_body.2");
        break;
      case 6: {
        QORScopedLevel plain("GEOMETRICAL_SET_RENAME", 0);
        // Refreshed inside the block, while the level is still 0. The refresh after the switch
        // sees it restored, so this one edit tests the change in both directions.
        ASSERT_TRUE(index.Refresh(part.PartFeature()));
        EXPECT_EQ(index.Counts(), QORShownNameIndex::CountsByScan(part.PartFeature())) << "edit " << edit;
        break;
      }
      case 7:
        As<QORIProperty>(pick(points))->RemoveProperty("ZV_NameFromSynchro");
        break;
      default:
        // Chooses the set that new points go into, so points are spread over the sets.
        part.WorkIn(pick(sets));
        points.push_back(part.Point({edit * 1.0, 1, 0}).Spec());
        break;
    }
    ASSERT_TRUE(index.Refresh(part.PartFeature()));
    // Stops at the first difference, where the edit that caused it is still known.
    ASSERT_EQ(index.Counts(), QORShownNameIndex::CountsByScan(part.PartFeature())) << "edit " << edit;
  }
  // Opened again, the part is another one: the index follows it.
  part.Reopen(path);
  // The index still holds the state of the part before reopening and must drop it. The handles in
  // `sets` and `points` belong to that earlier part and are not used from here on.
  ASSERT_TRUE(index.Refresh(part.PartFeature()));
  EXPECT_EQ(index.Counts(), QORShownNameIndex::CountsByScan(part.PartFeature()));
  // One more edit shows that the index also follows changes in the reopened part, beyond its first
  // count.
  part.Point({0, 5, 0});
  ASSERT_TRUE(index.Refresh(part.PartFeature()));
  EXPECT_EQ(index.Counts(), QORShownNameIndex::CountsByScan(part.PartFeature()));
}
