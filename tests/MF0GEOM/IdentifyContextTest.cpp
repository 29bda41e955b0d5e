// The identify context: two integers that a feature, the part's container and an attribute each keep for
// themselves.

#include <gtest/gtest.h>

#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "tests/MF0GEOM/ConfigurationFixture.h"

namespace {

// Starting from -1 tells a getter that never writes apart from one that reports 0.
std::int32_t First(const QORIIdentifyContext_var& context) {
  std::int32_t value = -1;
  EXPECT_EQ(context->GetFirstValue(value), S_OK);
  return value;
}

std::int32_t Second(const QORIIdentifyContext_var& context) {
  std::int32_t value = -1;
  EXPECT_EQ(context->GetSecondValue(value), S_OK);
  return value;
}

}  // namespace

TEST_F(PartDocumentFixture, EveryFeatureContainerAndAttributeKeepsItsOwnTwoValues) {
  const QORISpecObject_var feature = Make(MfMechanicalFeature);
  const QORISpecObject_var other = Make(MfMechanicalFeature);
  const QORBaseUnknown_var objects[] = {QORBaseUnknown_var(feature), QORBaseUnknown_var(Container()),
                                        QORBaseUnknown_var(feature->GetAttribute("ZVAlias"))};
  // The value grows by one per object: the first gets 5 and 6, the second 6 and 7, the third 7 and
  // 8.
  std::int32_t value = 5;
  for (const auto& object : objects) {
    const auto context = As<QORIIdentifyContext>(object);
    ASSERT_TRUE(context);
    EXPECT_EQ(First(context), 0);
    EXPECT_EQ(Second(context), 0);
    EXPECT_EQ(context->SetFirstValue(value), S_OK);
    EXPECT_EQ(First(context), value);
    EXPECT_EQ(Second(context), 0);
    EXPECT_EQ(context->SetSecondValue(++value), S_OK);
    // Read through a context fetched anew, so the value has to live with the object and not with
    // one handle.
    EXPECT_EQ(Second(As<QORIIdentifyContext>(object)), value);
    EXPECT_EQ(context->ResetFirstValue(), S_OK);
    EXPECT_EQ(First(context), 0);
    EXPECT_EQ(Second(context), value);
    EXPECT_EQ(context->ResetSecondValue(), S_OK);
    EXPECT_EQ(Second(context), 0);
    // Leaves a nonzero first value behind. If storage were shared, the next object's check for 0,
    // or the last one on the untouched feature, would fail.
    context->SetFirstValue(value);
  }
  EXPECT_EQ(First(As<QORIIdentifyContext>(other)), 0);
}
