// The checks of naming data on real parts: every workbench feature's scope describes its topology, the
// faults of a scope (a node dropped, a node on a body, on another body's face, on nothing) are found, and so
// are those that the kernel finds in the body; a feature that its open configuration kept from building is
// suspect.

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORTopCreateDomainsOperator.h"
#include "Host/Math/QORMathPlane.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/Configuration/QORIAlgorithmConfiguration.h"
#include "Host/Modeler/GeometricalElements/QORIDatumFactory.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepCheck.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepClean.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "tests/Support/QORTestTraceLog.h"

using Workbench::Part;
using Workbench::Rectangle;

namespace {

using QORTestSupport::TraceLog;

/// Every mode from 1 to 13 that runs both feature checks: 3 stops at the first fault, 13 lists them all and
/// searches the graph for invalid scopes too.
constexpr int kBothChecks = 3;
constexpr int kEverything = 13;

QORIContainer_var FeatureContainer(const Part& part) {
  return As<QORIContainer>(part.Document()->Container("QORPrtCont"));
}

// Gives null for a feature that has no scope, and some tests use it just to ask that.
QORBrpScope* ScopeOf(const Workbench::Feature& feature) {
  return QORMfGNServices::GetScope(feature.Spec(), nullptr, 0);
}

// The body is the first object associated with the scope, counted from 1. The scope must not be
// null; the result is null when that object is not a body.
QORBody_var BodyOf(QORBrpScope* scope) {
  return QORBody_var(dynamic_cast<QORBody*>(scope->GetAssociatedObject(1).Get()));
}

/// Whether the line is the text before, a pointer in the platform's own form (hex digits, with or without
/// "0x"), and the text after, and nothing else.
bool IsAroundAPointer(const std::string& line, const std::string& before, const std::string& after) {
  // The length is tested first so that the prefix and suffix cannot share characters and the start
  // of the suffix cannot fall below zero. For example, the line "ab" with before "ab" and after
  // "b" has length 2, less than 3, and is refused.
  if (line.size() < before.size() + after.size() || line.compare(0, before.size(), before) != 0 ||
      line.compare(line.size() - after.size(), after.size(), after) != 0)
    return false;
  std::string pointer = line.substr(before.size(), line.size() - before.size() - after.size());
  if (pointer.rfind("0x", 0) == 0) pointer.erase(0, 2);
  // Catches a line with nothing between the two texts, and also a bare "0x", which the step above
  // has just emptied.
  if (pointer.empty()) return false;
  // The cast matters because isxdigit is undefined for a negative char value.
  for (const char digit : pointer)
    if (!std::isxdigit(static_cast<unsigned char>(digit))) return false;
  return true;
}

// Lists count from 1, so nodes[1] is the first node found, and any further node on the same cell
// is ignored. The result is null when the cell has no node.
QORBrpObject* NodeOf(QORBrpScope* scope, const QORBaseUnknown_var& cell) {
  QORListPtrQORBrpObject nodes;
  return scope->FindNodesAssociatedToObject(cell, nodes) > 0 ? nodes[1] : nullptr;
}

/// A 100 x 50 x 20 block, updated.
struct Block {
  // The update has to come first, since the scope is read from the built pad and the body from the
  // scope. All of them are read once: after a rebuild that gives the pad a new scope, these
  // members still hold the old one.
  Block() {
    pad = part.Pad(Rectangle(100, 50), 20);
    part.Update();
    scope = ScopeOf(pad);
    body = BodyOf(scope);
    As<QORIShapeInOutAccess>(pad.Spec())->GetFeatureOutOnCurrentContext(solid);
  }
  int CheckTopology(int mode, int& diagnosis) const {
    return QORMfBRepCheck::CheckTopoGN(pad.Spec(), scope, body, mode, diagnosis);
  }
  /// Points the node of the face through `from` at the face through `to`: the first face has no node left.
  void MoveFaceNode(const QORMathPoint& from, const QORMathPoint& to) {
    // The face at the starting point must still have its node, because the result is used
    // unchecked. Moving the same face's node twice would break this.
    QORBrpObject* node = NodeOf(scope, pad.FaceAt(from).cell);
    // The old association is removed before the new one is added; otherwise the node would point
    // at both faces and the first would not be left without one. Afterwards the target face has
    // two nodes.
    node->RemoveAssociatedObjects();
    node->AddAssociatedObject(pad.FaceAt(to).cell);
  }
  Part part;
  Workbench::Feature pad;
  /// The pad's output solid, the geometrical element whose scope is the pad's.
  QORISpecObject_var solid;
  QORBrpScope* scope = nullptr;
  QORBody_var body;
};

}  // namespace

