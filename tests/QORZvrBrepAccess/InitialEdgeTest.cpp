// Initial edges on a real part: a block of 100 x 50 x 20 with a pocket 5 deep over x 10..20, y 10..20 of
// its top face, and a small block of 10 x 10 x 10 standing apart at x 200..210. An initial edge made from
// the pocket's rim at (10, 15, 20) lies between the pocket's wall at x = 10 and the block's top face, and
// is computed again at every build by intersecting the two.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopGeometryBodyOperator.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfInitialEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestRaised.h"
#include "tests/Support/QORTestTraceLog.h"

using QORTestSupport::RaisedBy;

namespace {

// A cell is matched by its estimated centre alone, to within 1e-6. The rim edge running from (10,
// 10, 20) to (10, 20, 20) is therefore named by its middle, (10, 15, 20).
bool Near(const QORBaseUnknown_var& cell, const QORMathPoint& point) {
  return CellOf(cell)->EstimateCenter().DistanceTo(point) < 1e-6;
}

// Each test gets its own part, built anew by SetUp. Edges come about in two ways: RimEdge goes
// through the part's factory, which finds the operands itself from an edge access, while
// EdgeBetween starts from a bare feature and sets both operands by hand. Both end in Placed, which
// hangs the edge in the part's tree, and the outcome is then read through CellsOf and
// UpdateErrorOf.
class InitialEdge : public ::testing::Test {
 protected:
  // The part is updated after each feature because the next one looks up faces on the result: the
  // pocket's sketch needs the pad's top face to exist. The reference made last is not kept in a
  // variable; Placed later looks up "References" by name and uses what it finds without a check.
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(10, 10, 20, 20)), 5);
    part.Update();
    apart = part.Pad(Workbench::Rectangle(200, 0, 210, 10), 10);
    part.Update();
    part.Reference(pad.FaceAt({50, 25, 0}));
  }
  // The cell is decoded in the naming scope of the feature given, so the element must come from
  // that same feature's result: an edge of the pocket goes with the pocket, not with the pad.
  static QORIBRepAccess_var AccessOf(const Workbench::Element& element, const Workbench::Feature& feature) {
    return QORBRepDecode(As<QORCell>(element.cell), QORMfGNServices::GetScope(feature.Spec(), nullptr, 0));
  }
  /// A face feature on the face of the feature's own result at the point.
  static QORISpecObject_var FaceOperand(const Workbench::Feature& feature, const QORMathPoint& point) {
    return As<QORIFeaturize>(AccessOf(feature.FaceAt(point), feature))->FeaturizeF();
  }
  /// An initial edge made by the part's factory from the edge access, placed among the references.
  QORISpecObject_var MakeEdge(const QORIBRepAccess_var& access) {
    // The factory is an interface of the container that holds the part feature, so the edge is
    // created in the same document as its operands.
    const auto factory = As<QORIMfBRepFactory>(part.PartFeature()->GetFeatContainer());
    QORIMfBRep_var made;
    // The pocket is fixed as the feature the edge is made from, so the access handed in has to be
    // one of the pocket's.
    factory->CreateMfInitialEdge(made, access, MfFeaturizeInitial, pocket.Spec());
    // If the factory made nothing, an empty handle goes through Placed unchanged and the test's
    // own assertion reports it.
    return Placed(made ? As<QORISpecObject>(made) : QORISpecObject_var());
  }
  // The point is the middle of the pocket's rim at x = 10, which runs over y 10..20 at the height
  // of the top face, z = 20.
  QORISpecObject_var RimEdge() { return MakeEdge(AccessOf(pocket.EdgeAt({10, 15, 20}), pocket)); }
  /// A new initial edge without operands, placed among the references.
  QORISpecObject_var BareEdge() {
    const auto container = part.PartFeature()->GetFeatContainer();
    const auto startUp = FindStartUp("QORISpecObject", MfInitialEdge, MfInitialEdge, container);
    return Placed(startUp->Instanciate(QORUnicodeString(L"InitialEdge.1"), container, 0));
  }
  /// An initial edge between the two operands, computed.
  QORISpecObject_var EdgeBetween(const QORISpecObject_var& first, const QORISpecObject_var& second) {
    // Both operands are set before InitResult, which refuses to compute with one missing. The
    // return codes are not looked at here, so a test that expects a failure reads it from the edge
    // afterwards.
    const QORISpecObject_var edge = BareEdge();
    const auto initial = As<QORIMfInitialEdge>(edge);
    initial->SetBRep1(first);
    initial->SetBRep2(second);
    initial->InitResult();
    return edge;
  }
  // An edge among the references belongs to the part's tree, which the tests rely on when
  // part.Update() has to bring it up to date. The empty handle is let through so that callers can
  // assert on it.
  QORISpecObject_var Placed(const QORISpecObject_var& edge) {
    if (edge) As<QORIDescendants>(part.Find("References").Spec())->Append(edge);
    return edge;
  }
  // Reaches the class behind the interface for methods such as CheckBody, GetGraph and
  // GetConfiguration. The feature must be an initial edge, since the result of the cast is
  // dereferenced at once.
  static QORMfInitialEdge& Implementation(const QORISpecObject_var& edge) {
    return *dynamic_cast<QORMfInitialEdge*>(As<QORIMfInitialEdge>(edge).Get());
  }
  static QORListValQORBaseUnknown_var CellsOf(const QORISpecObject_var& edge) {
    return As<QORIMfBRep>(edge)->GetCells(QORISpecObject_var());
  }
  // An empty error means that the last computation went through; a sick edge carries one with a
  // diagnostic.
  static QORMfErrUpdate_var UpdateErrorOf(const QORISpecObject_var& edge) {
    return As<QORIUpdateError>(edge)->GetUpdateError();
  }

  // Declared before the features, the part is destroyed after them.
  Workbench::Part part;
  Workbench::Feature pad, pocket, apart;
};

