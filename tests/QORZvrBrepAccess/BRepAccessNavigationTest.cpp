// The elements around a cell access, on accesses decoded from a real pad (a box of 100 x 50 x 20): each
// face has four edges and four vertices, each edge two faces, each corner three edges and three faces.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORPlane.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"
#include "tests/Support/QORTestRaised.h"

namespace {

// Walks from one decoded access to the cells and accesses around it, asked for by dimension: 0 for
// vertices, 1 for edges, 2 for faces. The box has known coordinates, so a neighbour is recognised
// by its count, its element type and its rounded centre, or by being the very object decoded
// before. The lists hold plain object handles, which this cast turns back into accesses. Later
// tests cover the grouped faces of an edge or vertex, a border edge of the sketch, and scopes or
// accesses that no longer resolve.
QORIBRepAccess_var AccessOf(const QORBaseUnknown_var& object) { return As<QORIBRepAccess>(object); }

/// The centre of the one cell an access designates, rounded to the unit.
std::vector<int> CentreOf(const QORIBRepAccess_var& access) {
  // The host lists count from 1, so the one cell is cells[1]. With no cell or several there is no
  // single centre and the result is empty. Rounding turns 49.9999999 into 50, which lets the
  // centres be compared exactly and kept in a set.
  const QORListValQORCell_var cells = access->GetBRepCells();
  if (cells.Size() != 1) return {};
  const QORMathPoint centre = cells[1]->EstimateCenter();
  return {static_cast<int>(std::lround(centre.GetX())), static_cast<int>(std::lround(centre.GetY())),
          static_cast<int>(std::lround(centre.GetZ()))};
}

// Keeps the top face decoded for the whole test, so that the tests can check that navigation comes
// back to this same access and does not make a second one.
class PadNavigation : public ::testing::Test {
 protected:
  void SetUp() override {
    pad.Open();
    top = pad.Decode(2, 50, 25, 20);
    ASSERT_TRUE(top);
  }
  void TearDown() override {
    // The access is let go before its document closes.
    top = {};
    pad.Close();
  }

  PadDocument pad;
  QORIBRepAccess_var top;
};

TEST_F(PadNavigation, TheTopFaceHasFourEdgesEachSharedWithOneSideFace) {
  const QORListValQORBaseUnknown_var edges = top->GetBRepsOfDimension(1);
  ASSERT_EQ(edges.Size(), 4);
  // Two sets are kept on purpose: the pointers show that four different accesses were found, the
  // centres that they lie on the four different sides.
  std::set<QORIBRepAccess*> sides;
  std::set<std::vector<int>> sideCentres;
  for (const QORBaseUnknown_var& object : edges) {
    const QORIBRepAccess_var edge = AccessOf(object);
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->GetElementType(), MfREdgeElement);
    EXPECT_EQ(CentreOf(edge)[2], 20) << "an edge of the top face lies at its height";
    const QORListValQORBaseUnknown_var faces = edge->GetBRepsOfDimension(2);
    ASSERT_EQ(faces.Size(), 2);
    int tops = 0;
    for (const QORBaseUnknown_var& face : faces) {
      const QORIBRepAccess_var neighbour = AccessOf(face);
      ASSERT_TRUE(neighbour);
      EXPECT_EQ(neighbour->GetElementType(), MfRSurElement);
      // Compares objects, not elements: a second access on the top face would fail here even if it
      // designated the same cell.
      if (neighbour.Get() == top.Get()) {
        ++tops;
        continue;
      }
      sides.insert(neighbour.Get());
      sideCentres.insert(CentreOf(neighbour));
    }
    EXPECT_EQ(tops, 1) << "the decoded top face is reused, not made again";
  }
  // Four edges with two faces each make eight visits; four of them are the top face and are
  // skipped, and the other four must all differ.
  EXPECT_EQ(sides.size(), 4u);
  // The side at y = 0 runs from 0 to 100 in x and from 0 to 20 in z, so its centre is (50, 0, 10);
  // the other three follow in the same way.
  const std::set<std::vector<int>> expected = {{50, 0, 10}, {100, 25, 10}, {50, 50, 10}, {0, 25, 10}};
  EXPECT_EQ(sideCentres, expected);
}

