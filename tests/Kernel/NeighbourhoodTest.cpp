// How the naming reads curved solids: seams, poles and closed edges told apart.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>

#include "Host/Kernel/QORPGMKQTools.h"
#include "Host/Kernel/QORPGMTopTools.h"
#include "Host/Kernel/QORPGMTopologicalBasic.h"
#include "Host/Kernel/QORSphere.h"
#include "Host/Kernel/QORTopCreateDomainsOperator.h"
#include "Host/Kernel/QORTopGeometryBodyOperator.h"
#include "Host/Kernel/QORTopProfileOperator.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Naming/QORReportTopoAccess.h"
#include "tests/Kernel/KernelFixture.h"

TEST_F(KernelTest, ABoxEdgeHasTwoFacesAndAVertexThree) {
  QORBody_var box = Box(10, 20, 30);
  for (QORCell* cell : box->GetAllCells(1)) {
    const QORListPtrQORFace faces = box->GetEdgeFaces(static_cast<QOREdge*>(cell));
    ASSERT_EQ(faces.Size(), 2);
    EXPECT_NE(faces[1], faces[2]);
    EXPECT_LT(faces[1]->GetPersistentTag(), faces[2]->GetPersistentTag());
  }
  for (QORCell* cell : box->GetAllCells(0)) {
    EXPECT_EQ(box->GetVertexFaces(static_cast<QORVertex*>(cell)).Size(), 3);
    EXPECT_EQ(box->GetVertexEdges(static_cast<QORVertex*>(cell)).Size(), 3);
  }
  for (QORCell* cell : box->GetAllCells(2)) {
    EXPECT_EQ(box->GetFaceEdges(static_cast<QORFace*>(cell)).Size(), 4);
    EXPECT_EQ(box->GetFaceVertices(static_cast<QORFace*>(cell)).Size(), 4);
    const auto domains = box->GetCellDomains(cell);
    ASSERT_EQ(domains.Size(), 1);
    EXPECT_EQ(std::abs(domains[1].second), 1);
  }
  // A face's neighbours through its edges: the four faces around it.
  QORListPtrQORCell one;
  one.Append(box->GetAllCells(2)[1]);
  EXPECT_EQ(box->GetNeighborhood(one, 1, 0).Size(), 4);
}

TEST_F(KernelTest, AThroughHoleNamesItsEdgesAndVerticesByDistinctFaces) {
  QORBody_var box = Box(40, 30, 10);
  QORBody_var tool = Cylinder(20, 15, 4, -1, 12);
  QORBody_var drilled = Boolean(QORBooleanType::Difference, box.Get(), tool.Get());
  // No two edges and no two vertices have the same faces: each is named by them.
  std::set<std::vector<std::int32_t>> edgeNames, vertexNames;
  for (QORCell* cell : drilled->GetAllCells(1)) {
    std::vector<std::int32_t> name;
    for (QORFace* face : drilled->GetEdgeFaces(static_cast<QOREdge*>(cell))) name.push_back(face->GetPersistentTag());
    EXPECT_EQ(name.size(), 2u);
    EXPECT_TRUE(edgeNames.insert(name).second);
  }
  for (QORCell* cell : drilled->GetAllCells(0)) {
    std::vector<std::int32_t> name;
    for (QORFace* face : drilled->GetVertexFaces(static_cast<QORVertex*>(cell)))
      name.push_back(face->GetPersistentTag());
    EXPECT_TRUE(vertexNames.insert(name).second);
  }
}

TEST_F(KernelTest, TheTwoPolesOfASphereAreToldApartByTheirSide) {
  QORBody_var sphere = Sphere();
  auto* face = static_cast<QORFace*>(sphere->GetAllCells(2)[1]);
  ASSERT_EQ(face->GetSurface()->GetGeometryType(), QORGeometryType::Sphere);
  std::set<QORParamSide> sides;
  for (QORCell* cell : sphere->GetAllCells(0)) {
    auto* pole = static_cast<QORVertex*>(cell);
    EXPECT_EQ(sphere->GetVertexFaces(pole).Size(), 1);
    sides.insert(pole->GetPoleSide(face));
  }
  EXPECT_EQ(sides.size(), 2u);
  EXPECT_EQ(sides.count(QORParamSide::None), 0u);
  // The one edge is the seam: its face on both sides.
  auto* seam = static_cast<QOREdge*>(sphere->GetAllCells(1)[1]);
  const QORListPtrQORFace faces = sphere->GetEdgeFaces(seam);
  ASSERT_EQ(faces.Size(), 2);
  EXPECT_EQ(faces[1], faces[2]);
  const auto bounded = sphere->GetBoundedCells(seam);
  ASSERT_EQ(bounded.Size(), 2);
  EXPECT_EQ(bounded[1].side, -bounded[2].side);
}

