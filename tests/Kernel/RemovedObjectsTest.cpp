// A body or a cell taken out of its factory keeps living while held: asked for its topology, it answers with
// its own cells.

#include <string>
#include <vector>

#include "tests/Kernel/KernelFixture.h"

namespace {

/// Tags of cells, in the order given.
template <class List>
std::vector<std::int32_t> TagsOf(const List& cells) {
  std::vector<std::int32_t> tags;
  for (const auto* cell : cells) tags.push_back(cell->GetPersistentTag());
  return tags;
}

/// What a body answers about the neighbours of each of its cells, as text with the cells' tags, which a
/// removal leaves to the cells.
std::vector<std::string> Topology(const QORBody& body) {
  std::vector<std::string> seen;
  const auto note = [&](const char* what, const QORCell* cell, const std::vector<std::int32_t>& tags) {
    std::string line = std::string(what) + " " + std::to_string(cell->GetPersistentTag()) + ":";
    for (const std::int32_t tag : tags) line += " " + std::to_string(tag);
    seen.push_back(line);
  };
  for (QORCell* cell : body.GetAllCells(2)) {
    const auto* face = static_cast<const QORFace*>(cell);
    note("face edges", face, TagsOf(body.GetFaceEdges(face)));
    note("face vertices", face, TagsOf(body.GetFaceVertices(face)));
    for (const QORListPtrQOREdge& loop : body.GetFaceLoops(face)) note("face loop", face, TagsOf(loop));
    note("boundary", face, TagsOf(body.GetBoundaryCells(face)));
  }
  for (QORCell* cell : body.GetAllCells(1)) {
    const auto* edge = static_cast<const QOREdge*>(cell);
    note("edge faces", edge, TagsOf(body.GetEdgeFaces(edge)));
    note("edge vertices", edge, TagsOf(body.GetEdgeVertices(edge)));
    std::vector<std::int32_t> bounded;
    for (const QORBoundedCell& around : body.GetBoundedCells(edge))
      bounded.push_back(around.cell->GetPersistentTag() * around.side);
    note("bounded", edge, bounded);
  }
  for (QORCell* cell : body.GetAllCells(0)) {
    const auto* vertex = static_cast<const QORVertex*>(cell);
    note("vertex edges", vertex, TagsOf(body.GetVertexEdges(vertex)));
    note("vertex faces", vertex, TagsOf(body.GetVertexFaces(vertex)));
  }
  for (QORCell* cell : body.GetAllCells(2)) {
    QORListPtrQORCell one;
    one.Append(cell);
    note("neighbours", cell, TagsOf(body.GetNeighborhood(one, 1, 0)));
  }
  const QORBodyBoundaries boundaries = body.GetBoundaries();
  std::string counts = "boundaries:";
  for (const int faces : boundaries.edgeFaces) counts += " " + std::to_string(faces);
  for (std::size_t at = 0; at < boundaries.vertexOnEdge.size(); ++at)
    counts +=
        std::string(" ") + (boundaries.vertexOnEdge[at] ? "e" : "-") + (boundaries.vertexOnFreeEdge[at] ? "f" : "-");
  seen.push_back(counts);
  return seen;
}

}  // namespace

TEST_F(KernelTest, ABodyTakenOutOfItsFactoryAnswersItsTopologyAsBefore) {
  // A box, and a box with a hole whose side has a seam and whose rims are circles of one edge.
  const struct {
    const char* name;
    QORBody_var body;
  } cases[] = {
      {"box", Box(40, 30, 10)},
      {"drilled", Boolean(QORBooleanType::Difference, Box(40, 30, 10).Get(), Cylinder(20, 15, 4, -1, 12).Get())},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.name);
    const std::vector<std::string> before = Topology(*entry.body);
    factory->Remove(entry.body.Get());
    ASSERT_EQ(entry.body->GetFactory(), nullptr);
    EXPECT_EQ(Topology(*entry.body), before);
  }
}

TEST_F(KernelTest, AnEdgeTakenOutOfItsFactoryAnswersItsOwnVerticesAndFacesInTheBodyThatHoldsIt) {
  QORBody_var box = Box(40, 30, 10);
  QOREdge* edge = EdgeThrough(box.Get(), {20, 0, 0});
  ASSERT_NE(edge, nullptr);
  const std::vector<std::int32_t> vertices = TagsOf(box->GetEdgeVertices(edge));
  const std::vector<std::int32_t> faces = TagsOf(box->GetEdgeFaces(edge));
  ASSERT_EQ(vertices.size(), 2u);
  ASSERT_EQ(faces.size(), 2u);
  const std::int32_t tag = edge->GetPersistentTag();
  factory->Remove(edge);
  ASSERT_EQ(edge->GetFactory(), nullptr);
  ASSERT_TRUE(box->ContainsCell(edge));

  EXPECT_EQ(TagsOf(box->GetEdgeVertices(edge)), vertices);
  EXPECT_EQ(TagsOf(box->GetBoundaryCells(edge)), vertices);
  EXPECT_EQ(TagsOf(box->GetEdgeFaces(edge)), faces);
  // Every edge of the box still has its two faces and every vertex its edges.
  const QORBodyBoundaries boundaries = box->GetBoundaries();
  EXPECT_EQ(boundaries.edgeFaces, std::vector<int>(12, 2));
  EXPECT_EQ(boundaries.vertexOnEdge, std::vector<bool>(8, true));
  EXPECT_EQ(boundaries.vertexOnFreeEdge, std::vector<bool>(8, false));
  EXPECT_FALSE(factory->FindObjectFromTag(tag));
}

TEST_F(KernelTest, AFaceTakenOutOfItsFactoryAnswersItsOwnEdgesAndVertices) {
  QORBody_var box = Box(40, 30, 10);
  QORFace* top = nullptr;
  for (QORCell* cell : box->GetAllCells(2))
    if (cell->EstimateCenter().GetZ() > 10 - 1e-6) top = static_cast<QORFace*>(cell);
  ASSERT_NE(top, nullptr);
  const std::vector<std::int32_t> edges = TagsOf(box->GetFaceEdges(top));
  const std::vector<std::int32_t> vertices = TagsOf(box->GetFaceVertices(top));
  ASSERT_EQ(edges.size(), 4u);
  factory->Remove(top);
  EXPECT_EQ(TagsOf(box->GetFaceEdges(top)), edges);
  EXPECT_EQ(TagsOf(box->GetFaceVertices(top)), vertices);
  EXPECT_EQ(TagsOf(box->GetBoundaryCells(top)), edges);
  ASSERT_EQ(box->GetFaceLoops(top).Size(), 1);
  EXPECT_EQ(box->GetFaceLoops(top)[1].Size(), 4);
}
