// Copy and paste of a part's axis systems: the copy keeps its placement in another part, takes over the part's
// designation when its source was designated, and follows the point it is pasted onto.

#include <gtest/gtest.h>

#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Kernel/QORTopology.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/CopyPaste/QORIZviCCPEditorManagement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystemManager.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/MF0CCP/QORMf3DAxisSystemCCP.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "tests/Support/QORTestPaste.h"

namespace {

// A quarter turn about Z, moved off the origin: X goes to Y and Y to -X. Its origin and first two
// directions all differ from those of QORMathOIJK, so a placement that is lost in the paste cannot
// pass for a kept one.
const QORMathAxis kTurned(QORMathPoint(10, 20, 30), QORMathVector(0, 1, 0), QORMathVector(-1, 0, 0),
                          QORMathVector(0, 0, 1));

// The container serves as source and target of the pastes, and it also answers the manager and
// factory interfaces used below.
QORIContainer_var ContainerOf(const Workbench::Part& part) { return part.PartFeature()->GetFeatContainer(); }

QORIMf3DAxisSystemManager_var ManagerOf(const Workbench::Part& part) {
  return As<QORIMf3DAxisSystemManager>(ContainerOf(part));
}

// The factory makes the axis system in the container; Append then makes it a child of the part
// feature. Nothing here designates it: the tests do that through the manager or the flag.
QORISpecObject_var NewAxisSystem(const Workbench::Part& part, const QORMathAxis& axis) {
  const QORISpecObject_var made = As<QORIMf3DAxisSystemFactory>(ContainerOf(part))->CreateAxisSystem(axis);
  As<QORIDescendants>(part.PartFeature())->Append(made);
  return made;
}

/// The framework's road from the selection through a clipboard into the target container, pasted onto the
/// targets; the axis systems pasted.
QORListValQORISpecObject_var CopyPaste(const QORISpecObject_var& feature, const QORIContainer_var& target,
                                       const QORListValQORBaseUnknown_var& targets) {
  QORListValQORISpecObject_var pasted;
  // The paste may hand back empty handles or other features, so only objects that answer as axis
  // systems are kept. The size checks in the tests therefore count axis systems alone.
  for (const QORISpecObject_var& copy : QORTestSupport::CopyPaste(
           feature->GetFeatContainer(), {feature}, target, QORFormat::GetRegisteredFormat("QORPrtCont"), targets))
    if (copy && As<QORIMf3DAxisSystem>(copy)) pasted.Append(copy);
  return pasted;
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. If the call fails,
// the axis as it stands is returned and the failure is already recorded.
QORMathAxis AxisOf(const QORISpecObject_var& system) {
  QORMathAxis axis;
  EXPECT_EQ(As<QORIMf3DAxisSystem>(system)->GetMathAxis(axis), S_OK);
  return axis;
}

// The third direction is not compared: in a right-handed orthonormal frame it follows from the
// other two, as Y x (-X) = Z for kTurned.
void ExpectSameAxis(const QORMathAxis& actual, const QORMathAxis& expected) {
  EXPECT_LT(actual.GetOrigin().DistanceTo(expected.GetOrigin()), 1e-9);
  EXPECT_LT((actual.GetFirstDirection() - expected.GetFirstDirection()).Norm(), 1e-9);
  EXPECT_LT((actual.GetSecondDirection() - expected.GetSecondDirection()).Norm(), 1e-9);
}

}  // namespace

// The source is not designated, while the target part designates one of its own. A paste that
// wrongly took over the designation would therefore change what the manager answers at the end.
TEST(AxisSystemCopyPaste, AnAxisSystemPastedIntoAnotherPartKeepsItsPlacement) {
  Workbench::Part part, other;
  const QORISpecObject_var source = NewAxisSystem(part, kTurned);
  part.Update();
  const QORISpecObject_var kept = NewAxisSystem(other, QORMathOIJK);
  ManagerOf(other)->SetCurrentAxisSystem(kept);

  const auto pasted = CopyPaste(source, ContainerOf(other), {});
  ASSERT_EQ(pasted.Size(), 1);
  // These lists count from 1, so this is the first and only copy.
  const QORISpecObject_var copy = pasted[1];
  ASSERT_TRUE(copy->GetFather()) << "the paste placed the copy in its new part";
  // The copy's result is read below, so its part is updated first.
  other.Update();
  ExpectSameAxis(AxisOf(copy), kTurned);
  QORMathPoint origin;
  // Reads the origin from the topology of the result as well as from the feature, so a copy with
  // the right axis but a result built elsewhere would fail.
  ASSERT_EQ(QORMfTopoServices::GetAxisSystemOrigin(Workbench::Feature(copy).Result(), origin), 1);
  EXPECT_LT(origin.DistanceTo({10, 20, 30}), 1e-9);
  QORISpecObject_var current;
  ManagerOf(other)->GetCurrentAxisSystem(current);
  EXPECT_EQ(current, kept) << "a copy of an axis system that was not designated takes nothing over";
}

// Differs from the test before in one thing: the source is designated in its own part. The
// target's earlier choice must then give way to the copy.
TEST(AxisSystemCopyPaste, ADesignatedAxisSystemPastedBecomesTheDesignatedOneOfItsNewPart) {
  Workbench::Part part, other;
  const QORISpecObject_var source = NewAxisSystem(part, kTurned);
  ManagerOf(part)->SetCurrentAxisSystem(source);
  const QORISpecObject_var before = NewAxisSystem(other, QORMathOIJK);
  ManagerOf(other)->SetCurrentAxisSystem(before);

  const auto pasted = CopyPaste(source, ContainerOf(other), {});
  ASSERT_EQ(pasted.Size(), 1);
  QORISpecObject_var current;
  ManagerOf(other)->GetCurrentAxisSystem(current);
  EXPECT_EQ(current, pasted[1]);
  // Starts at 1, so a call that wrote nothing would fail the check for 0.
  unsigned char designated = 1;
  As<QORIMf3DAxisSystem>(before)->GetDesignation(designated);
  EXPECT_EQ(designated, 0);
  EXPECT_EQ(QORZviCCPEditorManagement::GetCurrentAxisSystem(), pasted[1]) << "the frame is told";
  // The same variable is filled again, now from the source part's manager.
  ManagerOf(part)->GetCurrentAxisSystem(current);
  EXPECT_EQ(current, source) << "the source part keeps its own";
}

// Pastes one source twice into the same part, once onto a point and once onto a plane, to set a
// target that moves the copy beside one that does not.
TEST(AxisSystemCopyPaste, AnAxisSystemPastedOntoAPointFollowsItAndOntoAPlaneKeepsItsPlace) {
  Workbench::Part part, other;
  const QORISpecObject_var source = NewAxisSystem(part, kTurned);
  other.NewGeometricalSet();
  auto point = other.Point({1, 2, 3});
  auto plane = other.Plane({0, 0, 0}, QORMathDirection(0, 0, 1));
  other.Update();

  const auto ontoPoint = CopyPaste(source, ContainerOf(other), {PathOf(point.Spec())});
  const auto ontoPlane = CopyPaste(source, ContainerOf(other), {PathOf(plane.Spec())});
  ASSERT_EQ(ontoPoint.Size(), 1);
  ASSERT_EQ(ontoPlane.Size(), 1);
  other.Update();
  // Only the origin comes from the point, (1, 2, 3) in place of (10, 20, 30); the directions are
  // still those of kTurned.
  ExpectSameAxis(AxisOf(ontoPoint[1]), QORMathAxis(QORMathPoint(1, 2, 3), kTurned.GetFirstDirection(),
                                                   kTurned.GetSecondDirection(), kTurned.GetThirdDirection()));
  // A plane gives neither an origin nor an axis.
  ExpectSameAxis(AxisOf(ontoPlane[1]), kTurned);
}

namespace {

/// The path from the part down to an access on the cell of the feature's result.
QORBaseUnknown_var SelectionPath(const Workbench::Part& part, const Workbench::Element& element) {
  // The cell is turned into an access within the scope of the feature that owns it. Without a
  // scope no factory is asked for; the failure is recorded and an empty path returned.
  QORBrpScope* scope = Workbench::WbFeatureServices::ScopeOf(element.feature);
  QORBRepAccessFactory* factory = scope ? QORMfBRepUtils::GetInternalBRepAccessFactory(scope) : nullptr;
  EXPECT_TRUE(factory);
  if (!factory) return {};
  const QORIBRepAccess_var access =
      factory->DecodeInScope(QORTopology_var(dynamic_cast<QORTopology*>(element.cell.Get())), scope, MfSelectInitNew);
  // Only recorded, not fatal: the path is still built, and the paste that uses it shows the
  // consequence.
  EXPECT_TRUE(access);
  auto path = QORMake<QORPathElement>();
  // The order of these calls is the order of the path, so the access has to be added last to be
  // its leaf.
  path->AddChildElement(part.PartFeature().Get());
  path->AddChildElement(element.feature.Get());
  path->AddChildElement(access.Get());
  return path;
}

// Start-ups are left out, since they are models to instantiate and not features of the part. Only
// differences between two counts are used.
int BRepFeaturesOf(const Workbench::Part& part) {
  int count = 0;
  for (const auto& member : ContainerOf(part)->ListMembers(QORISpecObject::InterfaceName()))
    if (const auto feature = As<QORISpecObject>(member); feature && !feature->IsStartUp() && As<QORMfBRep>(feature))
      ++count;
  return count;
}

}  // namespace

// Selects cells of a 40 x 20 x 10 pad: the vertex (40, 20, 10) is a top corner, and (20, 10, 10)
// is the middle of the top face.
TEST(AxisSystemCopyPaste, AnAxisSystemPastedOntoASelectedVertexFollowsItAndASelectedFaceIsFeaturizedForNothing) {
  Workbench::Part part, other;
  const QORISpecObject_var source = NewAxisSystem(part, kTurned);
  auto pad = other.Pad(Workbench::Rectangle(40, 20), 10);
  // The pad needs its result before a vertex or face of it can be selected.
  other.Update();

  const auto ontoVertex = CopyPaste(source, ContainerOf(other), {SelectionPath(other, pad.VertexAt({40, 20, 10}))});
  ASSERT_EQ(ontoVertex.Size(), 1);
  other.Update();
  EXPECT_LT(AxisOf(ontoVertex[1]).GetOrigin().DistanceTo({40, 20, 10}), 1e-9);

  // Counted after the vertex paste, so a feature made for the vertex is already in the figure and
  // only the face paste can change it.
  const int before = BRepFeaturesOf(other);
  const auto ontoFace = CopyPaste(source, ContainerOf(other), {SelectionPath(other, pad.FaceAt({20, 10, 10}))});
  ASSERT_EQ(ontoFace.Size(), 1);
  EXPECT_EQ(BRepFeaturesOf(other), before) << "the face that neither placement took is removed again";
  ExpectSameAxis(AxisOf(ontoFace[1]), kTurned);
}

// Calls Update on the paste object directly, with the copy and the designated system in one part,
// instead of going through a clipboard.
TEST(AxisSystemCopyPaste, ACopyAsAResultIsNotDesignatedBesideTheOneItsPartDesignates) {
  Workbench::Part part;
  const QORISpecObject_var designated = NewAxisSystem(part, QORMathOIJK);
  const QORISpecObject_var copy = NewAxisSystem(part, kTurned);
  // Asked through QORICutAndPastable first, to reach the object the paste framework would use.
  const auto ccp = As<QORMf3DAxisSystemCCP>(As<QORICutAndPastable>(copy));
  ASSERT_TRUE(ccp) << "an axis system pastes through its own copy-paste object";
  const auto flag = [](const QORISpecObject_var& system) {
    unsigned char designated = 0;
    As<QORIMf3DAxisSystem>(system)->GetDesignation(designated);
    return designated;
  };
  QORBaseUnknown_Associations associations;
  const QORFormat* result = QORTestSupport::PasteFormat(ContainerOf(part), "QORPrtResult");
  ASSERT_TRUE(result);

  // With no other axis system designated, the copy keeps its flag.
  As<QORIMf3DAxisSystem>(copy)->SetDesignation(1);
  ccp->Update(associations, result, {});
  EXPECT_EQ(flag(copy), 1);

  // The manager designates the first system, then the copy's own flag is raised directly. Update
  // has to settle that conflict, and it does so by lowering the copy's flag, not the other one.
  ManagerOf(part)->SetCurrentAxisSystem(designated);
  As<QORIMf3DAxisSystem>(copy)->SetDesignation(1);
  ccp->Update(associations, result, {});
  EXPECT_EQ(flag(copy), 0);
  EXPECT_EQ(flag(designated), 1);
}
