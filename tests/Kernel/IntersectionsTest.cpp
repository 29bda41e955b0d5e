// Where shells and surfaces meet: the intersection of two shells into wires of new edges, the intersection of
// two surfaces over their limits, and the sameness of two surfaces.

#include <gtest/gtest.h>

#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORIPGMIntersectionSurSur.h"
#include "Host/Kernel/QORIPGMTopologicalOperator.h"
#include "Host/Kernel/QORSurface.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

class Intersections : public KernelTest {
 protected:
  /// A square face in the plane z = `z`, from (x0, y0) to (x1, y1).
  QORBody_var Flat(double x0, double y0, double x1, double y1, double z = 0) {
    return Face(QORTopProfile::Rectangle(x0, y0, x1, y1, z));
  }
  /// A face in the plane x = `x`, over y0..y1 and z0..z1.
  QORBody_var Wall(double x, double y0, double y1, double z0, double z1) {
    QORTopProfile profile;
    profile.AddLine({x, y0, z0}, {x, y1, z0})
        .AddLine({x, y1, z0}, {x, y1, z1})
        .AddLine({x, y1, z1}, {x, y0, z1})
        .AddLine({x, y0, z1}, {x, y0, z0});
    return Face(profile);
  }
  static QORSurface_var SurfaceOf(const QORBody_var& body) {
    return static_cast<QORFace*>(body->GetAllCells(2)[1])->GetSurface();
  }
  /// The wires where the shells of the two bodies meet, and their number.
  QORBody_var Meet(const QORBody_var& first, const QORBody_var& second, int& wires) {
    NewJournal();
    const QORBody_var target = factory->CreateBody();
    auto op = QORPGMCreateTopologicalOperator(factory.Get(), &topData, target.Get());
    return op->IntersectShells(first->GetDomain(1), second->GetDomain(1), first.Get(), second.Get(), wires, {}, {});
  }
};

TEST_F(Intersections, ShellsThatCrossMeetInNewEdgesJoinedIntoWires) {
  const QORBody_var flat = Flat(0, 0, 10, 10);
  const QORBody_var wall = Wall(5, -2, 12, -1, 1);
  int wires = -1;
  const QORBody_var met = Meet(flat, wall, wires);
  EXPECT_EQ(wires, 1);
  ASSERT_EQ(met->GetNbDomains(), 1);
  ASSERT_EQ(met->GetNbCells(1), 1);
  QORCell* edge = met->GetAllCells(1)[1];
  EXPECT_LT(edge->EstimateCenter().DistanceTo({5, 5, 0}), 1e-6);
  EXPECT_NEAR(static_cast<QOREdge*>(edge)->GetLength(), 10, 1e-6);
  EXPECT_FALSE(flat->ContainsCell(edge));
  EXPECT_EQ(flat->GetNbCells(1), 4);
  EXPECT_EQ(journal->GetItems().size(), 1u);

  // A box through the square meets it in one closed chain of four edges; one across it, in two chains; a wall
  // beside it, nowhere.
  const QORBody_var through = Box(4, 4, 2, 3, 3, -1);
  QORBody_var met2 = Meet(flat, through, wires);
  EXPECT_EQ(wires, 1);
  EXPECT_EQ(met2->GetNbCells(1), 4);
  const QORBody_var across = Box(4, 12, 2, 3, -1, -1);
  met2 = Meet(flat, across, wires);
  EXPECT_EQ(wires, 2);
  EXPECT_EQ(met2->GetNbDomains(), 2);
  const QORBody_var none = Meet(flat, Wall(20, -2, 12, -1, 1), wires);
  EXPECT_EQ(wires, 0);
  EXPECT_EQ(none->GetNbCells(1), 0);
}

TEST_F(Intersections, AShellOutsideItsBodyIsRefused) {
  const QORBody_var flat = Flat(0, 0, 10, 10);
  const QORBody_var wall = Wall(5, -2, 12, -1, 1);
  const QORBody_var target = factory->CreateBody();
  auto op = QORPGMCreateTopologicalOperator(factory.Get(), &topData, target.Get());
  int wires = 0;
  EXPECT_FALSE(ErrorOf([&] {
                 op->IntersectShells(wall->GetDomain(1), wall->GetDomain(1), flat.Get(), wall.Get(), wires, {}, {});
               }).empty());
}

TEST_F(Intersections, SurfacesMeetOverTheirWholeLimitsWhereTheirFacesDoNot) {
  // The square and the wall beside it do not meet; the planes under them do, along x = 20, z = 0.
  const QORSurface_var flat = SurfaceOf(Flat(0, 0, 10, 10))->GetUnderlyingSurface();
  const QORSurface_var wall = SurfaceOf(Wall(20, -2, 12, -1, 1))->GetUnderlyingSurface();
  auto meeting = QORPGMCreateIntersection(factory.Get(), configuration.Get(), flat.Get(), wall.Get(), 0);
  ASSERT_EQ(meeting->GetNumberOfCurves(), 1);
  ASSERT_EQ(meeting->BeginningCurve(), 1);
  const QORCurve_var line = meeting->GetCurve();
  double start = 0, end = 0;
  line->GetLimits(start, end);
  for (const double parameter : {start, end, (start + end) / 2}) {
    const QORMathPoint point = line->Eval(parameter);
    EXPECT_NEAR(point.GetX(), 20, 1e-6);
    EXPECT_NEAR(point.GetZ(), 0, 1e-6);
  }
  EXPECT_GT(line->GetLength(), 1000);
  EXPECT_EQ(meeting->NextCurve(), 0);
  EXPECT_FALSE(meeting->GetCurve());

  const QORSurface_var above = SurfaceOf(Flat(0, 0, 10, 10, 5))->GetUnderlyingSurface();
  EXPECT_EQ(
      QORPGMCreateIntersection(factory.Get(), configuration.Get(), flat.Get(), above.Get(), 0)->GetNumberOfCurves(), 0);
}

TEST_F(Intersections, TheUnderlyingSurfaceIsANewSurfaceOverTheWholeGeometry) {
  const QORBody_var square = Flat(0, 0, 10, 10);
  const QORSurface_var own = SurfaceOf(square);
  const QORSurLimits before = own->GetLimits();
  const QORSurface_var whole = own->GetUnderlyingSurface();
  EXPECT_NE(whole, own);
  const QORSurLimits limits = whole->GetLimits();
  EXPECT_LT(limits.uMin, -1000);
  EXPECT_GT(limits.uMax, 1000);
  whole->SetLimits({0, 1, 0, 1});
  EXPECT_EQ(own->GetLimits().uMax, before.uMax);
}

TEST_F(Intersections, SurfacesAreTheSameWhenEachLiesOnTheOther) {
  const QORSurface_var square = SurfaceOf(Flat(0, 0, 10, 10));
  EXPECT_EQ(square->IsSameSurface(*SurfaceOf(Flat(30, 30, 40, 40))), 1);
  EXPECT_EQ(square->IsSameSurface(*SurfaceOf(Flat(0, 0, 10, 10, 1))), 0);
  EXPECT_EQ(square->IsSameSurface(*SurfaceOf(Wall(5, 0, 10, 0, 10))), 0);
}

}  // namespace
