// Whether two features' results face the same way, on a sketch and a reference to one of its edges.

#include <gtest/gtest.h>

#include <cstdlib>

#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Workbench/Builder/Part.h"

namespace {

class SameOrientation : public ::testing::Test {
 protected:
  void TearDown() override {
    if (const auto owner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP")))
      owner->DeleteBRepAccessFactory();
  }
  Workbench::Part part;
};

}  // namespace

TEST_F(SameOrientation, TheSignOfTheProductDecidesEvenForShortVectors) {
  // On an arc of radius 0.5 the tangent of the edge has the length 0.5: the product of the vectors of the
  // sketch's arc and of its copy in place is 0.25, well away from zero although below one.
  part.NewGeometricalSet();
  Workbench::Sketch sketch = part.NewSketch(Workbench::Profile().Arc(0.5, 0, 0, 0.5, -0.5, 0));
  const Workbench::Feature copy = part.Translate(sketch, {0, 0, 0});
  part.Update();
  int orientation = 0;
  EXPECT_EQ(QORMfTopoServices::IsSameOrientation(sketch.Spec(), copy.Spec(), orientation), S_OK);
  EXPECT_EQ(orientation, 1);
}

TEST_F(SameOrientation, ResultsOnOtherCurvesOrWithoutCommonHistoryAreNotCompared) {
  part.NewGeometricalSet();
  Workbench::Sketch sketch = part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0));
  const Workbench::Feature moved = part.Translate(sketch, {0, 0, 10});
  Workbench::Sketch other = part.NewSketch(Workbench::Profile().Line(0, 5, 10, 5));
  part.Update();
  int orientation = 7;
  // The moved line descends from the sketch's but lies on another line: no sense can be told.
  EXPECT_EQ(QORMfTopoServices::IsSameOrientation(sketch.Spec(), moved.Spec(), orientation), S_FALSE);
  EXPECT_EQ(orientation, 2);
  // Nothing of the sketch reaches the other one.
  orientation = 7;
  EXPECT_EQ(QORMfTopoServices::IsSameOrientation(sketch.Spec(), other.Spec(), orientation), S_FALSE);
  EXPECT_EQ(orientation, 0);
}

TEST_F(SameOrientation, FeaturesThatAreNoGeometricalElementsAreRefused) {
  Workbench::Sketch sketch = part.NewSketch(Workbench::Profile().Circle(0, 0, 5));
  part.Update();
  int orientation = 7;
  EXPECT_EQ(QORMfTopoServices::IsSameOrientation(sketch.Spec(), QORISpecObject_var(), orientation), E_FAIL);
  EXPECT_EQ(orientation, 0);
  EXPECT_EQ(QORMfTopoServices::IsSameOrientation(QORISpecObject_var(), sketch.Spec(), orientation), E_FAIL);
}
