// The geometric recovery of references whose naming fails on a real part: the pad's sketch replaced by a
// new one of the same rectangle, moved, so that the side face and the edges its old bottom line named are
// named no longer, and the references found again by geometry on the cells that stand where theirs stood.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/FindBRepAccessFromCellUtils.h"
#include "Kivaform/QORMfReroute/GetCellsToSearchInForVertex.h"
#include "Kivaform/QORMfReroute/QORMfBRepReroute.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORMfReroute/QORMfRerouteGeom.h"
#include "Kivaform/QORMfReroute/RerouteFBrepImpactedByFBrepKo.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrBRepAccessTools.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestRaised.h"

namespace {

// Shared by the codes 9501, 9502 and 9508 in these tests, so the code, not the text, tells which
// refusal took place.
constexpr const char* kDriverText = "Erreur QORMfRerouteGeom::FindBRepAccessFromFtrBRepByMapping;";
// One test expects this text and another expects its absence. The second would also pass if the
// wording changed, so the first is what keeps it meaningful.
constexpr const char* kInverted = "QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping inversionix";

bool Near(const QORMathPoint& a, const QORMathPoint& b) { return a.DistanceTo(b) < 1e-6; }

/// Where the access's cell lies.
QORMathPoint CentreOf(const QORIBRepAccess_var& access) {
  QORCell_var cell;
  // A null access, or one without a cell, gives a point far outside the part. A comparison with an
  // expected position then fails as an ordinary test failure instead of going through a null cell.
  if (!access || FAILED(QORZvrBRepAccessTools::GetBetterCell(access, cell)) || !cell) return {1e9, 1e9, 1e9};
  return cell->EstimateCenter();
}

// Holds a pad of 100 by 50 by 20 and the steps that break its references. The order matters:
// Reference looks a cell up by its position in the current result, so a test takes its references
// first, then calls ReplaceSketch, then recovers them. After a move by 1 the pad spans y = 1 to y
// = 51, and positions looked up from then on must be the new ones.
class ReplacedSketch : public ::testing::Test {
 protected:
  void SetUp() override {
    sketch = part.NewSketch(Workbench::Rectangle(100, 50));
    pad = part.Pad(sketch, 20);
    part.Update();
  }
  QORIMfBRep_var Reference(const QORMathPoint& point, short dimension) {
    // Dimension 2 asks for a face and 1 for an edge; any other value falls through to a vertex.
    const Workbench::Element element = dimension == 2   ? pad.FaceAt(point)
                                       : dimension == 1 ? pad.EdgeAt(point)
                                                        : pad.VertexAt(point);
    return As<QORIMfBRep>(part.ReferenceOnItsFeature(element).Spec());
  }
  /// The sketch's lines replaced by new ones of the same rectangle moved by (0, dy), drawn the same way
  /// round or the other way.
  void ReplaceSketch(double dy, bool reversed = false) {
    // The lines are removed and others drawn, not moved: a moved line would keep its name and the
    // references would still resolve, leaving nothing to recover.
    for (const std::string& name : sketch.Names()) sketch.Remove(name);
    const double x0 = 0, y0 = dy, x1 = 100, y1 = 50 + dy;
    // The reversed profile starts at (x1, y0) and draws the bottom line towards x0. It covers the
    // same rectangle, so the positions stay as in the plain case and the direction of the edges is
    // what changes.
    sketch.Add(
        reversed
            ? Workbench::Profile().Line(x1, y0, x0, y0).Line(x0, y0, x0, y1).Line(x0, y1, x1, y1).Line(x1, y1, x1, y0)
            : Workbench::Rectangle(x0, y0, x1, y1));
    // The references whose naming broke can make this update raise; running it inside RaisedBy
    // lets the test go on with the rebuilt pad.
    QORTestSupport::RaisedBy([&] { part.Update(); });
  }
  QORBrpScope* ScopeOf(const QORIMfBRep_var& brep) {
    return As<QORIMfBRepPriv>(brep)->GetResolutionScope(QORBaseUnknown_var());
  }
  // Taken from the current result at each call, so after ReplaceSketch it is the factory of the
  // rebuilt body.
  QORGeoFactory_var Factory() { return QORGeoFactory_var(pad.Result()->GetFactory()); }

  Workbench::Part part;
  Workbench::Sketch sketch;
  Workbench::Feature pad;
};

}  // namespace

