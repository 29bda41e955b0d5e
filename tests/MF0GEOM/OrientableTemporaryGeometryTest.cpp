// The orientation of temporary geometries: the sense and point of a plain copy, and for planes, spheres,
// cylinders, cones, lines and points the orientation of the geometry they were copied from, or a point
// of their own when it has none.

#include <gtest/gtest.h>

#include <stdexcept>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCircle.h"
#include "Host/Kernel/QORCone.h"
#include "Host/Kernel/QORCylinder.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORGeoTemporary.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORSphere.h"
#include "Host/Modeler/BRepAccess/QORIOrientation.h"
#include "Host/Modeler/Errors/QORMfError.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"

namespace {

// Geometries are copied through QORGeoTemporary with a transformation, and each copy is then asked
// for its orientation and its favourite point. The answer comes from one of three places: the
// orientation attached to the reference geometry, a point worked out from the copy's own shape, or
// the sense and middle of a plain copy. GivenOrientation plays the attached orientation and can be
// told to fail. The point here starts as (9, 9, 9), so a call that writes nothing is noticed.
QORMathPoint FavouritePoint(const QORIOrientation_var& orientation) {
  double point[3] = {9, 9, 9};
  orientation->GetFavoritePoint(point, QORBody_var());
  return {point[0], point[1], point[2]};
}

// The points pass through a transformation and partly through angles, so coordinates are compared
// with a tolerance.
void ExpectPoint(const QORMathPoint& point, const QORMathPoint& expected) {
  EXPECT_NEAR(point.GetX(), expected.GetX(), 1e-9);
  EXPECT_NEAR(point.GetY(), expected.GetY(), 1e-9);
  EXPECT_NEAR(point.GetZ(), expected.GetZ(), 1e-9);
}

/// An orientation that some other component gives a geometry: -1 and a fixed point, or a failure.
class GivenOrientation : public QORIOrientation {
  QOR_CLASS(GivenOrientation);

 public:
  enum class Failure { None, Modeler, Other };
  // It can be changed between two questions to the same object, which lets a test switch from an
  // answer to a failure without a new copy.
  Failure failure = Failure::None;

  int GetOrientation(const QORBody_var&) override {
    // The two failures differ in class: one is the modeler's own error, the other a standard
    // exception that code catching modeler errors doesn't match.
    if (failure == Failure::Modeler) QORThrowError<QORError>("tests/MF0GEOM/OrientableTemporaryGeometryTest", 1);
    if (failure == Failure::Other) throw std::runtime_error("not a modeler error");
    return -1;
  }
  void GetFavoritePoint(double point[3], const QORBody_var&) override {
    point[0] = 1;
    point[1] = 0;
    point[2] = 0;
  }
};
QOR_REGISTER(GivenOrientation).Answers<QORIOrientation>();

class OrientableTemporaryGeometry : public ::testing::Test {
 protected:
  QORGeoFactory_var factory = QORCreateGeoFactory();
  // No rotation, only a shift of 5 along Y, so an expected point is the unmoved one with 5 added
  // to its second coordinate.
  const QORMathTransformation up{QORMath3x3Matrix(), QORMathVector(0, 5, 0)};

  // The kind is checked by name as the copy is made. When no copy comes back the result is a null
  // handle, which the callers test before asking anything.
  QORIOrientation_var OrientationOfCopy(const QORGeometry_var& geometry, const QORMathTransformation& moved,
                                        const char* kind) {
    const QORGeoTemporary_var temporary = QORGeoTemporary::Create(geometry, &moved);
    EXPECT_TRUE(temporary && temporary->IsAKindOf(kind)) << kind;
    // The member keeps the copy referenced after this function returns; the next call puts a new
    // copy in its place.
    temporary_ = temporary;
    return temporary ? As<QORIOrientation>(temporary) : QORIOrientation_var();
  }

 private:
  QORGeoTemporary_var temporary_;
};

}  // namespace

TEST_F(OrientableTemporaryGeometry, WithoutOrientationOfItsReferenceAKnownKindGivesAPointOfItsCopy) {
  struct Case {
    const char* kind;
    QORGeometry_var geometry;
    QORMathPoint expected;
  };
  const QORMathDirection z(0, 0, 1);
  // The expected points already contain the shift of 5 along Y: the plane's origin goes from 2 to
  // 7, the cylinder gives 4 + 5 = 9 and the cone 3 + 5 = 8.
  const Case cases[] = {
      {"QORPlaneTmp",
       QORGeometry_var(factory->CreatePlane({1, 2, 3}, QORMathDirection(1, 0, 0), QORMathDirection(0, 1, 0)).Get()),
       {1, 7, 3}},
      // The centre plus the radius along the first direction.
      {"QORSphereTmp", QORGeometry_var(factory->CreateSphere({1, 2, 3}, 2).Get()), {3, 7, 3}},
      // The axis origin plus the radius along the second direction.
      {"QORCylinderTmp", QORGeometry_var(factory->CreateCylinder({0, 0, 0}, z, 4).Get()), {0, 9, 0}},
      {"QORConeTmp", QORGeometry_var(factory->CreateCone({0, 0, 0}, z, 3, 0.5).Get()), {0, 8, 0}},
      // The middle of the reference's limits, moved with the copy.
      {"QORLineTmp", QORGeometry_var(factory->CreateLine({0, 0, 0}, {10, 0, 0}).Get()), {5, 5, 0}},
      {"QORCartesianPointTmp", QORGeometry_var(factory->CreatePoint({4, 4, 4}).Get()), {4, 9, 4}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.kind);
    const QORIOrientation_var orientation = OrientationOfCopy(test.geometry, up, test.kind);
    ASSERT_TRUE(orientation);
    // An orientation of 0 means that no sense is known, as opposed to 1 and -1; the point is given
    // all the same.
    EXPECT_EQ(orientation->GetOrientation(QORBody_var()), 0);
    ExpectPoint(FavouritePoint(orientation), test.expected);
  }
}

