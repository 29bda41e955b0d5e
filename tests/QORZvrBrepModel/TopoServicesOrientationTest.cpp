// Orientations of cells in their domains and in space, directions, sharpness, tangency propagation and the
// projection of a point on a face, on bodies the kernel makes.

#include <gtest/gtest.h>

#include "Host/Kernel/QORRZLCoordSystemBodyAttr.h"
#include "Host/Kernel/QORTopProfileOperator.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

using Topo = QORMfTopoServices;

// Finds cells by where they lie and builds the rounded box, so that the tests name a face or an
// edge by its centre and not by its place in a cell list.
class TopoOrientationTest : public KernelTest {
 protected:
  template <class Cell = QORCell>
  static QORHandle<Cell> Through(const QORBody_var& body, short dimension, const QORMathPoint& point) {
    // The point must be the cell's centre to within 1e-6; another point on the cell finds nothing.
    // The first match is returned, and the handle is empty if there is none or if the cell is not
    // of the type asked for.
    for (QORCell* cell : body->GetAllCells(dimension))
      if (cell->EstimateCenter().DistanceTo(point) < 1e-6) return QORHandle<Cell>(dynamic_cast<Cell*>(cell));
    return {};
  }
  static QORListValQORBaseUnknown_var ListOf(std::initializer_list<QORCell*> cells) {
    QORListValQORBaseUnknown_var list;
    for (QORCell* cell : cells) list.Append(QORBaseUnknown_var(cell));
    return list;
  }
  /// A box of 10 with its four upright edges rounded.
  QORBody_var RoundedBox() {
    QORBody_var body = Box(10, 10, 10);
    for (const QORMathPoint& at :
         {QORMathPoint(0, 0, 5), QORMathPoint(10, 0, 5), QORMathPoint(10, 10, 5), QORMathPoint(0, 10, 5)}) {
      QOREdge* edge = nullptr;
      // The edge is sought afresh in the current body on each pass, because every fillet yields a
      // new body. X and Y of the centre are enough to tell it: a horizontal edge of the box has
      // its centre halfway along a side, not at a corner.
      for (QORCell* cell : body->GetAllCells(1)) {
        const QORMathPoint centre = cell->EstimateCenter();
        if (std::abs(centre.GetX() - at.GetX()) < 1e-6 && std::abs(centre.GetY() - at.GetY()) < 1e-6)
          edge = static_cast<QOREdge*>(cell);
      }
      body = Fillet(body.Get(), edge, 2);
    }
    return body;
  }
};

TEST_F(TopoOrientationTest, ACellIsOrientedInTheOneDomainThatHoldsIt) {
  const QORBody_var box = Box(10, 10, 10);
  const QORCell_var top = Through(box, 2, {5, 5, 10});
  QORDomain_var domain;
  const int orientation = Topo::GetCellDomainOrientation(top, box, domain);
  // Either sign will do, as it depends on how the kernel built the face; only 0 would mean that no
  // orientation was found.
  EXPECT_TRUE(orientation == 1 || orientation == -1);
  EXPECT_EQ(domain.Get(), box->GetDomain(1));

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Topo::GetCellDomainOrientation(Through(box, 0, {0, 0, 0}), box, domain), 0);  // a vertex has no sense
  EXPECT_TRUE(recorder.Breadcrumbs().empty());
  // The handle still held the box's domain from the first call, so this shows that an answer of 0
  // clears it.
  EXPECT_FALSE(domain);
  EXPECT_EQ(Topo::GetCellDomainOrientation(QORCell_var(), box, domain), 0);
  EXPECT_EQ(Topo::GetCellDomainOrientation(top, QORBody_var(), domain), 0);
  EXPECT_EQ(Topo::GetCellDomainOrientation(top, Box(1, 1, 1, 50), domain), 0);
  // 5270 stands for the missing cell, 5271 for the missing body and 5273 for a body that does not
  // hold the cell. The vertex left none, being a valid question with the answer 0.
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{5270, 5271, 5273}));
}

