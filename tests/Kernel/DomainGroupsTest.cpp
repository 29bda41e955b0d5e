// Cells grouped into domains: connected faces into one shell, connected edges into one wire, groups in the
// order of their first cell.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QORTopCreateDomainsOperator.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

class DomainGroupsTest : public KernelTest {
 protected:
  /// The body of `cells` grouped into domains.
  QORBody_var Grouped(const std::vector<QORCell*>& cells) {
    QORListPtrQORCell list;
    for (QORCell* cell : cells) list.Append(cell);
    NewJournal();
    auto grouping = QORPGMCreateTopCreateDomains(factory.Get(), &topData, list);
    grouping->Run();
    return grouping->GetResult();
  }

  /// For each cell, the position of the domain of `body` that holds it, or 0.
  static std::vector<int> DomainsOf(const QORBody& body, const std::vector<QORCell*>& cells) {
    std::vector<int> positions;
    for (QORCell* cell : cells) {
      int found = 0;
      for (int position = 1; position <= body.GetNbDomains(); ++position)
        if (body.GetDomain(position)->GetCellOrientation(cell) != 0) found = position;
      positions.push_back(found);
    }
    return positions;
  }

  /// The cell of `body` of `dimension` whose centre is `point`, or null.
  static QORCell* CellThrough(const QORBody& body, short dimension, const QORMathPoint& point) {
    for (QORCell* cell : body.GetAllCells(dimension))
      if (cell->EstimateCenter().DistanceTo(point) < 1e-6) return cell;
    return nullptr;
  }
};

TEST_F(DomainGroupsTest, FacesJoinThroughSharedEdgesInTheOrderOfTheirFirstFace) {
  const QORBody_var near = Box(10, 10, 10);
  const QORBody_var far = Box(10, 10, 10, 50, 0, 0);
  const QORBody_var cylinder = Cylinder(100, 0, 4, 0, 10);
  QORCell* bottom = CellThrough(*near, 2, {5, 5, 0});
  QORCell* top = CellThrough(*near, 2, {5, 5, 10});
  QORCell* side = CellThrough(*near, 2, {5, 0, 5});
  QORCell* farFront = CellThrough(*far, 2, {55, 0, 5});
  QORCell* farBack = CellThrough(*far, 2, {55, 10, 5});
  QORCell* farLeft = CellThrough(*far, 2, {50, 5, 5});
  QORCell* roundTop = CellThrough(*cylinder, 2, {100, 0, 10});
  QORCell* round = nullptr;
  for (QORCell* face : cylinder->GetAllCells(2))
    if (face != roundTop && face != CellThrough(*cylinder, 2, {100, 0, 0})) round = face;
  for (QORCell* cell : {bottom, top, side, farFront, farBack, farLeft, roundTop, round}) ASSERT_NE(cell, nullptr);
  // The near box's bottom and top share no edge: a side given after the far box's faces joins them. The
  // cylinder's side holds its seam twice and joins its top; the far box's opposite sides stay apart.
  const std::vector<QORCell*> cells{bottom, farFront, top, round, farBack, roundTop, side, farLeft};
  const QORBody_var body = Grouped(cells);
  ASSERT_EQ(body->GetNbDomains(), 3);
  EXPECT_EQ(DomainsOf(*body, cells), (std::vector<int>{1, 2, 1, 3, 2, 3, 1, 2}));
  for (int position = 1; position <= 3; ++position) EXPECT_EQ(body->GetDomain(position)->GetLowDimension(), 2);
}

TEST_F(DomainGroupsTest, EdgesJoinThroughSharedVerticesAndALoneFaceOrEdgeIsADomainOfItsOwn) {
  const QORBody_var box = Box(10, 10, 10);
  const QORBody_var cylinder = Cylinder(100, 0, 4, 0, 10);
  std::vector<QORCell*> rim;
  for (const QORMathPoint& centre : std::vector<QORMathPoint>{{5, 0, 10}, {10, 5, 10}, {5, 10, 10}, {0, 5, 10}})
    rim.push_back(CellThrough(*box, 1, centre));
  QORCell* top = CellThrough(*box, 2, {5, 5, 10});
  QORCell* circle = CellThrough(*cylinder, 1, {100, 0, 10});
  for (QORCell* cell : {rim[0], rim[1], rim[2], rim[3], top}) ASSERT_NE(cell, nullptr);
  if (!circle)
    for (QORCell* edge : cylinder->GetAllCells(1))
      if (std::abs(edge->EstimateCenter().GetZ() - 10) < 1e-6) circle = edge;
  ASSERT_NE(circle, nullptr);
  // Two opposite edges of the rim share no vertex; the circle holds one vertex at both ends and touches nothing.
  struct Case {
    const char* name;
    std::vector<QORCell*> cells;
    int domains;
    std::vector<int> positions;
  };
  const std::vector<Case> cases{
      {"lone face", {top}, 1, {1}},
      {"lone closed edge", {circle}, 1, {1}},
      {"two opposite rim edges", {rim[0], rim[2]}, 2, {1, 2}},
      {"closed rim in any order", {rim[0], rim[2], rim[1], rim[3]}, 1, {1, 1, 1, 1}},
      {"circle first, then rim", {circle, rim[1], rim[3], rim[0]}, 2, {1, 2, 2, 2}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const QORBody_var body = Grouped(each.cells);
    EXPECT_EQ(body->GetNbDomains(), each.domains);
    EXPECT_EQ(DomainsOf(*body, each.cells), each.positions);
  }
}

}  // namespace