TEST_F(KernelTest, ACylinderCircleAndItsVertexShareTheirFaces) {
  QORBody_var cylinder = Cylinder(0, 0, 5, 0, 10);
  for (QORCell* cell : cylinder->GetAllCells(1)) {
    auto* edge = static_cast<QOREdge*>(cell);
    if (!edge->IsClosed()) continue;
    QORVertex_var vertex = edge->GetStartVertex();
    EXPECT_EQ(vertex.Get(), edge->GetEndVertex().Get());
    const QORListPtrQORFace edgeFaces = cylinder->GetEdgeFaces(edge),
                            vertexFaces = cylinder->GetVertexFaces(vertex.Get());
    EXPECT_EQ(edgeFaces, vertexFaces);
    EXPECT_EQ(vertex->GetPoleSide(edgeFaces[1]), QORParamSide::None);
  }
}

TEST_F(KernelTest, BorderedFacesGiveTheSidesAndShellsTheOrientation) {
  QORBody_var cylinder = Cylinder(0, 0, 5, 0, 10);
  for (QORCell* cell : cylinder->GetAllCells(1)) {
    auto* edge = static_cast<QOREdge*>(cell);
    QORListPtrQORFace faces;
    QORRawCollint sides;
    ASSERT_EQ(QORPGMTopTools::GetBorderedFaces(cylinder.Get(), edge, faces, sides, 1), 2);
    // In a closed shell every edge runs once each way: side in face times face in shell.
    int senses[2] = {0, 0};
    for (int index = 1; index <= 2; ++index) {
      QORPGMTopTools::GetShell(cylinder.Get(), faces[index], &senses[index - 1]);
      senses[index - 1] *= sides[index];
    }
    EXPECT_EQ(senses[0] + senses[1], 0);
    EXPECT_EQ(QORPGMTopologicalBasic::GetBnddCells(edge, cylinder.Get()).Size(), 2);
    QORListPtrQORFace bounded;
    EXPECT_EQ(QORPGMTopologicalBasic::GetBnddFaces(edge, cylinder.Get(), bounded), 2);
    for (QORFace* face : bounded) EXPECT_TRUE(faces.Locate(face));
    EXPECT_EQ(QORPGMTopologicalBasic::GetBnddFaces(edge, nullptr, bounded), 0);
    EXPECT_TRUE(bounded.IsEmpty());
  }
  for (QORCell* cell : cylinder->GetAllCells(2)) {
    int orientation = 0;
    QORDomain* shell = QORPGMTopTools::GetShell(cylinder.Get(), static_cast<QORFace*>(cell), &orientation);
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(std::abs(orientation), 1);
  }
  QORListPtrQORCell followed;
  EXPECT_EQ(QORPGMKQTools::GetExpectedCellsForReporting(cylinder.Get(), followed), 1 + 3 + 3 + 2);
}

TEST_F(KernelTest, NeighbourhoodsForgottenAmongManyBodiesAreMadeAgainTheSame) {
  // More bodies than keep their neighbourhoods at once; some are dropped while they keep them.
  std::vector<QORBody_var> bodies;
  std::vector<std::vector<std::vector<std::int32_t>>> first;
  auto facesOfEdges = [](const QORBody_var& body) {
    std::vector<std::vector<std::int32_t>> faces;
    for (QORCell* cell : body->GetAllCells(1)) {
      std::vector<std::int32_t> tags;
      for (QORFace* face : body->GetEdgeFaces(static_cast<QOREdge*>(cell))) tags.push_back(face->GetPersistentTag());
      for (QOREdge* edge : body->GetVertexEdges(body->GetEdgeVertices(static_cast<QOREdge*>(cell))[1]))
        tags.push_back(edge->GetPersistentTag());
      faces.push_back(tags);
    }
    return faces;
  };
  for (int index = 0; index < 40; ++index) {
    bodies.push_back(Box(10 + index, 20, 30));
    first.push_back(facesOfEdges(bodies.back()));
    if (index % 3 == 2) bodies[index - 1] = {};
  }
  for (std::size_t index = 0; index < bodies.size(); ++index) {
    if (!bodies[index]) continue;
    EXPECT_EQ(facesOfEdges(bodies[index]), first[index]) << index;
  }
}

