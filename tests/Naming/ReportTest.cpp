// Results named by procedural reports on real bodies: faces, edges and vertices followed through the edits
// of the part, and an element that is gone reported as such.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Naming/QORGNLabelBuilders.h"
#include "Host/Naming/QORGNStoreReportOperator.h"
#include "Host/Naming/QORGPReportData.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Host/Naming/QORProcReportServices.h"
#include "Host/Naming/QORReportEdgeSelect.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Naming/NamingPart.h"

namespace {
// A 100 x 50 plate, 20 thick, from a rectangle sketch (feature 1) padded (feature 2).
struct Plate : NamingPart {
  QORBrpScope* sketch = Sketch(1, 0, 0, 100, 50);
  QORBrpScope* pad = Pad(2, sketch, 20);
};

bool Near(const QORMathPoint& point, double x, double y, double z) { return point.DistanceTo({x, y, z}) < 1e-6; }
}  // namespace

TEST(ProcReport, NamesEachFaceByItsKeyOrTheProfileElementItCameFrom) {
  Plate part;
  EXPECT_EQ(part.pad->GetNbNodes(QORBrpScope::Cells), 6);  // a solid's edges and vertices have no nodes
  EXPECT_EQ(part.pad->GetNbNodes(QORBrpScope::Domains), 1);
  EXPECT_EQ(part.sketch->GetNbNodes(QORBrpScope::Cells), 1 + 4 + 4);  // the face, its border edges and vertices

  QORListPtrQORBrpObject nodes;
  part.pad->FindNodesAssociatedToObject(QORBaseUnknown_var(part.CellAt(part.pad, 2, 50, 25, 20)), nodes);
  ASSERT_EQ(nodes.Size(), 1);
  EXPECT_EQ(nodes[1]->GetLabel(), QORString("2"));
  nodes.RemoveAll();
  part.pad->FindNodesAssociatedToObject(QORBaseUnknown_var(part.CellAt(part.pad, 2, 50, 0, 10)), nodes);
  ASSERT_EQ(nodes.Size(), 1);
  EXPECT_EQ(nodes[1]->GetLabel(), QORString("0"));
  ASSERT_EQ(nodes[1]->GetFathers().size(), 1u);
  EXPECT_EQ(nodes[1]->GetFathers()[0]->GetLabel(), QORString("Line.1"));
  EXPECT_EQ(QORReportGNAccess::GetNodeType(nodes[1]), 1);

  // The labels the features build for their faces are the labels of the faces.
  auto front = part.Select(part.pad, QORReportSelect::RelimitedFace, 2, 50, 0, 10);
  auto line = BuildFsurLabel(1, "Line.1", {}, 0);
  EXPECT_EQ(front->IsEqual(QORReportSelect::GetSelect(BuildFsurLabel(2, "0", {*line}, 0)->c_str()).Get()), 1);
  auto top = part.Select(part.pad, QORReportSelect::RelimitedFace, 2, 50, 25, 20);
  EXPECT_EQ(top->IsEqual(QORReportSelect::GetSelect(BuildFsurLabel(2, "2", {}, 0)->c_str()).Get()), 1);
}

namespace {
/// A 100 x 50 face stored with no key at all: every cell of it is named by its rank alone.
QORBrpScope* BareFace(NamingPart& part, std::uint32_t number) {
  QORProcReport report(part.configuration.Get(), part.graph, nullptr, 0, nullptr, 0);
  QORTopData data(part.configuration.Get(), report.GetRZLJournal());
  auto op = QORPGMCreateTopFace(part.factory.Get(), &data, QORTopProfile::Rectangle(0, 0, 100, 50));
  op->Run();
  QORBody_var body = op->GetResult();
  QORReportNamingStructure result(number, body, 0);
  report.Store(&result, nullptr, 0);
  return report.GetStoredScope();
}
}  // namespace

TEST(ProcReport, CellsWithoutKeyOrHistoryTakeOneRunOfNumbersAcrossFacesEdgesAndVertices) {
  NamingPart part;
  const struct {
    const char* what;
    QORBrpScope* scope;
    std::vector<std::string> labels;  // of the face, its border edges and its border vertices
  } cases[] = {
      {"a face whose edges are keyed",
       part.Sketch(1, 0, 0, 100, 50),
       {"3", "Line.1", "Line.2", "Line.3", "Line.4", "4", "5", "6", "7"}},
      {"a face with no key", BareFace(part, 2), {"3", "4", "5", "6", "7", "8", "9", "10", "11"}},
  };
  for (const auto& with : cases) {
    ASSERT_NE(with.scope, nullptr) << with.what;
    std::vector<std::string> labels;
    for (QORBrpObject* node : with.scope->GetNodes(QORBrpScope::Cells)) labels.push_back(node->GetLabel().Str());
    std::vector<std::string> expected = with.labels, sorted = labels;
    std::sort(expected.begin(), expected.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, expected) << with.what;
    // A label names cells of one dimension: the face's is the face's alone.
    QORBrpObject* face = nullptr;
    for (QORBrpObject* node : with.scope->GetNodes(QORBrpScope::Cells))
      if (node->GetLabel() == QORString("3")) face = node;
    ASSERT_NE(face, nullptr) << with.what;
    QORListPtrQORBrpObject same;
    EXPECT_EQ(QORReportGNAccess::GetNodesOfSameLabel(face, with.scope, same), 1) << with.what;
  }
}

