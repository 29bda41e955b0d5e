// The part's naming answers on a real part: an extruded surface of two faces in a geometrical set, and its
// translation, whose every cell comes from the surface.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Host/Features/QORIProperty.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Configuration/QORKivoVersionning.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Naming/QORINamingPart.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepAccess/QORNamingPart.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

class NamingPartAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    part_.NewGeometricalSet();
    surface_ = part_.ExtrudedSurface(part_.NewSketch(Workbench::Profile().Line(0, 0, 40, 0).Line(40, 0, 40, 30)), 10);
    part_.Update();
    moved_ = part_.Translate(surface_, {0, 0, 100});
    part_.Update();
  }
  QORINamingPart_var Naming() const { return As<QORINamingPart>(part_.PartFeature()); }
  static QORBrpScope* ScopeOf(const Workbench::Feature& feature) {
    return As<QORIGeometricalElement>(feature.Spec())->GetScope();
  }
  /// The first node of the feature's own scope of that report type, with sons or without.
  static QORBrpObject* NodeOf(const Workbench::Feature& feature, QORMfNodeReportType type, bool withSons) {
    QORBrpScope* scope = ScopeOf(feature);
    for (QORBrpObject* node : scope->GetNodes())
      if (node->GetScope() == scope && QORMfGNServices::GetReportType(node) == type &&
          node->GetSons().empty() != withSons)
        return node;
    return nullptr;
  }
  /// Makes the feature a datum, as libraries that bring geometry without history mark it.
  static void MarkAsDatum(const Workbench::Feature& feature) {
    As<QORIProperty>(feature.Spec())->SetProperty("FromFennToKQ", {});
  }
  /// Records that the feature was modelled at that modeler level, as a part from an older release says.
  static void ModelAtLevel(const Workbench::Feature& feature, int level) {
    QORSoftwareConfiguration_var held;
    int toStore = 0;
    ASSERT_EQ(QORMfAlgoConfigServices::GetConfiguration(feature.Spec(), held, toStore), S_OK);
    ASSERT_TRUE(held);
    held->ForceModification(QORKivoVersionning::kModificationId, level);
    QORSoftwareConfiguration* written = held.Get();
    ASSERT_EQ(QORMfAlgoConfigServices::ForceNewConfiguration(feature.Spec(), written), S_OK);
  }
  static std::set<QORBrpObject*> AsSet(const QORListPtrQORBrpObject& nodes) { return {nodes.begin(), nodes.end()}; }
  /// The nodes of the translation's scope that stand for cells: each comes from a cell of the surface.
  std::set<QORBrpObject*> MovedCellNodes() const {
    std::set<QORBrpObject*> nodes;
    for (QORBrpObject* node : ScopeOf(moved_)->GetNodes())
      if (QORMfGNServices::GetFirstCell(node)) nodes.insert(node);
    return nodes;
  }

  Workbench::Part part_;
  Workbench::Feature surface_, moved_;
};

}  // namespace

TEST_F(NamingPartAnswers, AFeatureWithoutHistoryLevelIsADatumAndOthersTakeTheLevelOfTheirMaster) {
  QORISpecObject_var master;
  EXPECT_EQ(QORNamingPart::ComputeLevel(surface_.Spec(), master), QORKivoVersionning::GetCurrentKivoVersionningLevel());
  EXPECT_EQ(master, surface_.Spec()) << "the surface drives its own result";
  ModelAtLevel(surface_, 2);
  EXPECT_EQ(QORNamingPart::ComputeLevel(surface_.Spec(), master), 2);
  MarkAsDatum(surface_);
  EXPECT_EQ(QORNamingPart::ComputeLevel(surface_.Spec(), master), QORNamingPart::kDatumLevel);
}

