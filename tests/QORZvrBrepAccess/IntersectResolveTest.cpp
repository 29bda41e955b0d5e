// The general resolution of intersection definitions in the naming scope of a pad with a pocket in its top
// face: the edges where the faces of two operand lists meet, the guards on missing scope and operands, and
// the check that an edge access still designates cells of the result.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <tuple>

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORRZLOutput.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestRaised.h"

using QORTestSupport::RaisedBy;

namespace {

using Edge = QORIMfIntersectionEdge;
using Centre = std::tuple<long, long, long>;

// Rounding to whole units makes centres comparable with == and usable as set keys. The centres
// expected in these tests have whole coordinates; a half would be rounded away from zero, 17.5 to
// 18.
Centre CentreOf(const QORBaseUnknown_var& cell) {
  const QORMathPoint point = CellOf(cell)->EstimateCenter();
  return {std::lround(point.GetX()), std::lround(point.GetY()), std::lround(point.GetZ())};
}

// A multiset ignores the order in which the cells come back but keeps repeats, so an edge returned
// twice does not compare equal to the expected centres.
std::multiset<Centre> CentresOf(const QORListValQORBaseUnknown_var& cells) {
  std::multiset<Centre> centres;
  for (const auto& cell : cells) centres.insert(CentreOf(cell));
  return centres;
}

/// A block of 100 x 50 x 20 with a pocket 5 deep over x 10..20, y 10..20 of its top face.
class IntersectResolve : public ::testing::Test {
 protected:
  // The pocket's rectangle lies inside the top face and touches no side, so the pocket and the pad
  // share just the four edges of the opening at z = 20. The pad is updated before its top face is
  // picked for the sketch.
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(10, 10, 20, 20)), 5);
    part.Update();
  }
  QORBrpScope* PocketScope() const { return QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0); }
  // Only the cells are emptied before a call; the orientations, the domains and the problem number
  // go in as the previous call left them. Configuration 0 is the strict default, under which
  // missing operands are raised as errors.
  HRESULT Resolve(const QORListValQORISpecObject_var& first, const QORListValQORISpecObject_var& second,
                  Edge::QORMfResolutionMode mode, QORBrpScope* scope, const QORIBRepAccess_var& access = {},
                  int configuration = 0) {
    cells.RemoveAll();
    return QORMfIntersectResolve::ResolveIntersection(0, MfIE_Current, first, second, scope, mode, access, 0, cells,
                                                      orientations, domains, problem, configuration);
  }

  Workbench::Part part;
  Workbench::Feature pad, pocket;
  QORListValQORBaseUnknown_var cells, domains;
  QORRawCollint orientations;
  int problem = -1;
};

// The middles of the four sides of the opening x 10..20, y 10..20 at the height of the top face.
const std::multiset<Centre> kRim{{10, 15, 20}, {20, 15, 20}, {15, 10, 20}, {15, 20, 20}};

TEST_F(IntersectResolve, ThePocketMeetsThePadAlongTheRimOfItsOpening) {
  // The pocket's floor edges at z = 15 and its upright edges lie between two faces of the pocket
  // itself, so they are not part of a pocket-against-pad result.
  ASSERT_EQ(Resolve({pocket.Spec()}, {pad.Spec()}, Edge::ListAgainstList, PocketScope()), S_OK);
  EXPECT_EQ(problem, 0);
  EXPECT_EQ(CentresOf(cells), kRim);
  // The three lists run in parallel: entry i of the orientations and of the domains belongs to
  // cell i, so their sizes have to match.
  ASSERT_EQ(orientations.Size(), cells.Size());
  ASSERT_EQ(domains.Size(), cells.Size());
  // An orientation is 1 or -1; 0 would mean a cell without a direction.
  for (const int orientation : orientations) EXPECT_EQ(std::abs(orientation), 1);

  // Against the current result a second list is not needed.
  EXPECT_EQ(Resolve({pocket.Spec()}, {}, Edge::ListAgainstCurrent, PocketScope()), S_OK);
}

