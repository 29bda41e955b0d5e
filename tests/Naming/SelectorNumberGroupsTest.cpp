// The feature numbers of a selector, grouped by the faces that support its element.

#include <gtest/gtest.h>

#include "tests/Naming/NamingPart.h"

TEST(SelectorNumberGroups, AFaceIsOneGroupAndAnEdgeOneGroupPerFace) {
  NamingPart part;
  QORBrpScope* sketch = part.Sketch(1, 0, 0, 10, 10);
  QORBrpScope* pad = part.Pad(2, sketch, 5);
  QORList<std::uint32_t> numbers;
  QORRawCollint ends;

  const auto top = NamingPart::Select(pad, QORReportSelect::RelimitedFace, 2, 5, 5, 5);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->GetFeatureNumberGroups(numbers, ends), 1);
  EXPECT_EQ(ends, (QORRawCollint{numbers.Size()}));
  EXPECT_EQ(numbers[1], 2u);

  // The edge between the top and a side: the top's numbers, then the side's (the pad's, then its sketch's).
  const auto rim = NamingPart::Select(pad, QORReportSelect::RelimitedEdge, 1, 5, 0, 5);
  ASSERT_TRUE(rim);
  ASSERT_EQ(rim->GetFeatureNumberGroups(numbers, ends, part.graph), 2);
  ASSERT_EQ(ends.Size(), 2);
  EXPECT_EQ(ends[2], numbers.Size());
  std::vector<std::uint32_t> all(numbers.begin(), numbers.end());
  EXPECT_EQ(std::vector<std::uint32_t>(all.begin() + ends[1], all.end()), (std::vector<std::uint32_t>{2, 1}));
  EXPECT_EQ(numbers[1], 2u);
}
