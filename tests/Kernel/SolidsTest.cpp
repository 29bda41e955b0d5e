// Closed-form volumes, areas and counts of the solids the workbench makes.

#include <algorithm>
#include <cmath>
#include <vector>

#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORTopFilletOperator.h"
#include "Host/Kernel/QORTopRevolOperator.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

struct Counts {
  int faces, edges, vertices;
};

Counts CountsOf(const QORBody* body) { return {body->GetNbCells(2), body->GetNbCells(1), body->GetNbCells(0)}; }

}  // namespace

TEST_F(KernelTest, ABoxHasItsVolumeAreaAndCells) {
  QORBody_var box = Box(10, 20, 30);
  auto mass = QORDynCreateMassProperties3D(box.Get());
  EXPECT_NEAR(mass->GetVolume(), 6000, 1e-6);
  EXPECT_NEAR(mass->GetWetArea(), 2 * (200 + 300 + 600), 1e-6);
  EXPECT_NEAR(mass->GetCenterOfGravity().DistanceTo({5, 10, 15}), 0, 1e-9);
  const Counts counts = CountsOf(box.Get());
  EXPECT_EQ(counts.faces, 6);
  EXPECT_EQ(counts.edges, 12);
  EXPECT_EQ(counts.vertices, 8);
  EXPECT_EQ(box->GetNbCells(3), 1);
  EXPECT_EQ(box->GetNbDomains(), 1);
  EXPECT_EQ(box->GetLowDimension(), 3);
  // Inertia of a box about its centre: m (b^2 + c^2) / 12 about x.
  EXPECT_NEAR(mass->GetInertiaMatrix().GetCoef(1, 1), 6000 * (400 + 900) / 12.0, 1e-3);
}

TEST_F(KernelTest, ACylinderHasOneSeamAndTwoClosedCircles) {
  QORBody_var cylinder = Cylinder(0, 0, 5, 0, 10);
  auto mass = QORDynCreateMassProperties3D(cylinder.Get());
  EXPECT_NEAR(mass->GetVolume(), kPi * 25 * 10, 1e-6);
  EXPECT_NEAR(mass->GetWetArea(), 2 * kPi * 25 + 2 * kPi * 5 * 10, 1e-6);
  const Counts counts = CountsOf(cylinder.Get());
  EXPECT_EQ(counts.faces, 3);
  EXPECT_EQ(counts.edges, 3);
  EXPECT_EQ(counts.vertices, 2);
  int seams = 0, closed = 0;
  for (QORCell* cell : cylinder->GetAllCells(1)) {
    auto* edge = static_cast<QOREdge*>(cell);
    const QORListPtrQORFace faces = cylinder->GetEdgeFaces(edge);
    ASSERT_EQ(faces.Size(), 2);
    if (faces[1] == faces[2]) {
      ++seams;
      EXPECT_TRUE(edge->IsSeam(faces[1]));
    }
    closed += edge->IsClosed();
  }
  EXPECT_EQ(seams, 1);
  EXPECT_EQ(closed, 2);
}

// A face keeps what it answered for each of its edges, and answers alike in the result of a cut that leaves it
// alone, whichever edge is asked first and however often.
TEST_F(KernelTest, AFaceAnswersForItsSeamAsOftenAsItIsAskedAndAfterACutThatLeftItAlone) {
  QORBody_var box = Box(40, 30, 10);
  QORBody_var drilled = Boolean(QORBooleanType::Difference, box.Get(), Cylinder(10, 15, 4, -1, 12).Get());
  // The hole's face is the one that holds an edge on both sides; a cap of the box meets it at a rim.
  QORFace *hole = nullptr, *cap = nullptr;
  for (QORCell* cell : drilled->GetAllCells(1)) {
    const QORListPtrQORFace faces = drilled->GetEdgeFaces(static_cast<QOREdge*>(cell));
    if (faces.Size() == 2 && faces[1] == faces[2]) hole = faces[1];
  }
  ASSERT_TRUE(hole);
  const QORListPtrQOREdge edges = drilled->GetFaceEdges(hole);
  ASSERT_EQ(edges.Size(), 3);
  for (QOREdge* edge : edges) {
    const QORListPtrQORFace faces = drilled->GetEdgeFaces(edge);
    if (faces[1] != hole) cap = faces[1];
    if (faces[2] != hole) cap = faces[2];
  }
  ASSERT_TRUE(cap);
  const auto seams = [&](const QORBody* body) {
    std::vector<int> answers;
    for (int position = edges.Size(); position >= 1; --position) {
      const QOREdge* edge = edges[position];
      const QORListPtrQORFace faces = body->GetEdgeFaces(edge);
      answers.push_back(edge->IsSeam(hole));
      answers.push_back(edge->IsSeam(cap));
      // The seam is the edge the hole's face holds on both sides.
      EXPECT_EQ(edge->IsSeam(hole), faces.Size() == 2 && faces[1] == faces[2]);
    }
    return answers;
  };
  const std::vector<int> first = seams(drilled.Get());
  EXPECT_EQ(std::count(first.begin(), first.end(), 1), 1);
  EXPECT_EQ(seams(drilled.Get()), first);
  QORBody_var again = Boolean(QORBooleanType::Difference, drilled.Get(), Cylinder(30, 15, 4, -1, 12).Get());
  ASSERT_TRUE(again->ContainsCell(hole));
  EXPECT_EQ(seams(again.Get()), first);
}