TEST(NamingDataCheck, EveryWorkbenchFeatureHasNamingThatDescribesItsTopology) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  // A slot across the whole top splits it into two faces.
  part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Rectangle(40, -10, 60, 60)), 5);
  part.Update();
  // Each later feature is placed on the last shape, not on the pad, because the pocket has already
  // changed the top. The point x = 20 lies on the part left of the slot, which spans x from 40 to
  // 60, and the reference further down takes x = 80 on the right.
  part.Hole(part.LastShape().FaceAt({20, 25, 20}), 20, 25, 10, 8);
  part.Update();
  part.Fillet({part.LastShape().EdgeAt({100, 25, 20})}, 4);
  part.Update();
  part.Chamfer({part.LastShape().EdgeAt({0, 25, 20})}, 3);
  part.Update();
  auto top = part.Reference(part.LastShape().FaceAt({80, 25, 20}));
  auto tool = part.NewBody();
  part.Pad(Rectangle(50, 0, 150, 50), 10);
  // Work returns to the main body before the union, since the pad just made went into the new body
  // that serves as its tool.
  part.WorkIn(part.MainBody());
  part.Boolean(tool, Part::Operation::Union);
  part.Update();
  auto turned = part.NewBody();
  part.Revolution(part.NewSketch(Rectangle(200, 0, 210, 20)), 270);
  part.Update();
  ASSERT_TRUE(top);

  TraceLog log;
  QORBrpGraph* graph = QORMfGNServices::GetGraph(pad.Spec());
  // A lower bound on the scopes, so that the loop cannot pass by having nothing to check.
  ASSERT_GE(graph->GetNbScopes(), 10);
  for (int position = 1; position <= graph->GetNbScopes(); ++position) {
    QORBrpScope* scope = graph->GetScope(position);
    // Scopes that are no longer live are passed over, as they need not describe the present
    // topology.
    if (!scope->IsLive()) continue;
    const auto feature = As<QORISpecObject>(QORMfBRepServices::FindFeature(scope, 0));
    ASSERT_TRUE(feature);
    // The internal scope of a reference on a temporary body names only the cells it was resolved to: the
    // feature check below gives it the bridge test alone.
    if (const auto brep = As<QORIMfBRep>(feature); brep && brep->GetBRepBuildType() != MfPermanentBodyType) continue;
    int diagnosis = 0;
    EXPECT_EQ(QORMfBRepCheck::CheckTopoGN(feature, scope, BodyOf(scope), 11, diagnosis), MfCheckOK)
        << feature->GetName().ConvertToChar() << " " << diagnosis << "\n"
        << log.Text();
  }
  // The reference planes have no scope. The output solid of a shape that takes a solid in is named in the
  // shape's scope, and checked there with every other feature.
  const QORListValQORBaseUnknown_var members = FeatureContainer(part)->ListMembers(QORISpecObject::InterfaceName());
  int checked = 0;
  for (int position = 1; position <= members.Size(); ++position) {
    const QORISpecObject_var member = As<QORISpecObject>(members[position]);
    const auto element = As<QORIGeometricalElement>(member);
    // Only a geometrical element without a scope is skipped. A member that is no geometrical
    // element stays in, whether or not it has a scope.
    if (!member || (element && !element->GetScope())) continue;
    ++checked;
    EXPECT_EQ(QORMfBRepCheck::CheckFeature(member, graph, position - 1, kEverything), MfCheckOK)
        << member->GetName().ConvertToChar() << "\n"
        << log.Text();
  }
  // Guards the skip above: if it began to pass over ordinary features, the loop would still
  // succeed but this count would drop.
  EXPECT_GE(checked, 40);
  EXPECT_EQ(QORMfBRepCheck::CheckGraphGN(graph, 0), MfCheckOK) << log.Text();
}