TEST_F(NamingPartAnswers, TheCellsOfAnElementThatComeFromAFeatureAreFoundByInitialFeatureOrByDescent) {
  const std::set<QORBrpObject*> expected = MovedCellNodes();
  ASSERT_FALSE(expected.empty());
  // Below the descent level the answer goes by the initial feature of each node.
  ModelAtLevel(surface_, 2);
  ModelAtLevel(moved_, 2);
  QORListPtrQORBrpObject byInitial;
  ASSERT_EQ(Naming()->GetNodesFromFeature(surface_.Spec(), QORBaseUnknown_var(moved_.Spec()), byInitial), S_OK);
  EXPECT_EQ(AsSet(byInitial), expected);
  // The translation only modifies what it takes in: none of its cells is its own.
  QORListPtrQORBrpObject ownNodes;
  EXPECT_EQ(Naming()->GetNodesFromFeature(moved_.Spec(), QORBaseUnknown_var(moved_.Spec()), ownNodes), S_OK);
  for (QORBrpObject* node : ownNodes) EXPECT_FALSE(expected.count(node));

  QORListValQORBaseUnknown_var cells;
  ASSERT_EQ(Naming()->GetCellsFromFeature(surface_.Spec(), QORBaseUnknown_var(moved_.Spec()), cells, nullptr), S_OK);
  const QORBody_var movedBody = As<QORIGeometricalElement>(moved_.Spec())->GetBodyResult();
  EXPECT_EQ(cells.Size(), static_cast<int>(expected.size()));
  for (const auto& cell : cells) {
    EXPECT_TRUE(movedBody->ContainsCell(CellOf(cell)));
    EXPECT_GE(CellOf(cell)->EstimateCenter().GetZ(), 100 - 1e-9);
  }

  // A datum keeps no history of its own: its answer descends from the nodes it generated, and finds the same.
  MarkAsDatum(surface_);
  QORListPtrQORBrpObject byDescent;
  EXPECT_EQ(Naming()->GetNodesFromFeature(surface_.Spec(), QORBaseUnknown_var(moved_.Spec()), byDescent), S_OK);
  for (QORBrpObject* node : expected) EXPECT_TRUE(AsSet(byDescent).count(node));
  // Nothing of the surface's own result descends from the translation.
  MarkAsDatum(moved_);
  QORListPtrQORBrpObject none;
  EXPECT_EQ(Naming()->GetNodesFromFeature(moved_.Spec(), QORBaseUnknown_var(surface_.Spec()), none), E_FAIL);
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_EQ(Naming()->GetNodesFromFeature(QORISpecObject_var(), QORBaseUnknown_var(moved_.Spec()), none), E_FAIL);
}

TEST_F(NamingPartAnswers, TheNodesThatDeriveFromANodeAreFoundInTheSearchScope) {
  QORBrpObject* generated = NodeOf(surface_, MfNodeGeneration, true);
  ASSERT_NE(generated, nullptr);
  QORListPtrQORBrpObject nodes;
  ASSERT_EQ(Naming()->GetNodesFromNode(generated, surface_.Spec(), QORBaseUnknown_var(moved_.Spec()), nodes, nullptr,
                                       nullptr, nullptr),
            S_OK);
  ASSERT_EQ(nodes.Size(), 1);
  const QORCell_var before = QORMfGNServices::GetFirstCell(generated), after = QORMfGNServices::GetFirstCell(nodes[1]);
  ASSERT_TRUE(before && after);
  EXPECT_NEAR(after->EstimateCenter().DistanceTo(before->EstimateCenter() + QORMathVector(0, 0, 100)), 0, 1e-6);
}

TEST_F(NamingPartAnswers, ANodeDescendsThroughItsSecondFatherWhenOnlyThatOneLeadsBack) {
  QORBrpScope* surfaceScope = ScopeOf(surface_);
  std::vector<QORBrpObject*> generated;
  for (QORBrpObject* node : surfaceScope->GetNodes())
    if (node->GetScope() == surfaceScope && QORMfGNServices::GetReportType(node) == MfNodeGeneration &&
        !node->GetSons().empty())
      generated.push_back(node);
  ASSERT_GE(generated.size(), 2u);
  // A node of the translation merging the sons of two nodes: only its second father comes from the target.
  QORBrpObject* merged = ScopeOf(moved_)->CreateNode();
  merged->AddFather(generated[1]->GetSons().front());
  merged->AddFather(generated[0]->GetSons().front());
  QORListPtrQORBrpObject nodes;
  ASSERT_EQ(Naming()->GetNodesFromNode(generated[0], surface_.Spec(), QORBaseUnknown_var(moved_.Spec()), nodes, nullptr,
                                       nullptr, nullptr),
            S_OK);
  EXPECT_TRUE(nodes.Locate(merged));
  EXPECT_TRUE(nodes.Locate(generated[0]->GetSons().front()));
  EXPECT_FALSE(nodes.Locate(generated[1]->GetSons().front()));

  // Two nodes that are each other's father lead nowhere, and the search still ends.
  QORBrpObject* first = ScopeOf(moved_)->CreateNode();
  QORBrpObject* second = ScopeOf(moved_)->CreateNode();
  first->AddFather(second);
  second->AddFather(first);
  nodes.RemoveAll();
  EXPECT_EQ(Naming()->GetNodesFromNode(generated[0], surface_.Spec(), QORBaseUnknown_var(moved_.Spec()), nodes, nullptr,
                                       nullptr, nullptr),
            S_OK);
  EXPECT_FALSE(nodes.Locate(first) || nodes.Locate(second));
}

