// Distances, positions on faces, cells found from their geometry, and bodies compared cell by cell.

#include <set>

#include "Host/Kernel/QORBodiesMapping.h"
#include "Host/Kernel/QORBodyDatumiser.h"
#include "Host/Kernel/QORCircle.h"
#include "Host/Kernel/QORCurveAffineSupportOperator.h"
#include "Host/Kernel/QORCurveToCanonicOperator.h"
#include "Host/Kernel/QORDistanceMinOperator.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPGMTopCellRetrieve.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORPositionPtFaceOperator.h"
#include "Host/Kernel/QORProjectionOperator.h"
#include "Host/Kernel/QORRZLTransaction.h"
#include "Host/Kernel/QORSphere.h"
#include "Host/Kernel/QORTopRevolOperator.h"
#include "Host/Kernel/QORTransfoManager.h"
#include "tests/Kernel/KernelFixture.h"

// The point (5, 3, 4) stands off the x axis by the root of 3² + 4², which is 5, and its foot is at
// x = 5. Distance and curve parameter are therefore both expected to be 5, although they measure
// different things.
TEST_F(KernelTest, DistancesFromPointsToCurvesSurfacesAndCells) {
  QORPoint_var point = factory->CreatePoint({5, 3, 4});
  QORLine_var line = factory->CreateLine({0, 0, 0}, {10, 0, 0});
  auto toLine = QORRZLCreateDistanceMin(factory.Get(), configuration.Get(), point.Get(), line.Get());
  toLine->Run();
  EXPECT_NEAR(toLine->GetDistance(), 5, 1e-9);
  EXPECT_NEAR(toLine->GetParam(), 5, 1e-9);

  // This plane is z = 0, so the expected distance is the point's own z, 4.
  QORPlane_var plane = factory->CreatePlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  auto toPlane = QORRZLCreateDistanceMin(factory.Get(), configuration.Get(), point.Get(), plane.Get(), true);
  toPlane->Run();
  EXPECT_NEAR(toPlane->GetDistance(), 4, 1e-9);

  // From a corner of one box to the nearest face of another, 3 away along x.
  QORBody_var near = Box(1, 1, 1), far = Box(1, 1, 1, 4, 0, 0);
  // The corner is picked by its exact coordinates, and the assertion after the loop ends the test
  // before a null vertex could reach the operator.
  QORVertex* corner = nullptr;
  for (QORCell* cell : near->GetAllCells(0))
    if (static_cast<QORVertex*>(cell)->GetMathPoint() == QORMathPoint(1, 1, 1)) corner = static_cast<QORVertex*>(cell);
  ASSERT_NE(corner, nullptr);
  auto between = QORPGMCreateDistanceMinTopo(factory.Get(), corner, far.Get());
  between->Run();
  EXPECT_NEAR(between->GetDistance(), 3, 1e-9);
  QORMathPoint a, b;
  between->GetPoints(a, b);
  // The second point belongs to the second argument, the far box, whose nearest face lies at x =
  // 4; from the corner at x = 1 that leaves the gap of 3.
  EXPECT_NEAR(b.GetX(), 4, 1e-9);
}

// The operator answers with a code: 0 inside the face, 1 outside it, 2 on its boundary. On the
// square from 0 to 10, x = 5 is inside, x = 15 is beyond the edge and x = 10 is exactly on it.
TEST_F(KernelTest, PointsOfAFaceAreInsideOnOrOutsideIt) {
  QORBody_var face = Face(QORTopProfile::Rectangle(0, 0, 10, 10));
  // Cell lists are indexed from 1, so this is the first face.
  auto* cell = static_cast<QORFace*>(face->GetAllCells(2)[1]);
  QORSurface_var surface = cell->GetSurface();
  struct Case {
    QORMathPoint point;
    int position;
  };
  for (const Case& test : {Case{{5, 5, 0}, 0}, Case{{15, 5, 0}, 1}, Case{{10, 5, 0}, 2}}) {
    double u = 0, v = 0;
    // The operator takes surface parameters, not a point in space, so each point is first
    // converted on the surface that carries the face. This includes (15, 5, 0), which is on that
    // surface but past the face's edge.
    surface->GetParam(test.point, u, v);
    auto position = QORRZLCreatePositionPtFaceOperator(factory.Get(), u, v, cell);
    position->Run();
    EXPECT_EQ(position->GetPosition(), test.position);
  }
}

