// Points, lines, planes and surfaces in a geometrical set, and what each feature says of its inputs: a
// creation, or a modification of its main input.

#include <gtest/gtest.h>

#include "Host/Kernel/QORFace.h"
#include "Host/Modeler/GeometricalElements/QORIWFSPlane.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Workbench/Builder/Part.h"

using Workbench::Part;

namespace {
QORIInputDescription::FeatureType TypeOf(const Workbench::Feature& feature) {
  // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
  // returns one. After a failed check the function still returns, so the type needs a starting
  // value.
  auto type = QORIInputDescription::FeatureType_Other;
  EXPECT_EQ(As<QORIInputDescription>(feature.Spec())->GetFeatureType(type), S_OK);
  return type;
}
double AreaOf(const Workbench::Feature& feature) {
  double area = 0;
  // The 2 is the dimension of the cells asked for, so edges and vertices add nothing to the sum.
  for (QORCell* face : feature.Result()->GetAllCells(2)) area += dynamic_cast<QORFace*>(face)->GetArea();
  return area;
}
}  // namespace

TEST(Wireframe, PointsLinesAndPlanesAreWhereTheirCoordinatesSay) {
  Part part;
  part.NewGeometricalSet();
  auto point = part.Point({10, 20, 30});
  auto line = part.Line({0, 0, 0}, {0, 40, 0});
  auto plane = part.Plane({0, 0, 5}, QORMathDirection(0, 0, 1));
  part.Update();
  EXPECT_TRUE(point.VertexAt({10, 20, 30}));
  EXPECT_TRUE(line.EdgeAt({0, 25, 0}));
  // The point lies on the same infinite line but 5 past the end at y = 40, so this fails if the
  // edge is not bounded.
  EXPECT_EQ(line.EdgesThrough({0, 45, 0}), 0) << "the line ends where its second point is";
  EXPECT_TRUE(plane.FaceAt({50, -50, 5}));

  point.SetCoordinates({1, 2, 3});
  part.Update();
  EXPECT_TRUE(point.VertexAt({1, 2, 3}));
  // The old place must be empty too, or a second update that added a vertex and kept the first
  // would pass.
  EXPECT_EQ(point.VerticesThrough({10, 20, 30}), 0);
}

TEST(Wireframe, APlaneGivesThePlaneItsFaceLiesOnUntilItsNormalIsNull) {
  Part part;
  part.NewGeometricalSet();
  auto plane = part.Plane({0, 0, 5}, QORMathDirection(0, 0, 1));
  // The six numbers are the origin followed by the normal. The normal has length 3 on purpose:
  // GetNormal must give it back at unit length, with z = 1.
  plane.SetCoordinates({1, 2, 5, 0, 0, 3});
  part.Update();
  const auto wireframe = As<QORIWFSPlane>(plane.Spec());
  ASSERT_TRUE(wireframe);
  EXPECT_EQ(wireframe->IsDefined(), 1);
  // The starting values differ from the expected ones (origin z 9 against 5, normal z 0 against
  // 1), so the checks pass only if GetPlane writes both.
  QORMathPlane definition(QORMathPoint(9, 9, 9), QORMathDirection(1, 0, 0));
  ASSERT_EQ(wireframe->GetPlane(definition), S_OK);
  EXPECT_DOUBLE_EQ(definition.GetOrigin().GetZ(), 5);
  EXPECT_DOUBLE_EQ(definition.GetNormal().GetZ(), 1);
  EXPECT_TRUE(plane.FaceAt(definition.Evaluate(30, -40))) << "the face is cut from the plane it gives";

  // No update follows: IsDefined and GetPlane have to answer from the new coordinates at once.
  plane.SetCoordinates({1, 2, 5, 0, 0, 0});
  EXPECT_EQ(wireframe->IsDefined(), 0);
  definition = QORMathPlane(QORMathPoint(9, 9, 9), QORMathDirection(1, 0, 0));
  EXPECT_EQ(wireframe->GetPlane(definition), E_FAIL);
  EXPECT_DOUBLE_EQ(definition.GetOrigin().GetX(), 9) << "a refusal leaves the plane as it was";
  // Three numbers give an origin and no normal, which must count as undefined just as the null
  // normal does.
  plane.SetCoordinates({1, 2, 5});
  EXPECT_EQ(wireframe->IsDefined(), 0);
}

TEST(Wireframe, ASurfaceIsSweptFromAnOpenSketchAndMovedByATranslation) {
  Part part;
  part.NewGeometricalSet();
  auto sketch = part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0).Line(40, 0, 40, 30));
  auto surface = part.ExtrudedSurface(sketch, 10);
  auto moved = part.Translate(surface, {0, 0, 100});
  part.Update();
  // Each segment sweeps a rectangle 10 high: 40 * 10 + 30 * 10 = 700.
  EXPECT_NEAR(AreaOf(surface), (40 + 30) * 10, 1e-6);
  EXPECT_TRUE(surface.FaceAt({20, 0, 5}));
  EXPECT_TRUE(moved.FaceAt({20, 0, 105}));
  EXPECT_EQ(moved.FacesThrough({20, 0, 5}), 0);

  // Line.2 started at (40, 0), where Line.1 ended. These edits stand outside EXPECT_THROW because
  // the broken chain is to be reported by the update.
  sketch.Move("Line.2", 10, 0);
  sketch.Split("Line.1");
  sketch.Resize("Line.1", 1);
  EXPECT_THROW(part.Update(), QORThrown) << "the moved line leaves a gap: an open profile is one chain";
}

TEST(InputDescription, ShapesModifyTheShapeBeforeThemAndCreationsCreate) {
  Part part;
  auto sketch = part.NewSketch(Workbench::Rectangle(100, 50));
  auto pad = part.Pad(sketch, 20);
  // The pad needs its result before EdgeAt can find the edge to fillet. The features added later
  // are never updated, so their descriptions are read from the specs alone.
  part.Update();
  auto fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 2);
  part.NewGeometricalSet();
  auto plane = part.Plane({0, 0, 0}, QORMathDirection(0, 0, 1));
  auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  auto moved = part.Translate(surface, {1, 0, 0});

  EXPECT_EQ(TypeOf(sketch), QORIInputDescription::FeatureType_Creation);
  EXPECT_EQ(TypeOf(pad), QORIInputDescription::FeatureType_Creation) << "the first shape of its body";
  EXPECT_EQ(TypeOf(fillet), QORIInputDescription::FeatureType_Modification);
  EXPECT_EQ(MainInputOf(fillet.Spec()), pad.Spec());
  EXPECT_EQ(TypeOf(plane), QORIInputDescription::FeatureType_Creation);
  EXPECT_EQ(TypeOf(surface), QORIInputDescription::FeatureType_Creation);
  EXPECT_EQ(TypeOf(moved), QORIInputDescription::FeatureType_Modification);
  EXPECT_EQ(MainInputOf(moved.Spec()), surface.Spec());
  QORListValQORBaseUnknown_var modified;
  EXPECT_EQ(As<QORIInputDescription>(moved.Spec())->GetListOfModifiedFeatures(modified), S_OK);
  EXPECT_EQ(modified.Size(), 1);
  // A creation refuses the call instead of answering S_OK with an empty list, so callers must
  // check the return code before reading the list.
  EXPECT_EQ(As<QORIInputDescription>(pad.Spec())->GetListOfModifiedFeatures(modified), E_FAIL);
}
