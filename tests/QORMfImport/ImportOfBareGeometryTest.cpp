// Imports of the bare geometry that datums give, a point, a curve, a surface: the target part gets a body
// of its own on a copy of it, keyed by the dimension of its cells, and a linked import follows its source.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Import/QORIMfBodyFactory.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestPaths.h"

namespace {

using QORTestSupport::PathOf;

// Gives a null body when the feature is no geometrical element, so a caller must check the result
// before using it.
QORBody_var ResultOf(const QORISpecObject_var& feature) {
  const auto element = As<QORIGeometricalElement>(feature);
  return element ? element->GetBodyResult() : QORBody_var();
}

// Unlike ResultOf this has no check: the feature must be a geometrical element, as the point, line
// and plane of the fixture are.
QORGeometry_var GeometryOf(const Workbench::Feature& feature) {
  return As<QORIGeometricalElement>(feature.Spec())->GetGeometryResult();
}

// Only a body with exactly one vertex has an answer. For another count the coordinates are NaN, so
// a distance computed from them is NaN too and EXPECT_NEAR fails instead of comparing with a
// made-up point.
QORMathPoint VertexOf(const QORBody_var& body) {
  const QORListPtrQORCell vertices = body->GetAllCells(0);
  return vertices.Size() == 1 ? dynamic_cast<QORVertex*>(vertices[1])->GetPoint()->GetMathPoint()
                              : QORMathPoint(NAN, NAN, NAN);
}

struct BareGeometry : ::testing::Test {
  Workbench::Part source, target;
  Workbench::Feature point = source.Point({1, 2, 3});
  Workbench::Feature line = source.Line({0, 0, 0}, {10, 0, 0});
  Workbench::Feature plane = source.Plane({0, 0, 5}, QORMathDirection(0, 0, 1));

  void SetUp() override { source.Update(); }
  QORBaseUnknown_var Container() const { return target.Document()->Container("QORPrtCont"); }
  // Returns a new path at each call. The tests pass TargetPath().Get() straight into a factory
  // call, which works because the temporary lives until the end of that full expression.
  QORPathElement_var TargetPath() const { return PathOf({target.PartFeature().Get()}); }
};

TEST_F(BareGeometry, TheBodyFactoryMakesABodyOnAMovedCopyOfAPointACurveOrASurface) {
  const auto factory = As<QORIMfBodyFactory>(Container());
  ASSERT_TRUE(factory);
  // Moves by 10 along z alone, so the expected values are easy to derive: the point (1, 2, 3)
  // lands at (1, 2, 13), the line's centre goes from z 0 to 10 and the plane's from 5 to 15.
  const QORMathTransformation shift(QORMathVector(0, 0, 10));
  const QORBody_var vertex = factory->CreateBodyFromGeometry(QORBaseUnknown_var(GeometryOf(point)), shift);
  ASSERT_TRUE(vertex);
  EXPECT_NEAR(VertexOf(vertex).DistanceTo(QORMathPoint(1, 2, 13)), 0, 1e-9);
  // A body made by the source's factory would belong to the other document, so comparing the two
  // factories shows where the copy lives.
  EXPECT_NE(vertex->GetFactory(), ResultOf(point.Spec())->GetFactory()) << "made in the target part";

  const QORBody_var wire = factory->CreateBodyFromGeometry(QORBaseUnknown_var(GeometryOf(line)), shift);
  ASSERT_TRUE(wire);
  // The length is unchanged at 10 while the centre has moved, so the copy was shifted and not
  // stretched.
  EXPECT_NEAR(QORDynMassProperties3D(wire.Get()).GetLength(), 10, 1e-9);
  EXPECT_NEAR(QORDynMassProperties3D(wire.Get()).GetCenterOfGravity().GetZ(), 10, 1e-9);

  const QORBody_var skin = factory->CreateBodyFromGeometry(QORBaseUnknown_var(GeometryOf(plane)), shift);
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->GetAllCells(2).Size(), 1);
  // The area is compared with that of the source plane's own result, since the limits of the plane
  // are not fixed by this test.
  EXPECT_NEAR(QORDynMassProperties3D(skin.Get()).GetWetArea(),
              QORDynMassProperties3D(ResultOf(plane.Spec()).Get()).GetWetArea(), 1e-6)
      << "within the plane's own limits";
  EXPECT_NEAR(QORDynMassProperties3D(skin.Get()).GetCenterOfGravity().GetZ(), 15, 1e-9);

  // A part feature is no geometry, and the factory answers with a null body.
  EXPECT_FALSE(factory->CreateBodyFromGeometry(QORBaseUnknown_var(target.PartFeature()), shift));
}

