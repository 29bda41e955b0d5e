// The graphic properties that a procedural report carries from the nodes of a real pad to the nodes that
// come after them: a colour recorded for a face's node reaches the node of that face once the pad has been
// rebuilt, when the two nodes are handed over as a store hands them; the attributes that the scope keeps for
// a node move with it; and the copy-store operations keep to the naming types and settings that carry
// colours.

#include <gtest/gtest.h>

#include "Host/Frame/QORSettingRepository.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Naming/QORProcReport.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPackedColor.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfGeomGPReportDataOnProcReport.h"
#include "Kivaform/QORZvrBrepReport/QORMfReportNamingStructure.h"
#include "Workbench/Builder/Part.h"

namespace {

using Report = QORMfGeomGPReportDataOnProcReport;
using PAO = QORBrpPriorityAndOwnerAttr;

const QORMathPoint kTop{50, 25, 20};
const QORMathPoint kSide{50, 0, 10};

class GPReportDataOnProcReport : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
  }

  QORBrpScope* PadScope() const { return QORMfGNServices::GetScope(pad.Spec(), nullptr, 0); }
  /// The node of the pad's face, as the pad's scope holds it now.
  QORBrpObject* NodeOf(const QORBaseUnknown_var& cell) const {
    QORListPtrQORBrpObject nodes;
    EXPECT_EQ(PadScope()->FindNodesAssociatedToObject(cell, nodes), 1);
    return nodes.IsEmpty() ? nullptr : nodes[1];
  }
  QORHandle<Report> NewReport() const { return QORHandle<Report>(new Report(pad.Spec())); }

  Workbench::Part part;
  Workbench::Feature pad;
};

/// The colour, opacity and colour owner a node shows.
struct Shown {
  unsigned int red = 0, green = 0, blue = 0, opacity = 0;
  PAO owner;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(QORBrpObject* node) {
  QORBrpVisuAttributeOnNode_var attribute;
  Shown shown;
  if (GetVisuAttributeOnNodeForColor(node, attribute) != S_OK) return shown;
  attribute->GetColor(shown.red, shown.green, shown.blue);
  attribute->GetOpacity(shown.opacity);
  shown.owner = attribute->GetPriorityAndOwner(QORBrpVisuAttributeOnNode::Color);
  return shown;
}

}  // namespace

TEST_F(GPReportDataOnProcReport, AColourGivenToAPadFaceFollowsTheFaceThroughAChangeOfHeight) {
  const auto top = part.Reference(pad.FaceAt(kTop));
  QORBrpObject* oldTop = NodeOf(pad.FaceAt(kTop).cell);
  QORBrpObject* oldSide = NodeOf(pad.FaceAt(kSide).cell);
  ASSERT_TRUE(oldTop && oldSide);
  const auto report = NewReport();
  EXPECT_FALSE(report->IsValuated());
  ASSERT_EQ(
      report->StoreVisuAndEffect(oldTop->GetKey(), QORZvrPackedColor(200, 30, 40, 128).Packed(), nullptr, 0, 0, 1),
      S_OK);
  EXPECT_TRUE(report->IsValuated());

  pad.SetLength(30);
  part.Update();
  const QORListValQORBaseUnknown_var cells = top.Cells();
  ASSERT_EQ(cells.Size(), 1);
  QORBrpObject* newTop = NodeOf(cells[1]);
  QORBrpObject* newSide = NodeOf(pad.FaceAt({50, 0, 15}).cell);
  ASSERT_TRUE(newTop && newSide);
  ASSERT_NE(newTop, oldTop);
  QORBrpGraph* graph = PadScope()->GetGraph();

  EXPECT_EQ(report->TransferGPs(newTop, oldTop, graph, PadScope()), S_OK);
  EXPECT_EQ(ShownBy(newTop), (Shown{200, 30, 40, 128, PAO(newTop->GetKey(), 60, PAO::Color)}));
  // Nothing was recorded for the side: its new node is left as it was.
  EXPECT_EQ(report->TransferGPs(newSide, oldSide, graph, PadScope()), S_FALSE);
  QORBrpVisuAttributeOnNode_var none;
  EXPECT_EQ(GetVisuAttributeOnNodeForColor(newSide, none), S_FALSE);
}

