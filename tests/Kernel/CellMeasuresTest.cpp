// Measures of single cells, and the deviation between two bodies.

#include <cmath>

#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORPGMKQTools.h"
#include "Host/Kernel/QORPGMTopTools.h"
#include "Host/Kernel/QORTopProfileOperator.h"
#include "Host/Kernel/QORTopologicalDeviation.h"
#include "tests/Kernel/KernelFixture.h"

// Measures of cells are checked here against sizes worked out by hand on boxes, a cylinder and
// small wires. Each test builds its own bodies through the fixture, picks a cell by a point or
// height that only that cell has, and runs one measuring call on it. Operators give their result
// after Run, while the static tools write into variables passed by the caller. Where a tool may
// leave such a variable alone or clear it, the test gives it a known value first.
TEST_F(KernelTest, AFaceOrAnEdgeIsMeasuredAlone) {
  QORBody_var box = Box(10, 20, 30);
  QORCell* top = nullptr;
  // The centres of the faces lie at z = 30 for the top, 15 for the four sides and 0 for the
  // bottom, so the limit of 29 leaves one face.
  for (QORCell* cell : box->GetAllCells(2))
    if (cell->EstimateCenter().GetZ() > 29) top = cell;
  ASSERT_TRUE(top);
  const auto face = QORDynCreateMassProperties3D(top);
  EXPECT_NEAR(face->GetWetArea(), 200, 1e-6);
  EXPECT_EQ(face->GetVolume(), 0);
  EXPECT_NEAR(face->GetCenterOfGravity().DistanceTo({5, 10, 30}), 0, 1e-9);
  // The point is the middle of the edge from (0, 0, 0) to (0, 20, 0), so it is also the expected
  // centre of gravity.
  const auto edge = QORDynCreateMassProperties3D(EdgeThrough(box.Get(), {0, 10, 0}));
  EXPECT_NEAR(edge->GetLength(), 20, 1e-9);
  EXPECT_NEAR(edge->GetCenterOfGravity().DistanceTo({0, 10, 0}), 0, 1e-9);
}

TEST_F(KernelTest, TheDeviationOfTwoWiresIsTheFarthestOneLiesFromTheOther) {
  auto wire = [&](std::initializer_list<QORMathPoint> points) {
    QORTopProfile profile;
    const QORMathPoint* previous = nullptr;
    for (const QORMathPoint& point : points) {
      // The first point only sets previous, so n points make n - 1 lines.
      if (previous) profile.AddLine(*previous, point);
      previous = &point;
    }
    NewJournal();
    auto op = QORPGMCreateTopWire(factory.Get(), &topData, profile);
    op->Run();
    return op->GetResult();
  };
  QORBody_var straight = wire({{0, 0, 0}, {10, 0, 0}});
  QORBody_var split = wire({{0, 0, 0}, {4, 0, 0}, {10, 0, 0}});
  QORBody_var bent = wire({{0, 0, 0}, {5, 3, 0}, {10, 0, 0}});
  auto same = QORPGMCreateTopologicalDeviation(factory.Get(), nullptr, straight.Get(), split.Get(), 0.01);
  EXPECT_EQ(same->Run(), 0);
  EXPECT_NEAR(same->GetDeviation(), 0, 1e-7) << "the same segment cut in two cells";
  // The bend at (5, 3, 0) lies 3 above the straight wire, and no other point of either wire is
  // farther off.
  auto apart = QORPGMCreateTopologicalDeviation(factory.Get(), nullptr, straight.Get(), bent.Get(), 0.01);
  apart->Run();
  EXPECT_NEAR(apart->GetDeviation(), 3, 1e-6);
}

