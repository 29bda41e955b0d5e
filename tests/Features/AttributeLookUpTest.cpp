// Finding an attribute by its name makes no string, whatever the length of the name.

#include <gtest/gtest.h>

#include <string>

#include "Features/FeatureFixture.h"
#include "Host/Features/QORSpecObject.h"
#include "tests/Support/QORTestCountedAllocations.h"

using QORTestSupport::allocations;

TEST_F(FeatureFixture, AnAttributeIsFoundByItsNameWithoutAllocating) {
  auto feature = Make("Pad");
  // Longer than a string keeps in itself, so that a string made for the look-up would allocate.
  const std::string longName = "_TheLongNameOfAnAttributeOfThisFeature";
  ASSERT_EQ(feature->AddAttribute(longName.c_str(), QORAttr::Integer, QORAttr::Neutral), S_OK);
  ASSERT_EQ(feature->AddAttribute("Length", QORAttr::Double, QORAttr::In), S_OK);
  const auto* object = dynamic_cast<QORSpecObject*>(feature->GetImpl(0));
  ASSERT_TRUE(object);
  const std::string missing = longName + "ThatNoneHas";

  QORTestSupport::countingAllocations = true;
  const QORSpecAttribute* found = object->FindAttribute(longName);
  const QORSpecAttribute* shortOne = object->FindAttribute("Length");
  const QORSpecAttribute* none = object->FindAttribute(missing);
  QORTestSupport::countingAllocations = false;

  EXPECT_EQ(allocations, 0);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Name(), longName);
  ASSERT_TRUE(shortOne);
  EXPECT_EQ(shortOne->Name(), "Length");
  EXPECT_FALSE(none);
}
