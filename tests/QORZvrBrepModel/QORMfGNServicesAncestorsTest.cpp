// The walk up a node's history under a navigation mode, the ancestor features of support nodes and what they
// refuse, and the services on the results and bridges of real parts.

#include <gtest/gtest.h>

#include <string>

#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORBrpBucketTable.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrBrepModel/GNServicesAccess.h"
#include "tests/QORZvrBrepModel/HistoryGraph.h"

namespace {

using GN = QORMfGNServices;
using Access = QORMfGNServicesAccess;

// Checks how the naming services walk up from a node, one step at a time and all the way, on the
// hand-written graph of HistoryGraph, and then how they act on the scopes, bridges and bodies of
// real padded parts. The host's lists are turned into vectors so that order and repeats are
// compared as well as content. Refused input shows as a return value, a breadcrumb code or a
// raised error, and RaisedBy turns the last of these into text. A breadcrumb recorder has to be
// alive before the call whose codes are checked.
std::vector<QORBrpObject*> Vec(const QORListPtrQORBrpObject& list) { return {list.begin(), list.end()}; }

/// The class and the text of what the work raised; empty when it raised nothing.
template <class Work>
std::string RaisedBy(Work&& work, const char* errorClass) {
  try {
    work();
  } catch (const QORThrown& thrown) {
    // Class and text go into locals before Flush, so the return reads nothing more from the
    // flushed error.
    const bool ofClass = thrown->IsAKindOf(errorClass);
    // The cast gives null for an error that is no QORMfError, and its text is then empty.
    const auto* error = dynamic_cast<const QORMfError*>(thrown.Get());
    const std::string text = error ? error->GetErrorString().ConvertToChar() : "";
    thrown.Flush();
    return ofClass ? text : "another error: " + text;
  }
  return {};
}

// The nodes used here hang together as follows: c1 modifies b1, which modifies a1; b4 is generated
// from a3; y covers a3, and x1 is a son of y.
class AncestorWalk : public HistoryGraph {};

// In a step's answer, kept is the node that belongs in the result and next is the node to go on
// from; a null next ends the walk.
TEST_F(AncestorWalk, OneStepUpFollowsModificationsAndStopsAtGeneration) {
  const auto modified = Access::ValidNode(c1, MfNodeModification, MfFathersOrSons_All);
  EXPECT_EQ(modified.result, S_OK);
  EXPECT_EQ(modified.type, MfNodeModification);
  EXPECT_EQ(modified.kept, c1);
  EXPECT_EQ(modified.next, b1);

  // The generated node is still kept although a modification was asked for; only the way further
  // up is closed.
  const auto generated = Access::ValidNode(b4, MfNodeModification, MfFathersOrSons_All);
  EXPECT_EQ(generated.kept, b4);
  EXPECT_EQ(generated.next, nullptr);

  const auto covering = Access::ValidNode(x1, MfNodeCovering, MfFathersOrSons_All);
  EXPECT_EQ(covering.next, y);
  // The node y is asked twice, so that the type asked is the only difference: covering leads on to
  // a3, modification leads nowhere.
  const auto coveringAsked = Access::ValidNode(y, MfNodeCovering, MfFathersOrSons_All);
  EXPECT_EQ(coveringAsked.kept, y);
  EXPECT_EQ(coveringAsked.next, a3) << "asked covering, a covering node walks up too";
  EXPECT_EQ(Access::ValidNode(y, MfNodeModification, MfFathersOrSons_All).next, nullptr);

  // This mode ends a step at an only son, whereas SearchGranFathers under the same mode goes on
  // through only sons and gets from c1 to a1. The two readings must not be merged.
  const auto sameConnexity = Access::ValidNode(c1, MfNodeModification, MfFathersOrSons_SameConnexity);
  EXPECT_EQ(sameConnexity.kept, c1);
  EXPECT_EQ(sameConnexity.next, nullptr) << "the only son of its father ends the walk";

  // A modification without a father is not even kept, unlike the generated b4, which is where a
  // history may begin.
  QORBrpObject* orphan = Node(third, Type::Modification, {});
  const auto noFather = Access::ValidNode(orphan, MfNodeModification, MfFathersOrSons_All);
  EXPECT_EQ(noFather.kept, nullptr);
  EXPECT_EQ(noFather.next, nullptr);

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Access::ValidNode(nullptr, MfNodeModification, 0).result, E_INVALIDARG);
  EXPECT_TRUE(recorder.Has(6831, "Erreur QORMfGNServices::ValidNode"));
}

