// Named pools hand out blocks and count what they hold.

#include <gtest/gtest.h>

#include <cstring>

#include "Host/Runtime/QORSysPool.h"

TEST(SysPool, CountsWhatItHoldsAndRefusesWithoutAPool) {
  EXPECT_EQ(QORSysCreatePool("", 0), nullptr);
  QORSysPool* pool = QORSysCreatePool("Records", 0x400040);
  ASSERT_NE(pool, nullptr);
  void* a = QORSpecializedNew(24, pool, nullptr, 0, 0x400000);
  void* b = QORSpecializedNew(40, pool, nullptr, 0, 0x400000);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // Filling both blocks to their full requested length writes every octet the caller asked for
  // before usage is read.
  std::memset(a, 0xab, 24);
  std::memset(b, 0xcd, 40);
  QORSysPoolUsage usage = QORSysGetPoolUsage(pool);
  EXPECT_EQ(usage.name, "Records");
  EXPECT_EQ(usage.blocks, 2);
  // The octets are the sum of the requested sizes, 24 + 40 = 64.
  EXPECT_EQ(usage.octets, 64u);
  QORSpecializedDelete(a, pool, 0x400000);
  // Deleting null must not change the counts: only the release of a shows, leaving one block and
  // 64 - 24 = 40 octets.
  QORSpecializedDelete(nullptr, pool, 0x400000);
  usage = QORSysGetPoolUsage(pool);
  EXPECT_EQ(usage.blocks, 1);
  EXPECT_EQ(usage.octets, 40u);
  QORSpecializedDelete(b, pool, 0x400000);
  EXPECT_EQ(QORSysGetPoolUsage(pool).blocks, 0);
  EXPECT_EQ(QORSpecializedNew(8, nullptr, nullptr, 0, 0), nullptr);
}
