// Chains of edges on real parts, through the edge grouping and through the propagator itself: the rim of a
// block with rounded or chamfered upright edges, and the free border of a surface.

#include <gtest/gtest.h>

#include <map>

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfTopoGroupEdges.h"
#include "Kivaform/QORZvrBrepAccess/QORMfTopoPropagator.h"
#include "Workbench/Builder/Part.h"

namespace {

constexpr const char* kRun = "QORMfTopoPropagator::Run";
constexpr const char* kResult = "QORMfTopoPropagator::GetResult";
constexpr const char* kSecondFace = " choix face2 QORMfTopoPropagator::RunAsExtract";
constexpr const char* kInversion = "QORMfTopoPropagator::RunAsFillet inversion orientations";

using enum QORMfTopoPropagator::Type;

/// A block of 100 x 50 x 20 whose four upright edges are rounded (radius 5) or chamfered (5).
class DressedBlock {
 public:
  explicit DressedBlock(bool rounded) {
    const Workbench::Feature pad = part_.Pad(Workbench::Rectangle(100, 50), 20);
    part_.Update();
    const auto edges = {pad.EdgeAt({0, 0, 10}), pad.EdgeAt({100, 0, 10}), pad.EdgeAt({100, 50, 10}),
                        pad.EdgeAt({0, 50, 10})};
    dressing_ = rounded ? part_.Fillet(edges, 5) : part_.Chamfer(edges, 5);
    part_.Update();
  }
  QORBody* Body() const { return dressing_.Result().Get(); }
  QORCell* EdgeAt(const QORMathPoint& point) const { return CellOf(dressing_.EdgeAt(point).cell); }
  /// The orientation that turns the edge the way the loop of the top face runs, seen from above (a rim
  /// edge of the front runs along +x in it).
  int AlongTopLoop(QORCell* rim) const {
    auto* edge = static_cast<QOREdge*>(rim);
    const QORVertex_var start = edge->GetStartVertex(), end = edge->GetEndVertex();
    return end->GetMathPoint().GetX() > start->GetMathPoint().GetX() ? 1 : -1;
  }

 private:
  Workbench::Part part_;
  Workbench::Feature dressing_;
};

QORListValQORBaseUnknown_var Handles(std::initializer_list<QORCell*> cells) {
  QORListValQORBaseUnknown_var handles;
  for (QORCell* cell : cells) handles.Append(QORBaseUnknown_var(cell));
  return handles;
}

/// Whether the chain's edges, turned as given, run on one after the other round a closed loop.
bool RunRoundALoop(const QORListValQORBaseUnknown_var& edges, const QORRawCollint& orientations) {
  std::map<QORVertex*, int> balance;
  for (int k = 1; k <= edges.Size(); ++k) {
    const auto* edge = dynamic_cast<QOREdge*>(edges[k].Get());
    if (!edge) return false;
    const QORVertex_var start = edge->GetStartVertex(), end = edge->GetEndVertex();
    balance[orientations[k] > 0 ? start.Get() : end.Get()] += 1;
    balance[orientations[k] > 0 ? end.Get() : start.Get()] -= 1;
  }
  for (const auto& [vertex, count] : balance)
    if (count != 0) return false;
  return true;
}

}  // namespace

TEST(TopoPropagator, GroupsTheRimsOfARoundedBlockIntoOneChainEachWhateverEdgeStartsThem) {
  const DressedBlock block(true);
  QORCell* front = block.EdgeAt({50, 0, 20});
  QORCell* back = block.EdgeAt({50, 50, 20});
  QORCell* bottom = block.EdgeAt({50, 0, 0});
  ASSERT_TRUE(front && back && bottom);
  for (const int type : {ExtractC1, FilletTangency}) {
    QORListValQORBaseUnknown_var out;
    QORRawCollint sizes, positions;
    ASSERT_EQ(QORMfTopoGroupEdges::MakeGroups(MfIE_R22SP4HFJJ, type, block.Body(), nullptr, nullptr, nullptr,
                                              Handles({front, back, bottom}), nullptr, nullptr, out, sizes, nullptr,
                                              nullptr, &positions),
              S_OK)
        << type;
    // The back rim is on the front rim's chain: it starts none of its own.
    EXPECT_EQ(sizes, (QORRawCollint{8, 8})) << type;
    ASSERT_EQ(out.Size(), 16);
    ASSERT_EQ(positions.Size(), 3);
    EXPECT_TRUE(positions[1] >= 1 && positions[1] <= 8) << type;
    EXPECT_TRUE(positions[2] >= 1 && positions[2] <= 8) << type;
    EXPECT_TRUE(positions[3] >= 9 && positions[3] <= 16) << type;
    for (int k = 1; k <= 8; ++k) {
      const QORMathPoint centre = CellOf(out[k])->EstimateCenter();
      EXPECT_NEAR(centre.GetZ(), 20, 1e-6) << "the first chain runs round the top";
    }
  }
}

