// References on the result of a user feature: an instance that extrudes a surface along a line, taking the
// surface under the role "Surface", aggregates the extrusion it is made of and gives it out. The replace run
// finds the instance among the part's specific elements, and a reference on a side of its result follows a
// replace of the surface it takes in. The instance is the master of that result, as it is of the extrusion,
// and writes no label by role, as only prisms and splits do; a replace run given cells of a user feature's
// result takes in the result it gives out. A replace run on the instance itself gets no synchronise clone, since
// the part's import factory copies geometrical elements and a user feature is none: the run goes on on the
// instance, lists no sub-element and leaves the references on its faces where they were. A user feature that pads
// a sketch in the body's chain of shapes carries the references on its sides, those resting on the body's output
// among them, onto a new sketch it is given. The instance keeps its inputs by role and its result when the part
// is saved and opened.

#include <gtest/gtest.h>

#include "Host/Documents/QORIContainer.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/UserFeatures/QORISpecificElement.h"
#include "Host/Naming/QORMfKeys.h"
#include "Host/Product/QORIUserFeatureSpec.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfImpactManager.h"
#include "Kivaform/QORMfReroute/QORMfRerouteManager.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Workbench/ReferenceMatchers.h"

namespace {

QORBaseUnknown_var Decode(const Workbench::Element& element) {
  return QORBRepDecode(As<QORCell>(element.cell), As<QORIGeometricalElement>(element.feature));
}

/// Two parallel planar surfaces, z = 0 and z = 20, x from 0 to 5 and y from 0 to 10, an upward line, and a
/// user feature that extrudes the lower surface 3 along the line, with references on a side of its result
/// and on its top, and one on the same side that rests on the instance itself.
struct UserExtrusion {
  Workbench::Part part;
  Workbench::Feature lower = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  Workbench::Feature upper = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 20, 10, 20), 2), 5);
  Workbench::Feature up = part.Line({0, 0, 0}, {0, 0, 1});
  Workbench::Feature instance, output;
  Workbench::Reference side, top, sideOfInstance;
  UserExtrusion() {
    part.Update();
    instance = part.ExtrusionUserFeature(lower, up, 3);
    part.Update();
    output = Workbench::Feature(Workbench::WbFeatureServices::GetObject(instance.Spec(), MaResultOUT));
    side = part.ReferenceOnItsFeature(output.FaceAt({2.5, 0, 1.5}));
    top = part.ReferenceOnItsFeature(output.FaceAt({2.5, 5, 3}));
    sideOfInstance = part.ReferenceOnItsFeature(instance.FaceAt({2.5, 0, 1.5}));
  }
  QORISpecificElement_var Specific() const { return As<QORISpecificElement>(instance.Spec()); }
};

}  // namespace

TEST(UserFeature, ItGivesOutTheExtrusionItAggregatesAndAnswersForIt) {
  UserExtrusion part;
  ASSERT_TRUE(part.output);
  EXPECT_NEAR(part.output.Volume(), 5 * 10 * 3, 1e-6);
  EXPECT_EQ(part.output.Spec()->GetFather(), part.instance.Spec());
  int member = 0;
  EXPECT_EQ(As<QORIUserFeatureSpec>(part.instance.Spec())->IsAMember(part.output.Spec(), member), S_OK);
  EXPECT_EQ(member, 1);
  EXPECT_EQ(QORMfProceduralServices::GetMasterFeature(part.output.Spec(), 0), part.instance.Spec())
      << "the instance drives the result it gives out";
  EXPECT_EQ(QORMfProceduralServices::GetFeatResultOut(part.instance.Spec(), 0),
            QORMfProceduralServices::GetFeatResultOut(part.output.Spec(), 0))
      << "the result of the instance is that of its extrusion";
  EXPECT_EQ(QORMfGNServices::GetScope(part.instance.Spec(), nullptr, 0),
            QORMfGNServices::GetScope(part.output.Spec(), nullptr, 0))
      << "and is named where the extrusion names it";

  QORListValQORUnicodeString roles;
  EXPECT_EQ(part.Specific()->GetRoleNames(part.lower.Spec(), roles), S_OK);
  EXPECT_EQ(roles, QORListValQORUnicodeString{QORUnicodeString(L"Surface")});
  // The key of the sides is its member's: the member tells what it stands for.
  QORListValQORBaseUnknown_var objects;
  bool known = false;
  EXPECT_EQ(part.Specific()->GetObjectsOfKey(MfKeyExtrudedFrom, objects, known), S_OK);
  EXPECT_TRUE(known);
  EXPECT_EQ(objects, QORListValQORBaseUnknown_var{part.lower.Spec()});

  const auto manager = QORMake<QORMfImpactManager>();
  ASSERT_EQ(manager->Init(part.lower.Spec(), static_cast<QORMfReplaceContext>(0)), S_OK);
  QORListValQORISpecObject_var specifics;
  EXPECT_EQ(manager->GetSpecificElements(specifics), S_OK);
  EXPECT_TRUE(specifics.Locate(part.instance.Spec())) << "it points at its surface and line";
}

