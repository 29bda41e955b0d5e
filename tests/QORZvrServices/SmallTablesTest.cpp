// The unsigned-int table and the orientation flag.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "Kivaform/QORZvrServices/QORUIntIntHTable.h"
#include "Kivaform/QORZvrServices/QORZvuOrientationFlagAdapter.h"

// Exercises a table from unsigned keys to integers and a flag object that knows two states. The
// table is filled, searched by key, read by position and emptied, and its return values tell a new
// key from a known one. The flag reduces whatever it is given to 0 or 1.
TEST(UIntIntHTable, KeepsOneValuePerKey) {
  QORUIntIntHTable table;
  EXPECT_EQ(table.Size(), 0);
  EXPECT_EQ(table.Insert(7, 1), 1);
  EXPECT_EQ(table.Insert(7, 2), 0);
  EXPECT_EQ(table.Insert(7, 1), 0);
  std::int32_t value = 0;
  EXPECT_EQ(table.KeyLocate(7, value), 1);
  EXPECT_EQ(value, 1);
  // A value the table never held: a failed search must leave the caller's variable as it was.
  value = 42;
  EXPECT_EQ(table.KeyLocate(8, value), 0);
  EXPECT_EQ(value, 42);
  EXPECT_EQ(table.Size(), 1);
}

TEST(UIntIntHTable, RemovesByKeyAndGivesValuesByPosition) {
  QORUIntIntHTable table;
  for (std::uint32_t key = 1; key <= 12; ++key) ASSERT_EQ(table.Insert(key * 1000003u, static_cast<int>(key) * 10), 1);
  EXPECT_EQ(table.Size(), 12);
  std::set<int> values;
  // The order of positions is not assumed, so the values are gathered in a set; 12 distinct ones
  // mean that no entry was missed or repeated.
  for (int index = 0; index < table.Size(); ++index) {
    EXPECT_EQ(table[index], table.Get(index));
    values.insert(table.Get(index));
  }
  EXPECT_EQ(values.size(), 12u);
  EXPECT_EQ(table.Get(12), -1);
  // Removing returns the value that was stored, 5 * 10, and 0 for an absent key.
  EXPECT_EQ(table.Remove(5 * 1000003u), 50);
  EXPECT_EQ(table.Remove(5 * 1000003u), 0);
  EXPECT_EQ(table.Remove(99), 0);
  std::int32_t value = 0;
  EXPECT_EQ(table.KeyLocate(5 * 1000003u, value), 0);
  EXPECT_EQ(table.KeyLocate(6 * 1000003u, value), 1);
  EXPECT_EQ(value, 60);
  EXPECT_EQ(table.Size(), 11);
  // A removed key counts as new again.
  EXPECT_EQ(table.Insert(5 * 1000003u, 51), 1);
  table.RemoveAll();
  EXPECT_EQ(table.Size(), 0);
  EXPECT_EQ(table.Get(0), -1);
  EXPECT_EQ(table.KeyLocate(6 * 1000003u, value), 0);
}

TEST(OrientationFlagAdapter, KeepsTheFlagAsZeroOrOneAndHasNoInverse) {
  auto flag = QORMake<QORZvuOrientationFlagAdapter>();
  EXPECT_EQ(flag->IsInversed(), 0);
  flag->SetInverse(5);
  EXPECT_EQ(flag->IsInversed(), 1);
  flag->SetInverse(0);
  EXPECT_EQ(flag->IsInversed(), 0);
  QORBaseUnknown_var inverse = QORMake<QORBaseUnknown>();
  EXPECT_EQ(flag->GetInverse(inverse), E_FAIL);
  // inverse held an object before the call, so the failure has to clear it.
  EXPECT_FALSE(inverse);
}