TEST(ProcReport, EdgesAndVerticesAreNamedByTheirFacesAndFoundAgain) {
  Plate part;
  auto edge = part.Select(part.pad, QORReportSelect::RelimitedEdge, 1, 50, 0, 20);
  EXPECT_STREQ(edge->IsA(), "QORReportIRedge");
  EXPECT_EQ(dynamic_cast<QORReportEdgeSelect*>(edge.Get())->GetSupportLabel().Size(), 2);
  EXPECT_TRUE(dynamic_cast<QORReportEdgeSelect*>(edge.Get())->GetLimitLabel().IsEmpty());
  auto centres = NamingPart::Centres(edge.Get(), part.pad);
  ASSERT_EQ(centres.size(), 1u);
  EXPECT_TRUE(Near(centres[0], 50, 0, 20));

  std::unique_ptr<QORRawCollint> card;
  auto faces = edge->GetRsurNodes(part.pad, card);
  EXPECT_EQ(*card, (QORRawCollint{1, 1}));
  ASSERT_EQ(faces->Size(), 2);

  auto vertex = part.Select(part.pad, QORReportSelect::Vertex, 0, 100, 50, 0);
  EXPECT_STREQ(vertex->IsA(), "QORReportVertex");
  centres = NamingPart::Centres(vertex.Get(), part.pad);
  ASSERT_EQ(centres.size(), 1u);
  EXPECT_TRUE(Near(centres[0], 100, 50, 0));
  vertex->GetRsurNodes(part.pad, card);
  EXPECT_EQ(*card, (QORRawCollint{1, 1, 1}));

  // Text round trips.
  auto again = QORReportSelect::GetSelect(edge->GetExtendedLabel().c_str());
  EXPECT_EQ(again->IsEqual(edge.Get()), 1);
  QORRawCollint orientations;
  QORListValQORBaseUnknown_var domains;
  ASSERT_EQ(edge->GetOrientations(part.pad, orientations, domains), S_OK);
  EXPECT_EQ(orientations.Size(), 1);
  EXPECT_EQ(domains.Size(), 1);
}

TEST(ProcReport, ARoundedEdgeAndTheCornersAtItsEndsAreGoneAndNotTheBordersOfTheRound) {
  Plate part;
  auto edge = part.Select(part.pad, QORReportSelect::RelimitedEdge, 1, 50, 0, 20);
  auto corner = part.Select(part.pad, QORReportSelect::Vertex, 0, 0, 0, 20);
  auto other = part.Select(part.pad, QORReportSelect::RelimitedEdge, 1, 50, 50, 20);
  QORBrpScope* rounded = part.Round(3, part.pad, 50, 0, 20, 5);
  // The round's two borders lie on the top and on the front, 5 away from where the edge lay.
  for (QORReportSelect* gone : {edge.Get(), corner.Get()}) {
    try {
      gone->GetBrep(rounded);
      ADD_FAILURE() << gone->GetExtendedLabel().Str() << " still resolves";
    } catch (const QORThrown& thrown) {
      EXPECT_TRUE(thrown->IsAKindOf("QORReportConnexityError"));
      thrown.Flush();
    }
  }
  const auto centres = NamingPart::Centres(other.Get(), rounded);
  ASSERT_EQ(centres.size(), 1u) << "the back top edge, which the round leaves alone";
  EXPECT_TRUE(Near(centres[0], 50, 50, 20));
}

TEST(ProcReport, AFaceTheCutLeavesAloneKeepsItsNodeAndACutFaceFollows) {
  Plate part;
  auto side = part.Select(part.pad, QORReportSelect::RelimitedFace, 2, 0, 25, 10);
  auto top = part.Select(part.pad, QORReportSelect::RelimitedFace, 2, 50, 25, 20);
  auto edge = part.Select(part.pad, QORReportSelect::RelimitedEdge, 1, 50, 0, 20);
  // A pocket in the middle of the top.
  QORBrpScope* pocket = part.Cut(3, part.pad, 40, 20, 10, 60, 30, 30);

  QORListPtrQORBrpObject nodes;
  pocket->FindNodesAssociatedToObject(QORBaseUnknown_var(part.CellAt(pocket, 2, 0, 25, 10)), nodes);
  ASSERT_EQ(nodes.Size(), 1);
  EXPECT_EQ(nodes[1]->GetScope(), part.pad);  // shared, not copied

  auto sideCells = NamingPart::Centres(side.Get(), pocket);
  ASSERT_EQ(sideCells.size(), 1u);
  auto topCells = top->GetBrep(pocket);
  ASSERT_EQ(topCells->Size(), 1);
  EXPECT_EQ((*topCells)[1].Get(), part.CellAt(pocket, 2, 10, 10, 20));
  EXPECT_EQ(NamingPart::Centres(edge.Get(), pocket).size(), 1u);
}

