// Bounding planes of real pads and revolutions: each of the six sides gives the plane that bounds the
// support, computed again from the support at every request, and everything a bounding plane cannot do or
// cannot find is refused with its text.

#include <gtest/gtest.h>

#include "Support/QORTestFiles.h"
#include "Support/QORTestRaised.h"

#include <cmath>
#include <functional>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QORIPlane.h"
#include "Host/Modeler/BRepAccess/QORIOrientation.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORIMfBoundingPlane.h"
#include "Host/Modeler/BRepFeatures/QORMfKeywords.h"
#include "Host/Modeler/CopyPaste/QORIMove.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Kivaform/QORMfShape/QORZvrShapeFeaturePropertiesAdapter.h"
#include "Workbench/Builder/Part.h"

/// A swept feature that says what a shape feature says of itself.
class SweptProperties : public QORZvrShapeFeaturePropertiesAdapter {
  QOR_CLASS(SweptProperties);
};

// A start-up private to these tests, so that a feature can answer QORIShapeFeatureProperties
// through SweptProperties. The registration below ties the two together by the name "TestSweep",
// which must stay the same here, there and in the Made call that instantiates it.
QOR_DECLARE_STARTUPS(BoundingPlaneTests, {"TestSweep", "", "", "Sweep", {}});
QOR_REGISTER(SweptProperties).Kind(2).Extends("TestSweep").Answers<QORIShapeFeatureProperties>();

namespace {

using QORTestSupport::RaisedBy;

// Serves both as a length, for a point's distance from a plane, and as the allowed difference
// between two normals, where it is roughly an angle in radians.
constexpr double kTolerance = 1e-6;

// Asked of the document at each call rather than kept, so that it also holds after Reopen.
QORIContainer_var ContainerOf(const Workbench::Part& part) {
  return As<QORIContainer>(part.Document()->Container("QORPrtCont"));
}

// Makes the plane through the factory. A null result is recorded as a failure but still returned,
// since a function with a return value cannot use ASSERT.
QORIMfBoundingPlane_var BoundingPlane(const Workbench::Part& part, const QORISpecObject_var& support,
                                      const QORUnicodeString& side) {
  QORIMfBoundingPlane_var plane;
  As<QORIMfBRepFactory>(ContainerOf(part))->CreateMfBoundingPlane(plane, support, side, QORIContainer_var());
  EXPECT_TRUE(plane);
  return plane;
}

/// A new bounding plane straight from its start-up, with neither attribute valuated.
QORIMfBoundingPlane_var Unset(const Workbench::Part& part) {
  const QORISpecObject_var startUp =
      FindStartUp(QORISpecObject::InterfaceName(), MfBoundingPlane, MfBoundingPlane, ContainerOf(part));
  // Instantiating the start-up directly goes round CreateMfBoundingPlane, which takes a support
  // and a side. This is how the tests get a plane that lacks one or both.
  return As<QORIMfBoundingPlane>(startUp->Instanciate(QORUnicodeString(), ContainerOf(part), 0));
}

// A bare instance with no sketch, length or update, for use as a support that must be refused. The
// one name is passed as both type and name of the start-up, so this finds only start-ups for which
// the two are equal.
QORISpecObject_var Made(const Workbench::Part& part, const char* startUp) {
  const QORISpecObject_var found = FindStartUp(QORISpecObject::InterfaceName(), startUp, startUp, ContainerOf(part));
  return found->Instanciate(QORUnicodeString(), ContainerOf(part), 0);
}

// Checks the sense of the normal first, then the distance of a known point from the plane. The
// plane's own origin is not compared, because each point of a plane can serve as its origin. The
// result carries its own text, to which the caller adds the side.
testing::AssertionResult IsPlane(const QORIMfBoundingPlane_var& bounding, const QORMathPoint& through,
                                 const QORMathVector& normal) {
  QORMathPoint origin;
  QORMathDirection computed;
  // An error becomes a failure text here instead of ending the test, so a loop over the sides
  // still reaches the remaining ones. An empty errorClass means that nothing was raised.
  const auto raised = RaisedBy([&] { As<QORIPlane>(bounding)->GetOriginAndNormal(origin, computed); });
  if (!raised.errorClass.empty())
    return testing::AssertionFailure() << raised.errorClass << " " << QORUnicodeString(raised.text).ConvertToChar();
  const QORMathVector wanted = QORMathDirection(normal).Vector();
  // The sense counts, not just the direction: (0, 1, 0) where (0, -1, 0) is wanted differs by 2
  // and fails.
  if ((computed.Vector() - wanted).Norm() > kTolerance)
    return testing::AssertionFailure() << "normal (" << computed.GetX() << ", " << computed.GetY() << ", "
                                       << computed.GetZ() << ")";
  // Signed distance along the wanted normal, positive when the point lies further out than the
  // plane. A plane left at y = 20 when the point is (0, 30, 0) and the normal (0, 1, 0) gives 10.
  const double offset = (through - origin) * wanted;
  if (std::abs(offset) > kTolerance)
    return testing::AssertionFailure() << "the plane misses the point by " << offset << ", origin (" << origin.GetX()
                                       << ", " << origin.GetY() << ", " << origin.GetZ() << ")";
  return testing::AssertionSuccess();
}

struct SidePlane {
  // Bound by reference, not copied: what it names must live as long as the row.
  const QORUnicodeString& side;
  // Some point of the expected plane, not its expected origin; the coordinates along the plane are
  // free.
  QORMathPoint through;
  QORMathVector normal;
};

/// A pad 5 high on the rectangle 0..10 x 0..20 of the xy plane.
class PadBounds : public ::testing::Test {
 protected:
  void SetUp() override {
    sketch = part.NewSketch(Workbench::Rectangle(10, 20));
    pad = part.Pad(sketch, 5);
    // The top and bottom planes are read from the pad's faces, so the solid must be built before a
    // test asks for them. The other four need only the sketch's profile.
    part.Update();
  }
  // Each call adds another bounding plane feature to the part, even for a side already asked for.
  QORIMfBoundingPlane_var Side(const QORUnicodeString& side) { return BoundingPlane(part, pad.Spec(), side); }

