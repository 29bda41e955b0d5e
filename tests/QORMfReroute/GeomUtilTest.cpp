// The geometric utilities: lengths, centres, matching cells, wire comparison and the best of several edges.

#include <gtest/gtest.h>

#include "Host/Kernel/QORTopCreateDomainsOperator.h"
#include "Host/Kernel/QORTopTransformationOperator.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORZvrGeomUtil.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

using Geom = QORZvrGeomUtil;

// Builds small wires on top of the base fixture's solids and picks cells by the position of their
// centre, so a test names an edge or face by coordinates and not by its place in a body's list.
// The cell lists used here count from 1. Face compares centres within 1e-6 and gives null when
// none fits, so a wrong coordinate reaches the tested call as a null cell.
class GeomUtilTest : public KernelTest {
 protected:
  static QOREdge* Edge(const QORBody_var& body, const QORMathPoint& centre) { return EdgeThrough(body.Get(), centre); }
  static QORCell* Face(const QORBody_var& body, const QORMathPoint& centre) {
    for (QORCell* cell : body->GetAllCells(2))
      if (cell->EstimateCenter().DistanceTo(centre) < 1e-6) return cell;
    return nullptr;
  }
  /// An open wire through the points, in order.
  QORBody_var Polyline(std::initializer_list<QORMathPoint> points) {
    // Each point after the first adds one line from the point before it, so n points give n - 1
    // edges. The pointer to the previous point stays valid between turns because the list's array
    // outlives the call.
    QORTopProfile profile;
    const QORMathPoint* previous = nullptr;
    for (const QORMathPoint& point : points) {
      if (previous) profile.AddLine(*previous, point);
      previous = &point;
    }
    NewJournal();
    auto op = QORPGMCreateTopWire(factory.Get(), &topData, profile);
    op->Run();
    return op->GetResult();
  }
  /// The rim of the box's top face as one closed wire.
  QORBody_var Square(double side, double z) {
    // Five points for four sides: repeating the first point at the end is what closes the wire.
    return Polyline({{0, 0, z}, {side, 0, z}, {side, side, z}, {0, side, z}, {0, 0, z}});
  }
};

// A minor length is the distance between an edge's ends when that serves as a lower bound, and a
// measured length when the ends coincide or the distance falls below the threshold passed as third
// argument. The straight edge gives 10 both ways, so the circle and the half circle are what
// separate the two results.
TEST_F(GeomUtilTest, LengthsAreExactForShortAndClosedEdgesAndLowerBoundsOtherwise) {
  const QORBody_var box = Box(10, 20, 30);
  QOREdge* bottom = Edge(box, {5, 0, 0});
  double length = 0;
  ASSERT_EQ(Geom::ExactLengthEdge(nullptr, bottom, length), S_OK);
  EXPECT_NEAR(length, 10, 1e-9);
  ASSERT_EQ(Geom::MinorLengthEdge(nullptr, bottom, 0, length), S_OK);
  EXPECT_NEAR(length, 10, 1e-9);

  const QORBody_var cylinder = Cylinder(0, 0, 5, 0, 10);
  QOREdge* rim = nullptr;
  // The cylinder runs from z = 0 to z = 10, so asking for a closed edge centred above 9 leaves out
  // the bottom circle, and the closed test leaves out any edge running up the side.
  for (QORCell* cell : cylinder->GetAllCells(1))
    if (static_cast<QOREdge*>(cell)->IsClosed() && cell->EstimateCenter().GetZ() > 9) rim = static_cast<QOREdge*>(cell);
  ASSERT_TRUE(rim);
  ASSERT_EQ(Geom::MinorLengthEdge(nullptr, rim, 0, length), S_OK);
  EXPECT_NEAR(length, 2 * kPi * 5, 1e-6) << "a closed edge's ends coincide: its length is measured";

  QORTopProfile half;
  // The three points lie at distance 5 from the origin, which makes a half circle: its ends are 10
  // apart and its length is 5 * pi, about 15.7.
  half.AddArc({5, 0, 0}, {0, 5, 0}, {-5, 0, 0});
  NewJournal();
  auto wire = QORPGMCreateTopWire(factory.Get(), &topData, half);
  wire->Run();
  const QORBody_var arc = wire->GetResult();
  ASSERT_EQ(arc->GetAllCells(1).Size(), 1);
  auto* semicircle = static_cast<QOREdge*>(arc->GetAllCells(1)[1]);
  ASSERT_EQ(Geom::MinorLengthEdge(nullptr, semicircle, 0, length), S_OK);
  EXPECT_NEAR(length, 10, 1e-9) << "the chord between its ends, below its length";
  // Same edge, threshold 11: the chord of 10 is below it, so the answer changes from 10 to about
  // 15.7.
  ASSERT_EQ(Geom::MinorLengthEdge(nullptr, semicircle, 11, length), S_OK);
  EXPECT_NEAR(length, 5 * kPi, 1e-6) << "a chord below the threshold: the length is measured";

  QORListPtrQORCell edges;
  edges.Append(bottom);
  // This edge runs along y and is 20 long; with the bottom edge's 10 the sum is 30.
  edges.Append(Edge(box, {0, 10, 0}));
  ASSERT_EQ(Geom::CumulLengthCellEdges(nullptr, edges, length), S_OK);
  EXPECT_NEAR(length, 30, 1e-9);

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Geom::MinorLengthEdge(nullptr, nullptr, 0, length), E_FAIL);
  EXPECT_TRUE(recorder.Has(9001, "QORZvrGeomUtil::MinorLengthEdge"));
  // The two edges already in the list are valid, so one face among them is enough to fail the
  // whole sum.
  edges.Append(Face(box, {5, 10, 30}));
  EXPECT_EQ(Geom::CumulLengthCellEdges(nullptr, edges, length), E_FAIL);
  EXPECT_TRUE(recorder.Has(9101));
  EXPECT_TRUE(recorder.Has(9202));
}