// The edge is followed through three states: as made, after the pad has grown, and after the part
// has been saved, reopened and grown again. Only z changes, from 20 to 30 to 40, because both
// operands keep their place in x and y.
TEST_F(InitialEdge, MadeFromARimItLiesWhereThePocketWallMeetsTheTopFaceAndFollowsThem) {
  const auto edge = RimEdge();
  ASSERT_TRUE(edge);
  const auto initial = As<QORIMfInitialEdge>(edge);
  ASSERT_TRUE(initial);
  // Each operand designates one of the rim's two faces.
  const auto first = As<QORIMfBRep>(initial->GetBRep1());
  const auto second = As<QORIMfBRep>(initial->GetBRep2());
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(UpdateErrorOf(edge));
  // The host's lists count from 1, so cells[1] is the single cell whose presence the size check
  // has just established.
  QORListValQORBaseUnknown_var cells = CellsOf(edge);
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_TRUE(Near(cells[1], {10, 15, 20}));
  EXPECT_TRUE(dynamic_cast<QOREdge*>(cells[1].Get()));
  // 1 stands for a result in one connected piece; the tests of edges that could not be computed
  // get 2 from the same call.
  EXPECT_EQ(As<QORIMfBRep>(edge)->GetConnexity(QORBaseUnknown_var()), 1);

  // The top face moves from z = 20 to z = 30 and the pocket, sketched on it, moves along. The edge
  // must be computed again from its operands to be found at the new height.
  pad.SetLength(30);
  part.Update();
  cells = CellsOf(edge);
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_TRUE(Near(cells[1], {10, 15, 30}));

  // The name is what finds the edge again after reopening, as the handle held here belongs to the
  // part as it was before.
  edge->SetName(QORUnicodeString(L"Rim.1"));
  // The process number keeps test runs going on at the same time from writing to one another's
  // file.
  const std::string path = ::testing::TempDir() + "initial-edge-" + std::to_string(::getpid()) + ".part";
  part.Reopen(path);
  // Removed before the next assertion, so that a failure further down leaves no file behind.
  std::remove(path.c_str());
  const QORISpecObject_var reopened = part.Find("Rim.1").Spec();
  ASSERT_TRUE(reopened);
  // The pad too is looked up by name, because the fixture's handle was taken before the part was
  // reopened.
  part.Find("Pad.1").SetLength(40);
  part.Update();
  cells = CellsOf(reopened);
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_TRUE(Near(cells[1], {10, 15, 40}));
}