TEST_F(PadNavigation, TheTopFaceHasFourCornerVerticesAndItsCellsOfEachDimension) {
  const QORListValQORCell_var corners = top->GetCellsOfDimension(0);
  ASSERT_EQ(corners.Size(), 4);
  // Each corner must have z = 20, x at 0 or 100 and y at 0 or 50, within a small tolerance because
  // the values are computed.
  for (const QORCell_var& corner : corners) {
    const QORMathPoint point = corner->EstimateCenter();
    EXPECT_NEAR(point.GetZ(), 20, 1e-6);
    EXPECT_TRUE(std::abs(point.GetX()) < 1e-6 || std::abs(point.GetX() - 100) < 1e-6);
    EXPECT_TRUE(std::abs(point.GetY()) < 1e-6 || std::abs(point.GetY() - 50) < 1e-6);
  }
  const QORListValQORBaseUnknown_var vertices = top->GetBRepsOfDimension(0);
  ASSERT_EQ(vertices.Size(), 4);
  for (const QORBaseUnknown_var& vertex : vertices) EXPECT_EQ(AccessOf(vertex)->GetElementType(), MfFVertexElement);
  EXPECT_EQ(top->GetCellsOfDimension(1).Size(), 4);
  // Stops the test if the list is not of size one, because the next line reads its first element.
  ASSERT_EQ(top->GetCellsOfDimension(2).Size(), 1);
  EXPECT_EQ(top->GetCellsOfDimension(2)[1].Get(), pad.At(2, 50, 25, 20).Get());
  // A face asked for its own dimension answers its naming node's access: itself.
  const QORListValQORBaseUnknown_var itself = top->GetBRepsOfDimension(2);
  ASSERT_EQ(itself.Size(), 1);
  EXPECT_EQ(AccessOf(itself[1]).Get(), top.Get());
  // A dimension above that of a face is answered with an empty list, not with an error.
  EXPECT_TRUE(top->GetCellsOfDimension(3).IsEmpty());
  EXPECT_TRUE(top->GetBRepsOfDimension(3).IsEmpty());
}

TEST_F(PadNavigation, AnEdgeHasTwoVerticesAndACornerThreeEdgesAndThreeFaces) {
  // The point is the middle of the edge where the top meets the side at y = 0.
  const QORIBRepAccess_var edge = pad.Decode(1, 50, 0, 20);
  ASSERT_TRUE(edge);
  EXPECT_EQ(edge->GetCellsOfDimension(0).Size(), 2);
  EXPECT_EQ(edge->GetBRepsOfDimension(0).Size(), 2);
  // Like a face, an edge asked for its own dimension answers with itself, as the same object.
  const QORListValQORBaseUnknown_var same = edge->GetBRepsOfDimension(1);
  ASSERT_EQ(same.Size(), 1);
  EXPECT_EQ(AccessOf(same[1]).Get(), edge.Get());

  const QORIBRepAccess_var corner = pad.Decode(0, 100, 50, 20);
  ASSERT_TRUE(corner);
  EXPECT_EQ(corner->GetCellsOfDimension(1).Size(), 3);
  EXPECT_EQ(corner->GetBRepsOfDimension(1).Size(), 3);
  const QORListValQORBaseUnknown_var faces = corner->GetBRepsOfDimension(2);
  ASSERT_EQ(faces.Size(), 3);
  // Locate gives a position counted from 1, and 0 when the object is absent. It can find top only
  // because the navigation gives back the access already decoded.
  EXPECT_NE(faces.Locate(top), 0) << "the top face meets at the corner";
  const QORListValQORBaseUnknown_var itself = corner->GetBRepsOfDimension(0);
  ASSERT_EQ(itself.Size(), 1);
  EXPECT_EQ(AccessOf(itself[1]).Get(), corner.Get());
}

TEST_F(PadNavigation, AnEdgeLiesBetweenTwoFacesAndACornerAmongThree) {
  // This edge lies between the top face, centred at (50, 25, 20), and the side at x = 100, centred
  // at (100, 25, 10); both are looked up by those points.
  const QORIBRepAccess_var edge = pad.Decode(1, 100, 25, 20);
  const QORListValQORCell_var faces = edge->GetCellsOfDimension(2);
  ASSERT_EQ(faces.Size(), 2);
  EXPECT_NE(faces.Locate(QORCell_var(NamingPart::CellAt(pad.pad, 2, 50, 25, 20))), 0);
  EXPECT_NE(faces.Locate(QORCell_var(NamingPart::CellAt(pad.pad, 2, 100, 25, 10))), 0);
  QORRawCollint counts;
  // The faces come in one flat list, and counts tells how many belong to each group in turn, so
  // its entries add up to the size of the list: 1 + 1 for an edge, 1 + 1 + 1 for a corner of the
  // box.
  EXPECT_EQ(edge->GetNeighbourFaces(counts).Size(), 2);
  EXPECT_EQ(counts, (QORRawCollint{1, 1})) << "one face on each side";

  const QORIBRepAccess_var corner = pad.Decode(0, 0, 0, 0);
  EXPECT_EQ(corner->GetCellsOfDimension(2).Size(), 3);
  QORRawCollint around;
  EXPECT_EQ(corner->GetNeighbourFaces(around).Size(), 3);
  EXPECT_EQ(around, (QORRawCollint{1, 1, 1}));
}

