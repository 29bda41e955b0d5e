// The naming of an imported sub-element on real bodies: the copy of the plate's top face, each of its cells
// keyed by the labels of the plate's nodes it was copied from, in the plate's graph and in another one.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Host/Features/QORFeatCont.h"
#include "Host/Kernel/QORCloneManager.h"
#include "Host/Kernel/QORTopCreateDomainsOperator.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORProcReportServices.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Naming/QORReportResolver.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Naming/NamingPart.h"

namespace {

/// The 100 x 50 plate, 20 thick (sketch 1, pad 2), and the import feature 40 of a part.
struct ImportedTop : NamingPart {
  // Members are initialised in this order: the pad needs the sketch, and the journal needs the
  // configuration from the base class. The copy stays empty here and is made in the constructor
  // body, since CopyOfTop uses the pad and the journal.
  QORBrpScope* sketch = Sketch(1, 0, 0, 100, 50);
  QORBrpScope* pad = Pad(2, sketch, 20);
  QORHandle<QORFeatCont> container = QORMake<QORFeatCont>("QORFeatCont");
  QORSpecObject_var import = container->CreateFeature(QORLateType::Intern("QORSpecObject"), 40);
  std::unique_ptr<QORRZLJournalList> journal = std::make_unique<QORRZLJournalList>(configuration.Get());
  QORBody_var copy;

  ImportedTop() { copy = CopyOfTop(); }
  // The container is closed in the destructor body, before the members, among them the handle on
  // its feature, are released.
  ~ImportedTop() { container->Close(); }