TEST_F(InitialEdge, MadeFromTheRimItTakesThePocketWallFirstAndTheTopFaceSecond) {
  const auto initial = As<QORIMfInitialEdge>(RimEdge());
  // The pocket is 5 deep in a block 20 thick, so its walls cover z 15..20, and z = 17 lies on the
  // wall away from both of its borders.
  const auto wall = FaceOperand(pocket, {10, 15, 17});
  // This operand is taken from the pad's own result, before the pocket is cut, while the rim came
  // from the pocket's result. IsSame still has to recognise the one top face in both.
  const auto top = FaceOperand(pad, {50, 25, 20});
  const auto first = As<QORIMfBRep>(initial->GetBRep1());
  const auto second = As<QORIMfBRep>(initial->GetBRep2());
  EXPECT_EQ(first->IsSame(wall), 1);
  // The answer 0 for the other face shows that IsSame tells the two operands apart, without which
  // the order would not be proved.
  EXPECT_EQ(first->IsSame(top), 0);
  EXPECT_EQ(second->IsSame(top), 1);
}

// Reading an operand that was never set and setting an empty one both leave a breadcrumb, and
// neither changes the edge. With one operand set, InitResult answers 1000 and the edge counts as
// neither solvable nor connected.
TEST_F(InitialEdge, OperandsAreCheckedWhenSetAndBothAreNeededToCompute) {
  const QORISpecObject_var edge = BareEdge();
  const auto initial = As<QORIMfInitialEdge>(edge);
  QORBreadcrumbRecorder breadcrumbs;
  EXPECT_FALSE(initial->GetBRep1());
  EXPECT_TRUE(breadcrumbs.Has(2000, "Erreur QORMfInitialEdge::GetBRep1;"));
  EXPECT_EQ(initial->SetBRep2(QORISpecObject_var()), E_FAIL);
  EXPECT_TRUE(breadcrumbs.Has(1000, "Erreur QORMfInitialEdge::SetBRep2;"));
  // The refused empty operand has not been stored.
  EXPECT_FALSE(initial->GetBRep2());

  const auto top = FaceOperand(pad, {50, 25, 20});
  EXPECT_EQ(initial->SetBRep1(top), S_OK);
  EXPECT_EQ(initial->GetBRep1(), top);
  // Cleared so that the check after InitResult sees only what that call leaves.
  breadcrumbs.Clear();
  EXPECT_EQ(initial->InitResult(), 1000);
  EXPECT_TRUE(breadcrumbs.Has(1000, "Erreur QORMfInitialEdge::InitResult;"));
  EXPECT_EQ(As<QORIMfBRep>(edge)->IsSolvable(QORBaseUnknown_var()), 0);
  EXPECT_EQ(As<QORIMfBRep>(edge)->GetConnexity(QORBaseUnknown_var()), 2);
}

