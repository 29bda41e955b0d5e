// The internal body and internal scope of a B-rep feature, built from cells of a real pad (a box of
// 100 x 50 x 20) of a part document whose B-rep container holds the pad's naming.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORSurface.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Workbench/Builder/Part.h"
#include "tests/Naming/NamingPart.h"
#include "tests/Support/QORTestRaised.h"

using QORTestSupport::RaisedBy;
using Utils = QORMfBRepUtils;

namespace {

// Each test gets a fresh document with the pad, its top face and a feature of its own. The feature
// stays bare: nothing builds it, so it only lends its identity to the internal scopes, while the
// cells come from the pad. A body is built first and a scope is then made on that body, so a test
// of scopes starts with TopBody or a call like it.
class InternalScopes : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here ends SetUp and GoogleTest skips the test body, so no test runs on a
    // missing document. TearDown still runs.
    ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
    // The graph is the document's own, not one made for the test. The scope counts and the
    // searches for a body below only mean something because the internal scopes land in this same
    // graph.
    part.graph = As<QORIBrpGraphAccess>(document->Container("QORMFBRP"))->GetGraph();
    // The internal body's own domains would need nodes made here; the naming of cells alone is looked at.
    part.graph->GetSettings().followDomains = false;
    pad = part.Pad(102, part.Sketch(101, 0, 0, 100, 50), 20);
    // The point (50, 25, 20) is the middle of the 100 x 50 face at height 20, well away from any
    // edge, and dimension 2 asks for a face.
    top = QORBaseUnknown_var(NamingPart::CellAt(pad, 2, 50, 25, 20));
    const auto container = As<QORIContainer>(document->Container("QORPrtCont"));
    const QORISpecObject_var startUp =
        FindStartUp(QORISpecObject::InterfaceName(), MfMechanicalFeature, MfMechanicalFeature, container);
    feature = startUp->Instanciate(QORUnicodeString(L"feature"), container, 0);
    ASSERT_TRUE(feature);
  }
  void TearDown() override { QORDocumentServices::Close(document); }

  /// The internal body of the top face, built without orientations.
  QORBody_var TopBody(int buildType) {
    int code = 0, mark = 0;
    // The cells and the entries after them are parallel lists, so one cell goes with one null
    // entry; the call with three faces further down passes three nulls. The two output numbers are
    // dropped here, and the tests that look at them call the builder directly.
    return Utils::CreateInternalBody(part.factory, buildType, MfNotInversedMode, 1.0, nullptr, pad, {top}, {nullptr},
                                     code, mark);
  }

  QORDocument_var document;
  NamingPart part;
  // This is the pad's scope, not its body; the body is reached through NamingPart::Body(pad). It
  // is a plain pointer, so it must not be followed once TearDown has closed the document.
  QORBrpScope* pad = nullptr;
  QORBaseUnknown_var top;
  QORISpecObject_var feature;
};

// Gives the first node that names the cell, or null when the scope has none, so callers assert on
// the result before they use it. The list counts from 1.
QORBrpObject* NodeOf(QORBrpScope* scope, const QORBaseUnknown_var& cell) {
  QORListPtrQORBrpObject nodes;
  return scope->FindNodesAssociatedToObject(cell, nodes) > 0 ? nodes[1] : nullptr;
}

}  // namespace

TEST_F(InternalScopes, TheInternalBodyHoldsTheResolvedCellsThemselves) {
  // Both outputs start at 7 so that the zeros below prove that the call writes them, even when an
  // empty list of cells gives no body.
  int code = 7, mark = 7;
  EXPECT_FALSE(Utils::CreateInternalBody(part.factory, MfPermanentBodyType, MfNotInversedMode, 1.0, nullptr, pad, {},
                                         {}, code, mark));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(mark, 0);

  const QORBody_var body = TopBody(MfPermanentBodyType);
  ASSERT_TRUE(body);
  // One face went in and one face is there. The next two checks compare cells by identity: the
  // face is the very cell that was passed, and an edge of the new body also belongs to the pad's
  // body, so the topology is shared rather than copied.
  EXPECT_EQ(body->GetNbCells(2), 1);
  EXPECT_TRUE(body->ContainsCell(static_cast<QORCell*>(top.Get())));
  EXPECT_TRUE(NamingPart::Body(pad)->ContainsCell(body->GetAllCells(1)[1])) << "its edges are the pad's";

  // A temporary body needs no support scope; a permanent one does.
  const QORBody_var temporary =
      Utils::CreateInternalBody(part.factory, MfTemporaryBodyType, MfNotInversedMode, MFBRepVersion_KVL15, nullptr,
                                nullptr, {top}, {nullptr}, code, mark);
  ASSERT_TRUE(temporary);
  EXPECT_EQ(mark, 0);
  // Apart from the build type, the arguments are those of the temporary call above, so the error
  // can only come from the need for a support scope. Its text is the name of the missing
  // parameter.
  const auto raised = RaisedBy([&] {
    Utils::CreateInternalBody(part.factory, MfPermanentBodyType, MfNotInversedMode, MFBRepVersion_KVL15, nullptr,
                              nullptr, {top}, {nullptr}, code, mark);
  });
  EXPECT_EQ(raised.errorClass, "QORMfErrNullPointerAccess");
  EXPECT_EQ(raised.text, L"iScopeSupport");
}

