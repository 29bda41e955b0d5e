// Rebuilding a part replaces each feature's result and lets go of the one it replaced, with the cells only that
// one held: what the part's references resolve to stays whole through it, and through reopening the part. Each
// hole of a plate finds the plate's top in the result of the hole before, down the line of cuts that carried the
// top on: through every edit that changes that line, each hole is drilled where it was put.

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

/// A plate drilled by a row of holes into its top, one after the other, with a reference on each hole's rim.
struct DrilledPlate {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 20), 10);
  std::vector<double> x;
  std::vector<Workbench::Feature> holes;
  std::vector<Workbench::Reference> rims;

  DrilledPlate() {
    part.Update();
    const Workbench::Element top = pad.FaceAt({1, 1, 10});
    for (int hole = 0; hole < kHoles; ++hole) {
      x.push_back(10 + 12 * hole);
      holes.push_back(part.Hole(top, x.back(), 10, kDiameter, 20));
    }
    part.Update();
    for (int hole = 0; hole < kHoles; ++hole) rims.push_back(part.Reference(holes[hole].EdgeAt(OnRim(x[hole], 10))));
    part.Update();
  }
};

}  // namespace

TEST(ReplacedResults, LeaveEveryRimWholeThroughRebuildsAndReopening) {
  DrilledPlate plate;
  Workbench::Part& part = plate.part;
  Workbench::Feature& pad = plate.pad;
  std::vector<double>& x = plate.x;
  std::vector<Workbench::Feature>& holes = plate.holes;
  const std::vector<Workbench::Reference>& rims = plate.rims;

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

TEST(ReplacedResults, HolesStayWhereTheyWerePutThroughEachEditOfTheLineOfCuts) {
  DrilledPlate plate;
  Workbench::Part& part = plate.part;
  std::vector<Workbench::Feature>& holes = plate.holes;
  double thickness = 10;
  std::vector<bool> drilled(kHoles, true);
  const auto expectInPlace = [&](const char* when) {
    SCOPED_TRACE(when);
    int count = 0;
    for (int hole = 0; hole < kHoles; ++hole) {
      if (!drilled[hole]) continue;
      ++count;
      EXPECT_THAT(plate.rims[hole], IsEdgeThrough(OnRim(plate.x[hole], thickness))) << "hole " << hole;
    }
    EXPECT_NEAR(part.Volume(), (100 * 20 - count * std::numbers::pi * 9) * thickness, 1e-3);
  };
  const auto thicken = [&](double to, const char* when) {
    thickness = to;
    plate.pad.SetLength(to);
    part.Update();
    expectInPlace(when);
  };
  thicken(11, "thickened");

  holes[2].Deactivate();
  drilled[2] = false;
  part.Update();
  expectInPlace("a hole deactivated");
  thicken(10, "thinned with a hole deactivated");
  holes[2].Activate();
  drilled[2] = true;
  part.Update();
  expectInPlace("the hole active again");

  part.Remove(holes[3]);
  drilled[3] = false;
  part.Update();
  expectInPlace("a hole removed");
  thicken(12, "thickened with a hole removed");

  part.Reorder(holes[kHoles - 1], holes[0]);
  part.Update();
  expectInPlace("the last hole moved after the first");
  plate.x[1] += 2;
  holes[1].MoveTo(plate.x[1], 10);
  part.Update();
  expectInPlace("a hole after the moved one moved in its turn");
  thicken(10, "thinned after the move");

  part.Reopen((QORTestSupport::TempDir("ReplacedResultsEdited") / "plate.part").string());
  expectInPlace("reopened");
  thicken(11, "thickened after reopening");
}
