// The geometric searches: a face or an edge of a pad before an edit found again among the cells of the
// edited pad by its point and direction, within a distance or well ahead of the next candidate.

#include <gtest/gtest.h>

#include <cmath>

#include "Host/Kernel/QORTopCreateDomainsOperator.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteSearch.h"
#include "Kivaform/QORMfReroute/src/QORGeomRerouteConfusion.h"
#include "Workbench/Builder/Part.h"

namespace {

// Tests compare this text character for character with what the search records, together with a
// numeric code, so a change of wording in the search has to be made here too.
constexpr const char* kOnCellsText = "Erreur GetCellsAndDistanceOnCellsFromCellByReroute;";

// Hands out a bare pointer after the temporary handle is gone, so something else has to keep the
// cell alive; for the old cells that is the body held in EditedPad.
QORCell* CellOf(const Workbench::Element& element) { return As<QORCell>(element.cell).Get(); }

/// A pad of 100 by 50 by 20, with the cells of its first result held: its top face and the rim edge along x.
struct EditedPad {
  // The members initialise in the order they are declared, and each step uses the ones above it:
  // the sketch needs the part, the pad needs the sketch, and the two cells need a pad that is
  // already built. Reordering them breaks the fixture.
  Workbench::Part part;
  Workbench::Sketch sketch = part.NewSketch(Workbench::Rectangle(100, 50));
  Workbench::Feature pad = part.Pad(sketch, 20);
  // The comma runs the update first and then reads the result, so the body is built before the two
  // lines below look up cells by point.
  QORBody_var before = (part.Update(), pad.Result());
  QORCell* top = CellOf(pad.FaceAt({50, 25, 20}));
  QORCell* rim = CellOf(pad.EdgeAt({50, 0, 20}));

  // Rebuilds after the edits and returns the new result. The old body and its two cells stay as
  // they were, since they are what the tests hand over as lost cells.
  QORBody_var After() {
    part.Update();
    return pad.Result();
  }
  // Shifts everything the sketch names by the same amount, which keeps the rectangle's shape. The
  // solid follows at the next call of After().
  void Move(double dx, double dy) {
    for (const std::string& name : sketch.Names()) sketch.Move(name, dx, dy);
  }
};

/// The box, vivicity and tangency filters with the near-edge factor 1, and no confusion test.
const QORRawCollint kNearFilters{1, 1, 1, 1, 0};
// The same as the filters above except for the fifth entry, which adds the confusion test on the
// cell found.
const QORRawCollint kConfusionFilters{1, 1, 1, 1, 1};

bool Near(const QORMathPoint& a, const QORMathPoint& b) { return a.DistanceTo(b) < 1e-6; }

/// The face the multi-point search with the normal filter finds for one point; null when it fails.
QORCell* FaceFromOnePoint(const QORGeoFactory_var& factory, const QORBody_var& body, const QORListPtrQORCell& faces,
                          const QORMathPoint& at, const QORMathDirection& direction, double distance) {
  // With the tangency entry alone switched on here, a face is judged by its normal and its
  // distance, and the box is not asked for.
  QORGeomRerouteMode mode;
  mode.Filter03_TangenteActive = 1;
  QORGeomRerouteCellsToSearchIn candidates;
  candidates.Cells = faces;
  QORPoint_var point = factory->CreatePoint(at);
  QORCartesianPoint* points[1] = {point.Get()};
  QORMathDirection directions[1] = {direction};
  QORCellListOut cells;
  QORDistanceListOut distances;
  const int result =
      GetFacesFromPoint(&mode, distance, factory, 1, points, directions, body.Get(), &candidates, cells, distances);
  // The point lives in the body's factory, so it is removed before the result is looked at; that
  // way it goes on success and on failure alike.
  factory->Remove(point.Get());
  // Three conditions guard the access: a zero code, a list that exists and exactly one cell in it.
  // These lists count from 1.
  return result == 0 && cells && cells->Size() == 1 ? (*cells)[1] : nullptr;
}

}  // namespace