namespace {
/// For each node of the scope in turn, its label and its fathers' labels.
std::vector<std::string> NamesIn(const QORBrpScope* scope) {
  std::vector<std::string> names;
  for (QORBrpObject* node : scope->GetNodes(QORBrpScope::All)) {
    std::string name = node->GetLabel().Str() + " <-";
    for (const QORBrpObject* father : node->GetFathers()) name += " " + father->GetLabel().Str();
    names.push_back(name);
  }
  return names;
}

/// The names of a pocket cut into the plate's top, laid out in the journal as `journal` says: for each node
/// of its scope in turn, its label and its fathers' labels.
std::vector<std::string> NamesOfAPocket(const CutJournal& journal) {
  Plate part;
  return NamesIn(part.Cut(3, part.pad, 40, 20, 10, 60, 30, 30, nullptr, journal));
}
}  // namespace

TEST(ProcReport, AStoreReadsTheOrdersOfSubJournalsAndNotThoseSwitchedOff) {
  const std::vector<std::string> flat = NamesOfAPocket({});
  // The cut top follows the pad's: what the store read of the journal shows in the names.
  EXPECT_NE(std::find(flat.begin(), flat.end(), " <- 2"), flat.end()) << ::testing::PrintToString(flat);
  // The pocket's floor made from the pad's side face, were that order read.
  const auto sideMadeTheFloor = [](QORRZLJournalList& journal, QORBody* result) {
    QORListPtrQORGeometry side, floor;
    for (QORCell* face : result->GetAllCells(2)) {
      const QORMathPoint centre = face->EstimateCenter();
      if (centre.DistanceTo({0, 25, 10}) < 1e-6) side.Append(face);
      if (centre.DistanceTo({50, 25, 10}) < 1e-6) floor.Append(face);
    }
    ASSERT_EQ(side.Size(), 1);
    ASSERT_EQ(floor.Size(), 1);
    journal.Report(QORRZLModification, side, floor)->SetActiveMode(0);
  };
  EXPECT_EQ(NamesOfAPocket({.nested = true, .more = sideMadeTheFloor}), flat);
}

namespace {
/// What a store hands over to graphic-property data, in the order it does.
class HandedOver : public QORGPReportData {
 public:
  struct Call {
    QORBrpObject* son;
    QORBrpObject* father;
    QORBrpGraph* graph;
    QORBrpScope* scope;
  };
  HandedOver() : QORGPReportData(QORBaseUnknown_var()) {}
  HRESULT TransferGPs(QORBrpObject* son, QORBrpObject* father, QORBrpGraph* graph, QORBrpScope* scope) override {
    calls.push_back({son, father, graph, scope});
    return S_OK;
  }
  std::vector<Call> calls;
};
}  // namespace

TEST(ProcReport, TheStoreHandsEachNodeItMakesFromAnotherToTheGraphicPropertyData) {
  Plate part;
  QORListPtrQORBrpObject nodes;
  part.pad->FindNodesAssociatedToObject(QORBaseUnknown_var(part.CellAt(part.pad, 2, 50, 25, 20)), nodes);
  ASSERT_EQ(nodes.Size(), 1);
  QORBrpObject* top = nodes[1];
  const QORHandle<HandedOver> colours(new HandedOver);
  QORBrpScope* pocket = part.Cut(3, part.pad, 40, 20, 10, 60, 30, 30, colours.Get());

  nodes.RemoveAll();
  pocket->FindNodesAssociatedToObject(QORBaseUnknown_var(part.CellAt(pocket, 2, 10, 10, 20)), nodes);
  ASSERT_EQ(nodes.Size(), 1);
  QORBrpObject* holedTop = nodes[1];
  ASSERT_NE(holedTop, top);
  const auto handed = std::find_if(colours->calls.begin(), colours->calls.end(),
                                   [&](const HandedOver::Call& call) { return call.son == holedTop; });
  ASSERT_NE(handed, colours->calls.end());
  EXPECT_EQ(handed->father, top);
  EXPECT_EQ(handed->graph, part.graph);
  EXPECT_EQ(handed->scope, pocket);
  for (const HandedOver::Call& call : colours->calls) {
    EXPECT_TRUE(call.son && call.father && call.son != call.father);
    EXPECT_TRUE(pocket->Holds(call.son));
  }
}