TEST_F(KernelTest, AThroughHoleTakesTheCylinderOutOfTheBox) {
  QORBody_var box = Box(40, 30, 10);
  QORBody_var tool = Cylinder(20, 15, 4, -1, 12);
  QORBody_var drilled = Boolean(QORBooleanType::Difference, box.Get(), tool.Get());
  auto mass = QORDynCreateMassProperties3D(drilled.Get());
  EXPECT_NEAR(mass->GetVolume(), 40 * 30 * 10 - kPi * 16 * 10, 1e-6);
  const Counts counts = CountsOf(drilled.Get());
  EXPECT_EQ(counts.faces, 7);
  EXPECT_EQ(counts.edges, 15);
  EXPECT_EQ(counts.vertices, 10);
  // Operands are never changed.
  EXPECT_EQ(box->GetNbCells(2), 6);
  EXPECT_NEAR(QORDynCreateMassProperties3D(box.Get())->GetVolume(), 12000, 1e-6);
}

TEST_F(KernelTest, AFilletOnABoxEdgeAddsAQuarterCylinderFace) {
  QORBody_var box = Box(10, 20, 30);
  // The edge along z at the origin corner.
  QOREdge* edge = EdgeThrough(box.Get(), {0, 0, 15});
  ASSERT_NE(edge, nullptr);
  QORBody_var rounded = Fillet(box.Get(), edge, 2);
  // The corner loses a square of side r less a quarter disc, along the whole edge.
  EXPECT_NEAR(QORDynCreateMassProperties3D(rounded.Get())->GetVolume(), 6000 - (4 - kPi) * 30, 1e-4);
  EXPECT_EQ(rounded->GetNbCells(2), 7);
}

TEST_F(KernelTest, AConeAndASphereFromRevolutions) {
  const QORMathLine axis({0, 0, 0}, {0, 0, 1});
  // A right triangle turned about z: a cone of radius 5 and height 10.
  QORTopProfile triangle;
  triangle.AddLine({0, 0, 0}, {5, 0, 0}).AddLine({5, 0, 0}, {0, 0, 10}).AddLine({0, 0, 10}, {0, 0, 0});
  QORBody_var triangleFace = Face(triangle);
  NewJournal();
  auto turn = QORPGMCreateTopRevol(factory.Get(), &topData, triangleFace.Get(), axis, 0, 2 * kPi);
  turn->Run();
  QORBody_var cone = turn->GetResult();
  EXPECT_NEAR(QORDynCreateMassProperties3D(cone.Get())->GetVolume(), kPi * 25 * 10 / 3, 1e-6);
  // Base and lateral faces; the base circle and the seam (the apex edge is degenerate, so no cell).
  EXPECT_EQ(cone->GetNbCells(2), 2);
  EXPECT_EQ(cone->GetNbCells(1), 2);
  EXPECT_EQ(cone->GetNbCells(0), 2);

  // A half disc turned about z: a sphere of radius 5.
  QORTopProfile half;
  half.AddArc({0, 0, -5}, {5, 0, 0}, {0, 0, 5}).AddLine({0, 0, 5}, {0, 0, -5});
  QORBody_var halfFace = Face(half);
  NewJournal();
  auto sphereTurn = QORPGMCreateTopRevol(factory.Get(), &topData, halfFace.Get(), axis, 0, 2 * kPi);
  sphereTurn->Run();
  QORBody_var sphere = sphereTurn->GetResult();
  auto mass = QORDynCreateMassProperties3D(sphere.Get());
  EXPECT_NEAR(mass->GetVolume(), 4.0 / 3 * kPi * 125, 1e-4);
  EXPECT_NEAR(mass->GetWetArea(), 4 * kPi * 25, 1e-4);
  EXPECT_EQ(sphere->GetNbCells(2), 1);
  EXPECT_EQ(sphere->GetNbCells(1), 1);
  EXPECT_EQ(sphere->GetNbCells(0), 2);
}