TEST_F(InitialEdge, OnOperandsUpToDateItIsUpdatedAndOnOperandsOutOfDateOnlyBuilt) {
  // Both rounds run on the same part, the second with the first round's edge still among the
  // references.
  for (const bool stale : {false, true}) {
    SCOPED_TRACE(stale ? "an operand out of date" : "both operands up to date");
    const auto top = FaceOperand(pad, {50, 25, 20});
    const auto wall = FaceOperand(pocket, {10, 15, 17});
    // The operands were taken while the pad was up to date. Changing its length without updating
    // the part puts the top face out of date, which is the state this round needs.
    if (stale) pad.SetLength(30);
    // Checks the premise of the round before the edge is made on it.
    ASSERT_EQ(top->IsUpToDate(QORBaseUnknown_var()), !stale);
    const auto edge = EdgeBetween(wall, top);
    // Built only, the edge is left for the part's update to bring up to date with its operands.
    EXPECT_EQ(edge->IsUpToDate(QORBaseUnknown_var()), !stale);
    // Even on a stale operand the edge has been computed and has its one cell; only its status
    // differs.
    EXPECT_EQ(CellsOf(edge).Size(), 1);
    if (stale) {
      part.Update();
      EXPECT_TRUE(edge->IsUpToDate(QORBaseUnknown_var()));
    }
  }
}

TEST_F(InitialEdge, FacesApartMeetWhereTheirSurfacesDo) {
  // The top face ends at x = 100; the plane of the small block's side at x = 200 crosses its plane.
  QORBreadcrumbRecorder breadcrumbs;
  // Neither face reaches the line they define. The top face ends at x = 100, and the small block's
  // side covers only z 0..10, below the top plane at z = 20. The edge exists only because the
  // surfaces are intersected without regard to the faces' borders.
  const auto edge = EdgeBetween(FaceOperand(pad, {50, 25, 20}), FaceOperand(apart, {200, 5, 5}));
  EXPECT_FALSE(UpdateErrorOf(edge));
  const auto cells = CellsOf(edge);
  ASSERT_EQ(cells.Size(), 1);
  const auto line = dynamic_cast<QOREdge*>(cells[1].Get())->GetCurve();
  double start = 0, end = 0;
  line->GetLimits(start, end);
  // With both ends at x = 200 and z = 20, a straight line lies there along its whole length. Its
  // extent in y is left open.
  for (const double parameter : {start, end}) {
    EXPECT_NEAR(line->Eval(parameter).GetX(), 200, 1e-6);
    EXPECT_NEAR(line->Eval(parameter).GetZ(), 20, 1e-6);
  }
  EXPECT_EQ(As<QORIMfBRep>(edge)->GetConnexity(QORBaseUnknown_var()), 1);
  // Breadcrumb 9000 is the one a failed computation leaves, as the test on parallel planes shows.
  EXPECT_FALSE(breadcrumbs.Has(9000, "Erreur QORMfInitialEdge::ComputeBody;"));
}

// CheckBody is called directly with bodies made for the purpose: one line, two lines apart, no
// body, and a body without cells. Only the first passes.
TEST_F(InitialEdge, AnEdgeBodyIsConnectedWhenItHasEdgesInOneDomain) {
  const auto spec = RimEdge();
  auto& edge = Implementation(spec);
  // The wires are made by the factory that holds the edge's own body.
  QORGeoFactory* factory = As<QORIMfBRep>(spec)->GetBody()->GetFactory();
  // The operator has to be run before its result is asked for. It takes the curves as a plain
  // array with a count, which the vector supplies.
  const auto wireOf = [&](std::vector<QORCurve*> curves) {
    auto wire = QORPGMCreateTopOldWire(factory, nullptr, static_cast<int>(curves.size()), curves.data());
    wire->Run();
    return wire->GetResult();
  };
  const QORCurve_var first = factory->CreateLine({0, 0, 0}, {10, 0, 0});
  // The second line runs 5 away from the first and shares no end with it, so a wire of both falls
  // into two domains.
  const QORCurve_var second = factory->CreateLine({0, 5, 0}, {10, 5, 0});
  EXPECT_EQ(edge.CheckBody(wireOf({first.Get()})), S_OK);
  EXPECT_EQ(edge.CheckBody(wireOf({first.Get(), second.Get()})), E_FAIL);
  EXPECT_EQ(edge.CheckBody(QORBody_var()), E_FAIL);
  EXPECT_EQ(edge.CheckBody(factory->CreateBody()), E_FAIL);
}