// Raising the pad from 20 to 30 puts both the new top and the new rim 10 away from the old ones,
// inside the search distance of 15.
TEST(GeometricSearch, FindsTheTopFaceAndTheRimEdgeOfATallerPad) {
  EditedPad pad;
  pad.pad.SetLength(30);
  const QORBody_var after = pad.After();
  const QORGeoFactory_var factory(after->GetFactory());

  for (QORCell* lost : {pad.top, pad.rim}) {
    // The distance is passed by reference and the lists are appended to, so all three start afresh
    // for each lost cell.
    double distance = 15;
    QORCellListOut cells;
    QORDistanceListOut distances;
    ASSERT_EQ(GetCellsAndDistanceOnBodyFromCellByReroute(&kNearFilters, factory, after.Get(), lost, distance, cells,
                                                         distances),
              0);
    ASSERT_EQ(cells->Size(), 1);
    EXPECT_EQ((*cells)[1]->GetDimension(), lost->GetDimension());
    // The centre keeps its x and y and rises to z 30: the face is expected at its middle, the edge
    // at y 0.
    const QORMathPoint expected = lost->GetDimension() == 2 ? QORMathPoint(50, 25, 30) : QORMathPoint(50, 0, 30);
    EXPECT_TRUE(Near((*cells)[1]->EstimateCenter(), expected));
    EXPECT_NEAR((*distances)[1], 10, 1e-6);
  }
}

// Uses the form that takes a mode, a candidate list and a lost cell with a sense. The pad slides 2
// along y, so the rim's middle goes from (50, 0, 20) to (50, 2, 20).
TEST(GeometricSearch, FindsTheCellsOfAMovedPadAndOrientsTheEdge) {
  EditedPad pad;
  pad.Move(0, 2);
  const QORBody_var after = pad.After();
  const QORGeoFactory_var factory(after->GetFactory());

  QORGeomRerouteMode mode;
  mode.Filter01_BoiteEncombrementActive = 1;
  mode.Filter03_TangenteActive = 1;
  QORGeomRerouteCellsToSearchIn candidates;
  // Dimension 1 selects the edges of the new body, matching the lost cell, which is an edge too.
  candidates.Cells = after->GetAllCells(1);
  for (const int sense : {1, -1}) {
    QORGeomRerouteCellToFind lost;
    lost.Cell = pad.rim;
    lost.Orientation = sense;
    // Zero asks for the default distance, which the search writes back into this variable.
    double distance = 0;
    QORCellListOut cells;
    QORDistanceListOut distances;
    QORRawCollint orientations;
    // Nearer than the default distance of 100 resolutions there is nothing; within the box of 30 such
    // distances the rim stands alone.
    ASSERT_EQ(GetCellsAndDistanceOnCellsFromCellByReroute(&mode, factory, after.Get(), &candidates, lost, distance,
                                                          cells, distances, &orientations),
              0);
    EXPECT_NEAR(distance, 100 * factory->GetResolution(), 1e-12) << "the default distance is handed back";
    EXPECT_TRUE(Near((*cells)[1]->EstimateCenter(), {50, 2, 20}));
    EXPECT_NEAR((*distances)[1], 2, 1e-6);
    // The reversed tangent of a lost edge of orientation -1 runs against the found edge.
    auto* found = static_cast<QOREdge*>((*cells)[1]);
    // The old tangent is taken at the middle of the edge's parameter range, the new one at the
    // matching moved point, so the two are compared at the same place along the rim.
    auto* old = static_cast<QOREdge*>(pad.rim);
    double start = 0, end = 0;
    old->GetParams(start, end);
    // The product of the two tangents is positive when the edges run the same way. With sense -1
    // and edges that run alike, the expected orientation is -1; if they run opposite ways it is 1.
    const double same = QORMathVector(old->EvalTangent(0.5 * (start + end))) *
                        QORMathVector(found->EvalTangent(found->GetCurve()->GetParam({50, 2, 20})));
    EXPECT_EQ(orientations[1], same > 0 ? sense : -sense);
  }
}