  // Declared before the sketch and the pad, so it is destroyed after them.
  Workbench::Part part;
  Workbench::Sketch sketch;
  Workbench::Feature pad;
};

}  // namespace

TEST_F(PadBounds, EachSideBoundsThePadFromOutside) {
  // The normals point out of the solid: front and rear are the low and high y, left and right the
  // low and high x, below and above the low and high z.
  const SidePlane sides[] = {
      {MfKeyFront, {5, 0, 2}, {0, -1, 0}}, {MfKeyRear, {0, 20, 0}, {0, 1, 0}}, {MfKeyLeft, {0, 7, 1}, {-1, 0, 0}},
      {MfKeyRight, {10, 3, 4}, {1, 0, 0}}, {MfKeyAbove, {3, 3, 5}, {0, 0, 1}}, {MfKeyBelow, {1, 2, 0}, {0, 0, -1}},
  };
  for (const auto& [side, through, normal] : sides)
    EXPECT_TRUE(IsPlane(Side(side), through, normal)) << side.ConvertToChar();
}

TEST_F(PadBounds, ThePlaneFollowsTheSupportAtTheNextRequest) {
  const auto rear = Side(MfKeyRear);
  const auto above = Side(MfKeyAbove);
  EXPECT_TRUE(IsPlane(rear, {0, 20, 0}, {0, 1, 0}));
  // Asked twice on an unchanged support, the plane is the same.
  EXPECT_TRUE(IsPlane(rear, {0, 20, 0}, {0, 1, 0}));

  // The old rectangle is emptied out first; otherwise the sketch would hold both profiles.
  for (const std::string& name : sketch.Names()) sketch.Remove(name);
  sketch.Add(Workbench::Rectangle(10, 30));
  pad.SetLength(8);
  part.Update();
  // These are the features made before the edit. Had they kept their first planes, the points
  // would be missed by 30 - 20 = 10 and by 8 - 5 = 3.
  EXPECT_TRUE(IsPlane(rear, {0, 30, 0}, {0, 1, 0}));
  EXPECT_TRUE(IsPlane(above, {0, 0, 8}, {0, 0, 1}));
  EXPECT_TRUE(IsPlane(Side(MfKeyRight), {10, 0, 0}, {1, 0, 0}));
}

TEST_F(PadBounds, ABoundingPlaneIsSavedAndOpenedWithItsSupportAndSide) {
  // The returned handle can be dropped because the feature belongs to the part, where the loop
  // below finds it again.
  Side(MfKeyRear);
  const auto path = QORTestSupport::TempDir("BoundingPlane") / "part.prt";
  part.Reopen(path.string());
  QORIMfBoundingPlane_var reopened;
  for (const auto& member : ContainerOf(part)->ListMembers(QORISpecObject::InterfaceName())) {
    const auto feature = As<QORISpecObject>(member);
    // The start-up is left out explicitly, since members of the container may be start-ups as well
    // as instances. The loop would keep the last match, and this test makes a single plane.
    if (feature && !feature->IsStartUp() && feature->IsSubTypeOf(MfBoundingPlane))
      reopened = As<QORIMfBoundingPlane>(feature);
  }
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->GetSide(), MfKeyRear);
  // The support is looked up again by name, because pad still refers to the feature from before
  // the reopening.
  EXPECT_TRUE(reopened->GetSupport() == part.Find(pad.Name()).Spec());
  EXPECT_TRUE(IsPlane(reopened, {0, 20, 0}, {0, 1, 0}));
}