TEST_F(BareGeometry, AnImportOfAPointOrAPlaneIsKeyedByTheDimensionOfItsCells) {
  const auto factory = As<QORIMfInternalImportFactory>(Container());
  struct Case {
    // A reference, not a copy. It stays valid because the cases are built from the fixture's
    // members, which outlive the array.
    const Workbench::Feature& datum;
    short dimension;
    const wchar_t* key;
  };
  const Case cases[] = {{point, 0, L"0"}, {plane, 2, L"2"}};
  for (const Case& one : cases) {
    const QORGeometry_var geometry = GeometryOf(one.datum);
    // The path ends in the geometry itself and not in the feature that carries it, which is what
    // CreateImportFromGeometry is given here.
    const auto path = PathOf({source.PartFeature().Get(), geometry.Get()});
    const QORISpecObject_var import = factory->CreateImportFromGeometry(path.Get(), 0, TargetPath().Get());
    ASSERT_TRUE(import) << one.dimension;
    const QORBody_var body = ResultOf(import);
    ASSERT_TRUE(body) << one.dimension;
    EXPECT_EQ(body->GetAllCells(one.dimension).Size(), 1);
    QORListValQORBaseUnknown_var cells;
    QORListValQORUnicodeString keys;
    QORMfGNServices::GetInitiatingScopeKey(QORMfGNServices::GetScope(import, nullptr, 0), cells, keys);
    // Cells and keys are read as parallel lists, so their sizes must agree before one index is
    // used for both.
    ASSERT_EQ(keys.Size(), cells.Size());
    bool top = false;
    // The host's lists count from 1. Each key must be its cell's dimension written as text, so a
    // face has "2" and a vertex "0".
    for (int index = 1; index <= keys.Size(); ++index) {
      const auto cell = As<QORCell>(cells[index]);
      ASSERT_TRUE(cell);
      EXPECT_EQ(keys[index], QORUnicodeString(std::to_wstring(cell->GetDimension()).c_str()));
      // Remembers whether the datum's own dimension was met. Without it an empty list, or for the
      // plane a list of lower cells only, would pass the loop unnoticed.
      top = top || keys[index] == QORUnicodeString(one.key);
    }
    EXPECT_TRUE(top) << one.dimension;
  }
}

TEST_F(BareGeometry, GeometryOfWhichNoBodyCanBeMadeImportsNothing) {
  const auto factory = As<QORIMfInternalImportFactory>(Container());
  // A vertex of the point's result is geometry of the kernel, but neither a point, a curve nor a surface.
  QORListPtrQORCell vertices = ResultOf(point.Spec())->GetAllCells(0);
  // Must hold before vertices[1] is read for the path below.
  ASSERT_EQ(vertices.Size(), 1);
  const auto path = PathOf({source.PartFeature().Get(), vertices[1]});
  // Counts the part's whole tree anew at each call, so the number taken before the loop can be
  // compared after each attempt.
  const auto features = [&] { return target.PartFeature()->ListComponentsTree("QORISpecObject").Size(); };
  const int before = features();
  // Both modes must refuse, since an import that failed late could return null and still leave a
  // feature behind in the part.
  for (const int linkMode : {0, 1}) {
    EXPECT_FALSE(factory->CreateImportFromGeometry(path.Get(), linkMode, TargetPath().Get())) << linkMode;
    EXPECT_EQ(features(), before) << linkMode << ": nothing is inserted into the part";
  }
}

TEST_F(BareGeometry, ALinkedPointFollowsItsSourceOnceSynchronised) {
  const QORISpecObject_var import = As<QORIMechanicalImportFactory>(Container())
                                        ->CreateImport(PathOf({source.PartFeature().Get(), point.Spec().Get()}).Get(),
                                                       "QORIGeometricalElement", TargetPath().Get(), nullptr);
  ASSERT_TRUE(import);
  EXPECT_NEAR(VertexOf(ResultOf(import)).DistanceTo(QORMathPoint(1, 2, 3)), 0, 1e-9);
  point.SetCoordinates({4, 5, 6});
  // Updating the source does not carry the move over to the import: it still reports 0 below,
  // until SynchronizeResult is called.
  source.Update();
  const auto internal = As<QORIMechanicalImportInternal>(import);
  ASSERT_TRUE(internal);
  EXPECT_EQ(internal->IsResultSynchronized(), 0);
  internal->SynchronizeResult(0);
  EXPECT_EQ(internal->IsResultSynchronized(), 1);
  EXPECT_NEAR(VertexOf(ResultOf(import)).DistanceTo(QORMathPoint(4, 5, 6)), 0, 1e-9);
  // Comes after the synchronisation, to show that the replaced result does not put the import in
  // error when its own part updates.
  target.Update();
  EXPECT_FALSE(Workbench::Feature(import).Error()) << "the part updates with the followed point";
}

}  // namespace