// Runs two ways of recovery on the same broken references: the driver, which tries the cells the
// reference kept, and the recovery entry, which is given a factory and a scope. Both must land on
// the cell now standing 1 further along y.
TEST_F(ReplacedSketch, TheSideFaceAndTheRimEdgeAreFoundAgainWhereTheyStood) {
  const struct {
    const char* what;
    QORMathPoint before;
    short dimension;
    QORMathPoint after;
  } cases[] = {{"side face", {50, 0, 10}, 2, {50, 1, 10}}, {"rim edge", {50, 0, 20}, 1, {50, 1, 20}}};
  std::vector<QORIMfBRep_var> references;
  // Both references are taken before the sketch changes, since their positions at y = 0 exist on
  // the old pad and not on the new one.
  for (const auto& c : cases) references.push_back(Reference(c.before, c.dimension));
  // The top face does not come from a sketch line, so its naming survives the replacement; it
  // serves as the counter-case at the end.
  const QORIMfBRep_var top = Reference({50, 25, 20}, 2);
  ReplaceSketch(1);

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const QORIMfBRep_var& reference = references[i];
    QORListValQORBaseUnknown_var internal;
    reference->GetSickCells(internal);
    ASSERT_EQ(internal.Size(), 1) << c.what << ": the naming failed and the old cell is kept";

    QORBreadcrumbRecorder crumbs;
    QORIBRepAccess_var byDriver;
    // Mode 0 with an empty list: the driver takes the cells to look for from the reference itself.
    ASSERT_EQ(QORMfRerouteGeom::FindBRepAccessFromFtrBRepByMapping(reference, 0, {}, nullptr, nullptr, byDriver), S_OK)
        << c.what;
    EXPECT_TRUE(Near(CentreOf(byDriver), c.after)) << c.what;
    EXPECT_EQ(byDriver->GetDimension(), c.dimension) << c.what;
    // The confusion search finds nothing (the cell moved); the relaxed search on all cells finds it for
    // the one internal cell.
    EXPECT_TRUE(crumbs.Has(-12, "QORMfRerouteGeom::FindBRepAccessFromFtrBRepByMapping EUREKA 10*NUCELL+NUMETHODE"))
        << c.what;

    QORIBRepAccess_var byRecovery;
    ASSERT_EQ(
        QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping(reference, Factory(), ScopeOf(reference), byRecovery, 0),
        S_OK)
        << c.what;
    EXPECT_TRUE(Near(CentreOf(byRecovery), c.after)) << c.what;
  }

  // A reference whose naming still holds has no internal cell to search with.
  QORBreadcrumbRecorder crumbs;
  QORIBRepAccess_var none;
  // The same call and mode as above, but with no kept cell to start from: it fails with 9502 and
  // gives no access.
  EXPECT_EQ(QORMfRerouteGeom::FindBRepAccessFromFtrBRepByMapping(top, 0, {}, nullptr, nullptr, none), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9502, kDriverText));
  EXPECT_FALSE(none);
}

TEST_F(ReplacedSketch, AnUnknownModeSearchesNothing) {
  const QORIMfBRep_var side = Reference({50, 0, 10}, 2);
  ReplaceSketch(1);
  QORBreadcrumbRecorder crumbs;
  QORIBRepAccess_var access;
  // The reference is broken and could be recovered, so the failure comes from the mode value 5
  // alone.
  EXPECT_EQ(QORMfRerouteGeom::FindBRepAccessFromFtrBRepByMapping(side, 5, {}, nullptr, nullptr, access), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9508, kDriverText));
  EXPECT_FALSE(crumbs.Has(-12, nullptr));
}

// Mode 1 looks at the cells given by the caller and does not fall back on the one the reference
// kept: the side face has such a cell, yet an empty list fails. The missing feature is checked
// before the list, since it gives 9501 with that same empty list.
TEST_F(ReplacedSketch, NoFeatureBRepOrNoGivenCellFindsNothing) {
  const QORIMfBRep_var side = Reference({50, 0, 10}, 2);
  ReplaceSketch(1);
  const struct {
    QORIMfBRep_var featureBRep;
    int code;
  } cases[] = {{QORIMfBRep_var(), 9501}, {side, 9508}};
  for (const auto& c : cases) {
    QORBreadcrumbRecorder crumbs;
    QORIBRepAccess_var access;
    EXPECT_EQ(QORMfRerouteGeom::FindBRepAccessFromFtrBRepByMapping(c.featureBRep, 1, {}, nullptr, nullptr, access),
              E_FAIL);
    EXPECT_TRUE(crumbs.Has(c.code, kDriverText)) << c.code;
    EXPECT_FALSE(access);
    // Given no cell, no pass searches at all.
    EXPECT_FALSE(crumbs.Has(9502, "Erreur FindBRepAccessFromCellUtils::FindBRepAccessFromCellAndSpecByMapping;"));
  }
}

