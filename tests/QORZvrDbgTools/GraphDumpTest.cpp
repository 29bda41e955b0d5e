// The dumps of a part's naming graph and of its scopes, on the bracket of the example: what they write and
// the check codes they return when the naming data holds what the bodies hold, and when it does not.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <sstream>
#include <string>

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpLog.h"
#include "Host/Naming/QORBrpVisuAttributeOnScope.h"
#include "Host/Naming/QORReportScopeElt.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORTrace.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrDbgTools/DumpCapture.h"

using Dump = QORZvrBrepDump;

namespace {

/// What a dump writes to the trace stream, with its pointers masked.
template <class Body>
std::string Written(Body&& body) {
  // Pointer values differ from run to run, so each is replaced by the fixed text "0x?", which the
  // expected strings can then contain.
  return DumpTesting::Masked(DumpTesting::Capture(std::forward<Body>(body)), "0x?");
}

// The search resumes one character after each hit, so overlapping occurrences would be counted
// too: "aa" is found twice in "aaa".
int Count(const std::string& text, const std::string& piece) {
  int count = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

/// The bracket of the example: a plate with a hole, a round on one edge and a boss on its top.
class BracketGraph : public testing::Test {
 protected:
  // The first update gives the plate its body, which FaceAt and EdgeAt need to find a face or an
  // edge by a point on it. The point (50, 30, 10) is the middle of the top, (100, 0, 5) the middle
  // of a vertical edge. The second update builds the features made on them. A fatal failure here
  // keeps the test body from running.
  void SetUp() override {
    plate_ = part_.Pad(Workbench::Rectangle(100, 60), 10);
    part_.Update();
    part_.Hole(plate_.FaceAt({50, 30, 10}), 25, 30, 10, 40);
    part_.Fillet({plate_.EdgeAt({100, 0, 5})}, 5);
    part_.Pad(part_.NewSketch(plate_.FaceAt({50, 30, 10}), Workbench::Circle(70, 30, 8)), 12);
    part_.Update();
    graph_ = QORZvlGNServices::GetGraph(part_.PartFeature());
    ASSERT_NE(graph_, nullptr);
  }

  // The scope is looked up at each call, so a test that updates the part again gets the one that
  // belongs to the last shape at that moment.
  QORBrpScope* LastShapeScope() const { return QORZvlGNServices::GetScope(part_.LastShape().Spec(), graph_, 0); }

  /// A face node of the scope.
  static QORBrpObject* FaceNode(QORBrpScope* scope) {
    // Returns the first node whose first associated object is a cell of dimension 2, or null when
    // there is none. Associated objects are numbered from 1, so the count is tested before the
    // first is asked for.
    for (QORBrpObject* node : scope->GetNodes(QORBrpScope::Cells)) {
      const auto* cell = node->GetNbAssociatedObjects() ? CellOf(node->GetAssociatedObject(1)) : nullptr;
      if (cell && cell->GetDimension() == 2) return node;
    }
    return nullptr;
  }

  Workbench::Part part_;
  Workbench::Feature plate_;
  QORBrpGraph* graph_ = nullptr;
};

TEST_F(BracketGraph, DumpsEveryScopeAndFindsNothingWrong) {
  QORListPtrQORBrpScope scopes;
  QORRawCollint codes;
  QORMfCheckCode code{};
  // The overload with two lists gives back the scopes found wrong and their codes. On a sound
  // graph both stay empty and the code is 0.
  const std::string text = Written([&] { code = Dump::DumpGraph(graph_, 1, 0, scopes, codes); });

  EXPECT_EQ(code, 0) << text;
  EXPECT_EQ(scopes.Size(), 0);
  EXPECT_EQ(codes.Size(), 0);
  EXPECT_EQ(text.find("*** Error"), std::string::npos) << text;
  EXPECT_EQ(text.find("*** ERROR ***"), std::string::npos) << text;
  const std::string header = "+ ---  Dump Container BRep <Light> --- (graph *" + std::to_string(graph_->GetNumber()) +
                             "-- with Cell nodes (PartialMode) with Domain nodes (CompleteMode))  " +
                             "--------------------------------\n";
  EXPECT_NE(text.find(header), std::string::npos) << text;
  EXPECT_NE(text.find("- ---  Dump Container BRep <Light>"), std::string::npos);
  EXPECT_NE(text.find("=====> nombre de QORBrpModif en magasin: 0\n"), std::string::npos);
  // Mode 1 names each scope once, so the number of "Scope *" marks equals the number of scopes in
  // the graph.
  EXPECT_EQ(Count(text, "Scope *"), graph_->GetNbScopes());
}

TEST_F(BracketGraph, MarksAScopeWithoutBodyUnlessItIsAResultItsFeatureReplaced) {
  // Thickening the plate rebuilds every feature: the results they replaced let go of their bodies.
  plate_.SetLength(15);
  part_.Update();
  // This scope is given a bare number and no body, so it is the one that the dump has to mark.
  graph_->CreateScope(std::uint32_t{9998});
  int replaced = 0;
  for (int position = 1; position <= graph_->GetNbScopes(); ++position)
    replaced += graph_->GetScope(position)->HasLetGoItsResult() ? 1 : 0;
  // Without a replaced result in the graph the count below would prove nothing about such scopes
  // being left out, so the test stops here.
  ASSERT_GT(replaced, 0);

  const std::string text = Written([&] { Dump::DumpGraph(graph_, 1, 0); });

  EXPECT_EQ(Count(text, " No Body/Geometry associated"), 1) << "the scope made without body alone\n" << text;
}

TEST_F(BracketGraph, ReportsTheFaceWhoseNodeWasDropped) {
  QORBrpScope* scope = LastShapeScope();
  ASSERT_NE(scope, nullptr);
  QORBrpObject* face = FaceNode(scope);
  ASSERT_NE(face, nullptr);
  // Only the node leaves the scope; the body still has the face. The check compares the two and
  // finds one cell without a node.
  scope->RemoveFromScope(face);

  // The last argument, 1, turns on the check: the header then says "Check + Light" and announces
  // that only errors and warnings are written.
  const std::string text = Written([&] { Dump::DumpGraph(graph_, 1, 1); });

  EXPECT_EQ(Count(text, "*** Error - Missing Cell nodes in the scope (1 nodes are missing) ***\n"), 1) << text;
  EXPECT_NE(text.find("<Check + Light>"), std::string::npos);
  EXPECT_NE(text.find(")  -----<Error/Warning only>-------\n"), std::string::npos);
}

TEST_F(BracketGraph, ReportsANodeTooMany) {
  QORBrpScope* scope = LastShapeScope();
  ASSERT_NE(scope, nullptr);
  // The new node has no cell of the body behind it, so the scope now holds one node more than the
  // body accounts for: the opposite of the dropped face.
  scope->CreateNode();

  const std::string text = Written([&] { Dump::DumpScope(scope, 0, 1, 0); });

  // Searching backwards from position 0 can match only at the start of the text, so this tests a
  // prefix. The tests below use the same form.
  EXPECT_EQ(text.rfind("Scope *" + std::to_string(scope->GetKey()), 0), 0u) << text;
  EXPECT_NE(text.find("*** Error - Too many Cell nodes in the scope (1 nodes are useless) ***\n"), std::string::npos)
      << text;
}

TEST_F(BracketGraph, WritesOneLinePerScopeInLightMode) {
  QORBrpScope* scope = LastShapeScope();
  QORMfCheckCode code{};
  const std::string text = Written([&] { code = Dump::DumpScope(scope, 0, 1, 0); });

  EXPECT_EQ(code, 0);
  // A single newline means a single line, so neither a frame nor an error line was added in mode
  // 1.
  EXPECT_EQ(Count(text, "\n"), 1) << text;
  EXPECT_EQ(text.rfind("Scope *", 0), 0u) << text;
  EXPECT_NE(text.find("( Cell nbNodes " + std::to_string(scope->GetNbNodes(QORBrpScope::Cells)) + " - nbObject "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" body : "), std::string::npos) << text;
}

TEST_F(BracketGraph, AScopeWithoutNodesKeepsItsCodeUnderTheReportCheck) {
  // A second scope for the number of the last shape's feature, left without nodes. The feature
  // exists, so what the dump finds is the absence of nodes, code 6, and not a deleted feature.
  QORBrpScope* empty = graph_->CreateScope(QORZvlGNServices::GetDiezele(part_.LastShape().Spec()));
  for (const int check : {0, 1, 2}) {
    QORMfCheckCode code{};
    const std::string text = Written([&] { code = Dump::DumpScope(empty, 3, 1, check); });
    EXPECT_EQ(code, 6) << "check " << check;
    // The 3 passed as second argument comes out as the position before the scope. With 0, as in
    // the other tests, the line begins at "Scope *".
    EXPECT_NE(text.find(". 3 Scope *"), std::string::npos) << text;
    EXPECT_NE(text.find("(*** ERROR ***  pas de nodes) ,  "), std::string::npos) << text;
  }
}

TEST_F(BracketGraph, AScopeWhoseFeatureIsGoneIsReportedAndNotCounted) {
  QORBrpScope* orphan = graph_->CreateScope(987654u);
  // The node keeps this scope from being reported as empty, code 6, so the missing feature is what
  // remains to be found.
  orphan->CreateNode();
  QORMfCheckCode code{};
  const std::string text = Written([&] { code = Dump::DumpScope(orphan, 0, 1, 0); });

  EXPECT_EQ(code, 5);
  EXPECT_NE(text.find("  (1) *** ERROR ***  Lien scope (Actif) / Feature detruit (#987654)  ,  "), std::string::npos)
      << text;
  EXPECT_NE(text.find(" *** Feature Deleted #987654 *** "), std::string::npos) << text;
  // The node has no cell either, yet no count error is written: the lost feature is reported
  // instead of a comparison of nodes.
  EXPECT_EQ(text.find("*** Error - "), std::string::npos) << text;

  QORListPtrQORBrpScope scopes;
  QORRawCollint codes;
  // Two codes are involved: the graph dump returns 1, while the code of the scope itself, 5, is
  // given back in the list, at the same position as the scope. Positions in both lists start at 1.
  EXPECT_EQ(Written([&] { EXPECT_EQ(Dump::DumpGraph(graph_, 1, 0, scopes, codes), 1); }).empty(), false);
  ASSERT_EQ(scopes.Size(), 1);
  EXPECT_EQ(scopes[1], orphan);
  EXPECT_EQ(codes[1], 5);
}

TEST_F(BracketGraph, AScopeOfALogNodeIsNamedByItsIdentifier) {
  QORBrpLogManager* manager = nullptr;
  QORBrpLog *part = nullptr, *cut = nullptr;
  ASSERT_EQ(graph_->GetOrCreateLogManager(manager), S_OK);
  // A log is made for the feature number 987657 with a child below it. The child's identifier
  // therefore has two numbers, feature and node, and the scope is created from that identifier
  // rather than from a feature number.
  manager->CreateLogPart(987657u, part);
  part->CreateChildLog("Cut", 1, cut);
  ASSERT_NE(cut, nullptr);
  QORGnIdentifier identifier;
  cut->GetGNIdentifier(identifier);
  std::uint32_t feature = 0, node = 0;
  ASSERT_EQ(identifier.GetULong32X2(feature, node), S_OK);
  QORBrpScope* logged = graph_->CreateScope(identifier);
  logged->CreateNode();
  QORMfCheckCode code{};
  const std::string text = Written([&] { code = Dump::DumpScope(logged, 0, 1, 0); });

  // No feature 987657 is made in the part, and a scope with that number alone would be reported as
  // deleted. Here the identifier is written with both numbers between tildes, and the code stays
  // 0.
  EXPECT_NE(text.find("SpecGnId: ~987657~" + std::to_string(node) + " "), std::string::npos) << text;
  EXPECT_EQ(text.find("Feature detruit"), std::string::npos) << "a log node is no deleted feature: " << text;
  EXPECT_EQ(text.find("Feature Deleted"), std::string::npos) << text;
  EXPECT_EQ(code, 0);
}

/// Turns the dump of node properties on before the part is made, which reads the debug gate. The gate is
/// read once a process: its tests run in a process of their own, where alone it is turned on.
struct NodePropertiesDumped {
  // The variable is set only in a process that runs a single test. Set in a shared process, it
  // could change what the dumps of the other tests write.
  NodePropertiesDumped() {
    if (QORTestSupport::RunsAlone()) QORSetEnv("QORMfDebug", "126");
  }
};

// The order of the bases matters: they are constructed from left to right, so the variable is set
// before BracketGraph makes its part. Swapping them would let the part be made first.
class BracketGraphWithProperties : private NodePropertiesDumped, public BracketGraph {
 protected:
  /// Makes the last shape define its show, its lines' type and its points' symbol.
  void DefineShowLinesAndPoints() {
    // The ASSERT macros return from this helper only, not from the test that calls it. The callers
    // therefore check HasFatalFailure before they go on.
    const auto properties = As<QORIVisProperties>(part_.LastShape().Spec());
    ASSERT_TRUE(properties);
    QORVisPropertiesValues shown, dashed, crossed;
    shown.SetShow(QORShowAttr);
    dashed.SetLineType(2);
    crossed.SetSymbolType(3);
    // Each value is set for its own kind of element: the show globally, the line type on lines,
    // the symbol on points. Width and inheritance are left undefined on purpose of comparison in
    // the expected texts.
    ASSERT_EQ(properties->SetPropertiesAtt(shown, QORVPShow, QORVPGlobalType), S_OK);
    ASSERT_EQ(properties->SetPropertiesAtt(dashed, QORVPLineType, QORVPLine), S_OK);
    ASSERT_EQ(properties->SetPropertiesAtt(crossed, QORVPSymbol, QORVPPoint), S_OK);
  }
};

TEST_F(BracketGraphWithProperties, AScopeWhoseVisualAttributeIsNotFilledWritesWhatItsFeatureDefines) {
  QOR_TEST_IN_OWN_PROCESS();
  const std::string text = Written([&] { Dump::DumpScope(LastShapeScope(), 0, 2, 0); });
  // Neither side supplies anything here: the attribute's fields come out as zeros or "No" lines,
  // and each property that the feature does not define gets its "is not defined" line.
  EXPECT_NE(text.find(" -  Feature de creation \n"
                      " -  No propagation of graphic properties for this Scope \n"
                      " -  No feature giving it color to the Scope \n"
                      " -  No feature giving it opacity to the Scope \n"
                      " -  Feature is absorbing : #0\n"
                      " -  RGBO : 0 0 0 0\n"
                      " -  QORVPShow is not defined for this feature type\n"
                      " -  QORVPPick is not defined for this feature type\n"
                      " -  QORVPLayer is not defined for this feature type\n"
                      " -  QORVPLineType is not defined for this feature type: \n"
                      " -  QORVPWidth is not defined for this feature type: \n"
                      " -  QORVPInheritance is not defined for this feature type: \n"
                      " -  QORVPSymbol is not defined for this feature type\n"),
            std::string::npos)
      << text;
}

TEST_F(BracketGraphWithProperties, AFeatureThatDefinesShowLinesAndPointsHasThemWritten) {
  QOR_TEST_IN_OWN_PROCESS();
  DefineShowLinesAndPoints();
  if (HasFatalFailure()) return;
  const std::string text = Written([&] { Dump::DumpScope(LastShapeScope(), 0, 2, 0); });
  // The values are those of the scope's visual attribute, which nothing filled; only which lines are written
  // comes from the feature.
  EXPECT_NE(text.find(" -  RGBO : 0 0 0 0\n"
                      " -  Feature in Show \n"
                      " -  Feature Pickable\n"
                      " -  Feature absorption status is not set\n"
                      " -  Feature in Layer : 0\n"
                      " -  QORVPInheritance is not defined for this feature type: \n"
                      "- ---  Dump Scope"),
            std::string::npos)
      << text;
}

TEST_F(BracketGraphWithProperties, TheValuesWrittenAreThoseOfTheScopesVisualAttribute) {
  QOR_TEST_IN_OWN_PROCESS();
  DefineShowLinesAndPoints();
  if (HasFatalFailure()) return;
  using Attribute = QORBrpVisuAttributeOnScope;
  QORBrpScope* scope = LastShapeScope();
  auto attribute = scope->GetVisuAttribute();
  attribute->SetUIntValue(Attribute::ColorOwner, 12);
  attribute->SetUIntValue(Attribute::OpacityOwner, 13);
  // The four bytes are written as four decimal numbers from the highest down: C8 is 200, 64 is
  // 100, 32 is 50 and 19 is 25, which gives "RGBO : 200 100 50 25".
  attribute->SetUIntValue(Attribute::PackedColor, 0xC8643219u);
  attribute->SetUIntValue(Attribute::LineType, 2);
  attribute->SetUIntValue(Attribute::LineWidth, 3);
  attribute->SetUIntValue(Attribute::Layer, 4);
  attribute->SetIntValue(Attribute::Show, 0);
  attribute->SetIntValue(Attribute::Pick, 0);
  // Being absorbed and absorbing are separate facts. This status gives the line "Feature is
  // absorbed", while ValuateAbsorption(1, 7) gives "Feature is absorbing : #7".
  attribute->SetIntValue(Attribute::AbsorptionStatus, 1);
  attribute->SetIntValue(Attribute::Symbol, 5);
  attribute->ValuateAbsorption(1, 7);
  // The changes are made on the attribute obtained above, then handed back to the scope before the
  // dump reads it. The second half of the test does the same after its change.
  scope->SetVisuAttribute(*attribute);

  std::string text = Written([&] { Dump::DumpScope(scope, 0, 2, 0); });
  EXPECT_NE(text.find(" -  Feature giving it color to the Scope : #12\n"
                      " -  Feature giving it opacity to the Scope : #13\n"
                      " -  Feature is absorbing : #7\n"
                      " -  RGBO : 200 100 50 25\n"
                      " -  Feature in NoShow \n"
                      " -  Feature Not Pickable\n"
                      " -  Feature is absorbed\n"
                      " -  Feature in Layer : 4\n"
                      " -  LineType : 2\n"
                      " -  Width : 3\n"
                      " -  QORVPInheritance is not defined for this feature type: \n"
                      " -  Symbol Type : 5\n"),
            std::string::npos)
      << text;

  // With a first argument of 0 the line changes to "is not absorbing", which differs from the
  // unfilled attribute, where "#0" is written.
  attribute->ValuateAbsorption(0, 0);
  scope->SetVisuAttribute(*attribute);
  text = Written([&] { Dump::DumpScope(scope, 0, 2, 0); });
  EXPECT_NE(text.find(" -  Feature is not absorbing \n"), std::string::npos) << text;
}

TEST_F(BracketGraph, NodeModeFramesTheScopeAndDumpsItsBridgeLine) {
  QORBrpScope* scope = LastShapeScope();
  const std::string text = Written([&] { Dump::DumpScope(scope, 0, 2, 0); });

  // Mode 2 puts the scope between an opening and a closing line and starts its own line with ". ",
  // where mode 1 writes the bare line.
  EXPECT_EQ(text.rfind("+ ---  Dump Scope ----- <Node> ----------------\n. Scope *", 0), 0u) << text;
  EXPECT_NE(text.find("- ---  Dump Scope ----- <Node> ----------------\n"), std::string::npos) << text;
}

TEST_F(BracketGraph, AnOpenCheckLevelLeavesTheHeaderOpen) {
  const std::string text = Written([&] { Dump::DumpGraph(graph_, 1, 2); });

  // With check level 2 the first scope follows the header on the same line, without the
  // parenthesis and dashes that end it at levels 0 and 1. The closing line of the container is
  // absent too.
  EXPECT_NE(text.find("nodes (CompleteMode). 1 Scope *"), std::string::npos) << text;
  EXPECT_EQ(text.find("- ---  Dump Container BRep"), std::string::npos) << text;
}

TEST_F(BracketGraph, TheReportCheckWritesThroughItsChannelAndPutsItsLevelBack) {
  QORBrpScope* scope = LastShapeScope();
  // A node of another graph listed by the scope: the naming report check finds it.
  QORBrpGraph other;
  QORBrpObject* stray = other.CreateScope(7u)->CreateNode();
  // Listing the stray node is enough to break the rule that a scope lists nodes of its own graph;
  // the node's key is then what the report has to name.
  scope->AddToScope(stray);
  std::string found;
  QORTrace* channel = QORTrace::Find("GNReportCheck");
  ASSERT_NE(channel, nullptr);
  channel->Activation() = 1;
  // The channel now writes into the local string, so its output is examined apart from what
  // Written captures.
  channel->RedirectOutput(&found);

  // The trace level is shared state. It is set to 0 here, and the call with -1 below reads it
  // without setting it: it must be 0 again although CheckScope ran with level 1.
  QORReportScopeElt::ReportTrace(0);
  EXPECT_EQ(Dump::CheckScope(scope, 1, 0), 0);
  EXPECT_EQ(QORReportScopeElt::ReportTrace(-1), 0);
  // The text is kept before the string is cleared, so that the run at level 0 is judged on its own
  // output.
  const std::string atLevelOne = found;
  found.clear();
  Dump::CheckScope(scope, 0, 0);

  // The string is a local of this test, so the channel is detached from it before the test can
  // end.
  channel->RedirectOutput(nullptr);
  EXPECT_NE(atLevelOne.find("lists node " + std::to_string(stray->GetKey()) + " of another graph"), std::string::npos)
      << atLevelOne;
  EXPECT_EQ(found, "");
  EXPECT_EQ(Written([] { EXPECT_EQ(Dump::CheckScope(nullptr, 1, 0), 4); }),
            ". *** ERROR *** Check Scope : scope NULL\n\n");
}

TEST_F(BracketGraph, TheLibraryDumpAndTheSortedScopesAreOtherModes) {
  const std::string library = Written([&] { Dump::DumpGraph(graph_, 5, 0); });
  EXPECT_NE(library.find("<Bridge>"), std::string::npos) << library;
  EXPECT_NE(library.find("graph " + std::to_string(graph_->GetNumber()) + ": "), std::string::npos) << library;
  EXPECT_NE(library.find("    node "), std::string::npos) << library;

  QORListPtrQORBrpScope sorted;
  // The sorted list is taken from the graph itself, so the count in the dump is compared with the
  // graph's answer and not with a fixed number.
  graph_->GetSortedScopes(sorted);
  const std::string sorter = Written([&] { Dump::DumpGraph(graph_, 6, 0); });
  EXPECT_NE(sorter.find(". Sorted Scopes : : ( nb Elem : " + std::to_string(sorted.Size()) + ")\n"), std::string::npos)
      << sorter;
  EXPECT_NE(sorter.find(" associated to #" + std::to_string(QORZvlGNServices::GetDiezele(part_.LastShape().Spec()))),
            std::string::npos)
      << sorter;
  EXPECT_NE(sorter.find(" Name: " + part_.LastShape().Name()), std::string::npos) << sorter;
}

TEST_F(BracketGraph, NodeModeWritesEveryNodeOfEveryScope) {
  const std::string text = Written([&] { Dump::DumpGraph(graph_, 2, 0); });
  int nodes = 0;
  // Summing the nodes of all scopes, at positions from 1, gives the number of node lines that mode
  // 2 must write over both kinds of line.
  for (int position = 1; position <= graph_->GetNbScopes(); ++position)
    nodes += graph_->GetScope(position)->GetNbNodes(QORBrpScope::All);
  // A node that holds several cells (that of a B-rep feature's temporary internal scope) is a storage node.
  EXPECT_EQ(Count(text, ".    node *") + Count(text, ".  Stockage node *"), nodes) << text;
  EXPECT_EQ(Count(text, "--->Scope *"), graph_->GetNbScopes());
  EXPECT_NE(text.find(".     Check Graph *"), std::string::npos) << text;
}

TEST_F(BracketGraph, TheGeometryOfABodyIsItsFeature) {
  const QORBody_var body = part_.LastShape().Result();
  QORMfCheckCode code{};
  const std::string text = Written([&] { code = Dump::DumpGeometry(graph_, QORBaseUnknown_var(body), 2, 1, 0); });
  EXPECT_EQ(code, 0);
  EXPECT_NE(text.find(part_.LastShape().Name()), std::string::npos) << text;
  // Without a graph there is nowhere to look for a scope, so the dump leaves out the warning. An
  // empty graph is searched in vain, and there the warning is expected.
  const std::string alone = Written([&] { Dump::DumpGeometry(nullptr, QORBaseUnknown_var(body), 2, 1, 0); });
  EXPECT_EQ(alone.rfind(". 2 ", 0), 0u) << alone;
  EXPECT_EQ(alone.find("Pas de scope"), std::string::npos);
  QORBrpGraph empty;
  const std::string unscoped = Written([&] { Dump::DumpGeometry(&empty, QORBaseUnknown_var(body), 2, 1, 0); });
  EXPECT_NE(unscoped.find("*** WARNING *** Pas de scope associe a ce body \n"), std::string::npos) << unscoped;
}

TEST_F(BracketGraph, ABridgeIsDumpedOnlyForFeaturesThatHaveOne) {
  QORBrpScope* scope = LastShapeScope();
  QORBrpScope* imported = graph_->CreateScope(987656u);
  graph_->CreateBridge(scope, imported, 2);
  // Listens from here to the end of the test, so the last check proves that none of the bridge
  // dumps left a breadcrumb.
  QORBreadcrumbRecorder recorder;
  for (const int mode : {1, 3}) {
    QORMfCheckCode code{};
    // A bridge does exist on this scope, yet nothing is written in either mode, because the last
    // shape is not a feature that has one. A null scope gives the same silence.
    EXPECT_EQ(Written([&] { code = Dump::DumpBridge(scope, nullptr, part_.LastShape().Spec(), 0, mode, 0); }), "");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Written([&] { Dump::DumpBridge(nullptr, nullptr, part_.LastShape().Spec(), 0, mode, 0); }), "");
  }
  // The scope line names its bridge.
  const std::string line = Written([&] { Dump::DumpScope(scope, 0, 1, 0); });
  EXPECT_NE(line.find("(Assoc Bridge *"), std::string::npos) << line;
  const std::string nodes = Written([&] { Dump::DumpScope(scope, 0, 2, 0); });
  // The address is masked by Written, so the line can be compared whole, newline included.
  EXPECT_NE(nodes.find(". Associated Bridge *0x?\n"), std::string::npos) << nodes;
  EXPECT_TRUE(recorder.Breadcrumbs().empty());
}

TEST(GraphDump, ANullGraphOrScopeIsReported) {
  QORMfCheckCode code{};
  EXPECT_EQ(Written([&] { code = Dump::DumpGraph(nullptr, 1, 0); }),
            "\n. *** WARNING *** DUMP Graph :  Graph is NULL \n");
  EXPECT_EQ(code, 3);
  EXPECT_EQ(Written([&] { code = Dump::DumpScope(nullptr, 0, 2, 0); }), "*** ERROR *** scope is NULL \n");
  EXPECT_EQ(code, 4);
  // A null scope is an error in mode 2, code 4, but in mode 1 it is passed over without text and
  // with code 0.
  EXPECT_EQ(Written([&] { code = Dump::DumpScope(nullptr, 0, 1, 0); }), "");
  EXPECT_EQ(code, 0);
  // This overload takes a label, an object and a scope, and writes its own mark for each null.
  EXPECT_EQ(Written([&] { Dump::DumpScope("Pad", QORBaseUnknown_var(), nullptr); }),
            ". Pad : [objet *** Null Pointer ***  , scope *** Null Pointer *** ]\n");
  EXPECT_EQ(Written([&] { Dump::DumpSCOPESP("Scopes", nullptr, 1); }), ". Scopes : *** Pointeur NULL ***\n");
  QORListPtrQORBrpScope none;
  EXPECT_EQ(Written([&] { Dump::DumpSCOPES("Scopes", none, 1); }), ". Scopes : *** Empty ***\n");
}

TEST(GraphDump, WritesNothingInLightMode) {
  QOR_TEST_IN_OWN_PROCESS();
  // The variable is set before the part is made. The test has a process to itself, so light mode
  // does not silence the dumps that other tests compare.
  QORSetEnv("QORMfLightDebug", "1");
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(10, 10), 10);
  part.Update();
  QORBrpGraph* graph = QORZvlGNServices::GetGraph(part.PartFeature());
  QORMfCheckCode code{};
  // Nodes are asked for on a graph that is really there, so the empty text is due to light mode
  // and not to a lack of data. The code stays 0.
  EXPECT_EQ(Written([&] { code = Dump::DumpGraph(graph, 2, 0); }), "");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Written([&] { code = Dump::DumpScope(graph->GetScope(1), 0, 3, 1); }), "");
  EXPECT_EQ(code, 0);
  QORListPtrQORBrpScope scopes;
  scopes.Append(graph->GetScope(1));
  EXPECT_EQ(Written([&] { Dump::DumpSCOPES("Scopes", scopes, 1); }), "");
}

}  // namespace

