// The naming services on the scopes of real features: scopes made, copied, compared and deleted, nodes keyed
// and their keys read back, attributes on nodes.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <map>
#include <set>
#include <sstream>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QORRZLOutput.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Kernel/KernelFixture.h"

// NewFeature asks the container for this same name, so the two strings have to be changed
// together.
QOR_DECLARE_LATE_TYPES(GNServicesTest, {"GNServicesTestFeature", "QORSpecObject"});

namespace {

using GN = QORMfGNServices;

// Each test works on features of one container, and so in one graph. The helpers build a scope on
// a plain box, whose six faces and single domain are the source of the counts the tests expect.
class GNServicesTest : public KernelTest {
 protected:
  void TearDown() override { container->Close(); }

  QORISpecObject_var NewFeature() {
    QORSpecObject_var made = container->CreateFeature(QORLateType::Intern("GNServicesTestFeature"));
    return QORISpecObject_var(made.Get());
  }
  // The graph is reached from the container, so scopes made for different features of one test can
  // be compared and listed together.
  QORBrpGraph* Graph() { return GN::GetGraph(container); }

  /// The scope of a new feature on a new box, with a node per face.
  QORBrpScope* BoxScope(QORISpecObject_var& feature, QORBody_var& body) {
    // Both parameters are outputs and are overwritten. The test keeps the body in order to compare
    // it later with the one the scope answers.
    feature = NewFeature();
    body = Box(10, 10, 10);
    QORListValQORBaseUnknown_var cells;
    // Only cells of dimension 2 are listed, so the scope gets six face nodes and no domain node.
    // The node count check further down relies on that gap.
    for (QORCell* face : body->GetAllCells(2)) cells.Append(QORBaseUnknown_var(face));
    QORListValQORUnicodeString names;
    return GN::CreateScopeAndNodes(feature, Graph(), cells, names, body);
  }

  // Writes the key as text. Its counterpart below writes an integer, and scope creation has to
  // accept both encodings in one array.
  static _SEQUENCE_octet TextKey(const char* text) {
    _SEQUENCE_octet bytes;
    QORBrpWrite(QORString(text), bytes);
    return bytes;
  }
  static _SEQUENCE_octet IntegerKey(int value) {
    _SEQUENCE_octet bytes;
    QORBrpWrite(value, bytes);
    return bytes;
  }
  // The two results run in parallel but count differently: the key of topologies[i] is keys[i -
  // 1], because the host's lists start at 1 and the vector at 0.
  static std::vector<std::string> KeysOf(const QORBrpScope* scope, QORListValQORBaseUnknown_var& topologies) {
    QORListValQORUnicodeString names;
    GN::GetScopeKeys(scope, topologies, names);
    std::vector<std::string> keys;
    for (const QORUnicodeString& name : names) keys.push_back(name.ConvertToChar());
    return keys;
  }

  // The test framework builds a new fixture for each test, so no scope or key outlives the test
  // that made it.
  QORHandle<QORFeatCont> container = QORMake<QORFeatCont>("QORFeatCont");
};

TEST_F(GNServicesTest, AFeatureGetsOneScopeOnItsBodyAndNeverASecond) {
  QORISpecObject_var feature;
  QORBody_var body;
  QORBrpScope* scope = BoxScope(feature, body);
  ASSERT_NE(scope, nullptr);
  // The scope is found in two ways, from the feature alone and through the graph, and both must
  // lead to the one just made.
  EXPECT_EQ(GN::GetScope(feature, nullptr, 0), scope);
  EXPECT_EQ(GN::FindScope(feature, Graph()), scope);
  EXPECT_TRUE(GN::GetBody(scope) == body);
  EXPECT_EQ(scope->GetNbNodes(QORBrpScope::Cells), 6);

  QORBreadcrumbRecorder recorder;
  QORListValQORBaseUnknown_var cells;
  QORListValQORUnicodeString names;
  // The second request comes with another body, a box of side 1. It is refused with null and a
  // breadcrumb, so a caller has to test the result before using it.
  EXPECT_EQ(GN::CreateScopeAndNodes(feature, Graph(), cells, names, Box(1, 1, 1)), nullptr);
  EXPECT_TRUE(recorder.Has(1234, "QORMfGNServices::CreateScopeAndNodes - 3 - erreur "));
  EXPECT_TRUE(GN::GetBody(GN::GetScope(feature, nullptr, 0)) == body);  // the first scope is untouched
  // Without a feature there is nothing to attach a scope to, and the result is null as well.
  EXPECT_EQ(GN::CreateScopeAndNodes(QORISpecObject_var(), Graph(), cells, names, body), nullptr);
}

TEST_F(GNServicesTest, ACopiedScopeSharesTheNodesAndIsFoundBesideTheFirst) {
  QORISpecObject_var feature;
  QORBody_var body;
  QORBrpScope* scope = BoxScope(feature, body);
  // The second box has the same size but is a different object. Scopes are told apart by the body
  // they are associated with, so the copy needs a body of its own.
  const QORBody_var copyBody = Box(10, 10, 10);
  QORBrpScope* copy = GN::CopyScope(feature, scope, copyBody);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetNbNodes(QORBrpScope::All), scope->GetNbNodes(QORBrpScope::All));
  // The pointers are equal, so the copy refers to the very nodes of the source. A change made to a
  // node through one scope shows in the other.
  EXPECT_EQ(copy->GetTheGNNode(1, QORBrpScope::All), scope->GetTheGNNode(1, QORBrpScope::All));
  EXPECT_TRUE(copy->HasAssociatedObject(copyBody.Get()));
  EXPECT_EQ(GN::ScopeWithSameNodes(scope, copy), 1);