TEST_F(KernelTest, AShellIsEstimatedAtTheFaceNearestItsMiddle) {
  QORBody_var box = Box(10, 20, 30);
  ASSERT_EQ(box->GetNbDomains(), 1);
  QORFace* face = nullptr;
  QORSurParam parameter;
  QORPGMKQTools::EstimateCenterParamOnShell(box->GetDomain(1), face, parameter);
  ASSERT_TRUE(face);
  // The two end faces across x lie 5 from the middle (15, 10 and 5 for the others): the first of them.
  const QORMathPoint point = face->GetSurface()->Eval(parameter.u, parameter.v);
  EXPECT_NEAR(point.GetY(), 10, 1e-9);
  EXPECT_NEAR(point.GetZ(), 15, 1e-9);
  EXPECT_TRUE(std::abs(point.GetX()) < 1e-9 || std::abs(point.GetX() - 10) < 1e-9) << point.GetX();
  EXPECT_TRUE(face->IsPointInside(point));

  // The variable still holds the face found above, so a null afterwards shows that the call clears
  // it.
  QORPGMKQTools::EstimateCenterParamOnShell(nullptr, face, parameter);
  EXPECT_EQ(face, nullptr);
}

TEST_F(KernelTest, AnEdgesExtremitiesAreItsVerticesInItsSense) {
  QORMathPoint start, end;
  // Both points are reset before each call, so values left from the last edge cannot pass for an
  // answer.
  const auto extremities = [&](const QOREdge* edge) {
    start = end = QORMathPoint(-1, -1, -1);
    return QORPGMTopTools::EvalExtremities(edge, start, end);
  };

  QORTopProfile segment;
  // Drawn from x = 10 down to 0, so that extremities sorted by coordinate instead of by sense
  // would fail.
  segment.AddLine({10, 0, 0}, {0, 0, 0});
  NewJournal();
  auto op = QORPGMCreateTopWire(factory.Get(), &topData, segment);
  op->Run();
  QORBody_var wire = op->GetResult();
  ASSERT_EQ(wire->GetAllCells(1).Size(), 1);
  ASSERT_EQ(extremities(static_cast<QOREdge*>(wire->GetAllCells(1)[1])), 1);
  EXPECT_NEAR(start.DistanceTo({10, 0, 0}), 0, 1e-9);
  EXPECT_NEAR(end.DistanceTo({0, 0, 0}), 0, 1e-9);

  QORBody_var box = Box(10, 20, 30);
  const QOREdge* side = EdgeThrough(box.Get(), {0, 10, 0});
  ASSERT_EQ(extremities(side), 1);
  EXPECT_NEAR(start.DistanceTo(side->GetStartVertex()->GetMathPoint()), 0, 1e-9);
  EXPECT_NEAR(end.DistanceTo(side->GetEndVertex()->GetMathPoint()), 0, 1e-9);
  EXPECT_NEAR(start.DistanceTo(end), 20, 1e-9);

  // A cylinder of radius 5 and height 10: its circles close on one vertex, its seam runs up its side.
  QORBody_var cylinder = Cylinder(0, 0, 5, 0, 10);
  int closed = 0, seams = 0;
  for (QORCell* cell : cylinder->GetAllCells(1)) {
    auto* edge = static_cast<QOREdge*>(cell);
    ASSERT_EQ(extremities(edge), 1);
    // The distance from the z axis is 5 for the circles' vertices and for both ends of the seam.
    EXPECT_NEAR(std::hypot(start.GetX(), start.GetY()), 5, 1e-9);
    EXPECT_NEAR(std::hypot(end.GetX(), end.GetY()), 5, 1e-9);
    if (edge->IsClosed()) {
      ++closed;
      EXPECT_NEAR(start.DistanceTo(end), 0, 1e-9);
    } else {
      ++seams;
      EXPECT_NEAR(start.DistanceTo(end), 10, 1e-9);
      // A height difference equal to the whole distance means that the seam is parallel to the
      // axis.
      EXPECT_NEAR(std::abs(start.GetZ() - end.GetZ()), 10, 1e-9);
    }
  }
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(seams, 1);

  EXPECT_EQ(extremities(nullptr), 0);
  EXPECT_EQ(start.DistanceTo({-1, -1, -1}), 0) << "the points are left alone";
}
