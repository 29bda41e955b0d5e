// The edges where two sets of faces of a body meet: their order by version, seams, and refused sets.

#include <gtest/gtest.h>

#include "Host/Kernel/QORPGMTopGNCommonEdges.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

// Finds the edges common to two sets of faces and checks their order, their number and the codes
// for refused input. The fixture's helpers turn a point into a face and reduce the long call to
// its edges and, on request, its return value. Faces are looked up in the body under test, except
// where a foreign one is wanted to provoke a refusal.
class CommonEdgesTest : public KernelTest {
 protected:
  // Matches the centre of a face, not just any point on it, and returns null when no centre is
  // within 1e-6.
  static QORCell* FaceThrough(const QORBody* body, const QORMathPoint& point) {
    for (QORCell* cell : body->GetAllCells(2))
      if (cell->EstimateCenter().DistanceTo(point) < 1e-6) return cell;
    return nullptr;
  }
  // The senses and domains are dropped; count receives the return value, which is negative when
  // the sets are refused.
  static QORListPtrQORCell Common(const QORBody* body, const QORListPtrQORCell& first, const QORListPtrQORCell& second,
                                  QORRZLVersionCommonEdges version, int seams, int* count = nullptr) {
    QORListPtrQORCell edges;
    QORRawCollQORLONG32 senses, secondSenses;
    QORListPtrQORDomain domains;
    const int found =
        QORPGMTopGN_CommonEdges(body, first, second, edges, senses, domains, secondSenses, version, seams);
    if (count) *count = found;
    return edges;
  }
};

}  // namespace

TEST_F(CommonEdgesTest, ListsEdgesAsTheFirstSetReachesThemOrInTheBodysOrder) {
  const QORBody_var box = Box(10, 10, 10);
  QORCell* front = FaceThrough(box.Get(), {5, 0, 5});
  QORCell* right = FaceThrough(box.Get(), {10, 5, 5});
  QORCell* top = FaceThrough(box.Get(), {5, 5, 10});
  const QORListPtrQORCell frontFirst{front, right}, rightFirst{right, front};
  // Front and right each share one edge with the top. Version 1 follows the first set, so swapping
  // its faces swaps the two edges: the first becomes the second.
  const auto v1 = Common(box.Get(), frontFirst, {top}, QORRZLVersionCommonEdges1, 1);
  const auto v1Reversed = Common(box.Get(), rightFirst, {top}, QORRZLVersionCommonEdges1, 1);
  ASSERT_EQ(v1.Size(), 2);
  EXPECT_EQ(v1[1], v1Reversed[2]);
  // Version 2 gives one list for both orders of the first set.
  EXPECT_EQ(Common(box.Get(), frontFirst, {top}, QORRZLVersionCommonEdges2, 1),
            Common(box.Get(), rightFirst, {top}, QORRZLVersionCommonEdges2, 1));
}

TEST_F(CommonEdgesTest, ASeamCountsOnlyWhenAskedAndItsFaceIsInBothSets) {
  const QORBody_var cylinder = Cylinder(0, 0, 5, 0, 10);
  QORCell* side = nullptr;
  // The side's centre is at half height, z = 5, while the two ends lie at 0 and 10.
  for (QORCell* face : cylinder->GetAllCells(2))
    if (std::abs(face->EstimateCenter().GetZ() - 5) < 1e-6) side = face;
  QORCell* top = FaceThrough(cylinder.Get(), {0, 0, 10});
  ASSERT_TRUE(side && top);
  // The side meets the top in one circle, and its seam is the second edge. The seam drops out when
  // the last argument is 0, or when the side is missing from the second set.
  EXPECT_EQ(Common(cylinder.Get(), {side}, {side, top}, QORRZLVersionCommonEdges2, 1).Size(), 2);
  EXPECT_EQ(Common(cylinder.Get(), {side}, {side, top}, QORRZLVersionCommonEdges2, 0).Size(), 1);
  EXPECT_EQ(Common(cylinder.Get(), {side}, {top}, QORRZLVersionCommonEdges2, 1).Size(), 1);
}

TEST_F(CommonEdgesTest, RefusesNoBodyAndCellsThatAreNotFacesOfIt) {
  const QORBody_var box = Box(10, 10, 10);
  const QORBody_var other = Box(1, 1, 1, 50);
  int count = 0;
  Common(nullptr, {}, {}, QORRZLVersionCommonEdges2, 1, &count);
  EXPECT_EQ(count, -1);
  Common(box.Get(), {FaceThrough(box.Get(), {5, 5, 10})}, {FaceThrough(other.Get(), {50.5, 0.5, 1})},
         QORRZLVersionCommonEdges2, 1, &count);
  EXPECT_EQ(count, -2);
  // An edge belongs to the box but is no face, so it gets the same code as a face of another body.
  Common(box.Get(), {EdgeThrough(box.Get(), {5, 0, 0})}, {}, QORRZLVersionCommonEdges2, 1, &count);
  EXPECT_EQ(count, -2);
}
