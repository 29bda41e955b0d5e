// The listing of the configurations stored on a part.

#include <gtest/gtest.h>

#include "Kivaform/MF0ROOT/QORIZviPartAlgoConfigsPriv.h"
#include "PartAlgoConfigsFixture.h"

namespace {

TEST_F(PartConfigs, ListsEveryConfigurationFeatureWithWhatItHolds) {
  const auto key = PartAccess()->GetAttrKey("PartAlgoConfigs");
  PartAccess()->UnsetAttributeValue(key, 0);
  const auto lister = As<QORIZviPartAlgoConfigsPriv>(part_);
  ASSERT_TRUE(lister);
  std::unique_ptr<QORConfigOnPart[]> listed;
  unsigned int count = 7;
  EXPECT_EQ(lister->ListConfigs(listed, count), E_FAIL) << "an unvaluated list";
  EXPECT_EQ(count, 0u);

  AppendFeature(TextOf(kTestKind), WithLevel(4242, 4).Get());
  AppendFeature("", WithLevel(4242, 5).Get());
  AppendFeature(TextOf(IID_COLOR_SOFT_CONFIGURATION), nullptr);
  ASSERT_EQ(lister->ListConfigs(listed, count), S_OK);
  ASSERT_EQ(count, 3u);
  EXPECT_TRUE(QORGuidEqual(listed[0].getIID(), kTestKind));
  ASSERT_TRUE(listed[0].getQORSoftwareConfiguration());
  EXPECT_EQ(listed[0].getQORSoftwareConfiguration()->GetLevel(4242), 4);
  EXPECT_TRUE(QORGuidIsNull(listed[1].getIID()));
  EXPECT_EQ(listed[1].getQORSoftwareConfiguration()->GetLevel(4242), 5);
  EXPECT_TRUE(QORGuidEqual(listed[2].getIID(), IID_COLOR_SOFT_CONFIGURATION));
  EXPECT_EQ(listed[2].getQORSoftwareConfiguration(), nullptr);

  EXPECT_EQ(lister->ListConfigs(listed, count), E_INVALIDARG) << "the array must be empty on entry";
  EXPECT_EQ(count, 0u);
}

TEST_F(PartConfigs, AnEmptyListListsNothing) {
  const auto key = PartAccess()->GetAttrKey("PartAlgoConfigs");
  for (int index = Stored(); index >= 1; --index) PartAccess()->UnsetAttributeValue(key, index);
  if (!PartAccess()->TestAttributeValue(key)) {
    AppendFeature(TextOf(kTestKind), nullptr);
    PartAccess()->UnsetAttributeValue(key, 1);
  }
  ASSERT_TRUE(PartAccess()->TestAttributeValue(key));
  std::unique_ptr<QORConfigOnPart[]> listed;
  unsigned int count = 7;
  EXPECT_EQ(As<QORIZviPartAlgoConfigsPriv>(part_)->ListConfigs(listed, count), S_OK);
  EXPECT_EQ(count, 0u);
}

}  // namespace
