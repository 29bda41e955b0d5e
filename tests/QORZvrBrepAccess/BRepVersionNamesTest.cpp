// Names of B-rep feature versions, as naming references and dumps write them.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrBrepConfigTools.h"

using Tools = QORZvrBrepConfigTools;

// A name is the caller's prefix followed by the version's own part: with "P_", MFBRepVersion_KVL9
// gives "P_KVL9", and the same prefix must be given again to read it back.
TEST(BRepVersionNames, EveryVersionOfTheTableGoesAndComesBack) {
  const struct {
    double version;
    const wchar_t* name;
  } table[] = {{MFBRepVersion_KVL2, L"P_KVL2"},         {MFBRepVersion_KVL3, L"P_KVL3"},
               {MFBRepVersion_KVL3_SP2, L"P_KVL3_SP2"}, {MFBRepVersion_KVL9, L"P_KVL9"},
               {MFBRepVersion_KVL11, L"P_KVL11"},       {MFBRepVersion_KVL13, L"P_KVL13"},
               {MFBRepVersion_KVL13_GA, L"P_KVL13_GA"}, {MFBRepVersion_KVL14, L"P_KVL14"},
               {MFBRepVersion_KVL15, L"P_KVL15"}};
  for (const auto& entry : table) {
    QORUnicodeString name;
    EXPECT_EQ(Tools::GetNameFromBRepVersion(entry.version, QORUnicodeString(L"P_"), name), S_OK);
    EXPECT_EQ(name, QORUnicodeString(entry.name));
    double version = -1;
    EXPECT_EQ(Tools::GetBRepVersionFromName(QORUnicodeString(L"P_"), name, version), S_OK);
    EXPECT_EQ(version, entry.version);
  }
}

TEST(BRepVersionNames, UnknownOnesFail) {
  // The name starts filled, so the empty check below proves that a failed call clears it instead
  // of leaving the old text.
  QORUnicodeString name(L"kept?");
  EXPECT_EQ(Tools::GetNameFromBRepVersion(MFBRepVersion_UNKNOWN, QORUnicodeString(L"MFBRepVersion_"), name), E_FAIL);
  EXPECT_TRUE(name.IsEmpty());
  EXPECT_EQ(Tools::GetNameFromBRepVersion(MFBRepVersion_KVL29_like, QORUnicodeString(L"MFBRepVersion_"), name), E_FAIL);
  double version = 1.0;
  // "KVL15" is a known version, but it lacks the prefix asked for, so it is refused. The output
  // changes from 1.0 to the unknown version, so a caller can't go on with an old value.
  EXPECT_EQ(Tools::GetBRepVersionFromName(QORUnicodeString(L"MFBRepVersion_"), QORUnicodeString(L"KVL15"), version),
            E_FAIL);
  EXPECT_EQ(version, MFBRepVersion_UNKNOWN);
  // Here the prefix matches and the rest, "KVL29", is not in the table.
  EXPECT_EQ(Tools::GetBRepVersionFromName(QORUnicodeString(L"MFBRepVersion_"), QORUnicodeString(L"MFBRepVersion_KVL29"),
                                          version),
            E_FAIL);
}

// The three oldest versions share level 0, and from KVL9 on each version has a level of its own, 1
// to 6. A version outside the table also gets level 0 with S_OK, so level 0 does not tell an old
// version from an unknown one.
TEST(BRepVersionLevels, VersionsAndLevelsConvertByTheTable) {
  const struct {
    double version;
    short level;
  } table[] = {{MFBRepVersion_KVL2, 0},
               {MFBRepVersion_KVL3, 0},
               {MFBRepVersion_KVL3_SP2, 0},
               {MFBRepVersion_KVL9, 1},
               {MFBRepVersion_KVL11, 2},
               {MFBRepVersion_KVL13, 3},
               {MFBRepVersion_KVL13_GA, 4},
               {MFBRepVersion_KVL14, 5},
               {MFBRepVersion_KVL15, 6},
               {MFBRepVersion_UNKNOWN, 0},
               {123.0, 0},
               {MFBRepVersion_KVL29_like, 0}};
  for (const auto& entry : table) {
    short level = -5;
    EXPECT_EQ(Tools::GetBRepLevelFromBRepVersion(entry.version, level), S_OK);
    EXPECT_EQ(level, entry.level) << entry.version;
    double version = -1;
    // Level 0 stands for several versions and has no way back; only the levels above it are
    // converted in both directions.
    if (entry.level > 0) {
      EXPECT_EQ(Tools::GetBRepVersionFromBRepLevel(entry.level, version), S_OK);
      EXPECT_EQ(version, entry.version);
    }
  }
  // The valid range is 1 to 6, so 0 and 7 are the nearest levels outside it on either side.
  for (const short level : {short(0), short(7), short(-1), short(8)}) {
    double version = -1;
    EXPECT_EQ(Tools::GetBRepVersionFromBRepLevel(level, version), E_FAIL) << level;
    EXPECT_EQ(version, MFBRepVersion_UNKNOWN);
  }
  double last = 0;
  Tools::GetLastBRepVersion(last);
  EXPECT_EQ(last, MFBRepVersion_KVL15);
  EXPECT_EQ(Tools::GetBrepMaxModifLevel(), 6);
}

TEST(BRepVersionLevels, AConfigurationIsForcedOnlyToALevelNotAboveTheCurrentOne) {
  // The level is -1 both for no configuration and for one on which nothing has been forced.
  EXPECT_EQ(Tools::GetBrepLevelModif(nullptr), -1);
  auto configuration = QORMake<QORSoftwareConfiguration>(nullptr, 0L, 0);
  EXPECT_EQ(Tools::GetBrepLevelModif(configuration.Get()), -1);
  Tools::ForceBrepLevelModif(configuration.Get(), 3);
  EXPECT_EQ(Tools::GetBrepLevelModif(configuration.Get()), 3);
  EXPECT_EQ(Tools::GetMaxBrepLevelModif(), Tools::GetBrepMaxModifLevel());

  // Level 7 is above the current 6, so the request is ignored without a status and the 3 forced
  // before stays.
  Tools::ForceBrepLevelModif(configuration.Get(), 7);
  EXPECT_EQ(Tools::GetBrepLevelModif(configuration.Get()), 3);
  const QORSoftwareModification modification = Tools::GetCurBrepModif();
  EXPECT_STREQ(modification.GetIdentifier(), "{BA7A7F6C-DE6A-11D5-804A-001083FF913C}");
  // The current modification carries the highest level, 6, whatever level a configuration was
  // forced to.
  EXPECT_EQ(modification.GetCurrentLevel(), 6);
}
