// The genealogy of naming nodes: report types, fathers and sons, descendants and ancestors, on a small graph
// whose history is written by hand and on the scopes of a real padded and filleted part.

#include <gtest/gtest.h>

#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpHashTable.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrBrepModel/HistoryGraph.h"

namespace {

using GN = QORMfGNServices;
using Type = QORReportNodeType;

// Checks how the services read the type of a naming node and use it to walk up to fathers and down
// to sons. The type asked decides which links a walk may follow, a scope decides which nodes are
// listed, and the mode decides whether the way or only its end is kept. The searches add to the
// list they are given, so the tests empty it between independent calls. The last tests repeat the
// main walks on the scopes of a real pad and its fillet, where the links come from the features
// themselves.
bool RaisedWith(const QORBreadcrumbRecorder& recorder, int code) {
  for (const QORRaiseRecord& raise : recorder.Raises())
    if (raise.code == code) return true;
  return false;
}

std::vector<QORBrpObject*> Vec(const QORListPtrQORBrpObject& list) { return {list.begin(), list.end()}; }

// The links the checks rely on: a1 has the sons b1 and b5, a2 has b2, b3 and b5; b5 covers both
// its fathers, and c1 is the modification of b1.
class Genealogy : public HistoryGraph {};

TEST_F(Genealogy, ReportTypesFollowTheHostNodeTypes) {
  // Seven host types fold onto four report types, and the name does not always tell which:
  // GenerationCovering counts as a generation, PseudoCovering as a modification.
  const struct {
    Type host;
    QORMfNodeReportType type;
    const char* text;
    const char* shortText;
  } cases[] = {{Type::Modification, MfNodeModification, "Modification", "M"},
               {Type::Generation, MfNodeGeneration, "Generation", "G"},
               {Type::GenerationCovering, MfNodeGeneration, "Generation", "G"},
               {Type::Covering, MfNodeCovering, "Covering", "C"},
               {Type::PseudoCovering, MfNodeModification, "Modification", "M"},
               {Type::TWBCovering, MfNodeCovering, "Covering", "C"},
               {Type::Unknown, MfNodeInvalidReport, "***Invalid***", "***Invalid***"}};
  for (const auto& c : cases) {
    QORBrpObject* node = Node(third, c.host, {});
    EXPECT_EQ(GN::GetReportType(node), c.type);
    EXPECT_STREQ(GN::GetReportTypeStr(node, 0).c_str(), c.text);
    EXPECT_STREQ(GN::GetReportTypeStr(node, 1).c_str(), c.shortText);
    EXPECT_EQ(GN::IsAReportType(node, c.type), 1);
  }
  // A null node reads as the invalid type, which is a proper value with a text of its own. The
  // numbers 7 and -1 are no report type at all and give the error text instead.
  EXPECT_STREQ(GN::GetReportTypeStr(nullptr, 0).c_str(), "***Invalid***");
  EXPECT_STREQ(GN::GetReportTypeStr(7, 0).c_str(), "***ERROR***");
  EXPECT_STREQ(GN::GetReportTypeStr(-1, 1).c_str(), "***ERROR***");

  // Compatibility runs one way: asking for covering accepts a modification too, but asking for
  // modification refuses the covering b5. A null node passes.
  EXPECT_EQ(GN::IsACompatibleReportType(nullptr, MfNodeGeneration), 1);
  EXPECT_EQ(GN::IsACompatibleReportType(b5, MfNodeCovering), 1);
  EXPECT_EQ(GN::IsACompatibleReportType(b1, MfNodeCovering), 1);
  EXPECT_EQ(GN::IsACompatibleReportType(b5, MfNodeModification), 0);
  EXPECT_EQ(GN::IsACompatibleReportType(b1, MfNodeInvalidReport), 0);
}

TEST_F(Genealogy, DescendantTestsFollowTheReportTypeAsked) {
  // The way is c1, b1, a1. Every link on it has to be of a kind the asked type lets through, which
  // is why b4 fails below for modification and passes for generation.
  EXPECT_EQ(GN::IsDescendantOf(c1, a1, MfNodeModification), 1) << "two modifications";
  EXPECT_EQ(GN::IsDescendantOf(c1, a2, MfNodeModification), 0);
  EXPECT_EQ(GN::IsDescendantOf(b4, a3, MfNodeModification), 0) << "a generated node stops a modification walk";
  EXPECT_EQ(GN::IsDescendantOf(b4, a3, MfNodeGeneration), 1);
  EXPECT_EQ(GN::IsDescendantOf(b4, a3), 1);
  EXPECT_EQ(GN::IsDescendantOf(b5, a2, MfNodeCovering), 1) << "covering asks the untyped form";
  EXPECT_EQ(GN::IsDescendantOf(b5, a2, MfNodeModification), 0);
  EXPECT_EQ(GN::IsDescendantOf(a1, c1), 0) << "never upwards";
  // A node counts as its own descendant.
  EXPECT_EQ(GN::IsDescendantOf(a1, a1, MfNodeModification), 1);
  EXPECT_EQ(GN::IsDescendantOf(nullptr, a1), 0);
  EXPECT_EQ(GN::IsDescendantOf(a1, nullptr, MfNodeGeneration), 0);
}

TEST_F(Genealogy, ParentsChildrenAndUniqueSons) {
  QORListPtrQORBrpObject parents;
  EXPECT_EQ(GN::GetParents(b5, parents), 2);
  EXPECT_EQ(Vec(parents), (std::vector<QORBrpObject*>{a1, a2}));
  QORListPtrQORBrpObject children;
  EXPECT_EQ(GN::GetChildrens(a2, children), 3);
  EXPECT_EQ(Vec(children), (std::vector<QORBrpObject*>{b2, b3, b5}));

  // Only b1 competes here, since the covering b5 is left out of the count; a2 has two
  // modifications, b2 and b3.
  EXPECT_EQ(GN::UniqueSonOfFather(b1, a1), 1) << "a1's other son covers it";
  EXPECT_EQ(GN::UniqueSonOfFather(b2, a2), 0) << "a2 was split";
  // The sons of a2 all lie in this scope, so b3 drops out of the count and b2 is no longer one of
  // two.
  second->SetStatusBits(QORBrpRoot::Passive);
  EXPECT_EQ(GN::UniqueSonOfFather(b2, a2), 1) << "sons in a left-out scope do not count";
  second->ClearStatusBits(QORBrpRoot::Passive);

  QORBreadcrumbRecorder recorder;
  // A missing father is answered with 1, just like a real only son; only the breadcrumb shows the
  // difference.
  EXPECT_EQ(GN::UniqueSonOfFather(b1, nullptr), 1);
  EXPECT_TRUE(recorder.Has(202));
}

TEST_F(Genealogy, SimplificationNodesStopAtACoveringFather) {
  // Starts at a value that is neither answer, so the first check proves that the call writes the
  // flag.
  unsigned char flag = 7;
  EXPECT_EQ(GN::IsASimplificationNode(b2, flag), S_OK);
  EXPECT_EQ(flag, 1) << "a piece of a split";
  EXPECT_EQ(GN::IsASimplificationNode(b5, flag), S_OK);
  EXPECT_EQ(flag, 1) << "a merge of two";
  EXPECT_EQ(GN::IsASimplificationNode(x1, flag), S_OK);
  EXPECT_EQ(flag, 0) << "its one father is a covering node";
  EXPECT_EQ(GN::IsASimplificationNode(b1, flag), S_OK);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(GN::IsASimplificationNode(nullptr, flag), E_FAIL);
}

TEST_F(Genealogy, AncestorsInAScopeOrBackToTheOrigins) {
  QORListPtrQORBrpObject found;
  // The walk passes through b1, but b1 lies outside the scope and is not listed.
  GN::GetAncestors(c1, first, found);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{a1}));

  found.RemoveAll();
  GN::GetAncestors(c1, nullptr, MfNodeModification, found);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{b1, a1})) << "its father, then where the walk ends";

  found.RemoveAll();
  QORRawCollint counts;
  // The counts say how many entries of the flat result belong to each node asked: c1 gives a1, b3
  // gives a2, and b4 gives none because it is generated, although a3 is its father.
  GN::GetAncestors(QORListPtrQORBrpObject{c1, b3, b4}, first, found, counts);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{a1, a2}));
  EXPECT_EQ(std::vector<int>(counts.begin(), counts.end()), (std::vector<int>{1, 1, 0}));

  QORBreadcrumbRecorder recorder;
  EXPECT_THROW(GN::GetAncestors(QORListPtrQORBrpObject{c1, nullptr}, first, found, counts), QORThrown);
  // front() on an empty list is undefined, hence the assertion before it.
  ASSERT_FALSE(recorder.Raises().empty());
  EXPECT_EQ(recorder.Raises().front().code, 22229);
}