namespace {
/// The reading of a kept cell that a split or a sewing asks of its store: a node of its own, made from the
/// nodes the operands name the cell by.
constexpr int kKeptAsModified = 3;

/// Rounds the top edge of the pocket's result at x = 100, through (100, 25, 20), as feature 4, which takes in
/// both the plate and the pocket: each of their scopes lists the node of the plate's side face at x = 0, which
/// the cut and the round leave alone.
QORBrpScope* RoundOfPlateAndPocket(NamingPart& part, QORBrpScope* plate, QORBrpScope* pocket, bool keptAsModified,
                                   QORGPReportData* colours) {
  QORReportNamingStructure first(plate, 0), second(pocket, 0);
  QORReportAppliElt* operands[] = {&first, &second};
  QORProcReport report(part.configuration.Get(), part.graph, operands, 2, nullptr, 0);
  report.SetQORGPReportData(colours);
  if (keptAsModified) report.GetTopReport()->SetTranslateRule(QORRZLKeep, kKeptAsModified);
  QORTopData data(part.configuration.Get(), report.GetRZLJournal());
  QORListPtrQOREdge edges;
  edges.Append(dynamic_cast<QOREdge*>(NamingPart::CellAt(pocket, 1, 100, 25, 20)));
  auto op = QORPGMCreateTopFillet(part.factory.Get(), &data, NamingPart::Body(pocket), edges, 5);
  op->Run();
  QORBody_var body = op->GetResult();
  QORReportNamingStructure result(4, body, 0);
  report.Store(&result);
  return report.GetStoredScope();
}
}  // namespace

TEST(ProcReport, ACellMetThroughTwoOperandScopesIsNamedFromItsNodeOnce) {
  for (const bool keptAsModified : {false, true}) {
    SCOPED_TRACE(keptAsModified ? "a kept cell read as modified" : "a kept cell");
    Plate part;
    QORBrpScope* pocket = part.Cut(3, part.pad, 40, 20, 10, 60, 30, 30);
    QORListPtrQORBrpObject nodes;
    part.pad->FindNodesAssociatedToObject(QORBaseUnknown_var(part.CellAt(part.pad, 2, 0, 25, 10)), nodes);
    ASSERT_EQ(nodes.Size(), 1);
    QORBrpObject* side = nodes[1];
    ASSERT_TRUE(pocket->Holds(side));
    const QORHandle<HandedOver> colours(new HandedOver);
    QORBrpScope* round = RoundOfPlateAndPocket(part, part.pad, pocket, keptAsModified, colours.Get());
    ASSERT_NE(round, nullptr);

    nodes.RemoveAll();
    round->FindNodesAssociatedToObject(QORBaseUnknown_var(part.CellAt(round, 2, 0, 25, 10)), nodes);
    ASSERT_EQ(nodes.Size(), 1);
    const QORListPtrQORBrpObject listed = round->GetNodes(QORBrpScope::All);
    const auto named = [&](const QORBrpObject* node) { return std::count(listed.begin(), listed.end(), node); };
    const auto handed = [&](const QORBrpObject* son) {
      return std::count_if(colours->calls.begin(), colours->calls.end(),
                           [&](const HandedOver::Call& call) { return call.son == son && call.father == side; });
    };
    if (!keptAsModified) {
      // The round takes the side's node over as it stands, listed once.
      EXPECT_EQ(nodes[1], side);
      EXPECT_EQ(named(side), 1);
      EXPECT_EQ(handed(side), 0);
      continue;
    }
    // A node of the round's own, made from the side's once, and handed to the colours once from it.
    QORBrpObject* modified = nodes[1];
    EXPECT_NE(modified, side);
    EXPECT_EQ(modified->GetScope(), round);
    EXPECT_EQ(modified->GetFathers(), std::vector<QORBrpObject*>{side});
    EXPECT_EQ(named(modified), 1);
    EXPECT_EQ(named(side), 0);
    EXPECT_EQ(handed(modified), 1);
  }
}

namespace {
/// Graphic-property data that, the first time a store hands it a node, stores a face of another part.
class StoringWhileHandedOver : public QORGPReportData {
 public:
  StoringWhileHandedOver() : QORGPReportData(QORBaseUnknown_var()) {}
  HRESULT TransferGPs(QORBrpObject*, QORBrpObject*, QORBrpGraph*, QORBrpScope*) override {
    if (!face) face = BareFace(other, 1);
    return S_OK;
  }
  NamingPart other;
  QORBrpScope* face = nullptr;
};
}  // namespace

TEST(ProcReport, AStoreMadeWhileAnotherNamesItsCellsChangesNothingOfThatOne) {
  const std::vector<std::string> alone = NamesOfAPocket({});
  NamingPart faceAlone;
  const std::vector<std::string> faceNames = NamesIn(BareFace(faceAlone, 1));
  Plate part;
  const QORHandle<StoringWhileHandedOver> colours(new StoringWhileHandedOver);
  QORBrpScope* pocket = part.Cut(3, part.pad, 40, 20, 10, 60, 30, 30, colours.Get());
  ASSERT_NE(colours->face, nullptr) << "the store handed no node over";
  EXPECT_EQ(NamesIn(pocket), alone);
  EXPECT_EQ(NamesIn(colours->face), faceNames);
}