TEST_F(KernelTest, CellsAreFoundFromTheirGeometryAndBodiesComparedCellByCell) {
  QORBody_var box = Box(10, 20, 30);
  auto* face = static_cast<QORFace*>(box->GetAllCells(2)[1]);
  QORSurface_var surface = face->GetSurface();
  QORListPtrQORBody bodies;
  QORListPtrQORCell cells;
  // The two lists are filled in parallel: entry i of one is the body that owns entry i of the
  // other. Asserting the count first keeps the reads at index 1 valid.
  ASSERT_EQ(QORPGMTopCellRetrieve::GetCellFromGeometry(factory.Get(), surface.Get(), bodies, cells), 1);
  EXPECT_EQ(bodies[1], box.Get());
  EXPECT_EQ(cells[1], face);

  // The copy is an operation of its own, so it gets a fresh journal; this call also resets the
  // topData passed below.
  NewJournal();
  auto copy = QORPGMCreateBodyDatumiser(factory.Get(), box.Get(), &topData);
  copy->Run();
  auto same = CreateBodiesMapping(box.Get(), copy->GetResult().Get());
  EXPECT_EQ(same->GetStatus(), 1);
  // The image must exist and differ from the original face, which shows that the copy has cells of
  // its own rather than sharing the box's.
  EXPECT_NE(same->GetImage(face), nullptr);
  EXPECT_NE(same->GetImage(face), face);
  // One unit more in height is enough for the mapping to fail, giving status 0 where the true copy
  // gave 1.
  QORBody_var other = Box(10, 20, 31);
  EXPECT_EQ(CreateBodiesMapping(box.Get(), other.Get())->GetStatus(), 0);
}

// From (0, 0, 8) the line through the centre meets the sphere at (0, 0, 5), 3 away, and at (0, 0,
// -5), 13 away. Solution 1 must be the nearer one. The normal there has z = 1, so it points out of
// the sphere.
TEST_F(KernelTest, AProjectionGivesEveryFootTheNearestFirst) {
  QORSphere_var sphere = factory->CreateSphere({0, 0, 0}, 5);
  QORPoint_var point = factory->CreatePoint({0, 0, 8});
  auto projection = QORPGMCreateProjection(factory.Get(), configuration.Get(), point.Get(), sphere.Get());
  projection->Run();
  ASSERT_GE(projection->GetNbSolutions(), 1);
  double u = 0, v = 0;
  QORMathPoint foot;
  projection->GetSolution(1, u, v, foot);
  EXPECT_NEAR(foot.DistanceTo({0, 0, 5}), 0, 1e-6);
  EXPECT_NEAR(sphere->EvalNormal(u, v).GetZ(), 1, 1e-6);
}

TEST_F(KernelTest, RevolutionsMakeTheirCanonicalSurfacesOrSurfacesOfRevolution) {
  const QORMathLine axis({0, 0, 0}, {0, 0, 1});
  // Returns the kinds of surface found on the turned body. Being a set, it merges faces of the
  // same kind, so it tells which kinds occur but not how many faces have them.
  auto turnOf = [&](const QORTopProfile& profile) {
    QORBody_var face = Face(profile);
    NewJournal();
    auto turn = QORPGMCreateTopRevol(factory.Get(), &topData, face.Get(), axis, 0, 2 * kPi);
    turn->Run();
    std::set<QORGeometryType> kinds;
    for (QORCell* cell : turn->GetResult()->GetAllCells(2))
      kinds.insert(static_cast<QORFace*>(cell)->GetSurface()->GetGeometryType());
    return kinds;
  };
  // A disc away from the axis: its circle sweeps a surface of revolution, a kind of surface.
  QORTopProfile disc;
  // The circle spans x from 8 to 12 in the plane y = 0, so it never touches the axis.
  disc.AddCircle({10, 0, 0}, {0, 1, 0}, 2);
  EXPECT_EQ(turnOf(disc), std::set<QORGeometryType>({QORGeometryType::RevolutionSurface}));
  // A rectangle away from the axis: a ring of two cylinders and two planes.
  QORTopProfile ring;
  // The sides at x = 8 and x = 5 run parallel to the axis and sweep the cylinders; those at z = 0
  // and z = 4 are perpendicular to it and sweep the planes. Four faces thus give two kinds.
  ring.AddLine({5, 0, 0}, {8, 0, 0})
      .AddLine({8, 0, 0}, {8, 0, 4})
      .AddLine({8, 0, 4}, {5, 0, 4})
      .AddLine({5, 0, 4}, {5, 0, 0});
  EXPECT_EQ(turnOf(ring), std::set<QORGeometryType>({QORGeometryType::Cylinder, QORGeometryType::Plane}));
}

