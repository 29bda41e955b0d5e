// The concrete accesses of a real pad by kind: a face gives its face, an edge its edge and the faces that name
// it, a vertex its vertex; each shows its kind's label until it is given an alias; the public edge interface
// answers a status.

#include <gtest/gtest.h>

#include "Host/Features/QORIAlias.h"
#include "Host/Modeler/BRepAccess/QORIZviUseBRepAccess.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"
#include "tests/Support/QORTestRaised.h"

namespace {

using QORTestSupport::RaisedBy;

class ConcreteAccesses : public ::testing::Test {
 protected:
  void SetUp() override { pad.Open(); }
  void TearDown() override { pad.Close(); }

  PadDocument pad;
};

// Compares each coordinate within 1e-6, because an estimated centre is computed and need not be
// exact to the last bit.
bool Near(const QORMathPoint& point, double x, double y, double z) {
  return std::abs(point.GetX() - x) < 1e-6 && std::abs(point.GetY() - y) < 1e-6 && std::abs(point.GetZ() - z) < 1e-6;
}

}  // namespace

TEST_F(ConcreteAccesses, EachKindGivesItsOwnCells) {
  const auto top = As<QORIRSur>(pad.Decode(2, 50, 25, 20));
  ASSERT_TRUE(top);
  QORList<QORHandle<QORFace>> faces;
  top->GetFaces(faces);
  // Exactly one cell is expected for each kind, so an access that also gave neighbouring cells
  // would fail. These lists count from 1.
  ASSERT_EQ(faces.Size(), 1);
  EXPECT_EQ(faces[1], pad.At(2, 50, 25, 20));

  const auto edge = As<QORIREdge>(pad.Decode(1, 50, 0, 20));
  ASSERT_TRUE(edge);
  QORList<QORHandle<QOREdge>> edges;
  edge->GetEdges(edges);
  ASSERT_EQ(edges.Size(), 1);
  // The point that picks the edge is also its middle, so the centre identifies the right edge.
  EXPECT_TRUE(Near(edges[1]->EstimateCenter(), 50, 0, 20));

  const auto corner = As<QORIFVertex>(pad.Decode(0, 100, 50, 20));
  ASSERT_TRUE(corner);
  QORList<QORHandle<QORVertex>> vertices;
  corner->GetVertices(vertices);
  ASSERT_EQ(vertices.Size(), 1);
  EXPECT_TRUE(Near(vertices[1]->EstimateCenter(), 100, 50, 20));
}

TEST_F(ConcreteAccesses, AnAccessShowsItsKindsLabelUntilItIsNamed) {
  const struct {
    short dimension;
    double x, y, z;
    const wchar_t* label;
  } cases[] = {{2, 50, 25, 20, L"Face"}, {1, 50, 0, 20, L"Edge"}, {0, 0, 0, 0, L"Vertex"}};
  for (const auto& [dimension, x, y, z, label] : cases) {
    // SetAlias below changes the access itself, so each case takes its access from DecodeNew and
    // not from the Decode used elsewhere.
    const auto alias = As<QORIAlias>(pad.DecodeNew(dimension, x, y, z));
    ASSERT_TRUE(alias) << dimension;
    EXPECT_EQ(alias->GetAlias().Str(), label);
    alias->SetAlias(QORUnicodeString(L"Mine"));
    EXPECT_EQ(alias->GetAlias().Str(), L"Mine");
  }
}

TEST_F(ConcreteAccesses, AnEdgeAsksForItsFirstOrSecondFaceOnly) {
  const auto edge = As<QORIREdge>(pad.Decode(1, 50, 0, 20));
  ASSERT_TRUE(edge);
  // The valid indices are 1 and 2, so 0 and 3 are the nearest wrong ones. This interface raises an
  // error for them.
  for (unsigned int index : {0u, 3u}) {
    const auto raised = RaisedBy([&] { edge->GetRSur(index); });
    EXPECT_EQ(raised.errorClass, "QORMfErrOutOfRange") << index;
  }
  const auto publicEdge = As<QORIZviUseREdge>(edge);
  ASSERT_TRUE(publicEdge);
  QORIZviUseRSur_var face;
  // The public interface answers the same wrong index with E_FAIL and an empty face, and lets no
  // error out.
  EXPECT_EQ(publicEdge->GetRSur(3, face), E_FAIL);
  EXPECT_FALSE(face);
  EXPECT_EQ(publicEdge->GetRSur(1, face), S_OK);
  // The edge at y = 0 on top is named by the top and the front faces.
  for (unsigned int index : {1u, 2u}) {
    const QORIRSur_var named = edge->GetRSur(index);
    ASSERT_TRUE(named) << index;
    const QORBaseUnknown_var cell = named->GetTopology();
    // Which of the two faces comes first is left open: either index may give the top or the front.
    // The comparison after the loop makes sure that they are not the same one twice.
    EXPECT_TRUE(cell == pad.At(2, 50, 25, 20) || cell == pad.At(2, 50, 0, 10)) << index;
  }
  EXPECT_NE(edge->GetRSur(1), edge->GetRSur(2));
  EXPECT_FALSE(edge->IsIntersectionEdge(0)) << "no edge is an intersection edge without its semantic extension";
  // Starts as true, so that the false below must have been written by the call.
  bool intersection = true;
  EXPECT_EQ(publicEdge->IsIntersectionEdge(intersection, 0), S_OK);
  EXPECT_FALSE(intersection);
  // An empty feature is accepted and answered with 2; it raises no error.
  EXPECT_EQ(edge->GetSharpness(QORISpecObject_var()), 2) << "a feature without a naming scope sees nothing";
}