TEST_F(InternalScopes, WithoutBodyNothingIsBuiltAndNoScopeIsMade) {
  EXPECT_FALSE(TopBody(MfWithoutBodyType));
  const QORBody_var body = TopBody(MfPermanentBodyType);
  // The count is taken after the body is built, so that only the call under test could change it.
  const int scopes = part.graph->GetNbScopes();
  QORGeometry_var geometry;
  EXPECT_EQ(Utils::CreateInternalScopeAndNodes(feature, body, 0, MfWithoutBodyType, 2, MFBRepVersion_KVL15, pad, {top},
                                               {nullptr}, {0}, geometry),
            nullptr);
  EXPECT_FALSE(geometry);
  EXPECT_EQ(part.graph->GetNbScopes(), scopes);
  // This shorter overload takes no cells. It is called once without a feature and once without a
  // body, and the text of each error names the argument that was empty.
  EXPECT_EQ(RaisedBy([&] { Utils::CreateInternalScopeAndNodes({}, body, MfTemporaryBodyType, 2, 1.0, geometry); }).text,
            L"Feature");
  EXPECT_EQ(
      RaisedBy([&] { Utils::CreateInternalScopeAndNodes(feature, {}, MfPermanentBodyType, 2, 1.0, geometry); }).text,
      L"body");
}

TEST_F(InternalScopes, APermanentScopeTakesTheSupportsNodesOfCellsOfTheMasterBody) {
  const QORBody_var body = TopBody(MfPermanentBodyType);
  QORGeometry_var geometry;
  QORBrpScope* scope = Utils::CreateInternalScopeAndNodes(feature, body, 0, MfPermanentBodyType, 2, MFBRepVersion_KVL15,
                                                          pad, {top}, {nullptr}, {0}, geometry);
  ASSERT_NE(scope, nullptr);
  // The scope's identifier is the number of the feature, which ties the scope to the feature it
  // was made for.
  EXPECT_EQ(scope->GetIdentifier().GetULong32(), QORZvlGNServices::GetDiezele(feature));
  EXPECT_FALSE(scope->IsToBeSaved());
  EXPECT_EQ(scope->GetAssociatedObject(1), body);
  QORBrpObject* topNode = NodeOf(pad, top);
  ASSERT_NE(topNode, nullptr);
  EXPECT_TRUE(scope->Holds(topNode)) << "the pad's node of the face is shared, not copied";
  // The face is a rectangle, so the count is 1 shared node + 4 border edges = 5. Vertices get no
  // node; the loop below finds only cells of dimension 1 besides the face.
  EXPECT_EQ(scope->GetNbNodes(), 5) << "the face's own node, and a new one for each of its border edges";
  ASSERT_TRUE(geometry) << "the face delegates to its plane";
  EXPECT_NE(dynamic_cast<QORSurface*>(geometry.Get()), nullptr);
  for (int position = 1; position <= scope->GetNbNodes(); ++position) {
    QORBrpObject* node = scope->GetNode(position);
    // The shared node was created by the pad's scope and would fail the check of its owner, so it
    // is passed over.
    if (node == topNode) continue;
    EXPECT_EQ(node->GetScope(), scope);
    ASSERT_EQ(node->GetNbAssociatedObjects(), 1);
    EXPECT_EQ(CellOf(node->GetAssociatedObject(1))->GetDimension(), 1);
  }
}

TEST_F(InternalScopes, ATemporaryScopeHasOneNodeForAllItsCells) {
  // The bottom is taken at height 0 and the front at y = 0, halfway up the height of 20. With the
  // top this makes three different faces of the box.
  const QORBaseUnknown_var bottom(NamingPart::CellAt(pad, 2, 50, 25, 0)), front(NamingPart::CellAt(pad, 2, 50, 0, 10));
  int code = 0, mark = 0;
  const QORBody_var body =
      Utils::CreateInternalBody(part.factory, MfTemporaryBodyType, MfNotInversedMode, 1.0, nullptr, pad,
                                {top, bottom, front}, {nullptr, nullptr, nullptr}, code, mark);
  ASSERT_TRUE(body);
  QORGeometry_var geometry;
  QORBrpScope* scope =
      Utils::CreateInternalScopeAndNodes(feature, body, 0, MfTemporaryBodyType, 2, MFBRepVersion_KVL15, pad,
                                         {top, bottom, front}, {nullptr, nullptr, nullptr}, {0, 0, 0}, geometry);
  ASSERT_NE(scope, nullptr);
  // A permanent scope makes 5 nodes for a single face, while here three faces hang on one node as
  // its three associated objects.
  ASSERT_EQ(scope->GetNbNodes(), 1);
  EXPECT_EQ(scope->GetNode(1)->GetNbAssociatedObjects(), 3);
  EXPECT_EQ(scope->GetAssociatedObject(1), body);
}