TEST_F(InitialEdge, FacesOnParallelPlanesMakeASickEdgeWithoutStoppingTheBuild) {
  QORBreadcrumbRecorder breadcrumbs;
  // The planes z = 20 and z = 0 never meet, so the intersection yields no edge. The call must come
  // back normally all the same, as an exception would end the test here.
  const auto edge = EdgeBetween(FaceOperand(pad, {50, 25, 20}), FaceOperand(pad, {50, 25, 0}));
  const QORMfErrUpdate_var error = UpdateErrorOf(edge);
  ASSERT_TRUE(error);
  // The update error tells the cause, the edge computed to a body without edges.
  EXPECT_NE(error->GetDiagnostic().Str().find(L"the BRep feature is invalid."), std::wstring::npos);
  EXPECT_TRUE(breadcrumbs.Has(9000, "Erreur QORMfInitialEdge::ComputeBody;"));
  EXPECT_EQ(As<QORIMfBRep>(edge)->IsSolvable(QORBaseUnknown_var()), 0);
  EXPECT_EQ(As<QORIMfBRep>(edge)->GetConnexity(QORBaseUnknown_var()), 2);
  EXPECT_TRUE(CellsOf(edge).IsEmpty());
  // The same request that hands out the body of a good edge raises an error on a sick one instead
  // of answering with an empty list.
  EXPECT_EQ(RaisedBy([&] { edge->GetImplementationValue("QORBody"); }).errorClass, "QORReportConnexityError");
  // The sick edge still counts as up to date, although it carries an update error.
  EXPECT_TRUE(As<QORISpecObject>(edge)->IsUpToDate(QORBaseUnknown_var()));
}

TEST_F(InitialEdge, AnAccessThatIsNoEdgeLeavesTheEdgeSick) {
  const auto edge = BareEdge();
  const auto brep = As<QORIMfBRep>(edge);
  // A valid access of the wrong kind: it designates the pad's bottom face, where an edge is
  // wanted.
  const auto face = AccessOf(pad.FaceAt({50, 25, 0}), pad);
  QORBreadcrumbRecorder breadcrumbs;
  // This call and the next are turned down with a code of their own, 1000 and 2000, and leave no
  // update error on the edge.
  EXPECT_EQ(brep->Init(face, QORISpecObject_var(), 1, 0, MFBRepVersion_CURRENT), 1000);
  EXPECT_EQ(brep->Init(QORIBRepAccess_var(), QORISpecObject_var(), 0, 0, MFBRepVersion_CURRENT), 2000);
  EXPECT_FALSE(UpdateErrorOf(edge));
  // Init answers 0 although the edge cannot be made from a face. The failure shows only in the
  // breadcrumbs and in the update error, so a caller cannot judge the edge by the return value.
  EXPECT_EQ(brep->Init(face, QORISpecObject_var(), 0, 0, MFBRepVersion_CURRENT), 0);
  EXPECT_TRUE(breadcrumbs.Has(1000, "Erreur QORMfInitialEdge::GetSupportsAndBRepAccess;"));
  EXPECT_TRUE(breadcrumbs.Has(1000, "Erreur QORMfInitialEdge::Init(Selector);"));
  const QORMfErrUpdate_var error = UpdateErrorOf(edge);
  ASSERT_TRUE(error);
  EXPECT_NE(error->GetDiagnostic().Str().find(L"the BRep feature is invalid."), std::wstring::npos);
  // The failed Init has not left a first operand on the edge.
  EXPECT_FALSE(As<QORIMfInitialEdge>(edge)->GetBRep1());
}