TEST_F(TopoOrientationTest, TheVectorOfAFaceIsItsMaterialNormalAndThatOfAnEdgeItsTangent) {
  const QORBody_var box = Box(10, 10, 10);
  const QORCell_var top = Through(box, 2, {5, 5, 10});
  QORMathPoint point;
  QORMathVector vector;
  ASSERT_EQ(Topo::GetCellVectorOrientation(top, box, point, vector), 1);
  QORDomain_var domain;
  // Signed by the face's sense in the solid, the vector points out of the box.
  const QORMathVector outward = static_cast<double>(Topo::GetCellDomainOrientation(top, box, domain)) * vector;
  EXPECT_NEAR(outward.GetZ(), 1, 1e-9);
  EXPECT_NEAR(point.GetZ(), 10, 1e-9);

  const QOREdge_var edge = Through<QOREdge>(box, 1, {5, 0, 0});
  // An edge needs no body: its tangent and its middle come from the edge itself.
  ASSERT_EQ(Topo::GetCellVectorOrientation(QORCell_var(edge.Get()), QORBody_var(), point, vector), 1);
  QORMathPoint start = edge->GetStartVertex()->GetMathPoint(), end = edge->GetEndVertex()->GetMathPoint();
  // Only the sign of the scalar product matters here, so the edge may run either way along X.
  EXPECT_GT(vector * (end - start), 0) << "the vector runs from the edge's start to its end";
  EXPECT_NEAR(point.DistanceTo({5, 0, 0}), 0, 1e-9);

  // In an axis system the point is the system's origin.
  const QORBody_var system =
      QORPGMCreateAxisSystemBody(factory.Get(), QORMathAxis({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 10);
  QORRZLCoordSystemBodyAttr* attribute = system->GetCoordSystemAttribute();
  ASSERT_EQ(Topo::GetCellVectorOrientation(QORCell_var(attribute->GetPlane(2)), system, point, vector), 1);
  EXPECT_NEAR(point.DistanceTo({1, 2, 3}), 0, 1e-9);

  QORBreadcrumbRecorder recorder;
  // Values no call would give by chance, to show that a refused call leaves the vector alone.
  QORMathVector untouched(7, 7, 7);
  EXPECT_EQ(Topo::GetCellVectorOrientation(QORCell_var(), box, point, untouched), 0);
  EXPECT_TRUE(recorder.Has(5300));
  EXPECT_EQ(untouched, QORMathVector(7, 7, 7));
}

TEST_F(TopoOrientationTest, OnlyAFaceHasAnOrientationInABody) {
  const QORBody_var box = Box(10, 10, 10);
  const QORBaseUnknown_var top = Through(box, 2, {5, 5, 10});
  // 9 is no orientation, so the call must have written the value compared below.
  int orientation = 9;
  EXPECT_EQ(Topo::GetOrientation(top, box, orientation), S_OK);
  EXPECT_EQ(orientation, Topo::GetFaceOrientation(top, box));
  EXPECT_NE(orientation, 0);
  EXPECT_EQ(Topo::GetOrientation(Through(box, 1, {5, 0, 0}), box, orientation), E_FAIL);
  // The value was not 0 after the call for the face, so the refused edge has reset it;
  // GetCellVectorOrientation above leaves its output untouched instead.
  EXPECT_EQ(orientation, 0);
}

TEST_F(TopoOrientationTest, DirectionsOfLinesAndPlanesAreCompared) {
  const QORBody_var box = Box(10, 10, 10);
  // These two edges lie on opposite sides of the box and share no point, but both run along X:
  // position plays no part in the comparison.
  const QORCell_var bottomFront = Through(box, 1, {5, 0, 0}), topBack = Through(box, 1, {5, 10, 10});
  const QORCell_var upright = Through(box, 1, {0, 0, 5});
  const QORCell_var top = Through(box, 2, {5, 5, 10}), bottom = Through(box, 2, {5, 5, 0});
  EXPECT_EQ(Topo::IsSameDirection(bottomFront, topBack), 1);
  EXPECT_EQ(Topo::IsSameDirection(bottomFront, upright), 0);
  // The two faces look away from each other in the solid and still count as having the same
  // direction.
  EXPECT_EQ(Topo::IsSameDirection(top, bottom), 1);
  EXPECT_EQ(Topo::IsSameDirection(top, upright), 1) << "a plane's normal along an edge";
  EXPECT_EQ(Topo::IsSameDirection(top, Through(box, 0, {0, 0, 0})), 0);

  // A circle is no line: its direction is the default line's, with a breadcrumb.
  const QORBody_var cylinder = Cylinder(0, 0, 3, 0, 5);
  QORBreadcrumbRecorder recorder;
  QORCell_var circle;
  for (QORCell* cell : cylinder->GetAllCells(1))
    if (cell->GetGeometry()->IsATypeOf(QORGeometryType::Circle)) circle = QORCell_var(cell);
  ASSERT_TRUE(circle);
  // The answer is ignored, since it compares the default line with the edge; what matters is the
  // breadcrumb that tells the caller a default was used.
  Topo::IsSameDirection(circle, bottomFront);
  EXPECT_TRUE(recorder.Has(5702, "QORMfTopoServices::GetEdgeLine erreur, sortie defaut"));
}

TEST_F(TopoOrientationTest, ABoxEdgeIsSharpAndAFilletsTangentEdgeIsNot) {
  const QORBody_var box = Box(10, 10, 10);
  const QOREdge_var edge = Through<QOREdge>(box, 1, {5, 0, 10});
  EXPECT_EQ(Topo::GetSharpness(edge, box), MfSharpEdge);
  // The edge at (5,0,10) is where the top and the front face meet. Naming the two faces gives the
  // same answer as letting the body supply them.
  EXPECT_EQ(Topo::GetSharpness(edge, Through<QORFace>(box, 2, {5, 5, 10}), Through<QORFace>(box, 2, {5, 0, 5})),
            MfSharpEdge);

  const QORBody_var rounded = RoundedBox();
  QOREdge_var tangent;
  // With the four corners rounded, the edges centred at height 5 are the seams between flat sides
  // and rounds, so whichever is found last will do.
  for (QORCell* cell : rounded->GetAllCells(1))
    if (std::abs(cell->EstimateCenter().GetZ() - 5) < 1e-6) tangent = QOREdge_var(static_cast<QOREdge*>(cell));
  ASSERT_TRUE(tangent);
  EXPECT_EQ(Topo::GetSharpness(tangent, rounded), MfSmoothEdge);

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Topo::GetSharpness(QOREdge_var(), box), MfUndeterminedSharpness);
  EXPECT_EQ(Topo::GetSharpness(edge, QORBody_var()), MfUndeterminedSharpness);
  const QORBody_var sheet = Face(QORTopProfile::Rectangle(0, 0, 5, 5));
  EXPECT_EQ(Topo::GetSharpness(QOREdge_var(static_cast<QOREdge*>(sheet->GetAllCells(1)[1])), sheet),
            MfUndeterminedSharpness);  // a free edge borders one face
  EXPECT_EQ(Topo::GetSharpness(edge, QORFace_var(), QORFace_var()), MfUndeterminedSharpness);
  // The missing edge leaves 5250, the missing body 5251, the free edge 5253 and the missing faces
  // 5241.
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{5250, 5251, 5253, 5241}));
}

