// Adjacency queries of B-rep features on a real plate: an edge answers the faces on each of its sides, a
// face its own face whatever index it is given, the card of each kind, and a feature without a resolution
// scope answers undetermined sharpness and no orientations; a border edge of a real surface answers the face it
// bounds. On a pad of a part, references to a face, an edge and a corner answer their neighbours in the
// part's result, and refuse the scopes of another part.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "Support/QORTestRaised.h"

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfFedge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfRedge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbReferenceServices.h"
#include "tests/Naming/NamingPart.h"
#include "tests/QORZvrBrepAccess/BorderStrip.h"
#include "tests/QORZvrBrepAccess/PlateReferences.h"

namespace {

using QORTestSupport::RaisedBy;

// Works on references made on the base fixture's pad. Those created by Reference are collected in
// features_, where tests find the latest one at the end.
class MfBRepAdjacency : public PlateReferences {
 protected:
  // The top edge along y = 0, between the top face and the front face.
  QORReportSelect_var FrontTopEdge() { return part_.Select(pad_, QORReportSelect::RelimitedEdge, 1, 50, 0, 20); }
};

// Compares cells by identity and without regard to order. Duplicates collapse in a set, so tests
// that care about the number check the list's size separately.
std::set<QORBaseUnknown*> Set(const QORListValQORBaseUnknown_var& cells) {
  std::set<QORBaseUnknown*> found;
  for (const QORBaseUnknown_var& cell : cells) found.insert(cell.Get());
  return found;
}

}  // namespace

TEST_F(MfBRepAdjacency, AnEdgeAnswersTheFacesOnEachOfItsSides) {
  // Both kinds of edge reference are put on the same edge and must answer alike.
  for (const char* kind : {MfREDGE, MfFEDGE}) {
    QORMfBRep& edge = Reference(kind, FrontTopEdge());
    QORBaseUnknown* top = part_.CellAt(pad_, 2, 50, 25, 20);
    QORBaseUnknown* front = part_.CellAt(pad_, 2, 50, 0, 10);
    EXPECT_EQ(Set(edge.GetFaces(pad_, 0)), (std::set<QORBaseUnknown*>{top, front})) << kind;
    // Each side holds one of the two faces.
    const auto first = edge.GetFaces(pad_, 1);
    const auto second = edge.GetFaces(pad_, 2);
    ASSERT_EQ(first.Size(), 1) << kind;
    ASSERT_EQ(second.Size(), 1) << kind;
    // Which face lies on which side is left open. If the first side holds the top, the sums are 1
    // + 0 for the top and 0 + 1 for the front; a face on both sides or on neither would give 2 or
    // 0.
    EXPECT_EQ(Set(first).count(top) + Set(second).count(top), 1u) << kind;
    EXPECT_EQ(Set(first).count(front) + Set(second).count(front), 1u) << kind;
    // Sides run from 0 to 2 for an edge, with 0 meaning both. A side outside that range raises an
    // error, unlike a face, which ignores the index.
    EXPECT_FALSE(RaisedBy([&] { edge.GetFaces(pad_, 3); }).errorClass.empty()) << kind;
    // No scope at all answers empty.
    EXPECT_TRUE(edge.GetFaces(static_cast<QORBrpScope*>(nullptr), 0).IsEmpty()) << kind;
    EXPECT_EQ(edge.GetCard(), 2) << kind;
  }
}

TEST_F(MfBRepAdjacency, AFaceAnswersItsOwnFaceWhateverTheIndex) {
  for (const char* kind : {MfRSUR, MfFSUR}) {
    QORMfBRep& face = Reference(kind, Top());
    const auto own = face.GetFaces(pad_, 0);
    ASSERT_EQ(own.Size(), 1) << kind;
    EXPECT_EQ(own[1].Get(), part_.CellAt(pad_, 2, 50, 25, 20)) << kind;
    // The index 7 matches no side, yet the result is the same single face as for 0.
    EXPECT_EQ(Set(face.GetFaces(pad_, 7)), Set(own)) << kind;
    EXPECT_EQ(face.GetCard(), 1) << kind;
  }
}

TEST_F(MfBRepAdjacency, WithoutResolutionScopeSharpnessIsUndeterminedAndNothingIsOriented) {
  for (const char* kind : {MfREDGE, MfFEDGE}) {
    QORMfBRep& brep = Reference(kind, FrontTopEdge());
    // Reference has just appended the feature, and the list counts from 1, so the index Size()
    // gives the latest. One of the two casts is null depending on the kind, which selects the
    // branch below.
    const auto redge = As<QORIMfRedge>(features_[features_.Size()]);
    const auto fedge = As<QORIMfFedge>(features_[features_.Size()]);
    QORRawCollint orientations;
    if (redge) {
      // The value 2 stands for undetermined; a sharp edge that can be resolved answers 1.
      EXPECT_EQ(redge->IsSharp(QORISpecObject_var()), 2);
      EXPECT_TRUE(redge->GetEdgeOrientations(orientations).IsEmpty());
    } else {
      ASSERT_TRUE(fedge) << kind;
      EXPECT_EQ(fedge->IsSharp(QORISpecObject_var()), 2);
      EXPECT_TRUE(fedge->GetEdgeOrientations(orientations).IsEmpty());
    }
    EXPECT_TRUE(orientations.IsEmpty()) << kind;
    EXPECT_TRUE(brep.GetFaces(0).IsEmpty()) << kind;
  }
}