// The same call serves a body, a face and a vertex. The measures are optional pointers: the face
// call passes null for the volume and leaves out the last two, and the centre and area still come
// back.
TEST_F(GeomUtilTest, GravityCentresOfBodiesFacesEdgesAndSingleVertices) {
  const QORBody_var box = Box(10, 20, 30);
  QORMathPoint centre;
  double volume = -1, area = -1, length = -1;
  QORMath3x3Matrix inertia;
  ASSERT_EQ(Geom::GetTheGravityCenter(nullptr, box.Get(), centre, &volume, &area, &length, &inertia), S_OK);
  EXPECT_NEAR(centre.DistanceTo({5, 10, 15}), 0, 1e-9);
  EXPECT_NEAR(volume, 6000, 1e-6);
  // The three pairs of faces measure 10 by 20, 10 by 30 and 20 by 30, which gives 2200 in all.
  EXPECT_NEAR(area, 2 * (200 + 300 + 600), 1e-6);
  EXPECT_GT(inertia.GetCoef(1, 1), 0);
  ASSERT_EQ(Geom::GetTheGravityCenter(nullptr, Face(box, {5, 10, 30}), centre, nullptr, &area), S_OK);
  EXPECT_NEAR(centre.DistanceTo({5, 10, 30}), 0, 1e-9);
  EXPECT_NEAR(area, 200, 1e-6);

  QORBreadcrumbRecorder recorder;
  // A lone vertex has no measure to weigh a centre with. The volume still holds 6000 from the
  // body, so the zero read below shows that the failing call writes its output.
  EXPECT_EQ(Geom::GetTheGravityCenter(nullptr, box->GetAllCells(0)[1], centre, &volume), E_FAIL);
  EXPECT_TRUE(recorder.Has(9501, "QORZvrGeomUtil::GetTheGravityCenter"));
  EXPECT_EQ(volume, 0);
}