TEST_F(IntersectResolve, AMissingScopeOrOperandListIsAConnexityError) {
  QORBreadcrumbRecorder recorder;
  // The tolerance of an empty first list does not cover a missing scope.
  const auto noScope = RaisedBy([&] { Resolve({}, {}, Edge::ListAgainstList, nullptr, {}, 10); });
  // Missing input is raised as an error and not answered through the HRESULT, so the call is
  // wrapped in RaisedBy and the class of the raised error is compared.
  EXPECT_EQ(noScope.errorClass, "QORReportConnexityError");
  EXPECT_TRUE(recorder.Has(1001, "QORMfIntersectResolve::ResolveIntersection, pas de scope"));
  const auto noFirst = RaisedBy([&] { Resolve({}, {pad.Spec()}, Edge::ListAgainstList, PocketScope()); });
  EXPECT_EQ(noFirst.errorClass, "QORReportConnexityError");
  EXPECT_TRUE(recorder.Has(1005, "QORMfIntersectResolve::ResolveIntersection, pas de ftr1"));
  // The second list is required by the list-against-list mode; the test above resolves the same
  // first operand without it in the mode against the current result.
  const auto noSecond = RaisedBy([&] { Resolve({pocket.Spec()}, {}, Edge::ListAgainstList, PocketScope()); });
  EXPECT_EQ(noSecond.errorClass, "QORReportConnexityError");
  EXPECT_TRUE(recorder.Has(1009, "QORMfIntersectResolve::ResolveIntersection, pas de ftr2 pour liste/liste"));

  // Kernel output is sent to a local stream so that the problem number can be read from the trace.
  // The redirection has to be undone before the test ends, since the stream goes away with it.
  std::ostringstream kernel;
  QORRZLOutput::Redirect(&kernel);
  // In configuration 10 the tens digit is 1, and the empty first list that was raised as an error
  // under configuration 0 now comes back as E_FAIL with problem 6.
  EXPECT_EQ(Resolve({}, {pad.Spec()}, Edge::ListAgainstList, PocketScope(), {}, 10), E_FAIL);
  QORRZLOutput::Redirect(nullptr);
  EXPECT_EQ(problem, 6);
  EXPECT_TRUE(recorder.Has(1006, "QORMfIntersectResolve::ResolveIntersection, erreur"));
  EXPECT_NE(kernel.str().find("oGibtEsEinProblem= 6"), std::string::npos);
  // A units digit other than 0 keeps the failure silent.
  recorder.Clear();
  // Configuration 11 keeps the tens digit at 1, so the empty list is still tolerated. The recorder
  // was cleared first because the 1006 of the previous call would otherwise still be found.
  Resolve({}, {pad.Spec()}, Edge::ListAgainstList, PocketScope(), {}, 11);
  EXPECT_FALSE(recorder.Has(1006));
}

TEST_F(IntersectResolve, AnAccessWhoseEdgeIsNotInTheResultAsksForARecovery) {
  // Decodes the edge at a point in the same scope that the resolution uses, so the access and the
  // result speak of the same cells.
  const auto access = [&](const QORMathPoint& point) {
    return QORBRepDecode(As<QORCell>(pocket.EdgeAt(point).cell), PocketScope());
  };
  // The edge at (10, 15, 15) lies between the pocket's floor and its wall at x = 10. Both faces
  // belong to the pocket, so the edge is not among the four that the pocket shares with the pad.
  const QORIBRepAccess_var floorEdge = access({10, 15, 15});
  ASSERT_TRUE(floorEdge);
  QORBreadcrumbRecorder recorder;
  // The operands are valid and meet along the rim; the call fails only because the given access is
  // not in that result. Problem 1 and the breadcrumb -1 tell the caller that a later recovery may
  // be tried, so no error is raised.
  EXPECT_EQ(Resolve({pocket.Spec()}, {pad.Spec()}, Edge::ListAgainstList, PocketScope(), floorEdge), E_FAIL);
  EXPECT_EQ(problem, 1);
  EXPECT_TRUE(recorder.Has(-1, "QORMfIntersectResolve::ResolveIntersection rattrap ulterieur possible"));
  EXPECT_TRUE(recorder.Has(1060, "QORMfIntersectResolve::ResolveIntersection, erreur"));

  // The edge at (10, 15, 20) is one of the four of the rim. The problem number still held 1 from
  // the failed call, so reading 0 afterwards shows that a successful resolution resets it.
  const QORIBRepAccess_var rimEdge = access({10, 15, 20});
  EXPECT_EQ(Resolve({pocket.Spec()}, {pad.Spec()}, Edge::ListAgainstList, PocketScope(), rimEdge), S_OK);
  EXPECT_EQ(problem, 0);
}

TEST_F(IntersectResolve, FacesClaimedByBothSidesGoToTheSideOppositeTheFirstOperand) {
  // The pad's faces, claimed by both sides under numbers that neither list holds.
  QORBrpScope* scope = PocketScope();
  const QORListValQORISpecObject_var none;
  const QORRawCollint noNumbers;
  // Position 1 gives the disputed faces to the second side, 2 gives them to the first, and 0 gives
  // them to neither.
  for (const int position : {0, 1, 2}) {
    SCOPED_TRACE(position);
    QORListPtrQORBrpObject nodes1, nodes2;
    // The bottom face and the side face at x = 0: neither is touched by the pocket.
    const QORListValQORBaseUnknown_var faces{pad.FaceAt({50, 25, 0}).cell, pad.FaceAt({0, 25, 10}).cell};
    for (const auto& face : faces) {
      QORListPtrQORBrpObject found;
      // Exactly one node per face is required, because the first entry of the list, which counts
      // from 1, is taken as the face's node below.
      ASSERT_EQ(scope->FindNodesAssociatedToObject(face, found), 1);
      // The same node goes into both lists, which makes the face a duplicate that the sorting must
      // settle. The operand lists and the numbers passed are empty, so nothing but the position
      // can decide.
      nodes1.Append(found[1]);
      nodes2.Append(found[1]);
    }
    QORListValQORBaseUnknown_var faces1, faces2;
    ASSERT_EQ(QORMfIntersectResolve::TriDesDoublons(position, nodes1, nodes2, none, none, noNumbers, noNumbers,
                                                    Edge::ListAgainstList, faces1, faces2),
              S_OK);
    // With two faces in dispute, position 2 gives sizes 2 and 0, position 1 gives 0 and 2, and
    // position 0 gives 0 and 0. In no case is a face left on both sides.
    EXPECT_EQ(faces1.Size(), position == 2 ? 2 : 0);
    EXPECT_EQ(faces2.Size(), position == 1 ? 2 : 0);
  }
}

}  // namespace
