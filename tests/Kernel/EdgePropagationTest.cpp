// The chains of edges that the kernel's propagations give from one edge: by position, tangency or curvature
// along a support face, and along tangency for fillets, each edge turned the way its chain runs.

#include <gtest/gtest.h>

#include <map>

#include "Host/Kernel/QORPGMTopEdgePropagation.h"
#include "Host/Kernel/QORPGMTopTools.h"
#include "Host/Kernel/QORPropagationOperator.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

class EdgePropagationTest : public KernelTest {
 protected:
  /// A box of 10 with its four upright edges rounded to a radius of 2.
  QORBody_var RoundedBox() {
    QORBody_var body = Box(10, 10, 10);
    for (const auto& [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}})
      body = Fillet(body.Get(), EdgeThrough(body.Get(), {double(x), double(y), 5}), 2);
    return body;
  }
  static QORFace* FaceThrough(const QORBody* body, const QORMathPoint& point) {
    for (QORCell* cell : body->GetAllCells(2))
      if (cell->EstimateCenter().DistanceTo(point) < 1e-6) return static_cast<QORFace*>(cell);
    return nullptr;
  }
  /// The chain from the edge on the face, with the continuity; its wire body.
  QORBody_var Extract(const QORBody_var& body, QOREdge* edge, QORFace* face, int continuity) {
    auto propagation = QORPGMCreateTopEdgePropagation(factory.Get(), &topData, body.Get(), edge);
    propagation->SetContinuity(continuity);
    propagation->SetSupportFace(face, 1);
    EXPECT_EQ(propagation->Run(), 0);
    return propagation->GetResult();
  }
  /// Whether the edges of a closed chain, turned as given, run on one after the other: at every vertex as
  /// many end as start.
  static bool RunOnEachOther(const QORListPtrQORCell& edges, const QORRawCollint& orientations) {
    std::map<QORVertex*, int> balance;
    for (int k = 1; k <= edges.Size(); ++k) {
      const auto* edge = static_cast<const QOREdge*>(edges[k]);
      const QORVertex_var start = edge->GetStartVertex(), end = edge->GetEndVertex();
      balance[orientations[k] > 0 ? start.Get() : end.Get()] += 1;
      balance[orientations[k] > 0 ? end.Get() : start.Get()] -= 1;
    }
    for (const auto& [vertex, count] : balance)
      if (count != 0) return false;
    return true;
  }
};

}  // namespace

TEST_F(EdgePropagationTest, ATangentChainGoesRoundTheRoundedBoxTopAndByPositionRoundTheFace) {
  const QORBody_var rounded = RoundedBox();
  QOREdge* rim = EdgeThrough(rounded.Get(), {5, 0, 10});
  QORFace* top = FaceThrough(rounded.Get(), {5, 5, 10});
  ASSERT_NE(rim, nullptr);
  ASSERT_NE(top, nullptr);
  struct Case {
    int continuity;
    int edges;
  };
  // Four sides and four arcs go on from each other by tangency; a side and an arc differ in curvature.
  for (const Case& c : {Case{0, 8}, Case{1, 8}, Case{2, 1}}) {
    const QORBody_var chain = Extract(rounded, rim, top, c.continuity);
    ASSERT_EQ(chain->GetNbDomains(), 1) << c.continuity;
    QORDomain* wire = chain->GetDomain(1);
    EXPECT_EQ(wire->GetNbCells(1), c.edges) << c.continuity;
    for (QORCell* edge : wire->GetCells(1)) EXPECT_TRUE(rounded->ContainsCell(edge)) << "the body's own edges";
  }
  // On the plain box the sides meet at right angles: only position goes round the top.
  const QORBody_var box = Box(10, 10, 10);
  EXPECT_EQ(Extract(box, EdgeThrough(box.Get(), {5, 0, 10}), FaceThrough(box.Get(), {5, 5, 10}), 0)->GetNbCells(1), 4);
  EXPECT_EQ(Extract(box, EdgeThrough(box.Get(), {5, 0, 10}), FaceThrough(box.Get(), {5, 5, 10}), 1)->GetNbCells(1), 1);
}

TEST_F(EdgePropagationTest, TheChainRunsAsTheSupportFaceBoundaryDoes) {
  const QORBody_var rounded = RoundedBox();
  QOREdge* rim = EdgeThrough(rounded.Get(), {5, 0, 10});
  QORListPtrQORFace faces;
  QORRawCollint sides;
  ASSERT_EQ(QORPGMTopTools::GetBorderedFaces(rounded.Get(), rim, faces, sides), 2);
  for (int k = 1; k <= 2; ++k) {
    const QORBody_var chain = Extract(rounded, rim, faces[k], 1);
    QORDomain* wire = chain->GetDomain(1);
    QORListPtrQORCell edges = wire->GetCells(1);
    QORRawCollint orientations;
    for (QORCell* edge : edges) orientations.Append(wire->GetCellOrientation(edge));
    EXPECT_TRUE(RunOnEachOther(edges, orientations));
    int shellSense = 0;
    QORPGMTopTools::GetShell(rounded.Get(), faces[k], &shellSense);
    EXPECT_EQ(wire->GetCellOrientation(rim), sides[k] * shellSense) << k;
  }
}

TEST_F(EdgePropagationTest, RefusesAnEdgeOfAnotherBodyOrAnUnknownContinuity) {
  const QORBody_var box = Box(10, 10, 10);
  const QORBody_var other = Box(1, 1, 1, 50);
  auto foreign =
      QORPGMCreateTopEdgePropagation(factory.Get(), &topData, box.Get(), EdgeThrough(other.Get(), {50.5, 0, 0}));
  EXPECT_EQ(ErrorOf([&] { foreign->Run(); }), "The edge to propagate from does not belong to the body.");
  auto wrong = QORPGMCreateTopEdgePropagation(factory.Get(), &topData, box.Get(), EdgeThrough(box.Get(), {5, 0, 0}));
  wrong->SetContinuity(3);
  EXPECT_NE(ErrorOf([&] { wrong->Run(); }), "");
}

TEST_F(EdgePropagationTest, TheFilletPropagationTurnsItsEdgesAlongTheChain) {
  const QORBody_var rounded = RoundedBox();
  QOREdge* rim = EdgeThrough(rounded.Get(), {5, 0, 10});
  for (const auto type : {QORPropagationManual, QORPropagationTangency}) {
    auto propagation = QORPGMCreatePropagationEdge(factory.Get(), &topData, rounded.Get(), {rim}, type);
    EXPECT_EQ(propagation->Run(), 1);
    const QORListPtrQORCell edges = propagation->GetResult();
    const QORRawCollint orientations = propagation->GetOrientations();
    EXPECT_EQ(edges.Size(), type == QORPropagationManual ? 1 : 8);
    ASSERT_EQ(orientations.Size(), edges.Size());
    EXPECT_EQ(orientations[1], 1) << "the given edge as it is";
    if (type == QORPropagationTangency) {
      EXPECT_TRUE(RunOnEachOther(edges, orientations)) << "a closed chain";
    }
  }
}