// The start node belongs to the result, and the furthest ancestor comes first. A scope filters
// only what is listed: with the second scope the walk still runs from c1 to a1 but leaves just b1.
TEST_F(Genealogy, GrandfathersKeepTheWayOrItsEndsAndVisitEachNodeOnce) {
  QORListPtrQORBrpObject found;
  GN::SearchGranFathers(c1, MfNodeModification, nullptr, MfFathersOrSons_All, found, 0, nullptr);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{a1, b1, c1}));

  found.RemoveAll();
  GN::SearchGranFathers(c1, MfNodeModification, nullptr, MfFathersOrSons_InitialOnly, found, 0, nullptr);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{a1}));

  found.RemoveAll();
  GN::SearchGranFathers(c1, MfNodeModification, second, MfFathersOrSons_All, found, 0, nullptr);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{b1})) << "only the nodes of the scope";

  // One table serves both calls. The first lists a2 and b2 and remembers them, so the second,
  // coming from b3, adds only b3.
  QORBrpHashTable visited;
  found.RemoveAll();
  GN::SearchGranFathers(b2, MfNodeModification, nullptr, MfFathersOrSons_All, found, 0, &visited);
  GN::SearchGranFathers(b3, MfNodeModification, nullptr, MfFathersOrSons_All, found, 0, &visited);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{a2, b2, b3})) << "a2 is reached twice, walked once";

  found.RemoveAll();
  GN::SearchGranFathers(b2, MfNodeModification, nullptr, MfFathersOrSons_StopAtSimplif, found, 0, nullptr);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{a2}));
  found.RemoveAll();
  // Covering is asked so that the type of b5 does not stop the walk; its two fathers do.
  GN::SearchGranFathers(b5, MfNodeCovering, nullptr, MfFathersOrSons_StopAtSimplif, found, 0, nullptr);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{b5})) << "two fathers stop the walk";

  found.RemoveAll();
  GN::SearchGranFathers(b2, MfNodeModification, nullptr, MfFathersOrSons_SameConnexity, found, 0, nullptr);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{b2})) << "not the only son of a2";
  found.RemoveAll();
  // Here each node on the way is an only son, so the walk runs through to a1 and keeps just that
  // end.
  GN::SearchGranFathers(c1, MfNodeModification, nullptr, MfFathersOrSons_SameConnexity, found, 0, nullptr);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{a1}));
}