// Candidates are first kept by their measure, here a length of 10; then, if some of them also
// share the reference's centre, those alone remain. The answer is a list of positions in the
// candidate list, rewritten by each call.
TEST_F(GeomUtilTest, MatchingCellsHaveTheReferencesMeasureAndCloseOnesItsCentreToo) {
  const QORBody_var box = Box(10, 10, 10);
  const QORBody_var higher = Box(10, 10, 10, 0, 0, 50);
  QOREdge* reference = Edge(box, {5, 0, 0});
  QORListPtrQORCell candidates;
  candidates.Append(Edge(box, {0, 5, 10}));     // as long, elsewhere
  candidates.Append(Edge(higher, {5, 0, 50}));  // as long, elsewhere
  candidates.Append(Edge(box, {0, 0, 5}));      // as long, elsewhere
  QORRawCollint positions;
  QORBreadcrumbRecorder recorder;
  ASSERT_EQ(Geom::FindMatchingCell(nullptr, reference, candidates, positions), S_OK);
  EXPECT_EQ(positions.Size(), 3) << "no candidate lies where the reference lies: every match counts";
  // This code accompanies a successful call, so a recorded breadcrumb does not by itself mean a
  // failure.
  EXPECT_TRUE(recorder.Has(-3003, "QORZvrGeomUtil::FindMatchingCell resultat trouve"));

  // The reference itself goes in fourth. It is the one candidate centred at (5, 0, 0), so the
  // three matches found before drop out and position 4 is left.
  candidates.Append(reference);
  ASSERT_EQ(Geom::FindMatchingCell(nullptr, reference, candidates, positions), S_OK);
  ASSERT_EQ(positions.Size(), 1);
  EXPECT_EQ(positions[1], 4);

  const QORBody_var other = Box(3, 3, 3);
  QORListPtrQORCell shorter;
  // An edge of length 3 against a reference of length 10: no match is a failure, and the positions
  // of the previous call are cleared.
  shorter.Append(Edge(other, {1.5, 0, 0}));
  EXPECT_EQ(Geom::FindMatchingCell(nullptr, reference, shorter, positions), E_FAIL);
  EXPECT_TRUE(recorder.Has(9321));
  EXPECT_TRUE(positions.IsEmpty());
  // A face among candidates for an edge has its own code, 9311, distinct from the 9321 of a list
  // where nothing matches.
  shorter.Append(Face(other, {1.5, 1.5, 3}));
  EXPECT_EQ(Geom::FindMatchingCell(nullptr, reference, shorter, positions), E_FAIL);
  EXPECT_TRUE(recorder.Has(9311));
}

// A pseudo wire is a list of cells with a parallel list of orientations. The result is 1 for the
// same run, -1 for the same run taken backwards and 0 for different ones; a difference is an
// answer and not a failure, so S_OK comes back in each case.
TEST_F(GeomUtilTest, PseudoWiresAreComparedInBothOrdersAndClosedOnesFromAnyStart) {
  const QORBody_var box = Box(10, 10, 10);
  QORListPtrQORCell a, b;
  for (int index = 1; index <= 4; ++index) a.Append(box->GetAllCells(1)[index]);
  const QORRawCollint forward{1, -1, 1, 1};
  QORRawCollint backward;
  for (int orientation : forward) backward.Append(-orientation);
  // Starts at 7, a value none of the comparisons gives, so a call that left the result unwritten
  // would show.
  int result = 7;
  ASSERT_EQ(Geom::ComparePseudoWireBodies(a, a, forward, forward, 0, 0, result, 0), S_OK);
  EXPECT_EQ(result, 1);
  for (int index = 4; index >= 1; --index) b.Append(a[index]);
  QORRawCollint reversedOrientations;
  // Running a wire backwards reverses the order and flips each sign: 1, -1, 1, 1 becomes -1, -1,
  // 1, -1. Both changes are needed for the result to be -1.
  for (int index = 4; index >= 1; --index) reversedOrientations.Append(-forward[index]);
  ASSERT_EQ(Geom::ComparePseudoWireBodies(a, b, forward, reversedOrientations, 0, 0, result, 0), S_OK);
  EXPECT_EQ(result, -1);

  // The same closed wire started at its third cell.
  QORListPtrQORCell rotated;
  QORRawCollint rotatedOrientations;
  for (int offset = 0; offset < 4; ++offset) {
    // Offsets 0 to 3 take cells 3, 4, 1 and 2; the + 1 turns the remainder, which starts at 0,
    // into a position that starts at 1. The orientations must turn with the cells, giving 1, 1, 1,
    // -1.
    rotated.Append(a[(2 + offset) % 4 + 1]);
    rotatedOrientations.Append(forward[(2 + offset) % 4 + 1]);
  }
  ASSERT_EQ(Geom::ComparePseudoWireBodies(a, rotated, forward, rotatedOrientations, 0, 0, result, 0), S_OK);
  EXPECT_EQ(result, 0) << "open wires are not rotated";
  ASSERT_EQ(Geom::ComparePseudoWireBodies(a, rotated, forward, rotatedOrientations, 1, 1, result, 0), S_OK);
  EXPECT_EQ(result, 1);
  a.RemoveAll();
  // An empty list against four cells is simply different: success with result 0.
  ASSERT_EQ(Geom::ComparePseudoWireBodies(a, rotated, forward, rotatedOrientations, 1, 1, result, 0), S_OK);
  EXPECT_EQ(result, 0);
}

