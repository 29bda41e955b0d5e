// The live modeler's characteristic elements of cells (axes, extremities, planar sub-elements) and its axis
// systems.

#include <gtest/gtest.h>

#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORRZLCoordSystemBodyAttr.h"
#include "Host/Kernel/QORTopPrismOperator.h"
#include "Host/Kernel/QORTopProfileOperator.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"

namespace {

// Builds the bodies the tests work on, all in one factory per test: a flat profile becomes a face,
// and the face is extruded along z. Cells are then picked by a point near their centre instead of
// by index, so the tests do not depend on the order of the cells.
class LiveCharacteristics : public ::testing::Test {
 protected:
  QORBody_var Prism(const QORTopProfile& profile, double height) {
    QORTopData data;
    auto face = QORPGMCreateTopFace(factory.Get(), &data, profile);
    face->Run();
    auto prism = QORPGMCreateTopPrism(factory.Get(), &data, face->GetResult().Get(), {0, 0, 1}, 0, height);
    prism->Run();
    return prism->GetResult();
  }
  QORBody_var Cylinder() {
    QORTopProfile circle;
    // A circle of radius 2 around (5, 5), extruded from z = 0 to z = 10.
    circle.AddCircle({5, 5, 0}, {0, 0, 1}, 2);
    return Prism(circle, 10);
  }
  /// The cell of the dimension nearest the point.
  static QORBaseUnknown_var Near(const QORBody_var& body, short dimension, const QORMathPoint& point) {
    QORCell* best = nullptr;
    // The comparison is strict, so of two equally near cells the first one listed stays. A body
    // without cells of the dimension gives an empty handle.
    for (QORCell* cell : body->GetAllCells(dimension))
      if (!best || cell->EstimateCenter().DistanceTo(point) < best->EstimateCenter().DistanceTo(point)) best = cell;
    return QORBaseUnknown_var(best);
  }
  QORGeoFactory_var factory = QORCreateGeoFactory();
};

TEST_F(LiveCharacteristics, ARoundFaceAndACircleGiveTheirAxis) {
  const QORBody_var cylinder = Cylinder();
  // The point lies on the round face at half height. The centres of the two flat faces, at (5, 5,
  // 0) and (5, 5, 10), are about 5.4 away from it, so the round face is the nearest.
  const QORBaseUnknown_var side = Near(cylinder, 2, {7, 5, 5});
  // The cast gives null both for an empty result and for geometry that is no line, so the one
  // check after it covers both.
  const QORLine_var axis(dynamic_cast<QORLine*>(QORZvlTopoServices::CreateAxis(factory, side).Get()));
  ASSERT_TRUE(axis);
  EXPECT_TRUE(axis->GetDirection().IsParallel(QORMathDirection(0, 0, 1)));
  EXPECT_NEAR(axis->GetMathLine().DistanceTo({5, 5, 0}), 0, 1e-9);
  double start = 0, end = 0;
  axis->GetLimits(start, end);
  EXPECT_NEAR(end - start, 10, 1e-6) << "bounded by the face's height";

  // The rim is the circle at z = 10, so its axis has to pass through (5, 5, 10).
  const QORBaseUnknown_var rim = Near(cylinder, 1, {7, 5, 10});
  const QORLine_var rimAxis(dynamic_cast<QORLine*>(QORZvlTopoServices::CreateAxis(factory, rim).Get()));
  ASSERT_TRUE(rimAxis);
  EXPECT_NEAR(rimAxis->GetMathLine().DistanceTo({5, 5, 10}), 0, 1e-9);

  // A plane has no axis; a circle and a plane give a plane, a line none.
  EXPECT_FALSE(QORZvlTopoServices::CreateAxis(factory, Near(cylinder, 2, {5, 5, 10})));
  // The flat face at the top gives the plane z = 10, and the rim below gives a plane with its
  // normal along z. The round face has no plane to give.
  const QORPlane_var top(
      dynamic_cast<QORPlane*>(QORZvlTopoServices::CreatePlanarSubElem(factory, Near(cylinder, 2, {5, 5, 10})).Get()));
  ASSERT_TRUE(top);
  EXPECT_NEAR(top->GetMathPlane().Distance({0, 0, 10}), 0, 1e-9);
  const QORPlane_var rimPlane(dynamic_cast<QORPlane*>(QORZvlTopoServices::CreatePlanarSubElem(factory, rim).Get()));
  ASSERT_TRUE(rimPlane);
  EXPECT_TRUE(rimPlane->GetNormal().IsParallel(QORMathDirection(0, 0, 1)));
  EXPECT_FALSE(QORZvlTopoServices::CreatePlanarSubElem(factory, side));
  // A missing factory or a missing cell gives an empty result.
  EXPECT_FALSE(QORZvlTopoServices::CreateAxis(QORGeoFactory_var(), side));
  EXPECT_FALSE(QORZvlTopoServices::CreateAxis(factory, QORBaseUnknown_var()));
}

TEST_F(LiveCharacteristics, ABodyOfOneFaceStandsForThatFace) {
  QORTopProfile circle;
  // The disc lies at z = 3, so a plane left at the origin would fail the distance check.
  circle.AddCircle({5, 5, 3}, {0, 0, 1}, 2);
  QORTopData data;
  auto made = QORPGMCreateTopFace(factory.Get(), &data, circle);
  made->Run();
  const QORBody_var disc = made->GetResult();
  ASSERT_TRUE(disc);
  const QORPlane_var plane(dynamic_cast<QORPlane*>(QORZvlTopoServices::CreatePlanarSubElem(factory, disc).Get()));
  ASSERT_TRUE(plane);
  EXPECT_NEAR(plane->GetMathPlane().Distance({0, 0, 3}), 0, 1e-9);
  // A solid is no single face.
  EXPECT_FALSE(QORZvlTopoServices::CreatePlanarSubElem(factory, Cylinder()));
}

TEST_F(LiveCharacteristics, AnEdgeStartsAtItsExtremity) {
  // The block is 10 by 5 and 2 high. The point (5, 0, 2) is the middle of the upper edge along y =
  // 0, which makes that edge the nearest one.
  const QORBody_var block = Prism(QORTopProfile::Rectangle(0, 0, 10, 5), 2);
  auto* edge = dynamic_cast<QOREdge*>(Near(block, 1, {5, 0, 2}).Get());
  ASSERT_NE(edge, nullptr);
  const QORPoint_var start(
      dynamic_cast<QORPoint*>(QORZvlTopoServices::CreateExtremity(factory, QORBaseUnknown_var(edge)).Get()));
  ASSERT_TRUE(start);
  // The point must be at the edge's start vertex, not merely at one of its two ends. A face, asked
  // next, has no extremity.
  EXPECT_NEAR(start->GetMathPoint().DistanceTo(edge->GetStartVertex()->GetMathPoint()), 0, 1e-12);
  EXPECT_FALSE(QORZvlTopoServices::CreateExtremity(factory, Near(block, 2, {5, 2.5, 2})));
}

TEST_F(LiveCharacteristics, AnAxisSystemAnswersItsAttributeAndCodes) {
  const QORBody_var system = QORPGMCreateAxisSystemBody(factory.Get(), QORMathAxis(), 10);
  QORRZLCoordSystemBodyAttr* attribute = nullptr;
  EXPECT_EQ(QORZvlTopoServices::GetAxisSystemAttribute(system, attribute), 1);
  ASSERT_NE(attribute, nullptr);
  // The code of a plane is the number it is fetched by, here 3; without the attribute the code is
  // 0. Both checks fetch the plane through the attribute, so they must run before the next call
  // sets the pointer to null.
  EXPECT_EQ(QORZvlTopoServices::GetAxisSystemElemCode(attribute, QORCell_var(attribute->GetPlane(3)), 0), 3);
  EXPECT_EQ(QORZvlTopoServices::GetAxisSystemElemCode(nullptr, QORCell_var(attribute->GetPlane(3)), 0), 0);
  // A body that is no axis system answers 0 and also clears the pointer, which still holds the
  // attribute of the first body here.
  EXPECT_EQ(QORZvlTopoServices::GetAxisSystemAttribute(Cylinder(), attribute), 0);
  EXPECT_EQ(attribute, nullptr);
}

}  // namespace
