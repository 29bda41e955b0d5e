// The generic-naming objects of B-rep features on a plate of real naming: new nodes with their labels, types
// and fathers, the nodes that name a face, the plane nodes of an axis system by their labels, and the
// orientations that selectors give to resolved cells.

#include <gtest/gtest.h>

#include "Support/QORTestRaised.h"

#include <tuple>
#include <vector>

#include "Host/Kernel/QORDomain.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "tests/Naming/NamingPart.h"

namespace {

using Utils = QORMfBRepUtils;
using QORTestSupport::RaisedBy;

// A 100 x 50 plate, 20 thick, from a rectangle sketch (feature 1) padded (feature 2).
struct Plate : NamingPart {
  QORBrpScope* sketch = Sketch(1, 0, 0, 100, 50);
  QORBrpScope* pad = Pad(2, sketch, 20);
  QORBrpScope* fresh = graph->CreateScope(7u);

  QORTopology_var TopologyAt(short dimension, double x, double y, double z) {
    return As<QORTopology>(QORBaseUnknown_var(CellAt(pad, dimension, x, y, z)));
  }
  /// A node of the fresh scope for the top face, with a label or none.
  QORBrpObject* Labelled(const char* label) {
    QORBrpObject* node = Utils::CreateBrpObject(TopologyAt(2, 50, 25, 20), fresh, -1);
    node->SetLabel(QORString(label));
    return node;
  }
};

std::vector<QORBrpObject*> Vec(const QORListPtrQORBrpObject& nodes) {
  return std::vector<QORBrpObject*>(nodes.begin(), nodes.end());
}

}  // namespace

TEST(GNObjects, NewNodesCarryTheirLabelTypeAndFathers) {
  Plate part;
  const QORTopology_var top = part.TopologyAt(2, 50, 25, 20);
  QORBrpObject* plain = Utils::CreateBrpObject(top, part.fresh, -1);
  QORBrpObject* labelled = Utils::CreateBrpObject(top, part.fresh, 1);
  EXPECT_TRUE(plain->GetLabel().IsEmpty());
  EXPECT_EQ(labelled->GetLabel(), QORString("1"));
  EXPECT_EQ(plain->GetTopologyType(), 0) << "a face";
  EXPECT_FALSE(labelled->IsAModificationNode());
  QORListPtrQORBrpObject found;
  part.fresh->FindNodesAssociatedToObject(top, found);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{plain, labelled}));
  EXPECT_EQ(Utils::GetBrpObject(top, part.fresh), plain);

  QORBody* body = NamingPart::Body(part.pad);
  QORListValQORBaseUnknown_var domain{QORBaseUnknown_var(body->GetDomain(1))};
  QORBrpObject* domainNode = Utils::CreateBrpObject(part.fresh, domain, 3);
  EXPECT_EQ(domainNode->GetTopologyType(), 1);
  EXPECT_EQ(domainNode->GetLabel(), QORString("3"));

  QORListPtrQORBrpObject fathers{plain, labelled};
  QORBrpObject* generated = Utils::CreateBrpObject(As<QORCell>(top), part.fresh, fathers, MfNodeGeneration);
  EXPECT_EQ(generated->GetFathers(), (std::vector<QORBrpObject*>{plain, labelled}));
  EXPECT_FALSE(generated->IsAModificationNode());
  QORListValQORBaseUnknown_var edges{part.TopologyAt(1, 50, 0, 20), part.TopologyAt(1, 50, 50, 20)};
  QORBrpObject* both = Utils::CreateBrpObject(part.fresh, edges, QORListPtrQORBrpObject{plain}, MfNodeModification);
  EXPECT_EQ(both->GetNbAssociatedObjects(), 2);
  EXPECT_EQ(both->GetFathers(), (std::vector<QORBrpObject*>{plain}));

  EXPECT_EQ(RaisedBy([&] { Utils::CreateBrpObject(top, nullptr, 1); }).text, L"scope");
  EXPECT_EQ(RaisedBy([&] { Utils::GetBrpObject(QORTopology_var(), part.fresh); }).text, L"topo");
}