// The slot leaves two pieces of the top, x from 0 to 10 and from 20 to 100. The old middle at x 50
// lies on the second, so that piece has to be found for the face and for the edge.
TEST(GeometricSearch, FindsThePieceOfASplitFaceUnderTheOldPoint) {
  EditedPad pad;
  // A slot across the whole pad near one end cuts the top face and the rim edge in two.
  const Workbench::Feature slot =
      pad.part.Pocket(pad.part.NewSketch(pad.pad.FaceAt({50, 25, 20}), Workbench::Rectangle(10, -10, 20, 60)), 5);
  // The pocket is cut 5 deep into a pad 20 high and overshoots it in y on both sides, so the top
  // is divided while the solid stays in one piece.
  pad.part.Update();
  const QORBody_var after = slot.Result();
  const QORGeoFactory_var factory(after->GetFactory());

  // A distance of 1 is enough, because the old middles still lie exactly on the remaining pieces.
  double distance = 1;
  QORCellListOut cells;
  QORDistanceListOut distances;
  ASSERT_EQ(GetCellsAndDistanceOnBodyFromCellByReroute(&kNearFilters, factory, after.Get(), pad.top, distance, cells,
                                                       distances),
            0);
  ASSERT_EQ(GetCellsAndDistanceOnBodyFromCellByReroute(&kNearFilters, factory, after.Get(), pad.rim, distance, cells,
                                                       distances),
            0);
  ASSERT_EQ(cells->Size(), 2) << "the second search appends to the lists of the first";
  auto* face = static_cast<QORFace*>((*cells)[1]);
  EXPECT_TRUE(face->IsPointInside({50, 25, 20}));
  // The point at x 5 belongs to the short piece on the other side of the slot, which shows that
  // the two pieces are separate faces.
  EXPECT_FALSE(face->IsPointInside({5, 25, 20}));
  EXPECT_NEAR((*distances)[1], 0, 1e-6);
  // The long piece of the rim starts where the slot ends, at x 20.
  EXPECT_NEAR((*cells)[2]->GetBoundingBox().GetLow().GetX(), 20, 1e-6);
  EXPECT_NEAR((*distances)[2], 0, 1e-6);
}

TEST(GeometricSearch, AnEdgeWithoutClearMatchFailsAndDropsEarlierResults) {
  EditedPad pad;
  pad.pad.SetLength(30);
  const QORBody_var after = pad.After();
  const QORGeoFactory_var factory(after->GetFactory());

  double distance = 15;
  QORCellListOut cells;
  QORDistanceListOut distances;
  // This search succeeds and fills the lists, so that the failure further down has something to
  // delete.
  ASSERT_EQ(GetCellsAndDistanceOnBodyFromCellByReroute(&kNearFilters, factory, after.Get(), pad.top, distance, cells,
                                                       distances),
            0);
  // Within 1 mm nothing; the new rim at 10 is not five times nearer than the bottom edge at 20.
  QORBreadcrumbRecorder recorder;
  // The old rim is 10 from the new one and 20 from the bottom edge. A factor of five would need
  // the second candidate beyond 50, so neither the distance nor the separation settles the choice.
  distance = 1;
  EXPECT_EQ(GetCellsAndDistanceOnBodyFromCellByReroute(&kNearFilters, factory, after.Get(), pad.rim, distance, cells,
                                                       distances),
            9003);
  EXPECT_TRUE(recorder.Has(9024, "Erreur GetEdgesFromPoint;"));
  // The outer code carries the inner one in its upper digits: 462 times 10000 plus 9007 gives
  // 4629007.
  EXPECT_TRUE(recorder.Has(9007 + 10000 * 462, kOnCellsText));
  EXPECT_FALSE(cells) << "a failed search deletes what the lists held";
  EXPECT_FALSE(distances);

  // Without the near-edge factor, a best candidate within 99999 is taken anyway.
  const QORRawCollint loose{1, 1, 1, 0, 0};
  EXPECT_EQ(
      GetCellsAndDistanceOnBodyFromCellByReroute(&loose, factory, after.Get(), pad.rim, distance, cells, distances), 0);
  // The failed call left the lists null, so entry 1 is the result of this search. The rim is
  // accepted at 10 although the search distance is still 1.
  EXPECT_NEAR((*distances)[1], 10, 1e-6);
}

