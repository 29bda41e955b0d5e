// A face is handed out only when it is sound, whether its construction shows it (a lone circle, a loop of
// lines and arcs that meets itself only where one joins the next) or the kernel's analysis finds it; a prism of such a
// face across its plane is sound too. What the construction cannot vouch for is still analysed and refused.

#include <cmath>
#include <functional>
#include <string>

#include "Host/Kernel/QORBodyChecker.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

/// A closed polygon through the points, in the plane z = 0.
QORTopProfile Polygon(std::initializer_list<QORMathPoint> corners) {
  QORTopProfile profile;
  const std::vector<QORMathPoint> points(corners);
  for (std::size_t index = 0; index < points.size(); ++index)
    profile.AddLine(points[index], points[(index + 1) % points.size()]);
  return profile;
}

/// A slot: two lines joined by half circles at their ends.
QORTopProfile Slot(double x, double y, double half, double radius) {
  QORTopProfile profile;
  profile.AddLine({x - half, y - radius, 0}, {x + half, y - radius, 0})
      .AddArc({x + half, y - radius, 0}, {x + half + radius, y, 0}, {x + half, y + radius, 0})
      .AddLine({x + half, y + radius, 0}, {x - half, y + radius, 0})
      .AddArc({x - half, y + radius, 0}, {x - half - radius, y, 0}, {x - half, y - radius, 0});
  return profile;
}

QORTopProfile Circle(double x, double y, double radius) {
  QORTopProfile profile;
  profile.AddCircle({x, y, 0}, {0, 0, 1}, radius);
  return profile;
}

}  // namespace

