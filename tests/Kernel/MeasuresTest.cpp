// Distances, positions on faces, cells found from their geometry, and bodies compared cell by cell.

#include "Host/Kernel/QORBodiesMapping.h"
#include "Host/Kernel/QORBodyDatumiser.h"
#include "Host/Kernel/QORDistanceMinOperator.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPGMTopCellRetrieve.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORPositionPtFaceOperator.h"
#include "tests/Kernel/KernelFixture.h"

TEST_F(KernelTest, DistancesFromPointsToCurvesSurfacesAndCells) {
  QORPoint_var point = factory->CreatePoint({5, 3, 4});
  QORLine_var line = factory->CreateLine({0, 0, 0}, {10, 0, 0});
  auto toLine = QORRZLCreateDistanceMin(factory.Get(), configuration.Get(), point.Get(), line.Get());
  toLine->Run();
  EXPECT_NEAR(toLine->GetDistance(), 5, 1e-9);
  EXPECT_NEAR(toLine->GetParam(), 5, 1e-9);

  QORPlane_var plane = factory->CreatePlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  auto toPlane = QORRZLCreateDistanceMin(factory.Get(), configuration.Get(), point.Get(), plane.Get(), true);
  toPlane->Run();
  EXPECT_NEAR(toPlane->GetDistance(), 4, 1e-9);

  // From a corner of one box to the nearest face of another, 3 away along x.
  QORBody_var near = Box(1, 1, 1), far = Box(1, 1, 1, 4, 0, 0);
  QORVertex* corner = nullptr;
  for (QORCell* cell : near->GetAllCells(0))
    if (static_cast<QORVertex*>(cell)->GetMathPoint() == QORMathPoint(1, 1, 1)) corner = static_cast<QORVertex*>(cell);
  ASSERT_NE(corner, nullptr);
  auto between = QORPGMCreateDistanceMinTopo(factory.Get(), corner, far.Get());
  between->Run();
  EXPECT_NEAR(between->GetDistance(), 3, 1e-9);
  QORMathPoint a, b;
  between->GetPoints(a, b);
  EXPECT_NEAR(b.GetX(), 4, 1e-9);
}

TEST_F(KernelTest, PointsOfAFaceAreInsideOnOrOutsideIt) {
  QORBody_var face = Face(QORTopProfile::Rectangle(0, 0, 10, 10));
  auto* cell = static_cast<QORFace*>(face->GetAllCells(2)[1]);
  QORSurface_var surface = cell->GetSurface();
  struct Case {
    QORMathPoint point;
    int position;
  };
  for (const Case& test : {Case{{5, 5, 0}, 0}, Case{{15, 5, 0}, 1}, Case{{10, 5, 0}, 2}}) {
    double u = 0, v = 0;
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
  ASSERT_EQ(QORPGMTopCellRetrieve::GetCellFromGeometry(factory.Get(), surface.Get(), bodies, cells), 1);
  EXPECT_EQ(bodies[1], box.Get());
  EXPECT_EQ(cells[1], face);

  NewJournal();
  auto copy = QORPGMCreateBodyDatumiser(factory.Get(), box.Get(), &topData);
  copy->Run();
  auto same = CreateBodiesMapping(box.Get(), copy->GetResult().Get());
  EXPECT_EQ(same->GetStatus(), 1);
  EXPECT_NE(same->GetImage(face), nullptr);
  EXPECT_NE(same->GetImage(face), face);
  QORBody_var other = Box(10, 20, 31);
  EXPECT_EQ(CreateBodiesMapping(box.Get(), other.Get())->GetStatus(), 0);
}