TEST_F(PadNavigation, TheFacesOfOneSideOfAnEdgeOrOneGroupOfAVertex) {
  using QORTestSupport::RaisedBy;
  const QORIBRepAccess_var edge = pad.Decode(1, 100, 25, 20);
  // The resolve functions work on a selector and not on an access. The holder gives it back even
  // if a fatal assertion leaves the test early.
  QORZvrHandedSelector selector(*edge, edge->GetSelector());
  ASSERT_NE(selector, nullptr);
  QORListValQORBaseUnknown_var both, first, second;
  // The number chooses the group: 0 takes both sides, 1 and 2 take one side each, and 3 is out of
  // range for an edge.
  QORMfBRepResolve::GetFacesToEdge(selector, pad.pad, 0, both);
  QORMfBRepResolve::GetFacesToEdge(selector, pad.pad, 1, first);
  QORMfBRepResolve::GetFacesToEdge(selector, pad.pad, 2, second);
  EXPECT_EQ(both.Size(), 2);
  ASSERT_EQ(first.Size(), 1);
  ASSERT_EQ(second.Size(), 1);
  EXPECT_NE(first[1].Get(), second[1].Get());
  QORListValQORBaseUnknown_var none;
  const auto outside = RaisedBy([&] { QORMfBRepResolve::GetFacesToEdge(selector, pad.pad, 3, none); });
  EXPECT_EQ(outside.errorClass, "QORMfErrOutOfRange");
  // An edge has two groups of faces, fewer than the vertex form needs.
  const auto notVertex = RaisedBy([&] { QORMfBRepResolve::GetFacesToVertex(selector, pad.pad, 0, none); });
  EXPECT_EQ(notVertex.text, L"invalid CardList");
  selector.GiveBack();

  const QORIBRepAccess_var corner = pad.Decode(0, 0, 0, 0);
  QORZvrHandedSelector cornerSelector(*corner, corner->GetSelector());
  QORListValQORBaseUnknown_var third;
  // A corner of the box has three groups, so 3 is the last number accepted and 4 is refused.
  QORMfBRepResolve::GetFacesToVertex(cornerSelector, pad.pad, 3, third);
  EXPECT_EQ(third.Size(), 1);
  EXPECT_EQ(RaisedBy([&] { QORMfBRepResolve::GetFacesToVertex(cornerSelector, pad.pad, 4, none); }).errorClass,
            "QORMfErrOutOfRange");
  // The edge form refuses three groups just as the vertex form refuses two, although 1 would be a
  // good side number.
  EXPECT_EQ(RaisedBy([&] { QORMfBRepResolve::GetFacesToEdge(cornerSelector, pad.pad, 1, none); }).text,
            L"invalid CardList");
  cornerSelector.GiveBack();
  // The same list went into all four refused calls, and none of them may have put a face in it.
  EXPECT_TRUE(none.IsEmpty());
}

TEST_F(PadNavigation, ABorderEdgeOfTheSketchBoundsItsOneFace) {
  // The edge is decoded in the sketch's own scope, where it bounds a single face; the pad's scope
  // gives the ordinary edges of the other tests.
  const QORIBRepAccess_var border = pad.factory->DecodeInScope(
      QORTopology_var(NamingPart::CellAt(pad.sketch, 1, 50, 0, 0)), pad.sketch, MfSelectInitReuse);
  ASSERT_TRUE(border);
  ASSERT_EQ(border->GetElementType(), MfBorderREdgeElement);
  ASSERT_NE(border->GetTopologyNode(), nullptr) << "a border edge keeps the node of its own topology";
  const QORListValQORBaseUnknown_var faces = border->GetBRepsOfDimension(2);
  ASSERT_EQ(faces.Size(), 1);
  EXPECT_EQ(AccessOf(faces[1])->GetElementType(), MfRSurElement);
  EXPECT_EQ(border->GetCellsOfDimension(2).Size(), 1);
  EXPECT_TRUE(border->GetBRepsOfDimension(3).IsEmpty());
  QORRawCollint counts;
  // Only one group exists here, with one face in it, where an edge of the box gives two groups.
  EXPECT_EQ(border->GetNeighbourFaces(counts).Size(), 1);
  EXPECT_EQ(counts, QORRawCollint{1});
}