  QORListPtrQORBrpScope all, others;
  // The feature now has two scopes, the source and its copy. The next call leaves out the scope it
  // is given and so finds one.
  EXPECT_EQ(GN::GetAllScopes(Graph(), feature, all), 2);
  EXPECT_EQ(GN::GetAllOtherActivesScopes(nullptr, scope, others), 1);
  EXPECT_EQ(others[1], copy);

  // A shared node belongs to both scopes, so the node alone does not decide between them; the body
  // passed beside it does. With copyBody the answer is the copy, and with the first body it is the
  // source.
  EXPECT_EQ(GN::GetScopeBody(scope->GetTheGNNode(1), copyBody, nullptr), copy);
  EXPECT_EQ(GN::GetScopeBody(scope->GetNodes(QORBrpScope::Cells), body, nullptr), scope);
  QORListPtrQORBrpObject nodes = scope->GetNodes(QORBrpScope::Cells);
  // The nodes are in two scopes, yet the creating scope is the one they were first made in.
  EXPECT_EQ(GN::GetCreatingScope(nodes), scope);

  QORBreadcrumbRecorder recorder;
  // Each case leaves out one argument and expects its own code: 501 for the feature, 502 for the
  // source scope and 503 for the body.
  struct Case {
    bool feature, source, body;
    int code;
  } cases[] = {{false, true, true, 501}, {true, false, true, 502}, {true, true, false, 503}};
  for (const Case& c : cases) {
    EXPECT_EQ(GN::CopyScope(c.feature ? feature : QORISpecObject_var(), c.source ? scope : nullptr,
                            c.body ? copyBody : QORBody_var()),
              nullptr);
    EXPECT_TRUE(recorder.Has(c.code, "QORMfGNServices::CopyScope erreur "));
  }
}

TEST_F(GNServicesTest, AScopeMadeFromAGeometrySharesItsNodesOnACopyOfItsBody) {
  QORISpecObject_var geometry;
  QORBody_var body;
  QORBrpScope* source = BoxScope(geometry, body);
  const QORISpecObject_var feature = NewFeature();
  // The new feature has no cells or body of its own to pass. Both come from the scope the geometry
  // already has, which is why BoxScope runs first.
  QORBrpScope* scope = GN::CreateScopeAndNodesFromGeom(feature, Graph(), geometry);
  ASSERT_NE(scope, nullptr);
  EXPECT_EQ(GN::GetScope(feature, nullptr, 0), scope);
  EXPECT_EQ(GN::ScopeWithSameNodes(scope, source), 1);
  const QORBody_var copy = GN::GetBody(scope);
  ASSERT_TRUE(copy);
  // The body is another object, but its first domain is the same as the source's. The copy
  // therefore shares its topology, and the shared nodes stay valid on it.
  EXPECT_FALSE(copy == body);
  EXPECT_EQ(copy->GetDomain(1), body->GetDomain(1));
  // The source is recorded as the only parent, which lets the new scope be traced back to the
  // geometry.
  const QORListPtrQORBrpScope parents = scope->GetListScopesParents();
  ASSERT_EQ(parents.Size(), 1);
  EXPECT_EQ(parents[1], source);
  // The new scope's feature is marked completed as made from a geometry; the geometry is left unmarked.
  EXPECT_EQ(QORZvlGNServices::GetCompletedMode(feature), 0);
  EXPECT_EQ(QORZvlGNServices::GetCompletedMode(geometry), -1);

  // A geometry without scope gives nothing to copy.
  QORBreadcrumbRecorder recorder;
  // One call leaves two breadcrumbs. The missing body is reported first, and the attempt still
  // goes on to the scope copy, whose code for a missing source, 502, is the one seen in the test
  // of CopyScope.
  EXPECT_EQ(GN::CreateScopeAndNodesFromGeom(NewFeature(), Graph(), NewFeature()), nullptr);
  EXPECT_TRUE(recorder.Has(1220));  // no body to copy
  EXPECT_TRUE(recorder.Has(502));   // no source scope
}

