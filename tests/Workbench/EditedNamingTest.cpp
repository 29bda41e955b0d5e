// References through edits that once resolved wrongly: an edge next to a rounded or bevelled edge, a hole
// drilled into a face that a slot has split, the foot of a pad that now overhangs the pad below it, and the cap
// of a boss beside the exposed foot of a pad that overhangs it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;
using Workbench::Part;
using Workbench::Rectangle;

TEST(EditedNaming, AnEdgeThatADressingTrimsIsItselfAloneAndTheDressedEdgeIsGone) {
  for (const bool fillet : {true, false}) {
    Part part;
    auto pad = part.Pad(Rectangle(100, 50), 20);
    part.Update();
    // The back top edge ends at the back right corner, whose vertical edge is dressed.
    auto backTop = part.Reference(pad.EdgeAt({50, 50, 20}));
    auto rightTop = part.Reference(pad.EdgeAt({100, 25, 20}));
    auto corner = part.Reference(pad.EdgeAt({100, 50, 10}));
    const Workbench::Element edge = pad.EdgeAt({100, 50, 10});
    fillet ? part.Fillet({edge}, 4) : part.Chamfer({edge}, 4);
    part.Update();
    SCOPED_TRACE(fillet ? "fillet" : "chamfer");
    EXPECT_THAT(backTop, IsEdgeThrough({50, 50, 20})) << "not also the dressing's border on the top";
    EXPECT_THAT(rightTop, IsEdgeThrough({100, 25, 20}));
    EXPECT_THAT(corner, CarriesABRepUpdateError()) << "the dressing's two borders are not the dressed edge";
  }
}

TEST(EditedNaming, AHoleIsDrilledIntoAFaceThatASlotSplit) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  const Workbench::Element top = pad.FaceAt({10, 25, 20});
  part.Pocket(part.NewSketch(top, Rectangle(45, -10, 55, 60)), 5);
  auto hole = part.Hole(top, 20, 25, 10, 8);
  part.Update();
  EXPECT_FALSE(hole.Error());
  EXPECT_NEAR(part.Volume(), 100 * 50 * 20 - 10 * 50 * 5 - 3.14159265358979 * 25 * 8, 1e-6);
  EXPECT_TRUE(hole.FaceAt({15, 25, 16}));
}

TEST(EditedNaming, APocketsWallIsNamedByTheSketchLineItWasSweptFromThroughTheCut) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  auto sketch = part.NewSketch(pad.FaceAt({10, 25, 20}), Rectangle(40, 15, 60, 35));
  const std::string right = sketch.Names()[1];
  auto pocket = part.Pocket(sketch, 5);
  part.Update();
  auto wall = part.Reference(pocket.FaceAt({60, 25, 17}));
  // Swept into a prism, then cut out of the block: the wall is the prism's face trimmed, made from the line.
  EXPECT_NE(wall.Label().find(right), std::string::npos) << wall.Label();

  part.InsertAfter(pad);
  part.Pocket(part.NewSketch(pad.FaceAt({10, 25, 20}), Rectangle(70, 15, 90, 35)), 8);
  part.InsertAfter({});
  part.Update();
  EXPECT_THAT(wall, IsFaceThrough({60, 25, 17}));
}

