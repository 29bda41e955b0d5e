// The look-up of a lost initial edge in a new result, on a block with a pocket that was deactivated and cut
// again, in the same place, by a second pocket: the edge referenced on the first pocket's rim is gone by its
// history, while the second pocket's rim edge lies where it lay and shares the block's top face with it. And
// the controlled search of a tangent intersection edge's initial edge, which only some edge types take part in.
// The switches are read once a process: each test runs in a process of its own.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfTopoLookFor.h"
#include "Kivaform/QORZvrBrepAccess/QORMfTopoPropagator.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

constexpr int kNoPropagator = -1;
constexpr int kC1 = QORMfTopoPropagator::ExtractC1;

class TopoLookFor : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    first = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(10, 10, 20, 20)), 5);
    part.Update();
    rim = part.Reference(first.EdgeAt({10, 15, 20}));
    part.Update();
    part.Deactivate(first);
    second = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(10, 10, 20, 20)), 5);
    part.Update();
  }
  QORBrpScope* Scope() const { return QORMfGNServices::GetScope(second.Spec(), nullptr, 0); }
  QORBaseUnknown_var Edge(const QORMathPoint& point) const { return second.EdgeAt(point).cell; }
  QORListValQORBaseUnknown_var Rim() const {
    return {Edge({10, 15, 20}), Edge({15, 10, 20}), Edge({20, 15, 20}), Edge({15, 20, 20})};
  }
  HRESULT LookUp(const QORListValQORBaseUnknown_var& candidates, int propagator, QORBrpScope* scope) {
    QORRawCollint orientations;
    for (int i = 0; i < candidates.Size(); ++i) orientations.Append(1);
    return QORMfTopoLookFor::ConnexBRepAccess(QORBaseUnknown_var(), MfIE_Current, propagator,
                                              As<QORIMfBRep>(rim.Spec()), scope, candidates, orientations, access);
  }
  HRESULT LookUp(const QORListValQORBaseUnknown_var& candidates, int propagator = kC1) {
    return LookUp(candidates, propagator, Scope());
  }
  /// Where the access found lies: the centre of its one cell.
  QORMathPoint Found() const {
    const auto cells = access ? access->GetBRepCells(Scope(), MfDefaultBRepType) : QORListValQORCell_var();
    return cells.Size() == 1 ? cells[1]->EstimateCenter() : QORMathPoint(-1, -1, -1);
  }
  bool FoundAt(const QORMathPoint& point) const { return Found().DistanceTo(point) < 1e-6; }

  Workbench::Part part;
  Workbench::Feature pad, first, second;
  Workbench::Reference rim;
  QORIBRepAccess_var access;
};

TEST_F(TopoLookFor, TheReferenceIsGoneWithItsOldCellKept) {
  QORListValQORBaseUnknown_var sick;
  As<QORIMfBRep>(rim.Spec())->GetSickCells(sick);
  EXPECT_TRUE(rim.Error());
  EXPECT_EQ(sick.Size(), 1);
}

TEST_F(TopoLookFor, TheOneEdgeAlongAFaceIsConfirmedByGeometry) {
  QORBreadcrumbRecorder recorder;
  ASSERT_EQ(LookUp({Edge({10, 15, 20})}), S_OK);
  EXPECT_TRUE(FoundAt({10, 15, 20}));
  EXPECT_TRUE(
      recorder.Has(-1, "QORMfTopoLookFor::ConnexBRepAccess ->better strategy: on shunte le REROUTE_LOGIQUE de base"));
  EXPECT_TRUE(
      recorder.Has(-1946, "QORMfTopoLookFor::ConnexBRepAccess OK_REROUTE_LOGIQUE_ET_GEOMETRIQUE_BETTER_STRATEGY"));
}