TEST(GNObjects, TheNodesOfAFaceAreFoundThroughItsSelectorUnlessTheListHoldsSome) {
  Plate part;
  const QORTopology_var top = part.TopologyAt(2, 50, 25, 20);
  QORListPtrQORBrpObject nodes;
  EXPECT_EQ(Utils::GetBrpObjects(top, part.pad, nodes), 1);
  EXPECT_EQ(nodes[1], Utils::GetBrpObject(top, part.pad));

  QORReportSelect_var selector;
  QORListPtrQORBrpObject again;
  EXPECT_EQ(Utils::GetSelectorAndBrpObjects(top, again, part.pad, MfRelimitedBRepType, selector), 1);
  ASSERT_TRUE(selector) << "the selector made is handed back";
  EXPECT_EQ(selector->GetReferenceCount(), 1) << "held by the caller alone";
  EXPECT_EQ(Vec(again), Vec(nodes));
  // The pad's face is not in the sketch's result: the connexity error passes, and the given selector stays.
  QORListPtrQORBrpObject other;
  const QORReportSelect_var given = selector;
  const auto raised =
      RaisedBy([&] { Utils::GetSelectorAndBrpObjects(top, other, part.sketch, MfRelimitedBRepType, selector); });
  EXPECT_EQ(raised.errorClass, "QORReportConnexityError");
  EXPECT_EQ(selector, given);
  EXPECT_EQ(given->GetReferenceCount(), 2);
  QORReportSelect_var none;
  EXPECT_EQ(
      RaisedBy([&] { Utils::GetSelectorAndBrpObjects(top, other, part.sketch, MfRelimitedBRepType, none); }).errorClass,
      "QORReportConnexityError");
  EXPECT_FALSE(none) << "a selector made here is let go";
  EXPECT_EQ(RaisedBy([&] { Utils::GetBrpObjects(top, part.sketch, other); }).errorClass, "QORReportConnexityError");

  // A list that holds nodes already is left alone.
  QORListPtrQORBrpObject held{nodes[1], nodes[1]};
  EXPECT_EQ(Utils::GetBrpObjects(part.TopologyAt(2, 50, 25, 0), held, part.pad, MfRelimitedBRepType), 2);
  EXPECT_EQ(Vec(held), (std::vector<QORBrpObject*>{nodes[1], nodes[1]}));
  EXPECT_EQ(RaisedBy([&] { Utils::GetBrpObjects(QORTopology_var(), part.pad, nodes); }).text, L"ispTopo");
  EXPECT_EQ(RaisedBy([&] { Utils::GetBrpObjects(top, nullptr, nodes); }).text, L"scope");
}

TEST(GNObjects, AxisCodesFindThePlaneNodesByTheirLabelsInScopeOrder) {
  Plate part;
  QORBrpObject* third = part.Labelled("3");
  QORBrpObject* second = part.Labelled("2");
  QORBrpObject* first = part.Labelled("1");
  const std::tuple<int, std::vector<QORBrpObject*>> cases[] = {
      {1, {first}},
      {2, {second}},
      {3, {third}},
      {12, {second, first}},
      {23, {third, second}},
      {31, {third, first}},
      {123, {third, second, first}},
      {5, {}},
      {0, {}},
      {124, {}},
  };
  for (const auto& [code, expected] : cases)
    for (const auto& find : {&Utils::GetBrpObjects_V1, &Utils::GetBrpObjects_V2}) {
      QORListPtrQORBrpObject nodes;
      EXPECT_EQ(find(code, part.fresh, nodes), static_cast<int>(expected.size())) << code;
      EXPECT_EQ(Vec(nodes), expected) << code;
    }
  EXPECT_EQ(RaisedBy([] {
              QORListPtrQORBrpObject nodes;
              Utils::GetBrpObjects_V1(1, nullptr, nodes);
            }).text,
            L"scopeAxis");
}

