#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Host/Kernel/QORBodyChecker.h"
#include "Host/Kernel/QORTopFilletOperator.h"
#include "tests/Kernel/KernelFixture.h"

// A dressing refuses a result the kernel finds unsound, and what it hands out is sound as a whole: the
// walls of a strip cut nearly tangent to a cylinder's side meet it at edges so sharp that some sizes fit and
// some do not, and every size that fits gives a body without a fault.
TEST_F(KernelTest, ADressingHandsOutOnlyBodiesTheKernelFindsSoundAsAWhole) {
  constexpr double kRadius = 20;
  int handedOut = 0;
  for (const double wall : {5.0, 19.5, 19.7, 19.9}) {
    QORBody_var cylinder = Cylinder(0, 0, kRadius, 0, 30);
    QORBody_var strip = Box(wall + 5, 60, 10, -5, -30, 20);
    QORBody_var cut = Boolean(QORBooleanType::Difference, cylinder.Get(), strip.Get());
    for (const int side : {1, -1}) {
      const QORMathPoint middle{wall, side * std::sqrt(kRadius * kRadius - wall * wall), 25};
      QOREdge* edge = EdgeThrough(cut.Get(), middle);
      ASSERT_TRUE(edge) << "the wall at " << wall << " meets the side along a line";
      for (const bool chamfer : {false, true})
        for (const double size : {0.3, 1.0, 3.0}) {
          SCOPED_TRACE("wall " + std::to_string(wall) + ", side " + std::to_string(side) +
                       (chamfer ? ", chamfer " : ", fillet ") + std::to_string(size));
          NewJournal();
          QORListPtrQOREdge edges;
          edges.Append(edge);
          auto dressing = chamfer ? QORPGMCreateTopChamfer(factory.Get(), &topData, cut.Get(), edges, size)
                                  : QORPGMCreateTopFillet(factory.Get(), &topData, cut.Get(), edges, size);
          const std::string error = ErrorOf([&] { dressing->Run(); });
          if (!error.empty()) {
            EXPECT_FALSE(dressing->GetResult());
            continue;
          }
          ASSERT_TRUE(dressing->GetResult());
          EXPECT_EQ(QORBodyChecker::CountAnomalies(*dressing->GetResult()), 0);
          ++handedOut;
        }
    }
  }
  EXPECT_GT(handedOut, 0);
}