TEST_F(GNServicesTest, DiffScopeKeepsTheNodesTheSecondLacksThatTheReportTypeLetsThrough) {
  QORISpecObject_var feature, other;
  QORBody_var body, otherBody;
  QORBrpScope* scope = BoxScope(feature, body);
  QORBrpScope* second = BoxScope(other, otherBody);
  QORListPtrQORBrpObject nodes;
  // The two boxes were named separately and share no node, so all six nodes of the first scope
  // count as missing from the second.
  EXPECT_EQ(GN::DiffScope(scope, second, nodes), 6);
  nodes.RemoveAll();
  // Putting one node of the first scope into the second takes it out of the difference: 6 - 1 = 5.
  // The list was emptied before, so the search for that node sees only what this call added.
  second->AddToScope(scope->GetTheGNNode(1, QORBrpScope::All), 1);
  EXPECT_EQ(GN::DiffScope(scope, second, nodes), 5);
  EXPECT_EQ(nodes.Locate(scope->GetTheGNNode(1, QORBrpScope::All)), 0);
  nodes.RemoveAll();
  // With this report type none of the five differing nodes passes the filter, although the scopes
  // are unchanged.
  EXPECT_EQ(GN::DiffScope(scope, second, nodes, MfNodeInvalidReport), 0);
  EXPECT_EQ(GN::DiffScope(scope, scope, nodes), 0);

  QORBreadcrumbRecorder recorder;
  // A missing scope gives a negative value, which keeps it apart from 0, the answer for scopes
  // that do not differ. The value also tells which of the two arguments was null.
  EXPECT_EQ(GN::DiffScope(nullptr, second, nodes), -1);
  EXPECT_EQ(GN::DiffScope(scope, nullptr, nodes), -2);
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{10001, 10002}));
}

TEST_F(GNServicesTest, DeletingTakesTheFeaturesOwnScope) {
  QORISpecObject_var feature;
  QORBody_var body;
  QORBrpScope* scope = BoxScope(feature, body);
  QORBrpScope* copy = GN::CopyScope(feature, scope, Box(1, 1, 1));
  // A scope passed directly is deleted without any feature. The source stays, although the two
  // scopes share their nodes.
  EXPECT_EQ(GN::DeleteScope(QORISpecObject_var(), nullptr, copy, nullptr), S_OK);
  EXPECT_TRUE(copy->IsDeleted());
  EXPECT_FALSE(scope->IsDeleted());
  // Given a feature and no scope, the call looks up the feature's own scope and deletes that one.
  EXPECT_EQ(GN::DeleteScope(feature, Graph(), nullptr, nullptr), S_OK);
  EXPECT_TRUE(scope->IsDeleted());
  // The feature keeps a mark of the deletion: its completed mode now reads 2.
  EXPECT_EQ(QORZvlGNServices::GetCompletedMode(feature), 2);
  EXPECT_EQ(GN::GetScope(feature, nullptr, 0), nullptr);
  // Nothing is left to delete, so a repeated call fails instead of passing quietly. Callers cannot
  // treat the deletion as repeatable.
  EXPECT_EQ(GN::DeleteScope(feature, Graph(), nullptr, nullptr), E_FAIL);
}