TEST_F(KernelTest, BodiesThatGoWhileTheyKeepTheirNeighbourhoodsLeaveNothingThatLaterQuestionsTouch) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto askEdgeFaces = [](const QORBody_var& body) {
    for (QORCell* cell : body->GetAllCells(1)) EXPECT_EQ(body->GetEdgeFaces(static_cast<QOREdge*>(cell)).Size(), 2);
  };
  // Bodies go while they keep their neighbourhoods, and what they were is written over; later bodies asked
  // push the least recent out of those that keep them.
  EXPECT_EXIT(
      {
        {
          std::vector<QORBody_var> gone;
          for (int index = 0; index < 8; ++index) {
            gone.push_back(Box(10 + index, 20, 30));
            askEdgeFaces(gone.back());
          }
        }
        NewJournal();
        // Their memory is taken again and written over by whatever comes next.
        std::vector<std::unique_ptr<char[]>> over;
        for (std::size_t size = 16; size <= 2048; size += 16)
          for (int copy = 0; copy < 8; ++copy) {
            over.emplace_back(new char[size]);
            std::memset(over.back().get(), 0x5a, size);
          }
        // Then more bodies are asked than keep their neighbourhoods at once: each one asked pushes the least
        // recent out.
        std::vector<QORBody_var> asked;
        for (int index = 0; index < 40; ++index) {
          asked.push_back(Box(10 + index, 20, 30, 100));
          askEdgeFaces(asked.back());
        }
        std::exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(KernelTest, TheFollowedCellsOfAWholeBodyHaveTheKindsEachCellIsAskedFor) {
  // Solids with seams and poles, a skin with a hole, an open wire, a closed wire and a lone point: every
  // kind of followed cell, and cells that are followed by none.
  std::vector<std::pair<const char*, QORBody_var>> bodies;
  bodies.push_back({"box", Box(10, 20, 30)});
  QORBody_var drilledBox = Box(40, 30, 10);
  QORBody_var drill = Cylinder(20, 15, 4, -1, 12);
  bodies.push_back({"drilled box", Boolean(QORBooleanType::Difference, drilledBox.Get(), drill.Get())});
  bodies.push_back({"sphere", Sphere()});
  QORTopProfile holed = QORTopProfile::Rectangle(0, 0, 30, 20, 0);
  holed.AddCircle({15, 10, 0}, {0, 0, 1}, 4);
  bodies.push_back({"skin with a hole", Face(holed)});
  for (const bool closed : {false, true}) {
    QORTopProfile path;
    path.AddLine({0, 0, 0}, {10, 0, 0}).AddLine({10, 0, 0}, {10, 5, 0});
    if (closed) path.AddLine({10, 5, 0}, {0, 0, 0});
    NewJournal();
    auto wire = QORPGMCreateTopWire(factory.Get(), &topData, path);
    wire->Run();
    bodies.push_back({closed ? "closed wire" : "open wire", wire->GetResult()});
  }
  QORPoint_var point = factory->CreatePoint({1, 2, 3});
  NewJournal();
  auto vertex = QORPGMCreateTopVertex(factory.Get(), &topData, point.Get());
  vertex->Run();
  bodies.push_back({"point", vertex->GetResult()});

  for (const auto& [name, body] : bodies) {
    ASSERT_TRUE(body) << name;
    QORListValQORBaseUnknown_var cells;
    QORRawCollint kinds;
    const int found = QORReportTopoAccess::GetFollowedCells(body.Get(), cells, kinds);
    std::vector<std::pair<QORCell*, int>> whole, oneByOne;
    for (int position = 1; position <= found; ++position) whole.push_back({CellOf(cells[position]), kinds[position]});
    for (short dimension = 2; dimension >= 0; --dimension)
      for (QORCell* cell : body->GetAllCells(dimension))
        if (const int kind = QORReportTopoAccess::GetCellKind(body.Get(), cell); kind >= 0)
          oneByOne.push_back({cell, kind});
    EXPECT_EQ(whole, oneByOne) << name;
  }
  // What the bodies hold: faces only for solids, border edges and vertices for the skin, wire edges and
  // their ends for the open wire.
  auto count = [&](int which, int kind) {
    QORListValQORBaseUnknown_var cells;
    QORRawCollint kinds;
    QORReportTopoAccess::GetFollowedCells(bodies[which].second.Get(), cells, kinds);
    return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
  };
  EXPECT_EQ(count(1, QORReportTopoAccess::Face), 7);
  EXPECT_EQ(count(1, QORReportTopoAccess::BorderEdge), 0);
  EXPECT_EQ(count(3, QORReportTopoAccess::BorderEdge), 5);
  EXPECT_EQ(count(3, QORReportTopoAccess::BorderVertex), 5);
  EXPECT_EQ(count(4, QORReportTopoAccess::WireEdge), 2);
  EXPECT_EQ(count(6, QORReportTopoAccess::BorderVertex), 1);
}

TEST_F(KernelTest, ABodyHoldsTheEdgesAndVerticesOfTheFacesItSharesWithAnEarlierOne) {
  // The second cut keeps the first one's faces but the top and the bottom: their cells come back as they
  // were, with every edge and vertex around them.
  QORBody_var box = Box(40, 30, 10);
  QORBody_var first = Cylinder(10, 15, 4, -1, 12);
  QORBody_var second = Cylinder(30, 15, 4, -1, 12);
  QORBody_var once = Boolean(QORBooleanType::Difference, box.Get(), first.Get());
  QORBody_var twice = Boolean(QORBooleanType::Difference, once.Get(), second.Get());
  EXPECT_EQ(twice->GetNbCells(2), 8);
  EXPECT_EQ(twice->GetNbCells(1), 12 + 2 * 3);
  EXPECT_EQ(twice->GetNbCells(0), 8 + 2 * 2);
  int shared = 0, aroundFaces = 0;
  for (QORCell* face : twice->GetAllCells(2)) {
    shared += once->ContainsCell(face);
    aroundFaces += twice->GetFaceEdges(static_cast<QORFace*>(face)).Size();
    for (QOREdge* edge : twice->GetFaceEdges(static_cast<QORFace*>(face))) {
      EXPECT_TRUE(twice->ContainsCell(edge));
      for (QORVertex* vertex : twice->GetEdgeVertices(edge)) EXPECT_TRUE(twice->ContainsCell(vertex));
    }
  }
  EXPECT_EQ(shared, 5);
  // Four sides of four edges, the top and the bottom of six, two holes of two rims and a seam.
  EXPECT_EQ(aroundFaces, 4 * 4 + 2 * 6 + 2 * 3);
  const QORListPtrQORCell all = twice->GetAllCells();
  EXPECT_EQ(std::set<QORCell*>(all.begin(), all.end()).size(), static_cast<std::size_t>(all.Size()));
}

TEST_F(KernelTest, AFaceGivesItsLoopsOuterFirstEachInTheOrderItRuns) {
  QORBody_var box = Box(40, 40, 10);
  QORBody_var drilled = Boolean(QORBooleanType::Difference, box.Get(), Box(10, 10, 20, 15, 15, -5).Get());
  QORFace* top = nullptr;
  for (QORCell* cell : drilled->GetAllCells(2))
    if (std::abs(cell->EstimateCenter().GetZ() - 10) < 1e-6) top = static_cast<QORFace*>(cell);
  ASSERT_TRUE(top);
  const QORList<QORListPtrQOREdge> loops = drilled->GetFaceLoops(top);
  ASSERT_EQ(loops.Size(), 2);
  for (const QORListPtrQOREdge& loop : loops) {
    ASSERT_EQ(loop.Size(), 4);
    // Each edge meets the next one, and the last the first.
    for (int position = 1; position <= loop.Size(); ++position) {
      const QOREdge* edge = loop[position];
      const QOREdge* next = loop[position % loop.Size() + 1];
      const bool meet = edge->GetStartVertex() == next->GetStartVertex() ||
                        edge->GetStartVertex() == next->GetEndVertex() ||
                        edge->GetEndVertex() == next->GetStartVertex() || edge->GetEndVertex() == next->GetEndVertex();
      EXPECT_TRUE(meet);
    }
  }
  EXPECT_NEAR(loops[1][1]->GetBoundingBox().GetHigh().GetX() - loops[1][1]->GetBoundingBox().GetLow().GetX() +
                  loops[1][1]->GetBoundingBox().GetHigh().GetY() - loops[1][1]->GetBoundingBox().GetLow().GetY(),
              40, 1e-6)
      << "the outer loop comes first";
  EXPECT_TRUE(drilled->GetFaceLoops(nullptr).IsEmpty());
}

namespace {

/// The boundaries of the body, read whole, count for each edge and vertex what its neighbourhoods give: the
/// faces around an edge (two at most), whether a vertex ends an edge and whether it ends a free one.
void ExpectBoundariesAsNeighbourhoodsGive(const QORBody& body, const char* what, int freeEdges) {
  const QORBodyBoundaries boundaries = body.GetBoundaries();
  const QORListPtrQORCell edges = body.GetAllCells(1), vertices = body.GetAllCells(0);
  ASSERT_EQ(boundaries.edgeFaces.size(), static_cast<std::size_t>(edges.Size())) << what;
  ASSERT_EQ(boundaries.vertexOnEdge.size(), static_cast<std::size_t>(vertices.Size())) << what;
  int free = 0;
  for (int index = 1; index <= edges.Size(); ++index) {
    const int faces = body.GetEdgeFaces(static_cast<QOREdge*>(edges[index])).Size();
    EXPECT_EQ(boundaries.edgeFaces[index - 1], std::min(faces, 2)) << what << ", edge " << index;
    free += faces == 1;
  }
  EXPECT_EQ(free, freeEdges) << what;
  for (int index = 1; index <= vertices.Size(); ++index) {
    bool onFreeEdge = false;
    const QORListPtrQOREdge around = body.GetVertexEdges(static_cast<QORVertex*>(vertices[index]));
    for (QOREdge* edge : around) onFreeEdge = onFreeEdge || body.GetEdgeFaces(edge).Size() == 1;
    EXPECT_EQ(boundaries.vertexOnEdge[index - 1], around.Size() > 0) << what << ", vertex " << index;
    EXPECT_EQ(boundaries.vertexOnFreeEdge[index - 1], onFreeEdge) << what << ", vertex " << index;
  }
}

}  // namespace

TEST_F(KernelTest, TheBoundariesOfABodyCountWhatItsNeighbourhoodsGive) {
  QORBody_var box = Box(40, 30, 10);
  QORBody_var drilled = Boolean(QORBooleanType::Difference, box.Get(), Cylinder(20, 15, 4, -1, 12).Get());
  QORBody_var face = Face(QORTopProfile::Rectangle(0, 0, 5, 5));
  NewJournal();
  auto wire = QORPGMCreateTopWire(factory.Get(), &topData, QORTopProfile().AddLine({0, 0, 0}, {5, 0, 0}));
  wire->Run();
  struct Case {
    const char* what;
    QORBody_var body;
    int freeEdges;
  };
  const Case cases[] = {{"box", box, 0},
                        {"drilled box, seams among its edges", drilled, 0},
                        {"lone face", face, 4},
                        {"lone line", wire->GetResult(), 0}};
  // Each twice: the second reading finds the vertices that the first taught each edge.
  for (int reading = 1; reading <= 2; ++reading)
    for (const Case& test : cases) ExpectBoundariesAsNeighbourhoodsGive(*test.body, test.what, test.freeEdges);
}

TEST_F(KernelTest, TheBoundariesOfAResultFindTheVertexMadeAnewWhereOneWasTakenOutOfItsFactory) {
  QORBody_var box = Box(40, 30, 10);
  // The box's edges learn their vertices; then the corner's vertex leaves the factory, and the cut, which
  // keeps the corner's edges as they were, makes a vertex of its own there.
  ExpectBoundariesAsNeighbourhoodsGive(*box, "box", 0);
  QORCell* corner = nullptr;
  for (QORCell* vertex : box->GetAllCells(0))
    if (vertex->EstimateCenter().DistanceTo({0, 0, 0}) < 1e-6) corner = vertex;
  ASSERT_NE(corner, nullptr);
  factory->Remove(corner);
  QORBody_var drilled = Boolean(QORBooleanType::Difference, box.Get(), Cylinder(20, 15, 4, -1, 12).Get());
  ASSERT_FALSE(drilled->ContainsCell(corner));
  ExpectBoundariesAsNeighbourhoodsGive(*drilled, "drilled box", 0);
  const QORBodyBoundaries boundaries = drilled->GetBoundaries();
  for (const bool onEdge : boundaries.vertexOnEdge) EXPECT_TRUE(onEdge);
}

TEST_F(KernelTest, TheBoundariesOfAResultCountWhatItKeepsOfTheBodyReadBeforeIt) {
  // Each cut keeps the holes drilled before it, their seams among their edges, and is read right after the
  // body it was cut from, which stays, as a part keeps each feature's result.
  std::vector<QORBody_var> bodies{Box(60, 30, 10)};
  ExpectBoundariesAsNeighbourhoodsGive(*bodies.back(), "box", 0);
  for (int hole = 0; hole < 3; ++hole) {
    bodies.push_back(
        Boolean(QORBooleanType::Difference, bodies.back().Get(), Cylinder(10 + 20 * hole, 15, 4, -1, 12).Get()));
    ExpectBoundariesAsNeighbourhoodsGive(*bodies.back(), "drilled box", 0);
  }
  // A lone face is read after it: it keeps none of it.
  ExpectBoundariesAsNeighbourhoodsGive(*Face(QORTopProfile::Rectangle(0, 0, 5, 5)), "lone face", 4);
}

TEST_F(KernelTest, TheBoundariesOfResultsReadBetweenSmallBodiesOfTheirCellsCountWhatTheirNeighbourhoodsGive) {
  // Between two cuts, as between two holes of a part, a body of the top face and one of a rim are read, each
  // reading in the room of the one before it: each cut keeps most of the one before, read three readings
  // earlier, and the small bodies keep a few of its cells at other places of their lists, bounded by fewer
  // faces.
  const auto topOf = [](const QORBody& body) {
    QORCell* top = nullptr;
    for (QORCell* face : body.GetAllCells(2))
      if (std::abs(face->EstimateCenter().GetZ() - 10) < 1e-6) top = face;
    return top;
  };
  const auto bodyOf = [&](const QORListPtrQORCell& cells) {
    NewJournal();
    auto grouping = QORPGMCreateTopCreateDomains(factory.Get(), &topData, cells);
    grouping->Run();
    return grouping->GetResult();
  };
  std::vector<QORBody_var> bodies{Box(100, 30, 10)};
  ExpectBoundariesAsNeighbourhoodsGive(*bodies.back(), "box", 0);
  for (int hole = 0; hole < 4; ++hole) {
    SCOPED_TRACE(testing::Message() << "hole " << hole);
    QORCell* top = topOf(*bodies.back());
    ASSERT_NE(top, nullptr);
    const QORBody_var face = bodyOf(QORListPtrQORCell{top});
    ExpectBoundariesAsNeighbourhoodsGive(*face, "top face", 4 + hole);
    const QORListPtrQOREdge rims = bodies.back()->GetFaceEdges(static_cast<QORFace*>(top));
    const QORBody_var rim = bodyOf(QORListPtrQORCell{rims[rims.Size()]});
    ExpectBoundariesAsNeighbourhoodsGive(*rim, "rim", 0);
    bodies.push_back(
        Boolean(QORBooleanType::Difference, bodies.back().Get(), Cylinder(10 + 20 * hole, 15, 4, -1, 12).Get()));
    ExpectBoundariesAsNeighbourhoodsGive(*bodies.back(), "drilled box", 0);
  }
}

TEST_F(KernelTest, TheBoundariesOfALoneFaceMadeWhereACylindersSideAndSeamStoodCountItsEdgesFree) {
  // A cylinder's seam bounds its side on both sides. The cylinder is read, then a box, each reading in the room
  // of the one before it; then the cylinder goes but for its other cells, its seam just before its side. A cell
  // given back is the first that the next one made takes, and a lone face makes its face first and its edges
  // next: its face and first edge come to stand where the side and the seam stood. The lone face is read twice,
  // the second time after what the reading before it found in the cylinder's room: none of its edges is a seam.
  const QORBody_var box = Box(4, 4, 4, 20, 0, 0);
  QORBody_var cylinder = Cylinder(0, 0, 4, 0, 10);
  QORHandle<QORCell> side, seam;
  std::vector<QORHandle<QORCell>> others;
  for (QORCell* face : cylinder->GetAllCells(2))
    for (QORCell* edge : cylinder->GetAllCells(1))
      if (static_cast<QOREdge*>(edge)->IsSeam(static_cast<QORFace*>(face))) {
        side = QORHandle<QORCell>(face);
        seam = QORHandle<QORCell>(edge);
      }
  ASSERT_TRUE(side && seam);
  for (QORCell* cell : cylinder->GetAllCells())
    if (cell != side.Get() && cell != seam.Get()) others.emplace_back(cell);
  ExpectBoundariesAsNeighbourhoodsGive(*cylinder, "cylinder", 0);
  ExpectBoundariesAsNeighbourhoodsGive(*box, "box", 0);
  NewJournal();
  cylinder = nullptr;
  // The side holds the seam below it: the seam goes as the side does, just before it.
  seam = nullptr;
  side = nullptr;
  const QORBody_var face = Face(QORTopProfile::Rectangle(0, 0, 5, 5));
  ExpectBoundariesAsNeighbourhoodsGive(*face, "lone face", 4);
  ExpectBoundariesAsNeighbourhoodsGive(*face, "lone face read again", 4);
}

TEST_F(KernelTest, TheBoundariesOfFacesMadeWhereFreedFacesStoodCountTheirOwnEdges) {
  // The faces of a box leave its factory: each open box grouped of five of them makes faces of its own on
  // their shapes, bounded by the box's edges, and frees them with its body. The next open box's faces come to
  // stand where those stood, and the faces there now are bounded by other edges.
  QORBody_var box = Box(10, 20, 30);
  const QORListPtrQORCell faces = box->GetAllCells(2);
  for (QORCell* face : faces) factory->Remove(face);
  const auto openBox = [&](int without) {
    QORListPtrQORCell kept;
    for (int position = 1; position <= faces.Size(); ++position)
      if (position != without) kept.Append(faces[position]);
    NewJournal();
    auto grouping = QORPGMCreateTopCreateDomains(factory.Get(), &topData, kept);
    grouping->Run();
    return grouping->GetResult();
  };
  for (int without = 1; without <= faces.Size(); ++without) {
    SCOPED_TRACE(testing::Message() << "without face " << without);
    ExpectBoundariesAsNeighbourhoodsGive(*openBox(without), "open box", 4);
  }
}

TEST_F(KernelTest, EachFaceOfADrilledBlockHasItsOutsideAlongItsNormalTimesItsSenseInTheLump) {
  QORBody_var block = Box(40, 20, 10);
  QORBody_var drill = Cylinder(20, 10, 4, -1, 12);
  QORBody_var drilled = Boolean(QORBooleanType::Difference, block.Get(), drill.Get());
  const auto inMaterial = [](const QORMathPoint& p) {
    const double dx = p.GetX() - 20, dy = p.GetY() - 10;
    return p.GetX() > 0 && p.GetX() < 40 && p.GetY() > 0 && p.GetY() < 20 && p.GetZ() > 0 && p.GetZ() < 10 &&
           dx * dx + dy * dy > 16;
  };
  // Twice, the second time the other way round: every answer of the lump stands however it was asked before.
  QORListPtrQORCell faces = drilled->GetAllCells(2);
  ASSERT_EQ(faces.Size(), 7);
  for (int pass = 0; pass < 2; ++pass)
    for (int at = 1; at <= faces.Size(); ++at) {
      auto* face = static_cast<QORFace*>(faces[pass == 0 ? at : faces.Size() + 1 - at]);
      const auto domains = drilled->GetCellDomains(face);
      ASSERT_EQ(domains.Size(), 1);
      const short sense = domains[1].second;
      ASSERT_EQ(std::abs(sense), 1);
      EXPECT_EQ(domains[1].first->GetCellOrientation(face), sense);
      double u = 0, v = 0;
      face->EstimateCenterParam(u, v);
      const QORMathPoint centre = face->GetSurface()->Eval(u, v);
      const QORMathVector outside = (0.5 * sense) * face->EvalNormal(u, v).Vector();
      EXPECT_FALSE(inMaterial(centre + outside)) << "face " << at << " pass " << pass;
      EXPECT_TRUE(inMaterial(centre - outside)) << "face " << at << " pass " << pass;
    }
  // A face of a body apart lies in none of the drilled block's domains, nor has a sense in its lump; the
  // lump's volume and edges have none either.
  QORDomain* lump = drilled->GetDomain(1);
  QORBody_var apart = Box(5, 5, 5, 100, 100, 100);
  for (QORCell* other : apart->GetAllCells(2)) {
    EXPECT_TRUE(drilled->GetCellDomains(other).IsEmpty());
    EXPECT_EQ(lump->GetCellOrientation(other), 0);
  }
  EXPECT_EQ(lump->GetCellOrientation(drilled->GetAllCells(3)[1]), 0);
  EXPECT_EQ(lump->GetCellOrientation(drilled->GetAllCells(1)[1]), 0);
}

namespace {

/// The faces of each edge, the edges at each vertex and the faces at each vertex, by tag, as the body's neighbourhood
/// queries give them.
std::vector<std::vector<std::int32_t>> NeighbourTags(const QORBody& body) {
  std::vector<std::vector<std::int32_t>> tags;
  for (QORCell* edge : body.GetAllCells(1)) {
    tags.emplace_back();
    for (QORFace* face : body.GetEdgeFaces(static_cast<QOREdge*>(edge)))
      tags.back().push_back(face->GetPersistentTag());
  }
  for (QORCell* vertex : body.GetAllCells(0)) {
    tags.emplace_back();
    for (QOREdge* edge : body.GetVertexEdges(static_cast<QORVertex*>(vertex)))
      tags.back().push_back(edge->GetPersistentTag());
    tags.emplace_back();
    for (QORFace* face : body.GetVertexFaces(static_cast<QORVertex*>(vertex)))
      tags.back().push_back(face->GetPersistentTag());
  }
  return tags;
}

/// NeighbourTags as the cells below each face and edge give it: the faces of the body that bound an edge, a
/// seam's face twice, the edges that end at a vertex and the faces that hold it, by tag.
std::vector<std::vector<std::int32_t>> BoundingTags(const QORBody& body) {
  std::vector<std::vector<std::int32_t>> tags;
  const QORListPtrQORCell faces = body.GetAllCells(2), edges = body.GetAllCells(1);
  for (QORCell* edge : edges) {
    tags.emplace_back();
    for (QORCell* face : faces)
      if (body.GetFaceEdges(static_cast<QORFace*>(face)).Locate(static_cast<QOREdge*>(edge))) {
        tags.back().push_back(face->GetPersistentTag());
        if (static_cast<QOREdge*>(edge)->IsSeam(static_cast<QORFace*>(face)))
          tags.back().push_back(face->GetPersistentTag());
      }
  }
  for (QORCell* vertex : body.GetAllCells(0)) {
    tags.emplace_back();
    for (QORCell* edge : edges)
      if (body.GetEdgeVertices(static_cast<QOREdge*>(edge)).Locate(static_cast<QORVertex*>(vertex)))
        tags.back().push_back(edge->GetPersistentTag());
    tags.emplace_back();
    for (QORCell* face : faces)
      if (body.GetFaceVertices(static_cast<QORFace*>(face)).Locate(static_cast<QORVertex*>(vertex)))
        tags.back().push_back(face->GetPersistentTag());
  }
  return tags;
}

}  // namespace

TEST_F(KernelTest, BodiesWhoseBoundariesWereReadInTurnGiveTheNeighbourhoodsTheirCellsBound) {
  // The results of a part's operations are read in turn, each cut right after the one before, and small bodies
  // between them; then each is asked again, as the naming of a result asks its operands, after more are read,
  // again after being read once more, and once one of them has gone and others were made in its place.
  std::vector<std::pair<const char*, QORBody_var>> bodies{{"box", Box(60, 30, 10)}};
  for (int hole = 0; hole < 3; ++hole)
    bodies.emplace_back("drilled box", Boolean(QORBooleanType::Difference, bodies.back().second.Get(),
                                               Cylinder(10 + 20 * hole, 15, 4, -1, 12).Get()));
  bodies.emplace_back("lone face", Face(QORTopProfile::Rectangle(0, 0, 5, 5)));
  QORBody_var apart = factory->CreateBody();
  apart->AddDomain(bodies[1].second->GetDomain(1));
  apart->AddDomain(Box(10, 10, 10, 100)->GetDomain(1));
  apart->Completed(1, "TwoLumps");
  bodies.emplace_back("two lumps", apart);
  bodies.emplace_back("sphere", Sphere());
  const auto expectAsBound = [&](const char* when) {
    for (const auto& [what, body] : bodies)
      if (body) {
        EXPECT_EQ(NeighbourTags(*body), BoundingTags(*body)) << what << ", " << when;
      }
  };
  for (const auto& [what, body] : bodies) {
    body->GetBoundaries();
    expectAsBound("read in turn");
  }
  for (auto read = bodies.rbegin(); read != bodies.rend(); ++read) {
    read->second->GetBoundaries();
    expectAsBound("read again");
  }
  bodies[2].second = {};
  for (int index = 0; index < 3; ++index) Box(5 + index, 5, 5, -20)->GetBoundaries();
  expectAsBound("after one went");
}

TEST_F(KernelTest, TheBodyWhoseBoundariesWereReadLastGivesTheNeighbourhoodsItsShapesGive) {
  // Right after its boundaries are read, and again once another body's are, a body gives the same faces around
  // each edge and edges at each vertex, in the same order: a seam's face twice, a rim's one vertex its one edge.
  QORBody_var box = Box(40, 30, 10);
  QORBody_var drilled = Boolean(QORBooleanType::Difference, box.Get(), Cylinder(20, 15, 4, -1, 12).Get());
  QORBody_var face = Face(QORTopProfile::Rectangle(0, 0, 5, 5));
  NewJournal();
  auto wire = QORPGMCreateTopWire(factory.Get(), &topData, QORTopProfile().AddLine({0, 0, 0}, {5, 0, 0}));
  wire->Run();
  QORBody_var apart = factory->CreateBody();
  apart->AddDomain(box->GetDomain(1));
  apart->AddDomain(Box(10, 10, 10, 60)->GetDomain(1));
  apart->Completed(1, "TwoLumps");
  const QORBody_var other = Box(5, 5, 5, -20);
  for (const QORBody_var& body : {box, drilled, face, wire->GetResult(), apart}) {
    body->GetBoundaries();
    const auto read = NeighbourTags(*body);
    other->GetBoundaries();
    EXPECT_EQ(read, NeighbourTags(*body)) << body->GetNbCells();
  }
  drilled->GetBoundaries();
  int seams = 0, rims = 0;
  for (QORCell* edge : drilled->GetAllCells(1)) {
    const QORListPtrQORFace faces = drilled->GetEdgeFaces(static_cast<QOREdge*>(edge));
    ASSERT_EQ(faces.Size(), 2);
    seams += faces[1] == faces[2];
    rims += drilled->GetEdgeVertices(static_cast<QOREdge*>(edge)).Size() == 1;
  }
  EXPECT_EQ(seams, 1);
  EXPECT_EQ(rims, 2);
  // Each corner meets three edges; each rim's vertex its rim, once, and the seam.
  std::multiset<int> around;
  for (QORCell* vertex : drilled->GetAllCells(0))
    around.insert(drilled->GetVertexEdges(static_cast<QORVertex*>(vertex)).Size());
  EXPECT_EQ(around, (std::multiset<int>{2, 2, 3, 3, 3, 3, 3, 3, 3, 3}));
}

TEST_F(KernelTest, TheBodyWhoseBoundariesWereReadLastGivesWhatItsShapesGiveOnceItChanges) {
  // After the reading, the body takes in a domain that puts a second face on each edge of its one face, and the
  // box's top face leaves the factory: its edges give the faces the factory still holds there.
  QORBody_var box = Box(40, 30, 10);
  QORCell* top = nullptr;
  for (QORCell* face : box->GetAllCells(2))
    if (std::abs(face->EstimateCenter().GetZ() - 10) < 1e-6) top = face;
  ASSERT_NE(top, nullptr);
  NewJournal();
  auto grouping = QORPGMCreateTopCreateDomains(factory.Get(), &topData, QORListPtrQORCell{top});
  grouping->Run();
  QORBody_var made = factory->CreateBody();
  made->AddDomain(grouping->GetResult()->GetDomain(1));
  made->Completed(1, "TopFace");
  made->GetBoundaries();
  const QORListPtrQOREdge edges = made->GetFaceEdges(static_cast<QORFace*>(top));
  ASSERT_EQ(edges.Size(), 4);
  for (QOREdge* edge : edges) EXPECT_EQ(made->GetEdgeFaces(edge).Size(), 1);
  made->AddDomain(box->GetDomain(1));
  made->Completed(1, "TopFaceAndBox");
  for (QOREdge* edge : edges) EXPECT_EQ(made->GetEdgeFaces(edge).Size(), 2);

  box->GetBoundaries();
  factory->Remove(top);
  for (QOREdge* edge : edges) {
    const QORListPtrQORFace faces = box->GetEdgeFaces(edge);
    ASSERT_EQ(faces.Size(), 1);
    EXPECT_NE(faces[1], top);
  }
}