TEST(EditedNaming, TheFootOfAStackedPadThatNowOverhangsGoesOnInAllItsPiecesWhereItLies) {
  // A block and a boss on its top; the boss's sketch moves 40 to the right, so that the boss overhangs the
  // block's right end: its front foot, a line, and the foot of a round boss, a circle, now border the
  // boss's exposed underside beyond x = 100 and the block's top before it; the square boss's right foot
  // borders the underside alone.
  for (const bool round : {false, true}) {
    SCOPED_TRACE(round ? "round boss" : "square boss");
    Part part;
    auto block = part.Pad(Rectangle(100, 50), 20);
    part.Update();
    auto sketch = part.NewSketch(block.FaceAt({5, 25, 20}),
                                 round ? Workbench::Profile(Workbench::Circle(50, 25, 15)) : Rectangle(20, 10, 70, 40));
    auto boss = part.Pad(sketch, 10);
    part.Update();
    auto foot = part.Reference(boss.EdgeAt({50, 10, 20}));
    // The square boss's right foot overhangs along all its length: it borders only the underside then.
    const Workbench::Reference rightFoot = round ? Workbench::Reference() : part.Reference(boss.EdgeAt({70, 25, 20}));
    // And so do its front right corner, and the one vertex of the round boss's foot, which the underside
    // takes instead of the block's top: the round one between the two points where the foot leaves the block.
    auto corner = part.Reference(boss.VertexAt(round ? QORMathPoint(65, 25, 20) : QORMathPoint(70, 10, 20)));
    auto blockFront = part.Reference(block.EdgeAt({50, 0, 20}));
    auto bossTop = part.Reference(boss.EdgeAt({50, 10, 30}));

    for (const std::string& name : sketch.Names()) sketch.Move(name, 40, 0);
    part.Update();
    ASSERT_FALSE(foot.Error());
    // Each cell lies on the foot's carrier, and together they cover it on both sides of the block's end.
    const auto cells = foot.Cells();
    const auto onCarrier = [&](const QORCell* cell) {
      for (const double fraction : {0.0, 0.5, 1.0}) {
        double start = 0, end = 0;
        const auto* curve = dynamic_cast<const QORCurve*>(cell->GetGeometry().Get());
        curve->GetLimits(start, end);
        const QORMathPoint point = curve->Eval(start + fraction * (end - start));
        const double off =
            round ? std::abs(std::hypot(point.GetX() - 90, point.GetY() - 25) - 15) : std::abs(point.GetY() - 10);
        if (off > 1e-6 || std::abs(point.GetZ() - 20) > 1e-6) return false;
      }
      return true;
    };
    int onBlock = 0, beyond = 0;
    for (const auto& item : cells) {
      const auto* cell = CellOf(item);
      ASSERT_TRUE(cell && cell->GetDimension() == 1 && onCarrier(cell)) << "a cell off the foot's carrier";
      (cell->EstimateCenter().GetX() < 100 ? onBlock : beyond) += 1;
    }
    EXPECT_GE(onBlock, 1) << "the piece on the block's top";
    EXPECT_GE(beyond, 1) << "the piece along the exposed underside";
    const QORMathPoint probes[] = {{80, 10, 20}, {103, 10, 20}};
    const double overhang = 20 * 3.14159265358979 / 180;
    const QORMathPoint roundProbes[] = {{90, 10, 20}, {90 + 15 * std::cos(overhang), 25 + 15 * std::sin(overhang), 20}};
    for (const QORMathPoint& probe : round ? roundProbes : probes) {
      int through = 0;
      for (const auto& item : cells) through += Workbench::WbFeatureServices::IsOn(CellOf(item), probe);
      EXPECT_EQ(through, 1) << "one cell through (" << probe.GetX() << ", " << probe.GetY() << ")";
    }
    EXPECT_THAT(blockFront, IsEdgeThrough({50, 0, 20})) << "an edge whose faces still meet along it stays alone";
    EXPECT_THAT(bossTop, IsEdgeThrough({90, 10, 30}));
    EXPECT_THAT(corner, IsVertexAt(round ? QORMathPoint(105, 25, 20) : QORMathPoint(110, 10, 20)));
    if (rightFoot) {
      EXPECT_THAT(rightFoot, IsEdgeThrough({110, 25, 20}));
    }

    for (const std::string& name : sketch.Names()) sketch.Move(name, -40, 0);
    part.Update();
    EXPECT_THAT(foot, IsEdgeThrough({50, 10, 20})) << "back on the block, the foot is one edge again";
    EXPECT_THAT(corner, IsVertexAt(round ? QORMathPoint(65, 25, 20) : QORMathPoint(70, 10, 20)));
    if (rightFoot) {
      EXPECT_THAT(rightFoot, IsEdgeThrough({70, 25, 20}));
    }
  }
}

namespace {

/// The area that a disc about (cx, cy) and the rectangle [x0, x1] x [y0, y1] share, summed over thin strips
/// across x: the chord of the disc clipped to the rectangle.
double SharedArea(double cx, double cy, double radius, double x0, double x1, double y0, double y1) {
  constexpr int kStrips = 200000;
  const double from = std::max(x0, cx - radius), to = std::min(x1, cx + radius);
  if (from >= to) return 0;
  const double width = (to - from) / kStrips;
  double area = 0;
  for (int strip = 0; strip < kStrips; ++strip) {
    const double x = from + (strip + 0.5) * width;
    const double half = std::sqrt(std::max(0.0, radius * radius - (x - cx) * (x - cx)));
    area += std::max(0.0, std::min(y1, cy + half) - std::max(y0, cy - half)) * width;
  }
  return area;
}

}  // namespace

