// The result-out of a feature as the B-rep services give it: the feature that holds its result, one step,
// against the result that stands for it.

#include <gtest/gtest.h>

#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Workbench/Builder/Part.h"

namespace {

TEST(ResultOutOfAFeature, AShapeGivesOutItsSolidAndAPointNothing) {
  Workbench::Part part;
  const Workbench::Sketch sketch = part.NewSketch(Workbench::Rectangle(100, 50));
  const Workbench::Feature pad = part.Pad(sketch, 20);
  const Workbench::Feature point = part.Point({10, 10, 10});
  part.Update();

  const QORISpecObject_var solid = QORMfBRepServices::GetResultOut(pad.Spec());
  ASSERT_TRUE(solid);
  EXPECT_NE(solid, pad.Spec());
  EXPECT_TRUE(As<QORIGeometricalElement>(solid)) << "the solid holds the pad's body";
  EXPECT_EQ(QORMfBRepServices::GetResultOut(solid), solid) << "and gives itself out";

  for (const QORISpecObject_var& alone : {point.Spec(), sketch.Spec()}) {
    EXPECT_FALSE(QORMfBRepServices::GetResultOut(alone)) << alone->GetType().c_str();
    EXPECT_EQ(QORMfBRepServices::GetFeatResultOut(alone), alone) << "while it stands for itself";
  }
  EXPECT_FALSE(QORMfBRepServices::GetResultOut(QORISpecObject_var()));
}

}  // namespace