// Bodies are compared first by identity, then by the geometry of their wires. The polylines are
// built by separate calls, so a match between two of them has to come from geometry.
TEST_F(GeomUtilTest, WireBodiesAreOneByTheirCellsOrByTheirGeometry) {
  const QORBody_var wire = Polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  const QORBody_var again = Polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  const QORBody_var reversed = Polyline({{10, 10, 0}, {10, 0, 0}, {0, 0, 0}});
  const QORBody_var other = Polyline({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
  const QORBody_var longer = Polyline({{0, 0, 0}, {20, 0, 0}, {20, 10, 0}});
  int result = 7, firstClosed = 7, secondClosed = 7;
  // The factory is null here, which works because a body compared with itself needs no geometry.
  // The closed flags are then set to -1, for not examined, where an examined wire gives 0 or 1.
  ASSERT_EQ(
      Geom::CompareWireBodies(nullptr, nullptr, wire.Get(), wire.Get(), 0, 0, result, &firstClosed, &secondClosed),
      S_OK);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(firstClosed, -1) << "identical bodies are answered at once";
  struct Case {
    const QORBody_var* second;
    int expected;
  };
  // The third wire shares the first line but turns up along z, and the fourth follows the same
  // directions at other lengths; both are different wires, not failures.
  for (const Case& c : {Case{&again, 1}, Case{&reversed, -1}, Case{&other, 0}, Case{&longer, 0}}) {
    ASSERT_EQ(Geom::CompareWireBodies(nullptr, factory.Get(), wire.Get(), c.second->Get(), 0, 0, result, &firstClosed,
                                      &secondClosed),
              S_OK);
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(firstClosed, 0);
  }
  const QORBody_var square = Square(10, 0);
  const QORBody_var sameSquare = Square(10, 0);
  ASSERT_EQ(Geom::CompareWireBodies(nullptr, factory.Get(), square.Get(), sameSquare.Get(), 1, 0.01, result,
                                    &firstClosed, &secondClosed),
            S_OK);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(firstClosed, 1);

  QORBreadcrumbRecorder recorder;
  // The refusals use wires that match under valid arguments, so the code recorded comes from the
  // argument changed in each call: 11, then -1, then a box in place of a wire.
  EXPECT_EQ(
      Geom::CompareWireBodies(nullptr, factory.Get(), wire.Get(), again.Get(), 11, 0.01, result, nullptr, nullptr),
      E_FAIL);
  EXPECT_TRUE(recorder.Has(94021, "QORZvrGeomUtil::CompareWireBodies"));
  EXPECT_EQ(Geom::CompareWireBodies(nullptr, factory.Get(), wire.Get(), again.Get(), 2, -1, result, nullptr, nullptr),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9402));
  const QORBody_var box = Box(1, 1, 1);
  EXPECT_EQ(Geom::CompareWireBodies(nullptr, factory.Get(), wire.Get(), box.Get(), 0, 0, result, nullptr, nullptr),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9405));
}