// With mode 1 the caller's list takes the place of the cell the reference kept. Both cells come
// from the rebuilt pad, at y = 1 and y = 51, and the answer must be the one that stands next to
// the old rim.
TEST_F(ReplacedSketch, GivenCellsAreSearchedWithTheGivenOrientations) {
  const QORIMfBRep_var rim = Reference({50, 0, 20}, 1);
  ReplaceSketch(1);
  // The rim and its neighbour at the far end of the top face, as the caller would give them.
  const QORListPtrQORCell given{As<QORCell>(pad.EdgeAt({50, 1, 20}).cell).Get(),
                                As<QORCell>(pad.EdgeAt({50, 51, 20}).cell).Get()};
  QORIBRepAccess_var access;
  ASSERT_EQ(QORMfRerouteGeom::FindBRepAccessFromFtrBRepByMapping(rim, 1, given, nullptr, nullptr, access), S_OK);
  EXPECT_TRUE(Near(CentreOf(access), {50, 1, 20}));
}

// Counterpart of the reversed case: the new bottom line runs the same way as the old one, so the
// recovery finds the edge and records no inversion.
TEST_F(ReplacedSketch, AnEdgeDrawnTheSameWayRoundIsNotReportedInverted) {
  const QORIMfBRep_var rim = Reference({50, 0, 20}, 1);
  ReplaceSketch(1);
  QORBreadcrumbRecorder crumbs;
  QORIBRepAccess_var access;
  ASSERT_EQ(QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping(rim, Factory(), ScopeOf(rim), access, 0), S_OK);
  EXPECT_TRUE(Near(CentreOf(access), {50, 1, 20}));
  EXPECT_FALSE(crumbs.Has(-1, kInverted));
}

// The new bottom line runs from x = 100 to x = 0. The inversion is recorded under code -1, but the
// call still succeeds and hands over the access, so a caller that cares about direction cannot
// learn it from the result.
TEST_F(ReplacedSketch, AnEdgeFoundRunningAgainstTheOldOneIsReportedAndKept) {
  const QORIMfBRep_var rim = Reference({50, 0, 20}, 1);
  ReplaceSketch(1, true);
  QORBreadcrumbRecorder crumbs;
  QORIBRepAccess_var access;
  ASSERT_EQ(QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping(rim, Factory(), ScopeOf(rim), access, 0), S_OK);
  EXPECT_TRUE(Near(CentreOf(access), {50, 1, 20}));
  EXPECT_TRUE(crumbs.Has(-1, kInverted));
}

TEST_F(ReplacedSketch, ACornerIsFoundByTheTopologyOfItsSupportsThenByPosition) {
  // The corner is shared by the top face and two side faces. Replacing the sketch breaks the
  // naming of the sides, which is why the topology alone cannot single the vertex out afterwards.
  const QORIMfBRep_var corner = Reference({0, 0, 20}, 0);
  ASSERT_TRUE(corner);
  // A face reference rests on the pad's solid, whose result the vertex is decoded in.
  const QORISpecObject_var solid = Reference({50, 25, 20}, 2)->GetSupport();
  // Moved by 0.5, the wanted corner is 0.5 from the old one and the next nearest, straight below
  // it, about 20. The distance is what defeats the narrow mapping; the loose one has a clear
  // winner.
  ReplaceSketch(0.5);
  QORListValQORBaseUnknown_var internal;
  corner->GetSickCells(internal);
  ASSERT_EQ(internal.Size(), 1);
  QORBreadcrumbRecorder crumbs;
  QORIBRepAccess_var access;
  // 0.5 away is too far for the narrow mapping; only the top face still resolves among the corner's
  // supports, which leaves every vertex to the loose mapping, where the nearest wins.
  ASSERT_EQ(GetCellsToSearchInForVertex::GetVertexFromFtrBRepByTopoAndOrMapping(0, corner, solid, ScopeOf(corner),
                                                                                As<QORCell>(internal[1]).Get(), access),
            S_OK);
  EXPECT_TRUE(Near(CentreOf(access), {0, 0.5, 20}));
  EXPECT_EQ(access->GetDimension(), 0);
  // The code of the failed narrow mapping stays recorded although the whole call succeeded, which
  // shows that the answer came from the second attempt.
  EXPECT_TRUE(crumbs.Has(9706, "Erreur GetCellsToSearchInForVertex::GetCellsOnBodyFromVertexByMapping;"));
}