// Both lines lie on the x axis, giving dimension 1. A line with the arc in z = 0 gives 2, and the
// arc with a line along z gives 3.
TEST_F(KernelTest, TheAffineSupportOfCurvesIsALineAPlaneOrSpace) {
  QORLine_var a = factory->CreateLine({0, 0, 0}, {1, 0, 0}), b = factory->CreateLine({2, 0, 0}, {5, 0, 0});
  QORCircle_var flat = factory->CreateCircle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2, 0, kPi);
  QORLine_var up = factory->CreateLine({0, 0, 0}, {0, 0, 3});
  struct Case {
    // These pointers don't own the curves; the handles declared above keep them alive through the
    // loop.
    std::vector<QORCurve*> curves;
    int dimension;
  };
  for (const Case& test :
       {Case{{a.Get(), b.Get()}, 1}, Case{{a.Get(), flat.Get()}, 2}, Case{{flat.Get(), up.Get()}, 3}}) {
    auto support = QORPGMCreateCurveAffineSupport(factory.Get(), configuration.Get(), test.curves.data(),
                                                  static_cast<int>(test.curves.size()));
    support->Run();
    EXPECT_EQ(support->GetDimension(), test.dimension);
  }
  QORCurve* inPlane[] = {a.Get(), flat.Get()};
  auto support = QORPGMCreateCurveAffineSupport(factory.Get(), configuration.Get(), inPlane, 2);
  support->Run();
  EXPECT_TRUE(support->GetPlane().GetNormal().IsParallel({0, 0, 1}, 1e-6));
}

TEST_F(KernelTest, CurvesAreRecognisedAsLinesAndCirclesWhenTheyAreOnes) {
  QORLine_var line = factory->CreateLine({0, 0, 0}, {4, 4, 0});
  QORCircle_var circle = factory->CreateCircle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2, 0, kPi / 2);
  // A shear bends nothing straight, but turns the line into a spline; a squeeze makes the arc an ellipse.
  const QORMathTransformation shear(QORMath3x3Matrix({1, 0, 0}, {0.5, 1, 0}, {0, 0, 1}), {});
  // Halving y takes the quarter arc of radius 2 to one from (2, 0, 0) to (0, 1, 0), with half axes
  // 2 and 1, so no circle can fit it.
  const QORMathTransformation squeeze(QORMath3x3Matrix({1, 0, 0}, {0, 0.5, 0}, {0, 0, 1}), {});
  QORTransfoManager shearing(shear, factory.Get()), squeezing(squeeze, factory.Get());
  // A curve must be added before Run for its image to be readable afterwards.
  shearing.Add(line.Get());
  shearing.Run();
  squeezing.Add(circle.Get());
  squeezing.Run();
  auto* splineLine = dynamic_cast<QORCurve*>(shearing.ReadImage(line.Get()).Get());
  auto* ellipse = dynamic_cast<QORCurve*>(squeezing.ReadImage(circle.Get()).Get());
  ASSERT_NE(splineLine, nullptr);
  ASSERT_NE(ellipse, nullptr);
  EXPECT_EQ(splineLine->GetGeometryType(), QORGeometryType::Spline);

  struct Case {
    QORCurve* curve;
    QORGeometryType kind;
  };
  for (const Case& test : {Case{splineLine, QORGeometryType::Line}, Case{circle.Get(), QORGeometryType::Circle},
                           Case{ellipse, QORGeometryType::Geometry}}) {
    auto canonic = QORPGMCreateCurveToCanonic(factory.Get(), test.curve, nullptr);
    canonic->Run();
    QORCurve_var result = canonic->GetCanonicCurve();
    // The kind Geometry marks the case in which no canonical curve is expected; the result is then
    // null, so there are no ends to compare.
    if (test.kind == QORGeometryType::Geometry) {
      EXPECT_FALSE(result);
      continue;
    }
    ASSERT_TRUE(result);
    EXPECT_EQ(result->GetGeometryType(), test.kind);
    // The canonical curve may be parametrised differently, so each curve is evaluated at its own
    // limits. Matching start with start and end with end also checks that the direction is kept.
    double start = 0, end = 0;
    test.curve->GetLimits(start, end);
    double from = 0, to = 0;
    result->GetLimits(from, to);
    EXPECT_NEAR(result->Eval(from).DistanceTo(test.curve->Eval(start)), 0, 1e-6);
    EXPECT_NEAR(result->Eval(to).DistanceTo(test.curve->Eval(end)), 0, 1e-6);
  }
}

// Kinds combine as bits: 0x100 and 1 open together read as 0x101. Ending the inner transaction
// removes its kind while the outer stays in use, until leaving the block destroys the outer one.
// The state is reached through static calls, so the first check needs that no transaction was left
// open earlier in the process.
TEST(KernelTransaction, TransactionsNestAndAreFoundByKind) {
  EXPECT_FALSE(QORRZLTransaction::IsInUse());
  {
    auto outer = QORRZLTransaction::Create(0x100, 0);
    auto inner = QORRZLTransaction::Create(1, 0);
    EXPECT_EQ(QORRZLTransaction::GetKindsInUse(), 0x101);
    EXPECT_EQ(QORRZLTransaction::Find(0x100), outer.get());
    inner->End();
    EXPECT_EQ(QORRZLTransaction::Find(1), nullptr);
    EXPECT_TRUE(QORRZLTransaction::IsInUse());
  }
  EXPECT_FALSE(QORRZLTransaction::IsInUse());
}
