// The stored model of symbolic groups, read through the part, the set, groups, references and targets.

#include <gtest/gtest.h>

#include <filesystem>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORINavigateObject.h"
#include "Kivaform/SymbolicGroups/QOREZvrSymbolicGroupFeatureConfig.h"
#include "SymbolicGroupParts.h"

using namespace SymbolicGroupParts;

namespace {

QORIZviSymbolicGroup_var Group(const QORISpecObject_var& feature) { return As<QORIZviSymbolicGroup>(feature); }
QORIZviSymbolicGroupTarget_var Target(const QORISpecObject_var& feature) {
  return As<QORIZviSymbolicGroupTarget>(feature);
}
// The status of GetName is dropped here, so use this for groups that were given a name: on a group
// whose name is empty GetName answers E_FAIL.
QORUnicodeString NameOf(const QORIZviSymbolicGroup_var& group) {
  QORUnicodeString name;
  group->GetName(name);
  return name;
}

}  // namespace

// Builds Holes/Deep with one plain target, one target with a side and a stored configuration, then
// saves and reopens the part. What is checked afterwards is reached from the reopened part,
// through its set and by feature name, so it comes from the file and not from the handles made
// before saving.
TEST(SymbolicGroupModel, GroupsOfFacesAndFeaturesAreReadBackAfterSaveAndReopen) {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  // Half of 100, half of 50 and the full height of 20 put the point in the middle of the pad's top
  // face, away from the edges that it shares with other faces.
  Workbench::Reference top = part.Reference(pad.FaceAt({50, 25, 20}));
  const QORISpecObject_var set = NewSet(part);
  const QORISpecObject_var holes = NewGroup(part, set, L"Holes");
  const QORISpecObject_var deep = NewGroup(part, holes, L"Deep");
  // The order of these two calls matters: the targets are read back in the order they were added,
  // the plain one as targets[1] and the one with a side as targets[2].
  AddPlainTarget(deep, pad.Spec());
  AddTargetWithSide(part, deep, top.Spec(), pad.Spec());
  As<QORIZvrSymbolicGroupFeatureConfig>(deep)->StoreSoftwareConfig(
      QOREZvrSymbolicGroupFeatureConfig::NewConfiguration(QOREZvrSymbolicGroupFeatureConfig::kGroupModification).Get());

  const std::string path = (std::filesystem::temp_directory_path() / "symbolic-groups-model.doc").string();
  part.Save(path);
  part.Reopen(path);

  QORIZviSymbolicGroup_var found;
  ASSERT_EQ(SetOf(part)->GetGroup(Path({L"Holes", L"Deep"}), found), S_OK);
  EXPECT_EQ(NameOf(found), QORUnicodeString(L"Deep"));
  QORListValQORIZviSymbolicGroupTarget_var targets;
  ASSERT_EQ(found->GetGroupDirectTargets(targets), S_OK);
  // These lists count from 1, so targets[2] is the last of the two. The size must be asserted
  // before the entries are read.
  ASSERT_EQ(targets.Size(), 2);
  EXPECT_EQ(As<QORISpecObject>(targets[1])->GetName(), part.Find(pad.Name()).Spec()->GetName());
  const auto withSide = As<QORIZviSymbolicGroupTargetWithSide>(targets[2]);
  ASSERT_TRUE(withSide);
  QORIZviSymbolicGroupTarget_var element, side;
  EXPECT_EQ(withSide->GetTargetElement(element), S_OK);
  EXPECT_EQ(withSide->GetSide(side), S_OK);
  // The element of this target is the reference feature made on the face, not the pad, so it is
  // looked up with FindReference; the side is the pad itself.
  EXPECT_TRUE(element == part.FindReference(top.Name()).Spec());
  EXPECT_TRUE(side == part.Find(pad.Name()).Spec());

  QORIZviSymbolicGroupModelElement_var parent;
  EXPECT_EQ(found->GetParentModelElement(parent), S_OK);
  EXPECT_EQ(NameOf(As<QORIZviSymbolicGroup>(parent)), QORUnicodeString(L"Holes"));
  QORSoftwareConfiguration_var configuration;
  ASSERT_EQ(As<QORIZvrSymbolicGroupFeatureConfig>(found)->GetSoftwareConfig(configuration), S_OK);
  // One configuration was stored before saving, so the level and the number of modifications both
  // read 1 after the reopening.
  EXPECT_EQ(configuration->GetLevel(QOREZvrSymbolicGroupFeatureConfig::kGroupModification), 1);
  EXPECT_EQ(configuration->GetModificationNb(), 1);
  std::filesystem::remove(path);
}

