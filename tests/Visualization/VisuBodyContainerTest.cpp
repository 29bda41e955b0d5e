// The see-body container: the tags of the bodies a document shows as bodies of their own.

#include <gtest/gtest.h>

#include "Host/Documents/QORContainer.h"
#include "Host/Visualization/QORIVisuBodyContainer.h"

// Adds, lists and removes body tags through the interface a container of the see-body type
// answers. A tag added twice keeps its first place, listing replaces what the caller's list held,
// such as the 99, and a container of another type does not answer the interface.
TEST(VisuBodyContainer, ListsEachShownBodyOnceInTheOrderItCame) {
  QORContainer_var container = QORMake<QORContainer>("QORSeeBodyCont");
  const auto bodies = As<QORIVisuBodyContainer>(QORBaseUnknown_var(container.Get()));
  ASSERT_TRUE(bodies);
  bodies->AddBodyTag(7);
  bodies->AddBodyTag(3);
  bodies->AddBodyTag(7);
  QORList<int> tags;
  tags.Append(99);
  ASSERT_EQ(bodies->ListBodyTags(tags), S_OK);
  EXPECT_EQ(tags, QORList<int>({7, 3}));
  EXPECT_EQ(bodies->RemoveBodyTag(7), S_OK);
  EXPECT_EQ(bodies->RemoveBodyTag(7), S_FALSE);
  bodies->ListBodyTags(tags);
  EXPECT_EQ(tags, QORList<int>({3}));
  EXPECT_FALSE(As<QORIVisuBodyContainer>(QORBaseUnknown_var(QORMake<QORContainer>("Other").Get())));
}