// Recovering one reference can settle others. The old and new rim are compared by the faces they
// border; a face that changed between them is replaced in the other references that named it, so
// the side face is repaired without a search of its own.
TEST_F(ReplacedSketch, ARimFoundAgainCarriesTheSideFaceItChangedToTheReferencesOnThatFace) {
  const QORIMfBRep_var rim = Reference({50, 0, 20}, 1);
  const QORIMfBRep_var side = Reference({50, 0, 10}, 2);
  const QORIMfBRep_var top = Reference({50, 25, 20}, 2);
  // Read before the edit, so the last check covers the replacement, the reroute and the second
  // update together.
  const QORUnicodeString topLabel = top->GetEtiquette();
  ReplaceSketch(1);
  QORIBRepAccess_var found;
  ASSERT_EQ(QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping(rim, Factory(), ScopeOf(rim), found, 0), S_OK);

  // The rim keeps the top face and changes its side face: the references the pad impacts that named the
  // old side face now name the new one.
  const QORUnicodeString sideLabel = side->GetEtiquette();
  // The side's label was read just before this call, after the replacement, so a changed label can
  // be put down to the reroute and not to the failed update.
  ASSERT_EQ(RerouteFBrepImpactedByFBrepKo::ApplyRerouteFBrepImpactedByFBrepKo(1, 1, nullptr, rim, found), S_OK);
  EXPECT_NE(side->GetEtiquette(), sideLabel);
  // The recovery asks for one more update of what it re-pointed.
  As<QORISpecObject>(side)->MarkForRebuild();
  // A new label alone gives no cell: the reference has to be marked and the part updated before
  // GetCells can resolve it to the face now at y = 1.
  QORTestSupport::RaisedBy([&] { part.Update(); });
  const QORListValQORBaseUnknown_var cells = side->GetCells(QORISpecObject_var());
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_TRUE(Near(As<QORCell>(cells[1])->EstimateCenter(), {50, 1, 10}));
  EXPECT_EQ(top->GetEtiquette(), topLabel) << "a reference that did not name the old face is left alone";
}

// The propagation works from an edge and the faces beside it. A lost vertex paired with a found
// edge offers no such pair of faces, so the call does nothing: it succeeds, records nothing and
// leaves the side's label as it was.
TEST_F(ReplacedSketch, AVertexFoundAgainAsAnEdgeIsNeitherABorderNorAnIntersectionEdge) {
  const QORIMfBRep_var corner = Reference({0, 0, 20}, 0);
  const QORIMfBRep_var rim = Reference({50, 0, 20}, 1);
  const QORIMfBRep_var side = Reference({50, 0, 10}, 2);
  const QORUnicodeString sideLabel = side->GetEtiquette();
  ReplaceSketch(1);
  QORIBRepAccess_var edge;
  // The rim's recovery is used here just to obtain a valid edge access, which is then handed over
  // as if it had been found for the corner.
  ASSERT_EQ(QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping(rim, Factory(), ScopeOf(rim), edge, 0), S_OK);
  // Started after the rim's recovery, whose own searches leave breadcrumbs and would spoil the
  // check for an empty record.
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(RerouteFBrepImpactedByFBrepKo::ApplyRerouteFBrepImpactedByFBrepKo(1, 1, nullptr, corner, edge), S_OK);
  EXPECT_TRUE(crumbs.Codes().empty());
  EXPECT_EQ(side->GetEtiquette(), sideLabel);
}