// The reads treat a list that already holds entries differently: GetGroupDirectTargets and
// GetDirectGroups empty it first, GetDirectChildGroups appends to it. A caller that reuses a list
// depends on this.
TEST(SymbolicGroupModel, ListsAreClearedOrAppendedAsEachReadSays) {
  Workbench::Part part;
  const QORISpecObject_var set = NewSet(part);
  const QORISpecObject_var holes = NewGroup(part, set, L"Holes");
  NewGroup(part, holes, L"Deep");
  NewGroup(part, holes, L"Blind");

  QORListValQORIZviSymbolicGroupTarget_var targets;
  // An entry that does not belong there is put in first. Holes has no target, so a size of 0
  // afterwards shows that the list was cleared.
  targets.Append(Target(part.PartFeature()));
  EXPECT_EQ(Group(holes)->GetGroupDirectTargets(targets), S_OK);
  EXPECT_EQ(targets.Size(), 0);

  QORListValQORIZviSymbolicGroup_var children;
  Group(holes)->GetDirectChildGroups(children);
  // The second call doubles the list to Deep, Blind, Deep, Blind: 2 children read twice make 4
  // entries, and entry 3 is Deep again.
  Group(holes)->GetDirectChildGroups(children);
  ASSERT_EQ(children.Size(), 4);
  EXPECT_EQ(NameOf(children[3]), QORUnicodeString(L"Deep"));

  QORListValQORIZviSymbolicGroup_var top;
  // The list starts with Deep, which is not a direct group of the set. Holes as its one entry
  // afterwards shows both the clearing and that the read does not go below the first level.
  top.Append(children[1]);
  EXPECT_EQ(SetOf(part)->GetDirectGroups(top), S_OK);
  ASSERT_EQ(top.Size(), 1);
  EXPECT_EQ(NameOf(top[1]), QORUnicodeString(L"Holes"));
}

// Three answers are told apart: S_FALSE and an empty handle with no set, S_OK with one, and E_FAIL
// with two. NewSet can make the second set, which the creation operator refuses.
TEST(SymbolicGroupModel, PartAnswersItsOneSetOnly) {
  Workbench::Part part;
  const auto access = As<QORIZviPartAccess>(part.PartFeature());
  QORIZviSymbolicGroupSet_var set;
  EXPECT_EQ(access->GetSymbolicGroupSet(set), S_FALSE);
  EXPECT_FALSE(set);
  NewSet(part);
  EXPECT_EQ(access->GetSymbolicGroupSet(set), S_OK);
  EXPECT_TRUE(set);
  NewSet(part);
  EXPECT_EQ(access->GetSymbolicGroupSet(set), E_FAIL);
}

TEST(SymbolicGroupModel, ReferenceAnswersItsPathAndItsGroupWhenItHasOne) {
  Workbench::Part part;
  const QORISpecObject_var set = NewSet(part);
  const QORISpecObject_var holes = NewGroup(part, set, L"Holes");
  const QORISpecObject_var reference = Make(part, "SymbolicGroupReference");
  const auto access = As<QORISpecAttrAccess>(reference);
  const auto pathKey = Keys::GetKeySymbolicGroupReference_ReferencedPathName(access);
  const auto read = As<QORIZviSymbolicGroupReference>(reference);

  QORListValQORUnicodeString path;
  EXPECT_EQ(read->GetReferencedPathName(path), E_FAIL);
  // An empty name inside the path makes the whole path unreadable: the read fails and leaves the
  // list empty, without the valid first name and without the stale entry.
  access->SetListOfStrings(pathKey, Path({L"Holes", L""}));
  path.Append(L"stale");
  EXPECT_EQ(read->GetReferencedPathName(path), E_FAIL);
  EXPECT_EQ(path.Size(), 0);
  access->SetListOfStrings(pathKey, Path({L"Holes"}));
  EXPECT_EQ(read->GetReferencedPathName(path), S_OK);
  EXPECT_EQ(path.Size(), 1);

  // The handle starts filled so that S_FALSE can be seen to empty it. The stored path already
  // names Holes at this point, so the path alone does not make the reference answer a group.
  QORIZviSymbolicGroup_var group = Group(holes);
  EXPECT_EQ(read->GetSymbolicGroup(group), S_FALSE);
  EXPECT_FALSE(group);
  // Setting the attribute directly is enough for GetSymbolicGroup: it answers the stored link.
  access->SetSpecObject(Keys::GetKeySymbolicGroupReference_SymbolicGroup(access), holes.Get());
  EXPECT_EQ(read->GetSymbolicGroup(group), S_OK);
  EXPECT_TRUE(group == holes);
}