TEST_F(GNServicesTest, GivenKeysAreKeptAndKeylessFacesAreNumberedAboveThem) {
  const QORISpecObject_var feature = NewFeature();
  const QORBody_var body = Box(10, 10, 10);
  QORListValQORBaseUnknown_var given;
  const QORListPtrQORCell faces = body->GetAllCells(2);
  // Three of the six faces are given. The other three, and the domain, have to be found on the
  // body and numbered by the service.
  for (int i = 1; i <= 3; ++i) given.Append(QORBaseUnknown_var(faces[i]));
  // The arrays go with the given list by position: names[0] belongs to face 1, names[1] to face 2
  // and names[2] to face 3. The largest key, 12, comes in the integer form, so the numbering below
  // also shows that this form is counted.
  _SEQUENCE_octet names[] = {TextKey("7"), IntegerKey(12), TextKey("3")};
  _SEQUENCE_octet annotations[] = {TextKey("a"), {}, {}};
  QORBrpScope* scope = GN::CreateScopeAndNodesWithKeys(feature, Graph(), given, body, names, annotations);
  ASSERT_NE(scope, nullptr);

  // Nodes are looked up by the topology they name, so the test does not depend on their order in
  // the scope.
  std::map<const QORBaseUnknown*, std::string> keyOf;
  for (int position = 1; position <= scope->GetNbNodes(QORBrpScope::All); ++position) {
    const QORBrpObject* node = scope->GetTheGNNode(position, QORBrpScope::All);
    keyOf[node->GetAssociatedObject(1).Get()] = QORReportGNAccess::GetName(node).ConvertToChar();
  }
  EXPECT_EQ(keyOf[faces[1]], "7");
  EXPECT_EQ(keyOf[faces[2]], "12");
  EXPECT_EQ(keyOf[faces[3]], "3");
  // Numbering goes on from the largest given key, 12, and so gives 13, 14 and 15. Which face gets
  // which number is left open, hence the comparison without order.
  std::multiset<std::string> keyless{keyOf[faces[4]], keyOf[faces[5]], keyOf[faces[6]]};
  EXPECT_EQ(keyless, (std::multiset<std::string>{"13", "14", "15"}));
  // The key 13 occurs twice in this scope, once on a face and once on the domain, so a key alone
  // does not identify a node across dimensions.
  EXPECT_EQ(keyOf[body->GetDomain(1)], "13");  // the first domain, raised above the largest key
  EXPECT_EQ(scope->GetNbNodes(QORBrpScope::Domains), 1);
}

TEST_F(GNServicesTest, KeysReadBackMakeTheSameKeysInANewScope) {
  const QORBody_var body = Box(10, 10, 10);
  // With no topology given, every node is made and numbered by the service. The one-element array
  // is there only because an array must have a size.
  QORListValQORBaseUnknown_var none;
  _SEQUENCE_octet empty[1];
  QORBrpScope* first = GN::CreateScopeAndNodesWithKeys(NewFeature(), Graph(), none, body, empty, empty);
  ASSERT_NE(first, nullptr);
  QORListValQORBaseUnknown_var topologies;
  const std::vector<std::string> keys = KeysOf(first, topologies);
  EXPECT_EQ(keys.size(), 7u);  // six faces and the domain

  QORListValQORBaseUnknown_var read;
  std::vector<_SEQUENCE_octet> names, annotations;
  // This form gives the keys as bytes, ready to be passed back to the creating call. The three
  // results are parallel, with one name and one annotation for each topology.
  ASSERT_EQ(GN::GetScopeKeys(first, read, names, annotations), 7);
  EXPECT_EQ(names.size(), 7u);
  EXPECT_EQ(annotations.size(), 7u);
  QORBrpScope* second =
      GN::CreateScopeAndNodesWithKeys(NewFeature(), Graph(), read, body, names.data(), annotations.data());
  QORListValQORBaseUnknown_var again;
  const std::vector<std::string> secondKeys = KeysOf(second, again);
  ASSERT_EQ(again.Size(), topologies.Size());
  // The second scope may list its topologies in another order, so keys are compared per topology
  // and not by position.
  std::map<const QORBaseUnknown*, std::string> before, after;
  for (int i = 1; i <= topologies.Size(); ++i) {
    before[topologies[i].Get()] = keys[i - 1];
    after[again[i].Get()] = secondKeys[i - 1];
  }
  EXPECT_EQ(before, after);

  QORBreadcrumbRecorder recorder;
  // The outputs still hold seven entries from the call above. They are emptied even though the
  // call fails, so a caller never sees the keys of an earlier scope.
  EXPECT_EQ(GN::GetScopeKeys(nullptr, read, names, annotations), 0);
  EXPECT_TRUE(names.empty());
  EXPECT_TRUE(read.IsEmpty());
  EXPECT_TRUE(recorder.Has(5701));
  // The key arrays may be empty but not null: without them the call fails and makes no nodes.
  EXPECT_EQ(GN::CreateNodesWithKeys(second, read, body, nullptr, nullptr), E_FAIL);
  EXPECT_TRUE(recorder.Has(5801));
}