TEST_F(AncestorWalk, SeveralFathersWithoutFeaturesKeepTheNodeAlone) {
  // Two fathers leave the step without a single way up. Neither mode picks one here, so the merged
  // node is the end of its own walk.
  QORBrpObject* merged = Node(third, Type::Modification, {b1, b2});
  const auto step = Access::ValidNode(merged, MfNodeModification, MfFathersOrSons_All);
  EXPECT_EQ(step.kept, merged);
  EXPECT_EQ(step.next, nullptr) << "no father's scope belongs to a feature";
  const auto stopped = Access::ValidNode(merged, MfNodeModification, MfFathersOrSons_StopAtSimplif);
  EXPECT_EQ(stopped.kept, merged);
  EXPECT_EQ(stopped.next, nullptr);
}

// The list starts with the node asked about and runs upwards, c1, b1, a1; SearchGranFathers lists
// the same nodes the other way round. The types run parallel to the nodes, so a1 contributes the
// generation at the end.
TEST_F(AncestorWalk, AllAncestorsNearestFirstWithTheirTypes) {
  QORListPtrQORBrpObject ancestors;
  QORRawCollint types;
  EXPECT_EQ(Access::GetAllAncestors(c1, MfNodeModification, MfFathersOrSons_All, ancestors, types), 3);
  EXPECT_EQ(Vec(ancestors), (std::vector<QORBrpObject*>{c1, b1, a1}));
  EXPECT_EQ(std::vector<int>(types.begin(), types.end()),
            (std::vector<int>{MfNodeModification, MfNodeModification, MfNodeGeneration}));

  ancestors.RemoveAll();
  types.RemoveAll();
  EXPECT_EQ(Access::GetAllAncestors(c1, MfNodeModification, MfFathersOrSons_AllInitial, ancestors, types), 1);
  EXPECT_EQ(Vec(ancestors), (std::vector<QORBrpObject*>{a1})) << "only the generated one";

  QORBrpObject* orphan = Node(third, Type::Modification, {});
  // Both lists still hold what the search before put there, yet 0 is expected: the return value
  // tells what this call found, not how long the lists are.
  EXPECT_EQ(Access::GetAllAncestors(orphan, MfNodeModification, MfFathersOrSons_All, ancestors, types), 0);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Access::GetAllAncestors(nullptr, MfNodeModification, 0, ancestors, types), -3);
  EXPECT_TRUE(recorder.Has(10015));
}