// A target made on the fly is not stored in a group, yet it answers the groups whose stored
// targets have the same element and the same side. A side on one of the two and none on the other
// is no match.
TEST(SymbolicGroupModel, TransientTargetFindsTheGroupsOfStoredTargetsWithTheSameSide) {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature other = part.Pad(Workbench::Rectangle(10, 10), 5);
  const QORISpecObject_var set = NewSet(part);
  const QORISpecObject_var first = NewGroup(part, set, L"First");
  const QORISpecObject_var second = NewGroup(part, set, L"Second");
  const QORISpecObject_var sideless = NewGroup(part, set, L"Sideless");
  AddTargetWithSide(part, first, pad.Spec(), other.Spec());
  // The same target is stored twice in First, so that First could be listed twice. Three stored
  // targets match the pad with this side, but two groups are expected.
  AddTargetWithSide(part, first, pad.Spec(), other.Spec());
  AddTargetWithSide(part, second, pad.Spec(), other.Spec());
  AddTargetWithSide(part, sideless, pad.Spec());

  const auto access = As<QORIZviPartAccess>(part.PartFeature());
  const auto groupsOf = [&](const QORISpecObject_var& side) {
    QORIZviSymbolicGroupTargetWithSide_var transient;
    EXPECT_EQ(access->CreateVolatileSymbolicGroupTargetWithSide(Target(pad.Spec()), Target(side), transient), S_OK);
    QORListValQORIZviSymbolicGroup_var groups;
    // Sideless is put in beforehand. It must be gone from the answer for a given side, which shows
    // that the list is cleared before it is filled.
    groups.Append(Group(sideless));
    EXPECT_EQ(As<QORIZviSymbolicGroupTarget>(transient)->GetAssignedSymbolicGroups(groups), S_OK);
    return groups;
  };
  const QORListValQORIZviSymbolicGroup_var sided = groupsOf(other.Spec());
  ASSERT_EQ(sided.Size(), 2);
  EXPECT_TRUE(sided.Locate(Group(first)) && sided.Locate(Group(second)));
  const QORListValQORIZviSymbolicGroup_var plain = groupsOf({});
  ASSERT_EQ(plain.Size(), 1);
  EXPECT_TRUE(plain[1] == sideless);
  // The pad taken as its own side matches no stored target. That is an empty list with S_OK, not a
  // failure.
  EXPECT_EQ(groupsOf(pad.Spec()).Size(), 0);

  QORIZviSymbolicGroupTargetWithSide_var none;
  // A target needs an element: with neither element nor side the creation itself fails.
  EXPECT_EQ(access->CreateVolatileSymbolicGroupTargetWithSide({}, {}, none), E_FAIL);
}

