// The edges where face lists of a real block meet, in each resolution mode of intersection edges.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfTopoResolve.h"
#include "Workbench/Builder/Part.h"

namespace {

using Mode = QORIMfIntersectionEdge::QORMfResolutionMode;
// Breadcrumbs are looked up by code and function name together, so a renamed function needs this
// string changed with it.
constexpr const char* kIntersect = "QORMfTopoResolve::GetCellsIntersect";

/// A block of 100 x 50 x 20 and its faces.
class TopoResolve : public ::testing::Test {
 protected:
  void SetUp() override {
    pad_ = part_.Pad(Workbench::Rectangle(100, 50), 20);
    part_.Update();
  }
  QORBody* Body() const { return pad_.Result().Get(); }
  // The points passed below are face centres. A point on an edge would lie on two faces and leave
  // the choice open.
  QORBaseUnknown_var FaceAt(const QORMathPoint& point) const { return pad_.FaceAt(point).cell; }
  QORBaseUnknown_var Top() const { return FaceAt({50, 25, 20}); }
  QORBaseUnknown_var Front() const { return FaceAt({50, 0, 10}); }
  QORBaseUnknown_var Right() const { return FaceAt({100, 25, 10}); }
  /// The centres of the edges, as found.
  static std::vector<QORMathPoint> Centres(const QORListValQORBaseUnknown_var& edges) {
    std::vector<QORMathPoint> centres;
    // An edge is recognised by its centre: the one between top and front runs from (0, 0, 20) to
    // (100, 0, 20) and gives (50, 0, 20).
    for (const auto& edge : edges) centres.push_back(CellOf(edge)->EstimateCenter());
    return centres;
  }
  static bool Holds(const std::vector<QORMathPoint>& centres, const QORMathPoint& point) {
    for (const QORMathPoint& centre : centres)
      if (centre.DistanceTo(point) < 1e-6) return true;
    return false;
  }
  HRESULT Intersect(QORListValQORBaseUnknown_var first, QORListValQORBaseUnknown_var second, int mode,
                    QORListValQORBaseUnknown_var& edges, QORRawCollint* values = nullptr,
                    QORListValQORBaseUnknown_var* domains = nullptr) {
    // The mode comes in as an int so that a test can also pass numbers outside the enumeration,
    // such as 0 and -1.
    const auto resolution = static_cast<Mode>(mode);
    return QORMfTopoResolve::GetCellsIntersect(MfIE_R22SP4, Body(), first, second, resolution, edges, values, domains);
  }

  Workbench::Part part_;
  Workbench::Feature pad_;
  // As a member it exists before SetUp runs and gathers crumbs through the whole test; a test that
  // repeats a check has to clear it in between.
  QORBreadcrumbRecorder crumbs_;
};

}  // namespace

TEST_F(TopoResolve, GivesTheEdgesCommonToTwoListsWithTheirSenseInTheFirstAndTheirDomain) {
  // Both modes must give the same answer for these lists, so one set of expectations serves them.
  for (const int mode : {QORIMfIntersectionEdge::GeneratedEdges, QORIMfIntersectionEdge::ListAgainstList}) {
    QORListValQORBaseUnknown_var edges{QORBaseUnknown_var(Top())};  // appended to, not emptied
    QORRawCollint values;
    QORListValQORBaseUnknown_var domains;
    ASSERT_EQ(Intersect({Top()}, {Front(), Right()}, mode, edges, &values, &domains), S_OK);
    // One entry put in beforehand plus two found. Front and right also share an edge, but both are
    // in the second list, so it does not count.
    ASSERT_EQ(edges.Size(), 3);
    // Positions start at 1. Taking out the first entry lines up edges[k] with values[k] and
    // domains[k], which started empty.
    edges.RemovePosition(1);
    const auto centres = Centres(edges);
    EXPECT_TRUE(Holds(centres, {50, 0, 20}));
    EXPECT_TRUE(Holds(centres, {100, 25, 20}));
    ASSERT_EQ(values.Size(), 2);
    ASSERT_EQ(domains.Size(), 2);
    for (int k = 1; k <= 2; ++k) {
      auto* edge = dynamic_cast<QOREdge*>(edges[k].Get());
      const QORVertex_var start = edge->GetStartVertex(), end = edge->GetEndVertex();
      // With its value, the edge runs round the top face counterclockwise seen from above: along +x on the
      // front, along +y on the right.
      const QORMathVector run = values[k] * (end->GetMathPoint() - start->GetMathPoint());
      // Each run has one component that is not zero, so the sum gives its direction. If the front
      // edge is stored from (100, 0, 20) to (0, 0, 20), the difference is (-100, 0, 0) and its
      // value must be negative to give a positive sum. A value of 0 would fail too.
      EXPECT_GT(run.GetX() + run.GetY(), 0) << k;
      EXPECT_EQ(domains[k].Get(), Body()->GetDomain(1));
    }
  }
  // Common edges of an empty second list: nothing.
  QORListValQORBaseUnknown_var edges;
  EXPECT_EQ(Intersect({Top()}, {}, QORIMfIntersectionEdge::GeneratedEdges, edges), S_OK);
  EXPECT_TRUE(edges.IsEmpty());
}

