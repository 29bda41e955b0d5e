// Edge grouping on a real pad: the orientation mode of each version, and the refusals of the inputs before
// any propagation starts.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfTopoGroupEdges.h"
#include "tests/Naming/NamingPart.h"

namespace {

// Checks how edges of a 100 x 50 x 20 pad are grouped into chains, at two levels: MakeGroups,
// which takes handles, and PropagAndGroup, which takes plain cell pointers. A failure in the lower
// call surfaces as a second breadcrumb from the upper one. The tests read the status together with
// the breadcrumb codes, because E_FAIL alone doesn't tell which check refused the input. The
// version passed in selects the orientation mode, so several tests first assert the mode they
// depend on.
constexpr const char* kMake = "QORMfTopoGroupEdges::MakeGroups";
constexpr const char* kPropag = "QORMfTopoGroupEdges::PropagAndGroup";

class TopoGroupEdges : public ::testing::Test {
 protected:
  QORBody* Body() { return NamingPart::Body(pad_); }
  // The point is the middle of the edge: x = 50 is half of 100, y = 0 is the front side and z = 20
  // the pad's height. The first number is the cell's dimension, 1 for an edge and 2 for a face.
  QORCell* FrontTop() { return NamingPart::CellAt(pad_, 1, 50, 0, 20); }
  QORCell* BackTop() { return NamingPart::CellAt(pad_, 1, 50, 50, 20); }
  QORCell* Top() { return NamingPart::CellAt(pad_, 2, 50, 25, 20); }
  QORListValQORBaseUnknown_var Handles(std::initializer_list<QORCell*> cells) {
    QORListValQORBaseUnknown_var handles;
    for (QORCell* cell : cells) handles.Append(QORBaseUnknown_var(cell));
    return handles;
  }

  // Declaration order matters from here on: the sketch is made from the part, the pad from the
  // sketch, and the recorder comes last, after the pad has been built.
  NamingPart part_;
  QORBrpScope* sketch_ = part_.Sketch(1, 0, 0, 100, 50);
  QORBrpScope* pad_ = part_.Pad(2, sketch_, 20);
  QORBreadcrumbRecorder crumbs_;
};

}  // namespace

TEST(TopoGroupEdgesMode, FollowsTheVersionUnderTheDefaultSwitch) {
  struct Case {
    int version;
    bool oriented;
    int mode;
  };
  // The first and fourth rows share a version and differ only in the flag: without orientations
  // the mode is 0, with them 3.
  for (const Case& c : {Case{MfIE_R20SP4HFBB, false, 0}, Case{MfIE_R20SP7, true, 1}, Case{MfIE_R20SP4HFAA, true, 2},
                        Case{MfIE_R20SP4HFBB, true, 3}, Case{MfIE_R20SP4HFCC, true, 0}, Case{MfIE_R22SP4, true, 2},
                        Case{MfIE_R22SP4HFCC, true, 0}})
    EXPECT_EQ(QORMfTopoGroupEdges::OrientationMode(c.version, c.oriented), c.mode) << c.version;
}

TEST_F(TopoGroupEdges, RefusesItsInputsBeforeAnyPropagation) {
  ASSERT_NE(FrontTop(), nullptr);
  ASSERT_NE(Top(), nullptr);
  // Both outputs start filled, with a face and a 7, so that finding them empty later proves the
  // call emptied them even though it failed.
  QORListValQORBaseUnknown_var out = Handles({Top()});
  QORRawCollint sizes{7};
  const QORRawCollint orientations{1};
  // No body.
  EXPECT_EQ(QORMfTopoGroupEdges::MakeGroups(MfIE_R22SP4, 1, nullptr, nullptr, nullptr, nullptr, Handles({FrontTop()}),
                                            nullptr, nullptr, out, sizes, nullptr, nullptr, nullptr),
            E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9001, kMake));
  // A face among the edges; the outputs are emptied first.
  EXPECT_EQ(
      QORMfTopoGroupEdges::MakeGroups(MfIE_R22SP4, 1, Body(), nullptr, nullptr, nullptr, Handles({FrontTop(), Top()}),
                                      nullptr, nullptr, out, sizes, nullptr, nullptr, nullptr),
      E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9002, kMake));
  EXPECT_TRUE(out.IsEmpty());
  EXPECT_TRUE(sizes.IsEmpty());
  // A face among the start edges.
  const auto faceStart = Handles({Top()});
  EXPECT_EQ(QORMfTopoGroupEdges::MakeGroups(MfIE_R22SP4, 1, Body(), &faceStart, nullptr, nullptr, Handles({FrontTop()}),
                                            nullptr, nullptr, out, sizes, nullptr, nullptr, nullptr),
            E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9003, kMake));
  // A face among the domains.
  QORListValQORBaseUnknown_var outDomains;
  // The output list for domains is supplied here, so the face is what gets refused and not a
  // missing output.
  EXPECT_EQ(QORMfTopoGroupEdges::MakeGroups(MfIE_R22SP4, 1, Body(), nullptr, nullptr, nullptr, Handles({FrontTop()}),
                                            nullptr, &faceStart, out, sizes, nullptr, &outDomains, nullptr),
            E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9004, kMake));
  // Edge orientations without out orientations, then domains without out domains.
  crumbs_.Clear();
  EXPECT_EQ(QORMfTopoGroupEdges::MakeGroups(MfIE_R22SP4, 1, Body(), nullptr, nullptr, nullptr, Handles({FrontTop()}),
                                            &orientations, nullptr, out, sizes, nullptr, nullptr, nullptr),
            E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9201, kPropag));
  EXPECT_TRUE(crumbs_.Has(9005, kMake));
  EXPECT_FALSE(crumbs_.Has(9205, kPropag));
  QORListPtrQORCell cells{FrontTop()};
  QORListPtrQORCell outCells;
  QORListPtrQORDomain noDomains;
  // The domain list is empty but not null. Passing the pointer is enough to require an output
  // list, so the call fails with 9202.
  EXPECT_EQ(QORMfTopoGroupEdges::PropagAndGroup(MfIE_R22SP4, 1, Body(), nullptr, nullptr, nullptr, cells, nullptr,
                                                &noDomains, outCells, sizes, nullptr, nullptr, nullptr),
            E_FAIL);
  EXPECT_TRUE(crumbs_.Has(9202, kPropag));
}