TEST(SymbolicGroupModel, StoredTargetAnswersItsGroupAndItsSide) {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const QORISpecObject_var set = NewSet(part);
  const QORISpecObject_var group = NewGroup(part, set, L"Faces");
  const QORISpecObject_var sideless = AddTargetWithSide(part, group, pad.Spec());
  const QORISpecObject_var sided = AddTargetWithSide(part, group, pad.Spec(), part.PartFeature());

  // The handle starts with the pad in it. GetSide on a target without a side answers S_OK and
  // leaves the argument as it was, so the status does not tell whether there is a side; HasSide
  // does.
  QORIZviSymbolicGroupTarget_var side = Target(pad.Spec());
  EXPECT_EQ(As<QORIZviSymbolicGroupTargetWithSide>(sideless)->GetSide(side), S_OK);
  EXPECT_TRUE(side == pad.Spec());
  bool hasSide = true;
  EXPECT_EQ(Target(sideless)->HasSide(hasSide), S_OK);
  EXPECT_FALSE(hasSide);
  EXPECT_EQ(Target(sided)->HasSide(hasSide), S_OK);
  EXPECT_TRUE(hasSide);

  QORListValQORIZviSymbolicGroup_var groups;
  EXPECT_EQ(Target(sided)->GetAssignedSymbolicGroups(groups), S_OK);
  ASSERT_EQ(groups.Size(), 1);
  EXPECT_TRUE(groups[1] == group);
  EXPECT_EQ(Target(pad.Spec())->GetAssignedSymbolicGroups(groups), S_OK);
  EXPECT_EQ(groups.Size(), 1);

  // This target was made outside a group and was given no element. Its reads fail, and the group
  // list, which held one entry, comes back empty.
  const QORISpecObject_var loose = Make(part, "SymbolicGroupTargetWithSide");
  EXPECT_EQ(Target(loose)->GetAssignedSymbolicGroups(groups), E_FAIL);
  EXPECT_EQ(groups.Size(), 0);
  QORIZviSymbolicGroupTarget_var element;
  EXPECT_EQ(As<QORIZviSymbolicGroupTargetWithSide>(loose)->GetTargetElement(element), E_FAIL);
  QORListPtrQORGeometry geometry;
  EXPECT_EQ(As<QORIZviSymbolicGroupTargetGeometry>(loose)->GetGeometry(geometry), E_FAIL);
}

TEST(SymbolicGroupModel, GroupIsShownByItsNameAndNavigatesToItsChildren) {
  Workbench::Part part;
  const QORISpecObject_var set = NewSet(part);
  const QORISpecObject_var holes = NewGroup(part, set, L"Holes");
  NewGroup(part, holes, L"Deep");
  const QORISpecObject_var unnamed = NewGroup(part, holes, L"");

  EXPECT_EQ(As<QORIAlias>(holes)->GetAlias(), QORUnicodeString(L"Holes"));
  // Setting an alias does not change what is shown: the alias keeps following the stored name of
  // the group.
  As<QORIAlias>(holes)->SetAlias(L"Other");
  EXPECT_EQ(As<QORIAlias>(holes)->GetAlias(), QORUnicodeString(L"Holes"));
  // With an empty name the alias falls back on the display name of the feature, while GetName
  // fails.
  EXPECT_EQ(As<QORIAlias>(unnamed)->GetAlias(), unnamed->GetDisplayName());
  QORUnicodeString name = L"kept";
  EXPECT_EQ(Group(unnamed)->GetName(name), E_FAIL);

  const auto navigate = As<QORINavigateObject>(holes);
  const QORListValQORUnicodeString identificators = navigate->GetIdentificators();
  ASSERT_EQ(identificators.Size(), 1);
  EXPECT_EQ(identificators[1], QORUnicodeString(L"Holes"));
  // The unnamed group counts as a child too, so navigation gives 2 children.
  EXPECT_EQ(navigate->GetChildren().Size(), 2);
  ASSERT_EQ(As<QORINavigateObject>(set)->GetChildren().Size(), 1);
  EXPECT_TRUE(As<QORINavigateObject>(set)->GetChildren()[1] == holes);
}

TEST(SymbolicGroupModel, ConfigurationIsAbsentUntilStored) {
  Workbench::Part part;
  const QORISpecObject_var set = NewSet(part);
  const auto config = As<QORIZvrSymbolicGroupFeatureConfig>(set);
  QORSoftwareConfiguration_var read;
  // S_FALSE means that no configuration was stored so far. Storing null is refused with E_FAIL,
  // and the store that follows it still works.
  EXPECT_EQ(config->GetSoftwareConfig(read), S_FALSE);
  EXPECT_EQ(config->StoreSoftwareConfig(nullptr), E_FAIL);
  ASSERT_EQ(config->StoreSoftwareConfig(
                QOREZvrSymbolicGroupFeatureConfig::NewConfiguration(QOREZvrSymbolicGroupFeatureConfig::kSetModification)
                    .Get()),
            S_OK);
  ASSERT_EQ(config->GetSoftwareConfig(read), S_OK);
  EXPECT_EQ(read->GetLevel(QOREZvrSymbolicGroupFeatureConfig::kSetModification), 1);
}