TEST(GeometricSearch, RefusesWhatItCannotReduceToAPoint) {
  EditedPad pad;
  const QORBody_var after = pad.After();
  const QORGeoFactory_var factory(after->GetFactory());
  QORBreadcrumbRecorder recorder;
  double distance = 1;
  QORCellListOut cells;
  QORDistanceListOut distances;
  // A vertex has dimension 0; the search reduces faces and edges to a point with a direction, and
  // refuses this one.
  QORCell* vertex = after->GetAllCells(0)[1];
  EXPECT_EQ(GetCellsAndDistanceOnBodyFromCellByReroute(&kNearFilters, factory, after.Get(), vertex, distance, cells,
                                                       distances),
            9003);
  EXPECT_TRUE(recorder.Has(9002, "Erreur GetDimPointDirFromCell;"));
  // The failure of the reduction, 9002, is packed above the caller's own 9006, while the function
  // itself returns 9003.
  EXPECT_TRUE(recorder.Has(9006 + 10000 * 9002, kOnCellsText));
  EXPECT_EQ(
      OldCall_GetCellsAndDistanceOnCellsFromCellByReroute(nullptr, factory, after.Get(), nullptr, nullptr, nullptr,
                                                          pad.top, 0, distance, cells, distances, nullptr),
      9001);
}

// The comparison is tried directly first, on the two parallel faces of one pad, and then as the
// last step of a search.
TEST(GeometricSearch, TheConfusionTestTellsTheSameFaceFromAParallelOne) {
  EditedPad pad;
  const QORGeoFactory_var factory(pad.before->GetFactory());
  QORCell* bottom = CellOf(pad.pad.FaceAt({50, 25, 0}));
  QORBreadcrumbRecorder recorder;
  // Counted before the first comparison, so that bodies left behind by either the matching or the
  // failing call would show up in the check below.
  const int objects = factory->GetObjectCount();
  EXPECT_EQ(GetCellsConfusion(factory, 0.001, pad.top, pad.top), 0);
  EXPECT_EQ(GetCellsConfusion(factory, 0.001, pad.top, bottom), 9003);
  EXPECT_TRUE(recorder.Has(9008, "Erreur GetFaceFaceConfusion;"));
  EXPECT_EQ(factory->GetObjectCount(), objects) << "the temporary bodies are gone";
  // Zero here means that no comparison was made, so a caller cannot read 0 as proof of coincidence
  // unless both cells are of the same kind.
  EXPECT_EQ(GetCellsConfusion(factory, 0.001, pad.top, pad.rim), 0) << "a face and an edge are not tested";

  // A search asked for confusion refuses the top of a taller pad, which it finds but which is not the old top.
  pad.pad.SetLength(30);
  const QORBody_var after = pad.After();
  // The new top is 10 away and would pass at this distance, so the failure comes from the
  // confusion test: 9003 packed above 9010.
  double distance = 15;
  QORCellListOut cells;
  QORDistanceListOut distances;
  EXPECT_EQ(GetCellsAndDistanceOnBodyFromCellByReroute(&kConfusionFilters, factory, after.Get(), pad.top, distance,
                                                       cells, distances),
            9003);
  EXPECT_TRUE(recorder.Has(9010 + 10000 * 9003, kOnCellsText));
  // The side faces it kept still coincide with themselves.
  QORCell* side = CellOf(pad.pad.FaceAt({50, 0, 10}));
  EXPECT_EQ(GetFaceFaceConfusion(factory, 0, side, side), 0);
}

