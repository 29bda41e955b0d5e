// The option block's list form and dump, and the services that ask the geometric mapping directly on the
// bodies of a real pad before and after an edit: by level, at a point, from a cell's point and direction,
// and the vertex mapping by position.

#include <gtest/gtest.h>

#include <sstream>

#include "Host/Kernel/QORRZLOutput.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/FindBRepAccessFromCellUtils.h"
#include "Kivaform/QORMfReroute/GetCellsToSearchInForVertex.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteServices.h"
#include "Kivaform/QORMfReroute/src/QORGeomRerouteConfusion.h"
#include "Workbench/Builder/Part.h"

namespace {

QORCell* CellOf(const Workbench::Element& element) { return As<QORCell>(element.cell).Get(); }
bool Near(const QORMathPoint& a, const QORMathPoint& b) { return a.DistanceTo(b) < 1e-6; }

/// A pad of the given width by 50 by 20, with its first result's top face, rim edge along x and corner
/// vertex at the origin's top held.
struct EditedPad {
  explicit EditedPad(double width = 100) : width(width) {}
  double width;
  Workbench::Part part;
  Workbench::Sketch sketch = part.NewSketch(Workbench::Rectangle(width, 50));
  Workbench::Feature pad = part.Pad(sketch, 20);
  QORBody_var before = (part.Update(), pad.Result());
  QORCell* top = CellOf(pad.FaceAt({width / 2, 25, 20}));
  QORCell* rim = CellOf(pad.EdgeAt({width / 2, 0, 20}));
  QORCell* corner = CellOf(pad.VertexAt({0, 0, 20}));

  QORBody_var After() {
    part.Update();
    return pad.Result();
  }
  void Move(double dx, double dy) {
    for (const std::string& name : sketch.Names()) sketch.Move(name, dx, dy);
  }
};

/// The kernel's output stream, captured for the test's length.
struct CapturedOutput {
  std::ostringstream text;
  CapturedOutput() { QORRZLOutput::Redirect(&text); }
  ~CapturedOutput() { QORRZLOutput::Redirect(nullptr); }
};

}  // namespace