// The service needs no reference: an old cell and the feature to search on are enough, and the
// access it gives lies on that feature's current result.
TEST_F(ReplacedSketch, AnOldCellIsCarriedOntoTheFeaturesResult) {
  const QORIMfBRep_var rim = Reference({50, 0, 20}, 1);
  const QORISpecObject_var solid = rim->GetSupport();
  ReplaceSketch(1);
  QORListValQORBaseUnknown_var internal;
  rim->GetSickCells(internal);
  ASSERT_EQ(internal.Size(), 1);
  QORIBRepAccess_var access;
  ASSERT_EQ(QORMfBRepRerouteServices::GetBRepAccessOnFeatureFromCellByMapping(As<QORCell>(internal[1]), solid, access),
            S_OK);
  EXPECT_TRUE(Near(CentreOf(access), {50, 1, 20}));

  QORBreadcrumbRecorder crumbs;
  // The access still holds the edge found above. With no feature the call fails and clears it, so
  // a caller cannot mistake the earlier answer for a new one.
  EXPECT_EQ(QORMfBRepRerouteServices::GetBRepAccessOnFeatureFromCellByMapping(As<QORCell>(internal[1]),
                                                                              QORISpecObject_var(), access),
            E_FAIL);
  EXPECT_FALSE(access);
  EXPECT_TRUE(crumbs.Has(9001, "Erreur GetBRepAccessOnFeatureFromCellByMapping;"));
}

// The list of cells to search in is treated as a decision when it holds one cell: count and
// dimension are checked, position is not. The three calls give one edge, two edges and one face
// for the same lost rim.
TEST_F(ReplacedSketch, TheOneCellToSearchInIsTakenAsItIsButTwoOrOneOfAnotherDimensionAreRefused) {
  const QORIMfBRep_var rim = Reference({50, 0, 20}, 1);
  const QORISpecObject_var solid = rim->GetSupport();
  ReplaceSketch(1);
  QORListValQORBaseUnknown_var internal;
  rim->GetSickCells(internal);
  // A bare pointer into the kept cell; the list it came from stays in scope for the whole test and
  // goes on holding the cell.
  QORCell* lost = As<QORCell>(internal[1]).Get();
  // Any edge given alone is taken without a geometric test.
  QORListPtrQORCell one{As<QORCell>(pad.EdgeAt({50, 51, 20}).cell).Get()};
  QORCell* found = nullptr;
  QORIBRepAccess_var access;
  // The lost rim lay at y = 0 and the edge given lies at y = 51, with the true successor at y = 1.
  // Success shows that distance plays no part with a single cell.
  ASSERT_EQ(FindBRepAccessFromCellUtils::OldCall_GetBRepAccessFromCellAndSpecByMapping(
                4, nullptr, 0, ScopeOf(rim), lost, 0, solid, &one, nullptr, nullptr, found, access),
            S_OK);
  EXPECT_EQ(found, one[1]);
  EXPECT_TRUE(Near(CentreOf(access), {50, 51, 20}));
  // The second edge is the true successor, but two candidates are refused instead of being
  // compared, and the cell found by the call before is reset to null.
  QORListPtrQORCell two{one[1], As<QORCell>(pad.EdgeAt({50, 1, 20}).cell).Get()};
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(FindBRepAccessFromCellUtils::OldCall_GetBRepAccessFromCellAndSpecByMapping(
                4, nullptr, 0, ScopeOf(rim), lost, 0, solid, &two, nullptr, nullptr, found, access),
            E_FAIL);
  EXPECT_TRUE(crumbs.Has(9108, "Erreur FindBRepAccessFromCellUtils::GetBRepAccessFromCellAndSpecByMapping;"));
  EXPECT_EQ(found, nullptr);

  // A face taken for the lost edge is no answer, but the caller sees what was taken.
  QORListPtrQORCell face{As<QORCell>(pad.FaceAt({50, 25, 20}).cell).Get()};
  // Here the call fails with both outputs filled, the face and an access of dimension 2. A caller
  // must therefore go by the returned code and not by whether the pointers are set.
  EXPECT_EQ(FindBRepAccessFromCellUtils::OldCall_GetBRepAccessFromCellAndSpecByMapping(
                4, nullptr, 0, ScopeOf(rim), lost, 0, solid, &face, nullptr, nullptr, found, access),
            E_FAIL);
  EXPECT_TRUE(crumbs.Has(9112, "Erreur FindBRepAccessFromCellUtils::GetBRepAccessFromCellAndSpecByMapping;"));
  EXPECT_EQ(found, face[1]);
  ASSERT_TRUE(access);
  EXPECT_EQ(access->GetDimension(), 2);
}

