// Scope identifiers of one word and of two.

#include <gtest/gtest.h>

#include "Host/Naming/QORGnIdentifier.h"

// Builds scope identifiers of one word and of two and reads them back: a failed two-word read
// leaves the caller's variables as they were, and 12 alone differs from 12 with 3.
TEST(GnIdentifier, TwoWordsAreReadBackOnlyFromTheTwoWordFormat) {
  const QORGnIdentifier single(12);
  EXPECT_EQ(single.GetFormat(), 1u);
  std::uint32_t first = 5, second = 6;
  EXPECT_EQ(single.GetULong32X2(first, second), E_FAIL);
  EXPECT_EQ(first, 5u);
  EXPECT_EQ(second, 6u);

  const QORGnIdentifier pair(12, 3);
  EXPECT_EQ(pair.GetFormat(), 3u);
  EXPECT_EQ(pair.GetULong32X2(first, second), S_OK);
  EXPECT_EQ(first, 12u);
  EXPECT_EQ(second, 3u);
  EXPECT_EQ(pair.GetULong32(), 12u);
  EXPECT_FALSE(pair == single);
  EXPECT_EQ(QORGnIdentifier(12), single);
}