// An empty list, a null entry in a list and a walk that meets no feature raise errors, while a
// single null node and ListFeatures without nodes come back with a negative number. Callers have
// to be ready for both.
TEST_F(AncestorWalk, FeatureSearchesRefuseWhatTheyCannotWalk) {
  QORListValQORISpecObject_var features;
  EXPECT_EQ(RaisedBy(
                [&] {
                  GN::GetAncestorsFeatures(QORListPtrQORBrpObject{}, nullptr, features, MfNodeModification, 0,
                                           MfRelimitedBRepType);
                },
                "QORMfErrInternalError")
                    .find("empty NodesAppuis list") != std::string::npos,
            true);
  // The valid c1 comes first, so the list is not empty and the null entry itself has to be
  // noticed.
  EXPECT_NE(RaisedBy(
                [&] {
                  GN::GetAncestorsFeatures(QORListPtrQORBrpObject{c1, nullptr}, nullptr, features, MfNodeModification,
                                           0, MfRelimitedBRepType);
                },
                "QORMfErrNullPointerAccess")
                .find("node"),
            std::string::npos);
  EXPECT_NE(RaisedBy([&] { GN::GetAncestorsFeatures(c1, features); }, "QORMfErrInternalError").find("specs not found"),
            std::string::npos)
      << "no scope of this graph belongs to a feature";

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(GN::GetAncestorsFeatures(nullptr, features), -23);
  EXPECT_EQ(GN::ListFeatures(0, QORListPtrQORBrpObject{}, features), -13);
  EXPECT_TRUE(recorder.Has(10003));
  EXPECT_TRUE(recorder.Has(10005));
  // None of the failing calls above may leave a feature behind, since they all share this list.
  EXPECT_TRUE(features.IsEmpty());

  QORListPtrQORBrpObject ancestors;
  // The same c1 that raises "specs not found" in GetAncestorsFeatures is passed over here and
  // merely counts as nothing found.
  EXPECT_EQ(GN::GetInitialMasterFeatures(nullptr, QORListPtrQORBrpObject{c1}, features, ancestors), 0)
      << "the origin's scope has no feature: the node is skipped";
  QORListValQORBaseUnknown_var movable;
  EXPECT_EQ(GN::GetMovable(nullptr, QORListPtrQORBrpObject{c1, b2}, movable), 0) << "nothing to move without features";
}

// Each call supplies something the one before lacked: first there is no node list, then no
// feature, then no node, and last there is one of each, but the feature is null. All four return
// 0, so only the recorded codes tell the cases apart.
TEST_F(AncestorWalk, BridgeCrossingChecksItsWorkLists) {
  QORListValQORISpecObject_var features;
  QORListPtrQORBrpObject nodes;
  QORRawCollint codes;
  QORRawCollint crossings;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Access::GetBridgesAncestorsFeatures(features, nullptr, &codes, &crossings), 0);
  EXPECT_EQ(Access::GetBridgesAncestorsFeatures(features, &nodes, &codes, &crossings), 0);
  // The list now has a length of one, but its only entry is a null feature.
  features.Append(QORISpecObject_var());
  EXPECT_EQ(Access::GetBridgesAncestorsFeatures(features, &nodes, &codes, &crossings), 0);
  nodes.Append(c1);
  codes.Append(0);
  EXPECT_EQ(Access::GetBridgesAncestorsFeatures(features, &nodes, &codes, &crossings), 0);
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{6001, 6002, 6003, 6005}));
}

/// Two references to the top face of a pad, each with a node of that face in its scope, and a bridge by
/// which the first reference's scope imports the second's; `BridgeBack` adds the bridge by which the second
/// imports the first, as a damaged part or two parts importing from each other would have it.
class BridgedReferences : public ::testing::Test {
 protected:
  void SetUp() override {
    const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    // The pad has to be built before FaceAt can find a face by a point on it. For a 100 by 50
    // rectangle raised by 20, {50, 25, 20} is the middle of the top.
    part.Update();
    const Workbench::Element top = pad.FaceAt({50, 25, 20});
    first = part.Reference(top).Spec();
    second = part.Reference(top).Spec();
    graph = GN::GetScope(pad.Spec(), nullptr, 0)->GetGraph();
    // Each scope gets the number of its reference, which lets the search name first and second as
    // the features of these scopes.
    one = graph->CreateScope(QORMfBRepServices::GetDiezele(first));
    two = graph->CreateScope(QORMfBRepServices::GetDiezele(second));
    // Both nodes stand for the same cell and have no father, so the cell is all that ties inOne to
    // inTwo across the bridge.
    inOne = FaceNode(one, top);
    inTwo = FaceNode(two, top);
    // The importing scope is the first argument. A failed ASSERT in SetUp also keeps the test body
    // from running.
    ASSERT_NE(graph->CreateBridge(one, two, 4), nullptr);
  }
  static QORBrpObject* FaceNode(QORBrpScope* scope, const Workbench::Element& face) {
    QORBrpObject* node = scope->CreateNode();
    scope->AssociateNode(node, face.cell);
    return node;
  }
  // An ASSERT only leaves the function it stands in, so a failure here is reported but the calling
  // test goes on.
  void BridgeBack() { ASSERT_NE(graph->CreateBridge(two, one, 4), nullptr); }