TEST_F(TopoLookFor, WithoutTheBetterStrategyTheOneEdgeAlongAFaceIsTheAnswerAtOnce) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("SEMANTIC_EDGE_REROUTE_BETTER_STRATEGY", "10");
  QORBreadcrumbRecorder recorder;
  ASSERT_EQ(LookUp({Edge({10, 15, 20})}), S_OK);
  EXPECT_TRUE(FoundAt({10, 15, 20}));
  EXPECT_TRUE(recorder.Has(-1, "QORMfTopoLookFor::ConnexBRepAccess OK_REROUTE_LOGIQUE"));
  EXPECT_FALSE(recorder.Has(-1946));
}

TEST_F(TopoLookFor, AmongSeveralEdgesAlongAFaceGeometryPicksTheOneWhereTheOldEdgeLay) {
  QORBreadcrumbRecorder recorder;
  ASSERT_EQ(LookUp(Rim()), S_OK);
  EXPECT_TRUE(FoundAt({10, 15, 20}));
  // Four chains of one sharp edge each, out of four edges met along the top face.
  EXPECT_TRUE(recorder.Has(-4 - 1000 * 4, "QORMfTopoLookFor::ConnexBRepAccess OK_REROUTE_GEOMETRIQUE_STANDARD"));
}

TEST_F(TopoLookFor, AnEdgeThatSharesNoFaceIsTheAnswerWhenItIsOneChainAlone) {
  QORBreadcrumbRecorder recorder;
  ASSERT_EQ(LookUp({Edge({10, 15, 15})}), S_OK);
  EXPECT_TRUE(FoundAt({10, 15, 15}));
  EXPECT_TRUE(recorder.Has(-7 - 100, "QORMfTopoLookFor::ConnexBRepAccess OK_REROUTE_CCX_UNIQUE "));
}

TEST_F(TopoLookFor, EdgesThatLieElsewhereGiveNoAnswer) {
  QORBreadcrumbRecorder recorder;
  const QORListValQORBaseUnknown_var across{Edge({15, 10, 20}), Edge({15, 20, 20})};
  EXPECT_EQ(LookUp(across), E_FAIL);
  EXPECT_FALSE(access);
  EXPECT_TRUE(recorder.Has(-2000, "QORMfTopoLookFor::ConnexBRepAccess vraiment pas au point"));
  EXPECT_TRUE(recorder.Has(9007, "QORMfTopoLookFor::ConnexBRepAccess"));
  // Without a propagator there are no chains to count.
  recorder.Clear();
  EXPECT_EQ(LookUp(across, kNoPropagator), E_FAIL);
  EXPECT_TRUE(recorder.Has(0, "QORMfTopoLookFor::ConnexBRepAccess vraiment pas au point"));
  EXPECT_FALSE(recorder.Has(-1945));

  EXPECT_EQ(LookUp(across, kC1, nullptr), E_FAIL);
  EXPECT_TRUE(recorder.Has(9012, "QORMfTopoLookFor::ConnexBRepAccess"));
}

TEST_F(TopoLookFor, ALogicalAnswerThatGeometryDoesNotConfirmIsRefusedOnlyWhenTheEdgeMadeChains) {
  // The one edge along the top face lies across the old edge: geometry finds nothing where the old edge lay.
  const QORListValQORBaseUnknown_var across{Edge({15, 10, 20})};
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(LookUp(across), E_FAIL);
  EXPECT_FALSE(access);
  EXPECT_TRUE(recorder.Has(-1000, "QORMfTopoLookFor::ConnexBRepAccess better strategy inefficace"));
  EXPECT_TRUE(recorder.Has(90071, "QORMfTopoLookFor::ConnexBRepAccess"));

  // Without chains the logical answer stands.
  recorder.Clear();
  ASSERT_EQ(LookUp(across, kNoPropagator), S_OK);
  EXPECT_TRUE(FoundAt({15, 10, 20}));
  EXPECT_TRUE(recorder.Has(-1,
                           "QORMfTopoLookFor::ConnexBRepAccess ->better strategy inefficace pour "
                           "notprop/oldalgo/nosickcells: OK REROUTE_LOGIQUE_BASIQUE"));
  EXPECT_FALSE(recorder.Has(90071));
}

