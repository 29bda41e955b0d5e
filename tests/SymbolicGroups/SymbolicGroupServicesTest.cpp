// The static services on the symbolic-group model: path names and their resolution, tree walks, a group's
// entry for a target, repeated targets, and the making of the model's features.

#include <gtest/gtest.h>

#include "SymbolicGroupParts.h"

using namespace SymbolicGroupParts;
using Services = QORZvrSymbolicGroupServices;

namespace {

QORIZviSymbolicGroup_var Group(const QORISpecObject_var& feature) { return As<QORIZviSymbolicGroup>(feature); }
QORIZviSymbolicGroupTarget_var Target(const QORISpecObject_var& feature) {
  return As<QORIZviSymbolicGroupTarget>(feature);
}

/// A set with two top-level groups "Holes" and a sibling "Holes" after it, "Holes" holding "Deep" holding
/// "Blind", and a top-level "Pockets".
class SymbolicGroupTree : public ::testing::Test {
 protected:
  void SetUp() override {
    set = NewSet(part);
    holes = NewGroup(part, set, L"Holes");
    deep = NewGroup(part, holes, L"Deep");
    blind = NewGroup(part, deep, L"Blind");
    twin = NewGroup(part, set, L"Holes");
    pockets = NewGroup(part, set, L"Pockets");
  }
  QORIZviSymbolicGroup_var Resolve(std::initializer_list<const wchar_t*> names, HRESULT expected) {
    QORIZviSymbolicGroup_var found;
    EXPECT_EQ(Services::RetrieveSymbolicGroupByPathName(As<QORIZviSymbolicGroupSet>(set), Path(names), found),
              expected);
    return found;
  }

  Workbench::Part part;
  QORISpecObject_var set, holes, deep, blind, twin, pockets;
};

TEST_F(SymbolicGroupTree, APathNameRunsFromTheTopLevelGroupDown) {
  QORListValQORUnicodeString path;
  ASSERT_EQ(Services::RetrieveSGPathName(Group(pockets), path), S_OK);
  EXPECT_EQ(path, Path({L"Pockets"}));
  ASSERT_EQ(Services::RetrieveSGPathName(Group(blind), path), S_OK);
  EXPECT_EQ(path, Path({L"Holes", L"Deep", L"Blind"}));
  EXPECT_EQ(Services::RetrieveSGPathName(QORIZviSymbolicGroup_var(), path), E_FAIL);
  EXPECT_EQ(path.Size(), 0);
}

TEST_F(SymbolicGroupTree, APathResolvesComponentByComponentAndTheFirstOfTwoSiblingsWins) {
  EXPECT_TRUE(Resolve({L"Holes", L"Deep", L"Blind"}, S_OK) == Group(blind));
  EXPECT_TRUE(Resolve({L"Holes"}, S_OK) == Group(holes));
  EXPECT_FALSE(Resolve({L"Deep"}, S_FALSE)) << "not a top-level group";
  EXPECT_FALSE(Resolve({L"Holes", L"Blind"}, S_FALSE)) << "a middle component that matches no child";
  EXPECT_FALSE(Resolve({L"Holes", L"Deep", L"Shallow"}, S_FALSE));
  QORIZviSymbolicGroup_var found;
  EXPECT_EQ(Services::RetrieveSymbolicGroupByPathName(As<QORIZviSymbolicGroupSet>(set), Path({}), found), E_FAIL);
  EXPECT_EQ(Services::RetrieveSymbolicGroupByPathName(Group(holes), Path({L"Holes", L""}), found), E_FAIL);
}

TEST_F(SymbolicGroupTree, WalksListGroupsDepthFirstAndFathersNearestFirst) {
  QORListValQORIZviSymbolicGroup_var all;
  all.Append(Group(pockets));
  ASSERT_EQ(Services::RetrieveAllAggregatedSymbolicGroup(Group(holes), all), S_OK);
  ASSERT_EQ(all.Size(), 3) << "a group's walk appends to what the list held";
  EXPECT_TRUE(all[1] == Group(pockets) && all[2] == Group(deep) && all[3] == Group(blind));
  ASSERT_EQ(Services::RetrieveAllAggregatedSymbolicGroup(As<QORIZviSymbolicGroupSet>(set), all), S_OK);
  ASSERT_EQ(all.Size(), 5) << "the set's walk starts afresh";
  EXPECT_TRUE(all[1] == Group(holes) && all[2] == Group(deep) && all[3] == Group(blind) && all[4] == Group(twin));

  QORListValQORIZviSymbolicGroup_var fathers;
  fathers.Append(Group(pockets));
  ASSERT_EQ(Services::RetrieveAllFatherSymbolicGroup(Group(blind), fathers), S_OK);
  ASSERT_EQ(fathers.Size(), 2);
  EXPECT_TRUE(fathers[1] == Group(deep) && fathers[2] == Group(holes));
  QORIZviSymbolicGroup_var root;
  Services::RetrieveRootFatherSymbolicGroup(Group(blind), root);
  EXPECT_TRUE(root == Group(holes));
  Services::RetrieveRootFatherSymbolicGroup(Group(pockets), root);
  EXPECT_TRUE(root == Group(pockets));
  QORIZviSymbolicGroupSet_var owner;
  EXPECT_EQ(Services::RetrieveSymbGroupSetFromSymbGroup(Group(blind), owner), S_OK);
  EXPECT_TRUE(owner == As<QORIZviSymbolicGroupSet>(set));
}

TEST_F(SymbolicGroupTree, ClashingNamesAreThoseOfTheOwnersDirectChildren) {
  const QORISpecObject_var loose = Make(part, "SymbolicGroup");
  As<QORISpecAttrAccess>(loose)->SetString(Keys::GetKeySymbolicGroup_Name(As<QORISpecAttrAccess>(loose)), L"Deep");
  QORListValQORIZviSymbolicGroup_var candidates, clashing;
  candidates.Append(Group(loose));
  unsigned char found = 7;
  ASSERT_EQ(Services::IsThereSGWithSameNameDirectUnderSG(Group(holes), candidates, found, clashing), S_OK);
  EXPECT_EQ(found, 1);
  ASSERT_EQ(clashing.Size(), 1);
  EXPECT_TRUE(clashing[1] == Group(loose));
  clashing.RemoveAll();
  ASSERT_EQ(
      Services::IsThereSGWithSameNameDirectUnderSGSet(As<QORIZviSymbolicGroupSet>(set), candidates, found, clashing),
      S_OK);
  EXPECT_EQ(found, 0) << "\"Deep\" is no direct child of the set";
  EXPECT_EQ(clashing.Size(), 0);
  EXPECT_EQ(Services::IsThereSGWithSameNameDirectUnderSG(Group(holes), {}, found, clashing), E_FAIL);
}

/// A pad and a face of it, a group holding the pad as a plain target and the face with the pad as side.
class SymbolicGroupTargets : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    top = part.Reference(pad.FaceAt({50, 25, 20}));
    set = NewSet(part);
    group = NewGroup(part, set, L"Faces");
  }
  QORIZviSymbolicGroupTarget_var Volatile(const QORISpecObject_var& element, const QORISpecObject_var& side) {
    QORIZviSymbolicGroupTargetWithSide_var made;
    As<QORIZviPartAccess>(part.PartFeature())
        ->CreateVolatileSymbolicGroupTargetWithSide(Target(element), Target(side), made);
    return As<QORIZviSymbolicGroupTarget>(made);
  }

  Workbench::Part part;
  Workbench::Feature pad;
  Workbench::Reference top;
  QORISpecObject_var set, group;
};