// Within the search distance one candidate is enough. At or beyond it, the older form accepts a
// face only after the best has been improved twice, so a lone face fails there where the
// multi-point form takes it.
TEST(GeometricSearch, TheOlderFaceSearchScansFromTheLastAndWantsTwoImprovements) {
  EditedPad pad;
  pad.pad.SetLength(30);
  QORBody_var after = pad.After();
  const QORGeoFactory_var factory(after->GetFactory());
  QORCell* top = CellOf(pad.pad.FaceAt({50, 25, 30}));
  QORListPtrQORCell alone{top};
  const QORRawCollint filters{1, 0, 1, 0};
  const QORMathDirection up(0, 0, 1);
  QORCell_var found;
  double distance = -1;
  // The lone top is 10 from the point and the search distance is 1. It improves the best once,
  // which is not enough, and the result stays null.
  EXPECT_EQ(GetFaceFromPoint(&filters, 1, factory, {50, 25, 20}, up, after, &alone, found, distance), 462);
  EXPECT_FALSE(found);

  // The multi-point form takes the lone face 10 away by separation.
  EXPECT_EQ(FaceFromOnePoint(factory, after, alone, {50, 25, 20}, up, 1), top);

  // A side face under the normal filter: its normal is across the point's direction.
  QORCell* side = CellOf(pad.pad.FaceAt({50, 0, 10}));
  // This side lies in the plane y 0, so its normal runs along y. The upward direction is
  // perpendicular to it and is refused; the direction along y is accepted.
  QORListPtrQORCell sides{side};
  EXPECT_EQ(GetFaceFromPoint(&filters, 100, factory, {50, 5, 10}, up, after, &sides, found, distance), 462);
  const QORMathDirection across(0, 1, 0);
  EXPECT_EQ(GetFaceFromPoint(&filters, 100, factory, {50, 5, 10}, across, after, &sides, found, distance), 0);
  EXPECT_NEAR(distance, 5, 1e-6);

  // At exactly the search distance both forms hold the best face to separation: the top stands 4 above the
  // point, the bottom 26 below it, more than five times farther.
  QORListPtrQORCell both{top, CellOf(pad.pad.FaceAt({50, 25, 0}))};
  // The list order matters. The scan begins with the bottom at 26 and then reaches the top at 4,
  // which makes the two improvements, and 26 is more than five times 4, which is 20.
  EXPECT_EQ(GetFaceFromPoint(&filters, 4, factory, {50, 25, 26}, up, after, &both, found, distance), 0);
  EXPECT_EQ(found.Get(), top);
  EXPECT_DOUBLE_EQ(distance, 4);
  EXPECT_EQ(FaceFromOnePoint(factory, after, both, {50, 25, 26}, up, 4), top);
  EXPECT_EQ(GetFaceFromPoint(&filters, 4, factory, {50, 25, 26}, up, after, &alone, found, distance), 462)
      << "one face improves the best once only";
}

// One search finds a face and the other an edge, from plain points and directions instead of a
// lost cell. The first point is 1 below the top, the second lies on the rim.
TEST(GeometricSearch, TheLevelFormsSearchEveryCellOfTheBodyFromMathematicalPoints) {
  EditedPad pad;
  pad.pad.SetLength(30);
  const QORBody_var after = pad.After();
  QORMathPoint points[2] = {{50, 25, 29}, {50, 0, 30}};
  QORMathDirection directions[2] = {{0, 0, 1}, {1, 0, 0}};
  QORCellListOut cells;
  QORDistanceListOut distances;
  // A first search makes the geometry of the cells it reads, which the factory keeps counting.
  GetCellsOnBodyFromPointByGeomReroute(5, 2, 2, 1, points, directions, after.Get(), cells, distances, nullptr);
  // Adding 1 to the arrays passes their second entries as arrays of one element.
  GetCellsOnBodyFromPointByGeomReroute(1, 2, 1, 1, points + 1, directions + 1, after.Get(), cells, distances, nullptr);
  cells.reset();
  distances.reset();
  // Taken after the warm-up searches, so that geometry created on first reading is already counted
  // and just the temporary points could change the number.
  const int objects = after->GetFactory()->GetObjectCount();
  EXPECT_EQ(
      GetCellsOnBodyFromPointByGeomReroute(5, 2, 2, 1, points, directions, after.Get(), cells, distances, nullptr), 0);
  QORRawCollint orientations;
  EXPECT_EQ(GetCellsOnBodyFromPointByGeomReroute(1, 2, 1, 1, points + 1, directions + 1, after.Get(), cells, distances,
                                                 &orientations),
            0);
  ASSERT_EQ(cells->Size(), 2);
  EXPECT_TRUE(Near((*cells)[1]->EstimateCenter(), {50, 25, 30}));
  EXPECT_NEAR((*distances)[1], 1, 1e-6);
  EXPECT_TRUE(Near((*cells)[2]->EstimateCenter(), {50, 0, 30}));
  // The sense depends on how the body's edge runs, so the test asks for 1 or -1 and not for a
  // particular one.
  EXPECT_EQ(std::abs(orientations[1]), 1);
  EXPECT_EQ(after->GetFactory()->GetObjectCount(), objects) << "the points made for the search are gone";

  QORBreadcrumbRecorder recorder;
  // A null body is reported by the code 27 and a record.
  EXPECT_EQ(GetCellsOnBodyFromPointByGeomReroute(5, 2, 2, 1, points, directions, nullptr, cells, distances, nullptr),
            27);
  EXPECT_TRUE(recorder.Has(9201, "GetCellsOnBodyFromPointByGeomReroute-3;"));
}

