// Automatic names stay those of the father's naming circle as it stands, whatever changed it since the father
// last named; and a child's position stays its place in the list, whatever moved the list since it was asked.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Features/FeatureFixture.h"
#include "Host/Features/QORFeatContSnapshot.h"

namespace {

class AutomaticNames : public FeatureFixture {
 protected:
  void SetUp() override {
    FeatureFixture::SetUp();
    part_ = Make("Body", "Part");
    set_ = Make("Body", "Set");
    Children(part_)->Append(set_);
  }

  static QORIDescendants_var Children(const QORISpecObject_var& father) { return As<QORIDescendants>(father); }

  /// A new feature of the type named after `father`, put into `into` when given; its name.
  std::string Named(const char* type, const QORISpecObject_var& father, const QORISpecObject_var& into = {}) {
    QORISpecObject_var made = Make(type);
    made->SetAutoNameFather(father);
    if (into) Children(into)->Append(made);
    kept_.push_back(made);
    return made->GetName().ConvertToChar();
  }
  /// A pad of that name in the set.
  QORISpecObject_var PadInSet(const char* name) {
    QORISpecObject_var pad = Make("Pad", name);
    Children(set_)->Append(pad);
    return pad;
  }

  QORISpecObject_var part_, set_;
  std::vector<QORISpecObject_var> kept_;
};

TEST_F(AutomaticNames, RenamesFreeAndTakeNumbers) {
  const QORISpecObject_var first = PadInSet("Pad.1");
  PadInSet("Pad.2");
  EXPECT_EQ(Named("Pad", part_, set_), "Pad.3");
  first->SetName(QORUnicodeString("Front"));
  EXPECT_EQ(Named("Pad", part_, set_), "Pad.1") << "a name renamed away frees its number";
  first->SetName(QORUnicodeString("Pad.4"));
  EXPECT_EQ(Named("Pad", part_, set_), "Pad.5") << "a name renamed to an automatic one takes its number";
  first->SetName(QORUnicodeString("Pad.04"));
  EXPECT_EQ(Named("Pad", part_, set_), "Pad.6") << "the same number, written otherwise";
  // The father's own name counts, and another type's numbers are its own.
  part_->SetName(QORUnicodeString("Hole.1"));
  EXPECT_EQ(Named("Hole", part_), "Hole.2");
  part_->SetName(QORUnicodeString("Part"));
  EXPECT_EQ(Named("Hole", part_), "Hole.1");
}

TEST_F(AutomaticNames, ComponentsEnteringAndLeavingTheTreeBringAndTakeTheirNamesAlong) {
  const QORISpecObject_var second = PadInSet("Pad.2");
  EXPECT_EQ(Named("Pad", part_, set_), "Pad.1");
  // A whole tree enters: its names deep down come along.
  const QORISpecObject_var body = Make("Body", "Body.1");
  const QORISpecObject_var deep = Make("Body", "Body.2");
  Children(body)->Append(deep);
  Children(deep)->Append(Make("Pad", "Pad.3"));
  Children(part_)->Append(body);
  EXPECT_EQ(Named("Pad", part_), "Pad.4");
  EXPECT_EQ(Named("Body", part_), "Body.3");
  // A component removed from its father, and one gone with its feature, free theirs.
  ASSERT_EQ(Children(set_)->RemoveChild(second), S_OK);
  EXPECT_EQ(Named("Pad", part_), "Pad.2");
  As<LifeCycleObject>(deep)->remove(0);
  EXPECT_EQ(Named("Pad", part_), "Pad.3");
  EXPECT_EQ(Named("Body", part_), "Body.2");
  // A component moved to a father outside the tree frees its number here and takes it there.
  const QORISpecObject_var other = Make("Body", "Other");
  EXPECT_EQ(Named("Body", other), "Body.1");
  ASSERT_EQ(body->ChangeFather(nullptr, other, nullptr), S_OK);
  EXPECT_EQ(Named("Body", part_), "Body.1");
  EXPECT_EQ(Named("Body", other), "Body.2");
  // A component of a moved tree renames in the tree it is in now.
  body->SetName(QORUnicodeString("Body.3"));
  EXPECT_EQ(Named("Body", other), "Body.4");
  EXPECT_EQ(Named("Body", part_), "Body.4");
}

TEST_F(AutomaticNames, FeaturesNamedAfterTheFatherOutsideItsTreeCountUntilTheyLeaveIt) {
  const QORISpecObject_var outside = Make("Pad");
  outside->SetAutoNameFather(part_);
  ASSERT_EQ(outside->GetName(), QORUnicodeString("Pad.1"));
  EXPECT_EQ(Named("Pad", part_), "Pad.2");
  outside->SetName(QORUnicodeString("Pad.3"));
  EXPECT_EQ(Named("Pad", part_), "Pad.1") << "renamed while named after the father";
  // Named after another father, it counts there and no longer here.
  const QORISpecObject_var other = Make("Body", "Other");
  outside->SetAutoNameFather(other);
  EXPECT_EQ(Named("Pad", part_), "Pad.3");
  EXPECT_EQ(Named("Pad", other), "Pad.1");
  outside->SetAutoNameFather(QORISpecObject_var());
  EXPECT_EQ(Named("Pad", other), "Pad.2") << "named after no father: Pad.1 was named after it just before";
  // A feature named after the father that ends frees its number.
  const QORISpecObject_var ending = Make("Hole");
  ending->SetAutoNameFather(part_);
  ASSERT_EQ(ending->GetName(), QORUnicodeString("Hole.1"));
  As<LifeCycleObject>(ending)->remove(0);
  EXPECT_EQ(Named("Hole", part_), "Hole.2") << "removed, it is still named after the father while it lives";
  ending->SetName(QORUnicodeString("Kept"));
  EXPECT_EQ(Named("Hole", part_), "Hole.1");
  QORISpecObject_var gone = Make("Hole");
  gone->SetAutoNameFather(part_);
  ASSERT_EQ(gone->GetName(), QORUnicodeString("Hole.3"));
  const QORBaseUnknown_WR watch(gone.Get());
  As<LifeCycleObject>(gone)->remove(0);
  gone = QORISpecObject_var();
  ASSERT_FALSE(watch.IsAlive());
  EXPECT_EQ(Named("Hole", part_), "Hole.3") << "a feature that ended frees its number";
}

TEST_F(AutomaticNames, CopiesStartUpsAndGivenNamesKeepTheirNamesAndCountOnceInTheTree) {
  const QORISpecObject_var body = Make("Body", "Body.1");
  Children(body)->Append(Make("Pad", "Pad.1"));
  Children(part_)->Append(body);
  EXPECT_EQ(Named("Pad", part_), "Pad.2");
  const QORISpecObject_var copy = body->Instanciate(QORUnicodeString("Body.7"), Container(), 0);
  ASSERT_TRUE(copy);
  EXPECT_EQ(Named("Body", part_), "Body.2") << "a copy outside the tree counts for nothing";
  Children(set_)->Append(copy);
  EXPECT_EQ(Named("Body", part_), "Body.3");
  copy->SetName(QORUnicodeString("Body.3"));
  EXPECT_EQ(Named("Body", part_), "Body.4");
  EXPECT_EQ(Named("Pad", part_), "Pad.3") << "the copied pad keeps Pad.1";
  // A start-up and a feature that has a name keep theirs.
  const QORISpecObject_var startUp = FindStartUp("QORISpecObject", "Hole", "Hole", Container());
  startUp->SetAutoNameFather(part_);
  EXPECT_EQ(startUp->GetName(), QORUnicodeString("Hole"));
  const QORISpecObject_var mine = Make("Hole", "Hole.1");
  mine->SetAutoNameFather(part_);
  EXPECT_EQ(mine->GetName(), QORUnicodeString("Hole.1"));
  EXPECT_EQ(Named("Hole", part_), "Hole.2");
}

TEST_F(AutomaticNames, AnUndoneChangeOfTheTreeGivesBackTheNumbersAsTheyWere) {
  const QORISpecObject_var first = PadInSet("Pad.1");
  EXPECT_EQ(Named("Pad", part_, set_), "Pad.2");
  {
    QORFeatContSnapshot before(*container_);
    ASSERT_EQ(Children(set_)->RemoveChild(first), S_OK);
    const QORISpecObject_var body = Make("Body", "Body.1");
    Children(body)->Append(Make("Pad", "Pad.3"));
    Children(part_)->Append(body);
    EXPECT_EQ(Named("Pad", part_), "Pad.1");
    ASSERT_GT(before.Restore(), 0);
  }
  EXPECT_TRUE(first->GetFather() == set_);
  EXPECT_EQ(Named("Pad", part_), "Pad.3") << "Pad.1 is back, the body that held Pad.3 is out of the tree";
  EXPECT_EQ(Named("Body", part_), "Body.1");
}

TEST_F(AutomaticNames, PositionsFollowEveryChangeOfTheList) {
  std::vector<QORISpecObject_var> pads;
  for (const char* name : {"a", "b", "c", "d", "e"}) pads.push_back(PadInSet(name));
  const auto children = Children(set_);
  const auto expectPositions = [&](const char* after) {
    const QORListValQORISpecObject_var listed = children->GetDirectChildren("QORISpecObject");
    for (int position = 1; position <= listed.Size(); ++position)
      EXPECT_EQ(children->GetPosition(listed[position]), position) << after;
  };
  expectPositions("appended");
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"moved to the front", [&] { children->SetPosition(pads[4], 1); }},
      {"moved back", [&] { children->SetPosition(pads[0], 4); }},
      {"inserted", [&] { children->AddChild(Make("Pad", "f"), 2); }},
      {"removed", [&] { children->RemoveChild(pads[2]); }},
      {"appended again", [&] { children->Append(pads[1]); }},
      {"moved to another list", [&] { Children(part_)->Append(pads[3]); }},
  };
  for (const auto& [change, apply] : changes) {
    apply();
    expectPositions(change);
  }
  EXPECT_EQ(children->GetPosition(pads[3]), 0);
  EXPECT_EQ(Children(part_)->GetPosition(pads[3]), 2);
}

}  // namespace
