// The table from addresses to values that walks over many objects keep.

#include "Host/Runtime/QORAddressTable.h"

#include <gtest/gtest.h>

#include <vector>

TEST(AddressTable, KeepsEachAddressOnceWithItsValueAsItGrows) {
  // Neighbouring addresses, as the objects of one heap are: they differ in their low bits only.
  std::vector<int> objects(1000);
  QORAddressTable<int> table;
  EXPECT_EQ(table.Find(&objects[0]), nullptr) << "an empty table holds nothing";
  for (int index = 0; index < 1000; ++index) {
    const auto [value, added] = table.Insert(&objects[index]);
    ASSERT_TRUE(added) << index;
    EXPECT_EQ(*value, 0) << "a new value is made empty";
    *value = index + 1;
  }
  EXPECT_EQ(table.Size(), 1000u);
  for (int index = 0; index < 1000; ++index) {
    const auto [value, added] = table.Insert(&objects[index]);
    EXPECT_FALSE(added) << index;
    EXPECT_EQ(*value, index + 1) << "a value outlives the growths after it";
    ASSERT_NE(table.Find(&objects[index]), nullptr);
    EXPECT_EQ(*table.Find(&objects[index]), index + 1);
  }
  EXPECT_EQ(table.Size(), 1000u);
  int other = 0;
  EXPECT_EQ(table.Find(&other), nullptr);
}