TEST(ProcReport, ASplitFaceGivesItsPiecesAndAPieceFindsItself) {
  Plate part;
  auto top = part.Select(part.pad, QORReportSelect::RelimitedFace, 2, 50, 25, 20);
  auto front = part.Select(part.pad, QORReportSelect::RelimitedEdge, 1, 50, 0, 20);
  // A slot across the whole plate splits the top face (and its front edge) in two.
  QORBrpScope* slot = part.Cut(3, part.pad, 45, -1, 10, 55, 51, 30);
  EXPECT_EQ(top->GetBrep(slot)->Size(), 2);
  EXPECT_EQ(top->GetConnexity(), 0);
  EXPECT_EQ(front->GetBrep(slot)->Size(), 2);
  std::unique_ptr<QORRawCollint> card;
  front->GetRsurNodes(slot, card);
  EXPECT_EQ(*card, (QORRawCollint{2, 2}));

  auto left = part.Select(slot, QORReportSelect::RelimitedFace, 2, 10, 25, 20);
  auto leftCells = NamingPart::Centres(left.Get(), slot);
  ASSERT_EQ(leftCells.size(), 1u);
  EXPECT_LT(leftCells[0].GetX(), 45);
  auto leftEdge = part.Select(slot, QORReportSelect::RelimitedEdge, 1, 10, 0, 20);
  auto leftEdges = NamingPart::Centres(leftEdge.Get(), slot);
  ASSERT_EQ(leftEdges.size(), 1u);
  EXPECT_LT(leftEdges[0].GetX(), 45);
  EXPECT_FALSE(dynamic_cast<QORReportEdgeSelect*>(leftEdge.Get())->GetLimitLabel().IsEmpty());
  // Without its neighbours the piece's selector names the whole split face again.
  auto reduced = left->GetReducedSelect();
  ASSERT_TRUE(reduced);
  EXPECT_EQ(reduced->IsEqual(top.Get()), 1);
  EXPECT_FALSE(top->GetReducedSelect());
  EXPECT_EQ(top->GetInitialSelect(0)->IsEqual(top.Get()), 1);
}

TEST(ProcReport, ReferencesFollowARebuildOfTheFeaturesBelowThem) {
  Plate part;
  QORBrpScope* pocket = part.Cut(3, part.pad, 40, 20, 10, 60, 30, 30);
  auto top = part.Select(pocket, QORReportSelect::RelimitedFace, 2, 10, 10, 20);
  auto edge = part.Select(pocket, QORReportSelect::RelimitedEdge, 1, 50, 0, 20);
  auto corner = part.Select(pocket, QORReportSelect::Vertex, 0, 100, 50, 20);
  // The pad grows to 25: pad and pocket are rebuilt, with new scopes of the same numbers.
  QORBrpScope* pad = part.Pad(2, part.sketch, 25);
  QORBrpScope* rebuilt = part.Cut(3, pad, 40, 20, 10, 60, 30, 30);
  EXPECT_NE(rebuilt->GetKey(), pocket->GetKey());
  EXPECT_TRUE(pocket->IsDeleted());
  EXPECT_EQ(part.graph->FindScope(3u), rebuilt);

  auto topCells = NamingPart::Centres(top.Get(), rebuilt);
  ASSERT_EQ(topCells.size(), 1u);
  EXPECT_NEAR(topCells[0].GetZ(), 25, 1e-6);
  auto edges = NamingPart::Centres(edge.Get(), rebuilt);
  ASSERT_EQ(edges.size(), 1u);
  EXPECT_TRUE(Near(edges[0], 50, 0, 25));
  auto corners = NamingPart::Centres(corner.Get(), rebuilt);
  ASSERT_EQ(corners.size(), 1u);
  EXPECT_TRUE(Near(corners[0], 100, 50, 25));
}

TEST(ProcReport, AFaceThatACutTakesAwayIsGone) {
  Plate part;
  auto right = part.Select(part.pad, QORReportSelect::RelimitedFace, 2, 100, 25, 10);
  auto edge = part.Select(part.pad, QORReportSelect::RelimitedEdge, 1, 100, 25, 20);
  // The cut takes the whole right end of the plate away.
  QORBrpScope* trimmed = part.Cut(3, part.pad, 90, -1, -1, 101, 51, 21);
  auto isConnexityError = [&](QORReportSelect* selector) {
    try {
      selector->GetBrep(trimmed);
    } catch (const QORThrown& thrown) {
      const bool connexity = thrown->IsAKindOf("QORReportConnexityError");
      thrown.Flush();
      return connexity;
    }
    return false;
  };
  EXPECT_TRUE(isConnexityError(right.Get()));
  EXPECT_TRUE(isConnexityError(edge.Get()));
}