TEST_F(InitialEdge, TwoEdgesAreTheSameOnTheSameOperandsInTheSameOrder) {
  const auto rim = RimEdge();
  const auto initial = As<QORIMfInitialEdge>(rim);
  const auto same = EdgeBetween(initial->GetBRep1(), initial->GetBRep2());
  // The same two operands the other way round give the same line in space, and still IsSame
  // answers 0.
  const auto swapped = EdgeBetween(initial->GetBRep2(), initial->GetBRep1());
  const auto brep = As<QORIMfBRep>(rim);
  EXPECT_EQ(brep->IsSame(same), 1);
  EXPECT_EQ(brep->IsSame(swapped), 0);
  // IsSame also takes an access. The edge at x = 20 shares the top face with the rim but lies on
  // the opposite wall, so one common operand is not enough.
  EXPECT_EQ(brep->IsSame(AccessOf(pocket.EdgeAt({10, 15, 20}), pocket)), 1);
  EXPECT_EQ(brep->IsSame(AccessOf(pocket.EdgeAt({20, 15, 20}), pocket)), 0);
  EXPECT_EQ(brep->IsSame(FaceOperand(pad, {50, 25, 0})), 0);
}

TEST_F(InitialEdge, ItTakesOnlyAnEdgeSelectionAndDeclinesWhatNeedsASupportOrALabel) {
  const auto brep = As<QORIMfBRep>(RimEdge());
  EXPECT_TRUE(brep->IsSelectionCompatible(AccessOf(pocket.EdgeAt({20, 15, 20}), pocket)));
  EXPECT_FALSE(brep->IsSelectionCompatible(AccessOf(pad.FaceAt({50, 25, 0}), pad)));
  // An empty access raises an error that names the argument, rather than counting as not
  // compatible.
  const auto raised = RaisedBy([&] { brep->IsSelectionCompatible(QORIBRepAccess_var()); });
  EXPECT_EQ(raised.errorClass, "QORMfErrNullPointerAccess");
  EXPECT_EQ(raised.text, L"select");

  QORBreadcrumbRecorder breadcrumbs;
  // The variable starts out holding the real body, so finding it empty afterwards shows that
  // CreateSickBody cleared it.
  QORBody_var sick = brep->GetBody();
  brep->CreateSickBody(sick);
  EXPECT_FALSE(sick);
  EXPECT_FALSE(brep->GetSpecLabel());
  EXPECT_EQ(brep->GetSelector(), nullptr);
  EXPECT_TRUE(brep->GetFaces(1).IsEmpty());
  EXPECT_FALSE(brep->GetNamingReference());
  EXPECT_EQ(brep->UpdateSupport(pad.Spec()), E_FAIL);
  EXPECT_FALSE(brep->GetSupport());
  // These calls answer with nothing and leave breadcrumb 777 with their text. The test does not
  // call GetSickBody itself, so its text has to come from one of the calls above.
  for (const char* text :
       {"Erreur QORMfInitialEdge::CreateSickBody pas code;", "Erreur QORMfInitialEdge::GetSickBody;",
        "Erreur QORMfInitialEdge::GetSpecLabel return NULL_var;", "Erreur QORMfInitialEdge::GetSelector fait rien;",
        "Erreur QORMfInitialEdge::GetFaces pas code;", "Erreur QORMfInitialEdge::GetNamingReference pas code;"})
    EXPECT_TRUE(breadcrumbs.Has(777, text)) << text;
}