TEST_F(TopoOrientationTest, TangencyFromARimEdgeOfARoundedBoxGivesTheChainOfEight) {
  const QORBody_var rounded = RoundedBox();
  // Rounding shortens this edge equally at both ends, so its centre is still at X 5.
  const QORCell_var rim = Through(rounded, 1, {5, 0, 10});
  ASSERT_TRUE(rim);
  // Holds a face beforehand, so the size of 9 below is this one entry plus the eight edges: four
  // straight ones and four arcs around the top.
  QORListValQORBaseUnknown_var propagated = ListOf({Through(rounded, 2, {5, 5, 10}).Get()});
  // Edges are appended to what the list holds.
  EXPECT_EQ(Topo::GetTangencyPropagateCells(rounded, ListOf({rim.Get()}), propagated, nullptr), 8);
  EXPECT_EQ(propagated.Size(), 9);
  // Starts at 2 to pass over the face put in beforehand. The chain stays at height 10, so it never
  // runs down the seams.
  for (int index = 2; index <= propagated.Size(); ++index)
    EXPECT_NEAR(CellOf(propagated[index])->EstimateCenter().GetZ(), 10, 1e-6);

  // Faces: the inputs, then the faces reached across smooth edges (four sides and four rounds).
  const QORCell_var front = Through(rounded, 2, {5, 0, 5});
  // For faces the list is replaced and not added to: it comes in with nine entries and leaves with
  // eight. The top and bottom are not reached, as they meet the sides at sharp edges.
  EXPECT_EQ(Topo::GetTangencyPropagateCells(rounded, ListOf({front.Get()}), propagated, configuration.Get()), 8);
  ASSERT_EQ(propagated.Size(), 8);
  EXPECT_EQ(propagated[1].Get(), front.Get());

  // Vertices are not propagated; an empty list gives nothing.
  const QORListValQORBaseUnknown_var corner = ListOf({rounded->GetAllCells(0)[1]});
  // The vertex itself comes back as the only entry, and the eight faces from before are gone.
  EXPECT_EQ(Topo::GetTangencyPropagateCells(rounded, corner, propagated, nullptr), 1);
  EXPECT_EQ(propagated.Size(), 1);
  EXPECT_EQ(Topo::GetTangencyPropagateCells(rounded, {}, propagated, nullptr), 0);
  EXPECT_TRUE(propagated.IsEmpty());
  // A missing body throws here, where the other calls in these tests answer with a code and a
  // breadcrumb.
  EXPECT_THROW(Topo::GetTangencyPropagateCells(QORBody_var(), corner, propagated, nullptr), QORThrown);
}