TEST_F(GNServicesTest, TextAttributesOnNodes) {
  QORISpecObject_var feature;
  QORBody_var body;
  QORBrpScope* scope = BoxScope(feature, body);
  QORBrpObject* node = scope->GetTheGNNode(1, QORBrpScope::All);
  // These calls answer 1 or 0 and not a result code, so a test against S_OK would read them the
  // wrong way round.
  EXPECT_EQ(GN::PutStringAttributeOnNode(scope, node, L"Colour", L"red"), 1);
  EXPECT_EQ(GN::PutStringAttributeOnNode(nullptr, node, L"Colour", L"red"), 0);
  // The text is set beforehand to show that a failed read leaves the caller's value as it was.
  QORUnicodeString value = L"unchanged";
  EXPECT_EQ(GN::GetStringAttributeOnNode(scope, scope->GetTheGNNode(2, QORBrpScope::All), L"Colour", value), 0);
  EXPECT_EQ(value, QORUnicodeString(L"unchanged"));
  EXPECT_EQ(GN::GetStringAttributeOnNode(scope, node, L"Colour", value), 1);
  EXPECT_EQ(value, QORUnicodeString(L"red"));

  QORListPtrQORBrpObject red, bare;
  EXPECT_EQ(GN::GetNodesOfSameAttributeOnNode(scope, L"Colour", L"red", red), 1);
  EXPECT_EQ(red[1], node);
  // The attribute was put on one node only, so the second search gives the remaining ones, 6 - 1 =
  // 5.
  EXPECT_EQ(GN::GetNodesOfSameAttributeOnNode(scope, L"Colour", L"", bare), scope->GetNbNodes(QORBrpScope::All) - 1);
}

TEST_F(GNServicesTest, NodesLeadToTheirPartnerGraphAndElementType) {
  QORISpecObject_var feature;
  QORBody_var body;
  QORBrpScope* scope = BoxScope(feature, body);
  QORBrpObject* node = scope->GetTheGNNode(1, QORBrpScope::Cells);
  // This node has no partner in another scope, and the answer is then the node itself. Null comes
  // back only for a null node in this test.
  EXPECT_EQ(GN::GetDualNode(node), node);
  EXPECT_EQ(GN::GetDualNode(nullptr), nullptr);
  EXPECT_EQ(GN::GetBRepAccessElementType(node, scope), MfRSurElement);
  QORListValQORBaseUnknown_var objects;
  // Both calls add to the same list, and the answer is the size the list has afterwards: 1 after
  // the scope's body, 2 after the node's face.
  EXPECT_EQ(GN::GetAssociatedObject(scope, objects), 1);
  EXPECT_EQ(GN::GetAssociatedObject(node, objects), 2);  // appended after the scope's body
  EXPECT_EQ(GN::GetBridge(feature), nullptr);

  QORBreadcrumbRecorder recorder;
  // A missing node gives the undetermined type and a breadcrumb, so the caller gets a usable value
  // and no exception.
  EXPECT_EQ(GN::GetBRepAccessElementType(nullptr, scope), MfUndeterminedElement);
  EXPECT_TRUE(recorder.Has(101));
  // A null object is an error here and not a null graph, so the call is run inside a helper that
  // catches it.
  EXPECT_EQ(ErrorOf([] { GN::GetGraph(QORBaseUnknown_var()); }).empty(), false);
}