TEST(GeomRerouteMode, AFilterListGivesTheFieldsItHoldsAndNeverTheConvexity) {
  const QORGeomRerouteMode five = QORGeomRerouteModeOfFilters(QORRawCollint{1, 2, 3, 4, 5});
  EXPECT_EQ(five.Filter05_ConfusionCellule, 5);
  EXPECT_EQ(five.Filter06_SimpleDistanceForMin + five.Filter07_OrientationActive +
                five.Filter08_ComposanteConnexeActive + five.Filter09_ConvexityActive,
            0);
  const QORGeomRerouteMode eight = QORGeomRerouteModeOfFilters(QORRawCollint{1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(eight.Filter06_SimpleDistanceForMin, 6);
  EXPECT_EQ(eight.Filter08_ComposanteConnexeActive, 8);
  EXPECT_EQ(eight.Filter09_ConvexityActive, 0);
  // The reverse form writes the first six fields.
  QORGeomRerouteMode mode = eight;
  mode.Filter09_ConvexityActive = 9;
  EXPECT_EQ(QORGeomRerouteFiltersOfMode(mode), (QORRawCollint{1, 2, 3, 4, 5, 6}));
}

TEST(GeomRerouteMode, TheDumpWritesAHeaderAndOneLabelledLinePerFilter) {
  {
    CapturedOutput out;
    DumpOfQORGeomRerouteMode(nullptr);
    EXPECT_EQ(out.text.str(), " ===> options QORGeomRerouteMode: \n");
  }
  CapturedOutput out;
  QORGeomRerouteMode mode;
  mode.Filter01_BoiteEncombrementActive = 2;
  mode.Filter09_ConvexityActive = -1;
  DumpOfQORGeomRerouteMode(&mode);
  const std::string text = out.text.str();
  EXPECT_EQ(text.rfind(" ===> options QORGeomRerouteMode: \n Filter01_BoiteEncombrementActive:    2\n", 0), 0u);
  EXPECT_NE(text.find("\n Filter02_ViviciteActive              0\n"), std::string::npos);
  EXPECT_NE(text.find("\n Filter09_ConvexityActive             -1\n"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10);
}

TEST(GeomRerouteServices, ALevelWithTheConfusionTestFindsOnlyWhatStaysInPlace) {
  EditedPad pad;
  pad.Move(0, 2);
  const QORBody_var after = pad.After();
  const QORGeoFactory_var factory(after->GetFactory());
  const struct {
    int level;
    bool found;
  } cases[] = {{-3, true}, {0, true}, {1, false}, {3, false}, {4, true}};
  for (const auto& c : cases) {
    // The default distance, which is also the confusion test's tolerance.
    double distance = -1;
    QORCellListOut cells;
    const int result = QORGeomRerouteServices::GetCellsOnBodyFromCellByMapping(c.level, factory, after.Get(), pad.rim,
                                                                               distance, cells);
    EXPECT_EQ(result == 0 && cells && cells->Size() == 1, c.found) << "level " << c.level;
    if (c.found && cells) {
      EXPECT_TRUE(Near((*cells)[1]->EstimateCenter(), {50, 2, 20})) << "level " << c.level;
    }
  }
}

TEST(GeomRerouteServices, ARimMovedByTheSearchDistanceIsFoundWhenTheNextEdgeIsFiveTimesFarther) {
  // The whole-body mapping searches within 100 resolutions (0.1), divided by the first filter when it is
  // above 1. The rim moves by 0.05: nearer than 0.1, exactly at 0.05, beyond 0.025 and 0.01, where it must
  // stand more than five times nearer than the next edge.
  const struct {
    double depth;
    int first;
    bool found;
  } cases[] = {{50, 1, true},
               {50, 2, true},
               {50, 4, true},
               {50, 10, true},
               // On a pad 0.15 deep the far rim ends 0.2 from the old one, within five times 0.05.
               {0.15, 1, true},
               {0.15, 2, false},
               {0.15, 4, false},
               {0.15, 10, false}};
  for (const auto& c : cases) {
    Workbench::Part part;
    Workbench::Sketch sketch = part.NewSketch(Workbench::Rectangle(100, c.depth));
    Workbench::Feature pad = part.Pad(sketch, 20);
    part.Update();
    const QORCell_var rim = As<QORCell>(pad.EdgeAt({50, 0, 20}).cell);
    const QORISpecObject_var solid =
        As<QORIMfBRep>(part.Reference(pad.FaceAt({50, c.depth / 2, 20})).Spec())->GetSupport();
    for (const std::string& name : sketch.Names()) sketch.Move(name, 0, 0.05);
    part.Update();

    const QORRawCollint filters{c.first, 1, 1, 1, 0, 0};
    QORCell* found = nullptr;
    QORIBRepAccess_var access;
    const HRESULT result = FindBRepAccessFromCellUtils::OldCall_GetBRepAccessFromCellAndSpecByMapping(
        0, &filters, 0, nullptr, rim.Get(), 0, solid, nullptr, nullptr, nullptr, found, access);
    EXPECT_EQ(result == S_OK, c.found) << "depth " << c.depth << ", first filter " << c.first;
    if (c.found && found) {
      EXPECT_TRUE(Near(found->EstimateCenter(), {50, 0.05, 20})) << "depth " << c.depth << ", first filter " << c.first;
    }
  }
}

TEST(GeomRerouteServices, TheCellAtAPointIsOfTheDimensionAsked) {
  EditedPad pad;
  QORGeoFactory_var factory(pad.before->GetFactory());
  QORBody_var body = pad.before;
  QORRawCollint filters{1, 1, 1, 1, 0};
  const struct {
    int dimension;
    QORMathPoint point;
    QORMathDirection direction;
    QORCell* expected;
  } cases[] = {
      {0, {0, 0, 20}, QORMathDirection(0, 0, 1), pad.corner},
      {1, {50, 0, 20}, QORMathDirection(1, 0, 0), pad.rim},
      {2, {50, 25, 20}, QORMathDirection(0, 0, 1), pad.top},
  };
  for (const auto& c : cases) {
    double distance = -1;
    QORCell_var cell;
    double cellDistance = -1;
    EXPECT_EQ(QORGeomRerouteServices::GetCellAndDistanceOnBodyByMapping(factory, body, filters, distance, c.dimension,
                                                                        c.point, c.direction, cell, cellDistance),
              S_OK);
    EXPECT_EQ(cell.Get(), c.expected) << "dimension " << c.dimension;
    EXPECT_NEAR(cellDistance, 0, 1e-9);
    EXPECT_NEAR(distance, 100 * factory->GetResolution(), 1e-12) << "a negative distance becomes the default";
  }
  // No vertex on a point is no failure; a list of three filters is refused before any search.
  double distance = -1, cellDistance = 0;
  QORCell_var cell;
  EXPECT_EQ(QORGeomRerouteServices::GetCellAndDistanceOnBodyByMapping(factory, body, filters, distance, 0, {1, 1, 1},
                                                                      QORMathDirection(0, 0, 1), cell, cellDistance),
            S_OK);
  EXPECT_FALSE(cell);
  QORRawCollint three{1, 1, 1};
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(QORGeomRerouteServices::GetCellAndDistanceOnBodyByMapping(factory, body, three, distance, 1, {50, 0, 20},
                                                                      QORMathDirection(1, 0, 0), cell, cellDistance),
            E_FAIL);
  EXPECT_TRUE(crumbs.Has(9103, "Erreur GetCellAndDistanceOnBodyByMapping(QORMathPoint);"));
}

TEST(GeomRerouteServices, ACellGivesItsPointWithTheEdgesTangentOrTheFacesNormal) {
  EditedPad pad;
  const QORMathDirection untouched(0.6, 0.8, 0);
  const struct {
    QORCell* cell;
    int dimension;
    QORMathPoint point;
    QORMathDirection direction;
  } cases[] = {
      {pad.corner, 0, {0, 0, 20}, untouched},
      {pad.top, 2, {50, 25, 20}, QORMathDirection(0, 0, 1)},
  };
  for (const auto& c : cases) {
    QORCell_var cell(c.cell);
    QORMathPoint point;
    QORMathDirection direction = untouched;
    int dimension = -1;
    ASSERT_EQ(QORGeomRerouteServices::GetPointAndDirectionFromCell(cell, point, direction, dimension), S_OK);
    EXPECT_EQ(dimension, c.dimension);
    EXPECT_TRUE(Near(point, c.point));
    EXPECT_NEAR(QORMathVector(direction) * QORMathVector(c.direction), 1, 1e-9);
  }
  // The rim's point is the middle of its range, its direction the edge's tangent there.
  QORCell_var rim(pad.rim);
  QORMathPoint point;
  QORMathDirection direction;
  int dimension = -1;
  ASSERT_EQ(QORGeomRerouteServices::GetPointAndDirectionFromCell(rim, point, direction, dimension), S_OK);
  auto* edge = static_cast<QOREdge*>(pad.rim);
  double start = 0, end = 0;
  edge->GetParams(start, end);
  EXPECT_TRUE(Near(point, edge->GetCurve()->Eval(0.5 * (start + end))));
  EXPECT_TRUE(Near(point, {50, 0, 20}));
  EXPECT_NEAR(std::abs(QORMathVector(direction) * QORMathVector(1, 0, 0)), 1, 1e-9);
}

TEST(GeomRerouteServices, TheRimOfATallerPadsBaseIsConfusedWithTheOldOneButNotTheTopRim) {
  EditedPad pad;
  QORCell* base = CellOf(pad.pad.EdgeAt({50, 0, 0}));
  pad.pad.SetLength(30);
  const QORBody_var after = pad.After();
  const QORGeoFactory_var factory(after->GetFactory());
  QORCell* newBase = CellOf(pad.pad.EdgeAt({50, 0, 0}));
  QORCell* newRim = CellOf(pad.pad.EdgeAt({50, 0, 30}));
  ASSERT_NE(newBase, base) << "the edit makes new cells";
  EXPECT_EQ(GetEdgeEdgeConfusion(factory, 0.001, base, newBase), 0);
  EXPECT_NE(GetEdgeEdgeConfusion(factory, 0.001, pad.rim, newRim), 0);
}

TEST(VertexMapping, AVertexIsTakenByPositionOnlyWellAheadOfTheNextOne) {
  // Mode 0 tolerates 0.01 and wants the next vertex 1000 times further: 5 for a vertex 0.005 away.
  const struct {
    double width;
    bool found;
  } cases[] = {{10, true}, {4, false}};
  for (const auto& c : cases) {
    EditedPad pad(c.width);
    pad.Move(0.005, 0);
    const QORBody_var after = pad.After();
    QORCell* found = nullptr;
    QORListPtrQORCell candidates;
    QORBreadcrumbRecorder crumbs;
    const HRESULT result = GetCellsToSearchInForVertex::GetCellsOnBodyFromVertexByMapping(
        0.01, 1000, after.Get(), pad.corner, &candidates, &found);
    EXPECT_EQ(SUCCEEDED(result), c.found) << "width " << c.width;
    if (c.found) {
      ASSERT_NE(found, nullptr);
      EXPECT_TRUE(Near(found->EstimateCenter(), {0.005, 0, 20}));
    } else {
      EXPECT_EQ(found, nullptr);
      EXPECT_TRUE(crumbs.Has(9706, "Erreur GetCellsToSearchInForVertex::GetCellsOnBodyFromVertexByMapping;"));
      EXPECT_TRUE(candidates.IsEmpty()) << "a failed mapping leaves no candidate";
      // Candidates the caller gave are its own: a failure leaves them as they were.
      QORListPtrQORCell given = after->GetAllCells(0);
      const QORListPtrQORCell before = given;
      EXPECT_EQ(GetCellsToSearchInForVertex::GetCellsOnBodyFromVertexByMapping(0.01, 1000, after.Get(), pad.corner,
                                                                               &given, &found),
                E_FAIL);
      EXPECT_EQ(given, before) << "width " << c.width;
    }
  }
}

TEST(VertexMapping, ACoincidentVertexWinsWhateverTheDistancesAndOneCandidateWinsAtRatioOne) {
  EditedPad pad(4);
  pad.pad.SetLength(30);
  const QORBody_var after = pad.After();
  // The base corner stays where it was, with other vertices 4 away: only coincidence decides.
  QORCell* base = CellOf(pad.pad.VertexAt({0, 0, 0}));
  QORCell* oldBase = nullptr;
  for (QORCell* vertex : pad.before->GetAllCells(0))
    if (Near(vertex->EstimateCenter(), {0, 0, 0})) oldBase = vertex;
  ASSERT_NE(oldBase, nullptr);
  QORCell* found = nullptr;
  QORListPtrQORCell candidates;
  ASSERT_EQ(GetCellsToSearchInForVertex::GetCellsOnBodyFromVertexByMapping(0.01, 1000, after.Get(), oldBase,
                                                                           &candidates, &found),
            S_OK);
  EXPECT_EQ(found, base);
  // A lone candidate at ratio 1 is the answer, however far it is.
  QORListPtrQORCell lone{CellOf(pad.pad.VertexAt({4, 50, 30}))};
  ASSERT_EQ(
      GetCellsToSearchInForVertex::GetCellsOnBodyFromVertexByMapping(1.0, 1, after.Get(), pad.corner, &lone, &found),
      S_OK);
  EXPECT_TRUE(Near(found->EstimateCenter(), {4, 50, 30}));
}