// With the wall first, IsImpactedBy answers 1 for the pocket and 0 for the pad; with the operands
// swapped the answers swap too. ListNecessaryFeatures names both features whatever the order.
TEST_F(InitialEdge, OnlyTheFirstOperandTellsWhatImpactsTheEdgeButBothWhatItNeeds) {
  const auto wall = FaceOperand(pocket, {10, 15, 17});
  const auto top = FaceOperand(pad, {50, 25, 20});
  const auto brep = As<QORIMfBRep>(EdgeBetween(wall, top));
  const auto swapped = As<QORIMfBRep>(EdgeBetween(top, wall));
  EXPECT_EQ(brep->IsImpactedBy(pocket.Spec()), 1);
  EXPECT_EQ(brep->IsImpactedBy(pad.Spec()), 0);
  EXPECT_EQ(swapped->IsImpactedBy(pad.Spec()), 1);
  EXPECT_EQ(swapped->IsImpactedBy(pocket.Spec()), 0);
  QORListValQORISpecObject_var needed;
  brep->ListNecessaryFeatures(needed);
  EXPECT_TRUE(needed.Locate(pocket.Spec()));
  EXPECT_TRUE(needed.Locate(pad.Spec()));
  // Looks for each feature again from the place after its first one. A feature first found at 2 is
  // searched from 3 on, and the answer 0 means that it is listed once.
  for (const auto& feature : needed) EXPECT_EQ(needed.Locate(feature, needed.Locate(feature) + 1), 0);
}

TEST_F(InitialEdge, ADuplicateStandsOnDuplicatesOfTheOperands) {
  const auto edge = RimEdge();
  const auto featurize = As<QORIFeaturize>(edge);
  // Without a mode, or with mode 0, the edge stands for itself and no new feature is made.
  EXPECT_EQ(featurize->FeaturizeF(), edge);
  EXPECT_EQ(featurize->FeaturizeF(0, 0), edge);
  const QORISpecObject_var copy = featurize->FeaturizeF(MfDuplicateFeature);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, edge);
  const auto source = As<QORIMfInitialEdge>(edge);
  const auto duplicate = As<QORIMfInitialEdge>(copy);
  ASSERT_TRUE(duplicate);
  // The copy's operands are other features than the source's, and yet IsSame answers 1 below.
  // Sameness therefore cannot rest on equal handles.
  EXPECT_NE(duplicate->GetBRep1(), source->GetBRep1());
  EXPECT_NE(duplicate->GetBRep2(), source->GetBRep2());
  EXPECT_EQ(As<QORIMfBRep>(edge)->IsSame(copy), 1);
  // The copy already has its cell, without the part being updated in between.
  const auto cells = CellsOf(copy);
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_TRUE(Near(cells[1], {10, 15, 20}));
  EXPECT_FALSE(featurize->FeaturizeR());
  EXPECT_FALSE(featurize->FeaturizeWire(MfDuplicateFeature));
}

TEST_F(InitialEdge, ItHandsOutItsBodyItsCellsAndTheConfigurationItFirstComputedUnder) {
  const auto edge = RimEdge();
  const auto bodies = edge->GetImplementationValue("QORBody");
  // The value comes as a pointer that may be empty, so it is asserted before anything is read
  // through it.
  ASSERT_TRUE(bodies);
  ASSERT_EQ(bodies->Size(), 1);
  // The body handed out is the very object GetBody returns, not an equal one.
  EXPECT_EQ((*bodies)[1], As<QORIMfBRep>(edge)->GetBody());
  const auto cells = edge->GetImplementationValue("QORBaseUnknown");
  ASSERT_TRUE(cells);
  ASSERT_EQ(cells->Size(), 1);
  EXPECT_TRUE(Near((*cells)[1], {10, 15, 20}));

  // The internal cells are those of its dimension, or of any.
  for (const auto& [filter, count] : {std::pair{1, 1}, {-1, 1}, {-2, 1}, {0, 0}, {2, 0}}) {
    // A new list for each filter keeps the cells of one round out of the next.
    QORListValQORBaseUnknown_var internal;
    EXPECT_EQ(Implementation(edge).GetInternalCells(internal, 0, filter, 0), count) << filter;
  }

  // Starts at a value the test does not expect, so that the 0 below must have been written by the
  // call.
  int storeFlag = -1;
  const QORSoftwareConfiguration_var configuration = Implementation(edge).GetConfiguration(storeFlag);
  ASSERT_TRUE(configuration);
  // 0 says that there is nothing to store. The next test gets 1 for an edge whose configuration
  // has not been valuated yet.
  EXPECT_EQ(storeFlag, 0);
  EXPECT_EQ(configuration->GetLevel(0x5BB2F17B), 1);
}