// The check reads its switch once per process: this program runs it in report-only mode.
TEST_F(GNServicesTest, TheNodeCountCheckReportsAScopeThatMissesCellsAndGoesOn) {
  QOR_TEST_IN_OWN_PROCESS();
  // The switch has to be set before the first check runs, because a later change would not be seen
  // in this process.
  QORMfBRepFLAGS::set_ACTIV_CHECK_JOURNAL(-999);
  std::ostringstream out;
  // The report goes to a local stream, so the redirection has to be taken back before the test
  // ends and the stream is destroyed.
  QORRZLOutput::Redirect(&out);
  QORISpecObject_var feature;
  QORBody_var body;
  QORBrpScope* scope = BoxScope(feature, body);  // six face nodes, no domain node
  QORBreadcrumbRecorder recorder;
  // The mismatch is reported but the result stays S_OK. The report shows 0 domain nodes against
  // the 1 domain of the box, while the 6 faces are all named.
  EXPECT_EQ(GN::CheckNbNodesNbCellsofScope(9, feature, 1), S_OK);
  EXPECT_TRUE(recorder.Has(-555));
  EXPECT_NE(out.str().find("NbNodesScope(Domains): 0"), std::string::npos);
  EXPECT_NE(out.str().find("NbDomainsToFollow: 1"), std::string::npos);
  EXPECT_NE(out.str().find("NbCellsToFollow: 6"), std::string::npos);

  // With its domain node the scope names all the box follows.
  QORListValQORBaseUnknown_var domains;
  domains.Append(QORBaseUnknown_var(body->GetDomain(1)));
  // The node is made by hand in three steps: created in the scope, tied to the box's domain, and
  // given its topology type. After them the same check finds nothing to report.
  QORBrpObject* domain = scope->CreateNode();
  scope->AssociateNode(domain, domains[1]);
  domain->SetTopologyType(1);
  // The breadcrumbs and the text of the first check are removed, or the checks for silence below
  // would find them.
  recorder.Clear();
  out.str("");
  EXPECT_EQ(GN::CheckNbNodesNbCellsofScope(9, feature, 1), S_OK);
  EXPECT_FALSE(recorder.Has(-555));
  EXPECT_TRUE(out.str().empty());
  // Even in report-only mode a missing feature is a failure, with a code of its own.
  EXPECT_EQ(GN::CheckNbNodesNbCellsofScope(9, QORISpecObject_var(), 1), E_FAIL);
  EXPECT_TRUE(recorder.Has(9001));
  QORRZLOutput::Redirect(nullptr);
}

}  // namespace

// A sketch that a pad holds as a component of its own is shown to the user as the pad: the report names both.
TEST_F(GNServicesTest, TheNodeCountReportNamesTheFeatureTheUserSeesInPlaceOfTheCheckedOne) {
  QOR_TEST_IN_OWN_PROCESS();
  QORMfBRepFLAGS::set_ACTIV_CHECK_JOURNAL(-999);
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const QORISpecObject_var held = part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)).Spec();
  // The sketch is tied to the pad through a new component attribute. This link is what makes the
  // pad the visible feature for the sketch, so it has to exist before the check runs.
  pad.Spec()->AddAttribute("HeldSketch", QORAttr::Component, QORAttr::Neutral);
  const auto access = As<QORISpecAttrAccess>(pad.Spec());
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("HeldSketch"), held.Get()), S_OK);

  // A scope that names two faces of a box.
  const QORBody_var body = Box(10, 10, 10);
  // Two of the six faces are named, which leaves the scope short of cells and so makes the check
  // write its report.
  QORListValQORBaseUnknown_var cells;
  for (QORCell* face : body->GetAllCells(2))
    if (cells.Size() < 2) cells.Append(QORBaseUnknown_var(face));
  QORListValQORUnicodeString names;
  QORBrpGraph* graph = GN::GetGraph(held);
  ASSERT_TRUE(GN::CreateScopeAndNodes(held, graph, cells, names, body));

  std::ostringstream out;
  QORRZLOutput::Redirect(&out);
  EXPECT_EQ(GN::CheckNbNodesNbCellsofScope(9, held, 1), S_OK);
  QORRZLOutput::Redirect(nullptr);
  // Only the first line of the report names the features, so the text is cut at the first line
  // break.
  const std::string first = out.str().substr(0, out.str().find('\n'));
  // The expected text is put together from the live number and display name, so the test does not
  // depend on how the part numbers its features.
  const std::string sketch =
      "#" + std::to_string(QORZvlGNServices::GetDiezele(held)) + "  DN: " + held->GetDisplayName().ConvertToChar();
  const std::string shown = " [ (Visible)#" + std::to_string(QORZvlGNServices::GetDiezele(pad.Spec())) +
                            " DN: " + pad.Spec()->GetDisplayName().ConvertToChar();
  EXPECT_NE(first.find(sketch), std::string::npos) << first;
  EXPECT_NE(first.find(shown), std::string::npos) << first;
  // The part about the visible feature is in brackets, and the line has to close them.
  EXPECT_EQ(first.substr(first.size() - 2), " ]") << first;
}