TEST_F(TopoGroupEdges, HandsTheStartOrientationsOfItsModeOrRefusesAStartOutsideTheEdges) {
  ASSERT_NE(BackTop(), nullptr);
  const QORListPtrQORCell cells{FrontTop()};
  // The start edge is deliberately not in the list of edges to group.
  const QORListPtrQORCell starts{BackTop()};
  const QORRawCollint requested{-1};
  const QORRawCollint orientations{-1};
  QORListPtrQORCell out;
  QORRawCollint sizes;
  QORRawCollint outOrientations;
  // Mode 3 and mode 1 look the start edge up among the edges; mode 2 hands the requested orientations as
  // they are.
  for (const int version : {MfIE_R20SP4HFBB, MfIE_R20SP7, MfIE_R20SP4HFAA}) {
    // Without this, the 9211 left by the first version would still be found in the two later
    // rounds, where it must be absent.
    crumbs_.Clear();
    const HRESULT status =
        QORMfTopoGroupEdges::PropagAndGroup(version, 1, Body(), &starts, &requested, nullptr, cells, &orientations,
                                            nullptr, out, sizes, &outOrientations, nullptr, nullptr);
    EXPECT_EQ(crumbs_.Has(9211, kPropag), version == MfIE_R20SP4HFBB) << version;
    EXPECT_EQ(crumbs_.Has(9203, kPropag), version == MfIE_R20SP7) << version;
    // The status under mode 2 is left unchecked; that round only shows that neither look-up
    // refusal occurs.
    if (version != MfIE_R20SP4HFAA) {
      EXPECT_EQ(status, E_FAIL) << version;
    }
  }
}

TEST_F(TopoGroupEdges, AnEmptyListOfStartOrientationsLetsEachStartEdgeTakeItsOwn) {
  const QORListPtrQORCell cells{FrontTop()};
  const QORListPtrQORCell starts{FrontTop()};
  // Not null, but empty against one start edge: this mismatch in length is accepted.
  const QORRawCollint none;
  const QORRawCollint orientations{-1};
  QORListPtrQORCell out;
  QORRawCollint sizes;
  QORRawCollint outOrientations;
  // The version that gives mode 2 when orientations are requested.
  ASSERT_EQ(QORMfTopoGroupEdges::OrientationMode(MfIE_R20SP4HFAA, true), 2);
  EXPECT_EQ(QORMfTopoGroupEdges::PropagAndGroup(MfIE_R20SP4HFAA, 1, Body(), &starts, &none, nullptr, cells,
                                                &orientations, nullptr, out, sizes, &outOrientations, nullptr, nullptr),
            S_OK)
      << ::testing::PrintToString(crumbs_.Codes());
  // Positions count from 1 and 0 means not found, so this must hold before the position is used as
  // an index.
  ASSERT_GT(out.Locate(FrontTop()), 0);
  // The -1 can only come from the list of edge orientations, since the start list holds no value.
  EXPECT_EQ(outOrientations[out.Locate(FrontTop())], -1);
}

TEST_F(TopoGroupEdges, StartOrientationsWithoutEdgeOrientationsPropagateWithoutOrientations) {
  const QORListPtrQORCell cells{FrontTop()};
  const QORListPtrQORCell starts{FrontTop()};
  const QORRawCollint requested{-1};
  QORListPtrQORCell out;
  QORRawCollint sizes;
  // The version that gives mode 3, which combines the requested orientations with those of the edges.
  ASSERT_EQ(QORMfTopoGroupEdges::OrientationMode(MfIE_R20SP4HFBB, true), 3);
  // Start orientations are given, but both the edge orientations and their output are null, and
  // the call still succeeds.
  EXPECT_EQ(QORMfTopoGroupEdges::PropagAndGroup(MfIE_R20SP4HFBB, 1, Body(), &starts, &requested, nullptr, cells,
                                                nullptr, nullptr, out, sizes, nullptr, nullptr, nullptr),
            S_OK)
      << ::testing::PrintToString(crumbs_.Codes());
  EXPECT_GT(out.Locate(FrontTop()), 0);
  ASSERT_EQ(sizes.Size(), 1);
  // One chain holds the whole output. Its length is compared with the list and not with a fixed
  // number, so the test doesn't depend on how far the chain runs.
  EXPECT_EQ(sizes[1], out.Size());
}