TEST_F(PadBounds, ABoundingPlaneIsAPlaneThatOnlyItsSupportMoves) {
  const auto right = Side(MfKeyRight);
  EXPECT_TRUE(right->GetSupport() == pad.Spec());
  EXPECT_TRUE(As<QORISpecObject>(right)->GetFather() == pad.Spec());
  const auto mover = As<QORIMove>(right);
  const auto movable = mover->GetMovable();
  ASSERT_EQ(movable.Size(), 1);
  // This list counts from 1. The plane names its support as the thing to move in its place, which
  // is why moving the plane itself is refused below.
  EXPECT_TRUE(movable[1] == pad.Spec());
  auto raised = RaisedBy([&] { mover->Move(QORMathTransformation(QORMathVector(1, 0, 0))); });
  EXPECT_EQ(raised.errorClass, "QORMfErrImpossibleOperation");
  EXPECT_EQ(raised.text, L"Not available on a bounding plane");

  const auto plane = As<QORIPlane>(right);
  raised = RaisedBy([&] { plane->SetAxis(QORMathPlane()); });
  EXPECT_EQ(raised.errorClass, "QORMfErrImpossibleOperation");
  EXPECT_EQ(raised.text, L"Not available on a bounding plane");
  EXPECT_EQ(plane->GetTolerance().GetResolution(), QORGetDefaultTolerance().GetResolution());

  // The three forms of the axis give one plane, whose normal is the first direction across the second.
  const QORMathPlane axis = plane->GetAxis();
  QORMathPlane filled;
  plane->GetAxis(filled);
  QORMathPoint origin;
  QORMathDirection first, second;
  plane->GetAxis(origin, first, second);
  EXPECT_EQ(filled.GetOrigin(), axis.GetOrigin());
  EXPECT_EQ(origin, axis.GetOrigin());
  EXPECT_EQ(first, axis.GetFirstDirection());
  EXPECT_EQ(second, axis.GetSecondDirection());
  // The cross product of the two directions, projected on the outward normal of the right side.
  // Exchanging the directions would give -1, a plane facing into the pad.
  EXPECT_NEAR((first.Vector() ^ second.Vector()) * QORMathVector(1, 0, 0), 1, kTolerance);

  const auto orientation = As<QORIOrientation>(right);
  EXPECT_EQ(orientation->GetOrientation(QORBody_var()), 1);
  EXPECT_EQ(orientation->GetOrientation(pad.Result()), 1);
  // Starts away from the expected value, so that 10 can only have been written by the call. Only x
  // is checked, as the right side fixes x = 10 and leaves y and z free.
  double point[3] = {-1, -1, -1};
  orientation->GetFavoritePoint(point, QORBody_var());
  EXPECT_NEAR(point[0], 10, kTolerance);
}

TEST_F(PadBounds, TheSupportBecomesTheMechanicalFatherOnlyWhenItIsGiven) {
  const auto plane = Unset(part);
  const auto raised = RaisedBy([&] { plane->SetSupportAndSide(QORISpecObject_var(), MfKeyRear); });
  EXPECT_EQ(raised.errorClass, "QORMfErrAssertFailed");
  EXPECT_EQ(raised.text, L"!!FeatSupport");
  const auto access = As<QORISpecAttrAccess>(plane);
  // The side passed in was a valid one, so finding it unset shows that the support is checked
  // before either attribute is stored.
  EXPECT_FALSE(access->TestAttributeValue(access->GetAttrKey("Side")));
  EXPECT_FALSE(access->TestAttributeValue(access->GetAttrKey("Support")));
}