TEST_F(GPReportDataOnProcReport, TransferGPsNeedsRecordsBothNodesAndTheGraph) {
  QORBrpObject* topNode = NodeOf(pad.FaceAt(kTop).cell);
  QORBrpObject* sideNode = NodeOf(pad.FaceAt(kSide).cell);
  QORBrpGraph* graph = PadScope()->GetGraph();
  const auto report = NewReport();
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(report->TransferGPs(sideNode, topNode, graph, nullptr), E_FAIL);  // nothing recorded yet
  report->StoreVisuAndEffect(topNode->GetKey(), 0x01020304, nullptr, 0, 0, 1);
  EXPECT_EQ(report->TransferGPs(sideNode, topNode, nullptr, nullptr), E_FAIL);
  EXPECT_EQ(report->TransferGPs(nullptr, topNode, graph, nullptr), E_FAIL);
  EXPECT_EQ(crumbs.Count(100), 3);
  EXPECT_TRUE(crumbs.Has(100, "QORMfGeomGPReportDataOnProcReport::TransferGPs"));
  EXPECT_EQ(report->PutGPOnNode(sideNode, 999999, graph), S_OK);  // no record under that key
  EXPECT_EQ(report->TransferGPs(sideNode, topNode, graph, nullptr), S_OK);
  EXPECT_EQ(ShownBy(sideNode), (Shown{1, 2, 3, 4, PAO(sideNode->GetKey(), 60, PAO::Color)}));
}

TEST_F(GPReportDataOnProcReport, TheAttributesAScopeKeepsForANodeMoveToTheNewNodeUnlessTheGraphSynchronisesThem) {
  QORBrpScope* scope = PadScope();
  QORBrpGraph* graph = scope->GetGraph();
  QORBrpObject* source = NodeOf(pad.FaceAt(kTop).cell);
  QORBrpObject* keeper = NodeOf(pad.FaceAt(kSide).cell);
  QORRawCollint keys;
  keys.Append(static_cast<int>(source->GetKey()));
  _SEQUENCE_octet listed;
  QORBrpWrite(keys, listed);
  keeper->PutData(UnicodeToSequence("BrpEle"), listed);
  keeper->PutData(UnicodeToSequence("Material"), UnicodeToSequence("Steel"));
  const auto materialOf = [](QORBrpObject* node) {
    _SEQUENCE_octet value;
    return node->GetData(UnicodeToSequence("Material"), value) == S_OK;
  };

  struct Case {
    const char* name;
    int movable;
    const char* synchroMode;  // null: the graph keeps none
    unsigned int key;
    bool material;
    bool virtualFather;
  };
  const Case cases[] = {
      {"no movable attribute", 0, nullptr, source->GetKey(), false, false},
      {"synchronised graph", 1, "1", source->GetKey(), false, false},
      {"listed key", 1, "0", source->GetKey(), true, false},
      {"key listed nowhere", 1, nullptr, source->GetKey() + 100000, false, true},
  };
  for (const Case& step : cases) {
    scope->SetMovableAttribute(step.movable);
    if (step.synchroMode)
      graph->PutData("ColorSynchroMode", UnicodeToSequence(QORUnicodeString(step.synchroMode)));
    else
      graph->RemoveData("ColorSynchroMode");
    QORBrpObject* newNode = scope->CreateNode();
    const auto report = NewReport();
    EXPECT_EQ(report->ReportBrpEleAttribute(graph, scope, newNode, source, step.key), S_OK) << step.name;
    EXPECT_EQ(materialOf(newNode), step.material) << step.name;
    const QORListPtrQORBrpObject fathers = newNode->GetVirtualFathers();
    EXPECT_EQ(fathers.Size(), step.virtualFather ? 1 : 0) << step.name;
    if (step.virtualFather && !fathers.IsEmpty()) {
      EXPECT_EQ(fathers[1], source);
    }
  }
  const auto report = NewReport();
  EXPECT_EQ(report->ReportBrpEleAttribute(graph, nullptr, source, source, 1), E_FAIL);
}

TEST_F(GPReportDataOnProcReport, CopyStoresCarryColoursOnlyForTheirNamingTypesAndWhenTheSettingsAskForIt) {
  QORScopedSetting general("PartInfrastructure", "ColorSynchronization", 0);
  QORScopedSetting subElements("PartInfrastructure", "ColorSynchronizationSubElements", 0);
  QORBrpScope* scope = PadScope();
  QORBrpGraph* graph = scope->GetGraph();
  const QORBaseUnknown_var feature = pad.Spec();
  QORMfReportNamingStructure operand(scope, feature);
  QORReportAppliElt* operands[] = {&operand};
  QORProcReport host(nullptr, graph, operands, 1, nullptr, 0);
  const auto report = NewReport();
  for (const int namingType : {1, 2, 3, 4, 5, 6, 7}) {
    EXPECT_EQ(report->StoreGPInReport(feature, namingType, graph, &host, operands, 1, 1), S_OK) << namingType;
    EXPECT_EQ(report->SynchroGPInReport(feature, namingType, graph, operands, 1), S_OK) << namingType;
  }
  // The part's settings ask for no synchronisation on nodes: nothing is recorded.
  EXPECT_FALSE(report->IsValuated());
  EXPECT_EQ(report->StoreGPInReport(feature, 1, graph, nullptr, operands, 1, 1), E_FAIL);
  EXPECT_EQ(report->StoreGPInReport(QORBaseUnknown_var(), 1, graph, &host, operands, 1, 1), E_FAIL);
  EXPECT_EQ(report->SynchroGPInReport(feature, 1, nullptr, operands, 1), E_FAIL);
  // Colours of this part are kept per face: the update of nodes has nothing to do.
  EXPECT_EQ(report->UpdateNodesGP(feature), S_FALSE);
  EXPECT_EQ(report->UpdateNodesGP(QORBaseUnknown_var()), E_FAIL);
}