TEST(ProcReport, TheGraphIsSavedWithItsDocumentAndResolvesAfterOpening) {
  QORDocument_var document;
  ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
  auto access = As<QORIBrpGraphAccess>(document->Container("QORMFBRP"));
  ASSERT_TRUE(access);
  NamingPart part;
  part.graph = access->GetGraph();
  part.factory = QORGeoFactory_var(access->GetGeoFactory());
  QORBrpScope* sketch = part.Sketch(1, 0, 0, 100, 50);
  QORBrpScope* pad = part.Pad(2, sketch, 20);
  QORBrpScope* slot = part.Cut(3, pad, 45, -1, 10, 55, 51, 30);
  const QORString top = part.Select(pad, QORReportSelect::RelimitedFace, 2, 50, 25, 20)->GetExtendedLabel();
  const QORString edge = part.Select(slot, QORReportSelect::RelimitedEdge, 1, 10, 0, 20)->GetExtendedLabel();
  const QORString corner = part.Select(slot, QORReportSelect::Vertex, 0, 100, 50, 20)->GetExtendedLabel();
  (void)slot;

  const char* root = std::getenv("QOR_TEST_TMP");
  const std::string path = std::string(root ? root : "/tmp") + "/naming-graph.part";
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  QORDocumentServices::SaveAs(document, QORUnicodeString(std::string_view(path)));
  QORDocumentServices::Close(document);

  QORDocument_var opened = QORDocumentServices::Open(QORUnicodeString(std::string_view(path)));
  QORBrpGraph* graph = As<QORIBrpGraphAccess>(opened->Container("QORMFBRP"))->GetGraph();
  QORBrpScope* readSlot = graph->FindScope(3u);
  ASSERT_NE(readSlot, nullptr);
  ASSERT_NE(NamingPart::Body(readSlot), nullptr);
  EXPECT_EQ(QORReportSelect::GetSelect(top.c_str())->GetBrep(readSlot)->Size(), 2);
  auto edges = NamingPart::Centres(QORReportSelect::GetSelect(edge.c_str()).Get(), readSlot);
  ASSERT_EQ(edges.size(), 1u);
  EXPECT_LT(edges[0].GetX(), 45);
  auto corners = NamingPart::Centres(QORReportSelect::GetSelect(corner.c_str()).Get(), readSlot);
  ASSERT_EQ(corners.size(), 1u);
  EXPECT_TRUE(Near(corners[0], 100, 50, 20));
  QORDocumentServices::Close(opened);
  std::filesystem::remove(path);
}

TEST(ProcReport, APartRebuiltOverAndOverSavesNoMoreAndItsReferencesResolveAfterOpening) {
  QORDocument_var document;
  ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
  auto access = As<QORIBrpGraphAccess>(document->Container("QORMFBRP"));
  NamingPart part;
  part.graph = access->GetGraph();
  part.factory = QORGeoFactory_var(access->GetGeoFactory());
  QORBrpScope* sketch = part.Sketch(1, 0, 0, 100, 50);
  QORBrpScope* pad = part.Pad(2, sketch, 20);
  QORBrpScope* slot = part.Cut(3, pad, 45, -1, 10, 55, 51, 30);
  // The pad is rebuilt at another length, and the slot across its top with it.
  const auto rebuild = [&](double length) {
    pad = part.Pad(2, sketch, length);
    slot = part.Cut(3, pad, 45, -1, 10, 55, 51, 30);
  };
  const char* root = std::getenv("QOR_TEST_TMP");
  const std::string path = std::string(root ? root : "/tmp") + "/rebuilt-graph.part";
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  const auto savedSize = [&] {
    QORDocumentServices::SaveAs(document, QORUnicodeString(std::string_view(path)));
    return std::filesystem::file_size(path);
  };

  const QORString top = part.Select(pad, QORReportSelect::RelimitedFace, 2, 50, 25, 20)->GetExtendedLabel();
  rebuild(21);
  const auto onceRebuilt = savedSize();
  const QORString edge = part.Select(slot, QORReportSelect::RelimitedEdge, 1, 10, 0, 21)->GetExtendedLabel();
  for (int time = 0; time < 20; ++time) rebuild(time % 2 ? 21 : 20);
  const QORString corner = part.Select(slot, QORReportSelect::Vertex, 0, 100, 50, 21)->GetExtendedLabel();
  EXPECT_GT(part.graph->GetNbScopes(), 40) << "the open part keeps every scope it replaced";
  EXPECT_LT(savedSize(), onceRebuilt + onceRebuilt / 20) << "the file does not grow with the rebuilds";
  QORDocumentServices::Close(document);

  QORDocument_var opened = QORDocumentServices::Open(QORUnicodeString(std::string_view(path)));
  QORBrpGraph* graph = As<QORIBrpGraphAccess>(opened->Container("QORMFBRP"))->GetGraph();
  EXPECT_EQ(graph->GetNbScopes(), 3) << "sketch, pad and slot as they stand";
  QORBrpScope* readSlot = graph->FindScope(3u);
  ASSERT_NE(readSlot, nullptr);
  const auto pieces = NamingPart::Centres(QORReportSelect::GetSelect(top.c_str()).Get(), readSlot);
  ASSERT_EQ(pieces.size(), 2u) << "the slot splits the top taken before the edits";
  for (const QORMathPoint& piece : pieces) EXPECT_NEAR(piece.GetZ(), 21, 1e-6);
  const auto edges = NamingPart::Centres(QORReportSelect::GetSelect(edge.c_str()).Get(), readSlot);
  ASSERT_EQ(edges.size(), 1u);
  EXPECT_TRUE(Near(edges[0], 22.5, 0, 21));
  const auto corners = NamingPart::Centres(QORReportSelect::GetSelect(corner.c_str()).Get(), readSlot);
  ASSERT_EQ(corners.size(), 1u);
  EXPECT_TRUE(Near(corners[0], 100, 50, 21));
  QORDocumentServices::Close(opened);
  std::filesystem::remove(path);
}

