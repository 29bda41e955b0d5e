// A face is handed out only when it is sound, whether its construction shows it (a lone circle, a polygon
// of lines that meets itself only at its corners) or the kernel's analysis finds it; a prism of such a face
// across its plane is sound too. What the construction cannot vouch for is still analysed and refused.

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