TEST_F(TopoResolve, GivesTheEdgesInsideOneListOnceAndThoseBetweenAListAndTheRest) {
  QORListValQORBaseUnknown_var edges;
  QORRawCollint values;
  // The three faces meet in pairs at the corner (100, 0, 20). Each shared edge is reachable from
  // two of them and must still come out once.
  ASSERT_EQ(Intersect({Top(), Front(), Right()}, {}, QORIMfIntersectionEdge::FreeEdges, edges, &values), S_OK);
  auto centres = Centres(edges);
  ASSERT_EQ(centres.size(), 3u);
  EXPECT_TRUE(Holds(centres, {50, 0, 20}));
  EXPECT_TRUE(Holds(centres, {100, 25, 20}));
  EXPECT_TRUE(Holds(centres, {100, 0, 10}));
  // No sense is given in this mode: both faces of each edge belong to the same list, and the value
  // is 0.
  EXPECT_EQ(values, (QORRawCollint{0, 0, 0}));

  // The top against the faces in neither list: back, left and right, not the front.
  edges.RemoveAll();
  ASSERT_EQ(Intersect({Top()}, {Front()}, QORIMfIntersectionEdge::ListAgainstCurrent, edges), S_OK);
  centres = Centres(edges);
  // The top has four edges, and the one it shares with the front drops out.
  ASSERT_EQ(centres.size(), 3u);
  EXPECT_TRUE(Holds(centres, {50, 50, 20}));
  EXPECT_TRUE(Holds(centres, {0, 25, 20}));
  EXPECT_TRUE(Holds(centres, {100, 25, 20}));
}

TEST_F(TopoResolve, RefusesAMissingBodyAnUnknownModeAndCellsThatAreNotFacesOfTheBody) {
  QORListValQORBaseUnknown_var edges, first{Top()}, second{Front()};
  const auto generated = QORIMfIntersectionEdge::GeneratedEdges;
  EXPECT_EQ(
      QORMfTopoResolve::GetCellsIntersect(MfIE_R22SP4, nullptr, first, second, generated, edges, nullptr, nullptr),
      E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9001, kIntersect));
  // Application is a named mode but is refused here with the same code as the two numbers that
  // name none.
  for (const int mode : {int(QORIMfIntersectionEdge::Application), 0, -1}) {
    crumbs_.Clear();
    EXPECT_EQ(Intersect({Top()}, {Front()}, mode, edges), E_FAIL) << mode;
    EXPECT_TRUE(crumbs_.Has(9002, kIntersect)) << mode;
  }
  // This edge belongs to the right body, so it is refused for its kind. The code tells which list
  // held it: 9003 for the first, 9004 for the second.
  const QORBaseUnknown_var edge = pad_.EdgeAt({50, 0, 20}).cell;
  EXPECT_EQ(Intersect({edge}, {Front()}, generated, edges), E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9003, kIntersect));
  EXPECT_EQ(Intersect({Top()}, {edge}, QORIMfIntersectionEdge::ListAgainstCurrent, edges), E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9004, kIntersect));
  // A face of another body in the first list.
  Workbench::Part other;
  const auto pad = other.Pad(Workbench::Rectangle(10, 10), 5);
  other.Update();
  crumbs_.Clear();
  // This cell is a face and passes the check on kind. The failure leaves a crumb under each of
  // three function names, so the path can be followed.
  EXPECT_EQ(Intersect({pad.FaceAt({5, 5, 5}).cell}, {Front()}, QORIMfIntersectionEdge::ListAgainstCurrent, edges),
            E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9302, "QORMfTopoResolve::ContactEdgesOnList"));
  EXPECT_TRUE(crumbs_.Has(9104, "QORMfTopoResolve::ZyvaCellsIntersect"));
  EXPECT_TRUE(crumbs_.Has(9005, kIntersect));
  // The same list went through all the refused calls above, so this covers each of them.
  EXPECT_TRUE(edges.IsEmpty());
}