TEST(GraphDump, ABridgeOnTheScopeOfAUserFeatureIsDumpedWithTheFeature) {
  Workbench::Part part;
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  const auto up = part.Line({0, 0, 0}, {0, 0, 1});
  part.Update();
  // The instance is made from features that are already updated, and needs an update of its own
  // before its scope can be asked for.
  const auto instance = part.ExtrusionUserFeature(surface, up, 3);
  part.Update();
  QORBrpGraph* graph = QORZvlGNServices::GetGraph(part.PartFeature());
  ASSERT_NE(graph, nullptr);
  QORBrpScope* scope = QORZvlGNServices::GetScope(instance.Spec(), graph, 0);
  ASSERT_NE(scope, nullptr) << "a user feature is named where the member it gives out is";
  // The bridge is placed on the instance's scope from outside, towards a scope of an unused
  // feature number; the feature itself knows nothing of it.
  QORBrpBridge* bridge = graph->CreateBridge(scope, graph->CreateScope(987657u), 2);
  ASSERT_NE(bridge, nullptr);

  // The instance as the dumps write a feature: its name, then its numbers.
  const std::string feature = instance.Name() + " (#";
  const std::string numbers =
      "Bridge *" + std::to_string(bridge->GetNumber()) + " associated to scope *" + std::to_string(scope->GetKey());

  // The instance holds no bridge of its own, so the one found on its scope is an invalid one.
  const std::string full = Written([&] { Dump::DumpBridge(scope, nullptr, instance.Spec(), 0, 3, 0); });
  EXPECT_NE(full.find("*** WARNING ***  Invalid Bridge associated to scope of Feature. " + numbers + "\n"),
            std::string::npos)
      << full;
  EXPECT_NE(full.find(". ---  Associated UDF Infos ----------------------------\n" + feature), std::string::npos)
      << full;
  // The section is chosen by the kind of feature: a user feature gets the UDF section and must not
  // get the import one as well.
  EXPECT_EQ(full.find("Associated Import Infos"), std::string::npos) << full;
  const std::string line = Written([&] { Dump::DumpBridge(scope, nullptr, instance.Spec(), 0, 1, 0); });
  // Mode 1 folds the same facts into one line: the warning, the numbers of bridge and scope, then
  // the feature. The word "invalid" is in lower case here, unlike in mode 3.
  EXPECT_EQ(line.rfind("*** WARNING ***  invalid " + numbers + " Feature " + feature, 0), 0u) << line;
  EXPECT_EQ(Count(line, "\n"), 1) << line;
}