TEST(TopoPropagator, FollowsEachContinuityAndFaceOnRoundedAndChamferedBlocks) {
  struct Case {
    bool rounded;
    int type;
    bool alongTop;  // the orientation asked turns the rim as the top face's loop runs
    int size;
  };
  // By position the chain goes round the face the orientation picks: the top (4 sides and 4 arcs or chamfer
  // edges) or the front (4 edges). Tangency crosses from a side to the arcs, not to a chamfer. A side and an
  // arc differ in curvature. The fillet propagation keeps the edge alone in manual mode.
  for (const Case& c :
       {Case{true, ExtractC0, true, 8}, Case{true, ExtractC0, false, 4}, Case{false, ExtractC0, true, 8},
        Case{false, ExtractC0, false, 4}, Case{true, ExtractC1, false, 8}, Case{false, ExtractC1, true, 1},
        Case{true, ExtractC2, true, 1}, Case{true, FilletManual, true, 1}, Case{true, FilletTangency, false, 8},
        Case{false, FilletTangency, true, 1}}) {
    const DressedBlock block(c.rounded);
    QORCell* rim = block.EdgeAt({50, 0, 20});
    ASSERT_NE(rim, nullptr);
    const int asked = c.alongTop ? block.AlongTopLoop(rim) : -block.AlongTopLoop(rim);
    const QORRawCollint orientations{asked};
    const QORListValQORBaseUnknown_var domains;
    QORListValQORBaseUnknown_var out, outDomains;
    QORRawCollint sizes, outOrientations, positions;
    ASSERT_EQ(QORMfTopoGroupEdges::MakeGroups(MfIE_R22SP4HFJJ, c.type, block.Body(), nullptr, nullptr, nullptr,
                                              Handles({rim}), &orientations, &domains, out, sizes, &outOrientations,
                                              &outDomains, &positions),
              S_OK)
        << c.rounded << " " << c.type << " " << c.alongTop;
    EXPECT_EQ(sizes, (QORRawCollint{c.size})) << c.rounded << " " << c.type << " " << c.alongTop;
    ASSERT_EQ(outOrientations.Size(), out.Size());
    ASSERT_EQ(outDomains.Size(), out.Size());
    EXPECT_EQ(outOrientations[positions[1]], asked) << "the departure edge runs as asked";
    if (c.size > 1) {
      EXPECT_TRUE(RunRoundALoop(out, outOrientations)) << c.rounded << " " << c.type;
    }
    for (const auto& domain : outDomains) EXPECT_EQ(domain.Get(), block.Body()->GetDomain(1)) << "the solid's shell";
  }
}

TEST(TopoPropagator, BelowTheStableOrderVersionTheBoundedFacesChooseTheSupportAlike) {
  const DressedBlock block(true);
  QORCell* rim = block.EdgeAt({50, 0, 20});
  for (const bool alongTop : {true, false}) {
    const int asked = alongTop ? block.AlongTopLoop(rim) : -block.AlongTopLoop(rim);
    QORMfTopoPropagator propagator(MfIE_R22SP4, ExtractC0, block.Body());
    const QORRawCollint requested{asked};
    ASSERT_EQ(propagator.SetDepartEdges({rim}, &requested), S_OK);
    ASSERT_EQ(propagator.Run(), S_OK);
    QORListPtrQORCell edges;
    QORRawCollint counts, orientations;
    ASSERT_EQ(propagator.GetResult(edges, counts, &orientations, nullptr), S_OK);
    EXPECT_EQ(counts, (QORRawCollint{alongTop ? 8 : 4}));
    EXPECT_EQ(orientations[edges.Locate(rim)], asked);
  }
}

TEST(TopoPropagator, FollowsTheFreeBorderOfASurface) {
  Workbench::Part part;
  const Workbench::Feature surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  part.Update();
  auto* border = CellOf(surface.EdgeAt({20, 0, 0}).cell);
  ASSERT_NE(border, nullptr);
  for (const auto& [type, size] : {std::pair{ExtractC0, 4}, {ExtractC1, 1}}) {
    QORListValQORBaseUnknown_var out;
    QORRawCollint sizes;
    QORBreadcrumbRecorder crumbs;
    ASSERT_EQ(
        QORMfTopoGroupEdges::MakeGroups(MfIE_R22SP4HFJJ, type, surface.Result().Get(), nullptr, nullptr, nullptr,
                                        Handles({border}), nullptr, nullptr, out, sizes, nullptr, nullptr, nullptr),
        S_OK);
    EXPECT_EQ(sizes, (QORRawCollint{size})) << type;
    EXPECT_FALSE(crumbs.Has(-1945, kSecondFace)) << "one face: no choice to make";
  }
}

