// The host's geometric values: transformations of twelve coefficients, boxes with an empty state.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Host/Math/QORMathBox.h"
#include "Host/Math/QORMathBox2D.h"
#include "Host/Math/QORMathPlane.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Math/QORMathTransformation2D.h"
#include "Host/Runtime/QORError.h"

// Exercises the transformation, box and plane values with small numbers that can be worked out by
// hand; no document is involved and no test depends on another. Integer arithmetic is compared
// exactly, while results that pass through a rotation, an inverse or a change of frame get a
// tolerance of 1e-12. Degenerate input is covered too: a singular matrix, empty boxes, parallel
// directions and a null vector.
TEST(MathTransformation, TwelveCoefficientsAreThreeVectorsAndATranslation) {
  const double coefficients[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, 10, 20, 30};
  const QORMathTransformation transformation(coefficients);
  // The three vectors are the images of the axes, the translation the image of the origin.
  const QORMath3x3Matrix matrix({0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
  EXPECT_EQ(transformation, QORMathTransformation(matrix, {10, 20, 30}));
  // (1, 0, 0) picks out the first vector, (0, 1, 0), and adding the translation (10, 20, 30) gives
  // (10, 21, 30). The next point picks out (-1, 0, 0) and gives (9, 20, 30).
  EXPECT_EQ(transformation * QORMathPoint(1, 0, 0), QORMathPoint(10, 21, 30));
  EXPECT_EQ(transformation * QORMathPoint(0, 1, 0), QORMathPoint(9, 20, 30));
  EXPECT_EQ(transformation * QORMathO, QORMathPoint(10, 20, 30));
  double back[12];
  transformation.GetCoef(back);
  // GetCoef writes the coefficients in the order the constructor reads them, so the array survives
  // the round trip.
  for (int index = 0; index < 12; ++index) EXPECT_EQ(back[index], coefficients[index]);
  EXPECT_TRUE(transformation.IsRigid());
  EXPECT_FALSE(transformation.IsIdentity());
  EXPECT_TRUE((transformation.Inverse() * transformation).IsIdentity(1e-12));
}

TEST(MathTransformation, RotationsAndScalingsKeepTheirCentre) {
  const auto quarter = QORMathTransformation::Rotation({1, 1, 0}, {0, 0, 1}, std::numbers::pi / 2);
  // Seen from the centre (1, 1, 0), the point lies 1 along x; a quarter turn about z puts it 1
  // along y, at (1, 2, 0).
  EXPECT_NEAR((quarter * QORMathPoint(2, 1, 0)).DistanceTo({1, 2, 0}), 0, 1e-12);
  // This point lies on the axis of rotation, above the centre, and so must not move.
  EXPECT_NEAR((quarter * QORMathPoint(1, 1, 5)).DistanceTo({1, 1, 5}), 0, 1e-12);
  const auto twice = QORMathTransformation::Scaling({1, 0, 0}, 2);
  // The point is 1 away from the centre at x = 1; doubled, that distance is 2, which leads to x =
  // 3.
  EXPECT_EQ(twice * QORMathPoint(2, 0, 0), QORMathPoint(3, 0, 0));
  EXPECT_FALSE(twice.IsRigid());
  // The null third vector makes the determinant 0, so no inverse exists.
  const QORMathTransformation flat(QORMath3x3Matrix({1, 0, 0}, {0, 1, 0}, {0, 0, 0}), {});
  try {
    flat.Inverse();
    // Reached only if Inverse returns; without it a missing exception would go unnoticed.
    FAIL() << "a singular matrix was inverted";
  } catch (const QORThrown& thrown) {
    EXPECT_EQ(thrown->GetNLSRequest().ConvertToChar(), "The transformation cannot be inverted.");
    thrown.Flush();
  }
}

TEST(MathBox, ADefaultBoxIsEmptyAndMeetsNothing) {
  const QORMathBox empty;
  const QORMathBox unit({0, 0, 0}, {1, 1, 1});
  EXPECT_TRUE(empty.IsEmpty());
  // The value 7 shows whether the limits are written: for an empty box the call answers false and
  // leaves the first one as it was.
  double limits[6] = {7, 7, 7, 7, 7, 7};
  EXPECT_FALSE(empty.GetLimits(limits[0], limits[1], limits[2], limits[3], limits[4], limits[5]));
  EXPECT_EQ(limits[0], 7);
  EXPECT_FALSE(empty.IsContaining(QORMathO));
  EXPECT_FALSE(empty.IsIntersecting(unit));
  // Containing and meeting differ for an empty box: the unit box contains it, yet the two do not
  // intersect.
  EXPECT_TRUE(unit.IsContaining(empty));
  EXPECT_TRUE(empty.Intersection(unit).IsEmpty());
}

TEST(MathBox, LimitsReadAsMinimumAndMaximumPerAxis) {
  // The corners are given with the larger one first; the box sorts them on each axis.
  QORMathBox box({2, 4, 6}, {0, 0, 0});
  double xMin, xMax, yMin, yMax, zMin, zMax;
  ASSERT_TRUE(box.GetLimits(xMin, xMax, yMin, yMax, zMin, zMax));
  EXPECT_EQ(std::vector<double>({xMin, xMax, yMin, yMax, zMin, zMax}), std::vector<double>({0, 2, 0, 4, 0, 6}));
  EXPECT_EQ(box.GetCenter(), QORMathPoint(1, 2, 3));
  const QORMathBox other({1, 1, 1}, {5, 5, 5});
  EXPECT_TRUE(box.IsIntersecting(other));
  // Each axis keeps the larger minimum and the smaller maximum: x from 1 to 2, y from 1 to 4, z
  // from 1 to 5.
  EXPECT_EQ(box.Intersection(other), QORMathBox({1, 1, 1}, {2, 4, 5}));
  EXPECT_FALSE(box.IsContaining(other));
  box.AddInside(other);
  EXPECT_TRUE(box.IsContaining(other));
  // Touching boxes meet; separated ones meet only within a tolerance.
  EXPECT_TRUE(QORMathBox({0, 0, 0}, {1, 1, 1}).IsIntersecting(QORMathBox({1, 0, 0}, {2, 1, 1})));
  EXPECT_FALSE(QORMathBox({0, 0, 0}, {1, 1, 1}).IsIntersecting(QORMathBox({1.5, 0, 0}, {2, 1, 1})));
  // The gap along x is 1.5 - 1 = 0.5, exactly the tolerance, so the limit itself counts as
  // meeting.
  EXPECT_TRUE(QORMathBox({0, 0, 0}, {1, 1, 1}).IsIntersecting(QORMathBox({1.5, 0, 0}, {2, 1, 1}), 0.5));
}

TEST(MathPlane, DirectionsAreMadeOrthonormal) {
  // The second vector loses its part along the first: (1, 1, 0) becomes (0, 1, 0). The lengths 2
  // and √2 do not matter.
  QORMathPlane plane({0, 0, 1}, QORMathVector(2, 0, 0), QORMathVector(1, 1, 0));
  EXPECT_EQ(plane.GetSecondDirection(), QORMathDirection(0, 1, 0));
  EXPECT_EQ(plane.GetNormal(), QORMathDirection(0, 0, 1));
  EXPECT_NEAR(plane.Distance({5, 5, 4}), 3, 1e-12);
  // Parallel directions span no plane, so they are refused with false.
  EXPECT_FALSE(plane.SetDirections({1, 0, 0}, {3, 0, 0}));
  // Opposite directions count as parallel; a null vector, below, does not.
  EXPECT_TRUE(QORMathVector(1, 0, 0).IsParallel({-2, 0, 0}));
  EXPECT_FALSE(QORMathVector(0, 0, 0).IsParallel({1, 0, 0}));
}

TEST(Math2D, ATransformationBetweenFramesKeepsTheCoordinatesOfItsPoints) {
  // The frame at (1, 2) turned a quarter: its first direction is y, its second -x.
  const QORMathAxis2D turned{{1, 2}, {0, 1}, {-1, 0}};
  // The source frame comes first and the target frame second; swapping them, as done below, gives
  // the inverse.
  const QORMathTransformation2D toCanonical(turned, QORMathAxis2D());
  // The point (1, 5) lies 3 along the first direction and 0 along the second.
  const QORMathPoint2D carried = toCanonical.Apply({1, 5});
  EXPECT_NEAR(carried.GetX(), 3, 1e-12);
  EXPECT_NEAR(carried.GetY(), 0, 1e-12);
  const QORMathPoint2D back = QORMathTransformation2D(QORMathAxis2D(), turned).Apply(carried);
  EXPECT_NEAR(back.GetX(), 1, 1e-12);
  EXPECT_NEAR(back.GetY(), 5, 1e-12);
  EXPECT_EQ(QORMathTransformation2D().Apply({4, -7}), QORMathPoint2D(4, -7));
}

TEST(Math2D, ABoxGrowsToHoldWhatItIsGivenAndTheEmptyBoxHoldsNothing) {
  QORMathBox2D box;
  EXPECT_EQ(box.IsEmpty(), 1);
  EXPECT_EQ(box.Union(QORMathBox2D()), QORMathBox2D());
  box.AddInside(QORMathPoint2D(3, -1));
  // The four numbers are the two x limits and then the two y limits, unlike the 3D box, which
  // takes two corners.
  EXPECT_EQ(box, QORMathBox2D(3, 3, -1, -1));
  // The reversed limits are sorted to x 0 to 5 and y 1 to 2; joined with the point (3, -1), they
  // give x 0 to 5 and y -1 to 2.
  box = box.Union(QORMathBox2D(5, 0, 2, 1));
  EXPECT_EQ(box, QORMathBox2D(0, 5, -1, 2));
  // The empty box is neutral in a union and does not pull the result towards the origin.
  EXPECT_EQ(box.Union(QORMathBox2D()), box);
}