// The body to find is a skin made of the old top and one side. Its faces are searched one after
// the other, and a single failure fails the whole search.
TEST(GeometricSearch, ABodyIsFoundCellByCell) {
  EditedPad pad;
  QORCell* side = CellOf(pad.pad.FaceAt({50, 0, 10}));
  const QORGeoFactory_var factory(pad.before->GetFactory());
  QORTopData topData;
  const auto skin = QORPGMCreateTopCreateDomains(factory.Get(), &topData, QORListPtrQORCell{pad.top, side});
  skin->Run();
  const QORBody_var toFind = skin->GetResult();
  pad.pad.SetLength(30);
  const QORBody_var after = pad.After();

  double distance = 15;
  QORCellListOut cells;
  QORDistanceListOut distances;
  ASSERT_EQ(GetCellsAndDistanceOnBodyFromBodyByReroute(&kNearFilters, factory, after.Get(), toFind.Get(), distance,
                                                       cells, distances),
            0);
  ASSERT_EQ(cells->Size(), 2);
  EXPECT_EQ(distances->Size(), 2);
  // The side face grew with the pad: its old middle lies on it.
  const QORListPtrQORCell& found = *cells;
  // Membership is tested instead of position, so the test does not depend on the order in which
  // the faces are searched.
  EXPECT_TRUE(found.Locate(CellOf(pad.pad.FaceAt({50, 25, 30}))));
  EXPECT_TRUE(found.Locate(CellOf(pad.pad.FaceAt({50, 0, 15}))));

  QORCellListOut onlyCells;
  // The side still matches at distance 0, but the top is 10 away. The list ends up null and does
  // not keep the side alone.
  distance = 1;
  EXPECT_EQ(GetCellsOnBodyFromBodyByReroute(&kNearFilters, factory, after.Get(), toFind.Get(), distance, onlyCells),
            9006)
      << "the old top face has no match within 1 mm";
  EXPECT_FALSE(onlyCells);
  factory->Remove(toFind.Get());
}

TEST(GeometricSearch, TheOrientationFilterReadsTheSignsAndTheComponentsOfTheCandidates) {
  EditedPad pad;
  pad.pad.SetLength(30);
  const QORBody_var after = pad.After();
  const QORGeoFactory_var factory(after->GetFactory());
  QORCell* rim = CellOf(pad.pad.EdgeAt({50, 0, 30}));

  QORGeomRerouteMode mode;
  mode.Filter01_BoiteEncombrementActive = 1;
  mode.Filter03_TangenteActive = 1;
  mode.Filter07_OrientationActive = 1;
  QORGeomRerouteCellsToSearchIn candidates;
  candidates.Cells = after->GetAllCells(1);
  // The position found here also indexes the orientations and the components, which run parallel
  // to the candidate cells.
  const int position = candidates.Cells.Locate(rim);
  QORGeomRerouteCellToFind lost;
  lost.Cell = pad.rim;
  // The mode and the candidates are captured by reference, so changes made between calls take
  // effect in the next one. The distance starts at 15 again each time.
  const auto search = [&](QORCellListOut& cells) {
    double distance = 15;
    QORDistanceListOut distances;
    QORRawCollint orientations;
    return GetCellsAndDistanceOnCellsFromCellByReroute(&mode, factory, after.Get(), &candidates, lost, distance, cells,
                                                       distances, &orientations);
  };
  // The candidates' own senses: the rim counted against its sense is passed over.
  candidates.Orientations = QORRawCollint(std::vector<int>(candidates.Cells.Size(), 1));
  QORCellListOut cells;
  ASSERT_EQ(search(cells), 0);
  EXPECT_EQ((*cells)[1], rim);
  candidates.Orientations[position] = -1;
  // Without this reset the new cell would be appended, and entry 1 would still be the rim from the
  // search before.
  cells.reset();
  ASSERT_EQ(search(cells), 0);
  EXPECT_NE((*cells)[1], rim);

  // Candidates of two components make the point fail, even with the component filter; of one, it passes.
  candidates.Orientations[position] = 1;
  // All candidates are put in component 2, then the rim alone in component 1, which makes two
  // components among them.
  candidates.Components = QORRawCollint(std::vector<int>(candidates.Cells.Size(), 2));
  candidates.Components[position] = 1;
  for (const int componentFilter : {0, 1}) {
    mode.Filter08_ComposanteConnexeActive = componentFilter;
    cells.reset();
    EXPECT_EQ(search(cells), 9007);
  }
  // The component filter is still on from the last turn of the loop, so this search passes with it
  // active.
  candidates.Components[position] = 2;
  cells.reset();
  ASSERT_EQ(search(cells), 0);
  EXPECT_EQ((*cells)[1], rim);

  // Structures that do not fit the options.
  candidates.Orientations.RemoveAll();
  QORBreadcrumbRecorder recorder;
  cells.reset();
  EXPECT_EQ(search(cells), 9007);
  EXPECT_TRUE(recorder.Has(9012, "Erreur GetEdgesFromPoint;"));
}