  /// The top face alone, as a body of the plate's own cells, copied with the journal from its cells to the
  /// copy's.
  QORBody_var CopyOfTop(double height = 20) {
    // This data gets no journal, so taking the face out is not recorded. Only the clone below
    // writes one, and it therefore leads straight from the plate's cells to the copy's.
    QORTopData data(configuration.Get());
    // The point is the middle of the 100 x 50 top, so the height has to equal the pad's length. At
    // z = 20 in a plate 30 thick, CellAt would find no face and give null.
    auto face = QORPGMCreateTopCreateDomains(factory.Get(), &data, QORListPtrQORCell{CellAt(pad, 2, 50, 25, height)});
    face->Run();
    const QORBody_var alone = face->GetResult();
    QORCloneManager clone(factory.Get(), 1);
    clone.Add(alone.Get());
    clone.Run();
    // The journal and the image both describe a finished clone, so they are read only after Run.
    clone.WriteJournal(journal.get());
    return QORBody_var(dynamic_cast<QORBody*>(clone.ReadImage(alone.Get()).Get()));
  }
  // Works on the current pad, copy and journal, so a test that replaces the pad must replace the
  // other two before it reports again.
  QORBrpScope* Report(QORBrpGraph* into, int namingType = QORProcReport::NamingByBridge) {
    return QORProcReportServices::ReportForImportSubElem(into, import, copy, pad, {}, journal.get(), namingType,
                                                         QORBrpScope::All);
  }
  QORBrpObject* NodeOf(QORBrpScope* scope, QORCell* cell) {
    QORListPtrQORBrpObject nodes;
    scope->FindNodesAssociatedToObject(QORBaseUnknown_var(cell), nodes);
    // No node and several nodes both give null, so a result means exactly one. These lists count
    // from 1.
    return nodes.Size() == 1 ? nodes[1] : nullptr;
  }
  /// The copy's cell of a dimension through a point.
  QORCell* CopyAt(short dimension, double x, double y, double z) {
    // The bounding box alone is enough here, unlike in CellAt: the copy is one flat rectangle with
    // sides along the axes, so an edge's box holds no points away from that edge. At (50, 0, 20)
    // only the front edge matches.
    for (QORCell* cell : copy->GetAllCells(dimension))
      if (cell->GetBoundingBox().IsContaining(QORMathPoint(x, y, z), 1e-6)) return cell;
    return nullptr;
  }
  // The item form has no leading "V." and total length, which is why items can be joined end to
  // end into the keys compared below.
  std::string ItemOf(double x, double y, double z) {
    return QORReportResolver::LabelOf(NodeOf(pad, CellAt(pad, 2, x, y, z))).WriteItem();
  }
  // A missing node becomes the text "none", so a failed lookup shows up as a key that differs and
  // not as a null dereference.
  static std::string KeyOf(const QORBrpObject* node) { return node ? node->GetNamingKey() : std::string("none"); }
};

TEST(ImportSubElementReport, AnOrdinaryEdgeOrVertexStandsForTheFacesAroundIt) {
  ImportedTop part;
  struct Case {
    short dimension;
    QORMathPoint at;
    int nodes;
  };
  // The middle of the top is one face, so one node. The edge at y = 0 lies between the top and the
  // front, so two. The corner at the origin touches the top, front and left, so three.
  const Case cases[] = {{2, {50, 25, 20}, 1}, {1, {50, 0, 20}, 2}, {0, {0, 0, 20}, 3}};
  for (const Case& one : cases) {
    QORListPtrQORBrpObject nodes;
    QORCell* cell = part.CellAt(part.pad, one.dimension, one.at.GetX(), one.at.GetY(), one.at.GetZ());
    EXPECT_EQ(QORReportGNAccess::GetHistoNodes(QORBaseUnknown_var(cell), part.pad, nodes), one.nodes) << one.dimension;
    for (const QORBrpObject* node : nodes) EXPECT_TRUE(part.pad->Holds(node));
  }
  QORListPtrQORBrpObject none;
  // The copy's edge lies exactly where the plate's does, yet gives no nodes: the lookup goes by
  // the cell itself, not by its position.
  EXPECT_EQ(QORReportGNAccess::GetHistoNodes(QORBaseUnknown_var(part.CopyAt(1, 50, 0, 20)), part.pad, none), 0)
      << "a cell of another result";
}

TEST(ImportSubElementReport, EachCopiedCellIsKeyedByTheLabelsOfWhatItWasCopiedFrom) {
  ImportedTop part;
  QORBrpScope* scope = part.Report(part.graph);
  ASSERT_TRUE(scope);
  EXPECT_EQ(scope->GetIdentifier().GetULong32(), 40u);
  EXPECT_EQ(scope->GetAssociatedObject(1).Get(), part.copy.Get());
  EXPECT_EQ(scope->GetNbNodes(QORBrpScope::Cells), 1 + 4 + 4) << "the face, its border edges and vertices";

  // The two side points are at half height, z = 10, clear of the edges, so each lies on a single
  // face.
  const std::string top = part.ItemOf(50, 25, 20), front = part.ItemOf(50, 0, 10), left = part.ItemOf(0, 25, 10);
  EXPECT_EQ(ImportedTop::KeyOf(part.NodeOf(scope, part.CopyAt(2, 50, 25, 20))), top);
  // An edge's key is the items of its two faces joined in ascending text order, so it does not
  // depend on which face is met first. The corner below follows the same rule with three.
  EXPECT_EQ(ImportedTop::KeyOf(part.NodeOf(scope, part.CopyAt(1, 50, 0, 20))),
            std::min(top, front) + std::max(top, front));
  std::vector<std::string> corner{top, front, left};
  std::sort(corner.begin(), corner.end());
  EXPECT_EQ(ImportedTop::KeyOf(part.NodeOf(scope, part.CopyAt(0, 0, 0, 20))), corner[0] + corner[1] + corner[2]);

  // In the plate's own graph the copy's nodes come from the plate's, across a bridge by tag.
  const QORBrpObject* face = part.NodeOf(scope, part.CopyAt(2, 50, 25, 20));
  ASSERT_EQ(face->GetFathers().size(), 1u);
  EXPECT_EQ(face->GetFathers()[0], part.NodeOf(part.pad, part.CellAt(part.pad, 2, 50, 25, 20)));
  const QORBrpBridge* bridge = part.graph->GetBridge(scope);
  ASSERT_TRUE(bridge);
  EXPECT_EQ(bridge->GetImportedScope(), part.pad);
  EXPECT_EQ(bridge->GetBridgeType(), 4);
}

TEST(ImportSubElementReport, InAnotherGraphTheCopyIsNamedByItsKeysAloneAndBridgedByTheKeysItHolds) {
  ImportedTop part;
  // Only the graph of this second part is used. Both reports take the same copy and journal, so
  // their nodes stand for the same cells and can be matched through them.
  NamingPart other;
  QORBrpScope* here = part.Report(part.graph);
  QORBrpScope* there = part.Report(other.graph);
  ASSERT_TRUE(here && there);
  EXPECT_TRUE(there->GetListScopesParents().IsEmpty());
  for (QORBrpObject* node : there->GetNodes(QORBrpScope::Cells)) {
    EXPECT_TRUE(node->GetFathers().empty()) << "no node points into the plate's graph";
    EXPECT_EQ(node->GetNodeType(), 2) << "a copy";
    const QORBrpObject* same = part.NodeOf(here, CellOf(node->GetAssociatedObject(1)));
    EXPECT_EQ(ImportedTop::KeyOf(node), ImportedTop::KeyOf(same)) << "named alike in either graph";
  }
  // The bridge keeps no scope of the plate's graph. Each node holds the key of the plate's node whose label
  // comes first in its own key (an edge and a corner come from several faces), and the bridge gives the
  // location of that node.
  const QORBrpBridge* bridge = other.graph->GetBridge(there);
  ASSERT_TRUE(bridge);
  EXPECT_EQ(bridge->GetImportedScope(), nullptr);
  EXPECT_EQ(bridge->GetBridgeType(), 4);
  QORList<std::uint32_t> keys;
  ASSERT_EQ(bridge->GetListOfKeys(keys), S_OK);
  EXPECT_TRUE(keys.Locate(part.NodeOf(part.pad, part.CellAt(part.pad, 2, 50, 25, 20))->GetKey())) << "the top";
  for (QORCell* cell : {part.CopyAt(2, 50, 25, 20), part.CopyAt(1, 50, 0, 20), part.CopyAt(0, 0, 0, 20)}) {
    const QORBrpObject* node = part.NodeOf(there, cell);
    ASSERT_TRUE(node);
    std::uint32_t held = 0;
    // The node's name is read as a number, the key of a node in the plate's graph, so it is looked
    // up there and not in the graph that holds the copy.
    ASSERT_EQ(QORBrpReadU(node->GetName(), held), S_OK);
    const QORBrpObject* named = part.graph->FindNodeByKey(held);
    ASSERT_TRUE(named && part.pad->Holds(named));
    const std::string item = QORReportResolver::LabelOf(named).WriteItem();
    // The key must begin with the held node's item. For the face that is the whole key; for the
    // edge it is the lesser of two items, for the corner the least of three.
    EXPECT_EQ(ImportedTop::KeyOf(node).substr(0, item.size()), item) << cell->GetDimension();
    EXPECT_TRUE(keys.Locate(held)) << cell->GetDimension();
    const QORBrpLocation_var location = bridge->GetLocation(held);
    EXPECT_EQ(QORBrpLocation::IsEqual(location.Get(), QORBrpLocation::OfNode(named).Get(), 0), 1)
        << cell->GetDimension();
  }
}

TEST(ImportSubElementReport, ARebuiltPlateNamesTheNextCopyAlike) {
  ImportedTop part;
  QORBrpScope* first = part.Report(part.graph);
  ASSERT_TRUE(first);
  std::vector<std::string> keys;
  // The keys are taken as text now, because the second report deletes this scope.
  for (QORBrpObject* node : first->GetNodes(QORBrpScope::All)) keys.push_back(node->GetNamingKey());

  part.pad = part.Pad(2, part.sketch, 30);
  // The old journal leads from the first plate's cells. The new pad and an empty journal must both
  // be in place before CopyOfTop runs, as it reads the one and writes the other.
  part.journal = std::make_unique<QORRZLJournalList>(part.configuration.Get());
  part.copy = part.CopyOfTop(30);
  QORBrpScope* second = part.Report(part.graph);
  ASSERT_TRUE(second);
  EXPECT_TRUE(first->IsDeleted()) << "the import's earlier result goes";
  std::vector<std::string> again;
  for (QORBrpObject* node : second->GetNodes(QORBrpScope::All)) again.push_back(node->GetNamingKey());
  // Sorting leaves the order of the nodes out of the comparison, while a key that occurs twice
  // must still occur twice. The thickness changed from 20 to 30, so equal lists show that the keys
  // do not depend on it.
  std::sort(keys.begin(), keys.end());
  std::sort(again.begin(), again.end());
  EXPECT_EQ(again, keys);
}

TEST(ImportSubElementReport, RefusesWhatItCannotUseAndMakesNothing) {
  ImportedTop part;
  const QORBaseUnknown_var feature = part.import;
  struct Case {
    QORBrpGraph* graph;
    QORBaseUnknown_var feature;
    int namingType;
    int topologyType;
  };
  // Each row changes one argument: no graph, no feature, another naming type, another topology
  // type. The refusal is a null scope, without an exception.
  const Case cases[] = {
      {nullptr, feature, 3, 10}, {part.graph, {}, 3, 10}, {part.graph, feature, 9, 10}, {part.graph, feature, 3, 7}};
  for (const Case& one : cases)
    EXPECT_FALSE(QORProcReportServices::ReportForImportSubElem(one.graph, one.feature, part.copy, part.pad, {},
                                                               part.journal.get(), one.namingType, one.topologyType));
  EXPECT_FALSE(QORProcReportServices::ReportForImportSubElem(part.graph, feature, QORBody_var(), part.pad, {},
                                                             part.journal.get(), 3, 10));
  EXPECT_FALSE(QORProcReportServices::ReportForImportSubElem(part.graph, feature, part.copy, nullptr, {},
                                                             part.journal.get(), 3, 10));

  // A passive source is refused differently: the report throws, so the error's class is checked in
  // place of a null result.
  part.pad->SetPassive(true);
  bool refused = false;
  try {
    part.Report(part.graph);
  } catch (const QORThrown& thrown) {
    refused = thrown->IsAKindOf("QORReportInputError");
    thrown.Flush();
  }
  EXPECT_TRUE(refused) << "a source that is no longer live";
  // The refused calls above that had a graph were given this one and feature 40, so this single
  // lookup covers them as well.
  EXPECT_FALSE(part.graph->FindScope(40u)) << "nothing made";
}

}  // namespace
