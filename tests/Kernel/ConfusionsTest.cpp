// Whether two curves or two bodies lie on one another, what a published body keeps of its source, and
// the principal axes of inertia.

#include <numbers>

#include "Host/Kernel/QORBodyDatumiser.h"
#include "Host/Kernel/QORCircle.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORGeoPublishOperator.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORTopConfusion.h"
#include "Host/Kernel/QORTryConfusionCrvCrv.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

// Geometry is compared, published and weighed, with each expected answer following from the sizes
// given. The confusion operators are created, run and only then asked, and bad input is reported
// by Run, not at creation. The publishing test lets the source go before it uses the result, so
// its order of scopes is part of the check. This tolerance serves the curve comparisons alone.
constexpr double kTolerance = 0.05;

}  // namespace

TEST_F(KernelTest, CurvesAreConfusedOnlyWhenEachLiesOnTheOtherWithinTheTolerance) {
  const QORMathDirection z(0, 0, 1), x(1, 0, 0);
  const double pi = std::numbers::pi;
  struct Case {
    const char* what;
    QORCurve_var first, second;
    int confused;
  };
  // Offsets of 0.01 and 0.1 fall on either side of the tolerance of 0.05, and radii of 5 and 5.2
  // differ by 0.2. The partial curves lie wholly on the full ones but not the reverse: the end
  // (10, 0, 0) is 5 away from the half segment. That is why both directions must be tested.
  const Case cases[] = {
      {"one segment twice", factory->CreateLine({0, 0, 0}, {10, 0, 0}), factory->CreateLine({10, 0, 0}, {0, 0, 0}), 1},
      {"a segment 0.01 off", factory->CreateLine({0, 0, 0}, {10, 0, 0}),
       factory->CreateLine({0, 0.01, 0}, {10, 0.01, 0}), 1},
      {"a segment 0.1 off", factory->CreateLine({0, 0, 0}, {10, 0, 0}), factory->CreateLine({0, 0.1, 0}, {10, 0.1, 0}),
       0},
      {"a part of the segment", factory->CreateLine({0, 0, 0}, {10, 0, 0}), factory->CreateLine({0, 0, 0}, {5, 0, 0}),
       0},
      {"one circle twice", factory->CreateCircle({0, 0, 0}, z, x, 5, 0, 2 * pi),
       factory->CreateCircle({0, 0, 0}, z, x, 5, 0, 2 * pi), 1},
      {"half of the circle", factory->CreateCircle({0, 0, 0}, z, x, 5, 0, 2 * pi),
       factory->CreateCircle({0, 0, 0}, z, x, 5, 0, pi), 0},
      {"a circle of another radius", factory->CreateCircle({0, 0, 0}, z, x, 5, 0, 2 * pi),
       factory->CreateCircle({0, 0, 0}, z, x, 5.2, 0, 2 * pi), 0},
  };
  for (const Case& test : cases) {
    auto confusion = QORPGMCreateTryConfusionCrvCrv(factory.Get(), configuration.Get(), test.first.Get(),
                                                    test.second.Get(), kTolerance);
    ASSERT_TRUE(confusion) << test.what;
    // The answer 0 stands both for "not confused" and for "not run yet", so it means something
    // only after Run has returned 0.
    EXPECT_EQ(confusion->GetConfusion(), 0) << test.what << ": nothing is known before the run";
    EXPECT_EQ(confusion->Run(), 0) << test.what;
    EXPECT_EQ(confusion->GetConfusion(), test.confused) << test.what;
  }
  // The operator is still created with a null curve; the error comes from Run.
  auto missing =
      QORPGMCreateTryConfusionCrvCrv(factory.Get(), configuration.Get(), cases[0].first.Get(), nullptr, kTolerance);
  EXPECT_FALSE(ErrorOf([&] { missing->Run(); }).empty());
}

