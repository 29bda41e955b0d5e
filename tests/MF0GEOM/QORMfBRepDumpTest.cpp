// The texts that B-rep dumps ask of this library.

#include <gtest/gtest.h>

#include "Kivaform/MF0GEOM/QORMfBRepDump.h"

namespace {

TEST(MfBRepDump, GivesAnEmptyFullNameAndABlankInfo) {
  EXPECT_TRUE(QORMfBRepDump::GetFeatureFullName(QORISpecObject_var()).Str().empty());
  EXPECT_EQ(QORMfBRepDump::GetObjectInfo(QORBaseUnknown_var()).Str(), std::wstring(L" "));
}

}  // namespace