TEST_F(InternalScopes, AnInternalScopeIsNeverSavedAndNeedsAGraph) {
  QORBrpScope* scope = Utils::CreateInternalScope(part.graph, 77);
  ASSERT_NE(scope, nullptr);
  EXPECT_EQ(scope->GetIdentifier().GetULong32(), 77u);
  EXPECT_FALSE(scope->IsToBeSaved());
  EXPECT_EQ(RaisedBy([] { Utils::CreateInternalScope(nullptr, 77); }).text, L"graph");
}

TEST_F(InternalScopes, TheScopeOfABodyIsFoundFromANodeOfIt) {
  const QORBody_var body = TopBody(MfPermanentBodyType);
  // A scope made from a bare number has no body yet. Without SetAssociatedObject the search
  // through the graph would have nothing to match.
  QORBrpScope* scope = Utils::CreateInternalScope(part.graph, 77);
  scope->SetAssociatedObject(body);
  QORBrpObject* topNode = NodeOf(pad, top);
  ASSERT_NE(topNode, nullptr);
  EXPECT_EQ(Utils::GetScopeBody(topNode, QORBody_var(NamingPart::Body(pad))), pad) << "its creating scope";
  EXPECT_EQ(Utils::GetScopeBody(topNode, body), scope) << "found in the graph";
  // This body is built anew on the same top face. It holds the same cell as the other one but is
  // another object, so the search goes by the identity of the body and not by its content.
  EXPECT_EQ(Utils::GetScopeBody(topNode, TopBody(MfPermanentBodyType)), nullptr) << "a body no scope names";
  EXPECT_EQ(Utils::GetScopeBody(feature, body), nullptr) << "not a B-rep feature";
  // The cast selects the overload that takes a node. A null node raises an error, whereas a
  // feature of the wrong kind, just above, simply gives null.
  EXPECT_EQ(RaisedBy([&] { Utils::GetScopeBody(static_cast<QORBrpObject*>(nullptr), body); }).text, L"node");
}

TEST_F(InternalScopes, LookupsOfBodiesAndDomains) {
  EXPECT_FALSE(Utils::GetBody(feature)) << "a feature that never built has no scope";
  EXPECT_EQ(RaisedBy([] { Utils::GetBody(QORBaseUnknown_var()); }).errorClass, "QORMfErrAssertFailed");

  QORListValQORBaseUnknown_var domains;
  // The same list is passed to all three calls and each returns 1. Neither a null scope nor an
  // empty cell changes that number.
  EXPECT_EQ(Utils::GetDomain(QORCell_var(static_cast<QORCell*>(top.Get())), pad, domains), 1);
  EXPECT_EQ(domains[1], QORBaseUnknown_var(NamingPart::Body(pad)->GetDomain(1)));
  EXPECT_EQ(Utils::GetDomain(QORCell_var(static_cast<QORCell*>(top.Get())), nullptr, domains), 1);
  EXPECT_EQ(Utils::GetDomain(QORCell_var(), pad, domains), 1);
}

TEST_F(InternalScopes, EvaluationNeedsATransformation) {
  QORListValQORBaseUnknown_var results;
  EXPECT_EQ(RaisedBy([&] { Utils::Evaluate(top, nullptr, QORUnicodeString(L"QORGeometry"), nullptr, results); }).text,
            L"Matrice is Null");
  const QORMathTransformation identity;
  // An empty list is no error once there is a transformation: the call returns 0 and, as the size
  // check further down shows, adds nothing to the results.
  EXPECT_EQ(
      Utils::Evaluate(QORListValQORBaseUnknown_var(), nullptr, QORUnicodeString(L"QORGeometry"), &identity, results),
      0);
  EXPECT_EQ(Utils::Evaluate(feature, nullptr, QORUnicodeString(L"QORGeometry"), &identity, results), 0)
      << "a feature that publishes no geometry";
  EXPECT_EQ(results.Size(), 0);

  // The geometry behind the top face is evaluated here, not the cell. Unlike the feature before
  // it, it yields one result.
  const QORBaseUnknown_var plane = NamingPart::CellAt(pad, 2, 50, 25, 20)->GetGeometry();
  ASSERT_TRUE(plane);
  EXPECT_EQ(Utils::Evaluate(plane, nullptr, QORUnicodeString(L"QORGeometry"), &identity, results), 1);
  ASSERT_EQ(results.Size(), 1);
  EXPECT_TRUE(results[1]->IsAKindOf("QORGeoTemporary"));
}

TEST(FirstImprint, TheFirstShapeThatUsesASketchIsFoundThroughItsUsers) {
  Workbench::Part part;
  const auto sketch = part.NewSketch(Workbench::Rectangle(100, 50));
  // This sketch lies in the same part but no shape uses it, so the empty answer below shows that
  // the search follows the users of a sketch and does not just return the first shape of the part.
  const auto lone = part.NewSketch(Workbench::Rectangle(10, 10));
  const auto pad = part.Pad(sketch, 20);
  part.Update();
  EXPECT_EQ(Utils::GetFirstEmpreinte(sketch.Spec()), pad.Spec());
  EXPECT_FALSE(Utils::GetFirstEmpreinte(lone.Spec()));
}