TEST_F(KernelTest, BodiesAreConfusedWhenTheyCoverTheSameGeometry) {
  QORBody_var box = Box(10, 20, 30);
  NewJournal();
  // The copy has cells of its own, so a match with the box must come from geometry and not from
  // shared cells.
  auto copy = QORPGMCreateBodyDatumiser(factory.Get(), box.Get(), &topData);
  copy->Run();
  QORBody_var left = Face(QORTopProfile::Rectangle(0, 0, 10, 10));
  // Both squares lie in the plane z = 0 and touch along x = 10, so sharing a plane and a border is
  // not enough to be confused.
  QORBody_var right = Face(QORTopProfile::Rectangle(10, 0, 20, 10));
  QORBody_var leftAgain = Face(QORTopProfile::Rectangle(0, 0, 10, 10));
  struct Case {
    const char* what;
    QORBody* first;
    QORBody* second;
    int confused;
  };
  for (const Case& test : {Case{"a body and itself", box.Get(), box.Get(), 1},
                           Case{"a body and its copy", box.Get(), copy->GetResult().Get(), 1},
                           Case{"two faces made alike", left.Get(), leftAgain.Get(), 1},
                           Case{"two faces of one plane side by side", left.Get(), right.Get(), 0},
                           Case{"a box and one of its faces", box.Get(), left.Get(), 0}}) {
    auto confusion = QORPGMCreateTopConfusion(factory.Get(), &topData, test.first, test.second);
    EXPECT_EQ(confusion->Run(), 0) << test.what;
    EXPECT_EQ(confusion->GetConfusion(), test.confused) << test.what;
  }
  QORBody_var empty = factory->CreateBody();
  auto withEmpty = QORPGMCreateTopConfusion(factory.Get(), &topData, box.Get(), empty.Get());
  EXPECT_FALSE(ErrorOf([&] { withEmpty->Run(); }).empty());
}

TEST_F(KernelTest, APublishedBodyIsACopyInTheTargetFactoryThatOutlivesItsSource) {
  QORGeoFactory_var target = QORCreateGeoFactory();
  // Declared outside the block so that it is still there when the box and the operator have gone.
  QORGeometry_var published;
  {
    QORBody_var box = Box(10, 20, 30);
    auto publish = QORCreateGeoPublishOperator(target.Get(), configuration.Get(), box.Get());
    EXPECT_FALSE(publish->GetResult());
    publish->Run();
    published = publish->GetResult();
    auto* body = dynamic_cast<QORBody*>(published.Get());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetFactory(), target.Get());
    EXPECT_EQ(body->GetNbCells(2), 6);
    // Equal counts could also come from shared cells, so each face is checked not to be one of the
    // box's.
    for (QORCell* cell : body->GetAllCells(2)) EXPECT_FALSE(box->ContainsCell(cell));
  }
  // Replacing the fixture's factory lets go of the one the box was made in. The volume below, 10 x
  // 20 x 30 = 6000, must then come from the copy alone.
  factory = QORCreateGeoFactory();
  EXPECT_NEAR(QORDynCreateMassProperties3D(dynamic_cast<QORBody*>(published.Get()))->GetVolume(), 6000, 1e-6);

  QORLine_var line = factory->CreateLine({0, 0, 0}, {10, 0, 0});
  // Publishing a line runs without an error but leaves the result null, so callers have to test
  // it.
  auto bare = QORCreateGeoPublishOperator(target.Get(), configuration.Get(), line.Get());
  bare->Run();
  EXPECT_FALSE(bare->GetResult()) << "bare geometry is the caller's to copy";
}

TEST_F(KernelTest, ABoxTurnsMostEasilyAboutItsLongestSide) {
  // About its centre, a box of sides a, b, c has the moment V (b^2 + c^2) / 12 about the axis along a.
  QORBody_var box = Box(10, 20, 30, 5, 5, 5);
  const auto mass = QORDynCreateMassProperties3D(box.Get());
  double moments[3] = {0, 0, 0};
  QORMathVector axes[3];
  mass->GetInertiaPrincipal(moments, axes);
  // The values are 250000, 500000 and 650000, in rising order, which is the order the moments are
  // expected in. The first is about z, the side of 30, and uses the two shorter sides.
  const double expected[3] = {6000 * (100 + 400) / 12.0, 6000 * (100 + 900) / 12.0, 6000 * (400 + 900) / 12.0};
  const QORMathVector along[3] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(moments[axis], expected[axis], 1e-3) << axis;
    // An axis may point either way, so the absolute value is taken; it equals the axis's length
    // only if the two are parallel.
    EXPECT_NEAR(std::abs(axes[axis] * along[axis]), axes[axis].Norm(), 1e-9) << axis;
    EXPECT_NEAR(axes[axis].Norm(), 1, 1e-9) << axis;
  }
  // The corner (5, 5, 5) plus half of each side, (5, 10, 15), gives (10, 15, 20).
  EXPECT_NEAR(mass->GetCenterOfGravity().DistanceTo({10, 15, 20}), 0, 1e-9);
}