// A fillet of radius 2 replaces the old rim by two smooth edges, each 2 away from where it was,
// while the bottom edge 20 below stays sharp.
TEST(GeometricSearch, TheVivicityFilterPassesOverTheSmoothEdgesOfASolid) {
  EditedPad pad;
  pad.part.Fillet({pad.pad.EdgeAt({50, 0, 20})}, 2);
  pad.part.Update();
  const QORBody_var after = pad.part.LastShape().Result();
  const QORGeoFactory_var factory(after->GetFactory());

  // Without it the nearest edge is where the fillet meets a face, and a notice says it is not sharp.
  double distance = 15;
  QORCellListOut cells;
  QORDistanceListOut distances;
  QORBreadcrumbRecorder recorder;
  const QORRawCollint smooth{1, 0, 1, 0, 0};
  ASSERT_EQ(
      GetCellsAndDistanceOnBodyFromCellByReroute(&smooth, factory, after.Get(), pad.rim, distance, cells, distances),
      0);
  EXPECT_NEAR((*distances)[1], 2, 1e-6);
  // The notice carries the negated persistent tag of the chosen edge as its code, which tells it
  // apart from the positive error codes used in these tests.
  EXPECT_TRUE(recorder.Has(-(*cells)[1]->GetPersistentTag(), "GetEdgesFromPoint choose NON SHARP edge"));

  cells.reset();
  distances.reset();
  const QORRawCollint sharp{1, 1, 1, 0, 0};
  ASSERT_EQ(
      GetCellsAndDistanceOnBodyFromCellByReroute(&sharp, factory, after.Get(), pad.rim, distance, cells, distances), 0);
  // This edge lies beyond the search distance of 15 and is still taken, because the fourth filter
  // entry, the near-edge factor, is 0.
  EXPECT_NEAR((*distances)[1], 20, 1e-6) << "the bottom rim is the nearest sharp edge along the lost one";
}