TEST_F(TopoOrientationTest, APointProjectsOnAFaceAtItsFoot) {
  const QORBody_var box = Box(10, 10, 10);
  const QORFace_var top = Through<QORFace>(box, 2, {5, 5, 10});
  QORMathDirection normal;
  QORMathVector du, dv;
  const QORPoint_var above = factory->CreatePoint({3, 4, 25});
  // The answer doubles as success and orientation: the face's sense of 1 or -1 when a foot is
  // found, 0 when an input is missing. The foot of (3,4,25) on the top is (3,4,10).
  const int answer = Topo::GetFaceProjection(top, above, box, factory, normal, du, dv);
  EXPECT_EQ(answer, Topo::GetFaceOrientation(top, box));
  EXPECT_NE(answer, 0);
  EXPECT_TRUE(normal.IsParallel(QORMathDirection(0, 0, 1)));
  EXPECT_NEAR(du.Norm(), 1, 1e-9);

  // Far points project too: the nearest foot is taken however far it lies.
  QORMathDirection farNormal(1, 0, 0);
  EXPECT_NE(Topo::GetFaceProjection(top, factory->CreatePoint({3, 4, 5000}), box, factory, farNormal, du, dv), 0);
  EXPECT_TRUE(farNormal.IsParallel(QORMathDirection(0, 0, 1)));

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Topo::GetFaceProjection(QORFace_var(), above, box, factory, normal, du, dv), 0);
  EXPECT_EQ(Topo::GetFaceProjection(top, above, QORBody_var(), factory, normal, du, dv), 0);
  EXPECT_EQ(Topo::GetFaceProjection(top, QORPoint_var(), box, factory, normal, du, dv), 0);
  EXPECT_EQ(Topo::GetFaceProjection(top, above, box, QORGeoFactory_var(), normal, du, dv), 0);
  // One code for each missing input, in call order: face, body, point, factory.
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{5340, 5341, 5342, 5343}));
}

}  // namespace