TEST(UserFeatureReroute, ASideOfItsResultFollowsAReplaceOfTheSurfaceItTakesIn) {
  UserExtrusion part;
  QORMfRerouteManager manager;
  QORListValQORBaseUnknown_var accesses;
  ASSERT_EQ(manager.Initialize(part.lower.Spec(), accesses), S_OK);
  ASSERT_EQ(accesses.Size(), 1) << "the surface's edge that the side is swept from";
  EXPECT_EQ(As<QORIBRepAccess>(accesses[1])->GetCell(), part.lower.EdgeAt({2.5, 0, 0}).cell);
  ASSERT_EQ(manager.DoReplace(part.upper.Spec(), {Decode(part.upper.EdgeAt({2.5, 0, 20}))}), S_OK);
  part.part.Update();

  EXPECT_EQ(part.Specific()->IsUsedUnder(part.upper.Spec(), QORUnicodeString(L"Surface")), 1)
      << "the instance takes the new surface under the same role";
  EXPECT_EQ(part.Specific()->IsUsedUnder(part.lower.Spec(), QORUnicodeString(L"Surface")), 0);
  EXPECT_NEAR(part.output.Volume(), 5 * 10 * 3, 1e-6);
  using WorkbenchMatchers::IsFaceThrough;
  EXPECT_THAT(part.side, IsFaceThrough({2.5, 0, 21.5}));
  EXPECT_THAT(part.sideOfInstance, IsFaceThrough({2.5, 0, 21.5}));
  EXPECT_THAT(part.top, IsFaceThrough({2.5, 5, 23})) << "named by the extrusion alone, it follows the rebuild";
  EXPECT_EQ(part.output.FacesThrough({2.5, 0, 1.5}), 0);
}

TEST(UserFeature, ItIsItsOwnMasterAndWritesNoLabelByRole) {
  UserExtrusion part;
  EXPECT_EQ(QORMfProceduralServices::GetMasterFeature(part.instance.Spec(), 0), part.instance.Spec())
      << "the result it gives out is its own";
  EXPECT_EQ(QORMfProceduralServices::IsMasterFeature(part.instance.Spec(), 0), 1);

  QORBreadcrumbRecorder recorder;
  const QORUnicodeString kept(L"kept");
  for (const auto& [feature, role] : {std::pair{part.instance.Spec(), QORUnicodeString(L"Surface")},
                                      std::pair{part.output.Spec(), MfKeyExtrudedFrom}}) {
    QORUnicodeString label = kept;
    QORMfRerouteUtils::BuildEtiquette(feature, role, QORUnicodeString(), label);
    EXPECT_EQ(label, kept) << "the master of both is the user feature, neither a prism nor a split";
  }
  EXPECT_TRUE(recorder.Breadcrumbs().empty()) << "a master was found for each";
}

TEST(UserFeatureReroute, AReplaceRunGivenCellsOfAUserFeatureTakesInTheResultItGivesOut) {
  UserExtrusion part;
  const Workbench::Feature moved = part.part.Translate(part.upper, {0, 0, 5});
  part.part.Update();
  QORMfRerouteManager manager;
  QORListValQORBaseUnknown_var accesses;
  ASSERT_EQ(manager.Initialize(part.upper.Spec(), accesses), S_OK);
  EXPECT_TRUE(accesses.IsEmpty()) << "nothing points at a face of the upper surface";

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(manager.DoReplace(part.instance.Spec(), {part.instance.FaceAt({2.5, 5, 3}).cell}), S_OK);
  EXPECT_FALSE(recorder.Has(9202, "Erreur QORMfRerouteManagerObj::DoReplaceFromCell;"));
  const QORISpecObject_var taken = Workbench::WbFeatureServices::GetObject(moved.Spec(), Workbench::kInput);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken, QORMfProceduralServices::GetFeatResultOut(part.instance.Spec(), 0))
      << "the translation takes in the result of the user feature in place of the upper surface";
}