TEST(NamingDataCheck, FindsEachFaultOfAScopeWithItsDiagnosis) {
  // Each case spoils a fresh block's scope one way.
  const struct {
    const char* fault;
    // A plain function pointer is enough because the lambdas capture nothing; all they change is
    // reached through the block they are given.
    void (*spoil)(Block&);
    int diagnosis;
    const char* message;
  } cases[] = {
      {"a face's node moved onto another face",
       [](Block& block) {
         // The node of the top face (z = 20) goes to the bottom face (z = 0), so the top is a cell
         // without a node.
         block.MoveFaceNode({50, 25, 20}, {50, 25, 0});
       },
       9114, " Presence de Cell sans noeud"},
      {"a node on the body", [](Block& block) { block.scope->AssociateNode(block.scope->CreateNode(), block.body); },
       9110, ") Pointed by node *"},
      {"a node on nothing", [](Block& block) { block.scope->CreateNode(); }, 9104, " No Object Pointed by node *"},
      {"a node on another body's face",
       [](Block& block) {
         // The second pad spans x from 200 to 220, clear of the block that ends at 100, and has to
         // be updated before its top face at z = 5 can be found. The new node then sits in the
         // block's scope but points at a face of the other body.
         block.part.NewBody();
         auto other = block.part.Pad(Rectangle(200, 0, 220, 20), 5);
         block.part.Update();
         block.scope->AssociateNode(block.scope->CreateNode(), other.FaceAt({210, 10, 5}).cell);
       },
       9113, " Un noeud pointe une cell d'un autre body"},
  };
  for (const auto& with : cases) {
    // A fresh block for every case keeps the faults from adding up, so each diagnosis belongs to
    // one change. The check before the change shows that the block started without a fault.
    Block block;
    int diagnosis = 0;
    ASSERT_EQ(block.CheckTopology(1, diagnosis), MfCheckOK) << with.fault;
    with.spoil(block);
    // The log and the recorder are created after the first check, so they concern only the check
    // that is meant to fail.
    TraceLog log;
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(block.CheckTopology(1, diagnosis), MfCheckKO) << with.fault;
    EXPECT_EQ(diagnosis, with.diagnosis) << with.fault;
    // The diagnosis returned through the argument is also the code of the breadcrumb, so the two
    // must agree.
    EXPECT_TRUE(recorder.Has(with.diagnosis, " QORMfBRepCheck::CheckTopoGN erreur")) << with.fault;
    EXPECT_TRUE(log.Holds(with.message)) << with.fault << "\n" << log.Text();
  }
}

TEST(NamingDataCheck, TheFaultsThatTheKernelFindsInTheBodyAreAWarningOfTheirCount) {
  Block block;
  TraceLog log;
  int diagnosis = 0;
  ASSERT_EQ(block.CheckTopology(1, diagnosis), MfCheckOK);
  EXPECT_FALSE(log.Holds(" anomalies detected ")) << "the block is sound\n" << log.Text();

  // A datum, its faces keyed, on a shell of the block's faces that holds its top twice: the kernel's checker
  // finds that the shell does not hold together.
  QORListPtrQORCell faces = block.body->GetAllCells(2);
  QORListValQORUnicodeString keys;
  for (int position = 1; position <= faces.Size(); ++position)
    keys.Append(QORUnicodeString(std::string_view(std::to_string(position))));
  // The doubled list of seven goes only to the operator that makes the shell. The datum is created
  // with the plain list of six, so that faces and keys match one to one.
  QORListPtrQORCell doubledTop = faces;
  doubledTop.Append(As<QORCell>(block.pad.FaceAt({50, 25, 20}).cell).Get());
  const auto shell = QORPGMCreateTopCreateDomains(block.body->GetFactory(), nullptr, doubledTop);
  // The operator has to run before its result is read.
  shell->Run();
  QORISpecObject_var datum;
  ASSERT_EQ(
      As<QORIDatumFactory>(FeatureContainer(block.part))->CreateDatum(shell->GetResult().Get(), &faces, &keys, datum),
      S_OK);
  QORBrpScope* scope = QORMfGNServices::GetScope(datum, nullptr, 0);
  ASSERT_NE(scope, nullptr);
  const QORBody_var doubled = BodyOf(scope);
  ASSERT_TRUE(doubled);
  // The anomalies leave the return value at OK and are told only through the log. A caller that
  // looks at the result alone does not learn of them.
  EXPECT_EQ(QORMfBRepCheck::CheckTopoGN(datum, scope, doubled, 1, diagnosis), MfCheckOK) << log.Text();
  EXPECT_TRUE(log.Holds(" *** 1 anomalies detected  in body " + std::to_string(doubled->GetTag()))) << log.Text();
}

