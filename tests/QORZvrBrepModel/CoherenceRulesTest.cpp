// The coherence rules of the clean on real parts: each finds its fault in report action and repairs it in
// repair action, and a sound part gives them nothing to find.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <set>
#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Product/QORIWFSFactory.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepClean.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "tests/Support/QORTestTraceLog.h"

using Workbench::Part;
using Workbench::Rectangle;
using Clean = QORMfBRepClean;

namespace {

using QORTestSupport::TraceLog;

/// A block with a reference to its top face, updated.
struct Block {
  Block() {
    pad = part.Pad(Rectangle(100, 50), 20);
    part.Update();
    // The pad is updated first so that there is a body to pick from. The point (50, 25, 20) is the
    // middle of the top face of a block of 100 by 50 by 20.
    top = part.Reference(pad.FaceAt({50, 25, 20}));
    part.Update();
    // Asked for after the last update, so that solid is the output of the finished pad. Tests that
    // need a scope or a feature number of the body take it from here.
    As<QORIShapeInOutAccess>(pad.Spec())->GetFeatureOutOnCurrentContext(solid);
    graph = QORMfGNServices::GetGraph(pad.Spec());
  }
  // Whatever the feature, it is checked against the graph taken from the pad. Mode picks the rule,
  // with 1000 running all of them, and action says whether a finding is only reported or also
  // repaired.
  QORMfCheckCode Run(const QORISpecObject_var& feature, int mode, int action) const {
    return Clean::CleanFeature(feature, graph, nullptr, 0, mode, action);
  }
  Part part;
  Workbench::Feature pad;
  Workbench::Reference top;
  QORISpecObject_var solid;
  QORBrpGraph* graph = nullptr;
};

}  // namespace

TEST(CoherenceRules, ASoundPartGivesNoRuleAnythingToFind) {
  Block block;
  TraceLog log;
  for (const QORISpecObject_var& feature : {block.pad.Spec(), block.solid, block.top.Spec()}) {
    EXPECT_EQ(block.Run(feature, 1000, Clean::Report), MfCheckOK) << log.Text();
    EXPECT_EQ(block.Run(feature, 0, Clean::Report), MfCheckOK) << log.Text();
  }
  EXPECT_EQ(Clean::CleanNamingGN(block.solid, block.graph, nullptr, 0, 3, Clean::Report), MfCheckOK)
      << "mode 3 runs no naming rule";
  // With no feature and no graph there is nothing to check, which counts as sound and not as a
  // failure.
  EXPECT_EQ(Clean::CleanFeature(QORISpecObject_var(), nullptr, nullptr, 0, 0, 0), MfCheckOK);
}

TEST(CoherenceRules, AReferenceUpToDateWithAGeometricReroutePermissionHasItConsumed) {
  Block block;
  // The permission is set on the implementation behind the feature, hence the cast; the assertion
  // stops the test before a null pointer is used.
  auto* brep = dynamic_cast<QORMfBRep*>(block.top.Spec()->GetImpl(1));
  ASSERT_TRUE(brep);
  // Given after the block's last update, so nothing has consumed it yet. Up to date and still
  // permitted is exactly the pair that the rule objects to.
  brep->AuthorizeGeomReroute();
  ASSERT_TRUE(brep->IsAllowGeomReroute());
  TraceLog log;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(block.Run(block.top.Spec(), 1016, Clean::Report), MfCheckKO);
  EXPECT_TRUE(recorder.Has(-12345, "QORMfBRepClean::CleanFeature Check detected mode 1016 -> MGN_16"));
  EXPECT_TRUE(log.Holds(" is UpToDate and AllowGeomReroute: wrong behaviour")) << log.Text();
  EXPECT_TRUE(brep->IsAllowGeomReroute()) << "a report changes nothing";

  // A repair that mends its finding answers OK, so the code alone does not tell a repaired feature
  // from a sound one; the trace does.
  EXPECT_EQ(block.Run(block.top.Spec(), 1016, Clean::Repair), MfCheckOK);
  EXPECT_TRUE(log.Holds(" is UpToDate and behaviour AllowGeomReroute was suspended")) << log.Text();
  EXPECT_FALSE(brep->IsAllowGeomReroute());
}

