// Selectors of a pad's faces and edges compared across the two ways of designating them: a functional face or
// edge has the history of the relimited one, so it is impacted by, included in and rerouted through the same
// elements.

#include <gtest/gtest.h>

#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

using Workbench::Rectangle;

/// A 100 x 50 x 20 pad and the selectors of its top and bottom faces and of the front edges under them.
struct PadSelectors {
  // The part must be updated before the scope is looked up and before faces or edges are picked by
  // point, because both rely on the pad's computed result.
  PadSelectors() {
    pad = part.Pad(Rectangle(100, 50), 20);
    part.Update();
    scope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
  }
  // Finds the face by a point on it and makes a selector of the requested kind in the pad's scope.
  // Both kinds start from the same cell, so any difference between two selectors at one point
  // comes from the kind alone.
  QORReportSelect_var Face(const QORMathPoint& at, int kind) const {
    return QORReportSelect::GetSelect(scope, pad.FaceAt(at).cell, kind);
  }
  QORReportSelect_var Edge(const QORMathPoint& at, int kind) const {
    return QORReportSelect::GetSelect(scope, pad.EdgeAt(at).cell, kind);
  }
  Workbench::Part part;
  Workbench::Feature pad;
  QORBrpScope* scope = nullptr;
};

// Each point is the middle of its face or edge: the front edges run along x from 0 to 100 at y =
// 0, so their middles are at x = 50, with z = 20 on top and z = 0 below.
constexpr QORMathPoint kTop{50, 25, 20}, kBottom{50, 25, 0}, kTopFrontEdge{50, 0, 20}, kBottomFrontEdge{50, 0, 0};

}  // namespace

TEST(FunctionalSelectors, AFaceOfEitherKindImpactsAndIsIncludedInTheEdgesItBoundsOfEitherKind) {
  const PadSelectors pad;
  ASSERT_NE(pad.scope, nullptr);
  using K = QORReportSelect;
  // The first four rows pair the top face with its own front edge in every combination of kinds
  // and expect 1. The last two pair the bottom face with that same edge, which it does not bound,
  // and expect 0.
  const struct {
    const char* pair;
    QORReportSelect_var face, edge;
    int expected;
  } cases[] = {
      {"relimited top, relimited edge", pad.Face(kTop, K::RelimitedFace), pad.Edge(kTopFrontEdge, K::RelimitedEdge), 1},
      {"relimited top, functional edge", pad.Face(kTop, K::RelimitedFace), pad.Edge(kTopFrontEdge, K::FunctionalEdge),
       1},
      {"functional top, relimited edge", pad.Face(kTop, K::FunctionalFace), pad.Edge(kTopFrontEdge, K::RelimitedEdge),
       1},
      {"functional top, functional edge", pad.Face(kTop, K::FunctionalFace), pad.Edge(kTopFrontEdge, K::FunctionalEdge),
       1},
      {"relimited bottom, functional edge", pad.Face(kBottom, K::RelimitedFace),
       pad.Edge(kTopFrontEdge, K::FunctionalEdge), 0},
      {"functional bottom, relimited edge", pad.Face(kBottom, K::FunctionalFace),
       pad.Edge(kTopFrontEdge, K::RelimitedEdge), 0},
  };
  for (const auto& with : cases) {
    ASSERT_TRUE(with.face && with.edge) << with.pair;
    EXPECT_EQ(with.face->IsSelectorImpacted(*with.edge), with.expected) << with.pair;
    EXPECT_EQ(with.face->IsIncludedIn(*with.edge), with.expected) << with.pair;
    // The relation runs one way only, so this stays 0 even in the rows where the face impacts the
    // edge.
    EXPECT_EQ(with.edge->IsSelectorImpacted(*with.face), 0) << with.pair << ": the face is not made from the edge";
  }
  const auto relimited = pad.Face(kTop, K::RelimitedFace), functional = pad.Face(kTop, K::FunctionalFace);
  // Between the two kinds of one face, inclusion holds in both directions, unlike the one-way
  // impact between face and edge.
  EXPECT_EQ(relimited->IsIncludedIn(*functional), 1);
  EXPECT_EQ(functional->IsIncludedIn(*relimited), 1);
}

TEST(FunctionalSelectors, AFunctionalEdgeReroutedFromAFaceStaysFunctionalOnTheNewFace) {
  const PadSelectors pad;
  using K = QORReportSelect;
  const auto top = pad.Face(kTop, K::RelimitedFace), bottom = pad.Face(kBottom, K::RelimitedFace);
  const auto edge = pad.Edge(kTopFrontEdge, K::FunctionalEdge);
  ASSERT_TRUE(top && bottom && edge);

  // The edge lies between the top and front faces. Replacing top by bottom keeps the front face,
  // so the result is the edge at z = 0. Both faces passed are relimited, so the functional kind
  // can only come from the edge itself.
  const auto rerouted = edge->Reroute(*top, *bottom);
  ASSERT_TRUE(rerouted);
  EXPECT_EQ(rerouted->IsEqual(pad.Edge(kBottomFrontEdge, K::FunctionalEdge).Get()), 1);
  EXPECT_EQ(rerouted->IsEqual(pad.Edge(kBottomFrontEdge, K::RelimitedEdge).Get()), 0) << "it stays functional";

  const auto functionalTop = pad.Face(kTop, K::FunctionalFace);
  // Here the selector being rerouted is the replaced face itself, so the result is the whole
  // bottom face, again in the functional kind although the replacement passed in is relimited.
  const auto whole = functionalTop->Reroute(*top, *bottom);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->IsEqual(pad.Face(kBottom, K::FunctionalFace).Get()), 1);
}