TEST(NamingDataCheck, SoundPartsHaveNoLabelOfCellsOfSeveralDimensions) {
  // The pad's first domain and its bottom face are both labelled "1": a domain is no cell of the label.
  Part part;
  const auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  const auto hole = part.Hole(pad.FaceAt({50, 25, 20}), 30, 25, 10, 8);
  part.Update();
  const auto fillet = part.Fillet({part.LastShape().EdgeAt({100, 25, 20})}, 4);
  part.Update();
  for (const Workbench::Feature* feature : {&pad, &hole, &fillet}) {
    QORBrpScope* scope = ScopeOf(*feature);
    ASSERT_NE(scope, nullptr);
    // Mode 1 warns once with the first text and mode 11 lists cells with the second, as the next
    // test shows. Both modes are run so that neither kind of message can slip through.
    for (const int mode : {1, 11}) {
      TraceLog log;
      int diagnosis = 0;
      EXPECT_EQ(QORMfBRepCheck::CheckTopoGN(feature->Spec(), scope, BodyOf(scope), mode, diagnosis), MfCheckOK);
      EXPECT_FALSE(log.Holds(" Existing Cells With incoherent dimension")) << mode << "\n" << log.Text();
      EXPECT_FALSE(log.Holds(" Existing cells with bad dimension")) << mode << "\n" << log.Text();
    }
  }
}

TEST(NamingDataCheck, AFaceAndAnEdgeOfOneLabelAreAWarningOnceOrAListOfTheBadCells) {
  Part part;
  // The line runs from (0, 0) to (40, 0) and is extruded by 10, which gives one face in the plane
  // y = 0. Its middle is (20, 0, 5), and the two long edges lie at z = 10 and z = 0.
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  part.Update();
  QORBrpScope* scope = ScopeOf(surface);
  const QORBody_var body = BodyOf(scope);
  QORBrpObject* face = NodeOf(scope, surface.FaceAt({20, 0, 5}).cell);
  QORBrpObject* top = NodeOf(scope, surface.EdgeAt({20, 0, 10}).cell);
  QORBrpObject* bottom = NodeOf(scope, surface.EdgeAt({20, 0, 0}).cell);
  ASSERT_TRUE(face && top && bottom);
  // Both edges take the face's label, so that one label now stands for a cell of dimension 2 and
  // two cells of dimension 1.
  top->SetLabel(face->GetLabel());
  bottom->SetLabel(face->GetLabel());
  int diagnosis = 0;
  {
    TraceLog log;
    EXPECT_EQ(QORMfBRepCheck::CheckTopoGN(surface.Spec(), scope, body, 1, diagnosis), MfCheckOK);
    // Two edges are wrong but the message appears once: mode 1 warns and does not list each cell.
    EXPECT_EQ(log.Count(" Existing Cells With incoherent dimension in scope *"), 1) << log.Text();
  }
  TraceLog log;
  EXPECT_EQ(QORMfBRepCheck::CheckTopoGN(surface.Spec(), scope, body, 11, diagnosis), MfCheckOK);
  EXPECT_FALSE(log.Holds(" Existing Cells With incoherent dimension")) << log.Text();
  const std::string faceTag = std::to_string(As<QORCell>(face->GetAssociatedObject(1))->GetTag());
  EXPECT_TRUE(log.Holds(" Existing cells with bad dimension (Cell " + faceTag + " dimension = 2) ")) << log.Text();
  // This piece of text can only occur where one edge entry is followed by another cell, so it
  // proves that the list goes on after the first edge.
  EXPECT_TRUE(log.Holds(", dim 1),(cell ")) << "both edges are listed\n" << log.Text();
}

TEST(NamingDataCheck, AnEmptyScopeHasNoNode) {
  Block block;
  QORBrpScope* empty = block.scope->GetGraph()->CreateScope(std::uint32_t{9999});
  // The scope gets a body so that the missing nodes are what the check reports, not a missing
  // body.
  empty->SetAssociatedObject(block.body);
  int diagnosis = 0;
  EXPECT_EQ(QORMfBRepCheck::CheckTopoGN(block.pad.Spec(), empty, block.body, 1, diagnosis), MfCheckKO);
  EXPECT_EQ(diagnosis, 9103);
}