TEST(TopoPropagator, WithoutOrientationsTakesTheSecondFaceAndGivesNoOrientationsNorDomains) {
  const DressedBlock block(true);
  QORCell* rim = block.EdgeAt({50, 0, 20});
  for (const int type : {ExtractC0, FilletTangency}) {
    QORMfTopoPropagator propagator(MfIE_R22SP4HFJJ, type, block.Body());
    ASSERT_EQ(propagator.SetDepartEdges({rim}, nullptr), S_OK);
    QORBreadcrumbRecorder crumbs;
    ASSERT_EQ(propagator.Run(), S_OK);
    EXPECT_EQ(crumbs.Has(-1945, kSecondFace), type == ExtractC0);
    QORListPtrQORCell edges;
    QORRawCollint counts, orientations;
    QORListPtrQORDomain domains;
    EXPECT_EQ(propagator.GetResult(edges, counts, nullptr, &domains), S_OK);
    // The extract run keeps a shell per edge only with orientations; the fillet run always does.
    EXPECT_EQ(domains.Size(), type == ExtractC0 ? 0 : edges.Size());
    edges.RemoveAll();
    EXPECT_EQ(propagator.GetResult(edges, counts, &orientations, nullptr), E_FAIL);
    EXPECT_TRUE(crumbs.Has(9022, kResult));
    EXPECT_EQ(counts.Size(), 1) << "edges and counts are copied before the refusal";
    EXPECT_EQ(edges.Size(), counts[1]);
  }
}

TEST(TopoPropagator, TurnsAFilletChainSoThatItsDepartureRunsAsAsked) {
  const DressedBlock block(true);
  QORCell* rim = block.EdgeAt({50, 0, 20});
  for (const int asked : {1, -1}) {
    QORMfTopoPropagator propagator(MfIE_R22SP4HFJJ, FilletTangency, block.Body());
    const QORRawCollint requested{asked};
    ASSERT_EQ(propagator.SetDepartEdges({rim}, &requested), S_OK);
    QORBreadcrumbRecorder crumbs;
    ASSERT_EQ(propagator.Run(), S_OK);
    QORListPtrQORCell edges;
    QORRawCollint counts, orientations;
    ASSERT_EQ(propagator.GetResult(edges, counts, &orientations, nullptr), S_OK);
    EXPECT_EQ(orientations[edges.Locate(rim)], asked);
    // The kernel turns the chain as the departure edge runs: asking the other way inverts it.
    EXPECT_EQ(crumbs.Has(-1, kInversion), asked == -1);
  }
}

TEST(TopoPropagator, RefusesWhatItCannotRunOrGive) {
  const DressedBlock block(true);
  QORCell* rim = block.EdgeAt({50, 0, 20});
  QORBreadcrumbRecorder crumbs;
  {
    QORMfTopoPropagator propagator(MfIE_R22SP4HFJJ, ExtractC1, block.Body());
    QORListPtrQORCell edges;
    QORRawCollint counts;
    EXPECT_EQ(propagator.GetResult(edges, counts, nullptr, nullptr), E_FAIL);
    EXPECT_TRUE(crumbs.Has(9021, kResult));
    EXPECT_EQ(propagator.Run(), E_FAIL);
    EXPECT_TRUE(crumbs.Has(9102, kRun));
    EXPECT_EQ(propagator.SetDepartEdges({}, nullptr), S_OK);
    EXPECT_EQ(propagator.Run(), E_FAIL);
    EXPECT_TRUE(crumbs.Has(9103, kRun));
    const QORRawCollint two{1, 1};
    EXPECT_EQ(propagator.SetDepartEdges({rim}, &two), E_FAIL);
    EXPECT_TRUE(crumbs.Has(9011, "QORMfTopoPropagator::SetDepartEdges"));
  }
  for (const int type : {-1, 3, 12}) {
    QORMfTopoPropagator propagator(MfIE_R22SP4HFJJ, type, block.Body());
    ASSERT_EQ(propagator.SetDepartEdges({rim}, nullptr), S_OK);
    crumbs.Clear();
    EXPECT_EQ(propagator.Run(), E_FAIL) << type;
    EXPECT_TRUE(crumbs.Has(9122, kRun)) << type;
  }
  QORMfTopoPropagator withoutBody(MfIE_R22SP4HFJJ, ExtractC1, nullptr);
  EXPECT_EQ(withoutBody.Run(), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9101, kRun));
  // A face among the departure edges.
  QORMfTopoPropagator onAFace(MfIE_R22SP4HFJJ, ExtractC1, block.Body());
  ASSERT_EQ(onAFace.SetDepartEdges({block.Body()->GetAllCells(2)[1]}, nullptr), S_OK);
  EXPECT_EQ(onAFace.Run(), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9210, "QORMfTopoPropagator::RunAsExtract"));
  EXPECT_TRUE(crumbs.Has(9120, kRun));
}