TEST(CoherenceRules, ABridgeOfAFeatureThatNeedsNoneIsUselessAndDeletedWhenRepairing) {
  Block block;
  QORBrpScope* scope = QORMfGNServices::GetScope(block.solid, nullptr, 0);
  // No feature of the part has the number 9999, so the bridge made from this scope leads to
  // nothing that the part built.
  QORBrpScope* source = block.graph->CreateScope(std::uint32_t{9999});
  QORBrpBridge* bridge = block.graph->CreateBridge(scope, source, 4);
  ASSERT_TRUE(bridge->IsStreamable());
  TraceLog log;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(block.Run(block.solid, 1004, Clean::Report), MfCheckKO);
  // The rule named in the breadcrumb need not carry the number of the mode: 1004 is written as
  // MGN_5, while 1016 and 1017 are written with their own numbers.
  EXPECT_TRUE(recorder.Has(-12345, "QORMfBRepClean::CleanFeature Check detected mode 1004 -> MGN_5"));
  EXPECT_TRUE(log.Holds(" has a bridge !")) << log.Text();

  EXPECT_EQ(block.Run(block.solid, 1004, Clean::Repair), MfCheckOK);
  EXPECT_TRUE(log.Holds(" Destruction of useless bridge of ")) << log.Text();
  // The graph is asked again instead of looking at the old bridge pointer, since the repair has
  // destroyed what it pointed to.
  EXPECT_EQ(block.graph->GetBridge(scope), nullptr);

  // A bridge to another document's result comes from no feature of the part either.
  Block other;
  QORBrpBridge* foreign = block.graph->CreateBridge(scope, QORMfGNServices::GetScope(other.solid, nullptr, 0), 4);
  ASSERT_TRUE(foreign && foreign->IsStreamable());
  // The bridge is streamable but has no imported scope, so this case reaches the rule in another
  // state than the one with scope 9999.
  ASSERT_EQ(foreign->GetImportedScope(), nullptr);
  EXPECT_EQ(block.Run(block.solid, 1004, Clean::Report), MfCheckKO);
  block.Run(block.solid, 1004, Clean::Repair);
  EXPECT_EQ(block.graph->GetBridge(scope), nullptr);
}

TEST(CoherenceRules, TheSimulatedDifferenceOfFollowedTopologiesIsFoundAndItsRepairEndsTheSimulation) {
  QOR_TEST_IN_OWN_PROCESS();
  Block block;
  // The variable names the feature to simulate the fault on, and its number is known only once the
  // block is built. That is why the variable is set after the block and not at the start of the
  // test.
  const std::uint32_t number = QORMfBRepServices::GetDiezele(block.solid);
  QORSetEnv("ZVR_EXTEND_RULE_MGN17", std::to_string(number).c_str());
  TraceLog log;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(block.Run(block.solid, 1017, Clean::Report), MfCheckKO);
  EXPECT_TRUE(recorder.Has(-65536, "QORMfBRepClean::CleanFeature Check detected mode 1017 -> MGN_17 standard"));
  EXPECT_TRUE(log.Holds(" has incoherence Nodes/FollowedTopologies")) << log.Text();

  EXPECT_EQ(block.Run(block.solid, 1017, Clean::Repair), MfCheckOK);
  EXPECT_FALSE(block.solid->IsUpToDate(QORBaseUnknown_var())) << "the feature is to be rebuilt";
  // Emptied so that the last expectation speaks only of the second report; the breadcrumb of the
  // first one would otherwise still be found.
  recorder.Clear();
  // The repair left the feature out of date. It is marked up to date by hand, without a rebuild,
  // so that the second report meets it in the same state as the first did.
  block.solid->SetUpToDate(1);
  EXPECT_EQ(block.Run(block.solid, 1017, Clean::Report), MfCheckOK) << "the simulation is over";
  EXPECT_FALSE(recorder.Has(-65536));
}