TEST(NamingDataCheck, TheScopeLevelCheckReportsAKOAndPassesOverAFeatureInError) {
  Block block;
  TraceLog log;
  QORBreadcrumbRecorder recorder;
  int diagnosis = 0;
  // Neither scope nor body is given here, only the feature and the graph. This form is judged by
  // the diagnosis and the log, since the test reads no return value from it.
  QORMfBRepCheck::CheckTopoGN(block.pad.Spec(), nullptr, block.scope->GetGraph(), QORBody_var(), diagnosis);
  EXPECT_FALSE(log.Holds("KO")) << log.Text();

  block.MoveFaceNode({100, 25, 10}, {0, 25, 10});
  QORMfBRepCheck::CheckTopoGN(block.pad.Spec(), nullptr, block.scope->GetGraph(), QORBody_var(), diagnosis);
  EXPECT_EQ(diagnosis, 9114);
  EXPECT_TRUE(log.Holds(" Check GenericNaming KO for: ")) << log.Text();

  // A null feature is an assertion in this form, so it throws and leaves the breadcrumb of the
  // assumption.
  EXPECT_THROW(QORMfBRepCheck::CheckTopoGN(QORISpecObject_var(), nullptr, nullptr, QORBody_var(), diagnosis),
               QORThrown);
  EXPECT_TRUE(recorder.Has(11119, "QORMfAssume"));
}

TEST(NamingDataCheck, AFeatureWithADroppedNodeIsKOInTheContainerCheck) {
  Block block;
  block.MoveFaceNode({50, 25, 0}, {50, 25, 20});
  TraceLog log;
  EXPECT_EQ(QORMfBRepCheck::CheckFeature(block.solid, nullptr, 0, kBothChecks), MfCheckKO);
  // The reference planes of the part are suspect in this check as well, yet the container is KO:
  // one KO feature outweighs any suspects in the result.
  EXPECT_EQ(QORMfBRepCheck::CheckContainer(FeatureContainer(block.part), kBothChecks), MfCheckKO);
  EXPECT_TRUE(log.Holds("1 Features KO in Container  / ")) << log.Text();
  // The mode forms answer KO for a null feature or container, whereas the level form of
  // CheckFeature throws on a null feature.
  EXPECT_EQ(QORMfBRepCheck::CheckFeature(QORISpecObject_var(), nullptr, 0, kBothChecks), MfCheckKO);
  EXPECT_EQ(QORMfBRepCheck::CheckContainer(QORIContainer_var(), kBothChecks), MfCheckKO);
}

TEST(NamingDataCheck, AScopeOfNoFeatureIsSuspectOnlyWhenTheModeSearchesTheGraph) {
  Block block;
  // The number 9999 is meant to match no feature of the part. The scope still gets a body, so that
  // its lack of a feature is what stands out.
  QORBrpScope* stray = block.scope->GetGraph()->CreateScope(std::uint32_t{9999});
  stray->SetAssociatedObject(block.body);
  // The three reference planes have no scope: each is suspect in every mode.
  TraceLog log;
  EXPECT_EQ(QORMfBRepCheck::CheckContainer(FeatureContainer(block.part), kBothChecks), MfCheckSuspect) << log.Text();
  EXPECT_TRUE(log.Holds("3 Features suspects in Container  / ")) << log.Text();
  EXPECT_FALSE(log.Holds("Scopes suspects in Graph")) << log.Text();
  EXPECT_EQ(QORMfBRepCheck::CheckContainer(FeatureContainer(block.part), kEverything), MfCheckSuspect) << log.Text();
  EXPECT_TRUE(log.Holds("1 Scopes suspects in Graph Associated to Container  / ")) << log.Text();
  // The total adds both kinds: three reference planes and the one stray scope make 4.
  EXPECT_TRUE(log.Holds("4 Features suspects in Container  / ")) << log.Text();
}