  /// The features found from the node of the first scope across the bridges, and where bridges were crossed.
  struct Found {
    int count;
    // Raw pointers, so that the tests compare identity with first.Get() and second.Get().
    std::vector<QORISpecObject*> features;
    std::vector<QORBrpObject*> nodes;
    std::vector<int> crossings;
  };
  Found Search() {
    QORListValQORISpecObject_var features;
    QORListPtrQORBrpObject nodes;
    // The search is given a list for the codes, but Found leaves them out because no test compares
    // them.
    QORRawCollint codes;
    QORRawCollint crossings;
    const int count =
        GN::GetAncestorsFeatures(inOne, MfNodeModification, MfFathersOrSons_All | MfFathersOrSons_CrossingBridge,
                                 features, &nodes, &codes, &crossings);
    Found found{count, {}, Vec(nodes), {crossings.begin(), crossings.end()}};
    for (const QORISpecObject_var& feature : features) found.features.push_back(feature.Get());
    return found;
  }

  // Declared first and therefore destroyed last, after the references taken from it.
  Workbench::Part part;
  QORISpecObject_var first, second;
  QORBrpGraph* graph = nullptr;
  QORBrpScope* one = nullptr;
  QORBrpScope* two = nullptr;
  QORBrpObject* inOne = nullptr;
  QORBrpObject* inTwo = nullptr;
};

// The search starts at inOne and yields first, crosses from one to two, finds inTwo on the same
// cell and yields second: two features, two nodes, one crossing.
TEST_F(BridgedReferences, TheSearchCrossesABridgeIntoTheScopeItImports) {
  const Found found = Search();
  EXPECT_EQ(found.count, 2);
  EXPECT_EQ(found.features, (std::vector<QORISpecObject*>{first.Get(), second.Get()}));
  EXPECT_EQ(found.nodes, (std::vector<QORBrpObject*>{inOne, inTwo}));
  EXPECT_EQ(found.crossings, std::vector<int>{1});
}

// With both bridges the way one, two, one is a loop. The result has to be the same as with a
// single bridge, without a second entry for inOne.
TEST_F(BridgedReferences, BridgesThatImportEachOtherAreCrossedOnce) {
  BridgeBack();
  const Found found = Search();
  EXPECT_EQ(found.count, 2) << "the way back leads to the node the search began at";
  EXPECT_EQ(found.features, (std::vector<QORISpecObject*>{first.Get(), second.Get()}));
  EXPECT_EQ(found.nodes, (std::vector<QORBrpObject*>{inOne, inTwo}));
  EXPECT_EQ(found.crossings, std::vector<int>{1}) << "nothing is left to cross back to";
}

TEST_F(BridgedReferences, APartnerWhosePartnerDescendsFromItEndsTheWalksUpItsHistory) {
  // The first scope's node is a bridge partner, whose fathers are read from the node of the second scope,
  // which was made from it: the partner is its own parent. Its own father is not read.
  QORBrpObject* origin = graph->CreateScope(999999u)->CreateNode();
  // The node type makes inOne a partner; the father added to it below is the one that must stay
  // unread.
  inOne->SetNodeType(2);
  inOne->SetReportNodeType(QORReportNodeType::Modification);
  inOne->AddFather(origin);
  inTwo->SetReportNodeType(QORReportNodeType::Modification);
  inTwo->AddFather(inOne);
  QORListPtrQORBrpObject parents;
  // Without a node that is its own parent the checks below would prove nothing, so this is
  // asserted first. The count also guards the access to parents[1], as these lists count from 1.
  ASSERT_EQ(GN::GetParents(inOne, parents), 1);
  ASSERT_EQ(parents[1], inOne);

  QORListPtrQORBrpObject ancestors;
  QORRawCollint types;
  // The node is listed once, and meeting it again as its own parent ends the walk.
  EXPECT_EQ(Access::GetAllAncestors(inOne, MfNodeModification, MfFathersOrSons_All, ancestors, types), 1);
  EXPECT_EQ(Vec(ancestors), std::vector<QORBrpObject*>{inOne});
  EXPECT_EQ(GN::IsDescendantOf(inOne, origin), 0);
  EXPECT_EQ(GN::IsDescendantOf(inTwo, inOne), 1);
}

