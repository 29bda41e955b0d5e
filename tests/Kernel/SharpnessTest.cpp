// Sharp and smooth edges, and what tangency reaches from a cell.

#include "Host/Kernel/QORPGMTopTools.h"
#include "Host/Kernel/QORPropagationOperator.h"
#include "Host/Kernel/QORTopFilletOperator.h"
#include "tests/Kernel/KernelFixture.h"

TEST_F(KernelTest, BoxEdgesAreSharpAndConvexAnInnerCornerConcave) {
  QORBody_var box = Box(10, 20, 30);
  QOREdge* edge = EdgeThrough(box.Get(), {0, 0, 15});
  ASSERT_NE(edge, nullptr);
  const QORListPtrQORFace faces = box->GetEdgeFaces(edge);
  int convexity = 0;
  EXPECT_EQ(QORPGMTopTools::GetSharpness(edge, faces[1], faces[2], 0.0087266463, box.Get(), &convexity), 1);
  EXPECT_EQ(convexity, 1);

  // Two boxes in an L: the edge in the inner corner is concave.
  QORBody_var low = Box(20, 10, 10), high = Box(10, 10, 20);
  QORBody_var ell = Boolean(QORBooleanType::Union, low.Get(), high.Get());
  QOREdge* inner = EdgeThrough(ell.Get(), {10, 5, 10});
  ASSERT_NE(inner, nullptr);
  const QORListPtrQORFace innerFaces = ell->GetEdgeFaces(inner);
  ASSERT_EQ(innerFaces.Size(), 2);
  EXPECT_EQ(QORPGMTopTools::GetSharpness(inner, innerFaces[1], innerFaces[2], 0.0087266463, ell.Get(), &convexity), 1);
  EXPECT_EQ(convexity, -1);
}

TEST_F(KernelTest, TangencyReachesAcrossAFilletButStopsAtCorners) {
  QORBody_var box = Box(10, 20, 30);
  QOREdge* edge = EdgeThrough(box.Get(), {0, 0, 15});
  QORBody_var rounded = Fillet(box.Get(), edge, 2);
  QORListPtrQORGeometry images;
  journal->FindLasts(edge, images);
  ASSERT_EQ(images.Size(), 1);
  QORListPtrQORFace start;
  start.Append(static_cast<QORFace*>(images[1]));
  const QORListPtrQORFace reached = QORPGMTopTools::PropagateFaces(rounded.Get(), start);
  EXPECT_EQ(reached.Size(), 3);
  EXPECT_EQ(reached[1], start[1]);
  // The operator form gives the same faces, each without an orientation.
  auto propagation = QORPGMCreatePropagationFace(factory.Get(), &topData, rounded.Get(), start);
  EXPECT_EQ(propagation->Run(), 1);
  const QORListPtrQORCell operated = propagation->GetResult();
  ASSERT_EQ(operated.Size(), reached.Size());
  for (int index = 1; index <= reached.Size(); ++index) EXPECT_EQ(operated[index], reached[index]);
  for (const int orientation : propagation->GetOrientations()) EXPECT_EQ(orientation, 0);
  // The round is not sharp against its neighbours.
  for (QOREdge* edge : rounded->GetFaceEdges(start[1])) {
    const QORListPtrQORFace faces = rounded->GetEdgeFaces(edge);
    if (faces.Size() == 2 && reached.Locate(faces[1]) && reached.Locate(faces[2])) {
      EXPECT_EQ(QORPGMTopTools::GetSharpness(edge, faces[1], faces[2], 0.0087266463, rounded.Get()), 2);
      // Without the body the faces' senses are unknown: the angle alone decides.
      EXPECT_EQ(QORPGMTopTools::GetSharpness(edge, faces[1], faces[2], 0.0087266463), 2);
      EXPECT_EQ(QORPGMTopTools::GetCommonEdge(faces[1], faces[2]), edge);
    }
  }

  // A stadium's line, arc and line are tangent in a chain; its closing line meets them at corners.
  QORTopProfile stadium;
  stadium.AddLine({0, 0, 0}, {10, 0, 0})
      .AddArc({10, 0, 0}, {15, 5, 0}, {10, 10, 0})
      .AddLine({10, 10, 0}, {0, 10, 0})
      .AddLine({0, 10, 0}, {0, 0, 0});
  QORBody_var face = Face(stadium);
  QORListPtrQOREdge bottom;
  bottom.Append(EdgeThrough(face.Get(), {5, 0, 0}));
  ASSERT_NE(bottom[1], nullptr);
  EXPECT_EQ(QORPGMTopTools::PropagateEdges(face.Get(), bottom).Size(), 3);
}
