// A body or a cell taken out of its factory keeps living while held: asked for its topology, it answers with
// its own cells, and a cell that knows none of the cells that bound it refuses with the kernel's error.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Host/Kernel/QORPGMTopTools.h"
#include "Host/Kernel/QORPropagationOperator.h"
#include "Host/Kernel/QORRZLCoordSystemBodyAttr.h"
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

namespace {

/// Bodies whose cells a thrown-away result leaves to those who hold them: a drilled box, whose hole's rims are
/// closed edges and whose side has a seam, a stadium face whose line, arc and line are tangent in a chain, and
/// an axis system.
class RemovedCellsTest : public KernelTest {
 protected:
  QORBody_var drilled = Boolean(QORBooleanType::Difference, Box(40, 30, 10).Get(), Cylinder(20, 15, 4, -1, 12).Get());
  QORBody_var stadium = Face(QORTopProfile()
                                 .AddLine({0, 0, 0}, {10, 0, 0})
                                 .AddArc({10, 0, 0}, {15, 5, 0}, {10, 10, 0})
                                 .AddLine({10, 10, 0}, {0, 10, 0})
                                 .AddLine({0, 10, 0}, {0, 0, 0}));
  QORBody_var axes =
      QORPGMCreateAxisSystemBody(factory.Get(), QORMathAxis({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 10);

  /// Takes the bodies, their domains and all their cells out of the factory.
  void RemoveAll() {
    for (const QORBody_var& body : {drilled, stadium, axes}) {
      for (QORCell* cell : body->GetAllCells()) factory->Remove(cell);
      for (QORDomain* domain : body->GetDomains()) factory->Remove(domain);
      factory->Remove(body.Get());
    }
  }

  /// A cell by the tag it had in the factory, which a removal takes off it; "-" for none.
  std::string TagOf(const QORGeometry* cell) const {
    if (!cell) return "-";
    const auto named = tags.find(cell);
    return named == tags.end() ? "?" : std::to_string(named->second);
  }

  const std::map<const QORGeometry*, std::int32_t> tags = [this] {
    std::map<const QORGeometry*, std::int32_t> tags;
    for (const QORBody_var& body : {drilled, stadium, axes})
      for (const QORCell* cell : body->GetAllCells()) tags[cell] = cell->GetPersistentTag();
    return tags;
  }();
};

}  // namespace

TEST_F(RemovedCellsTest, CellsTakenOutOfTheirFactoryAnswerWhatTheyAnsweredBefore) {
  // The naming reads a result's boundaries: its edges then know their vertices.
  for (const QORBody_var& body : {drilled, stadium, axes}) body->GetBoundaries();
  const auto edgesOf = [](const QORBody_var& body) {
    std::vector<QOREdge*> edges;
    for (QORCell* cell : body->GetAllCells(1)) edges.push_back(static_cast<QOREdge*>(cell));
    return edges;
  };
  const struct {
    const char* query;
    std::function<std::string()> answer;
  } queries[] = {
      {"start and end vertices",
       [&] {
         std::string text;
         for (const QORBody_var& body : {drilled, stadium, axes})
           for (const QOREdge* edge : edgesOf(body))
             text += TagOf(edge) + ":" + TagOf(edge->GetStartVertex().Get()) + "," + TagOf(edge->GetEndVertex().Get()) +
                     " ";
         return text;
       }},
      {"common edge of two faces",
       [&] {
         std::string text;
         for (const QORBody_var& body : {drilled, axes}) {
           const QORListPtrQORCell faces = body->GetAllCells(2);
           for (QORCell* first : faces)
             for (QORCell* second : faces)
               text +=
                   TagOf(QORPGMTopTools::GetCommonEdge(static_cast<QORFace*>(first), static_cast<QORFace*>(second))) +
                   " ";
         }
         return text;
       }},
      {"axis-system codes",
       [&] {
         std::string text;
         for (short dimension = 0; dimension <= 2; ++dimension)
           for (QORCell* cell : axes->GetAllCells(dimension))
             text += TagOf(cell) + ":" +
                     std::to_string(static_cast<int>(axes->GetCoordSystemAttribute()->GetElementCode(cell))) + " ";
         return text;
       }},
      {"sharpness and convexity",
       [&] {
         std::string text;
         for (const QOREdge* edge : edgesOf(drilled)) {
           const QORListPtrQORFace faces = drilled->GetEdgeFaces(edge);
           int convexity = 0;
           const int sharp =
               QORPGMTopTools::GetSharpness(edge, faces[1], faces[2], 0.0087266463, drilled.Get(), &convexity);
           text += TagOf(edge) + ":" + std::to_string(sharp) + "," + std::to_string(convexity) + " ";
         }
         return text;
       }},
      {"edges turned along their chain",
       [&] {
         QORListPtrQOREdge bottom;
         bottom.Append(EdgeThrough(stadium.Get(), {5, 0, 0}));
         auto propagation = QORPGMCreatePropagationEdge(factory.Get(), &topData, stadium.Get(), bottom);
         propagation->Run();
         const QORListPtrQORCell reached = propagation->GetResult();
         const QORRawCollint orientations = propagation->GetOrientations();
         std::set<std::string> turned;
         for (int position = 1; position <= reached.Size(); ++position)
           turned.insert(TagOf(reached[position]) + ":" + std::to_string(orientations[position]));
         std::string text;
         for (const std::string& edge : turned) text += edge + " ";
         return text;
       }},
      {"edges propagated by tangency",
       [&] {
         std::string text;
         for (const QORBody_var& body : {drilled, stadium})
           for (QOREdge* edge : edgesOf(body)) {
             QORListPtrQOREdge from;
             from.Append(edge);
             // The edges reached, the given one first; the others come in order of tag, which a removal takes
             // off them, so they are compared as a set.
             const QORListPtrQOREdge reached = QORPGMTopTools::PropagateEdges(body.Get(), from);
             std::set<std::string> others;
             for (int position = 2; position <= reached.Size(); ++position) others.insert(TagOf(reached[position]));
             text += TagOf(edge) + ":" + TagOf(reached.Size() ? reached[1] : nullptr);
             for (const std::string& other : others) text += " " + other;
             text += ";";
           }
         return text;
       }},
  };
  std::vector<std::string> before;
  for (const auto& entry : queries) before.push_back(entry.answer());
  RemoveAll();
  ASSERT_EQ(drilled->GetAllCells(1)[1]->GetFactory(), nullptr);
  for (std::size_t index = 0; index < std::size(queries); ++index)
    EXPECT_EQ(queries[index].answer(), before[index]) << queries[index].query;
}

TEST_F(RemovedCellsTest, ARemovedEdgeThatNeverReadItsVerticesRefusesThemWithTheKernelsErrorWhileItsBodyAnswers) {
  RemoveAll();
  for (QORCell* cell : stadium->GetAllCells(1)) {
    const auto* edge = static_cast<const QOREdge*>(cell);
    EXPECT_EQ(ErrorOf([&] { edge->GetStartVertex(); }),
              "The element was taken out of its geometry and no longer knows the elements that bound it.");
    EXPECT_EQ(ErrorOf([&] { edge->GetEndVertex(); }),
              "The element was taken out of its geometry and no longer knows the elements that bound it.");
    EXPECT_EQ(stadium->GetEdgeVertices(edge).Size(), 2);
  }
  // Tangency is told from the shapes the edges and vertices stand on: the line, the arc and the line.
  QORListPtrQOREdge bottom;
  bottom.Append(EdgeThrough(stadium.Get(), {5, 0, 0}));
  ASSERT_NE(bottom[1], nullptr);
  EXPECT_EQ(QORPGMTopTools::PropagateEdges(stadium.Get(), bottom).Size(), 3);
}

TEST_F(RemovedCellsTest, TheCurveOfARemovedEdgeTellsWhetherItIsClosed) {
  RemoveAll();
  // The curves are made once their edges have no factory: the hole's two rims are closed, no other edge is.
  int closed = 0;
  for (QORCell* cell : drilled->GetAllCells(1)) closed += static_cast<QOREdge*>(cell)->GetCurve()->IsClosed();
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(drilled->GetNbCells(1), 15);
}
