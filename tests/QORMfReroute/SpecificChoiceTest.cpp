// The special choices for an edge defined by its neighbours, on a real pad: the candidate edges that share
// exactly one face with the rim edge between the top and a side, and the faces the rim's supports resolve
// on.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/FindBRepAccessSpecific.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrBRepAccessTools.h"
#include "Workbench/Builder/Part.h"

namespace {

/// A pad of 100 by 50 by 20 with a reference on its rim edge between the top and the side at y = 0.
struct PadWithRim {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  QORIMfBRep_var rim = (part.Update(), As<QORIMfBRep>(part.ReferenceOnItsFeature(pad.EdgeAt({50, 0, 20})).Spec()));
  QORBrpScope* Scope() const { return As<QORIMfBRepPriv>(rim)->GetResolutionScope(QORBaseUnknown_var()); }
};

QORMathPoint CentreOf(const QORBaseUnknown_var& object) {
  QORCell_var cell;
  QORZvrBRepAccessTools::GetBetterCell(As<QORIBRepAccess>(object), cell);
  return cell ? cell->EstimateCenter() : QORMathPoint(1e9, 1e9, 1e9);
}

}  // namespace

TEST(SpecificChoice, TheEdgesSharingOneFaceWithTheRimAreSortedByTheFaceTheyShare) {
  PadWithRim pad;
  QORListValQORBaseUnknown_var candidates;
  for (QORCell* edge : pad.pad.Result()->GetAllCells(1)) candidates.Append(QORBaseUnknown_var(edge));
  // The same edge twice gives one access.
  candidates.Append(candidates[1]);
  QORListValQORBaseUnknown_var alongFirst, alongSecond;
  alongFirst.Append(candidates[1]);
  ASSERT_EQ(FindBRepAccessSpecific::ChooseGoodEdge(pad.rim, 0, pad.Scope(), candidates, alongFirst, alongSecond), S_OK);
  // Of the twelve edges, the rim shares both faces and the five across the pad none: three run along the
  // top, three along the side.
  ASSERT_EQ(alongFirst.Size(), 3);
  ASSERT_EQ(alongSecond.Size(), 3);
  const QORListValQORBaseUnknown_var& alongTop =
      std::abs(CentreOf(alongFirst[1]).GetZ() - 20) < 1e-6 ? alongFirst : alongSecond;
  const QORListValQORBaseUnknown_var& alongSide = &alongTop == &alongFirst ? alongSecond : alongFirst;
  for (const auto& access : alongTop) EXPECT_NEAR(CentreOf(access).GetZ(), 20, 1e-6);
  for (const auto& access : alongSide) EXPECT_NEAR(CentreOf(access).GetY(), 0, 1e-6);
}

TEST(SpecificChoice, TheRimsSupportsResolveOnTheTopAndTheSide) {
  PadWithRim pad;
  QORListPtrQORCell first, second;
  ASSERT_EQ(FindBRepAccessSpecific::GetTopoFaces(pad.rim, pad.Scope(), first, second), S_OK);
  ASSERT_EQ(first.Size(), 1);
  ASSERT_EQ(second.Size(), 1);
  const double heights[] = {first[1]->EstimateCenter().GetZ(), second[1]->EstimateCenter().GetZ()};
  EXPECT_NEAR(std::max(heights[0], heights[1]), 20, 1e-6) << "one support is the top";
  EXPECT_NEAR(std::min(heights[0], heights[1]), 10, 1e-6) << "the other the side";
  QORListPtrQORCell both;
  ASSERT_EQ(FindBRepAccessSpecific::GetTopoFacesOLD(pad.rim, pad.Scope(), both), S_OK);
  EXPECT_EQ(both, (QORListPtrQORCell{first[1], second[1]}));
}

