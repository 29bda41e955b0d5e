// Adjacency queries of B-rep features on a real plate: an edge answers the faces on each of its sides, a
// face its own face whatever index it is given, the card of each kind, and a feature without a resolution
// scope answers undetermined sharpness and no orientations; a border edge of a real surface answers the face it
// bounds.

#include <gtest/gtest.h>

#include <set>

#include "Support/QORTestRaised.h"

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/QORIFeaturize.h"
#include "Host/Modeler/QORIMfBRep.h"
#include "Host/Modeler/QORIMfBRepKinds.h"
#include "Host/Modeler/QORMfStartUpNames.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Workbench/Builder/Part.h"
#include "tests/Naming/NamingPart.h"
#include "tests/QORZvrBrepAccess/BorderStrip.h"
#include "tests/QORZvrBrepAccess/PlateReferences.h"

namespace {

using QORTestSupport::RaisedBy;

class MfBRepAdjacency : public PlateReferences {
 protected:
  // The top edge along y = 0, between the top face and the front face.
  QORReportSelect_var FrontTopEdge() { return part_.Select(pad_, QORReportSelect::RelimitedEdge, 1, 50, 0, 20); }
};

std::set<QORBaseUnknown*> Set(const QORListValQORBaseUnknown_var& cells) {
  std::set<QORBaseUnknown*> found;
  for (const QORBaseUnknown_var& cell : cells) found.insert(cell.Get());
  return found;
}

}  // namespace

TEST_F(MfBRepAdjacency, AnEdgeAnswersTheFacesOnEachOfItsSides) {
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
    EXPECT_EQ(Set(first).count(top) + Set(second).count(top), 1u) << kind;
    EXPECT_EQ(Set(first).count(front) + Set(second).count(front), 1u) << kind;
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
    EXPECT_EQ(Set(face.GetFaces(pad_, 7)), Set(own)) << kind;
    EXPECT_EQ(face.GetCard(), 1) << kind;
  }
}

TEST_F(MfBRepAdjacency, WithoutResolutionScopeSharpnessIsUndeterminedAndNothingIsOriented) {
  for (const char* kind : {MfREDGE, MfFEDGE}) {
    QORMfBRep& brep = Reference(kind, FrontTopEdge());
    const auto redge = As<QORIMfRedge>(features_[features_.Size()]);
    const auto fedge = As<QORIMfFedge>(features_[features_.Size()]);
    QORRawCollint orientations;
    if (redge) {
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

TEST_F(MfBRepAdjacency, AVertexWithoutSupportHasNoCard) {
  QORMfBRep& vertex = Reference(MfFVERTEX, part_.Select(pad_, QORReportSelect::Vertex, 0, 0, 0, 20));
  EXPECT_EQ(RaisedBy([&] { vertex.GetCard(); }).text, L"attribute Support not associated to a scope");
}

TEST(MfBRepBorderEdge, AnswersTheFaceOfTheSurfaceItBoundsOnlyForSideZero) {
  BorderStrip strip;
  ASSERT_TRUE(As<QORIMfBorderRedge>(strip.edge));
  const auto brep = As<QORIMfBRep>(strip.edge);
  const auto faces = brep->GetFaces(0);
  ASSERT_EQ(faces.Size(), 1);
  EXPECT_EQ(faces[1].Get(), strip.surface.FaceAt({20, 0, 5}).cell.Get());
  EXPECT_TRUE(brep->GetFaces(1).IsEmpty());
}