TEST(EditedNaming, TheCapOfABossThatAStackedPadOverhangsStaysOneFaceApartFromThePadsExposedFoot) {
  // A boss of radius 3.8 about (21.8, -1.2) on a block 14.9 high, its cap at z = 23.3, and a square pad of half
  // side 1.3 stacked on the cap, first within the rim, then moved along y until it overhangs the rim at +y,
  // then at -y. The cap is the disc less the pad's foot, one face; the part of the foot beyond the rim is the
  // pad's underside, on the cap's plane too, and no piece of the cap. At -y the underside's middle lies a
  // thousandth beyond the rim.
  constexpr double kCx = 21.8, kCy = -1.2, kRadius = 3.8, kTop = 14.9 + 8.4, kHalf = 1.3, kDx = -0.2;
  constexpr double kPi = 3.14159265358979;
  Part part;
  auto block = part.Pad(Rectangle(0, -20, 140, 20), 14.9);
  part.Update();
  auto boss = part.Pad(part.NewSketch(block.FaceAt({8, 0, 14.9}), Workbench::Circle(kCx, kCy, kRadius)), 8.4);
  part.Update();
  double dy = -0.8;
  auto sketch = part.NewSketch(boss.FaceAt({kCx, kCy, kTop}),
                               Rectangle(kCx + kDx - kHalf, kCy + dy - kHalf, kCx + kDx + kHalf, kCy + dy + kHalf));
  part.Pad(sketch, 3.6);
  part.Update();
  auto cap = part.Reference(boss.FaceAt({kCx, kCy + 2.5, kTop}));

  for (const double to : {3.3, -2.8}) {
    SCOPED_TRACE("the pad at " + std::to_string(to) + " from the boss's axis along y");
    for (const std::string& name : sketch.Names()) sketch.Move(name, 0, to - dy);
    dy = to;
    part.Update();
    const double side = to > 0 ? 1 : -1;
    // Within the pad's foot and just beyond the rim, where the foot is exposed.
    const QORMathPoint underside(kCx + kDx, kCy + side * (kRadius + 0.1), kTop);
    ASSERT_TRUE(Workbench::WbFeatureServices::CellThrough(part.LastShape().Result(), 2, underside))
        << "the pad's foot is exposed beyond the rim";
    ASSERT_THAT(cap, IsFaceThrough({kCx, kCy - side * 2.5, kTop}));
    const auto* face = dynamic_cast<const QORFace*>(CellOf(cap.Cells()[1]));
    ASSERT_TRUE(face);
    EXPECT_FALSE(Workbench::WbFeatureServices::IsOn(face, underside));
    const double notch =
        SharedArea(kCx, kCy, kRadius, kCx + kDx - kHalf, kCx + kDx + kHalf, kCy + to - kHalf, kCy + to + kHalf);
    EXPECT_NEAR(face->GetArea(), kPi * kRadius * kRadius - notch, 1e-4) << "the disc less the pad's foot";
  }
}

TEST(EditedNaming, TheRimOfABossThatAStackedPadOverhangsIsTheRimAloneNotAlsoThePadsFoot) {
  // A boss of radius 5.1 about (240.7, 0.2) on a block 15.4 high, its cap at z = 19, and a round pad of radius
  // 1.8 stacked on the cap within the rim, then moved until it overhangs the rim at -y. The rim is then three
  // arcs of the boss's circle: two on either side of its seam between the cap and the side, and the one below
  // the pad's exposed foot. The arcs of the pad's own foot, within the cap and beyond the rim, are no part of it.
  constexpr double kCx = 240.7, kCy = 0.2, kRadius = 5.1, kTop = 15.4 + 3.6, kPadRadius = 1.8, kDx = 0.4;
  Part part;
  auto block = part.Pad(Rectangle(0, -20, 280, 20), 15.4);
  part.Update();
  auto boss = part.Pad(part.NewSketch(block.FaceAt({8, 0, 15.4}), Workbench::Circle(kCx, kCy, kRadius)), 3.6);
  part.Update();
  auto sketch = part.NewSketch(boss.FaceAt({kCx, kCy, kTop}), Workbench::Circle(kCx + kDx, kCy + 1.6, kPadRadius));
  part.Pad(sketch, 4.5);
  part.Update();
  auto rim = part.Reference(boss.EdgeAt({kCx, kCy + kRadius, kTop}));
  ASSERT_THAT(rim, IsEdgeThrough({kCx, kCy + kRadius, kTop}));

  for (const std::string& name : sketch.Names()) sketch.Move(name, 0, -4.6 - 1.6);
  part.Update();
  const auto onRim = [&](double angle) {
    return QORMathPoint(kCx + kRadius * std::cos(angle), kCy + kRadius * std::sin(angle), kTop);
  };
  const double below = std::atan2(-4.6, kDx);
  EXPECT_TRUE(GivesThrough(rim, {onRim(std::atan2(1.0, 0.0)), onRim(-0.5), onRim(below)}))
      << "resolves to " << rim.Cells().Size() << " cells";
}