TEST_F(MfBRepAdjacency, AVertexWithoutSupportOrSupportScopeHasNoCard) {
  QORMfBRep& vertex = Reference(MfFVERTEX, part_.Select(pad_, QORReportSelect::Vertex, 0, 0, 0, 20));
  {
    // This recorder ends with its block, so each half counts its own single raise.
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(RaisedBy([&] { vertex.GetCard(); }).text, L"attribute Support not associated to a scope");
    ASSERT_EQ(recorder.Raises().size(), 1u);
    EXPECT_EQ(recorder.Raises()[0].code, 33339);
    EXPECT_EQ(recorder.Raises()[0].tag, "QORMfRaise");
    EXPECT_EQ(recorder.Raises()[0].file, "Kivaform/QORZvrBrepAccess/src/QORMfFvertex");
  }
  // A support that was never built has no naming scope of its own.
  Reference(MfRSUR, Top());
  // The feature is the face reference made just above, the last in the list. Once it is set as
  // support, the first check passes and the card fails later, with a different text.
  vertex.SetSupport(features_[features_.Size()]);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(RaisedBy([&] { vertex.GetCard(); }).text, L"scope not found");
  ASSERT_EQ(recorder.Raises().size(), 1u);
  EXPECT_EQ(recorder.Raises()[0].file, "Kivaform/QORZvrBrepAccess/src/QORMfFvertex");
}

TEST(MfBRepBorderEdge, AnswersTheFaceOfTheSurfaceItBoundsOnlyForSideZero) {
  BorderStrip strip;
  ASSERT_TRUE(As<QORIMfBorderRedge>(strip.edge));
  const auto brep = As<QORIMfBRep>(strip.edge);
  const auto faces = brep->GetFaces(0);
  ASSERT_EQ(faces.Size(), 1);
  // The one face is compared by identity with the cell picked on the surface itself.
  EXPECT_EQ(faces[1].Get(), strip.surface.FaceAt({20, 0, 5}).cell.Get());
  // A border edge answers an empty list for side 1 where the edges of the plate give a face.
  EXPECT_TRUE(brep->GetFaces(1).IsEmpty());
}

namespace {

using Centre = std::array<long, 3>;

/// The centres of the cells, rounded to the millimetre.
std::set<Centre> Centres(const QORListValQORBaseUnknown_var& cells) {
  std::set<Centre> centres;
  for (const QORBaseUnknown_var& cell : cells) {
    const QORMathPoint centre = As<QORCell>(cell)->EstimateCenter();
    // Rounding makes computed centres comparable exactly, so 49.9999 and 50.0001 both become 50.
    // Cells whose centres round alike would merge into one entry.
    centres.insert({std::lround(centre.GetX()), std::lround(centre.GetY()), std::lround(centre.GetZ())});
  }
  return centres;
}

// Counts the entries that offer the face access interface; a result of another kind lowers the
// count instead of failing.
int FaceAccesses(const QORListValQORBaseUnknown_var& accesses) {
  int count = 0;
  for (const QORBaseUnknown_var& access : accesses) count += As<QORIRSur>(access) ? 1 : 0;
  return count;
}

// Tells whether the reference currently offers a geometry through one of its delegated interfaces,
// which is how the delegation test observes its state.
bool DelegatesGeometry(QORMfBRep& brep) {
  for (const auto& delegate : As<QORIMfBRep>(&brep)->ListDelegatedInterface())
    if (As<QORGeometry>(delegate)) return true;
  return false;
}

/// References on a 100 x 50 pad, 20 high, resolved in the result of the part's body.
class PadNeighbours : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
  }
  // The part is updated again after the reference is added, so that it is resolved before it is
  // queried. The reference stays in the vector for the length of the test, and the B-rep object is
  // taken from the stored entry.
  QORMfBRep& Refer(const Workbench::Element& element) {
    references.push_back(part.Reference(element));
    part.Update();
    QORMfBRep* brep = Workbench::WbReferenceServices::BRepOf(references.back().Spec());
    EXPECT_TRUE(brep);
    return *brep;
  }

  Workbench::Part part;
  Workbench::Feature pad;
  std::vector<Workbench::Reference> references;
};

// Centres follow from the 100 x 50 x 20 pad: the top is (100/2, 50/2, 20), the front at y = 0 is
// (50, 0, 20/2), and the left at x = 0 is (0, 25, 10).
const Centre kTop{50, 25, 20}, kFront{50, 0, 10}, kLeft{0, 25, 10};

}  // namespace