TEST_F(TopoLookFor, WithoutTheStandardGeometricRoadNoAnswerStandsButALogicalOne) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("NO_SEMANTIC_EDGE_GEOM_STD_REROUTE", "1");
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(LookUp(Rim()), E_FAIL);
  EXPECT_TRUE(recorder.Has(9007));
  ASSERT_EQ(LookUp({Edge({10, 15, 20})}), S_OK);
  EXPECT_TRUE(FoundAt({10, 15, 20}));
}

TEST_F(TopoLookFor, TheControlledSearchSkipsAFeatureThatIsNoTangentEdgesInitialEdge) {
  QORBreadcrumbRecorder recorder;
  int inverted = -1;
  EXPECT_EQ(
      QORMfTopoLookFor::FindBRepAccessFromFtrBRepByMappingControled(105, As<QORIMfBRep>(rim.Spec()), access, inverted),
      S_OK);
  EXPECT_FALSE(access);
  EXPECT_EQ(inverted, 0);
  EXPECT_TRUE(
      recorder.Has(-1214, "QORMfTopoLookFor::FindBRepAccessFromFtrBRepByMappingControled -> non eligible au test"));
  EXPECT_EQ(QORMfTopoLookFor::FindBRepAccessFromFtrBRepByMappingControled(105, {}, access, inverted), E_FAIL);
  EXPECT_TRUE(recorder.Has(9201, "QORMfTopoLookFor::FindBRepAccessFromFtrBRepByMappingControled"));
}

/// An intersection edge made from the rim edge of a pocket, with its initial edge under it.
class ControlledLookUp : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    sketch = part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(10, 10, 20, 20));
    pocket = part.Pocket(sketch, 5);
    part.Update();
    part.Reference(pad.FaceAt({50, 25, 0}));
    const QORIBRepAccess_var rim = QORBRepDecode(As<QORCell>(pocket.EdgeAt({10, 15, 20}).cell),
                                                 QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0));
    const auto factory = As<QORIMfBRepFactory>(part.PartFeature()->GetFeatContainer());
    QORIMfBRep_var made;
    factory->CreateMfIntersectionEdge(made, rim, MfFeaturizeC1Intersection, pocket.Spec());
    ASSERT_TRUE(made);
    edge = As<QORIMfPrivIntersectionEdge>(made);
    As<QORIDescendants>(part.Find("References").Spec())->Append(As<QORISpecObject>(made));
    ASSERT_EQ(edge->GetIntersectionEdgeInit(initial), S_OK);
    ASSERT_TRUE(initial);
    As<QORIDescendants>(As<QORISpecObject>(made))->Append(As<QORISpecObject>(initial));
    part.Update();
  }
  void SetType(int type) {
    dynamic_cast<QORMfIntersectionEdge*>(edge.Get())->SetIntersectionEdgeType(static_cast<unsigned>(type));
  }
  /// The pocket's profile drawn again: its rim edges are new, and the initial edge keeps its old cell.
  void RedrawPocket(const Workbench::Profile& profile) {
    for (const std::string& name : sketch.Names()) sketch.Remove(name);
    sketch.Add(profile);
    part.Update();
  }

  Workbench::Part part;
  Workbench::Sketch sketch;
  Workbench::Feature pad, pocket;
  QORIMfPrivIntersectionEdge_var edge;
  QORIMfBRep_var initial;
};