TEST_F(PadBounds, WhatABoundingPlaneLacksIsRefusedWithItsText) {
  // With neither attribute the side is missing first; with a side and no support, the support.
  const auto unset = Unset(part);
  auto raised = RaisedBy([&] { As<QORIPlane>(unset)->GetAxis(); });
  EXPECT_EQ(raised.errorClass, "QORMfErrAssertFailed");
  EXPECT_EQ(raised.text, L"acc->TestAttributeValue(ZVKey_BoundingPlane_Side(acc))");

  const auto sided = Unset(part);
  const auto access = As<QORISpecAttrAccess>(sided);
  // Written through the attribute access because SetSupportAndSide refuses a null support, which
  // would leave no way to have a side alone.
  access->SetString(access->GetAttrKey("Side"), MfKeyRear);
  const auto plane = As<QORIPlane>(sided);
  double point[3];
  QORMathPlane axis;
  QORMathPoint origin;
  QORMathDirection first, second;
  // Every call here needs the support, and each must report its absence in the same words. The
  // variables they fill are never read.
  for (const auto& call : std::initializer_list<std::function<void()>>{
           [&] { sided->GetSupport(); }, [&] { As<QORIMove>(sided)->GetMovable(); },
           [&] { As<QORIOrientation>(sided)->GetFavoritePoint(point, QORBody_var()); }, [&] { plane->GetAxis(); },
           [&] { plane->GetAxis(axis); }, [&] { plane->GetAxis(origin, first, second); },
           [&] { plane->GetOriginAndNormal(origin, first); }}) {
    raised = RaisedBy(call);
    EXPECT_EQ(raised.errorClass, "QORMfErrInternalError");
    EXPECT_EQ(raised.text, L"attribute Support not valuated");
  }
}

TEST_F(PadBounds, SupportsAndSidesThatGiveNoPlaneAreRefused) {
  const auto sweep = Made(part, "TestSweep");
  const struct {
    QORISpecObject_var support;
    QORUnicodeString side;
    const char* errorClass;
    // Compared whole, including the trailing space of "Unknown mechanical feature ".
    std::wstring text;
  } cases[] = {
      {pad.Spec(), L"Top", "QORMfErrInternalError", L"Invalid keyword for bounding plane"},
      {pad.Spec(), L"Anywhere", "QORMfErrInternalError", L"Invalid keyword for bounding plane"},
      {sketch.Spec(), MfKeyRear, "QORMfErrInternalError", L"Invalid support"},
      {Made(part, MfSolidGeom), MfKeyRear, "QORMfErrInternalError", L"Unknown mechanical feature "},
      {sweep, MfKeyRear, "QORMfErrNotYetImplemented", L"Bounding plane for sweep feature is not available"},
      // A swept feature with no sketch: its type is refused before its sketches are looked at.
      {Made(part, "Prism"), MfKeyRear, "QORMfErrInternalError", L"Invalid support"},
  };
  for (const auto& [support, side, errorClass, text] : cases) {
    // Any side is stored; only the plane request checks it.
    const auto plane = BoundingPlane(part, support, side);
    ASSERT_TRUE(plane);
    EXPECT_EQ(plane->GetSide(), side);
    const auto raised = RaisedBy([&] { As<QORIPlane>(plane)->GetAxis(); });
    EXPECT_EQ(raised.errorClass, errorClass) << side.ConvertToChar();
    EXPECT_EQ(raised.text, text) << side.ConvertToChar();
  }
}

TEST_F(PadBounds, AFeatureWithoutItsSketchIsRefusedForThatWhateverItsSide) {
  // Only the top and bottom planes are found without the sketch, from the faces.
  const struct {
    const char* startUp;
    QORUnicodeString side;
    std::wstring text;
  } cases[] = {
      {"WbPad", MfKeyRear, L"Too few or too many sketches for this feature"},
      {"WbPad", L"Anywhere", L"Too few or too many sketches for this feature"},
      {"WbRevolution", L"Top", L"Too few or too many sketches for this feature"},
      {"WbRevolution", MfKeyAbove, L"Too few or too many sketches for this feature"},
      {"WbPad", MfKeyAbove, L"Top or bottom surface not connected"},
  };
  // The rows fix the order of the checks. For a pad with no sketch, an unknown side reports the
  // sketch, so the keyword is not reached; the top side skips the sketch and fails on the faces
  // that an unbuilt pad lacks. A revolution needs its sketch even for its top side.
  for (const auto& [startUp, side, text] : cases) {
    const auto raised = RaisedBy([&] { As<QORIPlane>(BoundingPlane(part, Made(part, startUp), side))->GetAxis(); });
    EXPECT_EQ(raised.errorClass, "QORMfErrInternalError") << startUp << " " << side.ConvertToChar();
    EXPECT_EQ(raised.text, text) << startUp << " " << side.ConvertToChar();
  }
}