TEST_F(PadNeighbours, AFaceAnswersItsFaceItsFourEdgesAndItsFaceAccess) {
  QORMfBRep& face = Refer(pad.FaceAt({50, 25, 20}));
  EXPECT_EQ(Centres(face.GetFaces(0)), (std::set<Centre>{kTop}));
  EXPECT_EQ(Centres(face.GetFaces(7)), (std::set<Centre>{kTop})) << "the index is dropped";
  const auto edges = face.GetEdges(QORISpecObject_var());
  // The size is checked beside the centres because the set would hide an edge listed twice.
  EXPECT_EQ(edges.Size(), 4);
  EXPECT_EQ(Centres(edges), (std::set<Centre>{{50, 0, 20}, {50, 50, 20}, {0, 25, 20}, {100, 25, 20}}));
  EXPECT_EQ(FaceAccesses(face.GetRSurs(0)), 1);
}

TEST_F(PadNeighbours, AnEdgeAnswersItsTwoFacesTheirAccessesItselfAndItsSharpness) {
  QORMfBRep& edge = Refer(pad.EdgeAt({50, 0, 20}));
  // Asserted first, since the cast to a reference at the end would throw for another class.
  ASSERT_TRUE(dynamic_cast<QORMfRedge*>(&edge));
  EXPECT_EQ(Centres(edge.GetFaces(0)), (std::set<Centre>{kTop, kFront}));
  EXPECT_EQ(edge.GetFaces(1).Size(), 1);
  EXPECT_EQ(Centres(edge.GetEdges(QORISpecObject_var())), (std::set<Centre>{{50, 0, 20}}));
  EXPECT_EQ(FaceAccesses(edge.GetRSurs(0)), 2);
  EXPECT_EQ(FaceAccesses(edge.GetRSurs(1)), 1);
  // The top and front faces meet at a right angle, so the edge is sharp and answers 1.
  EXPECT_EQ(dynamic_cast<QORMfRedge&>(edge).IsSharp(QORISpecObject_var()), 1);
}

TEST_F(PadNeighbours, AVertexAnswersTheFacesAroundItGroupByGroupAndItsCard) {
  QORMfBRep& vertex = Refer(pad.VertexAt({0, 0, 20}));
  EXPECT_EQ(Centres(vertex.GetFaces(0)), (std::set<Centre>{kTop, kFront, kLeft}));
  std::set<Centre> grouped;
  for (const int group : {1, 2, 3}) {
    const auto faces = vertex.GetFaces(group);
    EXPECT_EQ(faces.Size(), 1) << group;
    // Three groups of one face each can only merge into three centres if no face is repeated,
    // which the check below relies on.
    grouped.merge(Centres(faces));
  }
  EXPECT_EQ(grouped, (std::set<Centre>{kTop, kFront, kLeft}));
  EXPECT_EQ(vertex.GetCard(), 3);
  EXPECT_EQ(FaceAccesses(vertex.GetRSurs(0)), 3);
}

TEST_F(PadNeighbours, OnlyOrientationsAskedWithoutAFeatureRestoreTheDelegationToTheEdge) {
  QORMfBRep& edge = Refer(pad.EdgeAt({50, 0, 20}));
  // The delegation is taken away first, so that finding it later proves that a call restored it.
  edge.RemoveDelegation();
  ASSERT_FALSE(DelegatesGeometry(edge));
  QORRawCollint orientations;
  // The call with a feature must come before the one without, which restores the delegation and
  // would hide that this one does not.
  EXPECT_EQ(Centres(edge.GetEdgeOrientations(pad.Spec(), orientations)), (std::set<Centre>{{50, 0, 20}}));
  EXPECT_FALSE(orientations.IsEmpty());
  EXPECT_FALSE(DelegatesGeometry(edge)) << "a feature was given";
  // Emptied because the first call filled it; the second starts from an empty list again.
  orientations.RemoveAll();
  EXPECT_EQ(edge.GetEdgeOrientations(orientations).Size(), 1);
  EXPECT_TRUE(DelegatesGeometry(edge));
}

TEST_F(PadNeighbours, TheScopesOfAnotherPartAreForeign) {
  QORMfBRep& edge = Refer(pad.EdgeAt({50, 0, 20}));
  // The same pad in another part names its cells by the same numbers.
  Workbench::Part other;
  auto otherPad = other.Pad(Workbench::Rectangle(100, 50), 20);
  other.Update();
  // The foreign scope is a real one, and this is asserted, so the empty answers below come from
  // its belonging to another part and not from a missing scope.
  QORBrpScope* foreign = QORMfGNServices::GetScope(otherPad.Spec(), nullptr, 0);
  ASSERT_TRUE(foreign);
  EXPECT_TRUE(edge.GetFaces(foreign, 0).IsEmpty());
  QORRawCollint orientations;
  // Passing the other part's feature is refused like passing its scope: the answer is an empty
  // list, not an error.
  EXPECT_TRUE(edge.GetEdgeOrientations(otherPad.Spec(), orientations).IsEmpty());
  EXPECT_TRUE(edge.GetRSurs(otherPad.Spec(), 0).IsEmpty());
  // Its own part's pad answers.
  EXPECT_EQ(edge.GetFaces(QORMfGNServices::GetScope(pad.Spec(), nullptr, 0), 0).Size(), 2);
}