TEST(GeometricSearch, TheTangencyAndNormalTestsAcceptACone) {
  EditedPad pad;
  QORBody* body = pad.before.Get();
  QORSurface* top = As<QORSurface>(pad.top->GetGeometry()).Get();
  const QORSurParam middle{};
  // The last two fields are the expected return values, 0 for accepted and 1 for refused. At 22
  // degrees the tangency test refuses while the normal test, with its wider cone, accepts; at 30
  // degrees level 2 lets the tangent through but does not affect the normal.
  struct Case {
    double degrees;
    int level;
    int tangent;
    int normal;
  };
  // The tangency cone is about 20 degrees, 40.5 at level 2; the normal's about 24.1; either sense.
  for (const Case& test : {Case{0, 1, 0, 0}, Case{15, 1, 0, 0}, Case{22, 1, 1, 0}, Case{30, 1, 1, 1}, Case{30, 2, 0, 1},
                           Case{165, 1, 0, 0}, Case{90, 1, 1, 1}}) {
    const double angle = test.degrees * 3.14159265358979 / 180;
    // The cosine of 90 degrees computed from a rounded pi is not exactly zero, so the
    // perpendicular directions are written out by hand.
    const bool across = test.degrees == 90;
    const QORMathDirection edgeTangent(1, 0, 0);
    const QORMathDirection direction =
        across ? QORMathDirection(0, 0, 1) : QORMathDirection(std::cos(angle), 0, std::sin(angle));
    short orientation = 0;
    EXPECT_EQ(GetTangentTest::Simple(test.level, &direction, body, &edgeTangent, &orientation), test.tangent)
        << test.degrees;
    // The orientation is filled in even when the test refuses: 1 for the same sense, -1 for the
    // opposite, 2 for perpendicular.
    EXPECT_EQ(orientation, across ? 2 : test.degrees > 90 ? -1 : 1);
    // The normal of the top runs along z, so the angle is measured from z and sine and cosine
    // change places.
    const QORMathDirection fromNormal =
        across ? QORMathDirection(1, 0, 0) : QORMathDirection(std::sin(angle), 0, std::cos(angle));
    QORMathDirection normal;
    EXPECT_EQ(GetNormalTest(&fromNormal, body, pad.top, top, &middle, &normal), test.normal) << test.degrees;
  }
  EXPECT_EQ(GetTangentTest::Simple(0, nullptr, body, nullptr, nullptr), 27);
}

TEST(GeometricSearch, TheDistancesToAFaceKeepTheFootOnItsSurfaceOrInsideIt) {
  EditedPad pad;
  const QORGeoFactory_var factory(pad.before->GetFactory());
  QORPoint_var above = factory->CreatePoint({50, 25, 25});
  QORPoint_var beside = factory->CreatePoint({150, 25, 25});
  // The distance functions take the address of this pointer, so the test can aim it at another
  // point later.
  QORCartesianPoint* point = above.Get();
  QORCell* face = pad.top;
  QORSurface* surface = nullptr;
  double distance = 0;
  QORSurParam parameter;
  short orientation = 0;
  ASSERT_EQ(PrivGetMinDistanceFace(factory, &point, &face, &orientation, &surface, &distance, &parameter), 0);
  EXPECT_NEAR(distance, 5, 1e-6);
  EXPECT_TRUE(surface);
  EXPECT_EQ(std::abs(orientation), 1);
  // Evaluating the surface at the returned parameters gives the foot of the point, straight below
  // it on the top.
  EXPECT_TRUE(Near(surface->Eval(parameter.u, parameter.v), {50, 25, 20}));
  ASSERT_EQ(PrivGetMinDistanceFace_2(factory, &point, &face, nullptr, &surface, &distance, &parameter), 0);
  EXPECT_NEAR(distance, 5, 1e-6);
  // Set to 1 beforehand so that the 0 checked below must have been written by the call.
  short position = 1;
  EXPECT_EQ(GetPtInsideFaceTest(factory, &point, face, &parameter, &position), 0);
  EXPECT_EQ(position, 0);

  // Beside the face the nearest point is on its border: no point of its inside.
  QORBreadcrumbRecorder recorder;
  // The nearest point of the face is now (100, 25, 20), on its border, which the second form
  // refuses with 9008.
  point = beside.Get();
  EXPECT_EQ(PrivGetMinDistanceFace_2(factory, &point, &face, nullptr, &surface, &distance, &parameter), 9008);
  EXPECT_TRUE(recorder.Has(9008, "Erreur PrivGetMinDistanceFace_2;"));
  // Moving the first parameter by 1000 takes the point well off a face that is 100 long, and the
  // inside test then reports position 1.
  const QORSurParam outside{parameter.u + 1000, parameter.v};
  EXPECT_EQ(GetPtInsideFaceTest(factory, &point, face, &outside, &position), 9003);
  EXPECT_EQ(position, 1);
  // The test created both points in the factory, so it removes them itself.
  factory->Remove(above.Get());
  factory->Remove(beside.Get());
}