// The counts cut the flat list into one range per node: with {3, 1}, node 1 owns positions 1 to 3
// and node 2 owns position 4. The result is a position in the whole list, so other gives 4 for
// node 2, not 1, and its entry at 2 belongs to node 1. 0 means the feature is not in the range.
TEST(SpecsList, FindsTheLastPositionOfAFeatureInItsNodesRange) {
  Workbench::Part part;
  const QORISpecObject_var pad = part.Pad(Workbench::Rectangle(10, 10), 5).Spec();
  const QORISpecObject_var other = part.Pocket(part.NewSketch(Workbench::Rectangle(2, 2)), 1).Spec();
  // Node 1 reaches pad, other, pad; node 2 reaches other.
  QORListValQORISpecObject_var ro;
  ro.Append(pad);
  ro.Append(other);
  ro.Append(pad);
  ro.Append(other);
  const QORRawCollint counts{3, 1};
  EXPECT_EQ(Access::IsInSpecsList(1, pad, ro, counts), 3);
  EXPECT_EQ(Access::IsInSpecsList(2, other, ro, counts), 4);
  EXPECT_EQ(Access::IsInSpecsList(2, pad, ro, counts), 0);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Access::IsInSpecsList(1, QORISpecObject_var(), ro, counts), -2);
  // Nodes are numbered from 1 and there are two counts, so 0 and 3 lie just outside on either
  // side.
  EXPECT_EQ(Access::IsInSpecsList(0, pad, ro, counts), -3);
  EXPECT_EQ(Access::IsInSpecsList(3, pad, ro, counts), -4);
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{10012, 10013, 10014}));
}

/// A padded part whose pad's scope is the one the services act on.
class PadResult : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    // The scope is asked for only after the update and must exist, as the tests use it unchecked.
    scope = GN::GetScope(pad.Spec(), nullptr, 0);
    ASSERT_NE(scope, nullptr);
  }
  Workbench::Part part;
  Workbench::Feature pad;
  QORBrpScope* scope = nullptr;
};

TEST_F(PadResult, ANodeThatIsItsOwnSonThroughASameIdentifierPartnerEndsTheWalkDown) {
  // The son is a partner of the node of its face in its own scope, which is its father.
  const Workbench::Element top = pad.FaceAt({50, 25, 20});
  QORBrpScope* own = scope->GetGraph()->CreateScope(999999u);
  QORBrpObject* father = own->CreateNode();
  own->AssociateNode(father, top.cell);
  QORBrpObject* son = own->CreateNode();
  son->SetNodeType(1);
  son->AddFather(father);
  own->AssociateNode(son, top.cell);
  QORListPtrQORBrpObject children;
  // The son must really resolve to its father first; only then does the walk below meet a loop.
  ASSERT_EQ(GN::GetChildrens(father, children), 1);
  ASSERT_EQ(children[1], father);

  QORListPtrQORBrpObject sons;
  GN::SearchGranSons(father, MfNodeGeneration, nullptr, MfFathersOrSons_All, sons);
  EXPECT_EQ(Vec(sons), std::vector<QORBrpObject*>{father});
}