TEST(NamingDataCheck, TheGraphCheckFindsAScopeWithoutObjectAndAPassiveScopeOfAGoneFeature) {
  Block block;
  QORBrpGraph* graph = block.scope->GetGraph();
  TraceLog log;
  // Nothing is associated with this scope, and that alone makes the graph KO.
  graph->CreateScope(std::uint32_t{9998});
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(QORMfBRepCheck::CheckGraphGN(graph, 0), MfCheckKO);
  EXPECT_TRUE(recorder.Has(1500, "QORMfBRepCheck::CheckGraphGN erreur"));
  EXPECT_TRUE(log.Holds(" No Body/Geometry associated to scope scope *")) << log.Text();

  // A second block is needed because the first graph is already KO. Its extra scope has a body and
  // a node on a real face, so what remains to be found is that it is passive and that no feature
  // bears its number.
  Block other;
  QORBrpScope* passive = other.scope->GetGraph()->CreateScope(std::uint32_t{9997});
  passive->SetAssociatedObject(other.body);
  passive->AssociateNode(passive->CreateNode(), other.pad.FaceAt({50, 25, 20}).cell);
  passive->SetPassive(true);
  QORBreadcrumbRecorder second;
  EXPECT_EQ(QORMfBRepCheck::CheckGraphGN(other.scope->GetGraph(), 0), MfCheckKO);
  EXPECT_TRUE(second.Has(1510));
  EXPECT_TRUE(log.Holds(" ==> assoc feature deleted #9997")) << log.Text();
}

TEST(NamingDataClean, KeepsTheLatestOfSeveralActiveScopesAndDeletesTheOthersWhenRepairing) {
  Block block;
  QORBrpGraph* graph = block.scope->GetGraph();
  // Scopes belong to a feature by its number. Two more scopes made with the pad's number therefore
  // count as its own, which gives three active scopes with the original.
  const std::uint32_t number = QORMfBRepServices::GetDiezele(block.pad.Spec());
  QORBrpScope* second = graph->CreateScope(number);
  QORBrpScope* third = graph->CreateScope(number);
  second->SetAssociatedObject(block.body);
  third->SetAssociatedObject(block.body);
  TraceLog log;
  // Report only describes what it finds: it answers KO, and the search below still finds all three
  // scopes.
  EXPECT_EQ(QORMfBRepClean::CleanFeature(block.pad.Spec(), graph, nullptr, 0, 1, QORMfBRepClean::Report), MfCheckKO);
  EXPECT_TRUE(log.Holds(" 3 actives Scopes : [")) << log.Text();
  EXPECT_TRUE(log.Holds("     ===> Invalid 2 scopes : []")) << log.Text();
  QORListPtrQORBrpScope active;
  EXPECT_EQ(graph->FindActivesScopes(QORGnIdentifier(number), active), 3);

  // Repair answers OK because the conflict is gone when it returns. The scope made last is kept
  // and the two earlier ones, the pad's original included, are no longer active.
  EXPECT_EQ(QORMfBRepClean::CleanFeature(block.pad.Spec(), graph, nullptr, 0, 1, QORMfBRepClean::Repair), MfCheckOK);
  EXPECT_TRUE(log.Holds("     ===> Valid scope *" + std::to_string(third->GetKey()))) << log.Text();
  // Emptied so that the list holds only what the second search finds, and active[1] is the
  // surviving scope.
  active = {};
  EXPECT_EQ(graph->FindActivesScopes(QORGnIdentifier(number), active), 1);
  EXPECT_EQ(active[1], third);
}