TEST_F(KernelTest, SoundFacesAndTheirPrismsPassTheKernelsCheckWithTheirArea) {
  QORTopProfile holed = QORTopProfile::Rectangle(0, 0, 20, 10);
  holed.AddCircle({10, 5, 0}, {0, 0, 1}, 2);
  QORTopProfile arched;
  arched.AddLine({0, 0, 0}, {10, 0, 0}).AddArc({10, 0, 0}, {5, 5, 0}, {0, 0, 0});
  // A plate whose right end is an arc of radius 75 about (300, 0): a half disc beyond x = 300.
  QORTopProfile rounded;
  rounded.AddLine({-40, -75, 0}, {300, -75, 0})
      .AddArc({300, -75, 0}, {375, 0, 0}, {300, 75, 0})
      .AddLine({300, 75, 0}, {-40, 75, 0})
      .AddLine({-40, 75, 0}, {-40, -75, 0});
  // A square whose top bulges out as an arc, drawn clockwise.
  QORTopProfile bulged;
  bulged.AddLine({0, 0, 0}, {0, 10, 0})
      .AddArc({0, 10, 0}, {5, 15, 0}, {10, 10, 0})
      .AddLine({10, 10, 0}, {10, 0, 0})
      .AddLine({10, 0, 0}, {0, 0, 0});
  struct Case {
    const char* what;
    QORTopProfile profile;
    double area;
  };
  const Case cases[] = {
      {"lone circle", Circle(3, 4, 2), kPi * 4},
      {"rectangle", QORTopProfile::Rectangle(0, 0, 20, 10), 200},
      {"triangle", Polygon({{0, 0, 0}, {8, 0, 0}, {0, 6, 0}}), 24},
      {"triangle drawn clockwise", Polygon({{0, 0, 0}, {0, 6, 0}, {8, 0, 0}}), 24},
      {"concave polygon", Polygon({{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {4, 4, 0}, {4, 10, 0}, {0, 10, 0}}), 64},
      {"rectangle with a hole", holed, 200 - kPi * 4},
      {"line and arc", arched, kPi * 25 / 2},
      {"slot", Slot(5, 2, 8, 4), 16 * 8 + kPi * 16},
      {"plate with a rounded end", rounded, 340 * 150 + kPi * 75 * 75 / 2},
      {"square with a bulging top drawn clockwise", bulged, 100 + kPi * 25 / 2},
  };
  for (const Case& test : cases) {
    QORBody_var face = Face(test.profile);
    ASSERT_TRUE(face) << test.what;
    EXPECT_EQ(QORBodyChecker::CountAnomalies(*face), 0) << test.what;
    EXPECT_NEAR(QORDynMassProperties3D(face.Get()).GetWetArea(), test.area, 1e-6) << test.what;
    for (const QORMathDirection& direction : {QORMathDirection(0, 0, 1), QORMathDirection(1, 1, -2)}) {
      QORBody_var prism = Prism(face.Get(), 5, direction);
      ASSERT_TRUE(prism) << test.what;
      EXPECT_EQ(QORBodyChecker::CountAnomalies(*prism), 0) << test.what;
      // The height of the prism across the plane is 5 along z and 5 * 2 / sqrt(6) along the slant.
      const double height = direction.GetZ() == 1 ? 5 : 10 / std::sqrt(6.0);
      EXPECT_NEAR(QORDynMassProperties3D(prism.Get()).GetVolume(), test.area * height, 1e-6) << test.what;
    }
  }
}

TEST_F(KernelTest, AProfileThatMeetsItselfIsStillRefused) {
  QORTopProfile crossed = QORTopProfile::Rectangle(0, 0, 20, 10);
  crossed.AddCircle({20, 5, 0}, {0, 0, 1}, 2);
  // A notch in the top of a rectangle as an arc that dips below its bottom.
  QORTopProfile dipped;
  dipped.AddLine({0, 0, 0}, {20, 0, 0})
      .AddLine({20, 0, 0}, {20, 10, 0})
      .AddLine({20, 10, 0}, {12, 10, 0})
      .AddArc({12, 10, 0}, {10, -3, 0}, {8, 10, 0})
      .AddLine({8, 10, 0}, {0, 10, 0})
      .AddLine({0, 10, 0}, {0, 0, 0});
  // An arc about (6, 1) that leaves the end of the line along y = 0 and crosses it again at (2, 0).
  const double below = 1 - std::sqrt(17.0);
  QORTopProfile recrossed;
  recrossed.AddLine({0, 0, 0}, {10, 0, 0})
      .AddArc({10, 0, 0}, {6, below, 0}, {2, 2, 0})
      .AddLine({2, 2, 0}, {0, 4, 0})
      .AddLine({0, 4, 0}, {0, 0, 0});
  // Two arcs of radius 5 about (0, 0) and (6, 0) that meet at (3, -4) and cross again at (3, 4).
  QORTopProfile arcsCrossed;
  arcsCrossed.AddArc({-5, 0, 0}, {0, 5, 0}, {3, -4, 0})
      .AddArc({3, -4, 0}, {1, 0, 0}, {6, 5, 0})
      .AddLine({6, 5, 0}, {6, 8, 0})
      .AddLine({6, 8, 0}, {-8, 8, 0})
      .AddLine({-8, 8, 0}, {-8, 0, 0})
      .AddLine({-8, 0, 0}, {-5, 0, 0});
  // Half of a circle of radius 5 and then back over a quarter of it.
  QORTopProfile turnedBack;
  turnedBack.AddArc({5, 0, 0}, {0, 5, 0}, {-5, 0, 0})
      .AddArc({-5, 0, 0}, {-5 * std::sqrt(0.5), 5 * std::sqrt(0.5), 0}, {0, 5, 0})
      .AddLine({0, 5, 0}, {0, -3, 0})
      .AddLine({0, -3, 0}, {5, 0, 0});
  // A slot whose left end turns on past the bottom line's start, about the same circle.
  QORTopProfile overlong;
  overlong.AddLine({-3, -4, 0}, {8, -4, 0})
      .AddArc({8, -4, 0}, {12, 0, 0}, {8, 4, 0})
      .AddLine({8, 4, 0}, {-3, 4, 0})
      .AddArc({-3, 4, 0}, {-7, 0, 0}, {-3 + 4 * std::sin(0.3), -4 * std::cos(0.3), 0})
      .AddLine({-3 + 4 * std::sin(0.3), -4 * std::cos(0.3), 0}, {-3, -4, 0});
  struct Case {
    const char* what;
    QORTopProfile profile;
  };
  const Case cases[] = {
      {"bow tie", Polygon({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}})},
      {"line folded back over the one before", Polygon({{0, 0, 0}, {10, 0, 0}, {4, 0, 0}, {4, 5, 0}})},
      {"corner on a line that does not end there",
       Polygon({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 0, 0}, {0, 10, 0}})},
      {"hole across the outer loop", crossed},
      {"arc across a line it does not follow", dipped},
      {"arc across the line it follows", recrossed},
      {"arc across the arc it follows", arcsCrossed},
      {"arc that turns back over the arc before it", turnedBack},
      {"slot whose end goes past its other end", overlong},
  };
  for (const Case& test : cases) {
    NewJournal();
    EXPECT_EQ(ErrorOf([&] { QORPGMCreateTopFace(factory.Get(), &topData, test.profile)->Run(); }),
              "The profile crosses itself.")
        << test.what;
  }
}

TEST_F(KernelTest, AFaceIsNotExtrudedAlongItsOwnPlane) {
  QORBody_var face = Face(QORTopProfile::Rectangle(0, 0, 20, 10));
  ASSERT_TRUE(face);
  for (const QORMathDirection& direction : {QORMathDirection(1, 0, 0), QORMathDirection(1, 1, 0)}) {
    NewJournal();
    EXPECT_EQ(ErrorOf([&] { QORPGMCreateTopPrism(factory.Get(), &topData, face.Get(), direction, 0, 5)->Run(); }),
              "The profile cannot be extruded in this direction.");
  }
  // Slanted across its plane, the same face makes a prism.
  EXPECT_TRUE(Prism(face.Get(), 5, QORMathDirection(1, 0, 1)));
}