// The direction of a match depends on which end a wire starts from, so the start must be read from
// the oriented edges. Taking the first vertex the domain lists would put the start of this wire at
// (0, 0) instead of (0, 10).
TEST_F(GeomUtilTest, AWiresEndsAreThoseOfItsChainWhateverOrderItsDomainListsItsVertices) {
  // The edges of a polyline taken the other way round: a wire that runs from (0, 10) to (0, 0), though its
  // domain lists its vertices in the order the polyline made them, from (0, 0).
  const QORBody_var polyline = Polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  QORListPtrQORCell edges;
  QORRawCollint against;
  for (QORCell* edge : polyline->GetAllCells(1)) {
    edges.Append(edge);
    // One -1 for each edge, in step with the edge list, asks the operator to run the edge against
    // its own direction.
    against.Append(-1);
  }
  NewJournal();
  auto make = QORPGMCreateTopCreateDomains(factory.Get(), &topData, edges, against);
  make->Run();
  const QORBody_var backwards = make->GetResult();
  ASSERT_TRUE(backwards);
  const QORBody_var forward = Polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  const QORBody_var reversed = Polyline({{0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}});
  struct Case {
    const QORBody_var* other;
    int expected;
    const char* what;
  };
  for (const Case& c : {Case{&forward, -1, "against a wire of the same edges made forward"},
                        Case{&reversed, 1, "along a wire made from (0, 10)"}}) {
    int result = 7;
    ASSERT_EQ(Geom::CompareWireBodies(nullptr, factory.Get(), backwards.Get(), c.other->Get(), 0, 0, result, nullptr,
                                      nullptr),
              S_OK);
    EXPECT_EQ(result, c.expected) << c.what;
  }
}

// Distance to the body's reference decides first, with criterion 11, 12 or 13 for modes 0, 1 and
// 2. Equal distances fall back on the coordinates, smaller first, with criterion 25, 26 or 27 for
// x, y or z.
TEST_F(GeomUtilTest, TheBestEdgeIsTheNearestToTheBodysReferenceWithTiesBrokenOnCoordinates) {
  const QORBody_var box = Box(10, 10, 10);
  const QORBody_var far = Box(10, 10, 10, 100);
  QOREdge* near = Edge(box, {5, 0, 0});
  QOREdge* away = Edge(far, {105, 0, 0});
  QORListPtrQORCell cells;
  // The far edge goes in first, so index 2 shows a choice by distance and not by order.
  cells.Append(away);
  cells.Append(near);
  int index = 0, criterion = 0;
  for (int mode : {0, 1, 2}) {
    ASSERT_EQ(Geom::ChooseBestCellVersusBody(cells, box.Get(), mode, index, criterion), S_OK);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(criterion, 11 + mode);
  }
  // Four bottom edges lie as far from the box's centre: x, then y, then z decide.
  struct Case {
    QORMathPoint first, second;
    int expected, criterion;
  };
  // The box's centre is (5, 5, 5) and each edge here is about 7.07 from it. In the first pair x is
  // 10 against 5, in the second x is equal and y is 10 against 0, in the third z alone differs.
  // The winner is placed second each time.
  const Case cases[] = {{{10, 5, 0}, {5, 0, 0}, 2, 25}, {{5, 10, 0}, {5, 0, 0}, 2, 26}, {{5, 0, 10}, {5, 0, 0}, 2, 27}};
  for (const Case& c : cases) {
    QORListPtrQORCell tied;
    tied.Append(Edge(box, c.first));
    tied.Append(Edge(box, c.second));
    ASSERT_EQ(Geom::ChooseBestCellVersusBody(tied, box.Get(), 1, index, criterion), S_OK);
    EXPECT_EQ(index, c.expected);
    EXPECT_EQ(criterion, c.criterion);
  }

  QORBreadcrumbRecorder recorder;
  QORListPtrQORCell same;
  // The same edge twice ties on distance and on all three coordinates; the choice then fails
  // instead of taking the first.
  same.Append(near);
  same.Append(near);
  EXPECT_EQ(Geom::ChooseBestCellVersusBody(same, box.Get(), 2, index, criterion), E_FAIL);
  EXPECT_TRUE(recorder.Has(9631, "QORZvrGeomUtil::ChooseBestCellVersusBody"));
  EXPECT_EQ(Geom::ChooseBestCellVersusBody(cells, box.Get(), 3, index, criterion), E_FAIL);
  EXPECT_TRUE(recorder.Has(9607));
  cells.Append(Face(box, {5, 5, 10}));
  EXPECT_EQ(Geom::ChooseBestCellVersusBody(cells, box.Get(), 0, index, criterion), E_FAIL);
  EXPECT_TRUE(recorder.Has(9615));
  // The last successful choice left 2 here, so a zero shows that a failing call does not leave an
  // old index behind.
  EXPECT_EQ(index, 0);
}

}  // namespace