// The recorded direction is compared with the normal of the face found. Against (0, -1, 0) the two
// agree; against (0, 1, 0) they oppose and the inversion is recorded. The face found and the
// successful result are the same in both cases.
TEST_F(ReplacedSketch, AnUpgradedFaceIsReportedInvertedAgainstTheDirectionItRecorded) {
  const QORIMfBRep_var side = Reference({50, 0, 10}, 2);
  ReplaceSketch(1);
  // The side at y = 0 faces -y.
  const struct {
    QORMathVector direction;
    bool inverted;
  } cases[] = {{{0, -1, 0}, false}, {{0, 1, 0}, true}};
  for (const auto& c : cases) {
    QORBreadcrumbRecorder crumbs;
    QORIBRepAccess_var access;
    // Both turns reuse one broken reference; the search leaves it as it was, so the direction is
    // the one thing that differs.
    ASSERT_EQ(QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping_Upgrade(side, Factory(), ScopeOf(side), c.direction,
                                                                          access, 0),
              S_OK);
    EXPECT_TRUE(Near(CentreOf(access), {50, 1, 10}));
    EXPECT_EQ(crumbs.Has(-1, "QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping_Upgrade inversionix"), c.inverted)
        << "direction y " << c.direction.GetY();
  }
}

// Carries an access from one feature to another by geometry alone. Two pads stand in the same
// place and a third 200 further along x, so the same face has a twin on the second pad and none on
// the third.
TEST(AccessCarriedOver, AFaceOfOnePadIsFoundOnAnotherPadStandingInTheSamePlace) {
  Workbench::Part part;
  const Workbench::Feature first = part.Pad(Workbench::Rectangle(100, 50), 20);
  // Each pad goes into a body of its own. Within one body the pads would build on each other, and
  // the second would have no separate face to find.
  part.WorkIn(part.NewBody());
  const Workbench::Feature second = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.WorkIn(part.NewBody());
  const Workbench::Feature elsewhere = part.Pad(Workbench::Rectangle(200, 0, 300, 50), 20);
  part.Update();
  const QORIMfBRep_var onFirst = As<QORIMfBRep>(part.ReferenceOnItsFeature(first.FaceAt({50, 25, 20})).Spec());
  const QORIMfBRep_var onSecond = As<QORIMfBRep>(part.ReferenceOnItsFeature(second.FaceAt({50, 25, 20})).Spec());
  const QORListValQORBaseUnknown_var accesses = onFirst->GetBRep(QORBaseUnknown_var());
  ASSERT_EQ(accesses.Size(), 1);
  QORIBRepAccess_var found;
  ASSERT_EQ(QORMfRerouteGeom::GetBRepAccessOnFeatureFromBRepAccessByMapping(As<QORIBRepAccess>(accesses[1]),
                                                                            onSecond->GetSupport(), found, 1),
            S_OK);
  QORCell_var cell;
  ASSERT_EQ(QORZvrBRepAccessTools::GetBetterCell(found, cell), S_OK);
  // Both pads have a face centred at (50, 25, 20), so the position cannot tell them apart; looking
  // the cell up in the second pad's own list does.
  EXPECT_TRUE(second.Result()->GetAllCells(2).Locate(cell.Get())) << "the access lies on the second pad";
  EXPECT_TRUE(Near(cell->EstimateCenter(), {50, 25, 20}));

  // A pad that stands elsewhere has no such face: finding nothing is a failure, with no access.
  const QORIMfBRep_var onElsewhere = As<QORIMfBRep>(part.ReferenceOnItsFeature(elsewhere.FaceAt({250, 25, 20})).Spec());
  // The access found on the second pad is still held here; the failed search must clear it.
  EXPECT_EQ(QORMfRerouteGeom::GetBRepAccessOnFeatureFromBRepAccessByMapping(As<QORIBRepAccess>(accesses[1]),
                                                                            onElsewhere->GetSupport(), found, 1),
            E_FAIL);
  EXPECT_FALSE(found);

  // Nothing to carry: no search.
  EXPECT_EQ(QORMfRerouteGeom::GetBRepAccessOnFeatureFromBRepAccessByMapping(QORIBRepAccess_var(),
                                                                            onSecond->GetSupport(), found, 1),
            E_FAIL);
  EXPECT_FALSE(found);
}