TEST(CoherenceRules, AnElementBuiltOnAPassiveScopeOfWhatItHoldsIsInAnInvalidUpdateState) {
  Part part;
  part.NewGeometricalSet();
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  const auto point = part.Point({5, 5, 5});
  // The surface holds the point as a component of its own, which it takes in.
  const QORISpecObject_var element = surface.Spec();
  ASSERT_EQ(element->AddAttribute("HeldPoint", QORAttr::Component, QORAttr::In), S_OK);
  const auto access = As<QORISpecAttrAccess>(element);
  // Linked before the update, so that surface and point are both built with the link in place. The
  // report that follows shows that holding the point is no fault by itself.
  access->SetSpecObject(access->GetAttrKey("HeldPoint"), point.Spec().Get());
  part.Update();
  QORBrpGraph* graph = QORMfGNServices::GetGraph(element);
  const auto run = [&](int action) { return Clean::CleanFeature(element, graph, nullptr, 0, 1002, action); };
  TraceLog log;
  EXPECT_EQ(run(Clean::Report), MfCheckOK) << log.Text();

  // The point's latest scope is passive while the surface's scope still rests on it.
  QORBrpScope* passive = graph->CreateScope(QORMfBRepServices::GetDiezele(point.Spec()));
  passive->SetPassive(true);
  // The other half of the fault: without this parent link the passive scope would have nothing
  // resting on it.
  graph->FindScope(QORMfBRepServices::GetDiezele(element))->AddScopeParent(passive);
  EXPECT_EQ(run(Clean::Report), MfCheckKO);
  EXPECT_TRUE(log.Holds("Invalid Update State ")) << log.Text();
  // Checked just before the repair, so that the change to out of date can only come from the
  // repair.
  ASSERT_TRUE(point.Spec()->IsUpToDate(QORBaseUnknown_var()));
  run(Clean::Repair);
  EXPECT_FALSE(point.Spec()->IsUpToDate(QORBaseUnknown_var())) << "what it holds is to be rebuilt";
  EXPECT_TRUE(log.Holds(">>> Force Not UpToDate ")) << log.Text();
}

TEST(CoherenceRules, AFaceFeatureOfNoFatherIsReportedAndDestroyedWhenRepairing) {
  Block block;
  auto* features = dynamic_cast<QORFeatCont*>(block.part.Document()->Container("QORPrtCont").Get());
  ASSERT_NE(features, nullptr);
  // Created straight in the container and never appended to anything, which is how it comes to
  // have no father.
  const QORISpecObject_var orphan(features->CreateFeature(QORLateType::Intern("BrpRsur")).Get());
  ASSERT_TRUE(orphan);
  ASSERT_FALSE(orphan->GetFather());
  // The name is read while the feature is still in its container, because the trace of the
  // destruction is compared with it afterwards.
  const std::string name = orphan->GetDisplayName().ConvertToChar();
  TraceLog log;
  // The return code does not give this fault away. A caller that looks only at the code would miss
  // it, so the test reads the trace.
  EXPECT_EQ(block.Run(orphan, 1003, Clean::Report), MfCheckOK) << "the finding is written, not counted";
  EXPECT_TRUE(log.Holds(" QORISpecObject " + name + " not aggregated")) << log.Text();
  EXPECT_EQ(features->FindFeature(orphan->GetUniqueIdentifier()).Get(), orphan.Get());

  block.Run(orphan, 1003, Clean::Repair);
  EXPECT_TRUE(log.Holds(" Destruction of not aggregated spec " + name)) << log.Text();
  // The handle outlives the destruction, so the identifier can still be asked for; what has gone
  // is the container's entry for it.
  EXPECT_FALSE(features->FindFeature(orphan->GetUniqueIdentifier()));
  // So it is among all the rules, which go on with the destroyed feature.
  const QORISpecObject_var second(features->CreateFeature(QORLateType::Intern("BrpRsur")).Get());
  ASSERT_TRUE(second);
  block.Run(second, 1000, Clean::Repair);
  EXPECT_FALSE(features->FindFeature(second->GetUniqueIdentifier()));
  // A feature in the part's tree is left alone.
  TraceLog after;
  // Read through a log of its own, because the first one already holds a destruction line from the
  // orphan.
  EXPECT_EQ(block.Run(block.top.Spec(), 1003, Clean::Repair), MfCheckOK);
  EXPECT_FALSE(after.Holds(" Destruction of not aggregated spec ")) << after.Text();
}

namespace {

/// A datum surface made from the result of an extruded surface of a geometrical set, marked as the datums of
/// libraries that bring geometry without history are, and updated.
struct Datum {
  Datum() {
    part.NewGeometricalSet();
    surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
    // The surface has to be built before its result can be turned into a datum.
    part.Update();
    const QORBaseUnknown_var container = part.Document()->Container("QORPrtCont");
    datum = As<QORIWFSFactory>(container)->CreateDatumSurface();
    // An EXPECT and not an ASSERT, since a fatal assertion of GoogleTest returns from the function
    // and cannot be used in a constructor. The tests assert the scope themselves.
    EXPECT_EQ(QORMfGNServices::DatumifyResult(surface.Spec(), datum, -1, nullptr), S_OK);
    As<QORIProperty>(datum)->SetProperty("FromFennToKQ", {});
    datum->Update(QORBaseUnknown_var());
    // Graph and scope are taken after the datum's own update. The scope pointer is not refreshed
    // later, so after a repair that rebuilds, it still means the old scope.
    graph = QORMfGNServices::GetGraph(datum);
    scope = QORMfGNServices::GetScope(datum, nullptr, 0);
  }
  QORMfCheckCode Clean(int mode, int action) const {
    // The method has the same name as the alias for the clean class. A name before :: is looked up
    // only among types and namespaces, so this still reaches the class.
    return Clean::CleanNamingGN(datum, graph, nullptr, 0, mode, action);
  }
  std::string Problem() const { return " Naming Problem " + std::string(datum->GetDisplayName().ConvertToChar()); }
  Part part;
  Workbench::Feature surface;
  QORISpecObject_var datum;
  QORBrpGraph* graph = nullptr;
  QORBrpScope* scope = nullptr;
};

}  // namespace

