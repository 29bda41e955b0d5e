// The domain of each edge of a body of several domains, as the naming's topology services give it.

#include <gtest/gtest.h>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopBooleanOperator.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Kernel/QORTopPrismOperator.h"
#include "Host/Kernel/QORTopProfileOperator.h"
#include "Host/Naming/QORGngTopoServices.h"

namespace {

class TopoEdgesDomains : public ::testing::Test {
 protected:
  void SetUp() override {
    QORBody_var left = Box(0), right = Box(20);
    auto join = QORPGMCreateTopUnion(factory.Get(), &data, left.Get(), right.Get());
    join->Run();
    body = join->GetResult();
    ASSERT_EQ(body->GetNbDomains(), 2);
  }
  /// A 10 mm cube whose corner is at x.
  QORBody_var Box(double x) {
    auto face = QORPGMCreateTopFace(factory.Get(), &data, QORTopProfile::Rectangle(x, 0, x + 10, 10));
    face->Run();
    auto prism = QORPGMCreateTopPrism(factory.Get(), &data, face->GetResult().Get(), {0, 0, 1}, 0, 10);
    prism->Run();
    return prism->GetResult();
  }
  QORCell* CellThrough(int dimension, const QORMathPoint& point) const {
    for (QORCell* cell : body->GetAllCells(dimension))
      if (cell->EstimateCenter().DistanceTo(point) < 1e-6) return cell;
    return nullptr;
  }
  /// The domain of the body that holds the cell.
  QORDomain* DomainOf(const QORCell* cell) const {
    for (int index = 1; index <= body->GetNbDomains(); ++index)
      if (body->GetDomain(index)->ContainsCell(cell)) return body->GetDomain(index);
    return nullptr;
  }

  QORGeoFactory_var factory = QORCreateGeoFactory();
  QORSoftwareConfiguration_var configuration = QORMake<QORSoftwareConfiguration>();
  QORRZLJournalList journal{configuration.Get()};
  QORTopData data{configuration.Get(), &journal};
  QORBody_var body;
};

}  // namespace

TEST_F(TopoEdgesDomains, OfTwoBoxesEachEdgeGetsTheDomainOfTheListedFaceItBordersOrElseItsOwn) {
  QORCell* leftEdge = CellThrough(1, {5, 0, 10});
  QORCell* rightEdge = CellThrough(1, {25, 0, 10});
  QORCell* rightTop = CellThrough(2, {25, 5, 10});
  ASSERT_TRUE(leftEdge && rightEdge && rightTop);
  QORListPtrQORDomain domains;
  // The right box's top is listed: the right edge takes its domain, the left one the domain that holds it.
  ASSERT_EQ(QORGngTopoServices::GetTopoEdgesDomains(body.Get(), {rightTop}, {rightEdge, leftEdge}, domains), 0);
  ASSERT_EQ(domains.Size(), 2);
  EXPECT_EQ(domains[1], DomainOf(rightTop));
  EXPECT_EQ(domains[2], DomainOf(leftEdge));
  EXPECT_NE(domains[1], domains[2]);

  // An edge the body does not hold stops the walk; the domains found before it stay.
  QORBody_var other = Box(100);
  QORCell* foreign = other->GetAllCells(1)[1];
  EXPECT_EQ(QORGngTopoServices::GetTopoEdgesDomains(body.Get(), {}, {leftEdge, foreign, rightEdge}, domains), 1);
  ASSERT_EQ(domains.Size(), 1);
  EXPECT_EQ(domains[1], DomainOf(leftEdge));
  EXPECT_EQ(QORGngTopoServices::GetTopoEdgesDomains(nullptr, {}, {leftEdge}, domains), 1);
  EXPECT_TRUE(domains.IsEmpty());
}
