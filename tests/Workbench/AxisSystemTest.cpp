// Axis systems of a part: made by the part container's factory on an axis, built as the corner of three
// planes, placed on a point and a line of the part, designated one at a time, saved and opened again.

#include <gtest/gtest.h>

#include "Host/Features/QORIDescendants.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORRZLCoordSystemBodyAttr.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystemManager.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"

using Workbench::Part;

namespace {

// Makes axis systems through the factory on the part's container and checks them from two sides:
// the axis the feature reports, and the planes, vertex and names of the body it builds. The
// helpers take a Workbench::Feature, so a test can hold both sides against the axis it passed in.
// The body is read after an update, while the reported axis follows a changed origin or direction
// once the part has updated again. The manager that keeps the current axis system is reached from
// the same container as the factory.
const QORMathAxis kTurned(QORMathPoint(10, 20, 30), QORMathVector(0, 1, 0), QORMathVector(-1, 0, 0),
                          QORMathVector(0, 0, 1));

/// An axis system made by the part container's factory, put directly under the part.
Workbench::Feature NewAxisSystem(Part& part, const QORMathAxis& axis) {
  const auto factory = As<QORIMf3DAxisSystemFactory>(part.PartFeature()->GetFeatContainer());
  EXPECT_TRUE(factory);
  // The checks in this helper are EXPECT, since the ASSERT macros of GoogleTest need a function
  // that returns void. A null factory therefore has to be guarded by hand here.
  const QORISpecObject_var made = factory ? factory->CreateAxisSystem(axis) : QORISpecObject_var();
  EXPECT_TRUE(made);
  if (made) {
    EXPECT_FALSE(made->GetFather()) << "the factory leaves the placing to its caller";
    // The new feature has no father until this call; the append is what ties it to the part and
    // its updates.
    As<QORIDescendants>(part.PartFeature())->Append(made);
  }
  return Workbench::Feature(made);
}

QORMathAxis AxisOf(const Workbench::Feature& system) {
  QORMathAxis axis;
  EXPECT_EQ(As<QORIMf3DAxisSystem>(system.Spec())->GetMathAxis(axis), S_OK);
  return axis;
}

// Directions are compared as vectors, not as lines: a flipped one differs by a vector of norm 2
// and fails, although it lies on the same line.
void ExpectSameAxis(const QORMathAxis& actual, const QORMathAxis& expected) {
  EXPECT_LT(actual.GetOrigin().DistanceTo(expected.GetOrigin()), 1e-9);
  EXPECT_LT((actual.GetFirstDirection() - expected.GetFirstDirection()).Norm(), 1e-9);
  EXPECT_LT((actual.GetSecondDirection() - expected.GetSecondDirection()).Norm(), 1e-9);
  EXPECT_LT((actual.GetThirdDirection() - expected.GetThirdDirection()).Norm(), 1e-9);
}

/// The origin of the axis-system body: the vertex its three planes share.
QORMathPoint BodyOrigin(const Workbench::Feature& system) {
  QORMathPoint origin;
  // This call reports success as 1, not as S_OK.
  EXPECT_EQ(QORMfTopoServices::GetAxisSystemOrigin(system.Result(), origin), 1);
  return origin;
}

// The leading :: picks the global CellOf. Unqualified, the name would find this function first,
// since it hides the outer one.
QORCell_var CellOf(const Workbench::Element& element) { return QORCell_var(::CellOf(element.cell)); }

QORIMf3DAxisSystemManager_var ManagerOf(const Part& part) {
  return As<QORIMf3DAxisSystemManager>(part.PartFeature()->GetFeatContainer());
}

}  // namespace

TEST(AxisSystem, BuildsThreePlanesOnItsAxisUnderThePart) {
  Part part;
  auto system = NewAxisSystem(part, kTurned);
  part.Update();
  EXPECT_TRUE(system.Spec()->IsSubTypeOf("AxisSystem"));
  EXPECT_EQ(system.Spec()->GetFather(), part.PartFeature());
  ASSERT_TRUE(system.Result());
  EXPECT_TRUE(QORMfTopoServices::IsAxisSystem(system.Result()));
  // Cells of dimension 2 are the faces, one for each plane of the corner.
  EXPECT_EQ(system.Result()->GetAllCells(2).Size(), 3);
  EXPECT_LT(BodyOrigin(system).DistanceTo({10, 20, 30}), 1e-9);
  // kTurned is a quarter turn about z: x goes to (0, 1, 0) and y to (-1, 0, 0), so mixing up the
  // two directions cannot go unnoticed.
  ExpectSameAxis(AxisOf(system), kTurned);
  QORUnicodeString name;
  ASSERT_TRUE(system.VertexAt({10, 20, 30}));
  EXPECT_EQ(As<QORIMf3DAxisSystem>(system.Spec())->GetCellName(CellOf(system.VertexAt({10, 20, 30})), name), S_OK);
  EXPECT_EQ(name, QORUnicodeString(L"Origin"));
  // The first direction is y here, so the x axis runs from the origin along y.
  EXPECT_EQ(As<QORIMf3DAxisSystem>(system.Spec())->GetCellName(CellOf(system.EdgeAt({10, 25, 30})), name), S_OK);
  // The picked point is the origin plus 5 along (0, 1, 0). The name goes with the system's own
  // first direction, not with the part's x.
  EXPECT_EQ(name, QORUnicodeString(L"X axis"));
}