TEST(NamingDataClean, RebuildsAScopeOnACopyOfItsBodyWithoutTheNodesOnCellsOfAnotherBody) {
  Block block;
  block.part.NewBody();
  auto other = block.part.Pad(Rectangle(200, 0, 220, 20), 5);
  block.part.Update();
  block.scope->AssociateNode(block.scope->CreateNode(), other.FaceAt({210, 10, 5}).cell);
  int diagnosis = 0;
  ASSERT_EQ(QORMfBRepCheck::CheckTopoGN(block.solid, block.scope, block.body, 1, diagnosis), MfCheckKO);
  ASSERT_EQ(diagnosis, 9113);

  // The scope and body are passed in as they stand, and the repaired scope is not returned. It has
  // to be fetched again from the feature, as done next, while the block's own members keep naming
  // the old ones.
  EXPECT_EQ(QORMfBRepClean::CleanTopoGN(block.solid, block.scope, block.body, 0), S_OK);
  QORBrpScope* rebuilt = QORMfGNServices::GetScope(block.solid, nullptr, 0);
  ASSERT_TRUE(rebuilt);
  EXPECT_NE(rebuilt, block.scope);
  // Six nodes, one for each face of the block: the stray node on the other body's face was not
  // carried over.
  EXPECT_EQ(rebuilt->GetNbNodes(), 6);
  EXPECT_FALSE(BodyOf(rebuilt) == block.body) << "the scope lies on a copy of the body";
  TraceLog log;
  EXPECT_EQ(QORMfBRepCheck::CheckTopoGN(block.solid, rebuilt, BodyOf(rebuilt), 1, diagnosis), MfCheckOK) << log.Text();

  QORBreadcrumbRecorder recorder;
  // A missing scope is answered with E_FAIL and a breadcrumb, not with a throw.
  EXPECT_EQ(QORMfBRepClean::CleanTopoGN(block.solid, nullptr, block.body, 0), E_FAIL);
  EXPECT_TRUE(recorder.Has(9101, "Erreur QORMfBRepClean::CleanTopoGN;"));
}

TEST(NamingDataClean, RestoresAReferencePlaneOnANewPlaneThatItsReferencesResolveIn) {
  Block block;
  Part& part = block.part;
  const auto access = As<QORISpecAttrAccess>(part.PartFeature());
  const Workbench::Feature xy(access->GetSpecObject(QORKeySetKivo::GetKeyMechanicalPart_ReferencePlanes(access), 1));
  // Read before the plane is restored, because the feature has a scope afterwards in either case.
  const bool hadScope = ScopeOf(xy) != nullptr;
  int count = 0;

  // The new plane is parallel to the old one, raised to z = 5. The count comes back through the
  // last argument: 2 if the feature had a scope before, 1 if it had none.
  ASSERT_EQ(QORMfBRepClean::RestoreRefPlane(xy.Spec(), QORMathPlane({0, 0, 5}, QORMathDirection(0, 0, 1)), count),
            S_OK);

  EXPECT_EQ(count, hadScope ? 2 : 1);
  QORBrpScope* scope = ScopeOf(xy);
  ASSERT_TRUE(scope);
  int diagnosis = 0;
  EXPECT_EQ(QORMfBRepCheck::CheckTopoGN(xy.Spec(), scope, BodyOf(scope), 1, diagnosis), MfCheckOK) << diagnosis;
  // The point lies away from the origin on the new height, so a plane left at z = 0 would not be
  // found here.
  const Workbench::Element face = xy.FaceAt({3, 4, 5});
  ASSERT_TRUE(face) << "the plane lies at its new height";
  const Workbench::Reference reference = part.ReferenceOnItsFeature(face);
  const QORListValQORBaseUnknown_var cells = reference.Cells();
  ASSERT_EQ(cells.Size(), 1);
  // The reference has to resolve to exactly the face it was taken from, which shows that the new
  // scope can be used for naming.
  EXPECT_EQ(cells[1], face.cell);
}

TEST(NamingDataCheck, AFeatureNameGoesEscapedIntoAnHtmlReport) {
  Block block;
  ASSERT_EQ(block.solid->SetName(QORUnicodeString(L"<b>Solid</b>")), S_OK);
  // A fault is needed because the feature's name is written when the check ends in KO.
  block.MoveFaceNode({50, 25, 20}, {50, 25, 0});
  std::ostringstream page;
  // The trace is shared by the whole program and now writes into a local stream. It has to be
  // reset before the page goes out of scope, or later output would go to a stream that no longer
  // exists.
  QORMfTrace::trace.SetOstream(&page, 1);
  int diagnosis = 0;
  QORMfBRepCheck::CheckTopoGN(block.solid, block.scope, nullptr, QORBody_var(), diagnosis);
  QORMfTrace::trace.ResetOstream();
  EXPECT_EQ(diagnosis, 9114);
  EXPECT_NE(page.str().find("Check GenericNaming KO for: "), std::string::npos) << page.str();
  EXPECT_NE(page.str().find("&lt;b&gt;Solid&lt;/b&gt;"), std::string::npos) << page.str();
  // Finding the escaped name is not enough, since the raw one could be written as well; this rules
  // that out.
  EXPECT_EQ(page.str().find(" for: <b>"), std::string::npos) << page.str();
}

