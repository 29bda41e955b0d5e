// Temporary geometry: moved copies of points, curves and surfaces, and nothing for a body.

#include <gtest/gtest.h>

#include "Host/Kernel/QORGeoTemporary.h"
#include "Host/Kernel/QORLine.h"
#include "tests/Kernel/KernelFixture.h"

TEST_F(KernelTest, ATemporaryGeometryIsAMovedCopyAndABodyHasNone) {
  const QORGeometry_var line(factory->CreateLine({0, 0, 0}, {10, 0, 0}).Get());
  // The line lies along y = 0, so a shift of 5 in y alone shows in its bounding box: low y is 5
  // for the copy and 0 for the source.
  const QORMathTransformation up(QORMath3x3Matrix(), QORMathVector(0, 5, 0));
  const QORGeoTemporary_var temporary = QORGeoTemporary::Create(line, &up);
  ASSERT_TRUE(temporary);
  EXPECT_TRUE(temporary->IsAKindOf("QORGeoTemporary"));
  QORGeometry_var copy;
  ASSERT_EQ(temporary->GetRZLGeometry(copy), S_OK);
  EXPECT_NE(copy, line);
  EXPECT_NEAR(copy->GetBoundingBox().GetLow().GetY(), 5, 1e-9);
  EXPECT_NEAR(line->GetBoundingBox().GetLow().GetY(), 0, 1e-9) << "the original stays where it was";

  const QORGeoTemporary_var still = QORGeoTemporary::Create(line, nullptr);
  ASSERT_TRUE(still);
  // The handle still holds the copy at y = 5, so a low y of 0 below also proves that this call
  // replaced it.
  ASSERT_EQ(still->GetRZLGeometry(copy), S_OK);
  EXPECT_NEAR(copy->GetBoundingBox().GetLow().GetY(), 0, 1e-9);

  // Create answers a body or an empty handle with an empty result, not an error.
  EXPECT_FALSE(QORGeoTemporary::Create(QORGeometry_var(Box(1, 1, 1).Get()), &up));
  EXPECT_FALSE(QORGeoTemporary::Create(QORGeometry_var(), &up));
}
