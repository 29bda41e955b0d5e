// P-curves: a curve of space that lies on a surface has one p-curve in the surface's parameters, bounded by
// the curve's parameters and carried by transformations of the parameter plane; one that does not has none.

#include <gtest/gtest.h>

#include <numbers>

#include "Host/Kernel/QORCircle.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPCurve.h"
#include "Host/Kernel/QORPlane.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

void ExpectLimits(const QORSurLimits& limits, double uMin, double uMax, double vMin, double vMax) {
  EXPECT_NEAR(limits.uMin, uMin, 1e-9);
  EXPECT_NEAR(limits.uMax, uMax, 1e-9);
  EXPECT_NEAR(limits.vMin, vMin, 1e-9);
  EXPECT_NEAR(limits.vMax, vMax, 1e-9);
}

}  // namespace

TEST_F(KernelTest, ALineOnAPlaneHasOnePCurveInThePlanesFrame) {
  // The plane through (0, 0, 3) whose first direction is y and second x: (u, v) = (y, x).
  QORPlane_var plane = factory->CreatePlane({0, 0, 3}, {0, 1, 0}, {1, 0, 0});
  QORLine_var line = factory->CreateLine({1, 2, 3}, {5, 8, 3});
  const auto pcurves = line->GetPCurves(*plane);
  ASSERT_EQ(pcurves.Size(), 1);
  double start = 0, end = 0;
  line->GetLimits(start, end);
  const QORMathPoint2D first = pcurves[1]->Eval(start);
  EXPECT_NEAR(first.GetX(), 2, 1e-9);
  EXPECT_NEAR(first.GetY(), 1, 1e-9);
  ExpectLimits(pcurves[1]->GetSurLimits(start, end), 2, 8, 1, 5);
  // Half the parameters, half the line.
  ExpectLimits(pcurves[1]->GetSurLimits(start, 0.5 * (start + end)), 2, 5, 1, 3);

  // Carried from the frame turned a quarter (first direction v, second -u) to the canonical one: each point
  // keeps its coordinates in the turned frame, so (u, v) becomes (v, -u).
  const QORMathTransformation2D turn(QORMathAxis2D{{0, 0}, {0, 1}, {-1, 0}}, QORMathAxis2D());
  QORPCurve_var moved;
  ASSERT_EQ(pcurves[1]->CreateMoved(turn, moved), 0);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->GetFactory(), factory.Get());
  ExpectLimits(moved->GetSurLimits(start, end), 1, 5, -8, -2);
  // The p-curve itself is left where it was.
  ExpectLimits(pcurves[1]->GetSurLimits(start, end), 2, 8, 1, 5);
}

TEST_F(KernelTest, AnArcsPCurveIsBoundedByTheArcAndACurveOffTheSurfaceHasNone) {
  QORPlane_var plane = factory->CreatePlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  // A half circle of radius 2 about (1, 1), above the line y = 1.
  QORCircle_var arc = factory->CreateCircle({1, 1, 0}, {0, 0, 1}, {1, 0, 0}, 2, 0, std::numbers::pi);
  const auto pcurves = arc->GetPCurves(*plane);
  ASSERT_EQ(pcurves.Size(), 1);
  ExpectLimits(pcurves[1]->GetSurLimits(0, std::numbers::pi), -1, 3, 1, 3);

  QORLine_var above = factory->CreateLine({0, 0, 1}, {1, 0, 1});
  EXPECT_EQ(above->GetPCurves(*plane).Size(), 0);
}
