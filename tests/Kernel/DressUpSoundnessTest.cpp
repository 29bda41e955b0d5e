#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Host/Kernel/QORBodyChecker.h"
#include "Host/Kernel/QORTopFilletOperator.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

constexpr double kRadius = 20;
constexpr double kWalls[] = {5.0, 19.5, 19.7, 19.9};

/// The walls of a strip cut nearly tangent to a cylinder's side meet it at edges so sharp that some sizes of a
/// dressing fit and some do not.
class DressUpSoundness : public KernelTest {
 protected:
  /// Dresses each of the two edges where the wall meets the side, by each kind and size in turn: whether
  /// each was handed out, checking that what is handed out is sound as a whole.
  std::vector<bool> DressTheWallEdges(QORBody* body, double wall, double height) {
    std::vector<bool> handedOut;
    for (const int side : {1, -1}) {
      const QORMathPoint middle{wall, side * std::sqrt(kRadius * kRadius - wall * wall), height};
      QOREdge* edge = EdgeThrough(body, middle);
      EXPECT_TRUE(edge) << "the wall at " << wall << " meets the side along a line";
      if (!edge) continue;
      for (const bool chamfer : {false, true})
        for (const double size : {0.3, 1.0, 3.0}) {
          SCOPED_TRACE("wall " + std::to_string(wall) + ", side " + std::to_string(side) +
                       (chamfer ? ", chamfer " : ", fillet ") + std::to_string(size));
          NewJournal();
          QORListPtrQOREdge edges;
          edges.Append(edge);
          auto dressing = chamfer ? QORPGMCreateTopChamfer(factory.Get(), &topData, body, edges, size)
                                  : QORPGMCreateTopFillet(factory.Get(), &topData, body, edges, size);
          const std::string error = ErrorOf([&] { dressing->Run(); });
          handedOut.push_back(error.empty());
          if (!error.empty()) {
            EXPECT_FALSE(dressing->GetResult());
            continue;
          }
          EXPECT_TRUE(dressing->GetResult());
          if (dressing->GetResult()) {
            EXPECT_EQ(QORBodyChecker::CountAnomalies(*dressing->GetResult()), 0);
          }
        }
    }
    return handedOut;
  }

  /// A plate with the cylinder, cut down to the plate by the strip, standing on it, and `others` small bosses
  /// beside it, far from the wall.
  QORBody_var BossOnAPlate(double wall, int others) {
    QORBody_var cylinder = Cylinder(0, 0, kRadius, 0, 30);
    QORBody_var cut = Boolean(QORBooleanType::Difference, cylinder.Get(), Box(wall + 25, 60, 32, -25, -30, -1).Get());
    QORBody_var plate = Box(100, 100, 10, -50, -50, -10);
    for (int other = 0; other < others; ++other)
      plate = Boolean(QORBooleanType::Union, plate.Get(),
                      Box(6, 6, 5, -45 + 80 * (other % 2), 35 - 80 * (other / 2), -1).Get());
    return Boolean(QORBooleanType::Union, plate.Get(), cut.Get());
  }
};

}  // namespace

// A dressing refuses a result the kernel finds unsound, and what it hands out is sound as a whole.
TEST_F(DressUpSoundness, ADressingHandsOutOnlyBodiesTheKernelFindsSoundAsAWhole) {
  std::vector<bool> handedOut;
  for (const double wall : kWalls) {
    QORBody_var cylinder = Cylinder(0, 0, kRadius, 0, 30);
    QORBody_var cut = Boolean(QORBooleanType::Difference, cylinder.Get(), Box(wall + 5, 60, 10, -5, -30, 20).Get());
    const std::vector<bool> dressed = DressTheWallEdges(cut.Get(), wall, 25);
    handedOut.insert(handedOut.end(), dressed.begin(), dressed.end());
  }
  EXPECT_GT(std::count(handedOut.begin(), handedOut.end(), true), 0);
}

// The face a boss stands on, which a dressing of the boss changes, holds the footprints of other bosses far
// from the dressed edge: the dressing refuses what it refuses with the boss alone on the plate, and what it
// hands out is as sound.
TEST_F(DressUpSoundness, BossesFarFromTheDressedEdgeChangeNothingOfWhatADressingRefuses) {
  for (const double wall : kWalls) {
    QORBody_var alone = BossOnAPlate(wall, 0), among = BossOnAPlate(wall, 4);
    const std::vector<bool> handedOut = DressTheWallEdges(alone.Get(), wall, 15);
    EXPECT_EQ(DressTheWallEdges(among.Get(), wall, 15), handedOut) << "the wall at " << wall;
    if (wall > 19) {
      EXPECT_GT(std::count(handedOut.begin(), handedOut.end(), false), 0) << "the wall at " << wall;
    }
  }
}