TEST(AxisSystem, FollowsThePointAndTheLineItIsPlacedOn) {
  Part part;
  part.NewGeometricalSet();
  auto point = part.Point({5, 5, 5});
  // Only the direction of the line counts: 7 long, it still gives the unit vector (0, 0, 1).
  auto line = part.Line({0, 0, 0}, {0, 0, 7});
  auto plane = part.Plane({0, 0, 0}, QORMathDirection(0, 0, 1));
  auto system = NewAxisSystem(part, QORMathOIJK);
  const auto axisSystem = As<QORIMf3DAxisSystem>(system.Spec());
  part.Update();
  EXPECT_EQ(axisSystem->SetOriginElement(QORBaseUnknown_var(plane.Spec())), E_FAIL) << "a plane gives no point";
  EXPECT_EQ(axisSystem->SetAxisElement(1, QORBaseUnknown_var(point.Spec())), E_FAIL) << "a point gives no line";
  // The line itself would do, but there is no fourth direction to place on it.
  EXPECT_EQ(axisSystem->SetAxisElement(4, QORBaseUnknown_var(line.Spec())), E_FAIL);
  // A refused call must leave the axis as it was.
  ExpectSameAxis(AxisOf(system), QORMathOIJK);

  ASSERT_EQ(axisSystem->SetOriginElement(QORBaseUnknown_var(point.Spec())), S_OK);
  // The element is set before the type, because an axis told to follow an element it lacks is
  // refused, as the second axis shows below.
  ASSERT_EQ(axisSystem->SetOriginType(QORIMf3DAxisSystem::kFollowsElement), S_OK);
  ASSERT_EQ(axisSystem->SetAxisElement(1, QORBaseUnknown_var(line.Spec())), S_OK);
  ASSERT_EQ(axisSystem->SetAxisType(1, QORIMf3DAxisSystem::kFollowsElement), S_OK);
  EXPECT_EQ(axisSystem->SetAxisType(2, QORIMf3DAxisSystem::kFollowsElement), E_FAIL) << "no element for that axis";
  part.Update();
  // x along z: y stays y and z turns to -x.
  ExpectSameAxis(AxisOf(system), QORMathAxis(QORMathPoint(5, 5, 5), QORMathVector(0, 0, 1), QORMathVector(0, 1, 0),
                                             QORMathVector(-1, 0, 0)));
  EXPECT_LT(BodyOrigin(system).DistanceTo({5, 5, 5}), 1e-9);
}

TEST(AxisSystem, ThePartDesignatesOneAxisSystemAtATime) {
  Part part;
  auto first = NewAxisSystem(part, QORMathOIJK);
  auto second = NewAxisSystem(part, kTurned);
  auto pad = part.Pad(Workbench::Rectangle(10, 10), 5);
  const auto manager = ManagerOf(part);
  ASSERT_TRUE(manager);
  QORListValQORISpecObject_var systems;
  ASSERT_EQ(manager->GetAxisSystems(systems), S_OK);
  // The pad is a feature of the part too, yet it is not counted.
  EXPECT_EQ(systems.Size(), 2);
  QORISpecObject_var current;
  // Having no current axis system is not a failure: the call succeeds and gives a null feature.
  EXPECT_EQ(manager->GetCurrentAxisSystem(current), S_OK);
  EXPECT_FALSE(current);

  EXPECT_EQ(manager->SetCurrentAxisSystem(pad.Spec()), E_INVALIDARG);
  ASSERT_EQ(manager->SetCurrentAxisSystem(first.Spec()), S_OK);
  ASSERT_EQ(manager->SetCurrentAxisSystem(second.Spec()), S_OK);
  manager->GetCurrentAxisSystem(current);
  EXPECT_EQ(current, second.Spec());
  // Starts at 1, so the 0 expected below can only have been written by the call.
  unsigned char designated = 1;
  As<QORIMf3DAxisSystem>(first.Spec())->GetDesignation(designated);
  EXPECT_EQ(designated, 0) << "designating the second one took the first one's flag";
}

TEST(AxisSystem, KeepsItsPlacementAndDesignationThroughSaveAndOpen) {
  Part part;
  auto system = NewAxisSystem(part, kTurned);
  part.Update();
  ManagerOf(part)->SetCurrentAxisSystem(system.Spec());
  // The name is the key that finds the feature again in the opened document, so it is taken before
  // the part is reopened.
  const std::string name = system.Name();
  part.Reopen((QORTestSupport::TempDir("WorkbenchAxisSystem") / "part.kiva").string());

  auto reopened = part.Find(name);
  ASSERT_TRUE(reopened.Spec());
  ExpectSameAxis(AxisOf(reopened), kTurned);
  ASSERT_TRUE(reopened.Result());
  EXPECT_TRUE(QORMfTopoServices::IsAxisSystem(reopened.Result())) << "the body is still an axis system once opened";
  EXPECT_LT(BodyOrigin(reopened).DistanceTo({10, 20, 30}), 1e-9);
  QORISpecObject_var current;
  ManagerOf(part)->GetCurrentAxisSystem(current);
  // The current system is compared with the feature found after opening, which shows that the
  // designation was stored with the document.
  EXPECT_EQ(current, reopened.Spec());
}
