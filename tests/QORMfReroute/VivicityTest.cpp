// The vivicity of edges: sharp creases, tangent edges and free borders.

#include <gtest/gtest.h>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteVivicity.h"
#include "tests/Kernel/KernelFixture.h"

// Asks the kernel how an edge lies between the faces around it and checks three outputs: the
// returned answer, 0 for vivid and 1 for not vivid, the sharpness and the convexity. The edges
// come from small bodies built for each case and are picked by a point on them or by their centre.
// Output variables start at a value the call would not give, so an untouched output can be told
// from one set to 0.
TEST_F(KernelTest, AnEdgeIsVividWhereItsFacesMakeACrease) {
  QORBody_var box = Box(10, 10, 10);
  short sharpness = 0, convexity = 0;
  EXPECT_EQ(GetGeomRerouteVivicity(box.Get(), EdgeThrough(box.Get(), {5, 0, 10}), sharpness, convexity), 0);
  EXPECT_EQ(sharpness, 1);
  EXPECT_EQ(std::abs(convexity), 1);

  // A fillet's edges with the faces it rolls between are tangent.
  QORBody_var rounded = Fillet(box.Get(), EdgeThrough(box.Get(), {5, 0, 10}), 2);
  QOREdge* tangent = nullptr;
  // A fillet of radius 2 along y = 0, z = 10 meets the top face where y = 2, so the tangent edge
  // is the one whose centre has y = 2 and z = 10.
  for (QORCell* cell : rounded->GetAllCells(1))
    if (std::abs(cell->EstimateCenter().GetZ() - 10) < 1e-6 && std::abs(cell->EstimateCenter().GetY() - 2) < 1e-6)
      tangent = static_cast<QOREdge*>(cell);
  ASSERT_TRUE(tangent);
  EXPECT_EQ(GetGeomRerouteVivicity(rounded.Get(), tangent, sharpness, convexity), 1);
  EXPECT_EQ(sharpness, 2);
}

TEST_F(KernelTest, AFreeBorderIsAskedWithoutFacesAndFailuresAnswerNotVivid) {
  QORBody_var skin = Face(QORTopProfile::Rectangle(0, 0, 10, 10, 0));
  short sharpness = 9, convexity = 9;
  EXPECT_EQ(GetGeomRerouteVivicity(skin.Get(), EdgeThrough(skin.Get(), {5, 0, 0}), sharpness, convexity), 0);
  EXPECT_EQ(sharpness, 0) << "the kernel tells no sharpness for an edge of one face";
  EXPECT_EQ(convexity, 0);

  QORBreadcrumbRecorder recorder;
  // Both outputs are set to 9 again because the calls above left 0 in them; the 9 checked at the
  // end shows that a failure writes no sharpness.
  sharpness = convexity = 9;
  EXPECT_EQ(GetGeomRerouteVivicity(skin.Get(), nullptr, sharpness, convexity), 1);
  EXPECT_TRUE(recorder.Has(9002, "Erreur GetGeomRerouteVivicity;"));
  EXPECT_EQ(GetGeomRerouteVivicity(nullptr, EdgeThrough(skin.Get(), {5, 0, 0}), sharpness, convexity), 1);
  EXPECT_TRUE(recorder.Has(9003));
  EXPECT_EQ(sharpness, 9);
}

TEST_F(KernelTest, TheFaceOnBothSidesOfASeamCountsOnce) {
  QORBody_var cylinder = Cylinder(0, 0, 5, 0, 10);
  QOREdge* seam = nullptr;
  for (QORCell* cell : cylinder->GetAllCells(1))
    for (QORFace* face : cylinder->GetEdgeFaces(static_cast<QOREdge*>(cell)))
      if (static_cast<QOREdge*>(cell)->IsSeam(face)) seam = static_cast<QOREdge*>(cell);
  ASSERT_TRUE(seam);
  ASSERT_EQ(cylinder->GetEdgeFaces(seam).Size(), 2) << "the body gives the face once for each side";
  // One face around it: the kernel is asked without faces, as for a free border.
  short sharpness = 9, convexity = 9;
  EXPECT_EQ(GetGeomRerouteVivicity(cylinder.Get(), seam, sharpness, convexity), 0);
  EXPECT_EQ(sharpness, 0);
  EXPECT_EQ(convexity, 0);
}