// This overload goes by the kind in the status bits and not by the report type, so the bits are
// set by hand on b1 and c1. The node a1 is left without, and the walk ends there.
TEST_F(Genealogy, SimpleGrandfathersGoOnThroughModificationKindNodes) {
  b1->SetStatusBits(QORBrpRoot::KindModification);
  c1->SetStatusBits(QORBrpRoot::KindModification);
  QORListPtrQORBrpObject found;
  EXPECT_EQ(GN::SearchGranFathers(c1, found), 1);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{a1}));
  found.RemoveAll();
  EXPECT_EQ(GN::SearchGranFathers(b5, found), 1) << "b5's kind field does not let the walk go on";
}

TEST_F(Genealogy, UngroupListsCoveringDescendants) {
  QORListPtrQORBrpObject found;
  // Without a type the covering son b5 is listed too; asking for modification below drops it.
  GN::UnGroup(a2, second, found);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{b2, b3, b5}));

  found.RemoveAll();
  GN::UnGroup(a2, second, MfNodeModification, found);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{b2, b3}));

  found.RemoveAll();
  GN::UnGroup(a1, nullptr, MfNodeModification, found);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{b1, c1, a1}))
      << "its modification son, then where the history ends and the unparented node it starts at";

  found.RemoveAll();
  QORRawCollint counts;
  // The first count covers c1 for a1, the second x1 and x2 for a3.
  GN::UnGroup(QORListPtrQORBrpObject{a1, a3}, third, found, counts);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{c1, x1, x2}));
  EXPECT_EQ(std::vector<int>(counts.begin(), counts.end()), (std::vector<int>{1, 2}));
  // The recorder has to exist before the call that throws, or the raise would go unrecorded.
  QORBreadcrumbRecorder recorder;
  EXPECT_THROW(GN::UnGroup(QORListPtrQORBrpObject{nullptr}, third, found, counts), QORThrown);
  EXPECT_TRUE(RaisedWith(recorder, 22229));
}

TEST_F(Genealogy, GrandsonsWithAScopeKeepItsNodes) {
  QORListPtrQORBrpObject found;
  GN::SearchGranSons(a2, MfNodeCovering, second, 0, found);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{b2, b3, b5}));
  found.RemoveAll();
  // The sons of a3 are the generated b4 and the covering y, so the walk ends where it starts and
  // a3 is its own result.
  GN::SearchGranSons(a3, MfNodeModification, nullptr, MfFathersOrSons_All, found);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{a3})) << "neither son is a modification";
}