TEST_F(GPReportDataOnProcReport, TheModeAndThePartReferenceAreTakenFromTheFirstNodeSeen) {
  QORBrpObject* node = NodeOf(pad.FaceAt(kTop).cell);
  const auto report = NewReport();
  EXPECT_EQ(report->ValueGP_GNAndQORBackInfo(nullptr), E_FAIL);
  EXPECT_EQ(report->ValuePartReference(nullptr), E_FAIL);
  EXPECT_EQ(report->ValueGP_GNAndQORBackInfo(node), S_OK);
  EXPECT_EQ(report->ValuePartReference(node), S_OK);
  // Once known, neither asks the node again.
  EXPECT_EQ(report->ValueGP_GNAndQORBackInfo(nullptr), E_FAIL);
  EXPECT_EQ(report->ValuePartReference(nullptr), S_OK);
  QORBrpGraph other;
  QORBrpObject* orphan = other.CreateScope(5u)->CreateNode();
  const auto fresh = NewReport();
  EXPECT_EQ(fresh->ValueGP_GNAndQORBackInfo(orphan), E_FAIL);
  EXPECT_EQ(fresh->ValuePartReference(orphan), E_FAIL);
}

TEST_F(GPReportDataOnProcReport, ANodeOfAnotherPartsGraphBecomesNoVirtualFather) {
  Workbench::Part other;
  const Workbench::Feature otherPad = other.Pad(Workbench::Rectangle(100, 50), 20);
  other.Update();
  QORListPtrQORBrpObject found;
  QORMfGNServices::GetScope(otherPad.Spec(), nullptr, 0)
      ->FindNodesAssociatedToObject(otherPad.FaceAt(kTop).cell, found);
  ASSERT_EQ(found.Size(), 1);
  QORBrpObject* foreign = found[1];
  QORBrpScope* scope = PadScope();
  QORBrpGraph* graph = scope->GetGraph();
  ASSERT_NE(foreign->GetGraph(), graph);
  // The two graphs give keys alike: the key of the other part's top names a node of this graph too.
  ASSERT_TRUE(graph->FindNodeByKey(foreign->GetKey()));
  scope->SetMovableAttribute(1);
  QORBrpObject* newNode = scope->CreateNode();
  EXPECT_EQ(NewReport()->ReportBrpEleAttribute(graph, scope, newNode, foreign, foreign->GetKey()), S_OK);
  EXPECT_TRUE(newNode->GetVirtualFathers().IsEmpty());
}

TEST_F(GPReportDataOnProcReport, ACopyOnNodesRecordsTheColourAnOperandNodeOwnsAndHandsItToTheNewNode) {
  QORScopedSetting subElements("PartInfrastructure", "ColorSynchronizationSubElements", 1);
  ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part.PartFeature())->ActivateGPOnNodes(), S_OK);
  QORBrpScope* scope = PadScope();
  QORBrpGraph* graph = scope->GetGraph();
  QORBrpObject* top = NodeOf(pad.FaceAt(kTop).cell);
  ASSERT_TRUE(top);
  // The top node owns a colour, as a copy before this one left it.
  const auto earlier = NewReport();
  earlier->StoreVisuAndEffect(top->GetKey(), QORZvrPackedColor(10, 200, 30, 255).Packed(), nullptr, 0, 0, 1);
  ASSERT_EQ(earlier->TransferGPs(top, top, graph, nullptr), S_OK);

  const QORBaseUnknown_var feature = pad.Spec();
  QORMfReportNamingStructure operand(scope, feature);
  QORReportAppliElt* operands[] = {&operand};
  QORProcReport host(nullptr, graph, operands, 1, nullptr, 0);
  const auto report = NewReport();
  EXPECT_EQ(report->StoreGPInReport(feature, 1, graph, &host, operands, 1, 1), S_OK);
  ASSERT_TRUE(report->IsValuated()) << "the settings ask for colours on sub-elements: the top's colour is recorded";
  QORBrpObject* copied = scope->CreateNode();
  EXPECT_EQ(report->TransferGPs(copied, top, graph, nullptr), S_OK);
  // Colours on nodes: the new node takes them as its buffered colour, to be settled in its context.
  EXPECT_EQ(ShownBy(copied), (Shown{10, 200, 30, 255, PAO(copied->GetKey(), 60, PAO::BufferedColor)}));
}
