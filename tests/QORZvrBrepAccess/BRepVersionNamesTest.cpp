// Names of B-rep feature versions, as naming references and dumps write them.

#include <gtest/gtest.h>

#include "Host/Modeler/QORMfBRepVersions.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrBrepConfigTools.h"

using Tools = QORZvrBrepConfigTools;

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
  QORUnicodeString name(L"kept?");
  EXPECT_EQ(Tools::GetNameFromBRepVersion(MFBRepVersion_UNKNOWN, QORUnicodeString(L"MFBRepVersion_"), name), E_FAIL);
  EXPECT_TRUE(name.IsEmpty());
  EXPECT_EQ(Tools::GetNameFromBRepVersion(MFBRepVersion_KVL29_like, QORUnicodeString(L"MFBRepVersion_"), name), E_FAIL);
  double version = 1.0;
  EXPECT_EQ(Tools::GetBRepVersionFromName(QORUnicodeString(L"MFBRepVersion_"), QORUnicodeString(L"KVL15"), version),
            E_FAIL);
  EXPECT_EQ(version, MFBRepVersion_UNKNOWN);
  EXPECT_EQ(Tools::GetBRepVersionFromName(QORUnicodeString(L"MFBRepVersion_"), QORUnicodeString(L"MFBRepVersion_KVL29"),
                                          version),
            E_FAIL);
}