TEST_F(Genealogy, PositionInAScope) {
  // Positions count from 1, so 0 is free to mean that the node is not in the scope. The null cases
  // give 0 as well and differ only by their breadcrumbs.
  EXPECT_EQ(GN::IsInScope(a2, first), 2);
  EXPECT_EQ(GN::IsInScope(a2, second), 0);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(GN::IsInScope(nullptr, first), 0);
  EXPECT_EQ(GN::IsInScope(a2, nullptr), 0);
  EXPECT_TRUE(recorder.Has(4780));
  EXPECT_TRUE(recorder.Has(4785));
}

/// A pad with its top front edge rounded: the round modifies the top and front faces.
class FilletedPad : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    // The edge is looked up on the built pad, so the first update must come before EdgeAt. The
    // second builds the fillet, whose faces the tests ask for.
    part.Update();
    fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 5);
    part.Update();
  }
  // Gives the first node found for the face, or null if the scope has none.
  static QORBrpObject* NodeOf(const Workbench::Element& face, QORBrpScope* scope) {
    QORListPtrQORBrpObject nodes;
    scope->FindNodesAssociatedToObject(face.cell, nodes);
    return nodes.IsEmpty() ? nullptr : nodes[1];
  }

  Workbench::Part part;
  Workbench::Feature pad;
  Workbench::Feature fillet;
};

TEST_F(FilletedPad, TheRoundedTopFaceComesFromThePadsTopFace) {
  QORBrpScope* padScope = GN::GetScope(pad.Spec(), nullptr, 0);
  QORBrpScope* filletScope = GN::GetScope(fillet.Spec(), nullptr, 0);
  ASSERT_TRUE(padScope && filletScope);
  QORBrpObject* padTop = NodeOf(pad.FaceAt({50, 25, 20}), padScope);
  // The same point serves for both features: a radius of 5 takes the top only from y = 0 to y = 5,
  // so y = 25 still lies on what is left.
  QORBrpObject* roundedTop = NodeOf(fillet.FaceAt({50, 25, 20}), filletScope);
  ASSERT_TRUE(padTop && roundedTop);
  ASSERT_NE(padTop, roundedTop);

  EXPECT_EQ(GN::IsDescendantOf(roundedTop, padTop, MfNodeModification), 1);
  QORListPtrQORBrpObject found;
  GN::GetAncestors(roundedTop, padScope, found);
  EXPECT_EQ(Vec(found), (std::vector<QORBrpObject*>{padTop}));
  found.RemoveAll();
  GN::UnGroup(padTop, filletScope, found);
  // Locate gives a position, with 0 for an absent node.
  EXPECT_EQ(found.Locate(roundedTop) != 0, true);
  EXPECT_EQ(found.Locate(NodeOf(fillet.FaceAt({50, 50, 10}), filletScope)), 0) << "the back face is another";

  EXPECT_EQ(GN::HasGNHistory(fillet.Spec()), 0) << "a shape feature is no geometrical element";
  EXPECT_EQ(GN::GetFirstCell(padTop).Get(), As<QORCell>(pad.FaceAt({50, 25, 20}).cell).Get());
}

TEST_F(FilletedPad, TopAndBackFacesShareTheirEdge) {
  QORBrpScope* padScope = GN::GetScope(pad.Spec(), nullptr, 0);
  QORListValQORBaseUnknown_var common;
  const int count = GN::GetCommonNeighborsCells(
      {NodeOf(pad.FaceAt({50, 25, 20}), padScope), NodeOf(pad.FaceAt({50, 50, 10}), padScope)}, common);
  // The faces meet in the edge at y = 50, z = 20. How many cells are reported is left open; the
  // return value only has to match the list.
  EXPECT_EQ(count, common.Size());
  EXPECT_GT(count, 0);
}

TEST_F(FilletedPad, ScopeFeaturesNeedAScopeOrAGraph) {
  QORListValQORISpecObject_var features;
  features.Append(pad.Spec());
  EXPECT_EQ(GN::SortFeaturesByScopes(fillet.Spec(), features), S_OK);
  EXPECT_EQ(GN::SortFeaturesByScopes(QORBaseUnknown_var(), features), E_FAIL);
  // Makes sure the list is not empty before the failing call, so that finding it empty afterwards
  // shows that the call cleared it.
  features.Append(pad.Spec());
  EXPECT_EQ(GN::GetGNAncestorsFeatures(QORISpecObject_var(), features), E_FAIL);
  EXPECT_TRUE(features.IsEmpty());
}

}  // namespace
