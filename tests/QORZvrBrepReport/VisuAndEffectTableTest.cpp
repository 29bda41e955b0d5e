// The visu-and-effect table keeps one record per node tag, the first one given.

#include <gtest/gtest.h>

#include <memory>

#include "Kivaform/QORZvrBrepReport/QORBrpVisuAndEffectHashTable.h"

TEST(VisuAndEffectTable, KeepsTheFirstRecordOfAKeyAndGivesTheFlagsBackInOrder) {
  std::unique_ptr<QORBrpVisuAndEffectHashTable> table(new QORBrpVisuAndEffectHashTable(4));
  ASSERT_NE(table, nullptr);
  auto given = std::make_unique<QORUuid>(QORUuid({1, 2, 3}));
  const QORUuid* owner = given.get();
  EXPECT_EQ(table->SetVisuAndEffect(17, 0xff0000ffu, std::move(given), 1, 0, 1), 1);
  EXPECT_EQ(table->SetVisuAndEffect(0, 0, nullptr, 0, 1, 1), 1);
  EXPECT_EQ(table->SetVisuAndEffect(17, 0x00ff00ffu, std::make_unique<QORUuid>(QORUuid({9})), 0, 1, 0), 0);
  EXPECT_EQ(table->Size(), 2);

  unsigned int value = 0;
  QORUuid* gotOwner = nullptr;
  unsigned char f1 = 9, f2 = 9, f3 = 9;
  ASSERT_EQ(table->GetVisuAndEffect(17, value, gotOwner, f1, f2, f3), S_OK);
  EXPECT_EQ(value, 0xff0000ffu);
  EXPECT_EQ(gotOwner, owner);
  EXPECT_EQ(f1, 1);
  EXPECT_EQ(f2, 0);
  EXPECT_EQ(f3, 1);
  ASSERT_EQ(table->GetVisuAndEffect(0, value, gotOwner, f1, f2, f3), S_OK);
  EXPECT_EQ(gotOwner, nullptr);
  EXPECT_EQ(f1, 0);
  EXPECT_EQ(f2, 1);
  EXPECT_EQ(table->IsInHashTable(17), S_OK);
  EXPECT_EQ(table->IsInHashTable(0), S_OK);
}

TEST(VisuAndEffectTable, AnAbsentKeyFailsAndLeavesTheOutputsUntouched) {
  QORBrpVisuAndEffectHashTable table;
  table.SetVisuAndEffect(5, 42, nullptr, 1, 1, 1);
  unsigned int value = 7;
  QORUuid sentinel;
  QORUuid* owner = &sentinel;
  unsigned char f1 = 3, f2 = 4, f3 = 5;
  EXPECT_EQ(table.GetVisuAndEffect(6, value, owner, f1, f2, f3), E_FAIL);
  EXPECT_EQ(table.IsInHashTable(6), E_FAIL);
  EXPECT_EQ(value, 7u);
  EXPECT_EQ(owner, &sentinel);
  EXPECT_EQ(f1, 3);
  EXPECT_EQ(f2, 4);
  EXPECT_EQ(f3, 5);
}