TEST_F(PadNavigation, NodeAccessesOfAnEdgeAreItsTwoFaces) {
  const QORIBRepAccess_var edge = pad.Decode(1, 100, 25, 20);
  const QORListValQORBaseUnknown_var nodes = edge->GetNodeBReps();
  ASSERT_EQ(nodes.Size(), 2);
  // A set is used because the order in which the two faces come is not part of what is checked.
  std::set<std::vector<int>> centres;
  for (const QORBaseUnknown_var& face : nodes) centres.insert(CentreOf(AccessOf(face)));
  const std::set<std::vector<int>> expected = {{50, 25, 20}, {100, 25, 10}};
  EXPECT_EQ(centres, expected);
}

TEST_F(PadNavigation, AFaceIsItsOwnNeighbourAndHasOnePlaneGeometry) {
  QORRawCollint counts;
  const QORListValQORBaseUnknown_var faces = top->GetNeighbourFaces(counts);
  ASSERT_EQ(faces.Size(), 1);
  // Neighbour faces are cells, not accesses, so the element is compared with the cell found at the
  // same point.
  EXPECT_EQ(faces[1].Get(), pad.At(2, 50, 25, 20).Get());
  EXPECT_EQ(counts, QORRawCollint{1});
  QORListValQORBaseUnknown_var geometries;
  // The returned number and the size of the list must agree.
  EXPECT_EQ(top->GetGeometries(geometries), 1);
  ASSERT_EQ(geometries.Size(), 1);
  EXPECT_TRUE(As<QORPlane>(geometries[1]));
}

TEST_F(PadNavigation, AnAccessIsInItsScopeOnly) {
  const QORIBRepAccess_var edge = pad.Decode(1, 50, 0, 20);
  for (const QORIBRepAccess_var& access : {top, edge}) {
    EXPECT_TRUE(access->IsInScope(pad.pad));
    // The sketch is a scope of the same document, so sharing a document is not enough to be in
    // scope.
    EXPECT_FALSE(access->IsInScope(pad.sketch));
    EXPECT_FALSE(access->IsInScope(static_cast<QORBrpScope*>(nullptr)));
  }
  EXPECT_EQ(top->GetTopologyNode() != nullptr, true) << "a face keeps the node of its own topology";
  EXPECT_EQ(edge->GetTopologyNode(), nullptr) << "an edge relies on the nodes of its faces";
}

TEST_F(PadNavigation, AScopeOfAnotherGraphOrNoScopeGivesNothing) {
  // The second document is opened by the same helper, so an equal shape must not be enough for the
  // face to resolve there.
  PadDocument other;
  other.Open();
  // The cast gives both entries one type, which a braced list in a range loop needs; a bare
  // nullptr would not compile.
  for (QORBrpScope* scope : {static_cast<QORBrpScope*>(nullptr), other.pad}) {
    EXPECT_TRUE(top->GetCellsOfDimension(scope, 1, MfDefaultBRepType).IsEmpty());
    EXPECT_TRUE(top->GetBRepsOfDimension(scope, 1, MfDefaultBRepType).IsEmpty());
    EXPECT_TRUE(top->GetNodeBReps(scope, MfDefaultBRepType).IsEmpty());
    QORRawCollint counts;
    EXPECT_TRUE(top->GetNeighbourFaces(scope, counts, MfDefaultBRepType).IsEmpty());
    // The counts must stay empty along with the list, since a caller reads the two together.
    EXPECT_TRUE(counts.IsEmpty());
    QORListValQORBaseUnknown_var geometries;
    EXPECT_EQ(top->GetGeometries(scope, MfDefaultBRepType, geometries), 0);
    EXPECT_TRUE(geometries.IsEmpty());
  }
  other.Close();
}

TEST_F(PadNavigation, AnInvalidAccessNavigatesNowhere) {
  // Decoded before the scope is deleted, because afterwards there is nothing left to decode it
  // from.
  const QORIBRepAccess_var edge = pad.Decode(1, 50, 0, 20);
  ASSERT_EQ(pad.part.graph->DeleteScope(pad.pad), S_OK);
  // The accesses themselves are still alive through their handles; they answer with empty lists
  // and raise nothing.
  for (const QORIBRepAccess_var& access : {top, edge}) {
    EXPECT_TRUE(access->GetCellsOfDimension(1).IsEmpty());
    EXPECT_TRUE(access->GetBRepsOfDimension(0).IsEmpty());
    EXPECT_TRUE(access->GetNodeBReps().IsEmpty());
  }
}

}  // namespace