TEST(CoherenceRules, ADatumsScopeWithAParentOfNoFeatureHasANamingProblemThatRepairingRemovesTheParents) {
  Datum datum;
  ASSERT_NE(datum.scope, nullptr);
  ASSERT_TRUE(datum.datum->IsUpToDate(QORBaseUnknown_var()));
  TraceLog log;
  EXPECT_EQ(datum.Clean(1007, Clean::Report), MfCheckOK) << log.Text();

  // The direct case: the unknown scope is a parent of the datum's own scope, so dropping the
  // parents is enough to mend it.
  datum.scope->AddScopeParent(datum.graph->CreateScope(std::uint32_t{9999}));
  // The naming rule runs under its own mode, written as 7 or as 1007, and under 0 and 1000, which
  // run everything.
  for (int mode : {0, 7, 1000, 1007}) EXPECT_EQ(datum.Clean(mode, Clean::Report), MfCheckKO) << mode;
  EXPECT_EQ(datum.Clean(1017, Clean::Report), MfCheckOK) << "other modes run no naming rule";
  EXPECT_EQ(Clean::CleanFeature2(datum.datum, datum.graph, nullptr, 0, 1007, Clean::Report), MfCheckKO)
      << "the coherence rules end with the naming rule";
  EXPECT_TRUE(log.Holds(datum.Problem())) << log.Text();

  EXPECT_EQ(datum.Clean(1007, Clean::Repair), MfCheckOK);
  EXPECT_TRUE(datum.scope->GetListScopesParents().IsEmpty());
  // The rule is run once more, since the OK of a repair does not by itself prove that the fault is
  // gone.
  EXPECT_EQ(datum.Clean(1007, Clean::Report), MfCheckOK);
}

TEST(CoherenceRules, ADatumsScopeWithAnAncestorOfNoFeatureIsRebuiltWhenRepairing) {
  Datum datum;
  ASSERT_NE(datum.scope, nullptr);
  QORBrpScope* surfaceScope = QORMfGNServices::GetScope(datum.surface.Spec(), nullptr, 0);
  ASSERT_NE(surfaceScope, nullptr);
  // The datum's scope may already rest on the surface's scope, so the link is added only where it
  // is missing and the list gets no duplicate.
  if (!datum.scope->GetListScopesParents().Locate(surfaceScope)) datum.scope->AddScopeParent(surfaceScope);
  // The unknown scope now sits one step further up, behind a parent that does belong to a feature.
  // Here the repair makes a new scope instead of emptying the list of parents.
  surfaceScope->AddScopeParent(datum.graph->CreateScope(std::uint32_t{9999}));
  TraceLog log;
  EXPECT_EQ(datum.Clean(1007, Clean::Report), MfCheckKO) << log.Text();
  EXPECT_TRUE(log.Holds(datum.Problem())) << log.Text();

  EXPECT_EQ(datum.Clean(1007, Clean::Repair), MfCheckOK) << log.Text();
  QORBrpScope* rebuilt = QORMfGNServices::GetScope(datum.datum, nullptr, 0);
  ASSERT_NE(rebuilt, nullptr);
  // The repaired datum answers with another scope, so a pointer fetched before the repair must be
  // fetched again.
  EXPECT_NE(rebuilt, datum.scope);
  // The new scope names the duplicate's cells as the old one named the datum's own.
  std::multiset<std::string> before, after;
  // From the old scope only nodes that still name a cell are counted. The new scope is read
  // without that filter, so a stray node without a cell would make the two sets differ. A multiset
  // keeps equal labels apart and ignores the order of the nodes.
  for (QORBrpObject* node : datum.scope->GetNodes())
    if (CellOf(node->GetAssociatedObject(1))) before.insert(node->GetLabel().Str());
  for (QORBrpObject* node : rebuilt->GetNodes()) after.insert(node->GetLabel().Str());
  EXPECT_EQ(before.size(), 9u) << "the face, its four edges and four vertices";
  EXPECT_EQ(after, before);
  EXPECT_EQ(datum.Clean(1007, Clean::Report), MfCheckOK) << "the new scope rests on its duplicate body\n" << log.Text();
}