// The general entry takes the same reference with no further help and reaches the same face as the
// direct calls. A missing reference fails and gives no access.
TEST_F(ReplacedSketch, TheRerouteEntryMapsAPlainReferenceWithoutSemanticHelp) {
  const QORIMfBRep_var side = Reference({50, 0, 10}, 2);
  ReplaceSketch(1);
  QORBreadcrumbRecorder crumbs;
  QORIBRepAccess_var access;
  ASSERT_EQ(QORMfBRepReroute::GetBRepAccessFromFtrBRepByMapping(side, nullptr, access, nullptr, nullptr), S_OK);
  EXPECT_TRUE(Near(CentreOf(access), {50, 1, 10}));
  // A face feature is no intersection edge: its help lists are neither gathered nor verified.
  EXPECT_FALSE(crumbs.Has(1,
                          "QORMfBRepReroute::GetBRepAccessFromFtrBRepByMapping pb BodiesHelp absents alors que "
                          "attendus"));

  QORIBRepAccess_var none;
  EXPECT_EQ(QORMfBRepReroute::GetBRepAccessFromFtrBRepByMapping(QORIMfBRep_var(), nullptr, none, nullptr, nullptr),
            E_FAIL);
  EXPECT_FALSE(none);
}

namespace {

/// A pad whose top face a slot across the whole width, from x0 to x0 + 10, splits in two, and a reference
/// on the top face that follows the body: its face selector still names both pieces.
struct SplitTop {
  // The order is part of the set-up: the first update makes the top face, the reference is taken
  // while that face is whole, and the slot comes last. The top element keeps the old, unsplit
  // cell, from which the tests measure.
  explicit SplitTop(double x0) {
    part.Update();
    top = pad.FaceAt({50, 25, 20});
    reference = As<QORIMfBRep>(part.Reference(top).Spec());
    // The slot runs from y = -10 to y = 60 on a face that spans 0 to 50, so it passes both borders
    // and leaves two separate pieces instead of one face with a notch.
    pocket = part.Pocket(part.NewSketch(top, Workbench::Rectangle(x0, -10, x0 + 10, 60)), 5);
    // The reference now names two pieces where it named one face, which can make the update raise;
    // the tests go on with the cut part.
    QORTestSupport::RaisedBy([&] { part.Update(); });
  }
  // Passes the cell count beside the list, as the tested function expects them separately. An
  // empty feature stands for the split's own reference; the scope and the support come from that
  // reference in either case.
  HRESULT Nearest(const QORListPtrQORCell& cells, QORIBRepAccess_var& access, const QORIMfBRep_var& of = {}) {
    const QORIMfBRep_var feature = of ? of : reference;
    return FindBRepAccessFromCellUtils::GetFaceBRepAccess(feature, cells, cells.Size(),
                                                          QORGeoFactory_var(pad.Result()->GetFactory()), Scope(),
                                                          reference->GetSupport(), access);
  }
  QORBrpScope* Scope() { return As<QORIMfBRepPriv>(reference)->GetResolutionScope(QORBaseUnknown_var()); }
  QORCell* OldTop() { return As<QORCell>(top.cell).Get(); }

  Workbench::Part part;
  // Built by its initializer, before the constructor's body runs, and from the part declared above
  // it; the two declarations must keep this order.
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Element top;
  QORIMfBRep_var reference;
  Workbench::Feature pocket;
};

}  // namespace

TEST(NearestFace, ThePieceNearestTheOldFaceIsChosenAndATieKeepsTheFirst) {
  // The old top face is measured at its middle (50, 25, 20); the pieces at theirs.
  const struct {
    double x0;
    QORMathPoint chosen;
  } cases[] = {{50, {25, 25, 20}}, {45, {77.5, 25, 20}}};
  for (const auto& c : cases) {
    SplitTop split(c.x0);
    QORIBRepAccess_var access;
    ASSERT_EQ(split.Nearest({split.OldTop()}, access), S_OK) << c.x0;
    EXPECT_EQ(access->GetDimension(), 2);
    EXPECT_TRUE(Near(CentreOf(access), c.chosen)) << c.x0;
  }
}

// The scope can still list a piece whose node holds no cell. Such a piece must be passed over:
// with the nearer one emptied the farther is chosen, 30 away instead of 25, and with the farther
// one emptied the choice stays as it was.
TEST(NearestFace, APieceThatNoLongerHasACellLeavesTheChoiceToTheOthers) {
  // Whichever piece the scope lists first, losing its cell must not keep the other from being chosen.
  const struct { QORMathPoint emptied, chosen; } cases[] = {{{25, 25, 20}, {80, 25, 20}}, {{80, 25, 20}, {25, 25, 20}}};
  for (const auto& c : cases) {
    SplitTop split(50);
    QORListPtrQORBrpObject nodes;
    split.Scope()->FindNodesAssociatedToObject(split.pocket.FaceAt(c.emptied).cell, nodes);
    // Exactly one node must answer for the face; otherwise clearing the first would leave the
    // piece reachable through another.
    ASSERT_EQ(nodes.Size(), 1);
    // Takes the cell from the node but leaves the node in the scope, so the piece is still listed
    // and has nothing to measure.
    nodes[1]->RemoveAssociatedObjects();
    QORIBRepAccess_var access;
    ASSERT_EQ(split.Nearest({split.OldTop()}, access), S_OK) << c.emptied.GetX();
    EXPECT_TRUE(Near(CentreOf(access), c.chosen)) << c.emptied.GetX();
  }
}