TEST_F(PadResult, DeletingOnlyTheGeometryKeepsTheNodes) {
  const int nodes = scope->GetNbNodes(QORBrpScope::All);
  // The body must be there beforehand, or its absence after the call would say nothing.
  ASSERT_TRUE(GN::GetBody(scope));
  GN::DeleteOnlyGeometry(pad.Spec(), nullptr, nullptr, nullptr);
  EXPECT_FALSE(GN::GetBody(scope));
  EXPECT_EQ(scope->GetNbNodes(QORBrpScope::All), nodes);
  EXPECT_FALSE(scope->IsDeleted());
}

TEST_F(PadResult, TheScopesNumberIsThePadsNumber) {
  EXPECT_EQ(GN::GetDiezele(scope), scope->GetIdentifier().GetULong32());
  EXPECT_NE(GN::GetDiezele(scope), 0u);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(GN::GetDiezele(nullptr), 0u);
  EXPECT_TRUE(recorder.Has(4806, "QORMfGNServices::GetDiezele erreur "));
}

TEST_F(PadResult, BridgesAreDeletedAndTheirCachesCleanedOnlyWhenTheyCache) {
  QORBrpGraph* graph = scope->GetGraph();
  // The offset gives the copy a number different from that of the pad's own scope.
  QORBrpScope* copy = graph->CreateScope(scope->GetIdentifier().GetULong32() + 1000);
  QORBrpBridge* bridge = graph->CreateBridge(scope, copy, 4);
  ASSERT_NE(bridge, nullptr);
  // The pair is stored although the cache is not in use yet; the first cleaning must leave it
  // alone.
  bridge->SetCachePair(999999, 1, 2);

  const QORIContainer_var container = As<QORIContainer>(pad.Spec()->GetFeatContainer());
  ASSERT_TRUE(container);
  EXPECT_EQ(GN::CleanBridgeCache(container, bridge), S_OK);
  EXPECT_EQ(bridge->GetCacheSize(), 1) << "the bridge keeps no cache";
  bridge->SetUseCache(1);
  // This makes two pairs, 999999 and the pad's number; the cleaning takes one of them away and the
  // size is 1 again.
  bridge->SetCachePair(GN::GetDiezele(scope), 3, 4);
  EXPECT_EQ(GN::CleanBridgeCache(container, bridge), S_OK);
  EXPECT_EQ(bridge->GetCacheSize(), 1) << "the pad's pair is forgotten, the pair of a number no feature has stays";

  EXPECT_EQ(GN::DeleteBridge(pad.Spec()), S_OK);
  EXPECT_EQ(graph->GetBridge(scope, 0), nullptr);
  EXPECT_EQ(GN::DeleteBridge(pad.Spec()), S_OK) << "no bridge left is no failure";
  EXPECT_EQ(GN::DeleteBridge(QORISpecObject_var()), E_FAIL);
}

TEST_F(PadResult, AResultFromAnAccessNeedsANamingTypeThatMapsToAnImport) {
  const QORMathTransformation identity;
  // The first call has type 1 and no feature, the second has type 2 and the pad; the access is
  // null in both. The failure comes back as E_FAIL and is not raised.
  EXPECT_EQ(GN::CreateResultBRep(QORISpecObject_var(), QORIBRepAccess_var(), identity,
                                 static_cast<QORMfStoreProcReportNamingType>(1), nullptr),
            E_FAIL);
  EXPECT_EQ(GN::CreateResultBRep(pad.Spec(), QORIBRepAccess_var(), identity,
                                 static_cast<QORMfStoreProcReportNamingType>(2), nullptr),
            E_FAIL);
}

TEST_F(PadResult, RefreshingTheBodyKeepsItsCellsFound) {
  const Workbench::Element top = pad.FaceAt({50, 25, 20});
  QORListPtrQORBrpObject before;
  scope->FindNodesAssociatedToObject(top.cell, before);
  GN::RefreshBody(pad.Spec());
  QORListPtrQORBrpObject after;
  scope->FindNodesAssociatedToObject(top.cell, after);
  EXPECT_EQ(Vec(after), Vec(before));
  // Two empty lists would be equal as well; the size makes sure that the face was found at all.
  EXPECT_EQ(after.Size(), 1);
}

}  // namespace