TEST_F(OrientableTemporaryGeometry, AReferenceWithAnOrientationAnswersForTheCopyMovedByItsTransformation) {
  const QORGeometry_var sphere(factory->CreateSphere({0, 0, 0}, 2).Get());
  const auto given = QORMake<GivenOrientation>();
  // The orientation is attached to the reference sphere and not to the copy, so the copy has to go
  // back to its reference to find it.
  ASSERT_EQ(sphere->AddDelegatedInterface(given.Get()), 0);
  const QORIOrientation_var orientation = OrientationOfCopy(sphere, up, "QORSphereTmp");
  ASSERT_TRUE(orientation);
  EXPECT_EQ(orientation->GetOrientation(QORBody_var()), -1);
  // The attached orientation says (1, 0, 0) and the copy moves it by 5 along Y. Without the
  // delegate the sphere would have answered (2, 5, 0), its radius along the first direction.
  ExpectPoint(FavouritePoint(orientation), {1, 5, 0});

  // The copy already exists when the failure is set, so the change shows only because the
  // reference is asked again at each question.
  given->failure = GivenOrientation::Failure::Modeler;
  EXPECT_EQ(orientation->GetOrientation(QORBody_var()), 0) << "a modeler error is flushed";
  given->failure = GivenOrientation::Failure::Other;
  // Anything but a modeler error goes through to the caller.
  EXPECT_THROW(orientation->GetOrientation(QORBody_var()), std::runtime_error);
}

TEST_F(OrientableTemporaryGeometry, APlainCopyTellsItsSenseAndItsMiddle) {
  // A half circle of radius 2 that starts on the X axis. Its middle, at a quarter turn, is (0, 2,
  // 0), which the shift takes to (0, 7, 0).
  const QORGeometry_var circle(
      factory->CreateCircle({0, 0, 0}, QORMathDirection(0, 0, 1), QORMathDirection(1, 0, 0), 2, 0, 3.141592653589793)
          .Get());
  const QORIOrientation_var kept = OrientationOfCopy(circle, up, "QORGeoTemporary");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->GetOrientation(QORBody_var()), 1);
  ExpectPoint(FavouritePoint(kept), {0, 7, 0});

  // The matrix turns Z over and has determinant -1. The circle lies in the plane Z = 0, so its
  // points don't move and only the reversed sense can tell the two copies apart.
  const QORMathTransformation mirror(
      QORMath3x3Matrix(QORMathVector(1, 0, 0), QORMathVector(0, 1, 0), QORMathVector(0, 0, -1)),
      QORMathVector(0, 0, 0));
  const QORIOrientation_var reversed = OrientationOfCopy(circle, mirror, "QORGeoTemporary");
  ASSERT_TRUE(reversed);
  EXPECT_EQ(reversed->GetOrientation(QORBody_var()), -1);
}

TEST_F(OrientableTemporaryGeometry, ACopiedBodyHasNoPointAndRaisesAtTheFirstQuestion) {
  // A body takes the place of a curve, surface or point, so there is nothing to compute a point
  // from.
  const QORGeometry_var vertexBody(factory->CreateBody().Get());
  const QORGeoTemporary_var temporary = QORGeoTemporary::Create(nullptr, QORBaseUnknown_var(), vertexBody, &up, 0);
  ASSERT_TRUE(temporary);
  const auto orientation = As<QORIOrientation>(temporary);
  // The copy and its interface are obtained without trouble; the error belongs to the first
  // question.
  ASSERT_TRUE(orientation);
  // A try block is used instead of EXPECT_THROW because the class and the text of the error are
  // examined.
  try {
    orientation->GetOrientation(QORBody_var());
    ADD_FAILURE() << "no error raised";
  } catch (const QORThrown& thrown) {
    EXPECT_TRUE(thrown->IsAKindOf("QORMfErrInternalError"));
    const auto* error = dynamic_cast<const QORMfError*>(thrown.Get());
    ASSERT_TRUE(error);
    // The text is compared character by character, spelling included.
    EXPECT_EQ(error->GetErrorString().ConvertToChar(), "Could not retreive Math point from temporary geom.");
    // The error is flushed last, after its class and text have been read.
    thrown.Flush();
  }
}