TEST_F(InitialEdge, AnEdgeNotYetValuatedReadsItsStoredConfigurationOnlyWithoutAnInternalScope) {
  // A bare edge has no body, so the body of a computed edge is borrowed to give the second round
  // its internal scope.
  const QORBody_var computed = As<QORIMfBRep>(RimEdge())->GetBody();
  ASSERT_TRUE(computed);
  for (const bool withScope : {false, true}) {
    SCOPED_TRACE(withScope ? "with an internal scope" : "without an internal scope");
    const auto edge = BareEdge();
    // The data must exist but hold no values yet. The status starts as invalid, so reading "not
    // valuated" shows that the services set it.
    ASSERT_EQ(QORMfAlgoConfigServices::CreateConfigurationData(edge), S_OK);
    QORMfConfigStatus status = QORMfConfigInvalid;
    QORMfAlgoConfigServices::GetConfigurationStatus(edge, status);
    ASSERT_EQ(status, QORMfConfigNotValuated);
    if (withScope) {
      // Giving the edge an internal scope is the only difference between the two rounds.
      ASSERT_TRUE(Implementation(edge).UpdateInternalScope(computed));
    }

    int storeFlag = -1;
    const QORSoftwareConfiguration_var configuration = Implementation(edge).GetConfiguration(storeFlag);
    ASSERT_TRUE(configuration);
    // Only the configuration read to be stored carries the module's modification.
    EXPECT_EQ(storeFlag, withScope ? 0 : 1);
    EXPECT_EQ(configuration->GetLevel(0x5BB2F17B), withScope ? -1 : 1);
  }
}

TEST_F(InitialEdge, RemovedWithFlagZeroItTakesItsInternalScopeAlong) {
  for (const int flag : {1, 0}) {
    const auto edge = RimEdge();
    // The graph and the edge's number are read before the removal, since the edge itself is not to
    // be asked afterwards. The graph outlives it and tells whether the scope is still there.
    QORBrpGraph* graph = Implementation(edge).GetGraph();
    ASSERT_TRUE(graph);
    const std::uint32_t number = QORMfBRepServices::GetDiezele(edge);
    ASSERT_TRUE(graph->FindScope(number));
    As<LifeCycleObject>(edge)->remove(flag);
    // After flag 1 the scope can still be found under its number; after flag 0 it is gone.
    EXPECT_EQ(graph->FindScope(number) != nullptr, flag == 1);
  }
}

// The level picks the form: 11 gives the short one, 1 the full one, and 5 and -1 write nothing at
// all.
TEST_F(InitialEdge, ItsDumpHasAFullAndAShortForm) {
  const auto dump = As<QORIDump>(RimEdge());
  for (const int level : {5, -1}) {
    // Each level gets its own log, so an empty text speaks for that level alone.
    QORTestSupport::TraceLog log;
    dump->Dump(level);
    EXPECT_TRUE(log.Text().empty());
  }
  QORTestSupport::TraceLog shortForm;
  dump->Dump(11);
  EXPECT_TRUE(shortForm.Holds("Feature BRep : "));
  EXPECT_FALSE(shortForm.Holds("--- Dump Feature Brep"));
  QORTestSupport::TraceLog full;
  dump->Dump(1);
  // The pieces agree with what the other tests read from a rim edge: no label, one internal cell
  // and one implementation value.
  for (const char* piece :
       {"--- Dump Feature Brep -----------------", "{QORMfInitialEdge,",
        "--> Basic BRep <-- Kvl15 [WithTemporaryBody,WithoutBuildError]", "*** WARNING ***  label    : NULL ",
        "cell internes (1) : [", "implementation value (1) : ["})
    EXPECT_TRUE(full.Holds(piece)) << piece;
}

}  // namespace
