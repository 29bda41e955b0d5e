// The hash dictionary of the host.

#include "Host/Runtime/QORHashDico.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(HashDico, FindsEachKeyPastItsInitialSizeAndKeepsTheFirstValue) {
  QORHashDico dictionary(2);
  // The vector gets its full size up front, because the dictionary is given element addresses that
  // a later growth would invalidate.
  std::vector<int> values(100);
  for (int index = 0; index < 100; ++index)
    EXPECT_EQ(dictionary.Insert(("key" + std::to_string(index)).c_str(), &values[index]), 1);
  int other = 0;

  // A duplicate key returns 0 and its value is dropped: the loop below still finds &values[7]
  // under "key7", not &other.
  EXPECT_EQ(dictionary.Insert("key7", &other), 0);
  EXPECT_EQ(dictionary.Size(), 100);
  for (int index = 0; index < 100; ++index)
    EXPECT_EQ(dictionary.Locate(("key" + std::to_string(index)).c_str()), &values[index]);
  EXPECT_EQ(dictionary.Locate("key100"), nullptr);
}

TEST(HashDico, RemovesKeysAndRefusesNullOnes) {
  QORHashDico dictionary(10);
  int value = 0;
  dictionary.Insert("a", &value);
  EXPECT_EQ(dictionary.Remove("a"), 1);
  // Removing a key that is already gone returns 0.
  EXPECT_EQ(dictionary.Remove("a"), 0);
  EXPECT_EQ(dictionary.Locate("a"), nullptr);
  EXPECT_EQ(dictionary.Insert(nullptr, &value), 0);
  EXPECT_EQ(dictionary.Locate(nullptr), nullptr);
}
