// Rebuilding a part replaces each feature's result and lets go of the one it replaced, with the cells only that
// one held: what the part's references resolve to stays whole through it, and through reopening the part.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;

namespace {

constexpr double kDiameter = 6;
constexpr int kHoles = 8;

QORMathPoint OnRim(double x, double z) {
  const double r = kDiameter / 2, angle = std::numbers::pi / 4;
  return {x + r * std::cos(angle), 10 + r * std::sin(angle), z};
}

}  // namespace

TEST(ReplacedResults, LeaveEveryRimWholeThroughRebuildsAndReopening) {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 20), 10);
  part.Update();
  const Workbench::Element top = pad.FaceAt({1, 1, 10});
  std::vector<double> x;
  std::vector<Workbench::Feature> holes;
  for (int hole = 0; hole < kHoles; ++hole) {
    x.push_back(10 + 12 * hole);
    holes.push_back(part.Hole(top, x.back(), 10, kDiameter, 20));
  }
  part.Update();
  std::vector<Workbench::Reference> rims;
  for (int hole = 0; hole < kHoles; ++hole) rims.push_back(part.Reference(holes[hole].EdgeAt(OnRim(x[hole], 10))));
  part.Update();

  const auto expectWhole = [&](double thickness, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_NEAR(part.Volume(), (100 * 20 - kHoles * std::numbers::pi * 9) * thickness, 1e-3);
    for (int hole = 0; hole < kHoles; ++hole) EXPECT_THAT(rims[hole], IsEdgeThrough(OnRim(x[hole], thickness)));
  };
  // Each thickening builds every hole again, and each build lets go of the hole's result before it.
  for (int rebuild = 0; rebuild < 3; ++rebuild) {
    pad.SetLength(11);
    part.Update();
    expectWhole(11, "thickened");
    pad.SetLength(10);
    part.Update();
    expectWhole(10, "thinned again");
  }
  // Moving the middle hole builds it and those after it again, on the results of those before it.
  x[kHoles / 2] += 1;
  holes[kHoles / 2].MoveTo(x[kHoles / 2], 10);
  part.Update();
  expectWhole(10, "the middle hole built again");

  part.Reopen((QORTestSupport::TempDir("ReplacedResults") / "plate.part").string());
  expectWhole(10, "reopened");
  pad.SetLength(11);
  part.Update();
  expectWhole(11, "thickened after reopening");
}