TEST(ProcReport, TheJournalOfAStoredOperationIsRebuiltFromTheGraph) {
  Plate part;
  QORBrpScope* pocket = part.Cut(3, part.pad, 40, 20, 10, 60, 30, 30);
  QORRZLJournalList journal(part.configuration.Get());
  ASSERT_EQ(QORProcReportServices::ComputeOldJournal(pocket->GetListScopesParents(), pocket, part.configuration.Get(),
                                                     &journal, QORBrpScope::Cells),
            S_OK);
  int keeps = 0, modifications = 0, creations = 0;
  for (QORRZLJournalItem* item : journal.GetItems()) {
    keeps += item->GetType() == QORRZLKeep;
    modifications += item->GetType() == QORRZLModification;
    creations += item->GetType() == QORRZLCreation;
  }
  EXPECT_EQ(keeps, 5);          // the faces the pocket left alone
  EXPECT_EQ(modifications, 1);  // the top it cut
  EXPECT_EQ(creations, 5);      // the pocket's four walls and its floor
  QORListPtrQORGeometry firsts;
  journal.FindFirsts(part.CellAt(pocket, 2, 10, 10, 20), firsts);
  ASSERT_EQ(firsts.Size(), 1);
  EXPECT_EQ(firsts[1], part.CellAt(part.pad, 2, 10, 10, 20));
  EXPECT_EQ(QORProcReportServices::ComputeOldJournal({}, pocket, nullptr, &journal, 7), E_FAIL);
}

namespace {
/// Stores the operands of a log as the scopes they name.
class ScopeOperator : public QORGNStoreReportOperator {
 protected:
  HRESULT CreateNamingStructure(QORGNOperand* operand, std::unique_ptr<QORReportNamingStructure>& structure,
                                int& keyUsed) override {
    QORBaseUnknown_var object;
    if (FAILED(operand->GetAssociatedObject(object))) return E_FAIL;
    auto* scope = dynamic_cast<QORBrpScope*>(object.Get());
    if (!scope) return E_FAIL;
    structure = std::make_unique<QORReportNamingStructure>(scope, 0);
    keyUsed = 0;
    return S_OK;
  }
};

/// A structure that counts its destructions.
struct CountedStructure : QORReportNamingStructure {
  explicit CountedStructure(QORBrpScope* scope) : QORReportNamingStructure(scope, 0) {}
  ~CountedStructure() override { ++destroyed; }
  static inline int destroyed = 0;
};

/// Makes a structure for each operand and then answers a failure.
class FailingOperator : public QORGNStoreReportOperator {
 protected:
  HRESULT CreateNamingStructure(QORGNOperand*, std::unique_ptr<QORReportNamingStructure>& structure, int&) override {
    structure = std::make_unique<CountedStructure>(nullptr);
    return E_FAIL;
  }
};
}  // namespace