TEST(GNObjects, FromKVL15OnAPlaneNodeWithoutLabelTakesItsSingleFathersLabel) {
  Plate part;
  QORBrpObject* labelled = part.Labelled("3");
  QORBrpScope* later = part.graph->CreateScope(8u);
  QORBrpObject* middle = QORMfBRepUtils::CreateBrpObject(part.TopologyAt(2, 50, 25, 20), later,
                                                         QORListPtrQORBrpObject{labelled}, MfNodeModification);
  QORBrpObject* plane = QORMfBRepUtils::CreateBrpObject(part.TopologyAt(2, 50, 25, 20), later,
                                                        QORListPtrQORBrpObject{middle}, MfNodeModification);
  QORListPtrQORBrpObject v1, v2, byVersion;
  EXPECT_EQ(Utils::GetBrpObjects_V1(3, later, v1), 0);
  EXPECT_EQ(Utils::GetBrpObjects_V2(3, later, v2), 1);
  EXPECT_EQ(Vec(v2), (std::vector<QORBrpObject*>{middle})) << "the first node in scope order, up to one";
  EXPECT_EQ(Utils::GetBrpObjects(3, later, byVersion, MFBRepVersion_KVL15), 0);
  EXPECT_EQ(Utils::GetBrpObjects(3, later, byVersion, MFBRepVersion_KVL15 + 1), 1);
  // A node with two fathers takes no label from them.
  plane->AddFather(labelled);
  QORListPtrQORBrpObject two;
  EXPECT_EQ(Utils::GetBrpObjects_V2(31, later, two), 1);
  EXPECT_EQ(Vec(two), (std::vector<QORBrpObject*>{middle}));
}

TEST(GNObjects, OrientationsComeFromTheSelectorsForTheCellsTheModeComputes) {
  Plate part;
  const auto edgeSelector = part.Select(part.pad, QORReportSelect::RelimitedEdge, 1, 50, 0, 20);
  const auto faceSelector = part.Select(part.pad, QORReportSelect::RelimitedFace, 2, 50, 25, 20);
  const QORListValQORBaseUnknown_var cells{QORBaseUnknown_var(part.CellAt(part.pad, 1, 50, 0, 20)),
                                           QORBaseUnknown_var(part.CellAt(part.pad, 2, 50, 25, 20))};
  const QORListValQORReportSelect_var selectors{edgeSelector, faceSelector};
  QORRawCollint expected;
  QORListValQORBaseUnknown_var expectedDomains;
  edgeSelector->GetOrientations(part.pad, expected, expectedDomains);
  faceSelector->GetOrientations(part.pad, expected, expectedDomains);
  ASSERT_EQ(expected.Size(), 2);
  ASSERT_NE(expected[2], 0) << "a face is oriented in its shell";

  QORRawCollint both, edgesOnly, unpaired, none;
  QORListValQORBaseUnknown_var bothDomains, edgeDomains, unpairedDomains, noDomains;
  Utils::GetCellGNOrientations(part.pad, cells, selectors, both, bothDomains, 0);
  EXPECT_EQ(both, expected);
  EXPECT_EQ(bothDomains[1].Get(), expectedDomains[1].Get());
  EXPECT_EQ(bothDomains[2].Get(), expectedDomains[2].Get());
  Utils::GetCellGNOrientations(part.pad, cells, selectors, edgesOnly, edgeDomains, 1);
  EXPECT_EQ(edgesOnly, (QORRawCollint{expected[1], 0})) << "mode 1 orients edges only";
  EXPECT_FALSE(edgeDomains[2]);
  Utils::GetCellGNOrientations(part.pad, cells, QORListValQORReportSelect_var{edgeSelector}, unpaired, unpairedDomains,
                               0);
  EXPECT_EQ(unpaired, (QORRawCollint{0, 0})) << "fewer selectors than cells";
  EXPECT_FALSE(unpairedDomains[1] || unpairedDomains[2]);
  Utils::GetCellGNOrientations(nullptr, cells, selectors, none, noDomains, 0);
  EXPECT_EQ(none.Size(), 0);
}
