// Characteristic-element bodies and their math forms, and axis systems: their refusals, the codes and origin of
// an axis system, its valid bodies, and whether the datumiser takes a body.

#include <gtest/gtest.h>

#include "Host/Kernel/QORRZLCoordSystemBodyAttr.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

using Topo = QORMfTopoServices;

class TopoAxesTest : public KernelTest {
 protected:
  QORBody_var System(const QORMathPoint& origin) {
    return QORPGMCreateAxisSystemBody(factory.Get(), QORMathAxis(origin, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 10);
  }
  static QORCell_var Through(const QORBody_var& body, short dimension, const QORMathPoint& point) {
    for (QORCell* cell : body->GetAllCells(dimension))
      if (cell->EstimateCenter().DistanceTo(point) < 1e-6) return QORCell_var(cell);
    return {};
  }
};

TEST_F(TopoAxesTest, CharacteristicBodiesRefuseMissingArgumentsAndElements) {
  const QORBody_var box = Box(10, 10, 10);
  const QORBaseUnknown_var top = Through(box, 2, {5, 5, 10});
  struct Case {
    QORBody_var (*build)(const QORGeoFactory_var&, const QORBaseUnknown_var&, QORSoftwareConfiguration*);
    int noFactory, noObject;
  };
  const Case cases[] = {{&Topo::CreateAxisBody, 5131, 5133},
                        {&Topo::CreateExtremityBody, 5141, 5143},
                        {&Topo::CreatePlanarSubElemBody, 5151, 5153}};
  for (const Case& c : cases) {
    QORBreadcrumbRecorder recorder;
    EXPECT_FALSE(c.build(QORGeoFactory_var(), top, nullptr));
    EXPECT_TRUE(recorder.Has(c.noFactory));
    EXPECT_FALSE(c.build(factory, QORBaseUnknown_var(), nullptr));
    EXPECT_TRUE(recorder.Has(c.noObject));
  }
  // A plane has no axis and a face no extremity: nothing is made, and nothing is reported.
  QORBreadcrumbRecorder recorder;
  EXPECT_FALSE(Topo::CreateAxisBody(factory, top, nullptr));
  EXPECT_FALSE(Topo::CreateExtremityBody(factory, top, nullptr));
  EXPECT_TRUE(recorder.Breadcrumbs().empty());
}

TEST_F(TopoAxesTest, CharacteristicElementsGetBodiesOfTheirOwn) {
  const QORBody_var cylinder = Cylinder(5, 5, 2, 0, 10);
  QORBaseUnknown_var side, top, rim;
  for (QORCell* cell : cylinder->GetAllCells(2))
    (cell->GetGeometry()->IsATypeOf(QORGeometryType::Cylinder) ? side : top) = QORBaseUnknown_var(cell);
  for (QORCell* cell : cylinder->GetAllCells(1))
    if (cell->GetGeometry()->IsATypeOf(QORGeometryType::Circle)) rim = QORBaseUnknown_var(cell);
  ASSERT_TRUE(side && top && rim);

  const QORBody_var axis = Topo::CreateAxisBody(factory, side, nullptr);
  ASSERT_TRUE(axis);
  QORMathPoint origin, start, end;
  QORMathDirection direction;
  ASSERT_EQ(Topo::GetMathLine(axis, origin, direction, start, end), 1);
  EXPECT_TRUE(direction.IsParallel(QORMathDirection(0, 0, 1)));
  EXPECT_NEAR(QORMathLine(origin, direction).DistanceTo({5, 5, 0}), 0, 1e-9);
  EXPECT_EQ(Topo::IsAPlane(Topo::CreatePlanarSubElemBody(factory, top, configuration.Get())), 1);
  EXPECT_EQ(Topo::IsAPoint(Topo::CreateExtremityBody(factory, rim, nullptr)), 1);
}

TEST_F(TopoAxesTest, TheMathFormsOfTheCharacteristicElementsAreWhereTheGeometrySays) {
  // A cylinder of radius 2 about (5, 5) from z = 0 to 10.
  const QORBody_var cylinder = Cylinder(5, 5, 2, 0, 10);
  QORBaseUnknown_var side, top, rim;
  for (QORCell* cell : cylinder->GetAllCells(2))
    (cell->GetGeometry()->IsATypeOf(QORGeometryType::Cylinder) ? side : top) = QORBaseUnknown_var(cell);
  for (QORCell* cell : cylinder->GetAllCells(1))
    if (cell->GetGeometry()->IsATypeOf(QORGeometryType::Circle)) rim = QORBaseUnknown_var(cell);
  ASSERT_TRUE(side && top && rim);

  int dimension = 0;
  QORMathPoint origin, start, end;
  QORMathDirection direction;
  ASSERT_EQ(Topo::GetMathAxis(side, dimension, origin, direction, start, end), 1);
  EXPECT_EQ(dimension, 2);
  EXPECT_TRUE(direction.IsParallel(QORMathDirection(0, 0, 1)));
  EXPECT_NEAR(QORMathLine(origin, direction).DistanceTo({5, 5, 0}), 0, 1e-9);
  EXPECT_NEAR(start.DistanceTo(end), 10, 1e-6) << "bounded by the side's extent";
  ASSERT_EQ(Topo::GetMathAxis(rim, dimension, origin, direction, start, end), 1);
  EXPECT_EQ(dimension, 1);
  EXPECT_EQ(Topo::GetMathAxis(top, dimension, origin, direction, start, end), 0) << "a plane has no axis";

  QORMathPlane plane;
  ASSERT_EQ(Topo::GetMathPlanarSubElem(top, plane), 1);
  EXPECT_TRUE(plane.GetNormal().IsParallel(QORMathDirection(0, 0, 1)));
  EXPECT_EQ(Topo::GetMathPlanarSubElem(side, plane), 0);

  QORMathPoint point;
  ASSERT_EQ(Topo::GetMathExtremity(rim, point), 1);
  EXPECT_NEAR(QORMathLine(QORMathPoint(5, 5, 0), QORMathDirection(0, 0, 1)).DistanceTo(point), 2, 1e-9);
  EXPECT_EQ(Topo::GetMathExtremity(top, point), 0);
  EXPECT_EQ(Topo::GetMathExtremity(QORBaseUnknown_var(), point), 0);
}

TEST_F(TopoAxesTest, AValidAxisSystemBodyHoldsOnlyElementsOfTheSystem) {
  const QORBody_var system = System({1, 2, 3});
  QORRZLCoordSystemBodyAttr* attribute = nullptr;
  ASSERT_EQ(Topo::GetAxisSystemAttribute(system, attribute), 1);
  const QORCell_var plane(attribute->GetPlane(2));
  QORBody_var made;
  QORCell_var cell;
  ASSERT_EQ(Topo::CreateValidBodyAxisSystem(factory.Get(), nullptr, system, {plane}, made, cell), 1);
  ASSERT_TRUE(made);
  EXPECT_TRUE(cell == plane);
  EXPECT_TRUE(made->ContainsCell(cell.Get()));
  EXPECT_EQ(made->GetAllCells(2).Size(), 1);

  const QORBody_var box = Box(10, 10, 10);
  const QORBaseUnknown_var boxFace = Through(box, 2, {5, 5, 10});
  EXPECT_EQ(Topo::CreateValidBodyAxisSystem(factory.Get(), nullptr, box, {boxFace}, made, cell), 0);
  EXPECT_FALSE(made);
  EXPECT_EQ(Topo::CreateValidBodyAxisSystem(factory.Get(), nullptr, system, {boxFace}, made, cell), 0)
      << "a cell of another body";
  EXPECT_EQ(Topo::CreateValidBodyAxisSystem(factory.Get(), nullptr, system, {}, made, cell), 0);
}

TEST_F(TopoAxesTest, AnAxisSystemCodesItsCellsAndFindsItsOrigin) {
  const QORBody_var system = System({1, 2, 3});
  EXPECT_EQ(Topo::IsAxisSystem(system), 1);
  QORRZLCoordSystemBodyAttr* attribute = nullptr;
  ASSERT_EQ(Topo::GetAxisSystemAttribute(system, attribute), 1);
  EXPECT_EQ(Topo::GetAxisSystemElemCode(system, QORCell_var(attribute->GetPlane(1))), 1);
  EXPECT_EQ(Topo::GetAxisSystemElemCode(system, Through(system, 1, {6, 2, 3})), 4);
  EXPECT_EQ(Topo::GetAxisSystemElemCode(system, Through(system, 0, {1, 2, 3})), 7);

  QORMathPoint origin(9, 9, 9);
  EXPECT_EQ(Topo::GetAxisSystemOrigin(system, origin), 1);
  EXPECT_NEAR(origin.DistanceTo({1, 2, 3}), 0, 1e-9);

  const QORBody_var box = Box(10, 10, 10);
  EXPECT_EQ(Topo::IsAxisSystem(box), 0);
  EXPECT_EQ(Topo::IsAxisSystem(QORBody_var()), 0);
  EXPECT_EQ(Topo::GetAxisSystemElemCode(box, Through(box, 2, {5, 5, 10})), 0);
  QORMathPoint untouched(9, 9, 9);
  EXPECT_EQ(Topo::GetAxisSystemOrigin(box, untouched), 0);
  EXPECT_EQ(untouched, QORMathPoint(9, 9, 9));
}

TEST_F(TopoAxesTest, AnAxisSystemWhosePlanesDoNotMeetHasNoOrigin) {
  // Planes of three separate systems share no edge: the intersections are empty.
  const QORBody_var first = System({0, 0, 0}), second = System({50, 0, 0}), third = System({0, 50, 0});
  QORRZLCoordSystemBodyAttr *a = nullptr, *b = nullptr, *c = nullptr;
  Topo::GetAxisSystemAttribute(first, a);
  Topo::GetAxisSystemAttribute(second, b);
  Topo::GetAxisSystemAttribute(third, c);
  const QORBody_var broken = factory->CreateBody();
  broken->SetCoordSystemAttribute(
      QORMake<QORRZLCoordSystemBodyAttr>(a->GetPlane(1), b->GetPlane(2), c->GetPlane(3)).Get());
  QORMathPoint origin(9, 9, 9);
  EXPECT_EQ(Topo::GetAxisSystemOrigin(broken, origin), 0);
  EXPECT_EQ(origin, QORMathPoint(9, 9, 9));
}

TEST_F(TopoAxesTest, TheDatumiserTakesABodyAndLeavesAGivenConfigurationAlone) {
  const QORBody_var box = Box(10, 10, 10);
  EXPECT_EQ(Topo::DatumiserIsApropriate(box, nullptr), 1);
  const std::int32_t before = configuration->GetReferenceCount();
  EXPECT_EQ(Topo::DatumiserIsApropriate(box, configuration.Get()), 1);
  EXPECT_EQ(configuration->GetReferenceCount(), before);
  EXPECT_EQ(Topo::DatumiserIsApropriate(factory->CreateBody(), nullptr), 0);

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Topo::DatumiserIsApropriate(QORBody_var(), nullptr), 0);
  EXPECT_TRUE(recorder.Has(3001, "QORMfTopoServices::DatumiserIsApropriate erreur, sortie FALSE"));
}

}  // namespace