TEST_F(ControlledLookUp, TheControlNumberSaysWhichTangentEdgesTakePart) {
  const struct {
    int type;
    int control;
    bool eligible;
  } cases[] = {
      {QORIMfIntersectionEdge::TgtEdge, 5, true},         {QORIMfIntersectionEdge::TgtIntersEdge, 5, false},
      {QORIMfIntersectionEdge::TgtIntersEdge, 105, true}, {QORIMfIntersectionEdge::IntersectionEdge, 105, false},
      {QORIMfIntersectionEdge::TgtEdge, 205, true},
  };
  for (const auto& c : cases) {
    SetType(c.type);
    QORBreadcrumbRecorder recorder;
    QORIBRepAccess_var access;
    int inverted = -1;
    const HRESULT status =
        QORMfTopoLookFor::FindBRepAccessFromFtrBRepByMappingControled(c.control, initial, access, inverted);
    EXPECT_FALSE(access);
    EXPECT_EQ(inverted, 0);
    EXPECT_EQ(recorder.Has(-1214), !c.eligible) << c.type << " " << c.control;
    // An initial edge that resolves has no old cells to map: no candidate.
    EXPECT_EQ(status, c.eligible ? E_FAIL : S_OK) << c.type << " " << c.control;
    EXPECT_EQ(recorder.Has(9211, "QORMfTopoLookFor::FindBRepAccessFromFtrBRepByMappingControled"), c.eligible);
  }
}

TEST_F(ControlledLookUp, ALostTangentEdgeIsFoundAgainOnlyWhereItsWireLiesAgain) {
  SetType(QORIMfIntersectionEdge::TgtEdge);
  RedrawPocket(Workbench::Rectangle(10, 10, 20, 20));
  QORListValQORBaseUnknown_var sick;
  initial->GetSickCells(sick);
  ASSERT_EQ(sick.Size(), 1);
  QORBreadcrumbRecorder recorder;
  QORIBRepAccess_var access;
  int inverted = -1;
  ASSERT_EQ(QORMfTopoLookFor::FindBRepAccessFromFtrBRepByMappingControled(5, initial, access, inverted), S_OK);
  ASSERT_TRUE(access);
  const auto cells = access->GetBRepCells(pocket.Spec(), MfDefaultBRepType);
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_LT(cells[1]->EstimateCenter().DistanceTo({10, 15, 20}), 1e-6);
  EXPECT_TRUE(recorder.Has(-1789, "QORMfTopoLookFor::FindBRepAccessFromFtrBRepByMappingControled YES!"));
  // The sick wire holds the old edge against the edge's own sense; the new edge, drawn the same way, stands
  // along its chain: it runs against the wire it stands for.
  QORBody_var sickBody;
  ASSERT_EQ(edge->GetDirectSickBody(sickBody), S_OK);
  QORDomain* sickWire = sickBody->GetDomain(1);
  ASSERT_EQ(sickWire->GetNbCells(1), 1);
  const auto* oldEdge = static_cast<QOREdge*>(sickWire->GetCells(1)[1]);
  const auto* newEdge = static_cast<QOREdge*>(cells[1].Get());
  ASSERT_EQ(sickWire->GetCellOrientation(oldEdge), -1);
  ASSERT_GT((oldEdge->GetEndVertex()->GetMathPoint() - oldEdge->GetStartVertex()->GetMathPoint()) *
                (newEdge->GetEndVertex()->GetMathPoint() - newEdge->GetStartVertex()->GetMathPoint()),
            0);
  EXPECT_EQ(inverted, 1);
  EXPECT_TRUE(recorder.Has(-1, "QORMfTopoLookFor::FindBRepAccessFromFtrBRepByMappingControled inversionix"));
}

TEST_F(ControlledLookUp, AnEdgeFoundWhoseWireIsAnotherIsNoAnswerAndNoFailure) {
  SetType(QORIMfIntersectionEdge::TgtEdge);
  // The rim edge on x = 10 grows from 10 to 15 long.
  RedrawPocket(Workbench::Rectangle(10, 10, 20, 25));
  QORBreadcrumbRecorder recorder;
  QORIBRepAccess_var access;
  int inverted = -1;
  EXPECT_EQ(QORMfTopoLookFor::FindBRepAccessFromFtrBRepByMappingControled(5, initial, access, inverted), S_OK);
  EXPECT_FALSE(access);
  EXPECT_EQ(inverted, 0);
  EXPECT_FALSE(recorder.Has(-1214)) << "the edge takes part";
  EXPECT_FALSE(recorder.Has(-1789));
}

}  // namespace