TEST(ProcReport, AStoreOperatorNamesTheResultOfALoggedOperation) {
  Plate part;
  auto container = QORMake<QORFeatCont>("QORFeatCont");
  QORSpecObject_var owner = container->CreateFeature(QORLateType::Intern("QORSpecObject"), 30);
  // The logged operation: the pad cut by a box, its journal kept by the log.
  QORBrpScope* reference = part.Cut(29, part.pad, 40, 20, 10, 60, 30, 30);
  QORRZLJournalList journal(part.configuration.Get());
  ASSERT_EQ(QORProcReportServices::ComputeOldJournal(reference->GetListScopesParents(), reference,
                                                     part.configuration.Get(), &journal, QORBrpScope::Cells),
            S_OK);
  ScopeOperator op;
  op.SetGraph(part.graph);
  op.SetConstructionLog({}, owner);
  op.SetBody(reference->GetAssociatedObject(1));
  op.SetConfiguration(part.configuration.Get());
  op.SetJournal(&journal);
  op.AddOperand(QORGNOperand(QORBaseUnknown_var(part.pad), 1));
  ASSERT_EQ(op.Run(), S_OK);
  QORBrpScope* stored = op.GetResultScope();
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->GetIdentifier().GetULong32(), 30u);
  auto side = part.Select(part.pad, QORReportSelect::RelimitedFace, 2, 0, 25, 10);
  EXPECT_EQ(side->GetBrep(stored)->Size(), 1);
  ScopeOperator empty;
  EXPECT_EQ(empty.Run(), E_FAIL);
  container->Close();
}

TEST(ProcReport, AStructureMadeForAFailingOperandIsFreedOnce) {
  Plate part;
  auto container = QORMake<QORFeatCont>("QORFeatCont");
  QORSpecObject_var owner = container->CreateFeature(QORLateType::Intern("QORSpecObject"), 30);
  QORRZLJournalList journal(part.configuration.Get());
  FailingOperator op;
  op.SetGraph(part.graph);
  op.SetConstructionLog({}, owner);
  op.SetBody(part.pad->GetAssociatedObject(1));
  op.SetConfiguration(part.configuration.Get());
  op.SetJournal(&journal);
  op.AddOperand(QORGNOperand(QORBaseUnknown_var(part.pad), 1));
  CountedStructure::destroyed = 0;
  EXPECT_EQ(op.Run(), E_FAIL);
  EXPECT_EQ(CountedStructure::destroyed, 1);
  container->Close();
}

// Two orders of the journal that each make the pocket's floor from a face of the pad: the floor comes from both,
// in the order the journal lists them.
TEST(ProcReport, ACellMadeByTwoOrdersComesFromTheirFacesInTheJournalsOrder) {
  const auto floorFrom = [](QORMathPoint firstCentre, QORMathPoint secondCentre) {
    return [=](QORRZLJournalList& journal, QORBody* result) {
      QORListPtrQORGeometry first, second, floor;
      for (QORCell* face : result->GetAllCells(2)) {
        const QORMathPoint centre = face->EstimateCenter();
        if (centre.DistanceTo(firstCentre) < 1e-6) first.Append(face);
        if (centre.DistanceTo(secondCentre) < 1e-6) second.Append(face);
        if (centre.DistanceTo({50, 25, 10}) < 1e-6) floor.Append(face);
      }
      ASSERT_EQ(first.Size(), 1);
      ASSERT_EQ(second.Size(), 1);
      ASSERT_EQ(floor.Size(), 1);
      journal.Report(QORRZLModification, first, floor);
      journal.Report(QORRZLModification, second, floor);
    };
  };
  // The side is named "0", the bottom "1"; the floor has no key of its own.
  const std::vector<std::string> sideFirst = NamesOfAPocket({.more = floorFrom({0, 25, 10}, {50, 25, 0})});
  EXPECT_NE(std::find(sideFirst.begin(), sideFirst.end(), " <- 0 1"), sideFirst.end())
      << ::testing::PrintToString(sideFirst);
  const std::vector<std::string> bottomFirst = NamesOfAPocket({.more = floorFrom({50, 25, 0}, {0, 25, 10})});
  EXPECT_NE(std::find(bottomFirst.begin(), bottomFirst.end(), " <- 1 0"), bottomFirst.end())
      << ::testing::PrintToString(bottomFirst);
}

TEST(ProcReport, ADomainComesFromTheOperandDomainsItTookCellsFromOrWasMadeFrom) {
  Plate part;
  QORBrpScope* pocket = part.Cut(3, part.pad, 40, 20, 10, 60, 30, 30);
  const auto domainOf = [](const QORBrpScope* scope) {
    const QORListPtrQORBrpObject domains = scope->GetNodes(QORBrpScope::Domains);
    EXPECT_EQ(domains.Size(), 1);
    return domains.IsEmpty() ? nullptr : domains[1];
  };
  QORBrpObject* sketched = domainOf(part.sketch);
  QORBrpObject* padded = domainOf(part.pad);
  QORBrpObject* cut = domainOf(pocket);
  ASSERT_TRUE(sketched && padded && cut);
  EXPECT_TRUE(sketched->GetFathers().empty());
  // None of the pad's cells lies in the sketch's face: each was made from one of its cells.
  EXPECT_EQ(padded->GetFathers(), std::vector<QORBrpObject*>{sketched});
  // The pocket's solid keeps most of the pad's faces.
  EXPECT_EQ(cut->GetFathers(), std::vector<QORBrpObject*>{padded});
}