TEST(SpecificChoice, AFaceHasNoSupportsToResolve) {
  PadWithRim pad;
  const QORIMfBRep_var top = As<QORIMfBRep>(pad.part.ReferenceOnItsFeature(pad.pad.FaceAt({50, 25, 20})).Spec());
  QORBreadcrumbRecorder crumbs;
  QORListPtrQORCell first, second;
  EXPECT_EQ(FindBRepAccessSpecific::GetTopoFaces(top, pad.Scope(), first, second), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9105, "FindBRepAccessSpecific::GetTopoFaces"));
  EXPECT_EQ(FindBRepAccessSpecific::GetTopoFaces(top, nullptr, first, second), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9102, "FindBRepAccessSpecific::GetTopoFaces"));
}

TEST(SpecificChoice, EdgesOutsideTheScopeAreLeftWithTheirRankInTheCandidates) {
  PadWithRim pad;
  pad.part.WorkIn(pad.part.NewBody());
  const Workbench::Feature other = pad.part.Pad(Workbench::Rectangle(10, 10), 5);
  pad.part.Update();
  QORListValQORBaseUnknown_var candidates;
  for (QORMathPoint point : {QORMathPoint(5, 0, 5), QORMathPoint(5, 10, 5)})
    candidates.Append(other.EdgeAt(point).cell);
  QORBreadcrumbRecorder crumbs;
  QORListValQORBaseUnknown_var alongFirst, alongSecond;
  ASSERT_EQ(FindBRepAccessSpecific::ChooseGoodEdge(pad.rim, 0, pad.Scope(), candidates, alongFirst, alongSecond), S_OK);
  EXPECT_TRUE(alongFirst.IsEmpty());
  EXPECT_TRUE(alongSecond.IsEmpty());
  for (int rank : {-1, -2})
    EXPECT_TRUE(crumbs.Has(rank, "FindBRepAccessSpecific::ChooseGoodEdge edge courante pas dans le scope")) << rank;

  // A candidate that is no edge fails the choice.
  candidates.Append(pad.pad.FaceAt({50, 25, 20}).cell);
  EXPECT_EQ(FindBRepAccessSpecific::ChooseGoodEdge(pad.rim, 0, pad.Scope(), candidates, alongFirst, alongSecond),
            E_FAIL);
  EXPECT_TRUE(crumbs.Has(9008, "FindBRepAccessSpecific::ChooseGoodEdge"));
}

TEST(SpecificChoice, AnyOtherThanAnIntersectionEdgeIsLeftToTheBorderChoiceWhichNeverFailsIt) {
  Workbench::Part part;
  const Workbench::Feature surface =
      part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0).Line(40, 0, 40, 30)), 10);
  part.Update();
  const QORIMfBRep_var border = As<QORIMfBRep>(part.ReferenceOnItsFeature(surface.EdgeAt({20, 0, 10})).Spec());
  const QORIMfBRep_var face = As<QORIMfBRep>(part.ReferenceOnItsFeature(surface.FaceAt({20, 0, 5})).Spec());
  QORBrpScope* scope = As<QORIMfBRepPriv>(border)->GetResolutionScope(QORBaseUnknown_var());
  QORListValQORBaseUnknown_var candidates;
  for (QORCell* edge : surface.Result()->GetAllCells(1)) candidates.Append(QORBaseUnknown_var(edge));
  const struct {
    const char* what;
    const QORIMfBRep_var& feature;
    int refusal;
  } cases[] = {{"border edge", border, 9205}, {"face", face, 9202}};
  for (const auto& c : cases) {
    QORBreadcrumbRecorder crumbs;
    QORListValQORBaseUnknown_var alongFirst, alongSecond;
    EXPECT_EQ(FindBRepAccessSpecific::ChooseGoodEdge(c.feature, 0, scope, candidates, alongFirst, alongSecond), S_OK)
        << c.what;
    EXPECT_TRUE(alongFirst.IsEmpty() && alongSecond.IsEmpty()) << c.what;
    EXPECT_TRUE(crumbs.Has(c.refusal, "FindBRepAccessSpecific::ChooseForBorderRedge")) << c.what;
  }

  // The border edge's one support is the edge's own node, which resolves on no face.
  QORBreadcrumbRecorder crumbs;
  QORListPtrQORCell first, second;
  EXPECT_EQ(FindBRepAccessSpecific::GetTopoFaces(border, scope, first, second), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9109, "FindBRepAccessSpecific::GetTopoFaces"));
}