TEST(NamingDataCheck, TheLevelFormChecksTheNamingFirstAndAssumesAFeature) {
  Block block;
  block.MoveFaceNode({50, 25, 20}, {50, 25, 0});
  TraceLog log;
  QORBreadcrumbRecorder recorder;
  // The mask names two levels. Code 1001 comes from the naming level and 1003 from the coherence
  // level, so their presence tells which one ran.
  QORMfBRepCheck::CheckFeature(block.solid, QORMfBRepCheck::Naming | QORMfBRepCheck::Coherence);
  EXPECT_TRUE(recorder.Has(1001, "QORMfBRepCheck::CheckFeature erreur"));
  EXPECT_FALSE(recorder.Has(1003)) << "only the first level the mask holds runs";
  // Without clearing, breadcrumbs of the first call would mix with those of the second.
  recorder.Clear();
  QORMfBRepCheck::CheckFeature(block.solid, QORMfBRepCheck::Coherence);
  EXPECT_FALSE(recorder.Has(1003)) << "the coherence rules find nothing wrong with a moved node";
  EXPECT_THROW(QORMfBRepCheck::CheckFeature(QORISpecObject_var(), QORMfBRepCheck::Naming), QORThrown);
  EXPECT_TRUE(recorder.Has(11119, "QORMfAssume"));

  EXPECT_EQ(QORMfBRepCheck::CheckPart(FeatureContainer(block.part), 0), MfCheckOK);
  EXPECT_TRUE(log.Holds("---  Check Part ---------------------------------------")) << log.Text();
  EXPECT_TRUE(log.Holds("not yet implemented")) << log.Text();
}

TEST(NamingDataCheck, AFeatureThatItsOpenConfigurationKeptFromBuildingIsAWarningAndSuspect) {
  Part part;
  const auto point = part.Point({1, 2, 3});
  TraceLog dumped;
  QORZvrBrepDump::DumpFTR(point.Spec(), 0);
  // The feature's own dump is kept as text, because the expected warning line contains it twice:
  // once after the warning mark and once as the name of the configuration's feature.
  const std::string dump = dumped.Text();
  // Returns the first logged line that mentions the open configuration, or an empty string if
  // there is none, so one helper serves both the presence and the absence checks.
  const auto openLine = [](const TraceLog& log) {
    std::istringstream lines(log.Text());
    for (std::string line; std::getline(lines, line);)
      if (line.find("Open Configuration") != std::string::npos) return line;
    return std::string();
  };

  // Not built yet: the point has no scope, and its configuration is the usual one.
  {
    TraceLog log;
    EXPECT_EQ(QORMfBRepCheck::CheckFeatureGN(point.Spec(), nullptr, 0, 1), MfCheckOK) << log.Text();
    EXPECT_EQ(openLine(log), "") << log.Text();
  }
  // Opening the configuration is the only change since the check above, so the step from OK to
  // suspect comes from it alone.
  ASSERT_EQ(As<QORIAlgorithmConfiguration>(point.Spec())->InitializeOpenConfiguration(), S_OK);
  {
    TraceLog log;
    EXPECT_EQ(QORMfBRepCheck::CheckFeatureGN(point.Spec(), nullptr, 0, 1), MfCheckSuspect) << log.Text();
    // The configuration is written as a pointer, in the platform's own form.
    EXPECT_TRUE(IsAroundAPointer(openLine(log),
                                 "*** WARNING ***  " + dump + " ***  Not Built feature --> Open Configuration <",
                                 "> (FeatureConfig : " + dump + ")"))
        << log.Text();
  }
  // Built, the point has a scope with a body, and the check of its topology runs instead.
  part.Update();
  // The configuration is opened again after the build, so that the only difference from the
  // suspect case is that the point now has a scope. The warning must then stay away.
  ASSERT_EQ(As<QORIAlgorithmConfiguration>(point.Spec())->InitializeOpenConfiguration(), S_OK);
  TraceLog log;
  EXPECT_EQ(QORMfBRepCheck::CheckFeatureGN(point.Spec(), nullptr, 0, 1), MfCheckOK) << log.Text();
  EXPECT_EQ(openLine(log), "") << log.Text();
}