TEST(OpenProfileBounds, TheSidePlanesTouchTheBoxOfAnOpenProfile) {
  // An open profile stays a wire: 0 to 10 along the sketch's first axis, 0 to 5 along its second.
  Workbench::Part part;
  const auto sketch = part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0).Line(10, 0, 10, 5));
  const auto pad = part.Pad(sketch, 5);
  // Only the sketch is updated. The pad is never built, and the four sides asked for below do not
  // need it.
  sketch.Spec()->Update(QORBaseUnknown_var());
  const auto profile = sketch.Spec()->GetImplementationValue(QORBody::InterfaceName());
  // These checks make sure that the profile really is one domain of dimension 1, without which the
  // test would not be exercising an open wire.
  ASSERT_TRUE(profile && profile->Size() == 1);
  const auto body = As<QORBody>((*profile)[1]);
  ASSERT_TRUE(body && body->GetNbDomains() == 1);
  ASSERT_EQ(body->GetDomain(1)->GetHighDimension(), 1);
  // The planes bound the profile's box, not its segments: the rear plane y = 5 meets the wire only
  // at its end (10, 5), and the left plane x = 0 only at its start (0, 0).
  const SidePlane sides[] = {
      {MfKeyFront, {3, 0, 0}, {0, -1, 0}},
      {MfKeyRear, {3, 5, 0}, {0, 1, 0}},
      {MfKeyLeft, {0, 2, 0}, {-1, 0, 0}},
      {MfKeyRight, {10, 2, 0}, {1, 0, 0}},
  };
  for (const auto& [side, through, normal] : sides)
    EXPECT_TRUE(IsPlane(BoundingPlane(part, pad.Spec(), side), through, normal)) << side.ConvertToChar();
}

TEST(RevolutionBounds, TheSixSidesBoundTheSweptSolidAboutTheSketchAxis) {
  // A profile from 2 to 5 across the sketch's second axis and 0 to 4 along it, turned all the way round.
  Workbench::Part part;
  const auto revolution = part.Revolution(part.NewSketch(Workbench::Rectangle(2, 0, 5, 4)), 360);
  part.Update();
  // The outer radius 5 sets four of the planes and the inner 2 plays no part. The axis is the
  // sketch's y, so above and below are the profile's ends at y = 4 and y = 0, while front faces
  // +z, unlike the pad's front, which faces -y.
  const SidePlane sides[] = {
      {MfKeyFront, {0, 2, 5}, {0, 0, 1}}, {MfKeyRear, {0, 2, -5}, {0, 0, -1}}, {MfKeyLeft, {-5, 2, 0}, {-1, 0, 0}},
      {MfKeyRight, {5, 2, 0}, {1, 0, 0}}, {MfKeyAbove, {0, 4, 0}, {0, 1, 0}},  {MfKeyBelow, {0, 0, 0}, {0, -1, 0}},
  };
  for (const auto& [side, through, normal] : sides)
    EXPECT_TRUE(IsPlane(BoundingPlane(part, revolution.Spec(), side), through, normal)) << side.ConvertToChar();
  // With its sketch present, a revolution gets as far as the keyword check.
  const auto raised = RaisedBy([&] { As<QORIPlane>(BoundingPlane(part, revolution.Spec(), L"Top"))->GetAxis(); });
  EXPECT_EQ(raised.text, L"Invalid keyword for bounding plane");
}

TEST(RevolutionBounds, TheRadiusIsTheFartherSideOfTheProfileFromTheAxis) {
  // A profile from -3 to 5 across the axis: the radius is 5. The kernel cannot turn a profile that crosses
  // its axis, but the planes come from the sketch alone.
  Workbench::Part part;
  const auto sketch = part.NewSketch(Workbench::Rectangle(-3, 1, 5, 4));
  const auto revolution = part.Revolution(sketch, 180);
  sketch.Spec()->Update(QORBaseUnknown_var());
  // The profile reaches only x = -3 on this side, yet the plane stands at -5, since the radius is
  // the larger of 3 and 5. The half turn does not reduce it either.
  EXPECT_TRUE(IsPlane(BoundingPlane(part, revolution.Spec(), MfKeyLeft), {-5, 0, 0}, {-1, 0, 0}));
  EXPECT_TRUE(IsPlane(BoundingPlane(part, revolution.Spec(), MfKeyFront), {0, 2.5, 5}, {0, 0, 1}));
  // The lower end along the axis is that of the profile, y = 1, not the sketch's origin.
  EXPECT_TRUE(IsPlane(BoundingPlane(part, revolution.Spec(), MfKeyBelow), {0, 1, 0}, {0, -1, 0}));
}