TEST_F(NamingPartAnswers, ANodeWithoutSonsStandsForItselfWhereTheSearchScopeAllows) {
  // Without colour synchronisation on nodes, no descendant is looked for.
  QORScopedSetting general("PartInfrastructure", "ColorSynchronization", 0);
  QORScopedSetting subElements("PartInfrastructure", "ColorSynchronizationSubElements", 0);
  QORBrpObject* lone = NodeOf(moved_, MfNodeGeneration, false);
  ASSERT_NE(lone, nullptr);
  const QORBaseUnknown_var inMoved(moved_.Spec()), inSurface(surface_.Spec());
  QORListPtrQORBrpObject nodes;
  // In its own scope it is taken, though the answer says that no descendant was found.
  EXPECT_EQ(Naming()->GetNodesFromNode(lone, moved_.Spec(), inMoved, nodes, nullptr, nullptr, nullptr), E_FAIL);
  EXPECT_EQ(nodes, (QORListPtrQORBrpObject{lone}));
  // Elsewhere, only when the table leaves it in, or without table when the scope lists it.
  nodes.RemoveAll();
  EXPECT_EQ(Naming()->GetNodesFromNode(lone, moved_.Spec(), inSurface, nodes, nullptr, nullptr, nullptr), E_FAIL);
  EXPECT_TRUE(nodes.IsEmpty());
  QORBrpBucketTable table;
  EXPECT_EQ(Naming()->GetNodesFromNode(lone, moved_.Spec(), inSurface, nodes, nullptr, nullptr, &table), E_FAIL);
  EXPECT_EQ(nodes.Size(), 1);
  table.Put(lone->GetKey(), 1);
  nodes.RemoveAll();
  EXPECT_EQ(Naming()->GetNodesFromNode(lone, moved_.Spec(), inSurface, nodes, nullptr, nullptr, &table), E_FAIL);
  EXPECT_TRUE(nodes.IsEmpty());
}

TEST_F(NamingPartAnswers, RefusesNodeQuestionsItCannotAsk) {
  QORBrpObject* generated = NodeOf(surface_, MfNodeGeneration, true);
  QORBrpObject* modified = NodeOf(moved_, MfNodeModification, false);
  ASSERT_TRUE(generated && modified);
  const QORBaseUnknown_var inMoved(moved_.Spec());
  QORListPtrQORBrpObject nodes;
  QORListValQORBaseUnknown_var cells;
  EXPECT_EQ(Naming()->GetNodesFromNode(nullptr, surface_.Spec(), inMoved, nodes, nullptr, nullptr, nullptr), E_FAIL);
  // A node of another feature's scope, and one its feature modified rather than made.
  EXPECT_EQ(Naming()->GetNodesFromNode(generated, moved_.Spec(), inMoved, nodes, nullptr, nullptr, nullptr), E_FAIL);
  EXPECT_EQ(Naming()->GetNodesFromNode(modified, moved_.Spec(), inMoved, nodes, nullptr, nullptr, nullptr), E_FAIL);
  // Without colours on nodes, the cells of a modified node are not asked for either.
  EXPECT_EQ(Naming()->GetCellsFromNode(modified, moved_.Spec(), inMoved, cells, nullptr, nullptr, nullptr), E_FAIL);
  // A sketch answers no geometry access.
  const Workbench::Sketch sketch = part_.NewSketch(Workbench::Rectangle(1, 1));
  EXPECT_EQ(Naming()->GetNodesFromNode(generated, sketch.Spec(), inMoved, nodes, nullptr, nullptr, nullptr), E_FAIL);
  EXPECT_TRUE(nodes.IsEmpty());
  EXPECT_TRUE(cells.IsEmpty());
}
