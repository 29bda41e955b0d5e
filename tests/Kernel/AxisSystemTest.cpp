// Axis-system bodies and their attribute, and the datumiser's answer on whether it takes a body.

#include <gtest/gtest.h>

#include "Host/Kernel/QORBodyDatumiser.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORRZLCoordSystemBodyAttr.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

class AxisSystemTest : public KernelTest {
 protected:
  // Matches on a cell's estimated centre, not on any point lying in it, so callers must pass the
  // midpoint of an edge or the position of a vertex. Gives null when no cell's centre is within
  // 1e-6.
  static QORCell* CellThrough(const QORBody* body, short dimension, const QORMathPoint& point) {
    for (QORCell* cell : body->GetAllCells(dimension))
      if (cell->EstimateCenter().DistanceTo(point) < 1e-6) return cell;
    return nullptr;
  }
};

TEST_F(AxisSystemTest, ThreePlanesMeetAlongTheAxesAtTheOrigin) {
  const QORMathAxis axis({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  const QORBody_var body = QORPGMCreateAxisSystemBody(factory.Get(), axis, 10);
  ASSERT_TRUE(body);
  EXPECT_EQ(body->GetNbCells(2), 3);
  QORRZLCoordSystemBodyAttr* attribute = body->GetCoordSystemAttribute();
  ASSERT_NE(attribute, nullptr);

  // The first plane spans the first two directions: its normal is the third.
  for (int position = 1; position <= 3; ++position) ASSERT_NE(attribute->GetPlane(position), nullptr);
  // Positions count from 1 to 3; one past the end answers null instead of throwing.
  EXPECT_EQ(attribute->GetPlane(4), nullptr);
  const auto normalOf = [&](int position) {
    return QORPlane_var(dynamic_cast<QORPlane*>(attribute->GetPlane(position)->GetGeometry().Get()))->GetNormal();
  };
  EXPECT_TRUE(normalOf(1).IsParallel(QORMathDirection(0, 0, 1)));
  // The second plane spans the second and third directions, so its normal is the first; the third
  // spans the third and first, which leaves the second.
  EXPECT_TRUE(normalOf(2).IsParallel(QORMathDirection(1, 0, 0)));
  EXPECT_TRUE(normalOf(3).IsParallel(QORMathDirection(0, 1, 0)));

  using Code = QORAxisSystemElement;
  EXPECT_EQ(attribute->GetElementCode(attribute->GetPlane(2)), Code::SecondPlane);
  // Each axis edge runs 10 from the origin (1, 2, 3), so its centre lies 5 along it: 1 + 5 = 6 in
  // x here, then 2 + 5 = 7 in y and 3 + 5 = 8 in z.
  EXPECT_EQ(attribute->GetElementCode(CellThrough(body.Get(), 1, {6, 2, 3})), Code::FirstAxis);
  EXPECT_EQ(attribute->GetElementCode(CellThrough(body.Get(), 1, {1, 7, 3})), Code::SecondAxis);
  EXPECT_EQ(attribute->GetElementCode(CellThrough(body.Get(), 1, {1, 2, 8})), Code::ThirdAxis);
  EXPECT_EQ(attribute->GetElementCode(CellThrough(body.Get(), 0, {1, 2, 3})), Code::Origin);
  EXPECT_EQ(attribute->GetElementCode(CellThrough(body.Get(), 0, {11, 12, 3})), Code::None);  // a far corner
  EXPECT_EQ(attribute->GetElementCode(nullptr), Code::None);

  EXPECT_EQ(Box(1, 1, 1)->GetCoordSystemAttribute(), nullptr);
  // A size of 0 is refused with an error, not answered with an empty body.
  EXPECT_FALSE(ErrorOf([&] { QORPGMCreateAxisSystemBody(factory.Get(), axis, 0); }).empty());
}

TEST_F(AxisSystemTest, TheDatumiserTakesABodyWithDomainsOnly) {
  const QORBody_var box = Box(10, 10, 10);
  auto datumiser = QORPGMCreateBodyDatumiser(factory.Get(), box.Get(), &topData);
  // With 1 the status is asked for without making the result, so no Run comes before it.
  EXPECT_EQ(datumiser->GetResultStatus(1), 1);
  EXPECT_FALSE(datumiser->GetResult()) << "only the question is answered";

  const QORBody_var empty = factory->CreateBody();
  // A body just created has no domain yet, which the datumiser answers with 0.
  EXPECT_EQ(QORPGMCreateBodyDatumiser(factory.Get(), empty.Get(), &topData)->GetResultStatus(1), 0);
  auto running = QORPGMCreateBodyDatumiser(factory.Get(), box.Get(), &topData);
  // With 0 the same call also carries out the operation, so a result is there afterwards.
  EXPECT_EQ(running->GetResultStatus(0), 1);
  EXPECT_TRUE(running->GetResult());
}

}  // namespace