namespace {

/// A C1 intersection edge on the rim of a pocket in a block's top face, built, and then dated with the
/// intersection-edge version that the orientation rule looks at.
struct RimEdge {
  RimEdge() {
    pad = part.Pad(Rectangle(100, 50), 20);
    part.Update();
    // The pocket covers x and y from 10 to 20 on the top face, so the point (10, 15, 20) used
    // below is the middle of one side of its rim.
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Rectangle(10, 10, 20, 20)), 5);
    part.Update();
    part.Reference(pad.FaceAt({50, 25, 0}));
    // The edge is decoded in the pocket's scope, because it is the pocket that made this rim.
    const QORIBRepAccess_var rim = QORBRepDecode(As<QORCell>(pocket.EdgeAt({10, 15, 20}).cell),
                                                 QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0));
    QORIMfBRep_var made;
    As<QORIMfBRepFactory>(part.PartFeature()->GetFeatContainer())
        ->CreateMfIntersectionEdge(made, rim, MfFeaturizeC1Intersection, pocket.Spec());
    EXPECT_TRUE(made);
    // A constructor cannot assert, so on failure it leaves edge empty, and each test asserts edge
    // before using it.
    if (!made) return;
    edge = As<QORISpecObject>(made);
    // Put into the tree before the update, so that the update builds the edge along with the part.
    As<QORIDescendants>(part.Find("References").Spec())->Append(edge);
    part.Update();
    As<QORIMfPrivIntersectionEdge>(edge)->SetIntersEdgeVersion(MfIE_MGN18_CleanDefinitlyNumeroIEVersion, 1);
    graph = QORMfGNServices::GetGraph(edge);
  }
  QORMfCheckCode Run(int action) const { return Clean::CleanFeature2(edge, graph, nullptr, 0, 1018, action); }
  Part part;
  Workbench::Feature pad, pocket;
  QORISpecObject_var edge;
  QORBrpGraph* graph = nullptr;
};

}  // namespace

TEST(CoherenceRules, WithoutSwitchesTheOrientationRuleLooksOnlyAtTheEdgesOfFillets) {
  RimEdge rim;
  ASSERT_TRUE(rim.edge);
  int c1 = 0;
  // Makes sure that the edge really is C1. Otherwise the OK below could come from an edge of the
  // wrong kind and would say nothing about the switch.
  As<QORIMfYTIntersectionEdge>(rim.edge)->IsContinueC1(c1);
  ASSERT_EQ(c1, 1);
  TraceLog log;
  EXPECT_EQ(rim.Run(Clean::Report), MfCheckOK) << log.Text();
  EXPECT_FALSE(log.Holds("incoherent orientation")) << log.Text();
}

TEST(CoherenceRules, TheDigitsOfTheRuleSwitchChooseTheEdgesTheOrientationRuleLooksAt) {
  QOR_TEST_IN_OWN_PROCESS();
  // Units 1: every C1 edge of the version; tens 2: fillets or not; thousands 3: a repair needs no update.
  QORSetEnv("ZVR_MAYUSE_RULE_MGN18", "3121");
  // Built after the variable is set, and just like the edge of the test without switches: there
  // the report answers OK, here KO, and the variable makes the difference.
  RimEdge rim;
  ASSERT_TRUE(rim.edge);
  TraceLog log;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(rim.Run(Clean::Report), MfCheckKO);
  EXPECT_TRUE(recorder.Has(-987654321, "QORMfBRepClean::CleanFeature Check detected mode 1018 -> MGN_18 standard"));
  EXPECT_TRUE(log.Holds(" has very probably incoherent orientation BodyWire versus ComputedEdges")) << log.Text();

  // The repair marks the edge as migrated, which keeps it as it was and up to date.
  ASSERT_TRUE(rim.edge->IsUpToDate(QORBaseUnknown_var()));
  // The answer of the repair is not looked at; the trace, the update state and the second report
  // show what it did.
  rim.Run(Clean::Repair);
  EXPECT_TRUE(log.Holds(" has been cleaned and NO update needed")) << log.Text();
  EXPECT_TRUE(rim.edge->IsUpToDate(QORBaseUnknown_var()));
  EXPECT_EQ(rim.Run(Clean::Report), MfCheckOK) << "a migrated edge is not looked at again";
}