TEST(UserFeatureReroute, ARunOnTheUserFeatureItselfMakesNoCloneAndLosesNoReference) {
  UserExtrusion part;
  const Workbench::Feature other = part.part.ExtrusionUserFeature(part.upper, part.up, 3);
  part.part.Update();
  const QORIContainer_var container = part.instance.Spec()->GetFeatContainer();
  const int features = container->ListMembers(QORISpecObject::InterfaceName()).Size();

  QORBreadcrumbRecorder recorder;
  QORMfRerouteManager manager;
  QORListValQORBaseUnknown_var accesses;
  ASSERT_EQ(manager.Initialize(part.instance.Spec(), accesses), S_OK);
  EXPECT_TRUE(recorder.Has(9508, "QORMfBRepReroute::CreateSynchronizeClone")) << "the factory makes no copy of it";
  EXPECT_TRUE(accesses.IsEmpty()) << "its references rest on the result of its extrusion, not on it";
  EXPECT_EQ(container->ListMembers(QORISpecObject::InterfaceName()).Size(), features)
      << "no clone and no set to hold one were left in the part";

  // The new side, as an access in the scope that names the other instance's result.
  QORBrpScope* scope = Workbench::WbFeatureServices::ScopeOf(other.Spec());
  ASSERT_TRUE(scope);
  const QORTopology_var face(As<QORTopology>(other.FaceAt({2.5, 0, 21.5}).cell));
  const QORBaseUnknown_var otherSide(
      QORMfBRepUtils::GetInternalBRepAccessFactory(scope)->DecodeInScope(face, scope, MfSelectInitNew).Get());
  ASSERT_TRUE(otherSide && As<QORIBRepAccess>(otherSide));
  ASSERT_EQ(manager.DoReplace(other.Spec(), {otherSide}), S_OK);
  part.part.Update();
  using WorkbenchMatchers::IsFaceThrough;
  EXPECT_THAT(part.side, IsFaceThrough({2.5, 0, 1.5}));
  EXPECT_THAT(part.sideOfInstance, IsFaceThrough({2.5, 0, 1.5}));
  EXPECT_THAT(part.top, IsFaceThrough({2.5, 5, 3}));
}

TEST(UserFeatureReroute, ReferencesOnAUserFeatureInTheChainFollowAReplaceOfTheSketchItTakesIn) {
  Workbench::Part part;
  const Workbench::Sketch small = part.NewSketch(Workbench::Rectangle(10, 10));
  const Workbench::Sketch large = part.NewSketch(Workbench::Rectangle(20, 20));
  const Workbench::Feature instance = part.PadUserFeature(small, 5);
  part.Update();
  const Workbench::Reference onTheBody = part.Reference(instance.FaceAt({5, 0, 2.5}));
  const Workbench::Reference onItsResult = part.ReferenceOnItsFeature(instance.FaceAt({5, 0, 2.5}));
  part.Update();
  using WorkbenchMatchers::IsFaceThrough;
  ASSERT_THAT(onTheBody, IsFaceThrough({5, 0, 2.5})) << "the body gives out the user feature's result";

  QORMfRerouteManager manager;
  QORListValQORBaseUnknown_var accesses;
  ASSERT_EQ(manager.Initialize(small.Spec(), accesses), S_OK);
  ASSERT_EQ(accesses.Size(), 1) << "the line the side is swept from";
  EXPECT_EQ(As<QORIBRepAccess>(accesses[1])->GetCell(), small.EdgeAt({5, 0, 0}).cell);
  ASSERT_EQ(manager.DoReplace(large.Spec(), {Decode(large.EdgeAt({10, 0, 0}))}), S_OK);
  part.Update();

  EXPECT_NEAR(instance.Volume(), 20 * 20 * 5, 1e-6) << "the user feature pads the large sketch";
  EXPECT_THAT(onTheBody, IsFaceThrough({10, 0, 2.5}));
  EXPECT_THAT(onItsResult, IsFaceThrough({10, 0, 2.5}));
}

TEST(UserFeature, ItKeepsItsInputsByRoleAndItsResultThroughSaveAndOpen) {
  UserExtrusion part;
  const std::string names[] = {part.instance.Name(), part.lower.Name(), part.up.Name(), part.side.Name()};
  part.part.Reopen((QORTestSupport::TempDir("UserFeatureReroute") / "part.kiva").string());
  part.part.Update();
  const Workbench::Feature instance = part.part.Find(names[0]);
  const auto specific = As<QORISpecificElement>(instance.Spec());
  ASSERT_TRUE(specific);
  EXPECT_EQ(specific->IsUsedUnder(part.part.Find(names[1]).Spec(), QORUnicodeString(L"Surface")), 1);
  EXPECT_EQ(specific->IsUsedUnder(part.part.Find(names[2]).Spec(), QORUnicodeString(L"Direction")), 1);
  const Workbench::Feature output(Workbench::WbFeatureServices::GetObject(instance.Spec(), MaResultOUT));
  EXPECT_EQ(output.Spec()->GetFather(), instance.Spec());
  EXPECT_NEAR(output.Volume(), 5 * 10 * 3, 1e-6);
  using WorkbenchMatchers::IsFaceThrough;
  EXPECT_THAT(part.part.FindReference(names[3]), IsFaceThrough({2.5, 0, 1.5}));
}
