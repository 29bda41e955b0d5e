// Which features' scopes stand alone and must be saved with them, on a real part.

#include <gtest/gtest.h>

#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

// A pad has a scope too, but its nodes can be found again from the sketch, so the answer is 0. The
// point and the line are built from coordinates and have no parent to name them from, so theirs is
// 1.
TEST(ScopeMustBeSaved, OnlyAScopeOfItsOwnWhoseNodesComeFromNoParent) {
  Workbench::Part part;
  const Workbench::Sketch sketch = part.NewSketch(Workbench::Rectangle(100, 50));
  const Workbench::Feature pad = part.Pad(sketch, 20);
  const Workbench::Feature point = part.Point({1, 2, 3});
  const Workbench::Feature line = part.Line({0, 0, 0}, {10, 0, 0});
  part.Update();
  // A null feature is answered with 0, not with an error.
  EXPECT_EQ(QORMfGNServices::ScopeMustBeSaved(QORISpecObject_var()), 0);
  EXPECT_EQ(QORMfGNServices::ScopeMustBeSaved(sketch.Spec()), 0) << "a sketch never";
  EXPECT_EQ(QORMfGNServices::ScopeMustBeSaved(pad.Spec()), 0) << "the pad's sides come from the sketch's lines";
  // Without a scope the next check would be about nothing.
  ASSERT_TRUE(QORMfGNServices::GetScope(point.Spec(), nullptr, 0));
  EXPECT_EQ(QORMfGNServices::ScopeMustBeSaved(point.Spec()), 1) << "a point's lone vertex is named from nothing";
  EXPECT_EQ(QORMfGNServices::ScopeMustBeSaved(line.Spec()), 1) << "a line's wire edge is named from nothing";
}