// The measure needs exactly one starting face and a reference to a face. Each case breaks one of
// these conditions, has its own code and leaves the access empty; the empty feature in the first
// and third cases means the split's face reference.
TEST(NearestFace, OnlyOneOldFaceOfAFaceReferenceIsMeasuredFrom) {
  SplitTop split(50);
  const QORIMfBRep_var edge = As<QORIMfBRep>(split.part.Reference(split.pad.EdgeAt({50, 50, 20})).Spec());
  QORCell* oldEdge = As<QORCell>(split.pad.EdgeAt({50, 0, 20}).cell).Get();
  const struct {
    const char* what;
    QORListPtrQORCell cells;
    QORIMfBRep_var feature;
    int code;
  } cases[] = {{"two old faces", {split.OldTop(), split.OldTop()}, {}, 9202},
               {"an edge reference", {split.OldTop()}, edge, 9204},
               {"an old edge", {oldEdge}, {}, 9213}};
  for (const auto& c : cases) {
    QORBreadcrumbRecorder crumbs;
    QORIBRepAccess_var access;
    EXPECT_EQ(split.Nearest(c.cells, access, c.feature), E_FAIL) << c.what;
    EXPECT_TRUE(crumbs.Has(c.code, "Erreur FindBRepAccessFromCellUtils::GetFaceBRepAccess;")) << c.what;
    EXPECT_FALSE(access) << c.what;
  }
}

// Counts searches by making them fail: with nothing to search in, each attempt leaves one
// breadcrumb, so the number of breadcrumbs is the number of attempts. Method 0 makes one, method 1
// makes three, and the simple distance option adds a fourth.
TEST_F(ReplacedSketch, TheRelaxedSequenceSearchesThreeTimesAndAFourthWithTheSimpleDistance) {
  const QORIMfBRep_var rim = Reference({50, 0, 20}, 1);
  ReplaceSketch(1);
  QORListValQORBaseUnknown_var internal;
  rim->GetSickCells(internal);
  ASSERT_EQ(internal.Size(), 1);
  QORGeomRerouteCellToFind lost;
  lost.Cell = As<QORCell>(internal[1]).Get();
  // Nothing to search in: every search fails.
  QORGeomRerouteCellsToSearchIn none;
  QORGeomRerouteMode simpleDistance;
  simpleDistance.Filter01_BoiteEncombrementActive = 1;
  // This field is what brings the fourth search; the same method without a mode stops at three.
  simpleDistance.Filter06_SimpleDistanceForMin = 1;
  const struct {
    int method;
    const QORGeomRerouteMode* mode;
    int searches;
  } cases[] = {{0, nullptr, 1}, {1, nullptr, 3}, {1, &simpleDistance, 4}};
  for (const auto& c : cases) {
    QORBreadcrumbRecorder crumbs;
    QORIBRepAccess_var access;
    EXPECT_EQ(FindBRepAccessFromCellUtils::FindBRepAccessFromCellAndSpecByMapping(
                  c.method, c.mode, ScopeOf(rim), lost, rim->GetSupport(), &none, 0, 0, 0, access),
              E_FAIL);
    EXPECT_FALSE(access);
    int searches = 0;
    // Counts by the text and then checks the code, so a search that failed for another reason
    // would be counted and reported instead of being left out.
    for (const QORBreadcrumb& crumb : crumbs.Breadcrumbs())
      if (crumb.text == "Erreur FindBRepAccessFromCellUtils::FindCellFromCellAndSpecByMapping;") {
        EXPECT_EQ(crumb.code, 9604);
        ++searches;
      }
    EXPECT_EQ(searches, c.searches) << "method " << c.method << (c.mode ? " with the simple distance" : "");
    // The sequence ends with a single failure of its own, 9502, whatever the number of attempts
    // before it.
    EXPECT_TRUE(crumbs.Has(9502, "Erreur FindBRepAccessFromCellUtils::FindBRepAccessFromCellAndSpecByMapping;"));
  }
}
