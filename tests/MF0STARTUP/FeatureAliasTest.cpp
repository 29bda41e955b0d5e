// The names under which mechanical features are shown: stored aliases, the decoration of pasted copies,
// the older stores, and what a rename writes back. Geometrical sets are relabelled in the tests of the part.

#include <vector>

#include "Host/Features/QORAliasCache.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIProperty.h"
#include "MechanicalFeatureFixture.h"

namespace {

class FeatureAlias : public MechanicalFeatureFixture {
 protected:
  static QORIAlias_var Alias(const QORISpecObject_var& feature) { return As<QORIAlias>(feature); }
  static QORISpecAttrAccess_var Access(const QORISpecObject_var& feature) { return As<QORISpecAttrAccess>(feature); }
  static int IsSet(const QORISpecObject_var& feature, const char* name) {
    const auto access = Access(feature);
    return access->TestAttributeValue(access->GetAttrKey(name));
  }
  static QORUnicodeString StoredAlias(const QORISpecObject_var& feature) {
    const auto access = Access(feature);
    return access->GetString(access->GetAttrKey("ZVAlias"));
  }
  /// A feature stored as "Stored", pasted from "Base" with the steps of the paste naming.
  QORISpecObject_var Pasted(std::vector<int> steps) {
    const auto pad = Pad(L"Pad.1");
    const auto access = Access(pad);
    access->SetString(access->GetAttrKey("ZVAlias"), QORUnicodeString(L"Stored"));
    access->SetString(access->GetAttrKey("_ZVCopyAlias"), QORUnicodeString(L"Base"));
    QORRawCollint list;
    for (int step : steps) list.Append(step);
    access->SetListOfIntegers(access->GetAttrKey("_ZVListOfInt"), list);
    return pad;
  }
};

}  // namespace

TEST_F(FeatureAlias, AFeatureWithNothingStoredIsShownByItsDisplayName) {
  const auto named = Pad(L"Pad.7");
  EXPECT_EQ(Alias(named)->GetAlias(), QORUnicodeString(L"Pad.7"));
  const auto unnamed = Pad(L"");
  ASSERT_FALSE(unnamed->GetDisplayName().IsEmpty());
  EXPECT_EQ(Alias(unnamed)->GetAlias(), unnamed->GetDisplayName());
}

TEST_F(FeatureAlias, ARenameIsStoredUnlessItIsTheDisplayName) {
  const auto pad = Pad(L"Pad.1");
  Alias(pad)->SetAlias(QORUnicodeString(L"Flange"));
  EXPECT_EQ(StoredAlias(pad), QORUnicodeString(L"Flange"));
  EXPECT_EQ(Alias(pad)->GetAlias(), QORUnicodeString(L"Flange"));
  EXPECT_EQ(pad->GetName(), QORUnicodeString(L"Pad.1")) << "the feature's own name stays";

  // The alias cache knows the feature under its new name only.
  const auto found = QORFindInAliasCache(QORUnicodeString(L"Flange"), Container());
  ASSERT_EQ(found.Size(), 1);
  EXPECT_TRUE(found[1] == pad);

  Alias(pad)->SetAlias(QORUnicodeString(L"Pad.1"));
  EXPECT_FALSE(IsSet(pad, "ZVAlias"));
  EXPECT_EQ(Alias(pad)->GetAlias(), QORUnicodeString(L"Pad.1"));
  EXPECT_TRUE(QORFindInAliasCache(QORUnicodeString(L"Flange"), Container()).IsEmpty());

  // The empty text is a name like any other: it is stored, not unset.
  Alias(pad)->SetAlias(QORUnicodeString());
  EXPECT_TRUE(IsSet(pad, "ZVAlias"));
  EXPECT_EQ(Alias(pad)->GetAlias(), QORUnicodeString());
}

TEST_F(FeatureAlias, APastedFeatureIsShownAsTheCopyOfItsBaseName) {
  struct Case {
    std::vector<int> steps;
    const wchar_t* shown;
  };
  const Case cases[] = {
      {{0, 1}, L"Copy of Base"},
      {{0, 2}, L"Copy (2) of Base"},
      {{1, 1}, L"Result of Base"},
      {{0, 1, 1, 3}, L"Result (3) of Copy of Base"},
      // A last count that is not above 0 leaves the stored alias as it is.
      {{0, 0}, L"Stored"},
      {{0, -2}, L"Stored"},
      // A malformed list makes the stored alias unusable: the display name shows.
      {{0, 1, 1}, L"Pad.1"},
      {{}, L"Pad.1"},
  };
  for (const Case& each : cases) {
    const auto pad = Pasted(each.steps);
    EXPECT_EQ(Alias(pad)->GetAlias(), QORUnicodeString(each.shown)) << each.steps.size() << " steps";
  }
}

TEST_F(FeatureAlias, RenamingAPastedFeatureDropsItsDecorationUnlessThePasteChoseTheName) {
  const auto pad = Pasted({0, 1});
  Alias(pad)->SetAlias(QORUnicodeString(L"Renamed"));
  EXPECT_FALSE(IsSet(pad, "_ZVCopyAlias"));
  EXPECT_FALSE(IsSet(pad, "_ZVListOfInt"));
  EXPECT_EQ(Alias(pad)->GetAlias(), QORUnicodeString(L"Renamed"));

  const auto chosen = Pasted({0, 1});
  As<QORIProperty>(chosen)->SetProperty("By_FindAppropriateNameForNewInstance", QORPropertyValue());
  Alias(chosen)->SetAlias(QORUnicodeString(L"Other"));
  EXPECT_FALSE(As<QORIProperty>(chosen)->HasProperty("By_FindAppropriateNameForNewInstance"));
  EXPECT_TRUE(IsSet(chosen, "_ZVCopyAlias"));
  EXPECT_TRUE(IsSet(chosen, "_ZVListOfInt"));
  EXPECT_EQ(Alias(chosen)->GetAlias(), QORUnicodeString(L"Copy of Base"));

  // The old name of a rename is read undecorated: renaming to the stored alias keeps the decoration.
  const auto same = Pasted({0, 1});
  Alias(same)->SetAlias(QORUnicodeString(L"Stored"));
  EXPECT_TRUE(IsSet(same, "_ZVCopyAlias"));
}

TEST_F(FeatureAlias, TheOlderStoresAnswerWhenNoAliasIsStored) {
  const auto old = Pad(L"Pad.1");
  As<QORIProperty>(old)->SetProperty("ZVAlias", QORPropertyValue(QORUnicodeString(L"Legacy")));
  EXPECT_EQ(Alias(old)->GetAlias(), QORUnicodeString(L"Legacy"));

  const auto imported = Pad(L"Pad.2");
  As<QORIProperty>(imported)->SetProperty("ZV_NameFromSynchro", QORPropertyValue(QORUnicodeString(L"Published")));
  EXPECT_EQ(Alias(imported)->GetAlias(), QORUnicodeString(L"Published"));
  Alias(imported)->SetAlias(QORUnicodeString(L"Mine"));
  EXPECT_EQ(Alias(imported)->GetAlias(), QORUnicodeString(L"Mine")) << "a stored alias comes first";
}
