// The knowledge types of wireframe and surface geometry, declared by their library when it is loaded.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include "Host/Knowledge/QORITypeDictionary.h"
#include "Host/Knowledge/QORParmDictionary.h"
#include "Host/Knowledge/QORWFSKBwareFunctions.h"

namespace {

QORIType_var Find(const char* name) {
  QORIType_var type;
  QORGlobalFunctions::GetTypeDictionary()->FindType(QORUnicodeString(name), type);
  return type;
}

}  // namespace

// Each test runs in a process of its own: here the library has not been loaded yet.
TEST(GeometricTypes, AreDeclaredWhenTheirLibraryIsLoadedByNameUnderTheKindsTheyAre) {
  QOR_TEST_IN_OWN_PROCESS();
  EXPECT_FALSE(Find("Point"));
  EXPECT_EQ(QORParmDictionary::LoadLibraryW(QORWFSKBwareFunctions::kLibrary), S_OK);
  struct Case {
    const char* name;
    const char* kindOf;
  };
  for (const Case& test :
       {Case{"Point", "Visualizable"}, Case{"Curve", "Visualizable"}, Case{"Line", "Curve"}, Case{"Circle", "Curve"},
        Case{"Surface", "Visualizable"}, Case{"Plane", "Surface"}, Case{"VolumeGeo", "Visualizable"}}) {
    const QORIType_var type = Find(test.name);
    ASSERT_TRUE(type) << test.name;
    EXPECT_EQ(type->Name(), test.name);
    EXPECT_EQ(type->Package(), QORWFSKBwareFunctions::kPackage) << test.name;
    EXPECT_EQ(type->IsaKindOf(Find(test.kindOf)), 1) << test.name << " under " << test.kindOf;
  }
  EXPECT_EQ(Find("Line")->IsaKindOf(Find("Surface")), 0);
  EXPECT_EQ(Find("Plane")->IsaKindOf(Find("Curve")), 0);
}

TEST(GeometricTypes, ASecondLoadKeepsTheTypesOfTheFirst) {
  ASSERT_EQ(QORParmDictionary::LoadLibraryW(QORWFSKBwareFunctions::kLibrary), S_OK);
  const QORIType_var line = Find("Line");
  ASSERT_TRUE(line);
  EXPECT_EQ(QORParmDictionary::LoadLibraryW(QORWFSKBwareFunctions::kLibrary), S_OK);
  EXPECT_EQ(Find("Line"), line);
  EXPECT_EQ(Find("Line")->Super(), Find("Curve"));
}