TEST_F(SymbolicGroupTargets, AGroupsEntryForASidedTargetDependsOnWhetherSidesAreCompared) {
  AddPlainTarget(group, top.Spec());
  const QORIZviSymbolicGroupTarget_var sided = Volatile(top.Spec(), pad.Spec());
  QORIZviSymbolicGroupTarget_var entry;
  ASSERT_EQ(Services::RetrieveDirectTargetPointedBySG(Group(group), sided, 0, entry), S_OK);
  EXPECT_TRUE(entry == Target(top.Spec()));
  EXPECT_EQ(Services::RetrieveDirectTargetPointedBySG(Group(group), sided, 1, entry), S_FALSE);
  EXPECT_FALSE(entry);

  const QORISpecObject_var stored = AddTargetWithSide(part, group, top.Spec(), pad.Spec());
  ASSERT_EQ(Services::RetrieveDirectTargetPointedBySG(Group(group), sided, 1, entry), S_OK);
  EXPECT_TRUE(entry == Target(stored));
  const QORIZviSymbolicGroupTarget_var otherSide = Volatile(top.Spec(), top.Spec());
  EXPECT_EQ(Services::RetrieveDirectTargetPointedBySG(Group(group), otherSide, 1, entry), S_FALSE);
}

TEST_F(SymbolicGroupTargets, ARepeatIsTheSameElementWhateverItsSide) {
  QORListValQORIZviSymbolicGroupTarget_var targets;
  targets.Append(Target(pad.Spec()));
  targets.Append(Target(top.Spec()));
  unsigned char found = 7;
  ASSERT_EQ(Services::IsThereSameTargetInList(targets, found), S_OK);
  EXPECT_EQ(found, 0);
  targets.Append(Volatile(pad.Spec(), top.Spec()));
  ASSERT_EQ(Services::IsThereSameTargetInList(targets, found), S_OK);
  EXPECT_EQ(found, 1);
  QORListValQORIZviSymbolicGroupTarget_var withNull;
  withNull.Append(Target(pad.Spec()));
  withNull.Append(QORIZviSymbolicGroupTarget_var());
  EXPECT_EQ(Services::IsThereSameTargetInList(withNull, found), E_FAIL);
  EXPECT_EQ(Services::IsThereSameTargetInList({}, found), E_FAIL);

  QORIZviSymbolicGroupTarget_var copy;
  const QORISpecObject_var stored = AddTargetWithSide(part, group, top.Spec(), pad.Spec());
  ASSERT_EQ(Services::CreateVolatileTargetWithSideFromTarget(Target(stored), copy), S_OK);
  EXPECT_FALSE(As<QORISpecObject>(copy)) << "the copy is transient";
  EXPECT_TRUE(Services::ElementOf(copy) == Target(top.Spec()));
}

TEST_F(SymbolicGroupTargets, AMadeFeatureTakesThePartAsItsAutomaticNameFather) {
  QORISpecObject_var made;
  ASSERT_EQ(Services::InstanciateSGFeature(Container(part), "SymbolicGroup", Services::kCatalog, "", made, 1), S_OK);
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->GetAutoNameFather() == part.PartFeature());
  EXPECT_EQ(Services::InstanciateSGFeature(Container(part), "", Services::kCatalog, "", made, 1), E_FAIL);
  EXPECT_FALSE(made);
  EXPECT_EQ(Services::InstanciateSGFeature(Container(part), "NoSuchStartUp", Services::kCatalog, "", made, 1), E_FAIL);
}

}  // namespace
